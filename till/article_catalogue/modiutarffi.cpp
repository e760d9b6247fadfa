#include "till/article_catalogue/modiutarffi.h"

#include <cstdio>
#include <filesystem>

#include "common/base/globals.h"
#include "common/base/text.h"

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

std::vector<enr_tarif_article> chaine(int32_t tete) {
  std::vector<enr_tarif_article> rangs;
  recfile::File& f = fichier_tarifs_articles();
  if (!f.is_open() && !ouvre_tarifs_articles()) return rangs;
  const long lignes = f.count() - 1;
  for (int32_t k = tete; k > 0 && k <= lignes && static_cast<long>(rangs.size()) < lignes;) {
    rangs.push_back(enr_tarif_article::read(f, k + 1));
    k = rangs.back().suivant;
  }
  return rangs;
}

bool change_ligne(int32_t n, const std::function<void(enr_tarif_article&)>& change) {
  recfile::File& f = fichier_tarifs_articles();
  auto verrou = f.lock();
  if (!verrou.owns() || n < 1 || n + 1 > f.count()) return false;
  enr_tarif_article t = enr_tarif_article::read(f, n + 1);
  change(t);
  return t.write(f, n + 1);
}

bool ligne_quantite_pour(const enr_tarif_article& t, double q) {
  if (txt::pad_right(t.nom_tarif, 15) != txt::pad_right(marque_quantite, 15)) return false;
  return q >= txt::val(txt::mid(t.bornes, 1, 5)) && q <= txt::val(txt::mid(t.bornes, 6, 5));
}

std::string nom_niveau(const enr_tarif_article& t) { return txt::pad_right(txt::left(t.nom_tarif, 11), 11); }

namespace {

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
  if (!std::filesystem::exists(chemin, e) || !f.open(chemin, 64) ||
      txt::left(recfile::get_text(f.read(1), 0, 10), 6) != "#INIT#")
    return {{"Tarif Jour", 12648384}, {"Tarif Nuit", 12632319}};
  std::vector<Niveau> n;
  for (long r = 2; r <= 51 && r <= f.count(); ++r) {
    const std::string b = f.read(r);
    const std::string nom = recfile::get_text(b, 15, 15);
    if (!txt::trim(nom).empty()) n.push_back({nom, recfile::get_i32(b, 48)});
  }
  return n;
}

void charge_tarifs_speciaux(const std::string& parametre_207) {
  g.tarif_courant = txt::mid(parametre_207, 8, 11);
  if (g.multi_tarif == 0) return;
  g.liste_tarifs.clear();
  for (const Niveau& n : niveaux_speciaux()) g.liste_tarifs += entree(n.nom, n.couleur);
}

}  // namespace modiutarffi
