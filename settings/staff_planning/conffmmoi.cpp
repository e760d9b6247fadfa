/*
 * Shows the month or year closures in a grid and exports that grid. load copies the request code
 * into Label1, and the title, the first column heading and the choice of journal then all follow
 * from mois(). Button images and their labels lead to the same bouton handler, which either
 * exports or closes the journal and the form.
 */
#include "settings/staff_planning/conffmmoi.h"

#include <string>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/customers/colonnes_grille.h"
#include "common/dialogs/tableau_module.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/gesecra.h"
#include "common/integrity/Modclclry.h"
#include "common/peripherals/icc.h"

namespace {

using etapes::etape;
using ui::Kind;
namespace jp = journaux_proteges;

// The leading 000 and 001 match the button indexes placed by table_conffmmoi and handled in
// bouton, so the three must change together.
constexpr const char* kBoutonsConffmmoi[] = {"000:108:Fin", "001:029:Export"};

const std::vector<ui::ControlDef>& table_conffmmoi() {
  // Built once on first use, then shared by every instance of the form.
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v = {
        {"g1", 0, Kind::grid, 60, 90, 15135, 9015, "", {"Arial", 9.75}, "8"},
        {"Label1", 0, Kind::label, 4890, 9720, 1200, 300, "", {}, "", {.visible = false}},
    };
    bouton_prog::ajoute_place_bouton(v, 1, 60, 9500);
    bouton_prog::ajoute_place_bouton(v, 0, 14070, 9500);
    return v;
  }();
  return t;
}

}  // namespace

conffmmoi::conffmmoi() : Form("conffmmoi") {
  set_caption("Clôtures Mensuelles");
  set_width(15270);
  set_height(10650);
  set_back_colour(ui::rgb(255, 255, 255));
  set_font(ui::Font{"Arial", 11.25});
  apply(table_conffmmoi());
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
}

// The mode is read back from the hidden label on each call, so changing that caption changes what
// the next reading of the journal shows.
bool conffmmoi::mois() const { return txt::val(Label1.caption()) == requete_mois; }

void conffmmoi::load() {
  // Must come before the first call to mois(), which reads this caption; otherwise the title and
  // the journal would follow the old text.
  Label1.set_caption(std::to_string(g.rg_compteur_import));
  set_caption(mois() ? "Historique des Clôture Mensuelles" : "Historique des  Clôture Annuelles");
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  for (const char* b : kBoutonsConffmmoi) etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  lit_dernieres();
  ui::do_events();
}

// Rebuilds the grid from nothing, with one title row and one empty row, so no line of an earlier
// reading stays behind.
void conffmmoi::init_tableau() {
  g1.set_rows(1);
  g1.clear();
  g1.set_cols(10);
  g1.set_rows(2);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  g1.set_row(0);
  using colonnes_grille::Colonne;
  const Colonne colonnes[] = {
      {mois() ? "Mois" : "Année", 1300, ui::flexAlignCenterCenter},
      {"Nb de tickets", 1500, ui::flexAlignCenterCenter},
      {"Solde Antérieur", 1700, ui::flexAlignRightCenter},
      {"Nb de ticket", 1500, ui::flexAlignCenterCenter},
      {"Ticket Début", 1500, ui::flexAlignCenterCenter},
      {"Ticket Fin", 1500, ui::flexAlignCenterCenter},
      {"Montant Période", 1700, ui::flexAlignRightCenter},
      {"Report", 1700, ui::flexAlignRightCenter},
      {"Cloturé le", 1500, ui::flexAlignCenterCenter},
      {"à", 0, ui::flexAlignCenterCenter},
  };
  colonnes_grille::pose(g1, colonnes, 9);
}

void conffmmoi::lit_dernieres() {
  init_tableau();
  const std::vector<std::string> entrees = jp::dernieres(mois() ? jp::Journal::mensuel : jp::Journal::annuel, nullptr);
  // The grid gets its largest size first, so that each row exists while cells are filled; it is
  // cut to the rows needed after the loop.
  g1.set_rows(jp::lignes_max + 1);
  const int n = static_cast<int>(entrees.size());
  for (int r = 1; r <= n; ++r) {
    // Row 0 holds the titles, so entry 0, the newest, goes to row 1.
    const std::vector<std::string> cellules = jp::cellules_cloture(entrees[static_cast<size_t>(r - 1)]);
    for (int c = 0; c < 10; ++c)
      etape([&] {
        g1.set_text_matrix(r, c, cellules[static_cast<size_t>(c)]);
        // The picture alternates with the row number: row 1 takes picture 1, row 2 picture 0, row
        // 3 picture 1 again.
        g1.set_cell_picture(r, c, ressources().lisbar[r % 2].picture());
        g1.set_cell_picture_alignment(r, c, ui::flexAlignLeftBottom);
      });
  }
  g1.set_rows(jp::rangees_grille(n));
  g1.set_top_row(1);
}

void conffmmoi::bouton(int i) {
  switch (i) {
    case 0: ferme_ecran(); break;
    case 1: exporte_clotures(); break;
    default: break;
  }
}

void conffmmoi::ferme_ecran() {
  Modclclry::ferme_journal();
  unload();
}

void conffmmoi::exporte_clotures() {
  if (!jp::confirme_export()) return;
  // The export reference and the proposed file name travel through globals, so both are set before
  // the export call.
  g.format_export_ref = "REF_EXPCLOM";
  g.titre_dialogue = "Recapitulatif_Cloture_des_mois.txt";
  tableau_module::exporte_tableau(*this, 9, 0, "");
}
