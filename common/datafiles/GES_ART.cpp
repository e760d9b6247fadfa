/*
 * Finds, creates and updates articles through a key index and counted record files shared with
 * other posts. Creations and stock changes lock the article file, read the record as it now
 * stands, change it and write it back before letting go. Article searches leave their result in
 * g.article_trouve, g.fiche_index and g.position_cle, and trouve_ou_cree reads the last of these,
 * so no other search may slip in between. The rest turns references into file names and opens the
 * categories file and the set menu of the current article.
 */
#include "common/datafiles/GES_ART.h"
#include "common/base/ean13.h"

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/datafile_init.h"
#include "common/datafiles/gesart.h"

namespace GES_ART {

namespace {
recfile::File categories;
// Holds the set menu of one article at a time; ouvre_menu closes it before turning to another.
recfile::File menu;
}  // namespace

int32_t cherche_article(std::string_view code) {
  g.article_trouve = X_CAIS_22::cherche_cle("A" + txt::trim(code));
  return g.article_trouve;
}

int32_t cherche_article_seul(std::string_view code) {
  const int32_t n = cherche_article(code);
  if (n > 0 && g.fiche_index.type == X_CAIS_22::type_article) return n;
  // Only the number is withdrawn: g.fiche_index and g.position_cle keep the entry found, which
  // lets trouve_ou_cree tell a code of another kind from an absent one.
  g.article_trouve = -1;
  return -1;
}

int32_t cherche_client_code(std::string_view code) {
  // Customers share the index with articles and only the first letter separates them, so code 125
  // can exist both as "A125" and as "C125".
  return X_CAIS_22::cherche_cle("C" + txt::trim(code));
}

// The "A" counts in the 16 characters kept, leaving room for 15 of the code. No search is made
// first, so a code already present gets a second entry.
bool ajoute_cle_index(std::string_view code, std::string_view numero, std::string_view type) {
  enr_index_cle e;
  // A blank before the code would make the entry unreachable: the search trims the code.
  e.cle = txt::left("A" + txt::trim(code), 16);
  e.numero = static_cast<int32_t>(txt::val(numero));
  e.type = static_cast<int32_t>(txt::val(type));
  return X_CAIS_22::fichier_index().append_counted(X_CAIS_22::offset_nb_entrees, e.encode()) > 0;
}

void vide_fiche_article() {
  g.fiche_article = enr_article{};
  // The zones get their full width in blanks because their sub-fields are found by position, up to
  // character 101 here.
  g.fiche_article.zone_infos = std::string(101, ' ');
  g.fiche_note = enr_article_ext{};
  g.fiche_note.zone_complement = std::string(450, ' ');
  g.fiche_note.zone_options = std::string(47, ' ');
}

namespace {
// The creation itself, the caller holding the article file's lock: `prepare` fills the new
// article before its first write, so that no other post ever reads it half made.
int32_t cree_article_verrouille(std::string_view reference, const std::function<void(enr_article&)>& prepare,
                                const std::function<void(enr_article_ext&)>& prepare_complement = {},
                                bool code_propre = false) {
  // A code of thirteen digits is read back by the scanner only with its check digit; the till's
  // own articles keep the numbers they always had.
  if (!code_propre && !ean13::refus_cle(reference).empty()) return code_refuse;
  recfile::File& articles = gesart::fichier_articles();
  recfile::File& companions = gesart::fichier_articles_ext();
  std::string entete = articles.read(1);
  // The count is read under the caller's lock, so two posts cannot draw the same number. A count
  // of 41 gives article 42, written in record 43.
  int32_t n = rec::get(entete, &enr_article::nb_fiches) + 1;
  rec::put(entete, &enr_article::nb_fiches, n);

  vide_fiche_article();
  g.fiche_article.reference = std::string(reference);
  g.fiche_article.date_entree.clear();
  // Set before `prepare` runs, so this is only a default: cree_article_special replaces it with
  // its own zone_101.
  ecrit_sous_champ(g.fiche_article.zone_infos, infos_article::type_fiche, "1");
  if (prepare) prepare(g.fiche_article);
  g.no_article = n;
  g.nb_articles = n;
  if (!g.fiche_article.write(articles, n + 1)) return -1;
  // Copied from the article rather than from the parameter, so the companion follows a reference
  // that `prepare` has changed.
  g.fiche_note.reference = g.fiche_article.reference;
  if (prepare_complement) prepare_complement(g.fiche_note);
  if (!g.fiche_note.write(companions, n + 1)) return -1;
  // Counted only once both records are whole.
  if (!articles.write(1, entete)) return -1;
  g.compactage_articles = -1;
  // The index entry comes last, so a search by code cannot lead to an article whose records are
  // not yet written. Kind "0" is the one cherche_article_seul accepts.
  if (!ajoute_cle_index(reference, std::to_string(n), "0")) return -1;
  return n;
}
}  // namespace

// Does not look the reference up: calling it for a known one would append a second article and a
// second index entry.
int32_t cree_article(std::string_view reference) {
  auto verrou = gesart::fichier_articles().lock();
  if (!verrou.owns()) return -1;
  return cree_article_verrouille(reference, {});
}

namespace {
// Searches once without the lock, so a known code costs no wait, then again under it before
// creating. `cree` becomes true only when this call wrote the article.
int32_t trouve_ou_cree(std::string_view reference, bool& cree, const std::function<void(enr_article&)>& prepare,
                       const std::function<void(enr_article_ext&)>& prepare_complement, bool code_propre) {
  cree = false;
  // The code of a card or a badge stays theirs (0): the article of its number is not this one.
  const auto existant = [&] {
    const int32_t n = cherche_article_seul(reference);
    // Three answers come out: a positive number for an article, 0 for an entry of another kind,
    // and -1 when g.position_cle is 0, meaning no entry. Only -1 lets the creation go on.
    return n > 0 || g.position_cle == 0 ? n : 0;
  };
  if (int32_t n = existant(); n >= 0) return n;
  auto verrou = gesart::fichier_articles().lock();
  if (!verrou.owns()) return -1;
  // Another post may have created it while this one waited for the lock.
  if (int32_t n = existant(); n >= 0) return n;
  const int32_t n = cree_article_verrouille(reference, prepare, prepare_complement, code_propre);
  cree = n > 0;
  // The failed search left -1 here; the new number replaces it, as if the search had found the
  // article. A refused or failed creation leaves its negative code instead.
  g.article_trouve = n;
  return n;
}
}  // namespace

int32_t trouve_ou_cree_article(std::string_view reference, bool& cree, const std::function<void(enr_article&)>& prepare,
                               const std::function<void(enr_article_ext&)>& prepare_complement) {
  return trouve_ou_cree(reference, cree, prepare, prepare_complement, false);
}

int32_t cree_article_special(std::string_view reference, std::string_view nom, std::string_view famille,
                             char zone_100, char zone_101) {
  bool cree = false;
  return trouve_ou_cree(
      reference, cree,
      [&](enr_article& a) {
        a.designation = std::string(nom);
        // The family always fills two characters: "7" is stored as "7" and a blank, and "123" as
        // "12".
        a.code_famille = txt::pad_right(txt::left(famille, 2), 2);
        ecrit_sous_champ(a.zone_infos, infos_article::mode_stock, std::string(1, zone_100));
        ecrit_sous_champ(a.zone_infos, infos_article::type_fiche, std::string(1, zone_101));
      },
      {}, true);
}

bool ajoute_stock_multi(double quantite, int32_t no_article, const CompleteDetail& complete) {
  if (no_article < 1) return false;
  recfile::File& articles = gesart::fichier_articles();
  if (!CAISSE::ouvre_multistock()) return false;
  recfile::File& multi = CAISSE::fichier_multistock();
  // Padded to six characters like the stored location it is compared with below, so "RES" matches
  // whether or not the record kept its trailing blanks.
  const std::string code = txt::pad_right(txt::left(g.emplacement_stock, 6), 6);
  bool ok = false;
  {
    // The article's lock too: its record is written whole, over any stock change made meanwhile.
    auto verrou_article = articles.lock();
    // The multi-stock lock is tried only once the article's is held. Code that needs both must
    // take them in this same order, or two posts could block each other.
    auto verrou = verrou_article.owns() ? multi.lock() : recfile::File::Lock{};
    if (verrou.owns()) {
      // Read under the lock: the chain head may have moved on another post.
      std::string article = articles.read(no_article + 1);
      int32_t tete = rec::get(article, &enr_article::premier_multistock);

      long trouve = 0;
      long pas_max = multi.count();  // a chain looping on itself ends here
      for (long k = tete, pas = 0; k > 0 && pas <= pas_max; ++pas) {
        enr_mouvement_stock m = enr_mouvement_stock::read(multi, k + 1);
        if (txt::pad_right(m.emplacement, 6) == code) {
          trouve = k;
          break;
        }
        // In a location record this field is the number of the next one in the article's chain, 0
        // ending it; in record 1 the same field is the count of records used.
        k = m.poste_ou_suivant;
      }

      ok = true;
      const bool cree = trouve == 0;
      if (cree) {
        std::string entete = multi.read(1);
        int32_t c = rec::get(entete, &enr_mouvement_stock::poste_ou_suivant) + 1;
        rec::put(entete, &enr_mouvement_stock::poste_ou_suivant, c);
        enr_mouvement_stock m;
        m.heure_mouvement = "0";
        m.reference_article = rec::get(article, &enr_article::reference);
        m.emplacement = code;
        // The new record goes in front of the chain. With a count of 20 and a head of 7, record 22
        // receives number 21, its link is 7 and the article's head becomes 21.
        m.poste_ou_suivant = tete;
        rec::put(article, &enr_article::premier_multistock, c);
        // The record, then the count that publishes it, then the chain head that points to it.
        ok = m.write(multi, c + 1) && multi.write(1, entete) && articles.write(no_article + 1, article);
        trouve = c;
      }
      if (ok) {
        // Found or just created, the record is read back from the file, so both cases go through
        // the same addition.
        enr_mouvement_stock m = enr_mouvement_stock::read(multi, trouve + 1);
        m.quantite_mouvement = static_cast<float>(m.quantite_mouvement + quantite);
        if (!complete || complete(m, cree, enr_article::decode(article))) ok = m.write(multi, trouve + 1);
      }
    }
  }
  // The block above has ended, so both locks are released before the file is closed.
  CAISSE::ferme_multistock();
  return ok;
}

namespace {

bool sortie_stock_article(int32_t no_article, double quantite, std::string enr_article::*date,
                          const std::function<bool(float stock)>& avant) {
  if (no_article < 1) return false;
  recfile::File& articles = gesart::fichier_articles();
  auto verrou = articles.lock();
  // Article n needs record n + 1, so a file of 10 records accepts articles 1 to 9.
  if (!verrou.owns() || no_article + 1 > articles.count()) return false;
  // The record stays in its raw form and only the fields put below change; every other byte goes
  // back as it was read.
  std::string article = articles.read(no_article + 1);
  if (avant && !avant(rec::get(article, &enr_article::stock))) return false;
  // With a stock of 5, a quantity of 2 leaves 3 and adds 2 to the exits; a quantity of -2 gives 7
  // and takes 2 off them.
  rec::put(article, &enr_article::stock, static_cast<float>(rec::get(article, &enr_article::stock) - quantite));
  rec::put(article, &enr_article::cumul_sorties,
           static_cast<float>(rec::get(article, &enr_article::cumul_sorties) + quantite));
  if (date) rec::put(article, date, g.date_du_jour_2);
  return articles.write(no_article + 1, article);
}

}  // namespace

bool sortie_stock(int32_t no_article, double quantite, std::string enr_article::*date) {
  return sortie_stock_article(no_article, quantite, date, {});
}

bool sortie_stock(int32_t no_article, double quantite, const std::function<bool(float stock)>& avant) {
  return sortie_stock_article(no_article, quantite, nullptr, avant);
}

bool stock_tenu(std::string_view mode) {
  if (mode == "2") return true;
  // So "", " ", "0" and "A" answer true, while "1" and "3" to "9" answer false.
  return mode.empty() || mode[0] < '1' || mode[0] > '9';
}

bool enregistre_article(int32_t no_article,
                        const std::function<void(enr_article&, enr_article_ext&)>& modifie) {
  if (no_article < 1) return false;
  recfile::File& articles = gesart::fichier_articles();
  recfile::File& companions = gesart::fichier_articles_ext();
  auto verrou = articles.lock();
  if (!verrou.owns() || no_article + 1 > articles.count()) return false;
  enr_article article = enr_article::read(articles, no_article + 1);
  enr_article_ext companion = enr_article_ext::read(companions, no_article + 1);
  modifie(article, companion);
  const bool ecrit = article.write(articles, no_article + 1);
  // The companion's write stands first in the expression so that it is attempted even when the
  // article's failed; either failure gives false.
  return companion.write(companions, no_article + 1) && ecrit;
}

std::string nom_fichier_reference(std::string_view prefixe, std::string_view reference,
                                  std::string_view suffixe) {
  const std::string r = txt::trim(reference);
  if (r.empty() || r.find("..") != std::string::npos) return {};
  // Read as unsigned so that accented letters, whose bytes are above 127, are not taken for
  // negative values and refused as control characters.
  for (unsigned char c : r)
    if (c == '/' || c == '\\' || c < 32 || c == 127) return {};
  return std::string(prefixe) + r + std::string(suffixe);
}

std::string nom_fichier_billets(std::string_view reference) {
  return nom_fichier_reference("B_", reference, ".wd3");
}

long ajoute_mouvement_billets(std::string_view reference, const enr_mouvement_stock& mouvement) {
  const std::string nom = nom_fichier_billets(reference);
  if (nom.empty()) return -1;
  recfile::File f;
  if (!f.open(fichier_donnees(nom), enr_mouvement_stock::size)) return -1;
  return f.append_counted(CAISSE::offset_nb_mouvements, mouvement.encode());
}

bool ouvre_categories() {
  if (!categories.open(fichier_donnees(nom_categories), enr_article::size)) return false;
  g.fiche_categorie = enr_article::read(categories, 1);
  return true;
}

// Opening on demand also reloads g.fiche_categorie. The reference is returned even if the opening
// failed, so a caller may receive a closed file.
recfile::File& fichier_categories() {
  if (!categories.is_open()) ouvre_categories();
  return categories;
}

std::string nom_menu(std::string_view reference) { return nom_fichier_reference("m_", reference, ".wmo"); }

bool ouvre_menu() {
  // Closed before the name is checked, so a refused reference does not leave the previous
  // article's menu open.
  menu.close();
  const std::string nom = nom_menu(g.fiche_article.reference);
  if (nom.empty()) return false;
  if (!menu.open(fichier_donnees(nom), enr_article::size)) return false;
  g.fiche_menu = enr_article::read(menu, 1);
  if (txt::starts_with(g.fiche_menu.reference, "#INIT#")) return true;

  enr_article entete = g.fiche_menu;
  entete.reference = init_fichier::entete_init(15);
  entete.nb_fiches = 0;
  // Menu lines start as a copy of the header, so fields not cleared here keep the values read from
  // record 1.
  enr_article ligne = entete;
  ligne.reference.clear();
  ligne.designation.clear();
  ligne.no_memo_notes = 0;
  // Gives 121 records: the header in record 1 and the blank lines in records 2 to 121.
  bool ok = init_fichier::initialise(menu, nom, lignes_menu + 1, [&](long n) {
    return n == 1 ? entete.encode() : ligne.encode();
  });
  g.fiche_menu = entete;
  return ok;
}

// Unlike fichier_categories, this opens nothing: ouvre_menu must have succeeded for the current
// article first.
recfile::File& fichier_menu() { return menu; }

}  // namespace GES_ART
