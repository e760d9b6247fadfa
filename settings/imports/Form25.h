// `Form25` "Importation de clients": the fields of the customer card and the free zones (the
// targets), each given a zone of the import file's first line; three grouping rules; the
// preview; the safety backup; the run (rules in import_clients), which blanks the till's
// re-index mark, starts the launcher and ends the program.
#pragma once

#include <array>
#include <string>

#include "platform/ui/ui.h"
#include "settings/imports/import_clients.h"

class Form25 : public ui::Form {
 public:
  Form25();

  ui::ControlArray<ui::Label> Label1{*this, "Label1"};  // fixed texts and rule captions
  ui::Label Label33{*this, "Label33"};
  ui::ListBox List1{*this, "List1"};
  ui::ListBox List2{*this, "List2"};
  ui::ListBox List3{*this, "List3"};
  ui::CheckBox Check1{*this, "Check1"};
  ui::CheckBox Check2{*this, "Check2"};
  ui::TextBox Text1{*this, "Text1"};
  ui::TextBox Text2{*this, "Text2"};
  ui::TextBox Text3{*this, "Text3"};
  ui::TextBox Text4{*this, "Text4"};
  ui::TextBox Text5{*this, "Text5"};
  ui::TextBox Text6{*this, "Text6"};
  ui::Grid g1{*this, "g1"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void init_zones();
  void sauve_param();
  void liste_zones_fichier();
  void termine();
  void reinitialise_parametrage();
  void demande_sauvegarde();
  void choisit_fichier();
  void analyse_fichier();
  void importe_clients();

  import_clients::Reglages reglages() const;
  std::array<std::string, 6> boites() const;

 protected:
  void load() override;

 private:
  void charge();
  void bouton(int i);
  void clique_cible();

  std::string choisie_;
};
