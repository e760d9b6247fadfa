/*
 * Lets the user set up the three payment keys of the till and the switch that activates them.
 * load() fills one icon palette shared by three grids, seeds the parameter records if they were
 * never set, then shows the stored keys. The edits live only in the captions of the controls and
 * in a hidden check box until the end button runs enregistre_boutons(). That method writes two
 * records per key plus the switch file, and the form closes only if all of these writes succeed.
 */
#include "settings/touches_fonction/modi_rrr.h"

#include <cstdlib>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/icc.h"
#include "common/posts/fin_programme.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "platform/ui/keys.h"
#include "settings/touches_fonction/place_touche.h"

namespace touches_fonction {

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;

// The three frames start at 480, 5340 and 10200. Each is 4620 wide, which leaves a gap of 240
// between neighbours.
constexpr int kCadreGaucheModiRrr = 480, kCadrePasModiRrr = 4860, kCadreHautModiRrr = 1080;
constexpr int kCadreLargeurModiRrr = 4620, kCadreHauteurModiRrr = 6600;
// Thirty cells for the 20 icons of liste_palette(). A longer list needs more rows here, because
// load() places the icons by dividing by the number of columns.
constexpr int kLignesPaletteModiRrr = 5, kColonnesPaletteModiRrr = 6;
constexpr ui::FontDef kTexteModiRrr{"Arial", 9.75, true};
constexpr ui::Style kLibreModiRrr{.transparent = true, .word_wrap = true};

// The stored defaults of records 670 to 676, in that order.
constexpr const char* kDefautsModiRrr[] = {"#2#NO",   "CB :110  :8421504", "Carte Banc", "CHQ:112  :8421504",
                                           "Chèques", "ESP:115  :8421504", "Espèces"};

// Everything that belongs to key i carries index i in its control array, so the click handlers can
// pass the index straight on to the methods.
const std::vector<ControlDef>& table_modi_rrr() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v = {
        {"Label1", 0, Kind::label, 480, 300, 14400, 600,
         "Cliquez sur le mode de reglement puis sur les icones pour modifier les trois boutons de reglement principaux "
         "de la caisse",
         {"Arial", 12, true}, "", {.alignment = ui::vbCenter, .transparent = true, .word_wrap = true}},
    };
    const char* titres[] = {"Bouton Règlement F1", "Bouton Règlement F2", "Bouton Règlement F3"};
    for (int i = 0; i < modi_rrr::nombre_touches; ++i) {
      const int x = kCadreGaucheModiRrr + kCadrePasModiRrr * i, y = kCadreHautModiRrr;
      v.push_back({"Frame1", i, Kind::frame, x, y, kCadreLargeurModiRrr, kCadreHauteurModiRrr, titres[i], kTexteModiRrr});
      // Centres a control 1635 wide in the frame: (4620 - 1635) / 2 gives 1492 in whole numbers.
      const int bx = x + (kCadreLargeurModiRrr - 1635) / 2, by = y + 420;
      ajoute_place_touche(v, i, bx, by);
      v.push_back({"Label5", i, Kind::label, x + 240, y + 1500, 4140, 480,
                   "Code du mode de règlement, cliquez pour choisir dans la liste", kTexteModiRrr, "",
                   {.alignment = ui::vbCenter, .transparent = true, .word_wrap = true}});
      v.push_back({"Label6", i, Kind::label, x + (kCadreLargeurModiRrr - 1635) / 2, y + 2040, 1635, 450, "XXX",
                   {"Arial", 14.25, true}, "",
                   {.back = ui::rgb(255, 255, 255), .alignment = ui::vbCenter, .border_style = 1}});
      v.push_back({"g1", i, Kind::grid, x + (kCadreLargeurModiRrr - 4020) / 2, y + 2700, 4020, 3060});
      v.push_back({"Label3", i, Kind::label, x + 360, y + 5940, 1800, 360, "Icone :", kTexteModiRrr, "", kLibreModiRrr});
      v.push_back({"Label4", i, Kind::label, x + 2280, y + 5940, 1200, 360, "0", kTexteModiRrr, "", kLibreModiRrr});
    }
    v.push_back({"oui", 0, Kind::image, 480, 9300, 1125, 300, "", {}, "", {.stretch = true}});
    v.push_back({"Label2", 0, Kind::label, 1740, 9300, 9000, 360,
                 "Activer les boutons de règlement personnalisés sur la caisse. ", kTexteModiRrr, "", kLibreModiRrr});
    // Never shown: it holds the state of the switch, while the image "oui" displays it and takes
    // the clicks.
    v.push_back({"Check1", 0, Kind::check_box, 0, 0, 300, 300, "", {}, "", {.visible = false}});
    bouton_prog::ajoute_place_bouton(v, 0, 14040, 9720);
    return v;
  }();
  return t;
}

}  // namespace

// Five separate icons followed by 190 to 204, which makes 20 entries of three digits and a bar.
// load() relies on that fixed width to read them.
std::string modi_rrr::liste_palette() {
  std::string l = "110|112|113|114|117|";
  for (int n = 190; n <= 204; ++n) l += txt::zeros(n, 3) + "|";
  return l;
}

// The image and the caption of the end button are wired separately, so a click on either one
// saves.
modi_rrr::modi_rrr() : ui::Form("modi_rrr") {
  set_caption("Choix des boutons de règlement");
  set_border_style(1);
  apply(table_modi_rrr());
  g1.on_click = [this](int i) { choisit_icone(i); };
  Label6.on_click = [this](int i) { choisit_mode(i); };
  li_prog2.on_click = [this](int i) { change_libelle(i); };
  oui.on_click = [this](int) {
    Check1[0].set_value(Check1[0].value() == 0 ? 1 : 0);
    affiche_oui();
  };
  bt_prog.on_click = [this](int i) {
    if (i == 0) enregistre_boutons();
  };
  li_prog.on_click = [this](int i) {
    if (i == 0) enregistre_boutons();
  };
}

// Cells without an icon hold 0, the same answer as for a position out of range. One palette is
// enough because the three grids show identical content.
int modi_rrr::icone_palette(int ligne, int colonne) const {
  if (ligne < 0 || ligne > 6 || colonne < 0 || colonne > 6) return 0;
  return palette_[static_cast<size_t>(ligne)][static_cast<size_t>(colonne)];
}

// Cells are filled only after the grids have their rows and columns, and the stored keys are read
// only after the defaults exist, so a first opening already shows complete keys.
void modi_rrr::load() {
  lus_ = m_switchi::Lus();
  echec_ = false;
  for (auto& rang : palette_) rang.fill(0);
  // 1: the work area, the colours, the end button.
  etape([this] { gesecra::plein_ecran(*this); });
  etape([this] { gesecra::applique_couleurs(*this); });
  etape([this] { bouton_prog::affiche_bouton_prog(*this, "000:108:Fin"); });
  // 2: the palette, in each key's grid.
  icc& r = ressources();
  for (int i = 0; i < nombre_touches; ++i)
    etape([&] {
      ui::Grid& grille = g1[i];
      grille.set_rows(kLignesPaletteModiRrr);
      grille.set_cols(kColonnesPaletteModiRrr);
      grille.set_fixed_rows(0);
      grille.set_fixed_cols(0);
      grille.set_top_row(0);
      for (int l = 0; l < kLignesPaletteModiRrr; ++l) grille.set_row_height(l, 600);
    });
  std::string liste = liste_palette();
  for (int k = 0; txt::instr(liste, "|") > 0; ++k) {
    const int n = static_cast<int>(txt::val(txt::left(liste, 3)));
    liste = txt::mid(liste, 5);
    // Counts cells from left to right, then down. Icon 190 is the sixth entry, so k = 5 puts it in
    // row 0, column 5, and 191 with k = 6 starts row 1.
    const int ligne = k / kColonnesPaletteModiRrr, colonne = k % kColonnesPaletteModiRrr;
    palette_[static_cast<size_t>(ligne)][static_cast<size_t>(colonne)] = n;
    for (int i = 0; i < nombre_touches; ++i)
      etape([&] {
        ui::Grid& grille = g1[i];
        grille.set_col_width(colonne, 600);
        grille.set_cell_picture(ligne, colonne, r.p11[n].picture());
        grille.set_cell_picture_alignment(ligne, colonne, ui::flexAlignCenterCenter);
      });
  }
  // 3: the defaults, once per data folder.
  etape([this] {
    // The marker record decides whether the defaults are written. enregistre_boutons() writes
    // records 671 to 676 and leaves the marker alone, so keys saved by the user are not replaced
    // by the defaults at the next opening.
    if (txt::left(CAIS_INI::lit_parametre(parametre_marque), 3) == "#2#") return;
    set_mouse_pointer(ui::vbHourglass);
    for (int k = 0; k < 7; ++k) CAIS_INI::ecrit_parametre(parametre_marque + k, kDefautsModiRrr[k]);
    set_mouse_pointer(ui::vbDefault);
  });
  // 4: the three keys as stored.
  for (int i = 0; i < nombre_touches; ++i)
    etape([&] {
      li_prog2[i].set_enabled(true);
      // Key i uses two neighbouring records: 671, 673 and 675 for code and icon, 672, 674 and 676
      // for the label. Padding to 20 makes the column reads below valid for a short or empty
      // record.
      const std::string touche = txt::pad_right(CAIS_INI::lit_parametre(671 + 2 * i), 20);
      const std::string libelle = txt::pad_right(CAIS_INI::lit_parametre(672 + 2 * i), 20);
      Label6[i].set_caption(txt::left(touche, 3));
      // Columns 5 to 7 hold the icon both in the default form "CB :110  :8421504" and in the saved
      // form "CB :110:", so either one can be read here.
      Label4[i].set_caption(txt::mid(touche, 5, 3));
      // Builds a row with the column layout of the function keys, preceded by the key index. The
      // label must be exactly 20 wide for the fields after it to fall in their columns, hence the
      // padding above.
      bouton_prog::affiche_touche_fonction(
          *this, txt::zeros(i, 3) + ":" + txt::mid(touche, 5, 3) + ":" + libelle + ":     :     :/ARTILIST/  :Articles en liste");
    });
  // 5: the switch.
  Check1[0].set_value(std::abs(m_switchi::lit_switch(switch_boutons)));
  affiche_oui();
}

void modi_rrr::query_unload(int& cancel, int mode) {
  // The end button saves and leaves; the close box only once a save has failed.
  if (mode == ui::vbFormControlMenu && !echec_) cancel = 1;
}

// Any value other than 0 selects the second picture. It has to be called after each change of
// Check1, since nothing else refreshes the image.
void modi_rrr::affiche_oui() {
  const int v = std::abs(Check1[0].value());
  etape([&] { oui[0].set_picture(ressources().oui[v == 0 ? 0 : 1].picture()); });
}

void modi_rrr::choisit_icone(int i) {
  const int n = icone_palette(g1[i].row(), g1[i].col());
  etape([&] {
    ic_prog2[i].set_picture(ressources().p11[n].picture());
    ic_prog2[i].set_visible(true);
  });
  // The caption is what gets saved, not the picture. It carries no leading zeros, which
  // enregistre_boutons() adds when writing.
  Label4[i].set_caption(std::to_string(n));
}

void modi_rrr::choisit_mode(int i) {
  // Cleared before the list opens, so that leaving it without a choice gives an empty reply
  // instead of an older text. It is cleared again after reading because g is shared with other
  // screens.
  g.texte_travail.clear();
  CAISSE::montre_ecran_enregistre("sel_typr");
  const std::string reponse = g.texte_travail;
  g.texte_travail.clear();
  if (txt::trim(reponse).empty()) return;
  // The reply carries the code in columns 1 to 3 and the label from column 5, with column 4
  // skipped. The label of the key is replaced too, so a label adapted earlier has to be entered
  // again after a change of payment mode.
  Label6[i].set_caption(txt::left(reponse, 3));
  li_prog2[i].set_caption(txt::trim(txt::mid(reponse, 5)));
}

void modi_rrr::change_libelle(int i) {
  boite_message::message("Adaptez le libellé au bouton ?|" + li_prog2[i].caption(), 129);
  // Reply 2 or a blank text keeps the current label, so this box cannot empty a key. An entry
  // longer than 20 characters shows in full but is cut when saved.
  if (g.msg_reponse == 2 || txt::trim(g.msg_texte).empty()) return;
  li_prog2[i].set_caption(g.msg_texte);
}

// A refused record does not stop the others: the numbers are collected, everything is tried, and
// the outcome is judged once at the end.
void modi_rrr::enregistre_boutons() {
  std::vector<int> refuses;
  auto ecrit = [&](int n, const std::string& texte) {
    // Each text is cut or padded to exactly 20 characters, so a shorter label leaves nothing of a
    // longer one behind it.
    if (!CAIS_INI::ecrit_parametre(n, txt::pad_right(txt::left(texte, 20), 20))) refuses.push_back(n);
  };
  for (int i = 0; i < nombre_touches; ++i) {
    const int icone = static_cast<int>(txt::val(Label4[i].caption()));
    // A key with code "CHQ" and icon 112 is written as "CHQ:112:". The icon goes through a number
    // so that the caption "0" becomes "000" and keeps its three columns.
    ecrit(671 + 2 * i, Label6[i].caption() + ":" + txt::zeros(icone, 3) + ":");
    ecrit(672 + 2 * i, li_prog2[i].caption());
  }
  // The switch is set first and the file saved next. This happens even if some parameters were
  // refused, and its result counts in the test below.
  lus_.ecrit_switch(switch_boutons, std::abs(Check1[0].value()));
  const bool switchs = m_switchi::sauve_switchs();
  if (!refuses.empty() || !switchs) {
    // From here on query_unload() accepts the close box, so a file that keeps refusing does not
    // hold the user on this screen. The flag stays set until the next load().
    echec_ = true;
    std::string liste;
    for (int n : refuses) liste += (liste.empty() ? "" : ", ") + std::to_string(n);
    boite_message::message(
        "Les boutons de règlement n'ont pas pu être enregistrés" +
        (liste.empty() ? std::string(" : le fichier des switchs « switch63.wdo » refuse l'écriture.")
                       : " : le fichier des paramètres « w_cai020.wdo » refuse l'écriture (paramètres n° " + liste + ").") +
        " Cliquez de nouveau sur « Fin » pour réessayer.");
    // The form stays open with its captions intact, and another click on the end button writes all
    // the records again, not only the refused ones.
    return;
  }
  // Reached only when the six records and the switch file have all been written.
  unload();
  fin_programme::termine();
}

}  // namespace touches_fonction
