/*
 * Lists the live suppliers and answers the double-clicked one through g.texte_travail. Load
 * empties that field first, so closing the window without a choice answers "". The supplier number
 * travels as item data beside the visible text, and `choisit` joins the two into the answer.
 */
#include "till/article_tools/lit_fou.h"

#include <array>
#include <string>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/datafile_records.h"
#include "common/framework/FORM31.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr std::array<ControlDef, 3> kControlesLitFou{{
    {"Label1", 0, Kind::label, 240, 180, 6600, 360, "", {"Arial", 11, true}},
    {"List1", 0, Kind::list_box, 240, 660, 6600, 5220, "", {"Courier New", 10}},
    {"Command1", 0, Kind::button, 4755, 6060, 2085, 615, "Fermer", {"Arial", 10, true}},
}};

}  // namespace

lit_fou::lit_fou() : Form("lit_fou") {
  move(left(), top(), 7080, 7260);
  set_caption("Liste des fournisseurs");
  apply(kControlesLitFou);
  List1.on_dbl_click = [this] { choisit(List1.list_index()); };
  Command1.on_click = [this](int) {
    g.texte_travail.clear();
    unload();
  };
}

void lit_fou::load() {
  FORM31::centre_fenetre(*this);
  g.texte_travail.clear();
  Label1.set_caption(txt::trim(g.titre_dialogue).empty() ? "Choisissez un fournisseur" : g.titre_dialogue);
  List1.clear();
  // When the supplier file cannot be opened the window still appears, with its title and an empty
  // list.
  if (!GES_CLI::ouvre_fournisseurs()) return;
  recfile::File& f = GES_CLI::fichier_fournisseurs();
  const int32_t nombre = enr_fiche::read(f, 1).nb_fiches;
  for (int32_t n = 1; n <= nombre && n + 1 <= f.count(); ++n) {
    const enr_fiche fiche = enr_fiche::read(f, n + 1);
    if (fiche.nom.find("(NUL)") != std::string::npos) continue;
    List1.add_item(txt::pad_right(txt::left(fiche.code, 15), 15) + " " + txt::trim(fiche.nom));
    // Skipped cards make list positions differ from supplier numbers, so the number is stored with
    // the line just added at the end.
    List1.set_item_data(List1.list_count() - 1, n);
  }
}

void lit_fou::choisit(int i) {
  if (i < 0 || i >= List1.list_count()) return;
  // The fixed width of 80 puts the colon at character 81, whatever the length of the name.
  g.texte_travail = txt::pad_right(txt::left(List1.list(i), 80), 80) + ":" + std::to_string(List1.item_data(i));
  unload();
}
