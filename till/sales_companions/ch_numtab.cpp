/*
 * Asks for a table number and a number of covers, and gives them to the current ticket as one "#N"
 * text. Constant tables describe the controls, the constructor wires their events, and load resets
 * the fields and fills them again from g.table_courante. Label6 is the hidden state: "1" means
 * that the ticket already has a table, which shuts the keypad until transfere_table resets it to
 * "0". The dialog closes itself from valide_table, once the table has been claimed.
 */
#include "till/sales_companions/ch_numtab.h"

#include <array>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/keypads/pave_tactile.h"
#include "till/held_tickets/attente.h"
#include "till/ticket/courant.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;

constexpr int kNumtabLargeur = 12800, kNumtabHauteur = 8040;
// These three follow the digits 0 to 9 in the key numbering; they must agree with kNumtabTouches,
// which places the keys, and with touche, which acts on them.
constexpr int kNumtabEffaceTout = 10;
constexpr int kNumtabPoint = 11;
constexpr int kNumtabCorrection = 12;

// Sixteen places, row by row; the number of each is what touche receives. Keys 13, 14 and 15 have
// no action there.
constexpr pave_tactile::Disposition kNumtabTouches = {{
    {1, "1"}, {2, "2"}, {3, "3"}, {15, ""},   //
    {4, "4"}, {5, "5"}, {6, "6"}, {13, ""},   //
    {7, "7"}, {8, "8"}, {9, "9"}, {14, "*"},  //
    {10, "Effacer Tout"}, {0, "0"}, {11, "."}, {12, "C"},
}};

constexpr auto kNumtabPave = [] {
  auto t = pave_tactile::controles(600, 3000, kNumtabTouches);
  // The controls of a place start at 2 + 2 * place, so "Effacer Tout", at place 12, is entry 26.
  // It is found by its key number, so it keeps its smaller, wrapped text if the layout is
  // reordered.
  for (int place = 0; place < 16; ++place)
    if (kNumtabTouches[place].index == kNumtabEffaceTout) {
      t[2 + 2 * place].font = {"Arial", 14.25, true};
      t[2 + 2 * place].style.word_wrap = true;
    }
  return t;
}();

constexpr ui::FontDef kNumtabSaisie{"Arial", 20.25, true};
constexpr ui::FontDef kNumtabTexte{"Arial", 9.75, true};
constexpr ui::Style kNumtabTransparent{.transparent = true, .word_wrap = true};
constexpr ui::Style kNumtabCache{.visible = false};
constexpr ui::Style kNumtabFace{.visible = false, .stretch = true};
constexpr ui::Style kNumtabLegende{.visible = false, .alignment = ui::vbCenter, .transparent = true};
constexpr ui::Style kNumtabChamp{.alignment = ui::vbCenter, .border_style = 1};

// Label6, File1 and Picture1 are working controls that stay out of sight: the state of the table
// field, the list of open tables and the source of the grid's colours. In the button groups, index
// 0 validates and index 1 transfers.
constexpr ControlDef kNumtabEcran[] = {
    {"Label1", 0, Kind::label, 600, 360, 11400, 615,
     "Saisissez le numéro de la table et du Nombre de couverts en utilisant le clavier et la grille de droite.",
     {"Arial", 12, true}, "", kNumtabTransparent},
    {"Label2", 0, Kind::label, 600, 1020, 11400, 495,
     "Si vous utilisez un clavier normal, tapez le N° de table, puis (Entrée)  et le Nb de couverts et validez par "
     "la touche (Entrée)",
     kNumtabTexte, "", kNumtabTransparent},
    {"Label3", 0, Kind::label, 600, 1680, 2000, 375, "N° de Table", kNumtabTexte, "", kNumtabTransparent},
    {"Text1", 0, Kind::text_box, 600, 2100, 2000, 600, "", kNumtabSaisie, "", kNumtabChamp},
    {"Label4", 0, Kind::label, 2880, 1680, 2000, 375, "Nb de Couverts", kNumtabTexte, "", kNumtabTransparent},
    {"Text2", 0, Kind::text_box, 2880, 2100, 2000, 600, "", kNumtabSaisie, "", kNumtabChamp},
    {"g1", 0, Kind::grid, 5400, 1680, 6805, 4560},
    {"Label6", 0, Kind::label, 0, 0, 300, 255, "0", {}, "", kNumtabCache},
    {"File1", 0, Kind::file_list, 0, 0, 300, 300, "", {}, "", kNumtabCache},
    {"Picture1", 0, Kind::picture_box, 0, 0, 375, 375, "", {}, "", kNumtabCache},
    {"bt_prog", 0, Kind::image, 11100, 6300, 1095, 1095, "", {}, "", kNumtabFace},
    {"im_prog", 0, Kind::image, 11400, 6390, 495, 495, "", {}, "", kNumtabFace},
    {"li_prog", 0, Kind::label, 11130, 6990, 1065, 255, "", {"Arial", 9.75, true}, "", kNumtabLegende},
    {"bt_prog", 1, Kind::image, 9960, 6300, 1095, 1095, "", {}, "", kNumtabFace},
    {"im_prog", 1, Kind::image, 10260, 6390, 495, 495, "", {}, "", kNumtabFace},
    {"li_prog", 1, Kind::label, 9990, 6990, 1065, 255, "", {"Arial", 9.75, true}, "", kNumtabLegende},
};

constexpr auto kNumtabTable = pave_tactile::table_ecran(std::to_array(kNumtabEcran), kNumtabPave, 480);

// Five bands of five shades: the palette the grid of covers is painted from.
constexpr std::array<ui::Colour, 5> kNumtabTeintes = {ui::rgb(255, 224, 192), ui::rgb(255, 255, 192),
                                                      ui::rgb(192, 255, 192), ui::rgb(192, 224, 255),
                                                      ui::rgb(224, 192, 255)};

}  // namespace

ch_numtab::ch_numtab() : ui::Form("ch_numtab") {
  set_caption("Saisie du N° de table et du nombre de couverts");
  set_border_style(0);
  set_key_preview(false);
  move(left(), top(), kNumtabLargeur, kNumtabHauteur);
  apply(kNumtabTable);
  // A key reacts through either of its two controls, and both give the same key number.
  Label17.on_click = [this](int k) { touche(k); };
  ifondc.on_click = [this](int k) { touche(k); };
  auto bouton = [this](int i) {
    if (i == 0) valide_table();
    else if (i == 1) transfere_table();
  };
  bt_prog.on_click = bouton;
  li_prog.on_click = bouton;
  // The covers a cell gives stand selected: the next key typed replaces them.
  g1.on_click = [this] {
    Text2.set_text(std::to_string(couverts_case(g1.row(), g1.col())));
    Text2.set_focus();
    Text2.set_sel_start(0);
    Text2.set_sel_length(txt::len(Text2.text()));
  };
  Text1.on_key_press = [this](int& k) {
    if (k != ui::vbKeyReturn) return;
    // Zeroing the key consumes the Return, so the text box does not handle it as well.
    k = 0;
    Text2.set_focus();
  };
  Text2.on_key_press = [this](int& k) {
    if (k != ui::vbKeyReturn) return;
    k = 0;
    valide_table();
  };
}

void ch_numtab::dessine_palette() {
  // Pixel (5 r + i, 5 c + j) of the 25 x 25 palette: band r, lighter down the band.
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) {
      const ui::Colour base = kNumtabTeintes[static_cast<size_t>(r)];
      const int eclaircit = 12 * c;
      // Each channel gains 12 per column and stops at 255. In the last column of the first band,
      // 255, 224 and 192 gain 48 and become 255, 255 and 240; without the limit a channel would
      // spill into the next one.
      const auto canal = [&](int decalage) { return std::min(255, static_cast<int>((base >> decalage) & 0xff) + eclaircit); };
      Picture1.rectangle(75 * r, 75 * c, 75 * r + 74, 75 * c + 74, ui::rgb(canal(0), canal(8), canal(16)), true);
    }
}

void ch_numtab::load() {
  // The dialog keeps its own size, centred on the till: grown to the whole screen, its controls
  // would stand in its top-left corner.
  etape([&] {
    move(left(), top(), kNumtabLargeur, kNumtabHauteur);
    gesecra::centre_premier_plan(*this);
    X_CAIS_22::place_cadre_habillage(*this);
    gesecra::applique_couleurs(*this);
  });
  etape([&] {
    bouton_prog::affiche_bouton_prog(*this, "000:124:Valider");
    bouton_prog::affiche_bouton_prog(*this, "001:151:Transfert");
  });
  etape([&] { bouton_prog::habille_pave_tactile(*this); });
  // One file stands for one open table: after the five characters of "W_AT_", characters 6 to 8 of
  // the name are the table number that valide_table compares.
  File1.set_pattern("W_AT_*.xxx");
  File1.set_path(g.chemin_donnees);
  // Has to come before the grid is filled, since the cell colours are read back from this picture.
  dessine_palette();
  g1.set_rows(5);
  g1.set_cols(5);
  // Without fixed rows and columns, cell (0, 0) is an ordinary choice and the grid's indexes are
  // those that couverts_case takes.
  g1.set_fixed_rows(0);
  g1.set_fixed_cols(0);
  for (int c = 0; c < 5; ++c) {
    // Five columns of 1341 make 6705 and five rows of 900 make 4500, which fits the grid's 6805 by
    // 4560.
    g1.set_col_width(c, 1341);
    g1.set_col_alignment(c, ui::flexAlignCenterCenter);
  }
  g1.set_top_row(0);
  g1.set_row(0);
  g1.set_col(0);
  for (int r = 0; r < 5; ++r) {
    g1.set_row_height(r, 900);
    for (int c = 0; c < 5; ++c) {
      g1.set_text_matrix(r, c, std::to_string(couverts_case(r, c)));
      // The row gives the horizontal coordinate of the palette.
      g1.set_cell_back_colour(r, c, Picture1.point(75 * r, 75 * c));
    }
  }
  // The fields are reset before g.table_courante is read, so nothing remains from an earlier
  // opening when the ticket has no table.
  Text1.set_locked(false);
  Label6.set_caption("0");
  Text1.set_text("");
  Text2.set_text("");
  if (txt::starts_with(g.table_courante, "#N")) {
    // Undoes the text built by valide_table: "#N0124 " gives table "012" and covers "4".
    Text1.set_text(txt::trim(txt::mid(g.table_courante, 3, 3)));
    Text2.set_text(txt::trim(txt::mid(g.table_courante, 6, 3)));
  }
  if (!txt::trim(Text1.text()).empty()) {
    // A table already given is not retyped directly: the box is locked and the flag set together,
    // and transfere_table releases both.
    Text1.set_locked(true);
    Label6.set_caption("1");
  }
}

void ch_numtab::touche(int k) {
  // The keypad changes the text from code, so it needs this test besides the lock on the box. Its
  // keys write to the table number, not to the covers.
  if (Label6.caption() == "1") return;
  std::string t = Text1.text();
  if (k >= 0 && k <= 9) t += static_cast<char>('0' + k);
  else if (k == kNumtabEffaceTout) t.clear();
  else if (k == kNumtabPoint) t += '.';
  else if (k == kNumtabCorrection) t = txt::left(t, txt::len(t) - 1);
  else return;
  Text1.set_text(t);
}

void ch_numtab::valide_table() {
  // Brings the entry to three digits, the form used in the file names: "7" becomes "007", and
  // "12.5" loses its decimals and becomes "012".
  const std::string table = txt::right(txt::zeros(static_cast<long>(txt::val(Text1.text())), 3), 3);
  // No table typed (left empty, letters, a transfer not yet given its new table) is no table 000.
  if (table == "000") {
    boite_message::message("Entrez le numéro de la table avant de valider.");
    etape([&] { Text1.set_focus(); });
    return;
  }
  // The list is read again because another post may have opened a table since the dialog was
  // loaded.
  File1.refresh();
  for (int i = 0; i < File1.list_count(); ++i) {
    if (txt::mid(File1.list(i), 6, 3) != table) continue;
    boite_message::message("Cette table est déja ouverte !");
    return;
  }
  // The table typed is claimed as one chosen on the plan: held anywhere, or open on another post,
  // it is refused.
  if (const std::string refus = attente::prend_table(table, attente::Prise::ouverture); !refus.empty()) {
    boite_message::message(refus);
    return;
  }
  // Reached once the claim has succeeded, so the refusals above leave g.numero_table and the
  // ticket unchanged and the dialog open.
  g.numero_table = table;
  // Fixed widths, three characters for the table and two for the covers, let load cut the text by
  // position. Covers beyond two characters are cut, and an empty field gives two blanks.
  ticket::courant().choisit_table("#N" + table + txt::pad_right(txt::left(Text2.text(), 2), 2));
  unload();
}

void ch_numtab::transfere_table() {
  boite_message::message("ON|Confirmez le transfert de la table N ° " + Text1.text() + " sur une autre table ?", 4);
  // A reply other than 6 leaves the table locked and its number in place.
  if (g.msg_reponse != 6) return;
  // This only frees the field: the ticket keeps its table until valide_table accepts the new
  // number. The covers already entered stay in Text2.
  Text1.set_locked(false);
  Label6.set_caption("0");
  Text1.set_text("");
  // The new table is typed at once, in its own box.
  etape([&] { Text1.set_focus(); });
}
