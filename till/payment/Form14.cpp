/*
 * Shows what is due, tendered and left over in two currencies, and breaks the difference down into
 * notes and coins. `load` takes the sum due from the current ticket; on-screen keys go through
 * `touche`, the keyboard through the handlers of `Text4`, and both lead to `recalcule`. `actif_`
 * says which currency's box is the source from which `recalcule` derives the other column. The
 * timer later turns `Text6[0]` into grid counts, once `calme_ms_` has passed. `valide` checks the
 * sum, stores the result in `g` and closes the window.
 */
#include "till/payment/Form14.h"

#include <cmath>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/keypads/pave_tactile.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/ui/utf8.h"
#include "till/ticket/courant.h"

namespace rendu {

bool montre_Form14() {
  Form14& f = ui::the<Form14>();
  f.show_modal();
  return !f.closed_by_window();
}

// Greedy count from the largest denomination down: 3.80 gives one each of 2, 1, 0.50, 0.20 and
// 0.10. The sign is dropped, so a sum still due is broken down like a sum to give back. Exactly
// 1000 is still counted, as fifty 20s.
std::array<int, 11> decompose(double difference) {
  std::array<int, 11> n{};
  // Not rounded first: a three-decimal half cent is below the smallest coin and stays uncounted.
  double d = std::fabs(difference);
  if (d > 1000) return n;
  for (size_t i = 0; i < coupures.size() && d > 0; ++i)
    while (d >= coupures[i] - 1e-9) {
      // Rounding after each subtraction removes binary residue: 0.30 - 0.20 comes back as 0.10,
      // not slightly less, and `d` can reach exactly 0, which ends the outer loop.
      d = money::round(d - coupures[i], 2);
      ++n[i];
    }
  return n;
}

}  // namespace rendu

namespace {

using ui::ControlDef;
using ui::Kind;

// Keys by place, switch 10 off: 1-2-3 sign / 4-5-6 blank / 7-8-9 "*" / "Effacer Tout" 0 "." "C".
constexpr pave_tactile::Disposition touches = {{
    {1, "1"}, {2, "2"}, {3, "3"}, {15, " "},  //
    {4, "4"}, {5, "5"}, {6, "6"}, {13, " "},  //
    {7, "7"}, {8, "8"}, {9, "9"}, {14, "*"},  //
    {10, "Effacer Tout"}, {0, "0"}, {11, "."}, {12, "C"},
}};

constexpr ui::Style montant() {
  ui::Style s;
  s.alignment = 1;  // right
  s.border_style = 1;
  return s;
}

constexpr ui::FontDef gros = {"Arial", 20, true};
constexpr ui::FontDef moyen = {"Arial", 14, true};

constexpr std::array<ControlDef, 18> ecran = {{
    {"Label1", 0, Kind::label, 360, 240, 10500, 600,
     "Entrez la somme versée par le client pour effectuer le calcul du rendu de monnaie et appuyez sur (Entrée) ou Validez",
     {"Arial", 10, true}},
    {"Label2", 0, Kind::label, 2700, 960, 3000, 420, "Eur", moyen},
    {"Label2", 1, Kind::label, 5880, 960, 3000, 420, "Frs", moyen},
    {"Label3", 0, Kind::label, 360, 1500, 2250, 600, " Somme due", moyen},
    {"Label3", 1, Kind::label, 360, 2280, 2250, 600, " Règlement", moyen},
    {"Label3", 2, Kind::label, 360, 3060, 2250, 600, " Rendu", moyen},
    {"Text2", 0, Kind::text_box, 2700, 1500, 3000, 600, "0.00", gros, "", montant()},
    {"Text2", 1, Kind::text_box, 5880, 1500, 3000, 600, "0.00", gros, "", montant()},
    {"Text4", 0, Kind::text_box, 2700, 2280, 3000, 600, "", gros, "", montant()},
    {"Text4", 1, Kind::text_box, 5880, 2280, 3000, 600, "", gros, "", montant()},
    {"Text6", 0, Kind::text_box, 2700, 3060, 3000, 600, "0.00", gros, "", montant()},
    {"Text6", 1, Kind::text_box, 5880, 3060, 3000, 600, "0.00", gros, "", montant()},
    {"g1", 0, Kind::grid, 11400, 960, 3600, 8250},
    {"Image1", 0, Kind::image, 11400, 9300, 3600, 1200},
    {"Timer1", 0, Kind::timer, 0, 0, 0, 0},
    {"bt_prog", 0, Kind::image, 9300, 8700, 1095, 1095},
    {"im_prog", 0, Kind::image, 9600, 8790, 495, 495},
    {"li_prog", 0, Kind::label, 9330, 9390, 1035, 255, "Valider", {"Arial", 9.75, true}},
}};

constexpr auto pave = pave_tactile::controles_habillables(2700, 4140, touches);

constexpr auto table = pave_tactile::table_ecran(ecran, pave);

// Same order as `rendu::coupures`: grid row r shows the count of `coupures[r]` beside
// `libelles[r]`, so the two lists must change together.
constexpr const char* libelles[11] = {"20 Euros",   "10 Euros",    "5 Euros",     "2 Euros",
                                      "1 Euro",     "50 Centimes", "20 Centimes", "10 Centimes",
                                      "5 Centimes", "2 Centimes",  "1 Centime"};

std::string formate(double v) { return money::text(v, CAISSE::decimales_format(g.format_montant)); }
// Sums are read back from the boxes, so the arithmetic works on amounts already rounded for
// display.
double valeur(const ui::TextBox& t) { return txt::val(t.text()); }

// A sum tendered as the box shows it and the journal keeps it: an optional leading "-" (the
// sign key's), at most six digits, one decimal point and two decimals.
constexpr int kChiffresMax = 6;
// Also used on half-typed text, so "", "-" and "12." are accepted. "-12.5" passes; "12.345",
// "1234567" and "1.2.3" do not.
bool somme_admise(const std::string& t) {
  size_t i = t.empty() || t[0] != '-' ? 0 : 1;
  int entiers = 0, decimales = 0;
  bool point = false;
  for (; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '.') {
      if (point) return false;
      point = true;
    } else if (c >= '0' && c <= '9') {
      // One counter per side of the point: the digit is added to its side first, then compared
      // with that side's limit.
      if (++(point ? decimales : entiers) > (point ? 2 : kChiffresMax)) return false;
    } else {
      return false;
    }
  }
  return true;
}
constexpr const char* kSommeRefusee =
    "La somme versée n'est pas valable : tapez des chiffres et un point décimal, au plus 999999.99.";
// A digit or a point the box cannot take is told, never dropped in silence: the cashier then
// knows the sum shown is not the one typed.
constexpr const char* kToucheRefusee =
    "La somme versée tient en 6 chiffres avant le point décimal et 2 après (au plus 999999.99) : "
    "le caractère tapé n'a pas été pris, vérifiez la somme affichée.";
void refuse_touche() { boite_message::message(kToucheRefusee); }

// A handler's conversion or display failure is passed over; the window goes on.
using etapes::etape;

}  // namespace

Form14::Form14() : ui::Form("Form14") {}

void Form14::load() {
  set_caption("Rendu de Monnaie");
  const bool euro = g.devise_libelle == "€";
  // The grid and `Image1` start at 11400, beyond the narrower width of 11310, so the notes and
  // coins are in view only when the main currency is the euro.
  move(left(), top(), euro ? 15360 : 11310, 11070);
  set_key_preview(true);
  apply(table);
  actif_ = 0;
  calme_ms_ = 0;
  etape([&] {
    if (euro) Image1.set_picture(images::charge_image("kq_img_032.gif"));
  });
  etape([&] { gesecra::place_cadre_fin(*this); });
  etape([&] { gesecra::centre_premier_plan(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  etape([&] { pave_tactile::habille_pave(*this); });
  etape([&] { rangees_calculatrice(); });
  etape([&] { bouton_prog::affiche_bouton_prog(*this, "000:124:Valider"); });

  // Currency columns.
  etape([&] {
    // The settings hold "#D#" and the three-letter short name.
    const std::string p36 = txt::trim(txt::mid(CAIS_INI::lit_parametre(36), 4, 3));
    // Characters 4 to 6 are the name: "#D#CHF" gives "CHF". A blank name falls back on "Eur" or
    // "Frs".
    const std::string p38 = txt::trim(txt::mid(CAIS_INI::lit_parametre(38), 4, 3));
    Label2[0].set_caption(p36.empty() ? "Eur" : p36);
    Label2[1].set_caption(p38.empty() ? "Frs" : p38);
  });
  // Zero is the value that shows the second currency. Otherwise its controls are hidden, but
  // `recalcule` goes on filling them.
  const bool deux_devises = g.option_devise_2 == 0;
  for (ui::Control* c : {static_cast<ui::Control*>(&Label2[1]), static_cast<ui::Control*>(&Text2[1]),
                         static_cast<ui::Control*>(&Text4[1]), static_cast<ui::Control*>(&Text6[1])})
    c->set_visible(deux_devises);

  // The sum due as the ticket's total shows it.
  const double du = ticket::courant().total();
  Text2[0].set_text(formate(du));
  Text6[0].set_text(formate(du));
  Text2[1].set_text(formate(du * g.taux_devise_2));
  Text6[1].set_text(formate(du * g.taux_devise_2));
  Text4[0].set_text("");
  Text4[1].set_text("");

  // The grid of notes and coins.
  g1.set_fixed_rows(0);
  g1.set_fixed_cols(0);
  g1.set_rows(11);
  g1.set_cols(2);
  g1.set_col_width(0, 675);
  g1.set_col_width(1, g1.width() - 675);
  for (int r = 0; r < 11; ++r) {
    g1.set_text_matrix(r, 0, "");
    g1.set_cell_font(r, 0, ui::Font{"Arial", 16, true, false, false});
    g1.set_cell_alignment(r, 0, ui::flexAlignCenterCenter);
    // Rows 0 to 2 (20, 10 and 5) are notes, the others coins.
    g1.set_text_matrix(r, 1, std::string(r < 3 ? "Billet(s) de" : "Pièce(s) de") + "\r\n" + libelles[r]);
    g1.set_cell_font(r, 1, ui::Font{"Arial", 10, false, false, false});
    g1.set_cell_alignment(r, 1, ui::flexAlignCenterCenter);
    g1.set_row_height(r, g1.height() / 11);  // the two lines of each label show whole
  }

  Label17.on_click = [this](int i) { touche(i); };
  ifondc.on_click = [this](int i) { touche(i); };
  Text4.on_got_focus = [this](int i) { active(i); };
  Text4.on_click = [this](int i) {
    active(i);
    Text4[i].set_back_colour(12640511);
    Text4[1 - i].set_back_colour(ui::rgb(255, 255, 255));
  };
  // Each change pushes the breakdown back by half a second, so the grid isn't recounted in the
  // middle of typing.
  Text4.on_change = [this](int) { calme_ms_ = ui::host().now_ms() + 500; };
  // Digits and one decimal point only (a comma stands for it); the sign comes from its key.
  Text4.on_key_press = [this](int i, int& k) {
    if (k == ui::vbKeyBack || k == ui::vbKeyReturn || k == ui::vbKeyEscape) return;
    if (k == ',') k = '.';
    const ui::TextBox& t = Text4[i];
    const std::u32string u = ui::utf8::decode(t.text());
    // The selection counts characters, not bytes, hence the decoding. The key is judged on the
    // text it would produce: in "12.50" with the "2" selected, a 7 gives "17.50".
    const size_t debut = std::min(u.size(), static_cast<size_t>(std::max(0, t.sel_start())));
    const size_t fin = std::min(u.size(), debut + static_cast<size_t>(std::max(0, t.sel_length())));
    const std::string apres = ui::utf8::encode(u.substr(0, debut)) + static_cast<char>(k < 128 ? k : '?') +
                              ui::utf8::encode(u.substr(fin));
    // A typed "-" is refused even in front, where `somme_admise` would take it. Setting `k` to 0
    // cancels the key; only a digit or a point brings up the message.
    if (k >= 128 || k == '-' || !somme_admise(apres)) {
      const bool chiffre = (k >= '0' && k <= '9') || k == '.';
      k = 0;
      if (chiffre) refuse_touche();
    }
  };
  // Recalculated on key up, because during the key press the box doesn't hold the new character
  // yet.
  Text4.on_key_up = [this](int, int&, int) { recalcule(); };
  bt_prog.on_click = [this](int i) {
    if (i == 0) valide();
  };
  li_prog.on_click = bt_prog.on_click;
  Timer1.on_timer = [this] { Timer1_Timer(); };

  recalcule();
  Timer1.set_interval(1000);
  // The sum tendered is typed at once, without a click on its box first.
  etape([&] { Text4[0].set_focus(); });
}

void Form14::active(int i) { actif_ = i == 1 ? 1 : 0; }

// Swaps the heights of keys 15 and 14, for the label and its background alike so that they stay
// together. It reads the current positions, so it must run after `habille_pave`.
void Form14::rangees_calculatrice() {
  if (m_switchi::lit_switch(10) != 1) return;
  for (const char* nom : {"Label17", "ifondc"}) {
    ui::Control* signe = find(nom, 15);
    ui::Control* etoile = find(nom, 14);
    if (!signe || !etoile) continue;
    const int haut = signe->top();
    signe->set_top(etoile->top());
    etoile->set_top(haut);
  }
}

// Edits a copy of the active box's text, always at its end whatever the cursor position. 12
// removes the last character, 10 clears, and 15 toggles the sign: "12.5" becomes "-12.5", then
// "12.5" again. Keys 13 and 14 change nothing.
void Form14::touche(int index) {
  std::string t = Text4[actif_].text();
  etape([&] {
    if (index >= 0 && index <= 9) {
      if (somme_admise(t + static_cast<char>('0' + index))) t += static_cast<char>('0' + index);
      else
        refuse_touche();
    } else if (index == 11) {
      if (somme_admise(t + ".")) t += ".";
      else
        refuse_touche();
    }
    else if (index == 12) t = txt::left(t, std::max(0, txt::len(t) - 1));
    else if (index == 15) t = txt::instr(t, "-") == 0 ? "-" + t : txt::mid(t, 2);
    else if (index == 10) t.clear();
  });
  etape([&] { Text4[actif_].set_text(t); });
  recalcule();
}

void Form14::recalcule() {
  etape([&] {
    const std::string saisi = Text4[actif_].text();
    // A text worth zero but not blank is an entry under way: for "0.05", the steps "0", "0." and
    // "0.0" must stay, and the loop below would erase them. A blank box goes on, which brings the
    // difference back to the whole sum due.
    if (!txt::trim(saisi).empty() && txt::val(saisi) == 0) return;
    const double taux = g.taux_devise_2;
    // With 12.50 due, 20 tendered and a rate of 2, the difference is -7.50, and the second column
    // shows 40.00 and -15.00.
    if (actif_ == 0) {
      const double reste = valeur(Text2[0]) - valeur(Text4[0]);
      Text6[0].set_text(formate(reste));
      Text4[1].set_text(formate(valeur(Text4[0]) * taux));
      Text6[1].set_text(formate(reste * taux));
    } else {
      const double reste = valeur(Text2[1]) - valeur(Text4[1]);
      Text6[1].set_text(formate(reste));
      // A zero rate can't be divided by: the main box is emptied and the main difference returns
      // to the sum due.
      Text4[0].set_text(taux != 0 ? formate(valeur(Text4[1]) / taux) : "");
      Text6[0].set_text(taux != 0 ? formate(reste / taux) : formate(valeur(Text2[0])));
    }
    // Zero is shown as blank, so that the next key starts a new sum: a digit added after "0.00"
    // would be refused as a third decimal.
    for (int i = 0; i < 2; ++i)
      if (valeur(Text4[i]) == 0) Text4[i].set_text("");
    const double d = valeur(Text6[0]);
    Label3[2].set_caption(d > 0 ? " Reste Dû" : d == 0 ? " Soldé" : " A rendre");
  });
}

void Form14::Timer1_Timer() {
  etape([&] {
    // Works on the displayed main-currency difference, whichever box was typed in. Above 1000 the
    // grid is cleared at once, without waiting for the quiet delay.
    const double d = std::fabs(valeur(Text6[0]));
    if (d > 1000) {
      for (int r = 0; r < 11; ++r) g1.set_text_matrix(r, 0, "");
      return;
    }
    if (ui::host().now_ms() < calme_ms_) return;
    const std::array<int, 11> n = rendu::decompose(d);
    for (int r = 0; r < 11; ++r) g1.set_text_matrix(r, 0, n[static_cast<size_t>(r)] ? std::to_string(n[static_cast<size_t>(r)]) : "");
  });
}

void Form14::valide() {
  // A sum the box cannot hold (pasted text, a sum too long) is refused; nothing is kept.
  if (!somme_admise(txt::trim(Text4[0].text()))) {
    boite_message::message(kSommeRefusee);
    etape([&] { Text4[0].set_focus(); });
    return;
  }
  // Only main-currency boxes are compared and kept; a sum typed in the second currency counts
  // through the conversion `recalcule` wrote in `Text4[0]`. An empty box counts as 0, so a
  // positive sum due then asks for confirmation. Any answer but 6 leaves the window open and `g`'s
  // two amounts unchanged.
  if (valeur(Text2[0]) > valeur(Text4[0])) {
    boite_message::message("ON|La somme saisie est inférieure au montant du, confirmez ?", 4);
    if (g.msg_reponse != 6) return;
  }
  g.montant_du = valeur(Text2[0]);
  g.montant_remis = valeur(Text4[0]);
  Timer1.set_interval(0);
  unload();
}

// Escape validates just as Enter does; it doesn't cancel the payment.
void Form14::form_key_press(int& key_ascii) {
  if (key_ascii == ui::vbKeyReturn || key_ascii == ui::vbKeyEscape) {
    key_ascii = 0;
    valide();
  }
}
