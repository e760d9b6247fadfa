#include "till/toolbox/favoris.h"

#include <filesystem>
#include <utility>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/datafile_records.h"
#include "common/framework/bbignote_commandes.h"
#include "common/posts/conversion_jpeg.h"
#include "platform/picture/picture.h"

namespace favoris {

namespace {

constexpr int qualite = 100;
// The icon sheet in twips: 960-twip icons on a grid of 1005 by 1020, 15 twips in.
constexpr int pas_x = 1005, pas_y = 1020, marge = 15, cote = 960, twips_par_pixel = 15;

recfile::File& table() { return bbignote::commandes_favorites(); }

std::string nom_image(int n) { return fichier_donnees("ww_bt_prog_" + txt::zeros(n, 2)); }

bool ecrit(int n, const std::string& tag, const std::string& libelle) {
  enr_article r = enr_article::read(table(), n + 2);
  r.reference = tag;
  r.designation = libelle;
  return r.write(table(), n + 2);
}

enum class Icone { absente, prete, echec };

// The icon at (colonne, rangee) of the sheet as the program folder's bitmap the converter reads.
// A sheet without that cell (none in the program folder) gives no icon rather than a part of the
// stand-in picture.
Icone decoupe_icone(int colonne, int rangee) {
  // Only a sheet the shop put in the program folder: the pictures table has no such sheet.
  pic::Picture planche;
  planche.load(recfile::resolve(fichier_programme(planche_icones)));
  const int x = (colonne * pas_x + marge) / twips_par_pixel, y = (rangee * pas_y + marge) / twips_par_pixel;
  const int c = cote / twips_par_pixel;
  if (planche.empty() || x + c > planche.width() || y + c > planche.height()) return Icone::absente;
  pic::Picture icone(c, c);
  icone.draw(planche, -x, -y, planche.width(), planche.height());
  return icone.save_bmp(recfile::resolve(fichier_programme(std::string(image_provisoire) + ".bmp"))) ? Icone::prete
                                                                                                        : Icone::echec;
}

}  // namespace

bool a_generer() {
  if (!bbignote::ouvre_commandes_favorites()) return false;
  return txt::trim(enr_article::read(table(), 3).reference).empty();
}

std::array<Favori, nombre> lit() {
  std::array<Favori, nombre> f;
  for (int n = 1; n <= nombre; ++n) {
    const enr_article r = enr_article::read(table(), n + 2);
    f[n - 1] = {txt::trim(r.reference), txt::trim(r.designation)};
  }
  return f;
}

std::string image(int n) {
  const std::string chemin = recfile::resolve(nom_image(n) + ".jpg");
  std::error_code ec;
  return std::filesystem::exists(chemin, ec) ? chemin : "";
}

int icone(std::string_view tag) {
  static constexpr std::pair<std::string_view, int> icones[] = {
      {"#PERIPH#", 0},  {"#REGLAG#", 10},  {"#COULEU#", 60},  {"#CREART#", 96},  {"#LISART#", 46},
      {"#IMPEXP#", 29}, {"#POINTR#", 71},  {"#DETAIL#", 74},  {"#COMPAR#", 98},  {"#LISCLI#", 102},
      {"#FACTUR#", 112}, {"#CALCAI#", 3},  {"#SURTIC#", 111}, {"#EXPCPT#", 29},  {"#HITPAR#", 74},
      {"#COMFOU#", 90}, {"#ENTSTO#", 134}, {"#MNSTIN#", 91},  {"#PANIER#", 98},  {"#APERSO#", 71},
      {"#FOURNI#", 103}, {"#FOURNIS#", 103}, {"#BUDGET#", 27}, {"#MANQUA#", 40}, {"#ASSIST#", 120},
  };
  for (const auto& [t, n] : icones)
    if (t == tag) return n;
  return -1;
}

bool cree_bouton(std::string_view texte, std::string& erreur) {
  const int n = static_cast<int>(txt::val(txt::left(texte, 2)));
  if (n < 1 || n > nombre) return false;
  const int colonne = static_cast<int>(txt::val(txt::mid(texte, 4, 2)));
  const int rangee = static_cast<int>(txt::val(txt::mid(texte, 7, 2)));
  const std::string libelle = txt::trim(txt::mid(texte, 10, 20));
  const std::string tag = txt::trim(txt::mid(texte, 31, 8));
  std::string e;
  switch (decoupe_icone(colonne, rangee)) {
    case Icone::absente:
      break;
    case Icone::echec:
      e = "L'icône du favori " + libelle + " n'a pas pu être préparée.";
      break;
    case Icone::prete:
      conversion_jpeg::convertit(image_provisoire, recfile::resolve(nom_image(n)), qualite, e);
      break;
  }
  if (!e.empty() && erreur.empty()) erreur = e;
  if (ecrit(n, tag, libelle)) return true;
  erreur = "Le favori " + libelle + " n'a pas pu être enregistré.";
  return false;
}

bool genere_standards(std::string& erreur) {
  erreur.clear();
  if (!bbignote::ouvre_commandes_favorites()) {
    erreur = "La table des favoris n'a pas pu être ouverte.";
    return false;
  }
  for (int n = 1; n <= nombre; ++n)
    if (!ecrit(n, "", "")) {
      erreur = "La table des favoris n'a pas pu être écrite.";
      return false;
    }
  bool ok = true;
  for (const char* s : standards) ok = cree_bouton(s, erreur) && ok;
  return ok;
}

bool demande_regeneration() {
  if (!bbignote::ouvre_commandes_favorites()) return false;
  enr_article r = enr_article::read(table(), 3);
  r.reference.clear();
  return r.write(table(), 3);
}

}  // namespace favoris
