/*
 * Form that maps the columns of a shop export file onto the till's article fields and writes the
 * import file. The user picks a file, analyses it to fill `g1` with sample rows, then clicks a
 * column in `g1` and one in `g2` to link them. `table_` holds the links, one text entry per target
 * column with the source column's index, and is read on load, used by the export and saved by the
 * closing button. The file work itself is left to `conversion_boutique`.
 */
#include "settings/imports/uti001.h"

#include <string>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/listes_dossiers.h"
#include "settings/imports/conversion_boutique.h"

namespace {

using etapes::etape;
using ui::Kind;

constexpr ui::FontDef kTexteUti001{"Arial", 9, false};
constexpr ui::FontDef kTitreUti001{"Arial", 9, true};
constexpr ui::Style kAideUti001{.transparent = true, .word_wrap = true};
// Rows in each grid. In `g2` that is one title row and five samples; `g1` takes its five samples
// from row 0, so its last row stays blank.
constexpr int kLignesUti001 = 6;

// Built once, on first use, then shared by later instances of the form.
const std::vector<ui::ControlDef>& table_uti001() {
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v;
    auto texte = [&v](int i, int x, int y, int w, int h, const char* c, bool titre = false) {
      v.push_back({"Label1", i, Kind::label, x, y, w, h, c, titre ? kTitreUti001 : kTexteUti001, "", kAideUti001});
    };
    texte(0, 120, 120, 4200, 780,
          "Rechercher le fichier à importer sur votre disque dur ou sur une clé et cliquez dessus lorsque vous l'avez "
          "trouvé.",
          true);
    v.push_back({"Drive1", 0, Kind::combo_box, 120, 960, 4200, 360, "", kTexteUti001});
    v.push_back({"Dir1", 0, Kind::dir_list, 120, 1440, 4200, 2700, "", kTexteUti001});
    v.push_back({"File1", 0, Kind::file_list, 120, 4260, 4200, 2700, "", kTexteUti001});
    texte(1, 120, 7080, 4200, 1200,
          "Fichier à importer : doit être au format texte séparateur virgule ou au format csv séparateur point virgule. "
          "Vous pouvez exporter votre fichier excel dans ces deux formats.");
    texte(2, 4560, 120, 10560, 300, "Analyser le fichier sélectionné", true);
    texte(3, 4560, 480, 10560, 540,
          "Pour faire les correspondances, cliquez sur le premier tableau et déposez la zone sur le deuxième tableau dans "
          "la colonne corespondant à la zone article de votre logiciel de caisse.");
    v.push_back({"g1", 0, Kind::grid, 4560, 1080, 10560, 2460, "", {"Arial", 8}});
    v.push_back({"g2", 0, Kind::grid, 4560, 3720, 10560, 2460, "", {"Arial", 8}});
    texte(4, 4560, 6360, 5100, 300, "Annulation des correspondiances", true);
    texte(5, 4560, 6720, 5100, 540, "Génère le fichier import.txt compatible avec votre logiciel de caisse", true);
    texte(6, 4560, 7380, 10560, 780,
          "Fichier exporté dans votre logiciel de caisse, vous pourrez l'importer dans outils, menu technique et import "
          "fiches articles. La paramétrage sera automatiquement adapté avec les zones choisies.");
    bouton_prog::ajoute_place_bouton(v, 3, 4560, 9720);
    bouton_prog::ajoute_place_bouton(v, 1, 5880, 9720);
    bouton_prog::ajoute_place_bouton(v, 2, 7200, 9720);
    bouton_prog::ajoute_place_bouton(v, 0, 14040, 9720);
    // The program buttons start hidden; `load` calls `affiche_bouton_prog` for the four of them.
    for (ui::ControlDef& d : v)
      if (d.name == "bt_prog" || d.name == "im_prog" || d.name == "li_prog") d.style.visible = false;
    return v;
  }();
  return t;
}

}  // namespace

uti001::uti001() : ui::Form("uti001") {
  set_caption("Importation de fichier PrestaShop ou compatibles txt et csv");
  apply(table_uti001());
  // Button and caption clicks both lead to `bouton`, so the index has to mean the same in the two
  // control arrays.
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  listes_dossiers::relie(Drive1, Dir1, [this](const std::string& d) { montre_dossier(d); });
  g1.on_click = [this] { choisit_source(g1.col()); };
  g2.on_click = [this] { pose_cible(g2.col()); };
}

void uti001::load() {
  etape([this] { gesecra::plein_ecran(*this); });
  etape([this] { gesecra::applique_couleurs(*this); });
  // The first field is the index that `bouton` receives: `002` Export is its case 2. Changing one
  // side means changing the other.
  for (const char* b : {"000:108:Fin", "001:129:Annuler", "002:029:Export", "003:003:Analyse"})
    etape([this, b] { bouton_prog::affiche_bouton_prog(*this, b); });
  File1.set_pattern("*.txt;*.csv");
  montre_dossier(g.chemin_programme);
  choisie_ = -1;
  for (ui::Grid* grille : {&g1, &g2}) {
    grille->clear();
    grille->set_rows(kLignesUti001);
    grille->set_cols(conversion_boutique::entrees);
    grille->set_fixed_rows(1);
    grille->set_fixed_cols(0);
  }
  for (int c = 0; c < conversion_boutique::entrees; ++c) g2.set_text_matrix(0, c, conversion_boutique::titre_cible(c));
  g2.set_col_width(0, 1600);
  g2.set_col_width(1, 3390);
  g2.set_col_width(4, 800);
  g2.set_col_alignment(4, ui::flexAlignCenterCenter);
  for (int c : {2, 3, 5, 6, 7}) g2.set_col_alignment(c, ui::flexAlignRightCenter);
  // Restores only the links. The sample rows of `g2` stay empty until a file is analysed, as `g1`
  // has nothing to copy yet.
  conversion_boutique::lit_correspondances(table_);
}

void uti001::montre_dossier(const std::string& dossier) { listes_dossiers::montre_dossier(Dir1, File1, dossier); }

void uti001::bouton(int i) {
  switch (i) {
    case 0: sauve_correspondances(); break;
    case 1: efface_correspondances(); break;
    case 2: exporte_fichier(); break;
    case 3: analyse_fichier(); break;
    default: break;
  }
}

// First half of a link: remembers the source column and turns the pointer into an arrow until
// `pose_cible` completes it. Another click in `g1` before then simply replaces the choice.
void uti001::choisit_source(int colonne) {
  choisie_ = colonne;
  g1.set_mouse_pointer(ui::vbUpArrow);
  g2.set_mouse_pointer(ui::vbUpArrow);
  set_mouse_pointer(ui::vbUpArrow);
}

// Second half of a link. With source column 3 chosen, a click on column 1 of `g2` sets `table_[1]`
// to "3" and shows the samples there. An earlier link on that target is overwritten, and one
// source may serve several targets. `table_` must hold at least `entrees` strings, because only
// the column is checked.
void uti001::pose_cible(int colonne) {
  if (choisie_ < 0 || colonne < 0 || colonne >= conversion_boutique::entrees) return;
  g1.set_mouse_pointer(ui::vbArrow);
  g2.set_mouse_pointer(ui::vbArrow);
  set_mouse_pointer(ui::vbArrow);
  table_[colonne] = std::to_string(choisie_);
  copie_exemples(choisie_, colonne);
  // One choice serves one drop: further clicks in `g2` do nothing until a source is chosen again.
  choisie_ = -1;
}

void uti001::copie_exemples(int source, int cible) {
  if (source < 0 || source >= g1.cols()) return;
  // Shifted by one row, because row 0 of `g2` holds the field titles: rows 0 to 4 of `g1` land in
  // rows 1 to 5.
  for (int r = 0; r + 1 < kLignesUti001; ++r) g2.set_text_matrix(r + 1, cible, g1.text_matrix(r, source));
}

void uti001::analyse_fichier() {
  const std::string fichier = File1.file_name().empty() ? "" : recfile::join(File1.path(), File1.file_name());
  std::string erreur;
  std::vector<std::vector<std::string>> lignes;
  // The samples are read only when the working file was written; whichever step fails, its message
  // is shown and the grids keep their contents.
  if (!conversion_boutique::ecrit_travail(fichier, erreur) || !conversion_boutique::lit_exemples(lignes, erreur)) {
    boite_message::message(erreur);
    return;
  }
  // Cells the file does not fill are blanked, so a shorter file leaves no samples from the one
  // before. Columns from `entrees` on are not shown.
  for (int r = 0; r + 1 < kLignesUti001; ++r)
    for (int c = 0; c < conversion_boutique::entrees; ++c)
      g1.set_text_matrix(r, c, r < static_cast<int>(lignes.size()) && c < static_cast<int>(lignes[r].size()) ? lignes[r][c] : "");
  // Shows the new samples under the links already made. An empty entry means no link, whereas "0"
  // is a link to the first column, so the two must not be confused.
  for (int k = 0; k < conversion_boutique::entrees; ++k)
    if (!table_[k].empty()) copie_exemples(static_cast<int>(txt::val(table_[k])), k);
}

void uti001::exporte_fichier() {
  int lignes = 0;
  std::string erreur;
  // Uses the links in memory, so changes not yet saved count in the export.
  if (!conversion_boutique::exporte(table_, lignes, erreur)) {
    boite_message::message(erreur);
    return;
  }
  boite_message::message(conversion_boutique::message_export(lignes));
}

void uti001::efface_correspondances() {
  boite_message::message("Confiremz l'effacement du parametrage ?", 4);
  // Any answer but 6 leaves links and samples as they are.
  if (g.msg_reponse != 6) return;
  // Clears the links in memory only; the stored ones change when `sauve_correspondances` runs. The
  // vector keeps its full length, which `pose_cible` needs, and the loop below starts at row 1 to
  // spare the titles.
  table_.assign(conversion_boutique::entrees, "");
  for (int c = 0; c <= 50 && c < g2.cols(); ++c)
    for (int r = 1; r < kLignesUti001; ++r) g2.set_text_matrix(r, c, "");
}

// The form closes only after a successful write; on failure it stays open with the links still in
// memory, so the user can try again.
void uti001::sauve_correspondances() {
  std::string erreur;
  if (!conversion_boutique::ecrit_correspondances(table_, erreur)) {
    boite_message::message(erreur);
    return;
  }
  unload();
}
