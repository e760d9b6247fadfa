/*
 * Turns a motif, taken from a preset row or from typed fields, into a drawing on a key picture.
 * fond first supplies a picture of the key's size, then peint draws the motif over it in one
 * colour. marque_groupe and nom_image give the parameter flag and the name that go with the
 * pictures.
 */
#include "till/look_and_setup/touches_colorees.h"

#include <algorithm>
#include <cmath>

#include "common/base/text.h"

namespace touches_colorees {

namespace {

constexpr double borne_touches_colorees = 1000;

double borne(double v) { return std::clamp(v, -borne_touches_colorees, borne_touches_colorees); }
int entier(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

const std::vector<std::string>& prereglages() {
  static const std::vector<std::string> lignes = [] {
    const std::pair<const char*, const char*> rangs[] = {
        {"Barre Gauche", "0:0001:0001:0024:063:0001:"},    {"Barre Droite", "0:0085:0001:0024:063:0001:"},
        {"Barre en bas", "0:0001:0055:0109:010:0001:"},    {"Carré plein", "0:0001:0001:0109:063:0001:"},
        {"Entourage leger", "1:0001:0001:0108:0062:002:"}, {"Entourage Moyen", "1:0001:0001:0108:0062:005:"},
        {"Entourage Fort", "1:0001:0001:0108:0062:010:"},  {"Cercle central", "2:0054:0031:0001:0001:010:"},
        {"Rosace Gauche", "2:-008:0031:0001:0001:030:"},   {"Rosace Droite", "2:0115:0031:0001:0001:030:"},
        {"Rosace Bas", "2:0054:0145:0001:0001:0100"},
    };
    std::vector<std::string> v;
    // Padding the name to 60 puts the data at column 61, where lit_prereglage expects it.
    for (const auto& [nom, donnees] : rangs) v.push_back(txt::pad_right(nom, 60) + donnees);
    return v;
  }();
  return lignes;
}

Motif lit_prereglage(const std::string& ligne) {
  // Four characters are taken even where a field has three digits. In "Barre Gauche" the height is
  // read from "063:" at column 78 and the thickness from "001:" at column 83, giving 63 and 1.
  auto champ = [&](int colonne) { return txt::val(txt::mid(ligne, colonne, 4)); };
  return {static_cast<int>(txt::val(txt::mid(ligne, 61, 1))), champ(63), champ(68), champ(73), champ(78), champ(83)};
}

Motif lit_champs(int mode, const std::array<std::string, 5>& t) {
  return {mode, borne(txt::val(t[0])), borne(txt::val(t[1])), borne(txt::val(t[2])), borne(txt::val(t[3])),
          borne(txt::val(t[4]))};
}

std::string texte_champ(double v) { return (v < 0 ? "" : " ") + txt::str(v); }

std::array<double, 5> champs(const Motif& m) { return {m.x, m.y, m.l, m.h, m.t}; }

pic::Picture fond(const pic::Picture& base) {
  if (base.empty()) return pic::Picture(largeur, hauteur, 16777215);
  if (base.width() == largeur && base.height() == hauteur) return base;
  return base.scaled(largeur, hauteur);
}

void peint(pic::Picture& p, const Motif& m, int32_t c) {
  // The fields count from 1 and pixels from 0. Sizes lose their sign, so a length of -24 draws
  // like 24.
  const int x0 = entier(m.x - 1), y0 = entier(m.y - 1);
  const int l = entier(std::fabs(m.l)), h = entier(std::fabs(m.h)), t = entier(std::fabs(m.t));
  switch (m.mode) {
    case 0:  // rows y0 to y0 + h, each from x0 to x0 + l
      p.rectangle(x0, y0, l + 1, h + 1, c, true);
      break;
    case 1:  // t frames, each one pixel further in
      for (int k = 0; k < t; ++k) {
        const int w = l - 2 * k + 1, hh = h - 2 * k + 1;
        // Stops once the frames meet in the middle: a height of 62 leaves 63 - 2k rows, so k = 31
        // is the last frame however large t is.
        if (w < 1 || hh < 1) break;
        p.rectangle(x0 + k, y0 + k, w, hh, c);
      }
      break;
    case 2:  // circles of radius 1 to t: a disc
      if (t >= 1) p.circle(x0, y0, t, c, true);
      break;
    default:
      break;
  }
}

std::string marque_groupe(std::string parametre8, int groupe) {
  const int n = groupe / 10;
  if (n < 0 || n > 2) return parametre8;
  static constexpr std::array<const char*, 3> marques = {"#B#", "#C#", "#D#"};
  // replace needs the position to exist, so a short parameter is padded first. Group 20 gives n =
  // 2 and writes "#D#" over characters 6 to 8, counted from 0.
  if (parametre8.size() < 9) parametre8.resize(9, ' ');
  parametre8.replace(static_cast<size_t>(3 * n), 3, marques[static_cast<size_t>(n)]);
  return parametre8;
}

std::string nom_image(int n) { return "ww_bt_000_" + txt::zeros(n, 2); }

}  // namespace touches_colorees
