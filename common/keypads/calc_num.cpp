/*
 * Lays out the calculator screen and passes clicks and keystrokes to the adding machine `calcul_`.
 * load() creates that machine in the format of g.format_montant and connects the handlers, the
 * keypad's clicks arriving in touche(). The labels are only a view: montre() copies total and
 * entry to them after a change. Leaving goes through valide() or annule(), which set a global
 * before closing the form.
 */
#include "common/keypads/calc_num.h"

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/gesecra.h"
#include "common/keypads/pave_tactile.h"

namespace {

using ui::ControlDef;
using ui::Kind;

// Keys by place, switch 10 off: 1-2-3 "*" / 4-5-6 "-" / 7-8-9 "/" / "." 0 "=" "+".
constexpr pave_tactile::Disposition touches = {{
    {1, "1"}, {2, "2"}, {3, "3"}, {15, "*"},   //
    {4, "4"}, {5, "5"}, {6, "6"}, {13, "-"},   //
    {7, "7"}, {8, "8"}, {9, "9"}, {14, "/"},   //
    {11, "."}, {0, "0"}, {12, "="}, {10, "+"},
}};

constexpr ui::Style encadre() {
  ui::Style s;
  s.alignment = 1;  // vbRightJustify
  s.border_style = 1;
  return s;
}

// Programmable button places: face, icon 300/90 in, caption 30/690 in (see bouton_prog).
constexpr std::array<ControlDef, 11> ecran = {{
    {"Label1", 0, Kind::label, 600, 420, 4395, 885, "", {"Arial", 27.75, true}, "", encadre()},
    {"Label2", 0, Kind::label, 600, 1500, 4395, 885, "", {"Arial", 27.75, true}, "", encadre()},
    {"bt_prog", 2, Kind::image, 600, 7380, 1095, 1095},
    {"im_prog", 2, Kind::image, 900, 7470, 495, 495},
    {"li_prog", 2, Kind::label, 630, 8070, 1035, 255, "Effacer", {"Arial", 9.75, true}},
    {"bt_prog", 1, Kind::image, 2250, 7380, 1095, 1095},
    {"im_prog", 1, Kind::image, 2550, 7470, 495, 495},
    {"li_prog", 1, Kind::label, 2280, 8070, 1035, 255, "Annuler", {"Arial", 9.75, true}},
    {"bt_prog", 0, Kind::image, 3900, 7380, 1095, 1095},
    {"im_prog", 0, Kind::image, 4200, 7470, 495, 495},
    {"li_prog", 0, Kind::label, 3930, 8070, 1035, 255, "Valider", {"Arial", 9.75, true}},
}};

constexpr auto pave = pave_tactile::controles_habillables(600, 2580, touches);

constexpr auto table = pave_tactile::table_ecran(ecran, pave);

}  // namespace

calc_num::calc_num() : ui::Form("calc_num") {}

void calc_num::load() {
  set_caption("Calculatrice");
  move(left(), top(), 5700, 9060);
  set_key_preview(true);
  apply(table);
  gesecra::place_cadre_fin(*this);
  gesecra::centre_premier_plan(*this);
  gesecra::applique_couleurs(*this);
  pave_tactile::habille_pave(*this);
  for (std::string_view b : {"002:131:Effacer", "001:129:Annuler", "000:124:Valider"})
    bouton_prog::affiche_bouton_prog(*this, b);
  // Keeps what stands before the first bar: "Total|12" gives barre = 6 and leaves "Total". Without
  // a bar the text stays whole.
  if (int barre = txt::instr(g.msg_texte, "|"); barre > 0) g.msg_texte = txt::left(g.msg_texte, barre - 1);
  for (ui::Label* l : {&Label1, &Label2}) {
    l->set_fore_colour(g.couleur_1);
    l->set_back_colour(g.couleur_fond);
  }
  // Must come before montre(), which shows this new machine's zero total in the amount format.
  calcul_ = Calculatrice(g.format_montant);
  montre();

  Label17.on_click = [this](int i) { touche(i); };
  ifondc.on_click = [this](int i) { touche(i); };
  auto bouton = [this](int i) {
    if (i == 0) valide();
    else if (i == 1) annule();
    else if (i == 2) efface();
  };
  bt_prog.on_click = bouton;
  li_prog.on_click = bouton;
}

void calc_num::montre() {
  Label1.set_caption(calcul_.total_affiche());
  Label2.set_caption(calcul_.saisie());
}

// `index` is the key's number in `touches`, not its place on the grid. With the format "0.00", the
// keys 5 + 3 = arrive as 5, 10, 3, 12: the total becomes 5.00 at 10 and 8.00 at 12. A number
// outside 0 to 15 changes nothing.
void calc_num::touche(int index) {
  switch (index) {
    case 10: recalc('+'); break;
    case 11: calcul_.tape('.'); break;
    case 12: recalc('='); break;
    case 13: recalc('-'); break;
    case 14: recalc('/'); break;
    case 15: recalc('*'); break;
    default:
      if (index >= 0 && index <= 9) calcul_.tape(char('0' + index));
  }
  montre();
}

void calc_num::recalc(char op) {
  calcul_.touche(op);
  montre();
}

void calc_num::efface() {
  calcul_.efface();
  montre();
}

// Only the total is handed over: after 5 + 3 without "=", the 3 is still in the entry and the text
// is "5.00".
void calc_num::valide() {
  g.texte_travail = calcul_.total_affiche();
  unload();
}

// g.texte_travail keeps what it held, so the emptied g.msg_texte is the sign of a cancelled
// calculation.
void calc_num::annule() {
  g.msg_texte.clear();
  unload();
}

void calc_num::form_key_press(int& key_ascii) {
  int k = key_ascii;
  // Zeroed for every key, handled or not, so that none goes on to a control; `k` keeps the value
  // for the tests below.
  key_ascii = 0;
  if (k >= '0' && k <= '9') touche(k - '0');
  else if (k == '.') touche(11);
  else if (k == '-') touche(13);
  else if (k == ui::vbKeyReturn) valide();
  else if (k == ui::vbKeyEscape) annule();
  else if (k == 'C' || k == 'c' || k == ui::vbKeyBack) {
    // The keyboard's erase keys remove the last character, as the other keypads' erase key does.
    calcul_.retire_dernier();
    // retire_dernier() is called directly here, not through touche(), so the labels need their own
    // refresh.
    montre();
  }
}
