/*
 * Keeps the list of article categories in its file and adds up the turnover of each category from
 * the sales journal. Readers go through fichier() and lit_fichier(), while the three writers first
 * take the lock with fichier_verrouille() and hold it while they read and write. Creating and
 * modifying write records in place, and deleting replaces the whole file. Codes and labels are
 * kept at fixed widths in memory as on disk, and the key comparisons depend on it.
 */
#include "till/article_catalogue/categories.h"

#include <algorithm>

#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/datafiles/journal_records.h"
#include "platform/sys/sys.h"
#include "till/article_tools/recherche_article.h"

namespace categories {

namespace {

// A category record: code and label, the other fields as a blank article (family "00").
std::string enregistrement(std::string_view code, std::string_view libelle) {
  enr_article c;
  c.reference = txt::pad_right(txt::left(code, 15), 15);
  c.designation = txt::pad_right(txt::left(libelle, 40), 40);
  c.zone_infos = std::string(101, ' ');
  return c.encode();
}

// An empty file has no header and counts as zero categories.
int32_t nombre(recfile::File& f) { return f.count() >= 1 ? rec::get(f.read(1), &enr_article::nb_fiches) : 0; }

bool ecrit_nombre(recfile::File& f, int32_t n) {
  // The header is read back and its count alone changed. A file without a header gets a blank one.
  std::string entete = f.count() >= 1 ? f.read(1) : enr_article{}.encode();
  rec::put(entete, &enr_article::nb_fiches, n);
  return f.write(1, entete);
}

std::vector<Categorie> lit_fichier(recfile::File& f) {
  std::vector<Categorie> v;
  const int32_t n = nombre(f);
  // Bounded by the header's count and by the real length: with a count of 5 in a file of 4
  // records, records 2 to 4 are read.
  for (long r = 2; r <= static_cast<long>(n) + 1 && r <= f.count(); ++r) {
    const enr_article a = enr_article::read(f, r);
    v.push_back({txt::pad_right(txt::left(a.reference, 15), 15), txt::pad_right(txt::left(a.designation, 40), 40)});
  }
  return v;
}

void trie(std::vector<Categorie>& v) {
  // With codes padded to 15 characters, comparing code + label orders by code first, then by
  // label. Shorter codes would let the label run into the comparison.
  std::stable_sort(v.begin(), v.end(),
                   [](const Categorie& a, const Categorie& b) { return a.code + a.libelle < b.code + b.libelle; });
}

recfile::File* fichier() {
  // The pointer is to the file object shared through GES_ART: callers don't own it, and null means
  // that it couldn't be opened.
  if (!GES_ART::ouvre_categories()) return nullptr;
  recfile::File& f = GES_ART::fichier_categories();
  return f.is_open() ? &f : nullptr;
}

// The file opened and locked, its lock on the file its name gives: a post that waited while
// another replaced the file whole opens the new one.
recfile::File* fichier_verrouille(recfile::File::Lock& verrou) {
  // The lock goes back through `verrou`, so it lasts as long as the caller's variable. After three
  // files replaced in a row the caller gets null and gives up.
  for (int essai = 0; essai < 3; ++essai) {
    recfile::File* f = fichier();
    if (!f) return nullptr;
    verrou = f->lock();
    if (!verrou.owns()) return nullptr;
    if (f->still_at_path()) return f;
    // The lock on the replaced file is released before the next try opens the file again.
    verrou = recfile::File::Lock{};
  }
  return nullptr;
}

// The whole file, header and `v`, put in place in one step, so that a stop never leaves half a
// compaction; the lock is let go, then the new file opened.
bool remplace_fichier(recfile::File& f, recfile::File::Lock& verrou, const std::vector<Categorie>& v) {
  std::string entete = f.count() >= 1 ? f.read(1) : enr_article{}.encode();
  rec::put(entete, &enr_article::nb_fiches, static_cast<int32_t>(v.size()));
  std::string octets = entete;
  for (const Categorie& c : v) octets += enregistrement(c.code, c.libelle);
  const bool ecrit = sys::replace_file_synced(f.path(), octets);
  verrou = recfile::File::Lock{};
  // Opening comes first in the test so that the file is opened again even when the replacement
  // failed. The result is true only if both succeeded.
  return GES_ART::ouvre_categories() && ecrit;
}

}  // namespace

// Blanks are trimmed before the cut, so leading ones don't use up any of the 15 characters.
std::string code_saisi(std::string_view saisie) { return txt::pad_right(txt::left(txt::ucase(txt::trim(saisie)), 15), 15); }

std::vector<Categorie> lit() {
  recfile::File* f = fichier();
  return f ? lit_fichier(*f) : std::vector<Categorie>{};
}

std::vector<Categorie> triees() {
  std::vector<Categorie> v = lit();
  trie(v);
  return v;
}

bool cree(std::string_view code, std::string_view libelle) {
  recfile::File::Lock verrou;
  recfile::File* f = fichier_verrouille(verrou);
  if (!f) return false;
  // With 3 categories in the file, n is 4: the new record goes to position 5 and the header then
  // says 4.
  const int32_t n = nombre(*f) + 1;
  // The record first: a count written before it would count a record that is not there.
  if (!f->write(n + 1, enregistrement(code, libelle)) || !ecrit_nombre(*f, n)) return false;
  // Read again from the file so that the new category takes part in the sort. The count is already
  // right, so this pass just rewrites records 2 to n + 1.
  std::vector<Categorie> v = lit_fichier(*f);
  trie(v);
  for (size_t i = 0; i < v.size(); ++i)
    if (!f->write(static_cast<long>(i) + 2, enregistrement(v[i].code, v[i].libelle))) return false;
  // The shared copy of the header is refreshed, as the count has changed. modifie() leaves the
  // count alone and has no need to.
  g.fiche_categorie = enr_article::read(*f, 1);
  return true;
}

bool modifie(std::string_view ancien, std::string_view code, std::string_view libelle) {
  recfile::File::Lock verrou;
  recfile::File* f = fichier_verrouille(verrou);
  if (!f) return false;
  const std::string cle = txt::pad_right(txt::left(ancien, 15), 15);
  const std::vector<Categorie> v = lit_fichier(*f);
  // The key must match in case as well, since only its length is adjusted here. A new code isn't
  // moved to its sorted place, and a code that isn't found writes nothing and still returns true.
  for (size_t i = 0; i < v.size(); ++i)
    if (v[i].code == cle) return f->write(static_cast<long>(i) + 2, enregistrement(code, libelle));
  return true;
}

bool efface(std::string_view code) {
  recfile::File::Lock verrou;
  recfile::File* f = fichier_verrouille(verrou);
  if (!f) return false;
  const std::string cle = txt::pad_right(txt::left(code, 15), 15);
  std::vector<Categorie> gardees = lit_fichier(*f);
  std::erase_if(gardees, [&](const Categorie& c) { return c.code == cle; });
  if (!remplace_fichier(*f, verrou, gardees)) return false;
  // The file is fetched again through GES_ART because remplace_fichier() has reopened it.
  g.fiche_categorie = enr_article::read(GES_ART::fichier_categories(), 1);
  return true;
}

// The result has one amount per entry of `codes`, in the same order, and stays at zeros if the
// journal can't be opened. The codes must be padded to 15 characters to match.
std::vector<double> chiffre_affaires(const std::vector<std::string>& codes, std::string_view debut,
                                     std::string_view fin, int decimales, void (*avance)()) {
  std::vector<double> montants(codes.size(), 0.0);
  if (!CAISSE::ouvre_journal()) return montants;
  // Turned into year, month, day order, dates compare correctly as plain text.
  const std::string cle_debut = CAISSE::date_aaaammjj(debut);
  const std::string cle_fin = CAISSE::date_aaaammjj(fin);
  recfile::File& journal = CAISSE::fichier_journal();
  recfile::File& articles = gesart::fichier_articles();
  const long m = CAISSE::nombre_lignes_journal();
  for (long j = 1; j <= m && j + 1 <= journal.count(); ++j) {
    if (avance) avance();
    const enr_journal_ventes l = enr_journal_ventes::read(journal, j + 1);
    if (l.type != "L" || txt::trim(l.reference).empty()) continue;
    const std::string cle = CAISSE::date_aaaammjj(l.date);
    if (cle < cle_debut || cle > cle_fin) continue;
    // The category is the one the article has now, not at the time of the sale. Lines whose
    // reference no longer finds an article are left out.
    const int32_t n = recherche_article::cherche_sans_trace(l.reference);
    if (n <= 0 || n + 1 > articles.count()) continue;
    const std::string categorie = lit_sous_champ(enr_article::read(articles, n + 1).zone_infos, infos_article::categorie);
    const std::string code = txt::pad_right(txt::left(categorie, 15), 15);
    for (size_t i = 0; i < codes.size(); ++i)
      if (codes[i] == code) {
        // With 2 decimals, two lines of 1.004 give 1.00, then 2.00, where rounding the sum once
        // would give 2.01. The amount goes to the first equal code, so a code listed twice gets
        // its total once.
        montants[i] = money::round(montants[i] + l.montant, decimales);
        break;
      }
  }
  return montants;
}

}  // namespace categories
