// The article card's reference change: the new reference asked, checked and confirmed, stored in
// the article, carried into the sales journal's lines and the receipt lines, and indexed.
#include <string>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_ART.h"
#include "common/documents/CBEAN13.h"
#include "common/framework/form97.h"
#include "common/integrity/Modclclry.h"
#include "common/startup/demarrage.h"
#include "till/article_file/Form5.h"
#include "till/article_file/reference_article.h"

namespace {
// The article record keeps 15 characters of a reference.
constexpr int kLongueurReferenceForm5Ref = 15;
}  // namespace

void Form5::change_reference() {
  if (txt::trim(Text1[28].text()) == "#BILLET#") {
    boite_message::message("La référence d'un billet ne peut être corrigée !");
    return;
  }
  if (g.no_article < 1) return;
  const std::string actuelle = txt::trim(Text1[0].text());
  g.msg_reponse = 129;
  g.msg_texte = "Entrez la nouvelle référence pour cet article ?, la référence sera remplacée dans tous les "
                "fichiers (Hors inventaires) de " +
                std::string(demarrage::nom_programme) + "|" + actuelle;
  ui::the<form97>().show_modal();
  const std::string saisie = txt::trim(g.msg_texte);
  const std::string nouvelle = reference_article::lue(saisie);
  if (nouvelle.empty() || saisie == actuelle) return;
  if (txt::len(nouvelle) > kLongueurReferenceForm5Ref) {
    boite_message::message("La nouvelle référence " + nouvelle + " dépasse 15 chiffres, elle n'est pas enregistrée !");
    return;
  }
  if (const std::string refus = CBEAN13::refus_cle_ean13(nouvelle); !refus.empty()) {
    boite_message::message(refus);
    return;
  }

  g.msg_reponse = 4;
  g.msg_texte = "Confirmez le remplacement de la référence " + actuelle + " par la référence " + nouvelle + " ?";
  ui::the<form97>().show_modal();
  if (g.msg_reponse != 6) return;
  if (reference_article::article_de_reference(nouvelle) > 0) {
    boite_message::message("Cette référence existe déja !");
    return;
  }

  // The card as shown first: a message of the save must not wait under the journal's lock.
  if (!enregistre_fiche()) return;
  const int32_t n = g.no_article;
  reference_article::Remplacement journal;
  {
    CAISSE::EcritureJournal span;
    if (!span.ok()) {
      boite_message::message("La référence n'est pas changée : " + span.erreur());
      affiche_fiche();
      return;
    }
    const bool ecrit = GES_ART::enregistre_article(n, [&](enr_article& a, enr_article_ext&) { a.reference = nouvelle; });
    if (!ecrit) {
      boite_message::message("La référence n'est pas changée : la fiche article n'a pas pu être écrite.");
      affiche_fiche();
      return;
    }
    journal = reference_article::remplace_journal(span, actuelle, nouvelle);
    if (!span.termine() && journal.erreur.empty()) journal.erreur = span.erreur();
  }
  const reference_article::Remplacement receptions = reference_article::remplace_receptions(actuelle, nouvelle);
  // Scanned under its new code at once, on every post, before the index is next rebuilt.
  etapes::etape([&] { GES_ART::ajoute_cle_index(nouvelle, std::to_string(n), "0"); });
  Modclclry::journalise_evenement(std::string(Modclclry::code_rescellement) + "Réf. article " + actuelle +
                                  " remplacée par " + nouvelle + " : " + std::to_string(journal.lignes) +
                                  " ligne(s) du journal");
  if (journal.refusees > 0 || !journal.erreur.empty())
    boite_message::message(std::to_string(journal.refusees) +
                           " ligne(s) du journal des ventes gardent l'ancienne référence : " + journal.erreur);
  if (receptions.refusees > 0)
    boite_message::message("Des lignes de réception gardent l'ancienne référence : " + receptions.erreur);
  affiche_fiche();
}
