/*
 * Packs and unpacks the fixed-column fields of a quick key record, with no state kept between
 * calls. Size-code edits go through remplace_colonnes, which overwrites characters in place, and
 * champ_taille then cuts the working code to the stored width. The text field is built as two
 * halves of 70 and 31 columns; nom_image finds the picture only if the first half keeps its full
 * width.
 */
#include "till/look_and_setup/detabout_fiche.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "common/base/money.h"
#include "common/base/text.h"
#include "common/tillservices/CAISSE_services.h"

namespace detabout_fiche {

namespace {

constexpr std::array<const char*, 4> formats_detabout = {"#00:", "#10:", "#01:", "#11:"};
constexpr int colonnes_tete_detabout = 70, colonnes_image_detabout = 31, longueur_prix_detabout = 10;

// The code with characters `debut`.. replaced by `morceau`, padded to the working length.
std::string remplace_colonnes(const std::string& code, int debut, const std::string& morceau) {
  // Taking the larger length matters because pad_right also cuts: a code longer than 18 keeps its
  // tail.
  const std::string c = txt::pad_right(code, std::max(longueur_code, txt::len(code)));
  return txt::left(c, debut - 1) + morceau + txt::mid(c, debut + txt::len(morceau));
}

// A typed number, a blank text reading 0.
std::optional<double> nombre_ou_zero(const std::string& s) {
  if (txt::trim(s).empty()) return 0.0;
  return txt::nombre_saisi(s);
}

}  // namespace

// The blank code makes taille_police fall back to its default.
std::string code_ouvert(const std::string& stocke) {
  return txt::starts_with(stocke, "#") ? stocke : std::string(longueur_code, ' ');
}

std::string avec_format(const std::string& code, int format) {
  return remplace_colonnes(code, 1, formats_detabout[static_cast<size_t>(std::clamp(format, 0, 3))]);
}

std::string avec_taille_police(const std::string& code, int taille) {
  return remplace_colonnes(code, 5, txt::pad_right(texte_taille(taille), 2));
}

double taille_police(const std::string& code, double defaut) {
  const double t = txt::val(txt::mid(code, 5, 2));
  return t != 0 ? t : defaut;
}

// Both limits are strict: 2000 x 1001 gives "#01". Character 4 is not written, so a blank code
// gets no ":" here.
std::string code_image_existante(const std::string& code, int largeur, int hauteur) {
  return remplace_colonnes(code, 1, std::string("#") + (largeur > 2000 ? "1" : "0") + (hauteur > 1000 ? "1" : "0"));
}

std::string champ_taille(const std::string& code) { return txt::pad_right(code, 10); }

std::string texte_taille(double taille) { return money::text(taille, 0); }

std::string prix_affiche(const std::string& champ, const std::string& format_montant) {
  const int decimales = CAISSE::decimales_format(format_montant);
  return money::text(txt::starts_with(champ, "[") ? txt::val(txt::mid(champ, 2)) : 0, decimales);
}

std::string quantite_affichee(double quantite, const std::string& format_montant) {
  return money::text(quantite, CAISSE::decimales_format(format_montant));
}

// The price is kept in date_entree and the quantity in prix_achat. Both are parsed and the length
// checked before either is assigned, so a refusal changes nothing. The "[" counts towards the ten
// characters.
bool ecrit_prix_quantite(enr_article& touche, const std::string& prix, const std::string& quantite) {
  const std::optional<double> p = nombre_ou_zero(prix), q = nombre_ou_zero(quantite);
  if (!p || !q) return false;
  std::string champ;
  if (*p != 0) {
    champ = "[" + txt::str(*p);
    if (txt::len(champ) > longueur_prix_detabout) return false;
  }
  touche.date_entree = champ;
  touche.prix_achat = *q;
  return true;
}

std::string colonnes_infobulle(const std::string& texte) {
  return txt::pad_right(txt::trim(texte), colonnes_tete_detabout);
}

// A name too long is refused rather than cut, since a cut name would point to another picture. A
// valid result is always 31 characters, so "" can only mean refusal.
std::string colonnes_image(const std::string& nom) {
  const std::string c = "#G#" + nom;
  if (txt::len(c) > colonnes_image_detabout) return "";
  return txt::pad_right(c, colonnes_image_detabout);
}

std::string colonnes_sans_image() { return std::string(colonnes_image_detabout, ' '); }

// An active option with a blank code still writes "#CII#", so a_categorie stays true while
// code_categorie gives "".
std::string colonnes_categorie(bool active, const std::string& code) {
  return txt::pad_right(active ? "#CII#" + txt::trim(code) : "", colonnes_tete_detabout);
}

bool a_categorie(const std::string& zone_infos) { return txt::starts_with(zone_infos, "#CII#"); }

std::string code_categorie(const std::string& zone_infos) {
  return a_categorie(zone_infos) ? txt::trim(txt::mid(zone_infos, 6, 15)) : "";
}

std::string nom_image(const std::string& zone_infos) {
  return txt::mid(zone_infos, 71, 3) == "#G#" ? txt::trim(txt::mid(zone_infos, 74)) : "";
}

int lignes_grille(int n) {
  if (n <= 15) return 5;
  // 16 pictures give 6.33, so 6 rows; 17 give 6.67, so 7.
  return static_cast<int>(std::nearbyint(static_cast<double>(n) / 3 + 1));
}

Geometrie geometrie(int largeur, int hauteur) {
  const bool haute = hauteur > 1000;
  return {largeur, hauteur, haute ? 400 : 280, haute ? 14.0 : 11.0};
}

double facteur(int source, int zone) {
  // Avoids dividing by zero when the picture area has no size.
  if (zone <= 0) return 1;
  return std::max(1.0, static_cast<double>(source) / zone);
}

}  // namespace detabout_fiche
