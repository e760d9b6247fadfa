/*
 * Keeps the special prices of articles as linked rows in one file, and supplies the names and
 * colours of the price levels. Record 1 is a header with the row count, so row n is record n + 1;
 * an article holds the number of its first row, each row holds the next in suivant, and 0 ends the
 * chain. Reads, additions and changes share one file object, which ajoute_ligne() closes and
 * reopens.
 */
#include "till/article_catalogue/modiutarffi.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/gesart.h"

namespace modiutarffi {

recfile::File& fichier_tarifs_articles() {
  static recfile::File f;
  return f;
}

bool ouvre_tarifs_articles() {
  recfile::File& f = fichier_tarifs_articles();
  f.close();
  return f.open(fichier_donnees(nom_tarifs_articles), enr_tarif_article::layout().size());
}

namespace {

// The walk of a chain: each row read, with its number, until the chain ends or loops.
template <class F>
void parcourt(int32_t tete, F&& f) {
  recfile::File& fichier = fichier_tarifs_articles();
  if (!fichier.is_open() && !ouvre_tarifs_articles()) return;
  // The count of rows also limits the steps: in a 10-row file, a row that points to itself is
  // visited 10 times and the walk ends.
  const long lignes = fichier.count() - 1;
  long vus = 0;
  for (int32_t k = tete; k > 0 && k <= lignes && vus < lignes; ++vus) {
    const enr_tarif_article t = enr_tarif_article::read(fichier, k + 1);
    f(k, t);
    k = t.suivant;
  }
}

// premier_tarif is a 16-bit field: a row above this cannot head a chain.
constexpr int32_t ligne_max = 32767;
constexpr int offset_premier_tarif = 226;
constexpr int offset_nombre = 48;

}  // namespace

std::vector<enr_tarif_article> chaine(int32_t tete) {
  std::vector<enr_tarif_article> rangs;
  parcourt(tete, [&](int32_t, const enr_tarif_article& t) { rangs.push_back(t); });
  return rangs;
}

std::vector<int32_t> numeros_chaine(int32_t tete) {
  std::vector<int32_t> n;
  parcourt(tete, [&](int32_t k, const enr_tarif_article&) { n.push_back(k); });
  return n;
}

// Puts the row at the head of the article's chain. With 12 rows and an article starting at row 7,
// the new row is 13 with suivant 7, and the article then starts at 13.
int32_t ajoute_ligne(int32_t no_article, enr_tarif_article ligne, Refus* refus) {
  Refus r = Refus::aucun;
  if (!refus) refus = &r;
  recfile::File& articles = gesart::fichier_articles();
  if (!ouvre_tarifs_articles()) {
    *refus = Refus::ouverture;
    return 0;
  }
  recfile::File& tarifs = fichier_tarifs_articles();
  // Both locks are held until the return, so no other locker can take the same number. Keep the
  // order, articles then prices: code locking the other way round could deadlock with this.
  auto verrou_article = articles.lock();
  auto verrou = verrou_article.owns() ? tarifs.lock() : recfile::File::Lock{};
  if (!verrou.owns() || no_article < 1 || no_article + 1 > articles.count()) {
    *refus = Refus::occupe;
    return 0;
  }
  std::string entete = tarifs.read(1);
  const int32_t n = std::max(0, recfile::get_i32(entete, offset_nombre)) + 1;
  if (n > ligne_max) {
    *refus = Refus::plein;
    return 0;
  }
  std::string article = articles.read(no_article + 1);
  ligne.suivant = recfile::get_i16(article, offset_premier_tarif);
  recfile::put_i32(entete, offset_nombre, n);
  recfile::put_i16(article, offset_premier_tarif, static_cast<int16_t>(n));
  // The row is written before anything points to it, so a failure on the way leaves the article on
  // its old chain.
  if (!ligne.write(tarifs, n + 1) || !tarifs.write(1, entete) || !articles.write(no_article + 1, article)) {
    *refus = Refus::ecriture;
    return 0;
  }
  return n;
}

bool change_ligne(int32_t n, const std::function<void(enr_tarif_article&)>& change) {
  recfile::File& f = fichier_tarifs_articles();
  auto verrou = f.lock();
  if (!verrou.owns() || n < 1 || n + 1 > f.count()) return false;
  // Read again under the lock, so change works on the current record and not on an older copy.
  enr_tarif_article t = enr_tarif_article::read(f, n + 1);
  change(t);
  return t.write(f, n + 1);
}

bool ligne_quantite_pour(const enr_tarif_article& t, double q) {
  if (txt::pad_right(t.nom_tarif, 15) != txt::pad_right(marque_quantite, 15)) return false;
  // Two 5-character bounds, both included: "0000500010" accepts 5 to 10.
  return q >= txt::val(txt::mid(t.bornes, 1, 5)) && q <= txt::val(txt::mid(t.bornes, 6, 5));
}

std::string nom_niveau(const enr_tarif_article& t) { return txt::pad_right(txt::left(t.nom_tarif, 11), 11); }

namespace {

// Fixed width of 22 characters: "#", 11 for the name, 9 for the colour, ":". Colour 255 is written
// "000000255".
std::string entree(const std::string& nom, int32_t couleur) {
  char chiffres[16];
  std::snprintf(chiffres, sizeof chiffres, "%09d", couleur);
  return "#" + txt::pad_right(txt::left(nom, 11), 11) + chiffres + ":";
}

}  // namespace

std::vector<Niveau> niveaux_speciaux() {
  const std::string chemin = fichier_donnees(nom_niveaux);
  recfile::File f;
  std::error_code e;
  // A file that is absent, cannot be opened or lacks the "#INIT#" mark gives the two default
  // levels; a marked file without names gives an empty list.
  if (!std::filesystem::exists(chemin, e) || !f.open(chemin, 64) ||
      txt::left(recfile::get_text(f.read(1), 0, 10), 6) != "#INIT#")
    return {{"Tarif Jour", 12648384}, {"Tarif Nuit", 12632319}};
  std::vector<Niveau> n;
  // At most 50 levels, in records 2 to 51.
  for (long r = 2; r <= 51 && r <= f.count(); ++r) {
    const std::string b = f.read(r);
    const std::string nom = recfile::get_text(b, 15, 15);
    if (!txt::trim(nom).empty()) n.push_back({nom, recfile::get_i32(b, 48)});
  }
  return n;
}

void charge_tarifs_speciaux(const std::string& parametre_207) {
  // Set even when g.multi_tarif is 0; only the list is then left as it was.
  g.tarif_courant = txt::mid(parametre_207, 8, 11);
  if (g.multi_tarif == 0) return;
  g.liste_tarifs.clear();
  for (const Niveau& n : niveaux_speciaux()) g.liste_tarifs += entree(n.nom, n.couleur);
}

}  // namespace modiutarffi
