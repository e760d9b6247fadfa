/*
 * Carries a change of article reference through the journal and receipt lines, and gives the
 * caller the two lookups that go before it: the typed answer turned into a reference, and the
 * article already holding one. Both replacements compare on the 15-character form and keep going
 * after a refused line, so the result can be partial. The journal one works in the caller's span;
 * the receipts one opens, locks and closes its file itself.
 */
#include "till/article_file/reference_article.h"

#include "common/base/money.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/integrity/Modclclry.h"

namespace reference_article {

namespace {

constexpr int kLargeurReferenceRef = 15;

// Padding then cutting gives exactly 15 characters: "45" becomes "45" and 13 blanks, the form the
// comparisons below rely on.
std::string sur_15(std::string_view reference) {
  return txt::left(txt::pad_right(reference, kLargeurReferenceRef), kLargeurReferenceRef);
}

}  // namespace

std::string lue(std::string_view saisie) {
  const double v = txt::val(saisie);
  if (v == 0) return "";
  const std::string t = money::text(v, 0);
  // "0.4" passes the test above but rounds to "0", which counts as no reference.
  return t == "0" || t == "-0" ? "" : t;
}

int32_t article_de_reference(std::string_view reference) {
  const std::string cherchee = sur_15(reference);
  recfile::File& articles = gesart::fichier_articles();
  // Record 1 holds the count and article i sits in record i + 1; the loop also stops at the file's
  // real end.
  const int32_t n = rec::get(articles.read(1), &enr_article::nb_fiches);
  for (int32_t i = 1; i <= n && i + 1 <= articles.count(); ++i)
    if (enr_article::read(articles, i + 1).reference == cherchee) return i;
  return 0;
}

Remplacement remplace_journal(CAISSE::EcritureJournal& span, std::string_view ancienne,
                              std::string_view nouvelle) {
  Remplacement r;
  const std::string avant = sur_15(ancienne);
  const std::string apres = sur_15(nouvelle);
  const long lignes = span.nombre_lignes();
  for (long n = 1; n <= lignes; ++n) {
    enr_journal_ventes l = span.lit_ligne(n);
    if (l.type == "T" || l.reference != avant) continue;
    l.reference = apres;
    if (Modclclry::reecrit_ligne_scellee(span, n, l)) {
      ++r.lignes;
    } else {
      // Only the first refusal sees 0 here, so its reason is kept.
      if (r.refusees++ == 0) r.erreur = Modclclry::erreur();
    }
  }
  return r;
}

Remplacement remplace_receptions(std::string_view ancienne, std::string_view nouvelle) {
  Remplacement r;
  if (!CAISSE::ouvre_receptions()) {
    r.refusees = 1;
    r.erreur = "Le fichier des réceptions n'a pas pu être ouvert.";
    return r;
  }
  recfile::File& receptions = CAISSE::fichier_receptions();
  {
    // The inner block releases the lock before the file is closed.
    auto verrou = receptions.lock();
    if (!verrou.owns()) {
      r.refusees = 1;
      r.erreur = receptions.error();
    } else {
      const std::string avant = sur_15(ancienne);
      const long lignes = rec::get(receptions.read(1), &enr_mouvement_stock::poste_ou_suivant);
      for (long k = 1; k <= lignes && k + 1 <= receptions.count(); ++k) {
        std::string ligne = receptions.read(k + 1);
        if (rec::get(ligne, &enr_mouvement_stock::reference_article) != avant) continue;
        rec::put(ligne, &enr_mouvement_stock::reference_article, nouvelle);
        if (receptions.write(k + 1, ligne)) {
          ++r.lignes;
        } else if (r.refusees++ == 0) {
          r.erreur = receptions.error();
        }
      }
    }
  }
  CAISSE::ferme_receptions();
  return r;
}

}  // namespace reference_article
