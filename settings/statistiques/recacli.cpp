/*
 * Shows customer credit movements for a period in a grid, with printing and export. load reads the
 * default period and runs the first analysis; a change of period runs it again through
 * change_periode. anal_du asks releve_credits for the statement and copies its rows, colours and
 * error to the screen, so the calculation stays outside the form. Printing and export work from
 * the form as it stands, without a new analysis.
 */
#include "settings/statistiques/recacli.h"

#include <algorithm>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/customers/colonnes_grille.h"
#include "common/customers/periode_comptes.h"
#include "common/dialogs/ch_perio.h"
#include "common/dialogs/tableau_module.h"
#include "common/framework/Module8.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/stores/CAIS_INI.h"

namespace {

using ui::Kind;

// Rows of the grid, title row included, at least.
constexpr int kLignesRecacli = 25;

// The leading number of each entry is the index that bouton() switches on.
const char* const kBoutonsRecacli[] = {"000:108:Fin", "001:099:Imprime", "002:029:Export"};

const std::vector<ui::ControlDef>& table_recacli() {
  // Built on the first call and kept, so later forms share the same table.
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v = {
        {"g1", 0, Kind::grid, 180, 210, 14955, 8940},
    };
    periode_comptes::ajoute_controles(v);
    // From left to right: Export, Imprime, Fin.
    const int ordre[] = {2, 1, 0};
    // ordre gives the place of each button counted from the left: Fin (0) has place 2, so its left
    // edge is 11700 + 2 * 1140 = 13980, while Export (2) sits at 11700.
    for (int i = 0; i <= 2; ++i) bouton_prog::ajoute_place_bouton(v, i, 11700 + ordre[i] * 1140, 9480);
    return v;
  }();
  return t;
}

}  // namespace

recacli::recacli() : Form("recacli") {
  set_caption("Dù CLients - Suivi des Crédits");
  set_width(15360);
  set_height(11070);
  apply(table_recacli());
  periode_comptes::branche(*this, [this] { change_periode(); });
  // The buttons and their li_prog counterparts lead to the same function, so an action added there
  // answers to both.
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
}

void recacli::load() {
  etapes::etape([&] { gesecra::plein_ecran(*this); });
  etapes::etape([&] { gesecra::applique_couleurs(*this); });
  for (const char* b : kBoutonsRecacli) etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  analyses_ = 0;
  // Ticking both boxes here is not a change of option.
  chargement_ = true;
  Check1[0].set_value(ui::vbChecked);
  Check1[1].set_value(ui::vbChecked);
  chargement_ = false;
  // The stored period is one text: characters 1 to 10 are the start date, 11 to 20 the end date.
  // Both boxes must be filled before anal_du, which reads the period from them.
  const std::string periode = CAIS_INI::lit_parametre(40);
  Text1.set_text(txt::trim(txt::left(periode, 10)));
  Text2.set_text(txt::trim(txt::mid(periode, 11, 10)));
  lit_tableau();
  anal_du();
  affiche_oui();
}

// Brings the grid back to its empty layout. Dropping to one row first removes the rows of the
// previous statement, so a shorter one shows nothing left over.
void recacli::lit_tableau() {
  g1.set_rows(1);
  g1.clear();
  g1.set_cols(releve_credits::nombre_colonnes);
  g1.set_rows(kLignesRecacli);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  using colonnes_grille::Colonne;
  const Colonne colonnes[] = {
      {"Nom", 0, ui::flexAlignLeftCenter},          {"Date", 1300, ui::flexAlignCenterCenter},
      {"Opération", 2000, ui::flexAlignLeftCenter}, {"Débit", 1200, ui::flexAlignRightCenter},
      {"Crédit", 1200, ui::flexAlignRightCenter},   {"Solde", 1200, ui::flexAlignRightCenter},
  };
  colonnes_grille::pose(g1, colonnes, 0);
}

void recacli::anal_du() {
  // While load ticks the boxes this returns at once; otherwise an analysis could start before the
  // period has been read.
  if (chargement_) return;
  ++analyses_;
  set_mouse_pointer(ui::vbHourglass);
  const releve_credits::Filtres filtres{Check1[0].value() != 0, Check1[1].value() != 0};
  releve_credits::Releve releve;
  // The bar gets a length of at least 1, even when there are no lines to read.
  etapes::etape([&] { Module8::ouvre_barre_progression_simple(std::max(1L, releve_credits::nombre_lignes())); });
  releve = releve_credits::etablit(Text1.text(), Text2.text(), filtres,
                                   [] { Module8::avance_barre_progression_simple(); });
  etapes::etape([&] { Module8::ferme_barre_progression(); });
  set_mouse_pointer(ui::vbDefault);
  lit_tableau();
  // The extra row is for the titles: 10 result rows still give a grid of 25, and 40 give 41.
  g1.set_rows(std::max<int>(kLignesRecacli, static_cast<int>(releve.rangees.size()) + 1));
  for (size_t i = 0; i < releve.rangees.size(); ++i) {
    const releve_credits::Rangee& r = releve.rangees[i];
    const int ligne = static_cast<int>(i) + 1;
    for (int c = 0; c < releve_credits::nombre_colonnes; ++c) g1.set_text_matrix(ligne, c, r.cellules[c]);
    if (r.fond == releve_credits::Rangee::Fond::aucun) continue;
    // The first coloured column depends on the kind of row; from there the colour runs to the last
    // column.
    for (int c = releve_credits::premiere_colonne_coloree(r.fond); c < releve_credits::nombre_colonnes; ++c)
      g1.set_cell_back_colour(ligne, c, releve_credits::couleur(r.fond));
  }
  // Reported last, so whatever rows came with the error are already in the grid behind the
  // message.
  if (!releve.erreur.empty()) boite_message::message(releve.erreur);
}

void recacli::affiche_oui() { periode_comptes::affiche_oui(oui, Check1); }

void recacli::change_periode() {
  // A new analysis runs only when choisit returns true, so otherwise the current statement stays
  // on screen.
  if (ch_perio::choisit(Text1, Text2)) anal_du();
}

void recacli::bouton(int i) {
  switch (i) {
    case 0: ferme_ecran(); break;
    case 1: imprime_comptes(); break;
    case 2: exporte_comptes(); break;
    default: break;
  }
}

void recacli::ferme_ecran() { unload(); }

void recacli::imprime_comptes() {
  // The period goes under the title as the list's sub-title.
  tableau_module::imprime_tableau(*this, releve_credits::nombre_colonnes, 2,
                                  "|DEU|Du : " + Text1.text() + " au " + Text2.text() + "|",
                                  releve_credits::titre_impression);
}

void recacli::exporte_comptes() {
  // The export reference and the dialogue title travel through g rather than as arguments, so both
  // are set before the call.
  g.format_export_ref = releve_credits::reference_export;
  g.titre_dialogue = releve_credits::nom_export;
  tableau_module::exporte_tableau(*this, releve_credits::nombre_colonnes - 1, 2, "");
}
