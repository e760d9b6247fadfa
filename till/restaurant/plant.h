// `plant` ("Plan de Tables"): the room plan with each table in its state (free, open: its ticket
// is held in "W_AT_" + nnn + ".xxx", waiting for its payment: "W_ZZ_" + nnn + ".zXz"), the
// covers, and the answer to the sales screen in g.texte_travail ("#CRE#" + nnn, "#APP#" + nnn,
// "#REG#" or empty), g.titre_dialogue (the covers), g.table_choisie, `icc.trans_mess`
// ("A_CLOTURER": print the bill for later payment) and g.table_a_repartir (-1: split it).
// "Cuisine", then an open table, opens the kitchen panel: the table's dishes chosen and sent to
// the preparation printer, their comments edited, the lines sent marked in the table's ticket.
#pragma once

#include <string>
#include <vector>

#include "common/restaurant/plan_mod.h"
#include "till/restaurant/cuisine_table.h"

#include "platform/ui/grid.h"
#include "platform/ui/ui.h"

class plant : public ui::Form {
 public:
  plant();

  enum Action { aucune = 0, edition = 1, repartition = 2, cuisine = 3 };
  enum class Etat { libre, ouverte, attente_reglement };

  ui::Frame plaa{*this, "plaa"};
  ui::Image fondplan{*this, "fondplan"};            // the room's background picture
  ui::ControlArray<ui::Image> tabb{*this, "tabb"};  // one per table; 0 is the model
  ui::ControlArray<ui::Label> nmpp{*this, "nmpp"};  // the captions over them
  ui::Label Label1{*this, "Label1"};                // instruction
  ui::Label Label2{*this, "Label2"};                // "Nb de Couvert"
  ui::Label couverts{*this, "couverts"};            // "--" = none; a click opens the keypad
  ui::Grid g1{*this, "g1"};                         // covers 1 to 8
  ui::Label Label3{*this, "Label3"};                // "Liste des tables ouvertes "
  ui::ListBox List1{*this, "List1"};                // open tables
  ui::Label aide{*this, "aide"};                    // help line of the pending action
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};
  // The panel of a table waiting for its payment.
  ui::Frame attreg{*this, "attreg"};
  ui::Label attreg_table{*this, "attreg_table"};
  // The table's picture now, its free picture, the bill and the release.
  ui::ControlArray<ui::Image> attreg_img{*this, "attreg_img"};
  ui::ControlArray<ui::Button> attreg_choix{*this, "attreg_choix"};  // 0 cancel, 1 payment, 2 release
  ui::Timer Timer1{*this, "Timer1"};
  // The kitchen panel.
  ui::Frame cuis{*this, "cuis"};
  ui::Label Label4{*this, "Label4"};    // "N° TABLE"
  ui::Label numtab{*this, "numtab"};    // the table
  ui::Label detail{*this, "detail"};    // the line whose comment is edited
  ui::Grid g2{*this, "g2"};             // the dishes
  ui::Label Label5{*this, "Label5"};    // "Statut de la Ligne"
  ui::ControlArray<ui::Image> statut_img{*this, "statut_img"};
  ui::ControlArray<ui::Label> statut_lib{*this, "statut_lib"};
  ui::ControlArray<ui::Label> aide_cuis{*this, "aide_cuis"};

  // The pending action and its help text.
  void explicc(int action);
  int action() const { return action_; }
  // Each table drawn in its state.
  void verifie_tables();
  Etat etat_table(int k) const;
  // A click on table nnn (a caption or a typed number).
  void clic_table(const std::string& legende);
  void bouton(int i);
  void choix_attente(int i);
  static std::string aide_action(int action);

  // The kitchen panel of table g.texte_travail (nnn).
  void affiche_cuisine();
  // A click on cell (row, col) of the dishes.
  void g2_Click(int rang, int colonne);
  void selectionne_tous_plats();
  void remet_liste_a_zero();
  void envoie_en_preparation();
  void ferme_panneau_cuisine();
  int statut_plat(int rang) const;
  bool panneau_cuisine() const { return cuis.visible(); }
  const plan_mod::EcranPlan ecran_plan() { return {*this, plaa, fondplan, tabb, nmpp}; }

 protected:
  void load() override;
  // Closed from its window frame: as "Fin", no answer.
  void query_unload(int& cancel, int mode) override;

 private:
  void charge();
  void dessine_plan();
  void remplit_tables_ouvertes();
  void quitte_plan();
  void montre_attente(const std::string& nnn);
  // The kitchen panel's steps.
  void prepare_grille_cuisine();
  void affiche_statut(int rang, int statut);
  void edite_commentaire(int rang);
  bool sauve_table();
  int action_ = aucune;
  std::vector<Etat> etats_;  // entry k: table k
  // The kitchen panel's table: its ticket's lines as read and as changed, its "#mmres:" text.
  struct TableCuisine {
    std::string nom;  // "W_AT_" + nnn + ".xxx"
    std::string texte;
    std::vector<std::string> ouverture, lignes;
    bool modifie = false;
  } cuisine_;
};
