/*
 * Lets the user place catalogue functions on the till's keys, each change going straight to the
 * command table. One pending row in g.rg_ligne_fonction links the steps: g1_Click puts it there,
 * the modal genprogg can adjust it, and clic_touche stores it through ecrit_rangee, then redraws
 * the slot. When no row is pending, the same click on a filled slot leads to the erasure question.
 * load opens the table and creates the slots before lit_touches draws the stored rows on them. The
 * table stays open until quitte_ecran, and g.fiche_touche serves as the shared record buffer for
 * reads and writes.
 */
#include "settings/touches_fonction/tc_prog.h"

#include <algorithm>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/datafile_records.h"
#include "common/framework/bbignote_commandes.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAIS_INI.h"
#include "platform/ui/host.h"
#include "platform/ui/keys.h"
#include "settings/touches_fonction/catalogue_fonctions.h"
#include "settings/touches_fonction/genprogg.h"
#include "settings/touches_fonction/place_touche.h"

namespace touches_fonction {

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;

// The pages as the till shows them: three columns of seven slots, 1650 twips apart across and
// 960 down; the wide screen's line of three under them.
constexpr int kPage2GaucheTcProg = 10020, kPage1GaucheTcProg = 9900, kPageHautTcProg = 270;
// The wide line starts at 7300, below the foot of a standard page (7215), and ends at 8245 with
// the 945 of a face, inside the wide page's 8775.
constexpr int kPasXTcProg = 1650, kPasYTcProg = 960, kHautLigneLargeTcProg = 7300;
constexpr int kHauteurPageTcProg = 7215, kHauteurPageLargeTcProg = 8775;
constexpr int kIconeEffacementTcProg = 68;
// Columns 0 to 3 show icon, label, key label and help; 6 keeps the whole row and 7 the command
// code, both at zero width.
constexpr int kColonnesTcProg = 10;
constexpr ui::FontDef kTexteTcProg{"Arial", 9.75, true};
constexpr ui::Style kLibreTcProg{.transparent = true, .word_wrap = true};
constexpr ui::Style kCacheTcProg{.visible = false};

const std::vector<ControlDef>& table_tc_prog() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v = {
        {"Label1",
         0,
         Kind::label,
         120,
         240,
         9600,
         360,
         "Choisissez une fonction dans la liste ",
         {"Arial", 12, true},
         "",
         kLibreTcProg},
        {"g1", 0, Kind::grid, 120, 720, 9600, 8760, "", kTexteTcProg},
        {"etadd2", 0, Kind::frame, kPage2GaucheTcProg, kPageHautTcProg, 5040, kHauteurPageTcProg},
        {"etadd1",
         0,
         Kind::frame,
         kPage1GaucheTcProg,
         kPageHautTcProg,
         5160,
         kHauteurPageTcProg,
         "",
         {},
         "",
         kCacheTcProg},
        {"Label13",
         0,
         Kind::label,
         kPage2GaucheTcProg + 120,
         kPageHautTcProg + 6960,
         2400,
         300,
         "Mode 16/9 eme",
         {"Arial", 8},
         "",
         {.visible = false, .transparent = true}},
        {"Command1", 0, Kind::button, 10020, 9150, 1560, 420, "Fonctions 1", kTexteTcProg},
        {"Command2", 0, Kind::button, 11700, 9150, 1560, 420, "Fonctions 2", kTexteTcProg},
        {"Image1", 0, Kind::image, 120, 9720, 480, 480, "", {}, "", {.stretch = true}},
        {"label25", 0, Kind::label, 720, 9780, 3000, 360, "", {"Arial", 12, true}, "", {.transparent = true}},
        {"Label2", 0, Kind::label, 3840, 9780, 3000, 300, "Déposez sur le bouton choisi", kTexteTcProg, "",
         kLibreTcProg},
        {"Image2", 0, Kind::image, 6960, 9660, 1215, 975, "", {}, "", {.stretch = true}},
        {"Label7", 0, Kind::label, 8400, 9780, 900, 360, "", {"Arial", 12, true}, "", {.transparent = true}},
        {"Label3", 0, Kind::label, 120, 10440, 6720, 300, "Cliquez sur 'Effacer' puis sur le bouton à effacer ",
         kTexteTcProg, "", kLibreTcProg},
        {"Image3", 0, Kind::image, 11400, 9660, 1215, 975, "", {}, "", {.stretch = true}},
    };
    ajoute_place_touche(v, 0, kPage2GaucheTcProg, kPageHautTcProg);
    // Slots fill column by column: k = 9 (slot 59) gives column 1, row 2, so left 9900 + 120 +
    // 1650 = 11670 and top 270 + 1920 = 2190. The 120 brings page 1's slots to the same left edge
    // as page 2's, 10020.
    for (int k = 0; k <= 20; ++k)
      ajoute_place_touche(v, tc_prog::premiere_touche_page_1 + k, kPage1GaucheTcProg + 120 + kPasXTcProg * (k / 7),
                     kPageHautTcProg + kPasYTcProg * (k % 7));
    bouton_prog::ajoute_place_bouton(v, 1, 12900, 9720);
    bouton_prog::ajoute_place_bouton(v, 0, 14040, 9720);
    return v;
  }();
  return t;
}

bool large() { return g.mode_ecran_large == 1; }

std::string trois_chiffres(int n) { return txt::zeros(n, 3); }

// Record n + 1 read into g.fiche_touche, its row replaced and written back; the other fields
// stay as read. False, with the reason told, when the table refuses the write.
bool ecrit_rangee(int n, const std::string& ligne) {
  recfile::File& table = bbignote::commandes_programmables();
  if (!table.is_open()) {
    boite_message::message("La table des touches programmables (" + std::string(bbignote::nom_commandes_programmables) +
                           ") ne peut pas être ouverte : le bouton n'a pas été modifié.");
    return false;
  }
  g.fiche_touche = enr_article::read(table, n + 1);
  g.fiche_touche.zone_infos = ligne_placee(ligne);
  // A write counts only once flushed; if either step fails, the caller leaves the slot and the
  // pending choice as they were.
  if (g.fiche_touche.write(table, n + 1) && table.flush()) return true;
  boite_message::message("Le bouton " + std::to_string(n) + " n'a pas pu être enregistré dans la table des touches (" +
                         std::string(bbignote::nom_commandes_programmables) + ") : " + table.error());
  return false;
}

}  // namespace

tc_prog::tc_prog() : ui::Form("tc_prog") {
  set_caption("Touches Programmables");
  set_border_style(1);
  apply(table_tc_prog());
  g1.on_click = [this] { g1_Click(); };
  // The labels lie over the face, so they carry the same handler; a click on the text must reach
  // the slot too.
  bt_prog2.on_click = [this](int n) { clic_touche(n); };
  li_prog2.on_click = [this](int n) { clic_touche(n); };
  lj_prog2.on_click = [this](int n) { clic_touche(n); };
  Command1.on_click = [this] { montre_page_1(); };
  Command2.on_click = [this] { montre_page_2(); };
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
}

void tc_prog::load() {
  // 1 and 2: the work area, nothing pending, the command table.
  etape([this] { gesecra::plein_ecran(*this); });
  // The pending row lives in g and can outlast the screen; left there, it would be placed by the
  // first slot clicked.
  efface_lien();
  // Back to row 0, or a second load would fill the grid from where the first one stopped.
  lignes_ajoutees_ = 0;
  if (!bbignote::ouvre_commandes_programmables())
    boite_message::message("La table des touches programmables (" + std::string(bbignote::nom_commandes_programmables) +
                           ") ne peut pas être ouverte : les boutons ne peuvent pas être modifiés.");
  // 3: the page's height from the wide-screen flag; the arrows.
  g.mode_ecran_large = static_cast<int16_t>(txt::val(CAIS_INI::lit_parametre(92)));
  etadd2.set_height(large() ? kHauteurPageLargeTcProg : kHauteurPageTcProg);
  Label13.set_visible(large());
  icc& r = ressources();
  etape([&] { Image2.set_picture(r.fll[0].picture()); });
  etape([&] { Image3.set_picture(r.fll[0].picture()); });
  // 4 and 5: the bar, the slots.
  for (const char* b : {"000:108:Fin", "001:133:Effacer"}) etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  etape([this] { cree_touches(); });
  // 6: the catalogue.
  etape([this] {
    g1.clear();
    g1.set_cols(kColonnesTcProg);
    g1.set_rows(lignes_initiales);
    g1.set_fixed_rows(0);
    g1.set_fixed_cols(0);
    g1.set_top_row(0);
    // The help column takes the rest, less the scroll bar and the grid's borders.
    const int largeurs[kColonnesTcProg] = {600, 2000, 1000, std::max(0, g1.width() - 3600 - 280 - 60), 0, 0, 0, 0, 0, 0};
    // At the table's width of 9600 the help column gets 9600 - 3600 - 280 - 60 = 5660; the floor
    // of 0 keeps a narrow grid from a negative width.
    for (int c = 0; c < kColonnesTcProg; ++c) g1.set_col_width(c, largeurs[c]);
    for (int c = 1; c <= 3; ++c) g1.set_col_alignment(c, ui::flexAlignCenterCenter);
    for (const std::string& ligne : catalogue_fonctions()) ajoute_g1(ligne);
  });
  // 7: the stored rows, each slot showing its command code when pointed at.
  lit_touches(0, large() ? derniere_touche_large : derniere_touche_page_2);
  // cree_touches gives this face to page 2's slots only, so page 1's get it here, before their
  // rows are drawn.
  for (int n = premiere_touche_page_1; n <= derniere_touche_page_1; ++n)
    etape([&] { bt_prog2[n].set_picture(r.bt_fonc[46].picture()); });
  lit_touches(premiere_touche_page_1, derniere_touche_page_1);
  g.fiche_touche = enr_article{};
  // 8: page "Fonctions 2" first.
  etadd1.set_visible(false);
  etadd2.set_visible(true);
}

// Turns down the window's close box, so that leaving goes through quitte_ecran, which closes the
// command table first.
void tc_prog::query_unload(int& cancel, int mode) {
  // "Fin" is the way out; each change is already written.
  if (mode == ui::vbFormControlMenu) cancel = 1;
}

void tc_prog::place_touche(int n, int gauche, int haut) {
  // Measured before the loop: the face moves first, and an offset read after that would be zero
  // for the icon and labels.
  const int dx = gauche - bt_prog2[n].left(), dy = haut - bt_prog2[n].top();
  for (ui::Control* c : {static_cast<ui::Control*>(&bt_prog2[n]), static_cast<ui::Control*>(&ic_prog2[n]),
                         static_cast<ui::Control*>(&li_prog2[n]), static_cast<ui::Control*>(&lj_prog2[n])})
    c->move(c->left() + dx, c->top() + dy);
}

void tc_prog::cree_touches() {
  icc& r = ressources();
  Label13.set_holder(&etadd2);
  for (int n = 1; n <= derniere_touche_large; ++n) {
    bt_prog2.load(n);
    ic_prog2.load(n);
    li_prog2.load(n);
    lj_prog2.load(n);
    if (n <= derniere_touche_page_2) {
      // Slot 16 goes to column 2, row 2: 3300 across and 1920 down from the page's corner. Slot 0
      // already stands at that corner from the table.
      place_touche(n, etadd2.left() + kPasXTcProg * (n / 7), etadd2.top() + kPasYTcProg * (n % 7));
    } else {
      place_touche(n, etadd2.left() + kPasXTcProg * (n - 21), etadd2.top() + kHautLigneLargeTcProg);
    }
  }
  for (int n = 0; n <= derniere_touche_page_1; ++n) {
    // No slot has a number from 24 to 49; indexing one would ask for a control never loaded.
    if (!bt_prog2.exists(n)) continue;
    ui::Frame& page = n >= premiere_touche_page_1 ? etadd1 : etadd2;
    for (ui::Control* c : {static_cast<ui::Control*>(&bt_prog2[n]), static_cast<ui::Control*>(&ic_prog2[n]),
                           static_cast<ui::Control*>(&li_prog2[n]), static_cast<ui::Control*>(&lj_prog2[n])})
      c->set_holder(&page);
    if (n >= premiere_touche_page_1) continue;
    bt_prog2[n].set_picture(r.bt_fonc[46].picture());
    // The wide screen's line lies below a standard page: it is not seen there.
    bt_prog2[n].set_visible(n <= derniere_touche_page_2 || large());
    bt_prog2[n].zorder(0);
  }
}

void tc_prog::lit_touches(int premiere, int derniere) {
  recfile::File& table = bbignote::commandes_programmables();
  if (!table.is_open()) return;
  for (int n = premiere; n <= derniere; ++n)
    etape([&] {
      g.fiche_touche = enr_article::read(table, n + 1);
      const std::string ligne = txt::trim(g.fiche_touche.zone_infos);
      // Leaves this slot's step only: an empty record keeps the bare face and the loop goes on.
      if (ligne.empty()) return;
      bouton_prog::affiche_touche_fonction(*this, trois_chiffres(n) + ":" + ligne);
      bt_prog2[n].set_tooltip(txt::trim(txt::mid(ligne, 38, 12)));
    });
}

// The row has fixed places, counted from 1: icon 1 to 3, label 5 to 24, the two key label lines at
// 26 to 30 and 32 to 36, command code 38 to 49, help from 51 up to a "|".
void tc_prog::ajoute_g1(const std::string& ligne) {
  const int r = lignes_ajoutees_++;
  if (r >= g1.rows()) g1.set_rows(r + 1);
  g1.set_row_height(r, 600);
  const int icone = static_cast<int>(txt::val(txt::left(ligne, 3)));
  if (icone >= 0 && icone < icc::nombre_p11) {
    g1.set_cell_picture(r, 0, ressources().p11[icone].picture());
    g1.set_cell_picture_alignment(r, 0, ui::flexAlignCenterCenter);
  }
  g1.set_text_matrix(r, 1, txt::trim(txt::mid(ligne, 5, 20)));
  g1.set_text_matrix(r, 2, txt::trim(txt::mid(ligne, 26, 5)) + "\r\n" + txt::trim(txt::mid(ligne, 32, 5)));
  std::string aide = txt::mid(ligne, 51);
  if (const int barre = txt::instr(aide, "|"); barre > 0) aide = txt::left(aide, barre - 1);
  g1.set_text_matrix(r, 3, txt::trim(aide));
  // Kept uncut and untrimmed, since g1_Click hands it on and its fields are found by position.
  g1.set_text_matrix(r, 6, ligne);
  g1.set_text_matrix(r, 7, txt::mid(ligne, 38, 12));
}

void tc_prog::efface_lien() {
  Image1.set_picture(ressources().vide.picture());
  label25.set_caption("");
  g.rg_ligne_fonction.clear();
}

// No flag is set: the emptied pending row is what makes clic_touche take the erasure path; icon
// and label only tell the user.
void tc_prog::arme_effacement() {
  Image1.set_picture(ressources().p11[kIconeEffacementTcProg].picture());
  label25.set_caption("(Effacer)");
  g.rg_ligne_fonction.clear();
}

void tc_prog::g1_Click() {
  const int r = g1.row();
  if (r < 0 || r >= g1.rows()) return;
  const std::string ligne = g1.text_matrix(r, 6);
  // The grid starts with 61 rows, so those past the catalogue's end can be blank; a click there
  // keeps the current choice.
  if (txt::trim(ligne).empty()) return;
  g.rg_ligne_fonction = ligne;
  ui::the<genprogg>().show_modal();
  // Read again from g, not from ligne, to show the row as genprogg left it.
  label25.set_caption(txt::trim(txt::mid(g.rg_ligne_fonction, 5, 20)));
  const int icone = static_cast<int>(txt::val(txt::left(g.rg_ligne_fonction, 3)));
  if (icone >= 0 && icone < icc::nombre_p11) Image1.set_picture(ressources().p11[icone].picture());
}

void tc_prog::clic_touche(int n) {
  Label7.set_caption(std::to_string(n));
  const std::string attente = g.rg_ligne_fonction;
  // A pending row comes first: it replaces a filled slot's function without a question.
  if (!attente.empty()) {
    // The pending function stays chosen when the table refuses it.
    if (!ecrit_rangee(n, attente)) return;
    bouton_prog::affiche_touche_fonction(*this, trois_chiffres(n) + ":" + ligne_placee(attente));
    efface_lien();
    return;
  }
  if (txt::trim(li_prog2[n].caption()).empty()) {
    efface_lien();
    return;
  }
  boite_message::message("Confirmez l'effacement du bouton ?", 4);
  // 6 is the Yes of the Yes/No box (style 4); after No, nothing is written and the erasure icon
  // stays.
  if (g.msg_reponse != 6) return;
  // The record goes first; the slot is blanked on screen once the table has accepted the empty
  // row.
  if (!ecrit_rangee(n, "")) return;
  li_prog2[n].set_caption("");
  lj_prog2[n].set_caption("");
  ic_prog2[n].set_picture(ressources().vide.picture());
  efface_lien();
}

void tc_prog::montre_page(ui::Frame& montree, ui::Frame& cachee, int gauche) {
  montree.move(gauche, kPageHautTcProg);
  montree.set_visible(true);
  montree.zorder(0);
  cachee.set_visible(false);
  ui::do_events();
}

void tc_prog::montre_page_1() { montre_page(etadd1, etadd2, kPage1GaucheTcProg); }
void tc_prog::montre_page_2() { montre_page(etadd2, etadd1, kPage2GaucheTcProg); }

void tc_prog::quitte_ecran() {
  bbignote::ferme_commandes_programmables();
  unload();
}

// The index comes from the bar's strings in load: 000 is Fin, 001 Effacer; another index does
// nothing.
void tc_prog::bouton(int i) {
  if (i == 0) quitte_ecran();
  else if (i == 1) arme_effacement();
}

}  // namespace touches_fonction
