/*
 * Lays out, dresses, wires and filters a touch list whose controls belong to the calling form. No
 * state is kept here: page, current line and filter text come in as arguments, and the new value
 * goes back as the result. Rows count from 1 but pages and line indices from 0, and indice_rang is
 * the one place that converts between them.
 */
#include "common/framework/liste_tactile.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "common/base/text.h"
#include "common/peripherals/icc.h"

namespace liste_tactile {

namespace {

// Key j stands for the letter at j - 1, both in its caption and in what it types, so the two
// cannot differ.
constexpr std::string_view kLettresListeTactile = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

}  // namespace

void ajoute_lignes_touches(std::vector<ui::ControlDef>& t) {
  using ui::Kind;
  for (int k = 1; k <= lignes_page; ++k) {
    t.push_back({"lisbar", k, Kind::image, 330, 620 * k, 11000, 600, "", {}, "", {.stretch = true}});
    t.push_back({"zlis", k, Kind::label, 380, 620 * k + 120, 10900, 400, "", {"Arial", 12, true}, "", {.transparent = true}});
  }
  for (int j = 1; j <= touches; ++j) {
    // Key 5 falls in column 1, row 1: left 11800 + 1100 = 12900, top 330 + 1100 + 200 = 1630.
    const int colonne = (j - 1) % 3, rangee = (j - 1) / 3;
    const int gauche = 11800 + 1100 * colonne, haut = 330 + 1100 * rangee + 200 * colonne;
    t.push_back({"touche", j, Kind::image, gauche, haut, 1000, 1000, "", {}, "", {.stretch = true}});
    if (j <= 26)
      t.push_back({"toucc", j, Kind::label, gauche, haut + 120, 1000, 760, kLettresListeTactile.substr(size_t(j - 1), 1),
                   {"Arial", 24, true}, "", {.alignment = ui::vbCenter, .transparent = true}});
    else
      t.push_back({"toucc", j, Kind::label, gauche, haut + 120, 1000, 760, "Annuler la dernière lettre", {"Arial", 7, true},
                   "", {.alignment = ui::vbCenter, .transparent = true, .word_wrap = true}});
  }
}

void habille(ui::ControlArray<ui::Image>& lisbar, ui::ControlArray<ui::Image>& touche) {
  for (int k = 1; k <= lignes_page; ++k) lisbar[k].set_picture(ressources().lisbar[k % 2].picture());
  for (int j = 1; j <= touches; ++j) touche[j].set_picture(ressources().tclavv.picture());
}

void branche(ui::ControlArray<ui::Image>& touche, ui::ControlArray<ui::Label>& toucc, ui::ControlArray<ui::Image>& lisbar,
             ui::ControlArray<ui::Label>& zlis, const std::function<void(int)>& lettre,
             const std::function<void(int)>& marque, const std::function<void(int)>& rang) {
  touche.on_click = lettre;
  toucc.on_click = lettre;
  lisbar.on_click = marque;
  zlis.on_click = marque;
  lisbar.on_dbl_click = rang;
  zlis.on_dbl_click = rang;
}

int ligne_du_rang(int page, int k, size_t lignes) {
  // The row is checked before the unsigned arithmetic: row 0 of page 1 would otherwise wrap round
  // to index 13, the last line of page 0. For a valid row, row 3 of page 1 is index 16, which
  // needs at least 17 lines.
  if (k < 1 || k > lignes_page) return -1;
  const size_t i = indice_rang(page, k);
  return i < lignes ? static_cast<int>(i) : -1;
}

// With `courante` at -1 no row matches, and all take the normal colour.
void colore_courante(ui::ControlArray<ui::Label>& zlis, int page, int courante, ui::Colour normale) {
  for (int k = 1; k <= lignes_page; ++k)
    zlis[k].set_fore_colour(static_cast<int>(indice_rang(page, k)) == courante ? couleur_courante : normale);
}

int deplace_courante(int courante, size_t lignes, int code) {
  // Without the test for a negative value, -1 would wrap to 0 in the unsigned sum, and Down would
  // pick the first line when none is current.
  if (code == ui::vbKeyDown && courante >= 0 && static_cast<size_t>(courante) + 1 < lignes) return courante + 1;
  if (code == ui::vbKeyUp && courante > 0) return courante - 1;
  return courante;
}

void trie(std::vector<Ligne>& lignes) {
  std::vector<std::pair<std::string, Ligne>> cles;
  cles.reserve(lignes.size());
  // The lower-cased key is made once per line, before the line's text is moved out; the lines then
  // travel with their keys through the sort.
  for (Ligne& l : lignes) cles.emplace_back(txt::lcase(l.texte), std::move(l));
  std::stable_sort(cles.begin(), cles.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < cles.size(); ++i) lignes[i] = std::move(cles[i].second);
}

std::vector<Ligne> filtre(const std::vector<Ligne>& maitre, const std::string& saisie) {
  const std::string f = txt::ucase(saisie);
  if (txt::len(f) < 2) return maitre;
  std::vector<Ligne> v;
  for (const Ligne& l : maitre)
    if (txt::instr(txt::ucase(l.texte), f) > 0) v.push_back(l);
  return v;
}

// Key 27 turns "AB" into "A" and leaves an empty text empty; a number outside 1 to 27 changes
// nothing.
std::string apres_touche(const std::string& texte, int j) {
  if (j >= 1 && j <= 26) return texte + std::string(kLettresListeTactile.substr(size_t(j - 1), 1));
  if (j == touches && !texte.empty()) return txt::left(texte, txt::len(texte) - 1);
  return texte;
}

// Expects page 0 or more and k from 1, since a negative value would wrap when made unsigned.
size_t indice_rang(int page, int k) { return static_cast<size_t>(page) * lignes_page + size_t(k - 1); }

}  // namespace liste_tactile
