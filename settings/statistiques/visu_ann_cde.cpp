/*
 * Lists the cancelled orders of the selected day or month in a grid, closes the list with a total
 * and hands it to the export. The selection lives in the hidden Label1: load() puts today there,
 * the Jour and Mois buttons replace it, and remplit() reads it back, so it must be set before
 * remplit() runs. remplit() rebuilds the whole grid from what annulations_commandes::lit returns.
 */
#include "settings/statistiques/visu_ann_cde.h"

#include <algorithm>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/customers/colonnes_grille.h"
#include "common/customers/compte_client.h"
#include "common/dialogs/tableau_module.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/session/CAISSE_session.h"
#include "settings/statistiques/annulations_commandes.h"

namespace {

using ui::Kind;

// List rows below the title row, at least.
constexpr int kLignesVisuAnnCde = 1000;

const char* const kBoutonsVisuAnnCde[] = {"000:022:Jour", "001:023:Mois", "002:108:Fin", "003:029:Export"};

const std::vector<ui::ControlDef>& table_visu_ann_cde() {
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v = {
        {"g1", 0, Kind::grid, 150, 210, 15075, 8940},
        {"Label2", 0, Kind::label, 240, 9420, 7000, 375, "Liste des annulations de commandes sur une période",
         {"Arial", 12, true}, "", {.transparent = true}},
        {"Label1", 0, Kind::label, 240, 9900, 1800, 300, "", {}, "", {.visible = false}},
    };
    // From left to right: Export, Jour, Mois, Fin.
    const int ordre[] = {1, 2, 3, 0};
    // ordre gives the slot of button i: Export, button 3, takes slot 0 at 10560, and Fin, button
    // 2, takes slot 3 at 13980.
    for (int i = 0; i <= 3; ++i) bouton_prog::ajoute_place_bouton(v, i, 10560 + ordre[i] * 1140, 9480);
    return v;
  }();
  return t;
}

}  // namespace

visu_ann_cde::visu_ann_cde() : Form("visu_ann_cde") {
  set_caption("Journal des annulations de commandes");
  set_width(15360);
  set_height(11070);
  apply(table_visu_ann_cde());
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
}

void visu_ann_cde::load() {
  etapes::etape([&] { gesecra::plein_ecran(*this); });
  etapes::etape([&] { gesecra::applique_couleurs(*this); });
  for (const char* b : kBoutonsVisuAnnCde) etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  Label1.set_caption(dates::today());
  remplit();
}

void visu_ann_cde::remplit() {
  g1.set_rows(1);
  g1.clear();
  g1.set_cols(annulations_commandes::nombre_colonnes);
  g1.set_rows(kLignesVisuAnnCde + 1);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  using colonnes_grille::Colonne;
  const Colonne colonnes[] = {
      {"Date", 1100, ui::flexAlignCenterCenter},  {"Heure", 600, ui::flexAlignCenterCenter},
      {"Utilis", 1500, ui::flexAlignLeftCenter},  {"Reference", 1600, ui::flexAlignCenterCenter},
      {"Raison", 2000, ui::flexAlignLeftCenter},  {"Montant", 1000, ui::flexAlignRightCenter},
      {"Détail", 0, ui::flexAlignLeftCenter},
  };
  colonnes_grille::pose(g1, colonnes, 6);
  const annulations_commandes::Lecture l = annulations_commandes::lit(g.chemin_donnees, Label1.caption());
  // Without a journal only the title row is left, with no total.
  if (!l.fichier_present) {
    g1.set_rows(1);
    return;
  }
  // With 10 cancellations the grid keeps 1001 rows; with 1200 it gets 1203: the title, the 1200
  // orders, the dashes and the total in row 1202.
  const int n = static_cast<int>(l.rangees.size());
  // A month with more cancellations than the list's rows gets the rows it needs.
  g1.set_rows(std::max(kLignesVisuAnnCde, n + 2) + 1);
  for (int i = 0; i < n; ++i)
    for (int c = 0; c < annulations_commandes::nombre_colonnes; ++c) g1.set_text_matrix(i + 1, c, l.rangees[i][c]);
  for (int c = 0; c <= 5; ++c) g1.set_text_matrix(n + 1, c, std::string(80, '-'));
  g1.set_text_matrix(n + 2, 0, "Total :");
  g1.set_text_matrix(n + 2, 5, compte_client::montant(l.total));
  if (l.illisible)
    boite_message::message("Le journal des annulations " + annulations_commandes::nom_fichier(Label1.caption()) +
                           " n'a pas pu être lu jusqu'au bout : la liste s'arrête à ce qui a été lu.");
}

void visu_ann_cde::bouton(int i) {
  switch (i) {
    case 0:
    case 1: {
      // Emptied first, so that a text left by another screen is not taken for a choice. If it is
      // still empty afterwards, the list stays as it is.
      g.texte_travail.clear();
      CAISSE::montre_ecran_enregistre(i == 0 ? "ch_date" : "ch_mois");
      const std::string choix = txt::trim(g.texte_travail);
      if (choix.empty()) return;
      // A month is padded to the ten characters of a day: "03-2024" becomes "---03-2024", with
      // month and year at the same positions as in "15-03-2024".
      Label1.set_caption(i == 0 ? txt::left(choix, 10) : "---" + txt::left(choix, 7));
      remplit();
      break;
    }
    case 2: ferme_ecran(); break;
    case 3: exporte_annulations(); break;
    default: break;
  }
}

void visu_ann_cde::ferme_ecran() { unload(); }

void visu_ann_cde::exporte_annulations() {
  // The reference and the name reach the export through g, so both are set before the call.
  g.format_export_ref = annulations_commandes::reference_export;
  g.titre_dialogue = annulations_commandes::nom_export;
  // The title row always leads; every cell is cleaned as the grid exports clean theirs.
  tableau_module::exporte_tableau(*this, annulations_commandes::nombre_colonnes - 1, 0, "", true);
}
