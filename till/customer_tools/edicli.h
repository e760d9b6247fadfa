// `edicli` "Edition Fichier Adresses": the post's customer selection in alphabetical order, the
// address zones to export, and the work on the selection: listing, notes list, labels, export,
// one invoice per customer. "Recherc" opens the selection screen, "Fin" saves the selection.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/ui.h"

class edicli : public ui::Form {
 public:
  edicli();

  ui::Label Label3{*this, "Label3"};
  ui::Label Label2{*this, "Label2"};
  ui::Label Label4{*this, "Label4"};
  ui::Frame Frame1{*this, "Frame1"};
  ui::CheckBox Check2{*this, "Check2"};
  ui::CheckBox Check1{*this, "Check1"};
  ui::CheckBox Check3{*this, "Check3"};
  ui::ListBox List3{*this, "List3"};  // address zones, several selectable
  ui::Label Label10{*this, "Label10"};
  ui::Label Label1{*this, "Label1"};
  ui::ListBox List1{*this, "List1"};  // sorted; item data = customer number
  ui::ListBox List2{*this, "List2"};  // hidden: the numbers of the selection file, "00000"
  ui::ListBox List4{*this, "List4"};  // hidden
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};
  ui::Image souris_clic{*this, "souris_clic"};
  ui::Timer Timer_clic{*this, "Timer_clic"};

  void charge_liste();
  void affiche_selection();
  void enregistre_selection();
  void recherche_clients();
  void coche_toutes_zones();
  void decoche_toutes_zones();
  void imprime_listing();
  void imprime_liste_notes();
  void imprime_etiquettes();
  void exporte_clients();
  void genere_factures();
  static std::string sup_guill(std::string_view valeur);

 protected:
  void load() override;

 private:
  void charge_ecran();
  void bouton(int i);
  // The customers of List1, in its order.
  std::vector<int32_t> clients() const;
};
