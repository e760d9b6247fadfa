// `statmm` ("Statistiques mensuelles: " + month): the programmable monthly tables. One row per
// day of a month and one column per group of variables of the current table (91 tables, each a
// name in parameters 1100 to 1190 and a format file "w_formNN.wx8"), a "Cumul" row and a "%"
// row of the month's turnover. The figures come from tableaux_mensuels::analyse.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/base/recfile.h"
#include "platform/ui/ui.h"
#include "till/statistics/tableaux_mensuels.h"

class statmm : public ui::Form {
 public:
  statmm();

  static constexpr int ligne_cumul = 32;
  static constexpr int ligne_pourcentage = 33;
  static constexpr int ligne_parametres = 36;
  static constexpr ui::Colour orange_clair = ui::rgb(255, 224, 192);
  static constexpr ui::Colour vert_clair = ui::rgb(128, 255, 128);

  // ---- State ------------------------------------------------------------------------------------
  std::string mois_courant;  // "mm-yyyy"
  int tableau_courant = 0;   // 0 to 90
  std::string codes_reglement;
  int nb_colonnes = 10;      // day column included, 5 to 20
  int nb_jours = 31;
  std::array<int, tableaux_mensuels::nombre_codes_colonne + 1> codes_colonne{};
  // The accumulator, the keyed texts of the days, the current day and payment amount.
  tableaux_mensuels::Analyse calcul;
  // The format file of the current table (channel 99).
  recfile::File format;

  // ---- Controls ---------------------------------------------------------------------------------
  ui::Grid g1{*this, "g1"};
  ui::Label Label6{*this, "Label6"};
  ui::Label Label9{*this, "Label9"};
  ui::Label Label7{*this, "Label7"};
  ui::Label Label18{*this, "Label18"};
  ui::Label Label10{*this, "Label10"};
  ui::Image souris_clic{*this, "souris_clic"};
  ui::Timer Timer_clic{*this, "Timer_clic"};
  // Table set-up panel.
  ui::Frame Frame2{*this, "Frame2"};
  ui::Grid g3{*this, "g3"};
  ui::ListBox List1{*this, "List1"};
  ui::Label Label13{*this, "Label13"};
  ui::Label Label15{*this, "Label15"};
  ui::Label Label3{*this, "Label3"};
  ui::Label Label4{*this, "Label4"};
  // Column editor.
  ui::Frame Frame1{*this, "Frame1"};
  ui::Grid g2{*this, "g2"};
  ui::ListBox List2{*this, "List2"};
  ui::Label Label2{*this, "Label2"};
  ui::TextBox Text1{*this, "Text1"};
  ui::Label Label16{*this, "Label16"};
  ui::TextBox Text2{*this, "Text2"};
  ui::ControlArray<ui::CheckBox> Check1{*this, "Check1"};
  ui::ControlArray<ui::Image> oui{*this, "oui"};
  ui::Label Label17{*this, "Label17"};
  ui::Label Label11{*this, "Label11"};
  ui::Label Label1{*this, "Label1"};
  ui::Label Label5{*this, "Label5"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // ---- Analysis -------------------------------------------------------------------------------
  // The catalogue text of a variable code into g.texte_travail ("" for a code without one).
  void select_zone(double code);
  // The month's journal into the accumulator, under the progress window.
  void analyse();
  // One payment of code g.texte_travail and amount calcul.montant_reglement on calcul.jour_courant.
  void increm_regl();
  void ajoute_cricri(const std::string& cle, double montant);
  void lance_analyse();
  // The month chooser "ch_mois"; a month chosen becomes the current month and the screen reloads.
  void choisit_mois();

  // ---- Format files ---------------------------------------------------------------------------
  void lit_format();
  void lit_liste();
  void enregistre_colonne();
  void reinitialise_tableaux();

  // ---- Result grid ----------------------------------------------------------------------------
  void decode_format();
  void resultat();

  // ---- Set-up panel, column editor, outputs ------------------------------------------------------
  void ouvre_parametrage();
  void ferme_parametrage();
  void quitte();
  // The catalogue of variables into g2 and List2.
  void remplit_catalogue();
  // The column editor on the current column of g1 (nothing on the day column).
  void ouvre_colonne();
  // Selects or unselects the current row of g2, asking its parameter when it has a kind.
  void bascule_variable();
  void devalide_lignes();
  void analyse_oui();
  void imprime_a4();
  void imprime_ticket();
  void exporte_analyse();

  // The parameter text of a column for kind "(P1)" to "(P4)" and an answer typed by the user.
  static std::string texte_parametre(std::string_view genre, const std::string& reponse);
  // A column count typed by the user: a number from `minimum` to 20, otherwise 10.
  static int nombre_colonnes_saisi(const std::string& reponse, int minimum);
  // One line of the receipt print: name, total and share; a field too narrow for its figure
  // takes its room from the name.
  static std::string ligne_ticket(const std::string& nom, const std::string& total, const std::string& pourcentage);
  static constexpr int variables_par_colonne = 50;
  static constexpr const char* trop_de_variables = "Une colonne ne peut pas centraliser plus de 50 variables !";

  // What the screen does again to refresh: the payment codes, the month, the list of tables, the
  // current table's file and the grid's layout.
  void recharge();

 protected:
  void load() override;

 private:
  void bouton(int index);
  void clic_tableau(int rangee, int colonne);
  void edite_tableau();
  void change_nombre_colonnes();
  void renomme_tableau();
  void clic_liste_variables();
  void marque_variable(int rangee, bool choisie);
  // The message box in input mode; false when cancelled (the answer is then left alone).
  bool demande(const std::string& question, std::string& reponse);
};
