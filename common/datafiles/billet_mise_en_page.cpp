/*
 * Converts between the fixed character positions of a 2000-character memo text and two structs,
 * one for the header and one for a zone. Each `lit` cuts its fields out of the text, and each
 * `ecrit` overlays its fields on the text it is given through `place_champ`. Callers must pass
 * `ecrit` the text as last read, because the characters between the fields come from there.
 */
#include "common/datafiles/billet_mise_en_page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/base/text.h"

namespace billet_mise_en_page {

namespace {

// `champ` blank-padded or cut to `longueur`, put at character `debut` of the 2000-character text.
void place_champ(std::string& texte, int debut, int longueur, std::string_view champ) {
  texte = txt::left(texte, debut - 1) + txt::pad_right(txt::left(champ, longueur), longueur) +
          txt::mid(texte, debut + longueur);
}

// Brings the text to its full length before any field is placed: on a shorter one, `txt::left` in
// `place_champ` would return too few characters and the field would land too far left.
std::string texte_complet(std::string_view texte) {
  return txt::pad_right(txt::left(texte, longueur_texte), longueur_texte);
}

double nombre(std::string_view texte, int debut, int longueur) { return txt::val(txt::mid(texte, debut, longueur)); }

// A coordinate that needs more than its 5 characters is held at the nearest one that fits.
std::string entier(double v) { return std::to_string(std::clamp(std::lround(v), -9999L, 99999L)); }

// A size of 12 gives "12.00", which `place_champ` then pads to the 8 characters of the field.
std::string deux_decimales(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.2f", v);
  return b;
}

}  // namespace

enr_billet_entete enr_billet_entete::lit(std::string_view texte) {
  enr_billet_entete e;
  e.orientation = static_cast<int>(nombre(texte, 1, 1));
  e.decalage_horizontal = txt::mid(texte, 3, 5);
  e.decalage_vertical = txt::mid(texte, 9, 5);
  return e;
}

std::string enr_billet_entete::ecrit(std::string_view texte) const {
  std::string t = texte_complet(texte);
  place_champ(t, 1, 1, std::to_string(orientation));
  place_champ(t, 3, 5, decalage_horizontal);
  place_champ(t, 9, 5, decalage_vertical);
  return t;
}

enr_billet_zone enr_billet_zone::lit(std::string_view texte) {
  enr_billet_zone z;
  z.texte = txt::mid(texte, 1, 30);
  z.gras = nombre(texte, 32, 1) != 0;
  z.italique = nombre(texte, 33, 1) != 0;
  z.souligne = nombre(texte, 34, 1) != 0;
  z.alignement = static_cast<int>(nombre(texte, 35, 1));
  z.enregistree = txt::mid(texte, 36, 1) == ":";
  z.gauche = nombre(texte, 37, 5);
  z.haut = nombre(texte, 43, 5);
  z.largeur = nombre(texte, 50, 5);
  z.hauteur = nombre(texte, 56, 5);
  z.taille = nombre(texte, 80, 8);
  z.police = txt::trim(txt::mid(texte, 90, 30));
  return z;
}

std::string enr_billet_zone::ecrit(std::string_view texte) const {
  std::string t = texte_complet(texte);
  place_champ(t, 1, 30, this->texte);
  place_champ(t, 32, 1, gras ? "1" : "0");
  place_champ(t, 33, 1, italique ? "1" : "0");
  place_champ(t, 34, 1, souligne ? "1" : "0");
  place_champ(t, 35, 1, std::to_string(alignement));
  place_champ(t, 36, 1, ":");
  // Left fills characters 37 to 41 and top 43 to 47, so 42, 48 and 49 stay as they were in
  // `texte`.
  place_champ(t, 37, 5, entier(gauche));
  place_champ(t, 43, 5, entier(haut));
  place_champ(t, 50, 5, entier(largeur));
  place_champ(t, 56, 5, entier(hauteur));
  place_champ(t, 80, 8, deux_decimales(taille));
  place_champ(t, 90, 30, police);
  return t;
}

// Rounding comes after the conversion, so fractions of a millimetre count: "2.5" gives 141.75,
// hence 142 twips.
double decalage_twips(std::string_view millimetres) { return std::round(txt::val(millimetres) * twips_par_mm); }

}  // namespace billet_mise_en_page
