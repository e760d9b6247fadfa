// `depocli` ("Depots Clients"): the consignment items of one depositor (g.code_deposant, set by
// the customer card) or of every depositor (g.code_deposant empty, from the sales screen), by
// filter and sort, with their state, ticks and the totals of the ticked rows. It creates items
// for the card's depositor, opens an item's card `fidepot` on a double click, prints the deposit
// slip or the barcode labels of the ticked rows and pays their depositor through `chremb`.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/grid.h"
#include "platform/ui/ui.h"

class depocli : public ui::Form {
 public:
  depocli();

  ui::Grid g1{*this, "g1"};
  ui::Grid g2{*this, "g2"};  // totals of the ticked rows
  ui::ListBox List1{*this, "List1"};  // sort key, item number as data
  ui::ListBox List2{*this, "List2"};  // label entries
  ui::ControlArray<ui::Label> Label1{*this, "Label1"};  // captions of the choosers
  ui::ComboBox Combo1{*this, "Combo1"};  // filter
  ui::ComboBox Combo2{*this, "Combo2"};  // sort
  ui::ComboBox Combo3{*this, "Combo3"};  // document of "Imprime"
  ui::CheckBox Check1{*this, "Check1"};  // slips without sale prices
  ui::Label Label4{*this, "Label4"};     // slip reference
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // Hidden grid columns: the tick mark and the item number.
  static constexpr int colonne_sel = 9;
  static constexpr int colonne_marque = 10;
  static constexpr int colonne_numero = 11;

  void init_tableau();
  void charge_fiches();
  void affiche_tableau();
  void calcul_toti();

  void cree_fiche_depot();
  void saisit_jours_echeance();
  void coche_tout();
  void decoche_tout();
  void imprime_bordereau();
  void imprime_etiquettes();
  void regle_deposant();

  // A click on the "Sel" cell of row r toggles its tick; a double click elsewhere on an item
  // opens its card.
  void clique_cellule(int r, int c);
  void double_clique_cellule(int r, int c);

  int jours_echeance() const { return jours_echeance_; }
  // Rows holding an item (the entries of List1).
  int lignes_listees() const { return List1.list_count(); }

 protected:
  void load() override;

 private:
  void bouton(int i);
  void recharge();
  void coche(int r, bool cochee);
  // The one depositor's customer number of the ticked rows; 0 when they mix depositors or the
  // code has no customer.
  int32_t deposant_des_coches() const;

  bool occupe_ = false;
  bool listes_remplies_ = false;
  int jours_echeance_ = 120;
};
