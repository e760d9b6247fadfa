// The restaurant's room plan "W_Fpla076.WDO" (one 316-byte record per table, record 1 the header
// with the number of tables), the planning board's card file "w_grop99.wdo", and the table
// number format every table file name and label is built with.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/base/rec.h"
#include "common/base/recfile.h"
#include "platform/ui/ui.h"

// One record of the room plan. In record 1, `couleur_texte` holds the number of tables.
struct enr_plan_table : rec::Record<enr_plan_table, 316> {
  std::string cle;      // record 1: "#INIT#" + mm-dd-yyyy, cut to 15
  std::string libelle;  // the caption; its leading number is the table number
  std::string reserve_55;
  double taille_police = 0;
  float image = 0;  // picture kind of the table
  int32_t reserve_82 = 0;
  double reserve_86 = 0;
  double reserve_94 = 0;
  int32_t couleur_texte = 0;
  double reserve_106 = 0;
  double reserve_114 = 0;
  std::string reserve_122;
  int32_t ecrit_130 = 0;
  int32_t reserve_134 = 0;
  int32_t gauche = 0;
  int32_t haut = 0;
  int32_t largeur = 0;
  int32_t hauteur = 0;
  int32_t reserve_154 = 0;
  std::string marque_158;
  std::string police;
  std::string reserve_187;
  std::string reserve_188;
  static constexpr auto layout() {
    using R = enr_plan_table;
    return rec::layout(rec::text(&R::cle, 15), rec::text(&R::libelle, 40), rec::text(&R::reserve_55, 15),
                       rec::f64(&R::taille_police), rec::f32(&R::image), rec::i32(&R::reserve_82),
                       rec::f64(&R::reserve_86), rec::f64(&R::reserve_94), rec::i32(&R::couleur_texte),
                       rec::f64(&R::reserve_106), rec::f64(&R::reserve_114), rec::text(&R::reserve_122, 8),
                       rec::i32(&R::ecrit_130), rec::i32(&R::reserve_134), rec::i32(&R::gauche), rec::i32(&R::haut),
                       rec::i32(&R::largeur), rec::i32(&R::hauteur), rec::i32(&R::reserve_154),
                       rec::text(&R::marque_158, 1), rec::text(&R::police, 28), rec::text(&R::reserve_187, 1),
                       rec::text(&R::reserve_188, 128));
  }
};
static_assert(enr_plan_table::layout().size() == 316);

namespace plan_mod {

inline constexpr const char* nom_plan_salle = "W_Fpla076.WDO";
inline constexpr const char* nom_groupes_tables = "w_grop99.wdo";
// Table slots written when the plan file is created (records 2 to 501).
inline constexpr long places_plan = 500;
inline constexpr const char* nom_fond_plan = "plantable_00.jpg";
// Drawn tables whose picture kind is kept (g.plan_images).
inline constexpr int tables_dessinees = 200;

// Opens the plan of the data folder, creating its header and 500 blank table slots when
// record 1 lacks "#INIT#" (a file holding records past its header keeps them and is reported).
// False when it cannot be opened or created.
bool ouvre_plan_salle();
recfile::File& fichier_plan_salle();

// The screen a plan is drawn on: the frame "Plan du Restaurant", its background picture, and
// one picture and one caption per table (element 0 of each array is the hidden model).
struct EcranPlan {
  ui::Form& ecran;
  ui::Frame& plaa;
  ui::Image& fondplan;
  ui::ControlArray<ui::Image>& tabb;
  ui::ControlArray<ui::Label>& nmpp;
};

// The picture library's entry n, or nullptr where it has none (a kind outside 0 to 15, a room
// shape's open or waiting state).
const ui::Image* image_table(int n);

// The plan frame at the top left, the screen's width less 90 twips, its height less 2000.
void ajuste_cadre_plan(const EcranPlan& e);
// Draws the plan of the file: over "plantable_00.jpg" of the program folder when g.plan_fond is
// 1; one free-state picture and caption per table, at the file's places. Drawn again on the
// same screen, the controls are reused. Sets g.plan_nb_tables and g.plan_images; every step
// goes on past a failing one.
void dessine_plan_salle(const EcranPlan& e);
// The standard plan of the settings program's editors: tables 1 to 50, ten a row, over records
// 2 to 51, and nb_tables 50; the records past 51 are kept. False when the file cannot be written.
bool cree_plan_standard();

// The table records 2 to nb_tables + 1 of the plan, read without creating anything: none for a
// missing or unreadable file.
std::vector<enr_plan_table> lit_tables_plan();
// The trimmed captions of the plan's tables, in order.
std::vector<std::string> tables_plan_salle();

// Opens the planning board's card file, creating its header and records 2 to 501 blank when
// record 1 lacks "#INIT#". False when it cannot be opened or created.
bool ouvre_groupes_tables();
recfile::File& fichier_groupes_tables();
// The name on the planning board's card of table `table` (trimmed), "" without one.
std::string nom_carte_planning(const std::string& table);

}  // namespace plan_mod

namespace restomod {

// The table number of a caption or a typed text: its leading number (blanks, tabs and line
// feeds skipped) rounded to a whole number, on at least three digits ("5" gives "005", "\n07"
// gives "007", "" or "salle" gives "000").
std::string formate_table(const std::string& table);

}  // namespace restomod
