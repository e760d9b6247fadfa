/*
 * Lets the user tick families for fourteen groupings in a grid, rename the groupings and pick one.
 * The grid only mirrors the parameter file: load() fills it from there, ticks and names are
 * written there at once, and valide_groupement reads the choice back from it and not from the
 * cells. courant_ is the marked row, which load() sets to 1 and a click in column 0 moves. The
 * choice leaves through the globals, which are filled before the form closes.
 */
#include "till/statistics/sel_ana.h"

#include <string>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAIS_INI.h"
#include "platform/ui/pointers.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;

constexpr ui::FontDef kTexteSelAna{"Arial", 9.75, true};
constexpr int kLargeurFamilleSelAna = 600;
constexpr int kHauteurEnteteSelAna = 600;
constexpr int kHauteurLigneSelAna = 540;
// What the grid's frame takes of its width.
constexpr int kBordSelAna = 60;

const std::vector<ControlDef>& table_sel_ana() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v = {
        {"g1", 0, Kind::grid, 120, 120, 15120, 9060},
        {"Label1", 0, Kind::label, 120, 9360, 10800, 555,
         "Cliquez pour corriger un nom de tableau, puis cliquez sur la premiere colonne.", kTexteSelAna, "",
         {.transparent = true, .word_wrap = true}},
        {"Label2", 0, Kind::label, 120, 9960, 10800, 555,
         "Cliquez sur les colones pour valider ou dévalider les familles pour l'analyse", kTexteSelAna, "",
         {.transparent = true, .word_wrap = true}},
    };
    bouton_prog::ajoute_place_bouton(v, 0, 14040, 9360);
    bouton_prog::ajoute_place_bouton(v, 1, 12900, 9360);
    bouton_prog::ajoute_place_bouton(v, 2, 11760, 9360);
    return v;
  }();
  return t;
}

std::string nom_groupement_sel_ana(int n) { return txt::trim(CAIS_INI::lit_parametre(sel_ana::parametre_noms + n)); }

// Padded to 20 so that each family has its character, even when the parameter is shorter or empty.
std::string familles_sel_ana(int n) {
  return txt::pad_right(CAIS_INI::lit_parametre(sel_ana::parametre_familles + n), 20);
}

const pic::Picture& icone_sel_ana(int n) { return ressources().p11[n].picture(); }

}  // namespace

sel_ana::sel_ana() : ui::Form("sel_ana") {
  set_caption("Sélection Analytique");
  move(left(), top(), gesecra::largeur_ecran, gesecra::hauteur_ecran);
  apply(table_sel_ana());
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  g1.on_click = [this] { clic_cellule(g1.row(), g1.col()); };
}

void sel_ana::load() {
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  // Cleared on opening, so a cancelled selection leaves no name behind from an earlier one.
  g.nom_edition_analytique.clear();
  courant_ = 0;
  g1.set_cols(21);
  g1.set_rows(nombre_groupements + 1);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  g1.set_row_height(0, kHauteurEnteteSelAna);
  for (int n = 1; n <= nombre_groupements; ++n) g1.set_row_height(n, kHauteurLigneSelAna);
  g1.set_col_alignment(0, ui::flexAlignCenterCenter);
  etape([&] {
    bouton_prog::affiche_bouton_prog(*this, "000:124:Valider");
    bouton_prog::affiche_bouton_prog(*this, "001:129:annuler");
    bouton_prog::affiche_bouton_prog(*this, "002:147:Corriger");
  });
  const ui::Font petite{"Arial", 8};
  for (int j = 1; j <= 20; ++j) {
    g1.set_col_width(j, kLargeurFamilleSelAna);
    g1.set_cell_font(0, j, petite);
    g1.set_text_matrix(0, j, txt::mid(g.tab_noms_taux[static_cast<size_t>(j - 1)], 3));
  }
  // The name column takes what is left: 15120 - 60 - 20 * 600 = 3060.
  g1.set_col_width(0, g1.width() - kBordSelAna - 20 * kLargeurFamilleSelAna);
  for (int n = 1; n <= nombre_groupements; ++n) {
    g1.set_text_matrix(n, 0, nom_groupement_sel_ana(n));
    const std::string familles = familles_sel_ana(n);
    for (int j = 1; j <= 20; ++j) {
      const bool incluse = txt::mid(familles, j, 1) != " ";
      g1.set_cell_picture(n, j, icone_sel_ana(incluse ? icone_incluse : icone_exclue));
      g1.set_cell_picture_alignment(n, j, ui::flexAlignCenterCenter);
    }
  }
  courant_ = 1;
  g1.set_cell_picture(1, 0, ressources().lisbar[2].picture());
  g1.set_cell_picture_alignment(1, 0, 0);
  ui::do_events();
}

// The mouse pointer itself is the state of rename mode; there is no flag, so setting the pointer
// elsewhere also starts or ends the mode.
bool sel_ana::mode_correction() const { return mouse_pointer() == ui::vbSizePointer; }

// Family columns toggle in either mode; only column 0 looks at it. The header row 0 is turned away
// first.
void sel_ana::clic_cellule(int ligne, int colonne) {
  if (ligne < 1 || ligne > nombre_groupements) return;
  if (colonne >= 1 && colonne <= 20) {
    bascule_famille(ligne, colonne);
    return;
  }
  if (colonne != 0) return;
  if (mode_correction()) {
    renomme(ligne);
    return;
  }
  // The old mark goes first, so one row at a time carries it; a click on the marked row just sets
  // it again.
  if (courant_ >= 1) {
    g1.set_cell_picture(courant_, 0, icone_sel_ana(icone_exclue));
    g1.set_cell_picture_alignment(courant_, 0, 0);
  }
  courant_ = ligne;
  g1.set_cell_picture(ligne, 0, ressources().lisbar[2].picture());
  g1.set_cell_picture_alignment(ligne, 0, 0);
}

void sel_ana::bascule_famille(int ligne, int famille) {
  if (nom_groupement_sel_ana(ligne).empty()) return;
  // Under the parameter file's lock, so that a tick made meanwhile on another post is kept.
  bool incluse = false;
  // The set is worked out from the stored value handed in, not from the icon shown. With "AB" and
  // family 3, position 3 is blank, so it takes the letter 64 + 3, "C", giving "ABC"; family 2 next
  // gives "A C".
  const bool ecrit = CAIS_INI::leve_parametre(parametre_familles + ligne, [&](const std::string& actuel) {
    std::string familles = txt::pad_right(actuel, 20);
    incluse = txt::mid(familles, famille, 1) == " ";
    familles = txt::left(familles, famille - 1) + (incluse ? std::string(1, static_cast<char>(64 + famille)) : " ") +
               txt::mid(familles, famille + 1);
    return familles;
  });
  if (!ecrit) {
    boite_message::message(CAIS_INI::erreur_parametres());
    return;
  }
  // Changed only after the write, so the icon shows what is stored.
  g1.set_cell_picture(ligne, famille, icone_sel_ana(incluse ? icone_incluse : icone_exclue));
  g1.set_cell_picture_alignment(ligne, famille, ui::flexAlignCenterCenter);
}

void sel_ana::renomme(int ligne) {
  // Rename mode ends with the first name clicked, even if reply 2 then drops the change.
  set_mouse_pointer(ui::vbDefault);
  boite_message::message("Nom de l'édition analytique ?|" + nom_groupement_sel_ana(ligne), 129);
  if (g.msg_reponse == 2) return;
  const std::string nom = g.msg_texte;
  // The grid shows the text as entered, the parameter holds it trimmed. An empty name makes the
  // grouping refuse ticks and validation.
  g1.set_text_matrix(ligne, 0, nom);
  CAIS_INI::ecrit_parametre(parametre_noms + ligne, txt::trim(nom));
}

void sel_ana::valide_groupement() {
  const std::string nom = nom_groupement_sel_ana(courant_);
  if (courant_ < 1 || nom.empty()) {
    boite_message::message("Pas de groupement analytique défini :");
    return;
  }
  g.nom_edition_analytique = nom;
  // The families go out as a string padded to 20, position j for family j.
  g.selection_familles = familles_sel_ana(courant_);
  g.mode_appel = 0;
  unload();
}

void sel_ana::annule_selection() {
  g.texte_travail.clear();
  unload();
}

void sel_ana::bascule_correction() {
  set_mouse_pointer(mode_correction() ? ui::vbDefault : ui::vbSizePointer);
}

void sel_ana::bouton(int index) {
  switch (index) {
    case 0: valide_groupement(); break;
    case 1: annule_selection(); break;
    case 2: bascule_correction(); break;
    default: break;
  }
}
