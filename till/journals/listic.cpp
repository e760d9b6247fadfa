/*
 * Runs the latest-tickets window: fills grid g1 from the journal and acts on the ticket that is
 * double-clicked. load prepares the screen and calls liste_normale; the criteria set their field
 * or label and call load again. The bar's buttons set mode_clic, which double_clic reads to pick
 * note, view, credit note, transfer or split; without a mode the ticket is handed back in g and
 * the window closes. Hidden labels carry state between calls: Label8 (latest tickets or period),
 * Label12 (the caller's text), Labelw7 and Labelx7 (seller panel). Lines are read again under the
 * journal's lock before they are rewritten here.
 */
#include "till/journals/listic.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "common/datafiles/journal_records.h"
#include "common/base/cp1252.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/integrity/Modclclry.h"
#include "common/datafiles/GES_CLI.h"
#include "common/dialogs/Form7.h"
#include "common/dialogs/ch_perio.h"
#include "common/dialogs/editxt.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/keypads/calculatrice.h"
#include "common/peripherals/icc.h"
#include "common/peripherals/ticv.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "common/users/CAISSE_utilisateur.h"
#include "till/day_closure/cloture_jour.h"
#include "till/journals/avoir_ticket.h"
#include "till/journals/liste_tickets.h"
#include "till/journals/reglement_ticket.h"
#include "till/sale_entry/gesnote.h"
#include "till/sale_entry/lit_cli.h"
#include "till/sale_entry/saisinot99.h"
#include "till/vouchers/boncadoimp.h"
#include "till/vouchers/editavoo_avoir.h"

namespace {

using ui::Kind;
using boite_message::message;

// Green marks a customer's name in the list, orange the seller chosen in g8, white the other
// sellers.
const ui::Colour kVertListic = ui::rgb(192, 255, 192);
const ui::Colour kOrangeListic = ui::rgb(255, 128, 0);
const ui::Colour kBlancListic = ui::rgb(255, 255, 255);

constexpr ui::FontDef kTexteListic{"Arial", 9.75, true};
constexpr ui::Style kFaceListic{.stretch = true};
constexpr ui::Style kCacheListic{.visible = false};
constexpr ui::Style kCacheFaceListic{.visible = false, .stretch = true};
constexpr ui::Style kLegendeListic{.alignment = ui::vbCenter, .transparent = true};
constexpr ui::Style kLegendeCacheListic{.visible = false, .alignment = ui::vbCenter, .transparent = true};

// The bar's buttons by index, left to right, and the criteria frame's and seller frame's.
constexpr int kBarreListic[] = {0, 1, 2, 3, 4, 9, 10, 14};

// One button is three controls under the same index: face, picture and caption. Showing, hiding or
// raising a button therefore has to touch all three arrays.
#define LISTIC_BOUTON(i, x, y, style, legende)                                                   \
  {"bt_prog", i, Kind::image, x, y, 1095, 1095, "", {}, "", style},                              \
      {"im_prog", i, Kind::image, (x) + 300, (y) + 90, 495, 495, "", {}, "", style},             \
      {"li_prog", i, Kind::label, (x) + 30, (y) + 690, 1035, 255, "", kTexteListic, "", legende}

// The four labels of zero size at the end are never seen and only store text. Labelx7 starts at
// "0", so the first seller is the chosen one until another is clicked.
constexpr ui::ControlDef kControlsListic[] = {
    {"g1", 0, Kind::grid, 120, 120, 15120, 8220},
    {"Label3", 0, Kind::label, 0, 8370, 900, 300, "Total : ", kTexteListic, "", {.visible = false}},
    {"Label5", 0, Kind::label, 0, 8370, 1300, 300, "", kTexteListic, "", {.visible = false}},
    {"imgdate", 0, Kind::image, 120, 8760, 480, 480, "", {}, "", {.stretch = true}},
    {"Label6", 0, Kind::label, 720, 8760, 1500, 375, "", kTexteListic},
    {"Label7", 0, Kind::label, 720, 9180, 1500, 375, "", kTexteListic},
    {"Label17", 0, Kind::label, 2340, 8760, 3000, 795, "", kTexteListic, "", {.word_wrap = true}},
    {"Label1", 0, Kind::label, 5520, 8760, 7800, 375, "", kTexteListic},
    {"Label2", 0, Kind::label, 5520, 9180, 7800, 375, "Cliquez 2 fois pour modifier ", kTexteListic},
    {"Check1", 0, Kind::check_box, 13560, 8820, 255, 255},
    {"Picture1", 0, Kind::image, 14040, 8760, 480, 480, "", {}, "", {.stretch = true}},
    {"Picture2", 0, Kind::image, 14640, 8760, 480, 480, "", {}, "", {.stretch = true}},
    LISTIC_BOUTON(0, 5640, 9780, kFaceListic, kLegendeListic),
    LISTIC_BOUTON(1, 6840, 9780, kFaceListic, kLegendeListic),
    LISTIC_BOUTON(2, 8040, 9780, kFaceListic, kLegendeListic),
    LISTIC_BOUTON(3, 9240, 9780, kFaceListic, kLegendeListic),
    LISTIC_BOUTON(4, 10440, 9780, kFaceListic, kLegendeListic),
    LISTIC_BOUTON(9, 11640, 9780, kFaceListic, kLegendeListic),
    LISTIC_BOUTON(10, 12840, 9780, kFaceListic, kLegendeListic),
    LISTIC_BOUTON(14, 14040, 9780, kFaceListic, kLegendeListic),
    // Criteria frame, shown at the top left by "Sélect".
    {"Frame1", 0, Kind::frame, 120, 120, 9240, 5400, "Recherche par critères", kTexteListic, "", kCacheListic},
    LISTIC_BOUTON(5, 360, 600, kCacheFaceListic, kLegendeCacheListic),
    LISTIC_BOUTON(6, 360, 1860, kCacheFaceListic, kLegendeCacheListic),
    LISTIC_BOUTON(7, 360, 3120, kCacheFaceListic, kLegendeCacheListic),
    LISTIC_BOUTON(8, 4800, 600, kCacheFaceListic, kLegendeCacheListic),
    LISTIC_BOUTON(15, 4800, 1860, kCacheFaceListic, kLegendeCacheListic),
    LISTIC_BOUTON(13, 4800, 3120, kCacheFaceListic, kLegendeCacheListic),
    {"Label4", 0, Kind::label, 1560, 900, 3120, 615, "Exporter la liste dans un fichier", kTexteListic, "",
     {.visible = false, .word_wrap = true}},
    {"Label4", 1, Kind::label, 1560, 2160, 3120, 615, "Sélection par mode de règlement", kTexteListic, "",
     {.visible = false, .word_wrap = true}},
    {"Label4", 2, Kind::label, 1560, 3420, 3120, 615, "Recherche par montant du ticket", kTexteListic, "",
     {.visible = false, .word_wrap = true}},
    {"Label4", 3, Kind::label, 6000, 900, 3240, 615, "Liste des tickets d'un client enregistré", kTexteListic, "",
     {.visible = false, .word_wrap = true}},
    {"Label4", 4, Kind::label, 6000, 2160, 3240, 615, "Tickets sans mode de règlement", kTexteListic, "",
     {.visible = false, .word_wrap = true}},
    {"Label4", 5, Kind::label, 360, 4620, 6600, 375, " Nb de lignes affichées lors du chargement du tableau",
     kTexteListic, "", kCacheListic},
    {"Label16", 0, Kind::label, 7080, 4620, 1200, 375, "", kTexteListic, "", {.visible = false, .border_style = 1}},
    // Seller attribution frame.
    {"Frame2", 0, Kind::frame, 120, 120, 15120, 8220, "Répartition des lignes du ticket", kTexteListic, "",
     kCacheListic},
    {"Label9", 0, Kind::label, 360, 480, 14640, 615,
     "Cliquez dans le tableau de droite sur l'utilisateur puis sur la ligne à lui attribuer dans le tableau de "
     "gauche .",
     kTexteListic, "", {.visible = false, .word_wrap = true}},
    {"g9", 0, Kind::grid, 360, 1200, 10200, 5520, "", {}, "", kCacheListic},
    {"g8", 0, Kind::grid, 10680, 1200, 4320, 5520, "", {}, "", kCacheListic},
    {"Label9", 1, Kind::label, 6240, 7140, 5040, 615, "Attribuer le code vendeur à tous les lignes", kTexteListic,
     "", {.visible = false, .word_wrap = true}},
    LISTIC_BOUTON(12, 11520, 6900, kCacheFaceListic, kLegendeCacheListic),
    LISTIC_BOUTON(11, 13800, 6900, kCacheFaceListic, kLegendeCacheListic),
    {"Labelw7", 0, Kind::label, 0, 0, 0, 0, "", {}, "", kCacheListic},
    {"Labelx7", 0, Kind::label, 0, 0, 0, 0, "0", {}, "", kCacheListic},
    {"Label8", 0, Kind::label, 0, 0, 0, 0, "", {}, "", kCacheListic},
    {"Label12", 0, Kind::label, 0, 0, 0, 0, "", {}, "", kCacheListic},
};

// The first number is the button's index, the one bouton switches on, and the last part its
// caption. Three buttons read "Fin": 1 closes the window, 11 the seller panel, 13 the criteria
// frame.
constexpr const char* kDessinsListic[] = {
    "000:065:Notes",  "001:108:Fin",     "002:051:Visu",    "003:105:Avoir",   "004:151:Transfert",
    "005:029:Export", "006:110:Reglem.", "007:127:Montant", "008:103:Clients", "009:014:Liste",
    "010:040:Sélect", "011:108:Fin",     "012:150:Tous",    "013:108:Fin",     "015:098:XXX",
    "014:156:Diviser",
};
// Column 3 has no width here because load gives it what the others leave. Columns 8 and 9 stay at
// 0 and so out of sight; column 9 holds the reference text by which a row finds its journal line.
constexpr int kLargeursListic[] = {1300, 900, 900, 0, 1300, 3500, 405, 405, 0, 0};
constexpr int kAlignementsListic[] = {ui::flexAlignCenterCenter, ui::flexAlignCenterCenter, ui::flexAlignCenterCenter,
                                      ui::flexAlignLeftCenter,   ui::flexAlignRightCenter,  ui::flexAlignLeftCenter,
                                      ui::flexAlignCenterCenter, ui::flexAlignCenterCenter, ui::flexAlignLeftCenter,
                                      ui::flexAlignLeftCenter};

// Parameter 1987 keeps the last day the list was opened, 1988 the last chosen period as two
// 10-character dates end to end, and 2021 whether column 3 shows customers.
constexpr int parametre_jour_listic = 1987;
constexpr int parametre_periode_listic = 1988;
constexpr int parametre_afficheur_listic = 2021;

std::string aujourdhui_listic() { return dates::format(dates::now().date); }

// Reads without the lock, opening the journal first if needed. The result may be out of date by
// the time something is written, so the methods that write take an EcritureJournal and read the
// line again.
enr_journal_ventes lit_ligne_listic(long n) {
  if (!CAISSE::fichier_journal().is_open()) CAISSE::ouvre_journal();
  return enr_journal_ventes::read(CAISSE::fichier_journal(), n + 1);
}

}  // namespace

listic::listic() : ui::Form("listic") {
  set_caption("Liste des derniers tickets");
  set_width(15360);
  set_height(11070);
  set_key_preview(true);
  apply(kControlsListic);
  // The criteria and the seller attribution are panels over the list.
  for (int i : {5, 6, 7, 8, 13, 15})
    for (ui::Control* c : std::initializer_list<ui::Control*>{&bt_prog[i], &im_prog[i], &li_prog[i]}) c->set_holder(&Frame1);
  for (int i = 0; i <= 5; ++i) Label4[i].set_holder(&Frame1);
  Label16.set_holder(&Frame1);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&g9, &g8, &Label9[0], &Label9[1]}) c->set_holder(&Frame2);
  for (int i : {11, 12})
    for (ui::Control* c : std::initializer_list<ui::Control*>{&bt_prog[i], &im_prog[i], &li_prog[i]}) c->set_holder(&Frame2);
  // Face and caption share the handler, so a click on either one works the button.
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  g1.on_dbl_click = [this] { double_clic(g1.row(), g1.col()); };
  // Rows without a user name are ignored. Labelx7 keeps the row counted from 0, so the seller's
  // number is that value plus 1.
  g8.on_click = [this] {
    if (txt::trim(g8.text_matrix(g8.row(), 0)).empty()) return;
    Labelx7.set_caption(std::to_string(g8.row()));
    select_uuu();
  };
  // A click on an article line writes the chosen seller to the journal at once; there is no later
  // confirmation.
  g9.on_click = [this] { attribue_ligne(g9.row()); };
  for (ui::Control* c : std::initializer_list<ui::Control*>{&imgdate, &Label6, &Label7, &Label17})
    c->on_click = [this] { choisit_periode(); };
  Label16.on_click = [this] { change_nombre_defaut(); };
  // Moves up one page and stops at row 1: with 20 rows a page, a top row of 15 goes to 1. The down
  // arrow does nothing when a full page further would pass the last row.
  Picture1.on_click = [this] {
    const int haut = g1.top_row() - lignes_par_page;
    g1.set_top_row(haut >= 1 ? haut : 1);
  };
  Picture2.on_click = [this] {
    const int haut = g1.top_row() + lignes_par_page;
    if (haut < g1.rows()) g1.set_top_row(haut);
  };
}

// Runs at opening and again after each change of criteria, so it must bear repetition. The period
// and the filters survive because they are set only while Label6 is still blank.
void listic::load() {
  // Kept in a label because g.titre_dialogue is shared and is reused here for the split, the
  // export and the partial credit note.
  Label12.set_caption(g.titre_dialogue);
  imgdate.set_picture(ressources().p11[40].picture());
  Picture1.set_picture(ressources().fll[1].picture());
  Picture2.set_picture(ressources().fll[0].picture());
  gesecra::plein_ecran(*this);
  gesecra::applique_couleurs(*this);
  for (const char* d : kDessinsListic) bouton_prog::affiche_bouton_prog(*this, d);
  montre_frame1(false);
  // The drawing loop above covers these two buttons as well, and montre_frame1 handles only those
  // of the criteria frame, so they are hidden here until modif_attrib shows them.
  for (int i : {11, 12}) {
    bt_prog[i].set_visible(false);
    im_prog[i].set_visible(false);
    li_prog[i].set_visible(false);
  }

  nb_lignes_defaut = liste_tickets::lit_nombre_par_defaut();
  Label16.set_caption(std::to_string(nb_lignes_defaut));
  // The first opening of a day starts on today's date; later ones that day bring back the saved
  // period, where "01-03-202431-03-2024" splits at its tenth character. While Label8 is blank
  // these dates are displayed but do not narrow the list.
  if (txt::trim(Label6.caption()).empty()) {
    const std::string t = aujourdhui_listic();
    if (txt::left(CAIS_INI::lit_parametre(parametre_jour_listic), 10) != t) {
      CAIS_INI::ecrit_parametre(parametre_jour_listic, t);
      Label6.set_caption(t);
      Label7.set_caption(t);
    } else {
      const std::string p = CAIS_INI::lit_parametre(parametre_periode_listic);
      Label6.set_caption(txt::trim(p).empty() ? t : txt::left(p, 10));
      Label7.set_caption(txt::trim(p).empty() ? t : txt::mid(p, 11, 10));
    }
    filtre_reglement.clear();
    filtre_montant = 0;
    filtre_client = 0;
  }
  Check1.set_value(txt::val(CAIS_INI::lit_parametre(parametre_afficheur_listic)) != 0 ? 1 : 0);

  // Rows are made taller in touch mode, so a page holds fewer of them.
  lignes_par_page = g.mode_tactile != 0 ? 10 : 20;
  g1.clear();
  g1.set_cols(10);
  g1.set_fixed_cols(0);
  g1.set_rows(1000);
  if (g.mode_tactile == 0) g1.set_row_height(0, 540);
  // Column 3 gets the width left by columns 0 to 7, less 280 kept free. At a grid width of 15120
  // that is 15120 - 280 - 8710 = 6130.
  int reste = g1.width() - 280;
  for (int c = 0; c < 10; ++c) {
    g1.set_text_matrix(0, c, liste_tickets::entetes[c]);
    g1.set_col_alignment(c, kAlignementsListic[c]);
    g1.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
    if (c != 3) g1.set_col_width(c, kLargeursListic[c]);
    if (c <= 7 && c != 3) reste -= kLargeursListic[c];
  }
  g1.set_col_width(3, std::max(0, reste));
  // Adds up columns 0 to 3 to find the left edge of the amount column; the total goes under it and
  // its "Total : " caption just to the left.
  int gauche = g1.left();
  for (int c = 0; c < 4; ++c) gauche += g1.col_width(c);
  Label5.move(gauche, Label5.top());
  Label3.move(std::max(0, gauche - Label3.width()), Label3.top());
  // Both are hidden at each load, and totalise shows them again only when a payment mode is
  // filtered.
  Label3.set_visible(false);
  Label5.set_visible(false);

  if (!CAISSE::ouvre_journal()) {
    message(CAISSE::erreur_journal());
    return;
  }
  liste_normale();
}

// Translates the screen's state into Criteres, lets liste_tickets::charge scan the journal, then
// writes the rows into g1. A blank Label8 means the latest tickets; any text in it means the
// period Label6..Label7.
void listic::liste_normale() {
  liste_tickets::Criteres c;
  c.derniers = txt::trim(Label8.caption()).empty();
  c.nb_derniers = nb_lignes_defaut;
  c.debut = Label6.caption();
  c.fin = Label7.caption();
  c.filtre_reglement = filtre_reglement;
  c.filtre_montant = filtre_montant;
  c.filtre_client = filtre_client;
  c.clients = Check1.value() != 0;
  if (txt::left(Label12.caption(), 9) == "#HAPPTIC#") c.ligne_unique = static_cast<long>(txt::val(txt::mid(Label12.caption(), 10)));
  const liste_tickets::Liste l = liste_tickets::charge(c);
  if (c.derniers) {
    Label17.set_caption("Affichage des " + std::to_string(nb_lignes_defaut) +
                        " derniers tickets, cliquez pour sélectionner une période");
    Label17.set_visible(true);
    // From now on a reload reads the dates as a period. A filter chosen after the opening list
    // therefore searches whole days between the first and last dates shown, not just the tickets
    // that were on screen. change_nombre_defaut blanks the label to return to the latest tickets.
    Label8.set_caption("OK");
  }

  // 5000 rows under the header leave room for the 4900 that charge can return. Only cells that
  // hold text are rewritten.
  g1.set_rows(5001);
  for (int r = 1; r < 5001; ++r)
    for (int col = 0; col < 10; ++col)
      if (!g1.text_matrix(r, col).empty()) g1.set_text_matrix(r, col, "");
  const icc& res = ressources();
  int R = 0;
  for (const liste_tickets::Rangee& rangee : l.rangees) {
    ++R;
    for (int col = 0; col < 10; ++col) g1.set_text_matrix(R, col, rangee.colonnes[col]);
    // The alternating stripe goes in first; the pictures for a missing payment mode and for a note
    // then replace it in their own cell, so this order matters.
    for (int col = 0; col <= 6; ++col) g1.set_cell_picture(R, col, res.lisbar[R % 2].picture());
    if (rangee.sans_reglement) g1.set_cell_picture(R, 5, res.lisbar[5].picture());
    if (rangee.note) g1.set_cell_picture(R, 3, res.p11[28].picture());
    if (rangee.facture) g1.set_cell_picture(R, 7, res.p11[0].picture());
    if (rangee.client) g1.set_cell_back_colour(R, 3, kVertListic);
    if (g.mode_tactile != 0) g1.set_row_height(R, 800);
  }
  for (const std::string& e : l.erreurs) message("Réparation du journal impossible : " + e);
  if (l.trop) {
    message(liste_tickets::message_trop);
    // compte includes the ticket that stopped the listing, so R is 4901 here while only 4900 rows
    // are filled. The date of the last ticket is for that reason looked up at the smaller of the
    // two.
    R = static_cast<int>(l.compte);
  }
  // Leaves one blank row after the last ticket, and never fewer than 31 rows in all: 45 tickets
  // give 47 rows, header included, while 3 tickets give 31.
  g1.set_rows(R < 30 ? 31 : R + 2);
  // The list opens on its first row: rows above the top one would be out of the grid's reach
  // (its scroll bar runs over the rows in view), so the latest ones are reached by scrolling.
  g1.set_top_row(1);
  // Column 1 holds the table of a ticket that has one, else its time: its header says which.
  const bool tables =
      std::any_of(l.rangees.begin(), l.rangees.end(), [](const liste_tickets::Rangee& r) { return r.table; });
  g1.set_text_matrix(0, 1, tables ? liste_tickets::entetes[1] : liste_tickets::entete_heure);
  totalise();
  // The period labels take the dates of the first and last rows, and the next reload uses them as
  // its bounds. An empty list leaves them as they were.
  if (R > 0) {
    if (const std::string d = g1.text_matrix(1, 0); txt::val(d) != 0) Label6.set_caption(d);
    const int der = std::min<int>(R, static_cast<int>(l.rangees.size()));
    if (der > 0)
      if (const std::string d = g1.text_matrix(der, 0); txt::val(d) != 0) Label7.set_caption(d);
  }
}

// Only a list filtered by payment mode gets a total. It adds the amounts as column 4 displays
// them, so it always agrees with the rows on screen; blank rows count as 0.
void listic::totalise() {
  Label1.set_caption("");
  if (filtre_reglement.empty()) return;
  double somme = 0;
  for (int r = 1; r < g1.rows(); ++r) somme += txt::val(g1.text_matrix(r, 4));
  Label5.set_caption(formate_montant(somme, g.format_montant));
  Label3.set_visible(true);
  Label5.set_visible(true);
}

// Leaves by "Fin" or Escape. Emptying the result fields tells the caller that no ticket was
// chosen; otherwise it could act on a ticket left there by an earlier choice.
void listic::ferme_liste() {
  set_mouse_pointer(ui::vbArrow);
  g.texte_travail.clear();
  g.date_document.clear();
  g.num_ticket_document = 0;
  g.ligne_ticket_choisi = 0;
  mode_clic = 0;
  unload();
}

// The form sees the key before the focused control because key preview is on. Setting it to 0
// swallows it.
void listic::form_key_press(int& key_ascii) {
  if (key_ascii == 27) {
    key_ascii = 0;
    ferme_liste();
  }
}

// Pressing the button of the current mode again turns it off, while another button switches
// straight to its own. The numbers are those double_clic tests: 1 note, 2 transfer, 3 credit note,
// 4 view, 8 split. mode_clic and pointeur_haut_ have to change together.
void listic::bascule(int mode, const std::string& aide) {
  if (mode_clic == mode) {
    mode_clic = 0;
    pointeur_haut_ = false;
    set_mouse_pointer(ui::vbArrow);
    Label1.set_caption("");
  } else {
    mode_clic = mode;
    pointeur_haut_ = true;
    set_mouse_pointer(ui::vbUpArrow);
    Label1.set_caption(aide);
  }
}

// Each control on the panel is shown and raised by itself. The frame must be raised first, or it
// would come up over its own buttons and labels.
void listic::montre_frame1(bool oui) {
  Frame1.set_visible(oui);
  if (oui) Frame1.zorder(0);
  for (int i : {5, 6, 7, 8, 13, 15}) {
    bt_prog[i].set_visible(oui);
    im_prog[i].set_visible(oui);
    li_prog[i].set_visible(oui);
    if (oui) {
      bt_prog[i].zorder(0);
      im_prog[i].zorder(0);
      li_prog[i].zorder(0);
    }
  }
  for (int i = 0; i <= 5; ++i) {
    Label4[i].set_visible(oui);
    if (oui) Label4[i].zorder(0);
  }
  Label16.set_visible(oui);
  if (oui) Label16.zorder(0);
}

// The criteria buttons hide their frame before opening a dialog or reloading, so the frame does
// not stay over the list. Button 11 only hides the seller panel: the attributions were written
// click by click, so nothing is left to save.
void listic::bouton(int index) {
  switch (index) {
    case 0: bascule(1, "Cliquez deux fois sur ligne pour accéder à la note"); break;
    case 1: ferme_liste(); break;
    case 2: bascule(4, "Cliquez deux fois sur le ticket à visualiser"); break;
    case 3: bascule(3, "Cliquez deux fois sur le ticket choisi pour générer un avoir total ou partiel"); break;
    case 4: bascule(2, "Cliquez deux fois sur le ticket à transférer sur un compte client"); break;
    case 5:
      montre_frame1(false);
      exporte_liste();
      break;
    case 6:
      montre_frame1(false);
      selectionne_mode_reglement();
      break;
    case 7:
      montre_frame1(false);
      recherche_montant();
      break;
    case 8:
      montre_frame1(false);
      selectionne_client();
      break;
    case 9: liste_30_jours(); break;
    case 10: montre_frame1(true); break;
    case 11: {
      Frame2.set_visible(false);
      for (ui::Control* c : std::initializer_list<ui::Control*>{&g9, &g8, &Label9[0], &Label9[1]}) c->set_visible(false);
      for (int i : {11, 12}) {
        bt_prog[i].set_visible(false);
        im_prog[i].set_visible(false);
        li_prog[i].set_visible(false);
      }
      break;
    }
    case 12: attribue_vendeur_tous(); break;
    case 13: montre_frame1(false); break;
    case 14: bascule(8, "Cliquez deux fois sur le ticket à diviser"); break;
    // "XXX" is the code that listing writes on a total line whose payment code is blank, so this
    // filter finds the tickets without a payment mode.
    case 15:
      montre_frame1(false);
      filtre_reglement = "XXX";
      filtre_montant = 0;
      filtre_client = 0;
      load();
      break;
    default: break;
  }
}

// ---- Criteria ----

void listic::choisit_periode() {
  Label17.set_visible(false);
  // Emptied beforehand so that blank text afterwards can only mean the dialog gave no period. The
  // answer is two 10-character dates end to end, stored as is so that another opening on the same
  // day finds them again.
  g.texte_travail.clear();
  ui::the<ch_perio>().show_modal();
  if (txt::trim(g.texte_travail).empty()) return;
  Label6.set_caption(txt::left(g.texte_travail, 10));
  Label7.set_caption(txt::mid(g.texte_travail, 11, 10));
  CAIS_INI::ecrit_parametre(parametre_periode_listic, txt::left(g.texte_travail, 20));
  Label8.set_caption("OK");
  load();
}

// Keeps the number for later openings and shows the latest tickets at once. A blank answer comes
// back as -1 and changes nothing.
void listic::change_nombre_defaut() {
  message("Entrez le nb de lignes à charger par défuat au chargement de la fenêtre (Max 1000) ?|" +
              std::to_string(nb_lignes_defaut),
          10129);
  const long n = liste_tickets::nombre_par_defaut(g.msg_texte);
  if (n < 0) return;
  liste_tickets::ecrit_nombre_par_defaut(n);
  nb_lignes_defaut = n;
  // Blank makes liste_normale drop the period and count back from the end of the journal.
  Label8.set_caption("");
  montre_frame1(false);
  load();
}

// A blank or unreadable entry counts as 0 and is dropped. Zero cannot be searched for, since in
// Criteres it means no amount filter.
void listic::recherche_montant() {
  message("Entrez le montant recherché ?", 129);
  const double v = txt::nombre_saisi(g.msg_texte).value_or(0);
  if (v == 0) return;
  filtre_montant = v;
  filtre_reglement.clear();
  filtre_client = 0;
  load();
}

void listic::selectionne_mode_reglement() {
  // The payment-mode chooser answers "CB :Carte Bleue" or "XXX: Sans mode de reglement".
  g.texte_travail.clear();
  if (!CAISSE::ecran_enregistre("sel_typr")) {
    message("Le choix du mode de règlement n'est pas disponible sur ce poste.");
    return;
  }
  // The value 99 holds only while the chooser is open and goes back to 0 right after it, whatever
  // the answer, because the field is shared.
  g.mode_reglements = 99;
  CAISSE::montre_ecran_enregistre("sel_typr");
  g.mode_reglements = 0;
  if (txt::trim(g.texte_travail).empty()) return;
  // The code is always three characters, padded with blanks: "CB :Carte Bleue" gives "CB " and
  // "XXX: Sans mode de reglement" gives "XXX".
  filtre_reglement = txt::pad_right(txt::left(g.texte_travail, 3), 3);
  filtre_montant = 0;
  filtre_client = 0;
  load();
}

// lit_cli answers with one line of text in which the customer's index starts at character 82. A
// blank answer leaves the list as it is.
void listic::selectionne_client() {
  g.texte_travail.clear();
  ui::the<lit_cli>().show_modal();
  if (txt::trim(g.texte_travail).empty()) return;
  filtre_client = static_cast<int32_t>(txt::val(txt::mid(g.texte_travail, 82)));
  load();
}

// Covers today and the 30 days before it: on 31-03-2024 the list starts at 01-03-2024. Setting
// Label8 makes the dates count, and the period is not saved for the next opening.
void listic::liste_30_jours() {
  const dates::Date t = dates::now().date;
  Label6.set_caption(dates::format(dates::add_days(t, -30)));
  Label7.set_caption(dates::format(t));
  Label8.set_caption("OK");
  filtre_reglement.clear();
  filtre_montant = 0;
  filtre_client = 0;
  load();
}

// ---- View and export ----

void listic::visu_ecrit() {
  set_mouse_pointer(ui::vbArrow);
  icc& res = ressources();
  res.listvirt.clear();
  const long L = liste_tickets::ligne_de(g1.text_matrix(g1.row(), 9));
  for (const std::string& l : liste_tickets::vue_ticket(L, std::max<int>(0, g.marge_ticket))) res.listvirt.add_item(l);
  ui::the<ticv>().show_modal();
}

// Writes the list as the grid shows it, filters included, not a fresh reading of the journal.
// Form7 gives the path in g.msg_texte, blank to give up, and the layout in g.format_export_ref:
// character 4 is the separator, 5 the qualifier (a blank means none) and 6 is "1" to write the
// headers.
void listic::exporte_liste() {
  g.format_export_ref = "REF_LIS_TICC";
  g.titre_dialogue = "Liste_des_tickets.txt";
  ui::the<Form7>().show_modal();
  const std::string chemin = g.msg_texte;
  if (txt::trim(chemin).empty()) return;
  const std::string separateur = txt::mid(g.format_export_ref, 4, 1);
  const std::string qualificatif = txt::trim(txt::mid(g.format_export_ref, 5, 1));
  set_mouse_pointer(ui::vbHourglass);
  // Binary mode keeps the "\r\n" endings exactly as written; an existing file is replaced.
  std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
  long compte = 0;
  // The headers as the grid shows them (column 1 says "Table" or "Heure"), then the rows.
  auto champs_rangee = [this](int r) {
    // Only columns 0 to 6 go out; the invoice picture's column and the reference text do not.
    std::vector<std::string> champs;
    for (int c = 0; c <= 6; ++c) champs.push_back(g1.text_matrix(r, c));
    return champs;
  };
  if (f && txt::mid(g.format_export_ref, 6, 1) == "1")
    f << cp1252::encode(liste_tickets::ligne_export(champs_rangee(0), separateur, qualificatif)) << "\r\n";
  // A failed write ends the loop. The stream is tested again after close, because an error such as
  // a full disk may only appear when the last data is flushed.
  for (int r = 1; f && r < g1.rows(); ++r) {
    if (txt::trim(g1.text_matrix(r, 0)).empty()) continue;
    ++compte;
    const std::vector<std::string> champs = champs_rangee(r);
    f << cp1252::encode(liste_tickets::ligne_export(champs, separateur, qualificatif)) << "\r\n";
  }
  f.close();
  set_mouse_pointer(ui::vbArrow);
  if (!f) {
    message("Erreur d'exportation, vérifiez le chemin !");
    return;
  }
  message(std::to_string(compte) + " lignes exportées !");
  g.titre_dialogue = chemin;
  ui::the<editxt>().show_modal();
  load();
}

// ---- Double-click ----

bool listic::jour_cloture(int row) {
  if (!cloture_jour::date_cloturee(g1.text_matrix(row, 0))) return false;
  message("Vous ne pouvez pas modifier une date cloturée !");
  return true;
}

// The column comes first: payment mode (5) and seller (6) open their own change whatever mode is
// active. On the other columns the mode decides, and without one the ticket is chosen for the
// caller. The header and the blank rows have no usable reference and are ignored.
void listic::double_clic(int row, int col) {
  const std::string ref = g1.text_matrix(row, 9);
  if (row < 1 || txt::trim(ref).empty()) return;
  const long n = liste_tickets::ligne_de(ref);
  if (col == 5) {
    if (jour_cloture(row)) return;
    message("ON|Voulez vous modifier le mode de réglement de ce ticket ?", 4);
    // 6 is the answer Yes.
    if (g.msg_reponse != 6) return;
    g.ligne_ticket_choisi = static_cast<int32_t>(n);
    X_CAIS_22::modifie_reglement_ticket();
    // The line is read again because the change may just have rewritten it, and
    // codes_reglement_ecriture works from g.ligne_journal.
    g.ligne_journal = lit_ligne_listic(n);
    const std::string p = CAISSE::codes_reglement_ecriture();
    g1.set_text_matrix(row, 5,
                       txt::pad_right(g.ligne_journal.code, 3) == "#M#"
                           ? liste_tickets::colonne_reglement_multiple(CAISSE::texte_reglement(g.ligne_journal))
                           : p);
    return;
  }
  if (col == 6) return modif_attrib();
  if (!mode_actif()) return choisit(row);
  switch (mode_clic) {
    case 4:
      // View mode stays on so that several tickets can be looked at in a row; visu_ecrit resets
      // the pointer, hence the arrow set again after it.
      visu_ecrit();
      set_mouse_pointer(ui::vbUpArrow);
      return;
    case 8:
      if (jour_cloture(row)) return;
      set_mouse_pointer(ui::vbArrow);
      // The split screen receives the ticket as date and number, such as "05-03-2024:00123". The
      // list is reloaded afterwards because the journal may have changed.
      g.titre_dialogue = g1.text_matrix(row, 0) + ":" + g1.text_matrix(row, 2);
      if (CAISSE::ecran_enregistre("sepatic")) CAISSE::montre_ecran_enregistre("sepatic");
      else message("La division d'un ticket n'est pas disponible sur ce poste.");
      load();
      return;
    case 1: return note(row);
    case 3:
      // Looks at the line just before the total: when it settles a customer's credit, a credit
      // note is refused. modif_ecrit makes a similar test from the row's marker, which covers all
      // of the ticket's lines.
      if (n > 1 && genre_sur_compte(genre_ligne(lit_ligne_listic(n - 1)))) {
        message(
            "Vous ne pouvez pas faire un avoir sur un règlement de crédit, vous devez saisir le réglement de crédit "
            "en négatif !");
        return;
      }
      return modif_ecrit(row);
    case 2: return transfert(row);
    default: return choisit(row);
  }
}

// Hands the ticket back in g: date, number, total line and, when the reference has a customer
// part, the customer's index. The window then closes.
void listic::choisit(int row) {
  const std::string ref = g1.text_matrix(row, 9);
  g.date_document = g1.text_matrix(row, 0);
  g.num_ticket_document = static_cast<int32_t>(txt::val(g1.text_matrix(row, 2)));
  g.ligne_ticket_choisi = static_cast<int32_t>(liste_tickets::ligne_de(ref));
  if (txt::instr(ref, "|") > 0) g.client_document = liste_tickets::client_de(ref);
  unload();
}

// Serves one ticket per press of the button, as the mode is switched off first. g.ligne_journal
// tells gesnote which ticket is meant, and g.note_ticket carries the text between the reading, the
// entry window and the writing.
void listic::note(int row) {
  set_mouse_pointer(ui::vbArrow);
  mode_clic = 0;
  pointeur_haut_ = false;
  Label1.set_caption("");
  const long n = liste_tickets::ligne_de(g1.text_matrix(row, 9));
  g.ligne_journal = lit_ligne_listic(n);
  gesnote::lit_ecrit_note("LIT");
  // No lock is held while this window is open, since the user may take any time to type; the lock
  // is taken only once the text is known.
  ui::the<saisinot99>().show_modal();
  gesnote::lit_ecrit_note("ECRIT");
  const bool vide = txt::trim(g.note_ticket).empty();
  // The mark goes on the line as it is now, under the journal's lock.
  CAISSE::EcritureJournal ecriture;
  if (!ecriture.ok()) {
    message("La marque de note n'a pas pu être écrite : " + ecriture.erreur());
    g.note_ticket.clear();
    return;
  }
  enr_journal_ventes l = ecriture.lit_ligne(n);
  std::string m = l.marques;
  if (vide) {
    // The mark gives way to a blank instead of being cut out, so the marks after it keep their
    // position.
    if (const int p = txt::instr(m, "§"); p > 0) m = txt::left(m, p - 1) + " " + txt::mid(m, p + 1);
  } else if (txt::instr(m, "§") == 0) {
    m = txt::trim(m) + " §";
    g1.set_cell_picture(row, 3, ressources().p11[28].picture());
  }
  // Changing the words of an existing note leaves the mark as it was, and the journal line is then
  // not rewritten.
  if (m != l.marques) {
    l.marques = m;
    if (!ecriture.ecrit_ligne(n, l) || !ecriture.termine())
      message("La marque de note n'a pas pu être écrite : " + ecriture.erreur());
  }
  g.note_ticket.clear();
}

// Moves an anonymous ticket to a customer's account in three steps: the index goes into the total
// line, the customer's figures are updated, then the row is adjusted without reloading. A ticket
// of zero or one that already has a customer is refused.
void listic::transfert(int row) {
  set_mouse_pointer(ui::vbArrow);
  mode_clic = 0;
  pointeur_haut_ = false;
  Label1.set_caption("");
  if (txt::val(g1.text_matrix(row, 4)) == 0) {
    message("Transfert de ticket a zéro impossible !");
    return;
  }
  const long n = liste_tickets::ligne_de(g1.text_matrix(row, 9));
  constexpr const char* deja =
      "Ce ticket est déja attribué à un client, vous pouvez dissocier ce ticket du client en cours en allant dans sa "
      "fiche et dans l'historique !";
  // The customer index as the journal holds it now, not as the row was listed.
  if (std::lround(lit_ligne_listic(n).quantite) != 0) {
    message(deja);
    return;
  }
  g.texte_travail.clear();
  ui::the<lit_cli>().show_modal();
  const std::string reponse = g.texte_travail;
  if (txt::trim(reponse).empty()) return;
  // The index is read from character 82 of the answer; the first 75 characters hold the name shown
  // in the question.
  const auto client = static_cast<int32_t>(txt::val(txt::mid(reponse, 82)));
  message("Confirmez le transfert du ticket sur le compte " + txt::trim(txt::left(reponse, 75)) + " ?", 4);
  if (g.msg_reponse != 6) return;
  enr_journal_ventes l;
  editavoo_avoir::Repris repris;  // what its partial credit notes already took off the ticket
  {
    CAISSE::EcritureJournal ecriture;
    if (!ecriture.ok()) {
      message("Le transfert n'a pas pu être écrit : " + ecriture.erreur());
      return;
    }
    l = ecriture.lit_ligne(n);
    if (std::lround(l.quantite) != 0) {
      message(deja);
      return;
    }
    repris = editavoo_avoir::repris_par_avoirs(ecriture, n);
    l.quantite = static_cast<float>(client);
    if (!ecriture.ecrit_ligne(n, l) || !ecriture.termine()) {
      message("Le transfert n'a pas pu être écrit : " + ecriture.erreur());
      return;
    }
  }
  // The ticket now counts in the customer's visits, purchases, loyalty and points, for what its
  // partial credit notes left of it; a ticket credited in full adds nothing.
  const int p = txt::instr(l.marques, "#PTS");
  // "#PTS12" in the marks gives 12 points, and no mark gives 0. What the credit notes took back is
  // added, not subtracted, so it comes with its own sign.
  const double points = (p > 0 ? txt::val(txt::mid(l.marques, p + 4)) : 0) + repris.points;
  if (!repris.entier)
    boncadoimp::enregistre_utilisation_carte(
        std::to_string(client), formate_montant(l.montant + repris.montant, g.format_montant), formate_montant(points, "0"),
        formate_montant(avoir_ticket::montant_fidelite(n, l.montant) + repris.montant, g.format_montant));
  const enr_fiche f = GES_CLI::lit_fiche_client(client);
  g1.set_text_matrix(row, 3, txt::trim(f.nom) + " " + txt::trim(f.adresse_3));
  g1.set_cell_back_colour(row, 3, kVertListic);
  const std::string ref = g1.text_matrix(row, 9);
  // The reference must carry the new customer as well, or choisit would hand back the old index.
  // The marker is kept because credit notes depend on it.
  g1.set_text_matrix(row, 9, liste_tickets::reference(n, static_cast<float>(client), liste_tickets::marque_de(ref)));
}

// Runs its checks before asking anything: the user's right, the row's marker, then whether the
// ticket is itself a credit note. Once the whole or partial note has been dealt with, the window
// closes.
void listic::modif_ecrit(int row) {
  set_mouse_pointer(ui::vbArrow);
  Label1.set_caption("");
  mode_clic = 0;
  pointeur_haut_ = false;
  // A credit note, whole or partial, is a correction of a recorded ticket: right 3.
  if (!CAISSE::droit_ou_refus(3, "Avoir sur ticket")) {
    message("Vous n'avez pas l'autorisation de générer un avoir (droit 3 de l'utilisateur) !");
    return;
  }
  const std::string ref = g1.text_matrix(row, 9);
  // The marker follows "[" directly, as in "1234|0[*  ". It was set by charge from the ticket's
  // article lines.
  if (txt::instr(ref, "[*") > 0) {
    message(
        "Vous ne pouvez pas faire un avoir sur un ticket comportant un reglement par carte de paiement interne, un bon "
        "cadeau ou un déblocage de cagnotte, vous devez saisir un ticket manuel en négatif !");
    return;
  }
  if (txt::instr(ref, "[%") > 0) {
    message(
        "Vous ne pouvez pas faire un avoir sur un règlement de crédit, vous devez effectuer un règlement de crédit avec "
        "la somme en négatif dans la caisse !");
    return;
  }
  const long n = liste_tickets::ligne_de(ref);
  // A credit note is not credited: said before any question (the writers refuse it too).
  {
    // The lock is held for this test alone and given up before the question, which can wait on the
    // user for long. If it cannot be had, the test is skipped here.
    CAISSE::EcritureJournal ecriture;
    if (ecriture.ok()) {
      if (const std::string refus = editavoo_avoir::refus_avoir_d_avoir(ecriture, n); !refus.empty()) {
        message(refus);
        return;
      }
    }
  }
  message("ON|Voulez vous un avoir sur la totalité du ticket ?", 4);
  if (g.msg_reponse == 6) {
    avoir_ticket::genere_avoir(n, g1.text_matrix(row, 0), g1.text_matrix(row, 2));
  } else {
    const enr_journal_ventes t = lit_ligne_listic(n);
    // The partial credit note receives date and number in one text, such as "05-03-2024|000123",
    // with six digits for the number.
    g.titre_dialogue = txt::left(t.date, 10) + "|" + txt::zeros(t.num_ticket, 6);
    if (CAISSE::ecran_enregistre("editavoo")) CAISSE::montre_ecran_enregistre("editavoo");
    else message("L'avoir partiel n'est pas disponible sur ce poste.");
  }
  // A blank date tells the caller that no ticket was chosen, although the window closes as it does
  // after a choice.
  g.date_document.clear();
  unload();
}

// ---- Seller attribution ----

void listic::select_uuu() {
  const int choisi = static_cast<int>(txt::val(Labelx7.caption()));
  for (int r = 0; r < 20 && r < g8.rows(); ++r) g8.set_cell_back_colour(r, 0, r == choisi ? kOrangeListic : kBlancListic);
}

// Opens the seller panel on the current row's ticket: the users in g8 on the right, the ticket's
// article lines in g9 on the left.
void listic::modif_attrib() {
  set_mouse_pointer(ui::vbArrow);
  g8.clear();
  g8.set_rows(20);
  g8.set_cols(1);
  g8.set_fixed_rows(0);
  g8.set_fixed_cols(0);
  g8.set_col_width(0, std::max(0, g8.width() - 280));
  // User u always stands on row u - 1, and a user without a name leaves an empty row. Closing the
  // gaps would break the rule that the row plus 1 is the seller's number.
  for (int u = 1; u <= 20; ++u)
    if (!txt::trim(g.noms_utilisateurs[u]).empty())
      g8.set_text_matrix(u - 1, 0, txt::zeros(u, 2) + " : " + txt::trim(g.noms_utilisateurs[u]));
  select_uuu();

  const long n = liste_tickets::ligne_de(g1.text_matrix(g1.row(), 9));
  // The total line is remembered for attribue_vendeur_tous, which marks it after the article
  // lines.
  Labelw7.set_caption(std::to_string(n));
  const enr_journal_ventes t = lit_ligne_listic(n);
  // Date and ticket number together identify the ticket; walking back while they stay the same
  // finds its first line.
  const auto cle = [](const enr_journal_ventes& l) { return txt::left(l.date, 10) + txt::zeros(l.num_ticket, 5); };
  long f = n;
  while (f > 1 && cle(lit_ligne_listic(f - 1)) == cle(t)) --f;

  g9.clear();
  g9.set_cols(8);
  g9.set_fixed_cols(0);
  g9.set_rows(2);
  constexpr const char* titres[] = {"Ligne", "Montant", "Famille", "Type", "Utilisateur"};
  constexpr int largeurs[] = {0, 1500, 1000, 1500, 3000};
  for (int c = 0; c < 5; ++c) {
    g9.set_text_matrix(0, c, titres[c]);
    g9.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
    if (c > 0) g9.set_col_width(c, largeurs[c]);
  }
  g9.set_col_width(0, std::max(0, g9.width() - 280 - 1500 - 1000 - 1500 - 3000));
  for (int c = 5; c < 8; ++c) g9.set_col_width(c, 0);
  g9.set_col_alignment(1, ui::flexAlignRightCenter);
  g9.set_col_alignment(2, ui::flexAlignCenterCenter);
  int r = 0;
  // Stops before the total line, which is not offered for a click. Lines with a zero amount are
  // left out.
  for (long j = f; j < n; ++j) {
    const enr_journal_ventes l = lit_ligne_listic(j);
    if (l.montant == 0) continue;
    ++r;
    g9.set_rows(r + 1);
    const std::string code = txt::left(l.marques, 2);
    const int u = static_cast<int>(txt::val(code));
    g9.set_text_matrix(r, 0, txt::left(l.libelle, 20));
    // The amount shown is the text held in characters 21 to 30 of the label, formatted again.
    g9.set_text_matrix(r, 1, formate_montant(txt::val(txt::mid(l.libelle, 21, 10)), g.format_montant) + " ");
    g9.set_text_matrix(r, 2, txt::left(l.code, 1));
    g9.set_text_matrix(r, 3, txt::left(l.code, 1) == "V" ? "Ventes" : "Prestations");
    // A code outside 1 to 20 is shown without a name, which keeps the index inside the users read
    // here.
    g9.set_text_matrix(r, 4, code + " : " + (u >= 1 && u <= 20 ? txt::trim(g.noms_utilisateurs[u]) : ""));
    // Column 7 has no width and holds the journal line behind the row, the one attribue_ligne
    // rewrites.
    g9.set_text_matrix(r, 7, std::to_string(j));
    for (int c = 0; c <= 4; ++c) g9.set_cell_picture(r, c, ressources().lisbar[r % 2].picture());
  }
  // The frame comes first so that the controls raised after it end up in front.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Frame2, &g9, &g8, &Label9[0], &Label9[1]}) {
    c->set_visible(true);
    c->zorder(0);
  }
  for (int i : {11, 12}) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&bt_prog[i], &im_prog[i], &li_prog[i]}) {
      c->set_visible(true);
      c->zorder(0);
    }
  }
}

// Gives the chosen seller to one article line. The header and rows without a journal line number
// are ignored, and the grid changes only once the journal has been written.
void listic::attribue_ligne(int row) {
  const long j = static_cast<long>(txt::val(g9.text_matrix(row, 7)));
  if (row < 1 || j < 1) return;
  const int u = static_cast<int>(txt::val(Labelx7.caption())) + 1;
  CAISSE::EcritureJournal ecriture;
  if (!ecriture.ok()) {
    message("Le vendeur n'a pas pu être attribué : " + ecriture.erreur());
    return;
  }
  enr_journal_ventes l = ecriture.lit_ligne(j);
  // The first two characters of the marks are the seller's code and the rest is kept: seller 7
  // turns "02 §" into "07 §". Padding to 56 first gives the field a fixed length.
  l.marques = txt::zeros(u, 2) + txt::mid(txt::pad_right(l.marques, 56), 3);
  if (!ecriture.ecrit_ligne(j, l) || !ecriture.termine()) {
    message("Le vendeur n'a pas pu être attribué : " + ecriture.erreur());
    return;
  }
  g9.set_text_matrix(row, 4, txt::zeros(u, 2) + " : " + txt::trim(g.noms_utilisateurs[u]));
}

// Marks the article lines one after the other, each under its own lock, then the total line under
// another. A line that fails shows its message and the next ones are still tried, so the ticket
// can end up partly changed.
void listic::attribue_vendeur_tous() {
  for (int r = 1; r < g9.rows(); ++r)
    if (txt::val(g9.text_matrix(r, 7)) > 0) attribue_ligne(r);
  const long n = static_cast<long>(txt::val(Labelw7.caption()));
  if (n < 1) return;
  const int u = static_cast<int>(txt::val(Labelx7.caption())) + 1;
  CAISSE::EcritureJournal ecriture;
  if (!ecriture.ok()) return message("Le vendeur n'a pas pu être attribué : " + ecriture.erreur());
  enr_journal_ventes t = ecriture.lit_ligne(n);
  t.marques = txt::zeros(u, 2) + txt::mid(txt::pad_right(t.marques, 56), 3);
  // The seller mark of a total line is sealed: the line is resealed, with its event.
  if (!Modclclry::reecrit_ligne_scellee(ecriture, n, t))
    return message("Le vendeur n'a pas pu être attribué : " + Modclclry::erreur());
  if (!ecriture.termine()) return message("Le vendeur n'a pas pu être attribué : " + ecriture.erreur());
  // The panel lies over the list, so the current row is still the ticket it was opened for. Column
  // 6 shows the two-digit code, as after a reload.
  g1.set_text_matrix(g1.row(), 6, txt::zeros(u, 2));
}
