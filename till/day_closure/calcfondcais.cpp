/*
 * Multiplies a typed count by its denomination and keeps a running total. Keyboard and touch input
 * meet in touche, which edits the count of the selected row, refreshes that row's value and calls
 * ana_solde for the sum. selectionne_ligne copies the grid's current row into ligne_, so whatever
 * moves the row must call it before the next key. The grid cells themselves are the only store of
 * the counts.
 */
#include "till/day_closure/calcfondcais.h"

#include <array>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/keypads/pave_tactile.h"
#include "common/tillservices/CAISSE_services.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;

constexpr int kEffaceToutCalcfond = 10;
constexpr int kCorrectionCalcfond = 12;
constexpr int kHauteurLigneCalcfond = 675;

// These texts are both displayed and parsed by touche as the multiplier, so each must begin with
// its number and use a dot for decimals. The order fixes the row of each denomination.
constexpr std::array<const char*, calcfondcais::lignes_coupures> kCoupuresCalcfond = {
    "500     ", "200     ", "100     ", "50     ", "20     ", "10     ", "5     ", "2     ", "1     ",
    "0.50", "0.20", "0.10", "0.05", "0.02", "0.01"};

// Listed by place on the four-by-four pad, left to right and top to bottom. The number is the key
// index given to touche, not the place.
constexpr pave_tactile::Disposition kToucheCalcfond = {{
    {1, "1"}, {2, "2"}, {3, "3"}, {15, " "},    //
    {4, "4"}, {5, "5"}, {6, "6"}, {13, " "},    //
    {7, "7"}, {8, "8"}, {9, "9"}, {14, "*"},    //
    {10, "Effacer Tout"}, {0, "0"}, {11, "."}, {12, "C"},
}};

constexpr auto kPaveCalcfond = [] {
  auto t = pave_tactile::controles_habillables(9120, 2400, kToucheCalcfond);
  for (int place = 0; place < 16; ++place) {
    if (kToucheCalcfond[place].index == kEffaceToutCalcfond) {
      // Each place owns two consecutive entries of the table, after two leading ones. "Effacer
      // Tout" is at place 12, so entry 26 gets the smaller font and the wrapping its longer text
      // needs.
      t[2 + 2 * place].font = {"Arial", 14.25, true};
      t[2 + 2 * place].style.word_wrap = true;
    }
  }
  return t;
}();

constexpr ui::Style kFaceCalcfond{.visible = false, .stretch = true};
constexpr ui::Style kLegendeCalcfond{.visible = false, .alignment = ui::vbCenter, .transparent = true};

constexpr ControlDef kEcranCalcfond[] = {
    {"g1", 0, Kind::grid, 360, 120, 8400, 16 * kHauteurLigneCalcfond + 30, "", {"Arial", 18, true}},
    {"Label1", 0, Kind::label, 9120, 240, 5880, 495, "Calcul du Fond de Caisse", {"Arial", 15.75, true}, "",
     {.alignment = ui::vbCenter, .transparent = true}},
    {"Label3", 0, Kind::label, 9120, 840, 5880, 1035,
     "Cliquez dans le tableau et saisissez le nb de billets ou de pièces avec le clavier ou en tactile. Vous pouvez "
     "passer à la ligne suivante avec (Entrée) ",
     {"Arial", 9.75, true}, "", {.transparent = true, .word_wrap = true}},
    {"Image1", 0, Kind::image, 13680, 7080, 1320, 1320, "", {}, "", {.stretch = true}},
    {"Image3", 0, Kind::image, 13680, 8640, 1320, 1320, "", {}, "", {.stretch = true}},
    {"Label4", 0, Kind::label, 9120, 7080, 4320, 375, " Somme Totale", {"Arial", 12, true}, "", {.transparent = true}},
    {"Label2", 0, Kind::label, 9120, 7560, 4320, 615, "", {"Arial", 20.25, true}, "",
     {.alignment = ui::vbRightJustify, .border_style = 1}},
    {"bt_prog", 0, Kind::image, 12000, 9480, 1095, 1095, "", {}, "", kFaceCalcfond},
    {"im_prog", 0, Kind::image, 12300, 9570, 495, 495, "", {}, "", kFaceCalcfond},
    {"li_prog", 0, Kind::label, 12030, 10170, 1035, 255, "", {"Arial", 9.75, true}, "", kLegendeCalcfond},
};

constexpr auto kTableCalcfond = pave_tactile::table_ecran(std::to_array(kEcranCalcfond), kPaveCalcfond);

std::string montant_calcfond(double v) { return money::text(v, CAISSE::decimales_format(g.format_montant)); }

}  // namespace

calcfondcais::calcfondcais() : ui::Form("calcfondcais") {
  set_caption("Calcul du Fond de Caisse");
  // Lets the form see keystrokes before the focused control, which form_key_press depends on.
  set_key_preview(true);
  move(left(), top(), gesecra::largeur_ecran, gesecra::hauteur_ecran);
  apply(kTableCalcfond);
  g1.on_click = [this] { selectionne_ligne(); };
  // The picture and the caption of a key share one handler, so a press on either counts.
  Label17.on_click = [this](int k) { touche(k); };
  ifondc.on_click = [this](int k) { touche(k); };
  auto bouton = [this](int i) {
    if (i == 0) ferme();
  };
  bt_prog.on_click = bouton;
  li_prog.on_click = bouton;
}

void calcfondcais::load() {
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { X_CAIS_22::place_cadre_habillage(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  g1.set_rows(16);
  g1.set_cols(5);
  g1.set_fixed_rows(0);
  g1.set_fixed_cols(0);
  constexpr int largeurs[] = {1500, 1000, 1500, 1000};
  for (int c = 0; c < 4; ++c) g1.set_col_width(c, largeurs[c]);
  // The value column takes the rest, less the grid's borders, so no scroll bar hides a row.
  g1.set_col_width(4, g1.width() - 5000 - 60);
  constexpr int alignements[] = {ui::flexAlignRightCenter, ui::flexAlignCenterCenter, ui::flexAlignRightCenter,
                                 ui::flexAlignCenterCenter, ui::flexAlignRightCenter};
  for (int c = 0; c < 5; ++c) g1.set_col_alignment(c, alignements[c]);
  for (int r = 0; r < 16; ++r) g1.set_row_height(r, kHauteurLigneCalcfond);
  etape([&] { bouton_prog::affiche_bouton_prog(*this, "000:108:Fin"); });
  Image1.set_picture(images::charge_image("kq_img_032.gif"));
  Image3.set_picture(images::charge_image("kq_img_056.gif"));
  etape([&] { bouton_prog::habille_pave_tactile(*this); });
  for (int r = 0; r < lignes_coupures; ++r) {
    g1.set_text_matrix(r, 0, kCoupuresCalcfond[r]);
    g1.set_text_matrix(r, 1, "x");
    g1.set_text_matrix(r, 3, "=");
  }
  Label2.set_caption("");
  // The row is set first because selectionne_ligne takes its selection from the grid.
  g1.set_row(0);
  selectionne_ligne();
}

void calcfondcais::selectionne_ligne() {
  ligne_ = g1.row();
  g1.set_col(2);
  // All 15 count cells are repainted, which returns the previous selection to white without having
  // to remember it.
  for (int r = 0; r < lignes_coupures; ++r)
    g1.set_cell_back_colour(r, 2, r == ligne_ ? ui::rgb(0xFF, 0x80, 0x00) : ui::rgb(0xFF, 0xFF, 0xFF));
  g1.set_row(ligne_);
}

void calcfondcais::touche(int k) {
  std::string compte = g1.text_matrix(ligne_, 2);
  if (k >= 0 && k <= 9) {
    // The count is edited as text: on the "50" row, keys 1 then 2 give "12" and a value of 600.
    compte += static_cast<char>('0' + k);
  } else if (k == kCorrectionCalcfond) {
    // Correcting an empty count does nothing, as pop_back needs at least one character.
    if (!compte.empty()) compte.pop_back();
  } else if (k == kEffaceToutCalcfond) {
    compte.clear();
  }
  g1.set_text_matrix(ligne_, 2, compte);
  // A count of zero blanks both cells, so a leading 0 does not stay and an emptied row adds
  // nothing to the total.
  if (txt::val(compte) != 0) {
    g1.set_text_matrix(ligne_, 4, montant_calcfond(txt::val(g1.text_matrix(ligne_, 0)) * txt::val(compte)));
  } else {
    g1.set_text_matrix(ligne_, 2, "");
    g1.set_text_matrix(ligne_, 4, "");
  }
  ana_solde();
}

void calcfondcais::ana_solde() {
  double total = 0;
  // Sums the values as displayed, already formatted to the currency's decimals, so the total
  // agrees with the column on screen. Blank cells count as 0.
  for (int r = 0; r < lignes_coupures; ++r) total += txt::val(g1.text_matrix(r, 4));
  Label2.set_caption(montant_calcfond(total) + " " + g.devise_libelle + " ");
}

void calcfondcais::form_key_press(int& key_ascii) {
  const int k = key_ascii;
  if (k >= '0' && k <= '9') {
    // Zeroing the code marks the key as handled, so the focused control does not process it as
    // well.
    key_ascii = 0;
    touche(k - '0');
  } else if (k == ui::vbKeyBack) {
    key_ascii = 0;
    touche(kCorrectionCalcfond);
  } else if (k == ui::vbKeyEscape) {
    key_ascii = 0;
    ferme();
  } else if (k == ui::vbKeyReturn) {
    key_ascii = 0;
    // Enter stops at row 14, the last denomination; from row 13 it still moves down one.
    if (g1.row() <= 13) {
      g1.set_row(g1.row() + 1);
      selectionne_ligne();
    }
  }
}

void calcfondcais::ferme() { unload(); }
