// `plant` ("Plan de Tables"): the room plan with each table in its state (free, open: its ticket
// is held in "W_AT_" + nnn + ".xxx", waiting for its payment: "W_ZZ_" + nnn + ".zXz"), the
// covers, and the answer to the sales screen in g.texte_travail ("#CRE#" + nnn, "#APP#" + nnn,
// "#REG#" or empty), g.titre_dialogue (the covers), g.table_choisie, `icc.trans_mess`
// ("A_CLOTURER": print the bill for later payment) and g.table_a_repartir (-1: split it).
#pragma once

#include <string>
#include <vector>

#include "platform/ui/grid.h"
#include "platform/ui/ui.h"

class plant : public ui::Form {
 public:
  plant();

  enum Action { aucune = 0, edition = 1, repartition = 2 };
  enum class Etat { libre, ouverte, attente_reglement };

  ui::Frame plaa{*this, "plaa"};
  ui::ControlArray<ui::Shape> tabb{*this, "tabb"};  // one per table; 0 is the model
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
  ui::ControlArray<ui::Button> attreg_choix{*this, "attreg_choix"};  // 0 cancel, 1 payment, 2 release
  ui::Timer Timer1{*this, "Timer1"};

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

 protected:
  void load() override;
  // Closed from its window frame: as "Fin", no answer.
  void query_unload(int& cancel, int mode) override;

 private:
  void charge();
  void dessine_plan();
  void remplit_tables_ouvertes();
  void quitte_plan();
  int action_ = aucune;
  std::vector<Etat> etats_;  // entry k: table k
};
