/*
 * Lets the user enter a signed number on an on-screen pad or the keyboard and, in family mode,
 * pick a family letter as well. load reads the request from g.msg_texte and g.texte_travail and
 * lays out the window; digits, sign and corrections, clicked or typed, then go through touche,
 * which redraws through montre. Validating and cancelling both answer in g.msg_texte, the global
 * that brought the prompt, so a caller fills it before the form loads and reads it after the
 * unload.
 */
#include "till/sale_entry/clav_num.h"

#include <array>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/gesecra.h"
#include "common/keypads/calculatrice.h"
#include "common/keypads/pave_tactile.h"
#include "common/stores/CAIS_INI.h"

namespace {

using ui::ControlDef;
using ui::Kind;

// Keys by place: 1-2-3 blank / 4-5-6 "-" / 7-8-9 "*" / "Effacer Tout" 0 "." "C".
constexpr pave_tactile::Disposition touches = {{
    {1, "1"}, {2, "2"}, {3, "3"}, {15, ""},    //
    {4, "4"}, {5, "5"}, {6, "6"}, {13, "-"},   //
    {7, "7"}, {8, "8"}, {9, "9"}, {14, "*"},   //
    {10, "Effacer Tout"}, {0, "0"}, {11, "."}, {12, "C"},
}};

constexpr ui::Style encadre(int alignement) {
  ui::Style s;
  s.alignment = alignement;
  s.border_style = 1;
  return s;
}
constexpr ui::Style enveloppe() {
  ui::Style s;
  s.word_wrap = true;
  return s;
}
constexpr ui::Style cache() {
  ui::Style s;
  s.visible = false;
  return s;
}

// Left edge of the "Valider" button without and with the family panel. load shifts the button, its
// image and its caption by the difference, 10380 - 3900 = 6480, so their offsets of 0, 300 and 30
// hold.
constexpr int valider_simple = 3900;
constexpr int valider_familles = 10380;
constexpr int lignes_familles = 7;

constexpr std::array<ControlDef, 12> ecran = {{
    {"Label1", 0, Kind::label, 600, 300, 4395, 1020, "", {"Arial", 12, true}, "", enveloppe()},
    {"Label6", 0, Kind::label, 5400, 300, 6255, 1020, "", {"Arial", 12, true}, "", enveloppe()},
    {"Label3", 0, Kind::label, 600, 1500, 495, 885, "", {"Arial", 27.75, true}, "", encadre(ui::vbCenter)},
    {"Label2", 0, Kind::label, 1095, 1500, 3900, 885, "", {"Arial", 27.75, true}, "", encadre(ui::vbRightJustify)},
    {"Label4", 0, Kind::label, 5400, 1500, 885, 885, "", {"Arial", 27.75, true}, "", encadre(ui::vbCenter)},
    {"g1", 0, Kind::grid, 5400, 2580, 6255, 4440, "", {"Arial", 14, true}, "", cache()},
    {"bt_prog", 1, Kind::image, 2250, 7380, 1095, 1095},
    {"im_prog", 1, Kind::image, 2550, 7470, 495, 495},
    {"li_prog", 1, Kind::label, 2280, 8070, 1035, 255, "Annuler", {"Arial", 9.75, true}, "",
     {.alignment = ui::vbCenter, .transparent = true}},
    {"bt_prog", 0, Kind::image, valider_simple, 7380, 1095, 1095},
    {"im_prog", 0, Kind::image, valider_simple + 300, 7470, 495, 495},
    {"li_prog", 0, Kind::label, valider_simple + 30, 8070, 1035, 255, "Valider", {"Arial", 9.75, true}, "",
     {.alignment = ui::vbCenter, .transparent = true}},
}};

constexpr auto pave = pave_tactile::controles_habillables(600, 2580, touches);

constexpr auto table = pave_tactile::table_ecran(ecran, pave);

}  // namespace

clav_num::clav_num() : ui::Form("clav_num") {}

void clav_num::load() {
  // Each load starts with no entry, sign or family, so nothing carries over from an earlier
  // showing.
  saisie_.clear();
  signe_.clear();
  famille_.clear();
  mode_familles_ = txt::starts_with(g.texte_travail, "#RLO%");
  set_caption("Pavé numérique");
  set_key_preview(true);
  apply(table);
  move(left(), top(), mode_familles_ ? 12105 : 5700, 9060);
  // The family panel lies beyond the plain keypad's window: shown with the families only.
  Label6.set_visible(mode_familles_);
  Label4.set_visible(mode_familles_);
  if (mode_familles_) {
    const std::string copie = g.texte_travail;
    famille_ = txt::trim(txt::mid(copie, 7, 1));
    const int dx = valider_familles - valider_simple;
    for (ui::Control* c : {static_cast<ui::Control*>(&bt_prog[0]), static_cast<ui::Control*>(&im_prog[0]),
                           static_cast<ui::Control*>(&li_prog[0])})
      c->set_left(c->left() + dx);
    g1.set_visible(true);
    g1.set_fixed_rows(0);
    g1.set_fixed_cols(0);
    g1.set_cols(2);
    g1.set_rows(lignes_familles);
    g1.set_col_width(0, 1200);
    g1.set_col_width(1, g1.width() - 1200);
    g1.set_col_alignment(0, ui::flexAlignCenterCenter);
    int r = 0;
    for (int c = 14; c <= 20 && r < lignes_familles; ++c) {
      const std::string lettre = txt::mid(copie, c, 1);
      // Blank columns are skipped without using a row, so the offered letters stay packed at the
      // top. Leftover rows have no letter, and the click handler ignores them.
      if (txt::trim(lettre).empty()) continue;
      // "A" to "T" map to 0 to 19, so "C" reads parameter 102. Any other character falls back to
      // parameter 100, though the row still shows the character itself.
      int i = static_cast<unsigned char>(lettre[0]) - 65;
      if (i < 0 || i > 19) i = 0;
      g1.set_text_matrix(r, 0, lettre);
      g1.set_text_matrix(r, 1, txt::trim(CAIS_INI::lit_parametre(100 + i)));
      ++r;
    }
    g1.on_click = [this] {
      const std::string lettre = g1.text_matrix(g1.row(), 0);
      if (lettre.empty()) return;
      famille_ = lettre;
      select_fam();
    };
    select_fam();
  }
  gesecra::place_cadre_fin(*this);
  gesecra::centre_premier_plan(*this);
  gesecra::applique_couleurs(*this);
  pave_tactile::habille_pave(*this);
  Label17[13].set_caption("-");
  Label17[10].set_font_size(12);
  for (std::string_view b : {"000:124:Valider", "001:129:Annuler"}) bouton_prog::affiche_bouton_prog(*this, b);

  // With "Prix|12" the bar is at 5: the caption becomes "Prix" and the entry starts as "12", to
  // which typed digits are appended. Without a bar the whole text is the prompt.
  if (const int barre = txt::instr(g.msg_texte, "|"); barre > 0) {
    saisie_ = txt::mid(g.msg_texte, barre + 1);
    (mode_familles_ ? Label6 : Label1).set_caption(txt::left(g.msg_texte, barre - 1));
  } else {
    (mode_familles_ ? Label6 : Label1).set_caption(g.msg_texte);
  }
  for (ui::Label* l : {&Label2, &Label3}) {
    l->set_fore_colour(g.couleur_1);
    l->set_back_colour(g.couleur_fond);
  }
  montre();

  Label17.on_click = [this](int i) { touche(i); };
  ifondc.on_click = [this](int i) { touche(i); };
  auto bouton = [this](int i) {
    if (i == 0) valide_saisie();
    else if (i == 1) annule_saisie();
  };
  bt_prog.on_click = bouton;
  li_prog.on_click = bouton;
}

void clav_num::select_fam() {
  for (int r = 0; r < lignes_familles && r < g1.rows(); ++r) {
    // Unfilled rows hold an empty letter, so without the test on famille_ they would light up when
    // no family is chosen.
    const bool choisie = !famille_.empty() && g1.text_matrix(r, 0) == famille_;
    g1.set_cell_back_colour(r, 0, choisie ? ui::rgb(255, 192, 0) : ui::rgb(255, 255, 255));
  }
  Label4.set_caption(famille_);
}

void clav_num::montre() {
  Label2.set_caption(saisie_);
  Label3.set_caption(signe_);
  Label4.set_caption(famille_);
}

void clav_num::touche(int index) {
  // The sign is kept apart from the digits: key 13 flips it at any point of the typing, and
  // neither "Effacer Tout" nor "C" changes it.
  if (index >= 0 && index <= 9) saisie_ += char('0' + index);
  else if (index == 10) saisie_.clear();
  else if (index == 11) saisie_ += '.';
  else if (index == 12) saisie_ = txt::left(saisie_, txt::len(saisie_) - 1);
  else if (index == 13) signe_ = signe_.empty() ? "-" : "";
  montre();
}

void clav_num::valide_saisie() {
  // With no family chosen, g.famille_imposee keeps its earlier value rather than being blanked.
  if (!famille_.empty()) g.famille_imposee = famille_;
  // Sign and digits are joined before the conversion: "-" and "12.5" give -12.5, which is then
  // formatted.
  g.msg_texte = formate_montant(txt::val(signe_ + saisie_), g.format_montant);
  unload();
}

void clav_num::annule_saisie() {
  g.msg_texte.clear();
  unload();
}

void clav_num::form_key_press(int& key_ascii) {
  const int k = key_ascii;
  // Zeroing the code swallows the keystroke, so the focused control does not receive it as well; k
  // keeps the value for the tests below.
  key_ascii = 0;
  if (k >= '0' && k <= '9') touche(k - '0');
  else if (k == '.') touche(11);
  else if (k == '-') touche(13);
  else if (k == ui::vbKeyBack || k == 'C' || k == 'c') touche(12);
  else if (k == ui::vbKeyReturn) valide_saisie();
  else if (k == ui::vbKeyEscape) annule_saisie();
}
