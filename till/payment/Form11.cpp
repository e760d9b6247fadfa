/*
 * Lets the cashier choose a discount from fifteen keys, issue gift vouchers from a list, or change
 * a key. Each key is drawn from a parameter record numbered from remises::kEnregistrementInit,
 * which load fills with defaults the first time. A click on g1 ends in g.remise_client, as a
 * percentage that is negative for a surcharge, and closes the form. In tools mode the same click
 * opens the panel Frame1 instead, and enregistre_bouton_remise writes the record back. A click on
 * g2 creates and prints vouchers without touching the discount.
 */
#include "till/payment/Form11.h"

#include <initializer_list>
#include <vector>

#include "platform/picture/picture.h"

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/datafile_records.h"
#include "common/framework/bouton_prog.h"
#include "common/dialogs/doubleoui.h"
#include "common/framework/form97.h"
#include "common/keypads/calculatrice.h"
#include "common/framework/gesecra.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "common/users/CAISSE_utilisateur.h"
#include "till/sale_entry/clav_num.h"
#include "till/vouchers/boncadoimp.h"
#include "common/vouchers/boncadomod.h"
#include "till/ticket/courant.h"

namespace remises {

namespace {

// Three rows of five in reading order. The text "Autre" is compared as it stands by
// applique_bouton_remise, so this exact caption is what makes a key ask for a value.
constexpr const char* kLibellesForm11[15] = {"0 %",  "2 %",  "3 %",  "4 %",  "5 %",  "7 %",  "8 %",  "10 %",
                                             "15 %", "20 %", "25 %", "30 %", "35 %", "40 %", "Autre"};

}  // namespace

// n runs from 1 to 15. The record holds the caption at 1 to 6, "1" for visible at 7, the shape at
// 8, a filler at 9 and the colour in decimal from 10. Key 9 gives "15 %  10:16777215": visible,
// shape 0, white.
std::string bouton_par_defaut(int n) { return txt::pad_right(kLibellesForm11[n - 1], 6) + "10:16777215"; }

// The last character is dropped unread, so the caption must end with its sign: "15 %" leaves "15 "
// and gives 15. An empty caption gives 0.
double remise_du_libelle(const std::string& libelle) {
  const std::string t = txt::trim(libelle);
  return t.empty() ? 0 : txt::val(txt::left(t, txt::len(t) - 1));
}

}  // namespace remises

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;

constexpr ui::Colour kBlancForm11 = 16777215;
constexpr ui::Colour kFondRemiseForm11 = 0x00C0FFFF;
constexpr ui::Colour kFondMajorationForm11 = 0x00C0C0FF;
constexpr int kFormesForm11 = 7;
constexpr int kLargeurPaletteForm11 = 200, kHauteurPaletteForm11 = 80;  // pixels of the palette

// Frame1 and g2 start at the same height on purpose of sharing the place: the panel covers the
// voucher list while a key is edited. The size of Picture1 is the palette's pixels times 15, the
// factor that Picture1_MouseDown divides by.
std::vector<ControlDef> table_form11() {
  std::vector<ControlDef> t = {
      {"Label1", 0, Kind::label, 360, 240, 10500, 600,
       "Cliquez sur outils puis sur le bouton de remise pour corriger le montant, la forme et la couleur",
       {"Arial", 10, true}},
      {"g1", 0, Kind::grid, 360, 960, 10500, 3600},
      {"g2", 0, Kind::grid, 360, 5820, 10500, 3000},
      {"Label5", 0, Kind::label, 0, 0, 0, 0, "0"},
      {"Frame1", 0, Kind::frame, 510, 5820, 9000, 3000, "Parametrage dune remise"},
      {"Text1", 0, Kind::text_box, 720, 6240, 2400, 420},
      {"Check1", 0, Kind::check_box, 720, 6840, 300, 300},
      {"Label10", 0, Kind::label, 1080, 6840, 1200, 300, " Visible"},
      {"Picture2", 0, Kind::picture_box, 3480, 6240, 1500, 1200},
      {"Picture1", 0, Kind::picture_box, 5280, 6240, kLargeurPaletteForm11 * 15, kHauteurPaletteForm11 * 15},
  };
  // Under the keys, the rule of a discount chosen after lines.
  t.push_back({"regle_remise", 0, Kind::label, 360, 4680, 10500, 600, remises::kRegleRemise, {"Arial", 10, true}});
  // Shape 0 on the frame, 1 to 6 each 750 twips further right.
  for (int i = 0; i < kFormesForm11; ++i) t.push_back({"Image4", i, Kind::image, 720 + 750 * i, 7560, 600, 600});
  // Two columns, filled row by row: button 3 gets left 12600 and top 2160.
  for (int i = 0; i <= 4; ++i) bouton_prog::ajoute_place_bouton(t, i, 11400 + (i % 2) * 1200, 960 + (i / 2) * 1200);
  return t;
}

// Record 0 of the block is the "#INIT#" mark, so key n is n places after it.
std::string enregistrement_form11(int n) { return CAIS_INI::lit_parametre(remises::kEnregistrementInit + n); }

constexpr int kBordGrilleForm11 = 60;  // twips of the grid's frame, inside its size
constexpr int kCoteFormeForm11 = 36;  // pixels of a shape picture
constexpr int kCoteToucheForm11 = 72;  // pixels of a key's shape, its caption drawn on it

// The seven button shapes, drawn here: 0 a frame, 1 a disc, 2 a ring, 3 a square, 4 a diamond,
// 5 a triangle, 6 a cross.
pic::Picture forme_form11(int n, int c = kCoteFormeForm11) {
  const int m = c / 2;
  const pic::Colour trait = pic::rgb(64, 64, 64);
  pic::Picture p(c, c, kBlancForm11);
  switch (n) {
    case 1: p.circle(m, m, m - 4, trait, true); break;
    case 2: p.circle(m, m, m - 4, trait, false, 3); break;
    case 3: p.rectangle(6, 6, c - 12, c - 12, trait, true); break;
    case 4:
      // Joins each corner to the next; the modulo brings the fourth side back to the first corner.
      for (int i = 0; i < 4; ++i) {
        const int x[] = {m, c - 4, m, 4}, y[] = {4, m, c - 4, m};
        p.line(x[i], y[i], x[(i + 1) % 4], y[(i + 1) % 4], trait, 2);
      }
      break;
    case 5:
      p.line(m, 4, c - 4, c - 6, trait, 2);
      p.line(c - 4, c - 6, 4, c - 6, trait, 2);
      p.line(4, c - 6, m, 4, trait, 2);
      break;
    case 6:
      p.line(6, 6, c - 6, c - 6, trait, 3);
      p.line(c - 6, 6, 6, c - 6, trait, 3);
      break;
    // Takes shape 0 and also the digits 7 to 9, which a record could hold, so a key still gets a
    // frame.
    default: p.rectangle(2, 2, c - 4, c - 4, trait, false, 1); break;
  }
  return p;
}

// The palette: the hues from left to right, from full colour at the top to dark at the bottom.
const pic::Picture& palette_form11() {
  // Computed on the first call and kept, since both the display and each click on the palette use
  // it.
  static const pic::Picture p = [] {
    pic::Picture q(kLargeurPaletteForm11, kHauteurPaletteForm11);
    for (int x = 0; x < kLargeurPaletteForm11; ++x) {
      // Cuts the width into six hue sectors. For x = 50, h is 1.5, so the sector is 1 and f is
      // 0.5: red 0.5, green 1, blue 0. The last x, 199, gives 5.97, so the default case is sector
      // 5.
      const double h = 6.0 * x / kLargeurPaletteForm11;
      const int secteur = static_cast<int>(h);
      const double f = h - secteur;
      double r = 0, v = 0, b = 0;
      switch (secteur) {
        case 0: r = 1, v = f; break;
        case 1: r = 1 - f, v = 1; break;
        case 2: v = 1, b = f; break;
        case 3: v = 1 - f, b = 1; break;
        case 4: r = f, b = 1; break;
        default: r = 1, b = 1 - f; break;
      }
      for (int y = 0; y < kHauteurPaletteForm11; ++y) {
        // Falls from 1 on the top row to 0.0125 on the last, which is nearly black. One channel
        // stays at 0 in each sector, so white and greys cannot be picked here.
        const double l = 1.0 - static_cast<double>(y) / kHauteurPaletteForm11;
        q.set_point(x, y, pic::rgb(static_cast<int>(255 * r * l), static_cast<int>(255 * v * l),
                                   static_cast<int>(255 * b * l)));
      }
    }
    return q;
  }();
  return p;
}

// The two stripes of the kinds list's rows.
pic::Picture rayure_form11(int ligne) {
  return pic::Picture(8, 8, ligne % 2 == 0 ? pic::rgb(240, 240, 240) : pic::rgb(224, 232, 248));
}

}  // namespace

Form11::Form11() : ui::Form("Form11") {}

void Form11::load() {
  set_caption("Gestion des Remises");
  set_key_preview(true);
  apply(table_form11());
  remise_ouverture_ = g.remise_client;
  edite_ = 0;
  Label5.set_caption("0");
  // The settings panel's controls show and hide with it, over the voucher list.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Text1, &Check1, &Label10, &Picture2, &Picture1})
    c->set_holder(&Frame1);
  for (int i = 0; i < kFormesForm11; ++i) Image4[i].set_holder(&Frame1);
  Frame1.set_visible(false);
  // The mark tells that the fifteen records exist. Without this test, each opening would put the
  // default keys back over those the user has changed.
  if (txt::left(CAIS_INI::lit_parametre(remises::kEnregistrementInit), 6) != "#INIT#") {
    const dates::Date j = dates::now().date;
    CAIS_INI::ecrit_parametre(remises::kEnregistrementInit,
                              "#INIT#" + txt::zeros(j.month, 2) + "-" + txt::zeros(j.day, 2) + "-" +
                                  txt::zeros(j.year, 4));
    for (int n = 1; n <= 15; ++n) CAIS_INI::ecrit_parametre(remises::kEnregistrementInit + n, remises::bouton_par_defaut(n));
  }
  etape([&] { gesecra::plein_ecran(*this); });
  for (const char* d : {"001:129:Annuler", "003:049:Outils", "004:083:Cadeau"})
    etape([&] { bouton_prog::affiche_bouton_prog(*this, d); });
  // Button 0, the switch to surcharges, is offered only when switch 139 is on.
  if (m_switchi::lit_switch(139) != 0) etape([&] { bouton_prog::affiche_bouton_prog(*this, "000:039:Majorer"); });
  g1.set_rows(3);
  g1.set_cols(5);
  g1.set_fixed_rows(0);
  g1.set_fixed_cols(0);
  // Its first row (0 to 5 %) in view: the grid started below a fixed row it no longer has.
  g1.set_top_row(0);
  g1.set_back_colour(kFondRemiseForm11);
  for (int c = 0; c < 5; ++c) {
    g1.set_col_alignment(c, 4);
    // Taken from the grid's present width, less its frame. At the width in the table, (10500 - 60)
    // / 5 gives 2088 for each column.
    etape([&] { g1.set_col_width(c, (g1.width() - kBordGrilleForm11) / 5); });
  }
  // Rows as high as the grid allows, all three in view without scrolling: each key shows its
  // shape whole, its caption on it.
  for (int r = 0; r < 3; ++r) g1.set_row_height(r, (g1.height() - kBordGrilleForm11) / 3);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 5; ++c) affiche_cellule(r, c);
  g2.set_cols(5);
  g2.set_fixed_rows(0);
  g2.set_fixed_cols(0);
  g2.set_col_width(0, 600);
  etape([&] { g2.set_col_width(1, g2.width() - 880); });
  g2.set_col_alignment(1, 1);
  etape([&] { liste_bons(); });
  // A click makes the cell current (the grid's row-column change), then acts on it.
  g1.on_click = [this] {
    g1_RowColChange();
    g1_Click();
  };
  g1.on_key_press = [this](int& k) { g1_KeyPress(k); };
  g2.on_click = [this] { g2_Click(); };
  bt_prog.on_click = [this](int i) { bt_prog_Click(i); };
  // Copies the handler, so this must follow the assignment to bt_prog.on_click.
  li_prog.on_click = bt_prog.on_click;
  // Keeps the sample key in step with the caption being typed.
  Text1.on_change = [this] { Picture2.set_caption(Text1.text()); };
  // The text beside the box is a separate label, so a click on it has to turn the box over itself.
  Label10.on_click = [this] { Check1.set_value(Check1.value() == 0 ? 1 : 0); };
  etape([&] {
    Picture1.set_picture(palette_form11());
    for (int i = 0; i < kFormesForm11; ++i) Image4[i].set_picture(forme_form11(i));
  });
  Image4.on_click = [this](int i) { Image4_Click(i); };
  Picture1.on_mouse_down = [this](const ui::MouseArgs& m) { Picture1_MouseDown(m); };
}

// Changes only forme_ and the sample; the record is written when enregistre_bouton_remise runs.
void Form11::Image4_Click(int index) {
  if (index < 0 || index >= kFormesForm11) return;
  forme_ = index;
  Picture2.set_picture(forme_form11(index));
}

// Twips become palette pixels: a click at 1500, 0 is pixel 100, 0, whose h is 3, a full cyan. The
// bounds test keeps point within the picture.
void Form11::Picture1_MouseDown(const ui::MouseArgs& m) {
  const int x = m.x / 15, y = m.y / 15;
  if (x < 0 || y < 0 || x >= kLargeurPaletteForm11 || y >= kHauteurPaletteForm11) return;
  Picture2.set_back_colour(palette_form11().point(x, y));
}

// Puts the first row back on top when the current cell moves, so the three rows stay in view.
void Form11::g1_RowColChange() { g1.set_top_row(0); }

// A cell as its record reads: a hidden button shows "(NO)" white on white.
void Form11::affiche_cellule(int row, int col) {
  // Row 1, column 2 is key 8. The padding lets the fixed positions below be read even when the
  // record is short or empty.
  const std::string e = txt::pad_right(enregistrement_form11(5 * row + col + 1), 20);
  if (txt::mid(e, 7, 1) == "0") {
    g1.set_text_matrix(row, col, "(NO)");
    g1.set_cell_fore_colour(row, col, kBlancForm11);
    g1.set_cell_back_colour(row, col, kBlancForm11);
    g1.set_cell_picture(row, col, pic::Picture());
    return;
  }
  g1.set_text_matrix(row, col, txt::trim(txt::left(e, 6)));
  g1.set_cell_fore_colour(row, col, 0);
  g1.set_cell_back_colour(row, col, static_cast<ui::Colour>(txt::val(txt::trim(txt::mid(e, 10)))));
  // The shape is one digit at position 8, drawn at 72 pixels here instead of the 36 used in the
  // panel.
  g1.set_cell_picture(row, col, forme_form11(static_cast<int>(txt::val(txt::mid(e, 8, 1))), kCoteToucheForm11));
  g1.set_cell_picture_alignment(row, col, 4);
}

// The active kinds of voucher, deleted ones ("(NUL)") left out, one row each without gaps: the
// trimmed name in column 1 and the kind number in column 4.
void Form11::liste_bons() {
  g2.set_rows(0);
  if (!boncadomod::ouvre_bons_cadeaux()) return;
  recfile::File& types = boncadomod::fichier_types_bons();
  // Record 1 holds the number of kinds, and kind k is in record k + 1.
  const int32_t nombre = enr_article::read(types, 1).nb_fiches;
  int ligne = 0;
  for (int32_t k = 1; k <= nombre; ++k) {
    const enr_article type = enr_article::read(types, k + 1);
    // Two tests leave a kind out: the deleted mark in its name, or a no_memo_notes of 0.
    if (txt::starts_with(type.designation, "(NUL)") || type.no_memo_notes == 0) continue;
    g2.set_rows(ligne + 1);
    g2.set_text_matrix(ligne, 1, txt::trim(type.designation));
    // Rows and kinds stop matching once a kind is left out: if kind 2 is deleted, row 1 holds kind
    // 3. g2_Click therefore reads the number from here, not from the row.
    g2.set_text_matrix(ligne, 4, std::to_string(k));
    // Only the first 101 rows get the stripes.
    if (ligne <= 100)
      for (int c = 0; c <= 1; ++c) {
        g2.set_cell_picture(ligne, c, rayure_form11(ligne));
        g2.set_cell_picture_alignment(ligne, c, 2);
      }
    ++ligne;
  }
}

void Form11::g2_Click() {
  // An empty cell reads as 0 and ends the click, as kind numbers start at 1.
  const auto k = static_cast<int32_t>(txt::val(g2.text_matrix(g2.row(), 4)));
  if (k == 0 || !boncadomod::ouvre_bons_cadeaux()) return;
  const enr_type_bon type = enr_type_bon::read(boncadomod::fichier_types_bons(), k + 1);
  const std::string nom = txt::trim(type.nom);
  double valeur = type.valeur;
  // A kind with no value of its own takes the one typed now. An entry that cannot be read counts
  // as 0, which leaves without creating anything.
  if (valeur == 0) {
    boite_message::message("Entrez la valeur du bon ?", 129);
    if (g.msg_reponse != 6) return;
    valeur = txt::nombre_saisi(g.msg_texte).value_or(0);
    if (valeur == 0) return;
  }
  boite_message::message("ON|Vous avez choisi un bon/carte : \r\n'" + nom + "'\r\nVoulez vous : \r\n\r\n- Imprimer un bon ?\r\n\r\n"
                         "- Générer plusieurs bons  ?#MKM#046:1 Bon>0|165:Plusieurs>1|", -4);
  if (g.msg_reponse != 6) return;
  int nombre = 1;
  // "0" is the value given by the choice "1 Bon", which keeps nombre at 1 and skips the quantity
  // and its double confirmation.
  if (g.msg_texte != "0") {
    boite_message::message("Entrez le nombre de bons/cartes à générer (Max 25) ?|2", 1129);
    if (g.msg_reponse != 6 || txt::trim(g.msg_texte).empty()) return;
    const double saisi = txt::nombre_saisi(g.msg_texte).value_or(0);
    // The range is tested before the cast, so the conversion to int sees only small numbers. 2.5
    // is refused because its whole part, 2, differs from it.
    if (saisi < 1 || saisi > 25 || saisi != static_cast<int>(saisi)) {
      boite_message::message("Quantité incorrecte !");
      return;
    }
    nombre = static_cast<int>(saisi);
    // g.msg_texte now becomes the question for doubleoui, which is why the quantity was copied to
    // nombre first.
    g.msg_texte = "Attention, vosu allez générer " + std::to_string(nombre) + " Bon/cartes " + nom +
                  ", vous ne pourrez plus annuler cette génération ?";
    ui::the<doubleoui>().show_modal();
    if (g.msg_texte != "OUI") return;
  }
  std::string demande;
  // The request is built once and serves for each voucher of the batch. A value too large is
  // refused here, before any voucher exists.
  if (!boncadomod::demande_bon(k, valeur, demande)) {
    boite_message::message("La valeur " + formate_montant(valeur, g.format_montant) +
                           " est trop grande pour un bon : aucun bon n'a été créé.");
    return;
  }
  // Each voucher is printed before the next is created. If the third creation fails, i is 2: two
  // vouchers exist and are printed, the message reports 2, and the rest are given up.
  for (int i = 0; i < nombre; ++i) {
    std::string erreur;
    if (!boncadomod::ouvre_bons_cadeaux() || !boncadomod::cree_bon_cadeau(demande, erreur)) {
      boite_message::message("Le bon n'a pas pu être créé : " +
                             (erreur.empty() ? std::string("le fichier des bons ne peut pas être ouvert") : erreur) +
                             " (" + std::to_string(i) + " bon(s) créé(s)).");
      return;
    }
    boncadoimp::imprime_bon_cadeau();
  }
}

// The cases follow the numbers that open the button strings, such as "003:049:Outils", so the two
// must change together.
void Form11::bt_prog_Click(int index) {
  switch (index) {
    case 0: bascule_majoration(); break;
    case 1: annule_remise(); break;
    case 2: enregistre_bouton_remise(); break;
    case 3: bascule_mode_outils(); break;
    case 4: bascule_gratuit(); break;
    default: break;
  }
}

// Changes only the state and the look. The sign is applied later by g1_Click, so turning back to
// discounts before choosing a key leaves no trace.
void Form11::bascule_majoration() {
  const bool majore = !majoration();
  Label5.set_caption(majore ? "1" : "0");
  g1.set_back_colour(majore ? kFondMajorationForm11 : kFondRemiseForm11);
  set_caption(majore ? "Gestion des Majorations" : "Gestion des Remises");
}

// Leaves no discount at all: g.remise_client becomes 0 whatever it was when the form opened.
void Form11::annule_remise() {
  mode_outils_ = false;
  g.remise_client = 0;
  unload();
}

// Turns the gift mark of the current ticket over, so a second use takes it off. The discount is
// not touched.
void Form11::bascule_gratuit() {
  ticket::Courant& t = ticket::courant();
  t.marque_gratuit(!t.gratuit());
  unload();
}

void Form11::bascule_mode_outils() {
  // Changing the keys needs a right of its own; a refusal leaves the mode as it was.
  if (!CAISSE::droit_ou_refus(1, "Réglage des boutons de remise")) {
    boite_message::message("Vous n'êtes pas autorisé à utiliser cette option !");
    return;
  }
  mode_outils_ = !mode_outils_;
  // Dark grid lines show that the next click will edit a key; enregistre_bouton_remise puts the
  // white ones back.
  if (mode_outils_) g1.set_grid_colour(0);
}

// The discount of the current cell; "Autre" asks it. False for a refused value, which changes
// nothing.
bool Form11::applique_bouton_remise() {
  const std::string libelle = g1.text_matrix(g1.row(), g1.col());
  if (libelle != "Autre") {
    g.remise_client = remises::remise_du_libelle(libelle);
    return true;
  }
  g.msg_texte = majoration() ? "Montant de la Majoration" : "Montant de la remise";
  // Both ways of asking return the answer in g.msg_texte, which also carries the question to the
  // keypad.
  if (g.mode_tactile != 0) {
    g.texte_travail.clear();
    ui::the<clav_num>().show_modal();
  } else {
    boite_message::message(g.msg_texte, 129);
  }
  std::string reponse = g.msg_texte;
  // The sign is replaced by a blank, so "12%" is read as "12 ".
  if (const size_t p = reponse.find('%'); p != std::string::npos) reponse[p] = ' ';
  // A blank answer, or a lone "%", means no discount and counts as accepted.
  if (txt::trim(reponse).empty()) {
    g.remise_client = 0;
    return true;
  }
  const double v = txt::valeur_saisie(reponse);
  // Only 0 to 100 is accepted, in surcharge mode too: the amount is typed without a sign and
  // g1_Click negates it.
  if (v < 0 || v > 100) return false;
  g.remise_client = v;
  return true;
}

void Form11::g1_Click() {
  const int row = g1.row(), col = g1.col();
  if (mode_outils_) {
    // Tools mode lasts for one key: it ends before the panel opens, so the next click on the grid
    // chooses a discount again.
    mode_outils_ = false;
    edite_bouton(5 * row + col + 1);
    return;
  }
  // The text written by affiche_cellule marks a hidden key, and a click on it neither changes the
  // discount nor closes the form.
  if (g1.text_matrix(row, col) == "(NO)") return;
  // A refused "Autre" value leaves the discount as it was, not even negated.
  if (applique_bouton_remise() && majoration()) g.remise_client = -g.remise_client;
  unload();
}

// The key is set to 0 once handled, so nothing else acts on it. Escape clears the discount like
// the cancel button.
void Form11::g1_KeyPress(int& key_ascii) {
  if (key_ascii == ui::vbKeyEscape) {
    key_ascii = 0;
    g.remise_client = 0;
    unload();
  } else if (key_ascii == ui::vbKeyReturn) {
    // Enter acts as a click on the current cell.
    key_ascii = 0;
    g1_Click();
  }
}

// Fills the panel from the record, not from the cell, because a hidden key shows "(NO)" there and
// would lose its real caption.
void Form11::edite_bouton(int n) {
  edite_ = n;
  const std::string e = txt::pad_right(enregistrement_form11(n), 20);
  forme_ = static_cast<int>(txt::val(txt::mid(e, 8, 1)));
  Check1.set_value(txt::mid(e, 7, 1) == "1" ? 1 : 0);
  Text1.set_text(txt::trim(txt::left(e, 6)));
  Picture2.set_caption(Text1.text());
  Picture2.set_back_colour(static_cast<ui::Colour>(txt::val(txt::trim(txt::mid(e, 10)))));
  Picture2.set_picture(forme_form11(forme_));
  Frame1.set_visible(true);
  Frame1.zorder(0);
  // Shown only now, as there is nothing to confirm before a key is open.
  etape([&] { bouton_prog::affiche_bouton_prog(*this, "002:124:Valider"); });
}

void Form11::enregistre_bouton_remise() {
  // 0 means that no key is being edited.
  if (edite_ < 1 || edite_ > 15) return;
  // Caption cut or padded to 6, visible flag, one shape digit, a filler and the colour: "12 %",
  // visible, shape 3, white gives "12 %  13016777215". The modulo keeps the shape to one digit, so
  // the colour stays at position 10.
  const std::string e = txt::left(txt::pad_right(txt::trim(Text1.text()), 6), 6) + (Check1.value() != 0 ? "1" : "0") +
                        std::to_string(forme_ % 10) + "0" + std::to_string(Picture2.back_colour());
  CAIS_INI::ecrit_parametre(remises::kEnregistrementInit + edite_, txt::left(e, 20));
  Frame1.set_visible(false);
  etape([&] { bouton_prog::cache_bouton_prog(*this, "002"); });
  // The reverse of 5 * row + col + 1: key 8 goes back to row 1, column 2. The cell is redrawn from
  // the record just written, so this must come after the write and before edite_ is cleared.
  affiche_cellule((edite_ - 1) / 5, (edite_ - 1) % 5);
  edite_ = 0;
  g1.set_grid_colour(kBlancForm11);
}
