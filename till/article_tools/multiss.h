// `multiss` "Gestion du Multi-Stocks": the detail chooser of an article whose stock is kept per
// detail (character 100 of its zone "2"). Three grids list the values of up to three criteria
// (parameters 1601-1603 for the titles, 1610 + 100 x column + row for the values); the user picks
// at most one value per grid, which makes the 6-character detail code (the row of each pick on
// two digits, two blanks for none).
//
// Request in g.choix_stock, characters 1-3 the mode: "PARA" the settings (a click on a cell asks
// its title or value and saves it at once), "VEN:" a sale, "SAS" the detail only (a
// quick exit), "ENT:" a receipt, "SOR:" an exit, "SAIS" a new detail; the sale price at
// characters 10-19 and the purchase price at 30-39, blank or ended by "|". The details of the
// article in g.fiche_article (its chain in "W_MULTS7.WDO") give their own prices to the pick.
// Answer in g.choix_stock: "" when cancelled, else the code, three blanks, then the sale price,
// quantity and purchase price zones, each followed by "|" in 10 characters, then 17 blanks.
// g.libelle_detail holds the three picked values in 17 characters each; elements 497 to 499 of
// g.colonnes_impression the picks as "title:value|", "title:value " and "value ".
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui.h"

class multiss : public ui::Form {
 public:
  multiss();

  ui::ControlArray<ui::Grid> g1{*this, "g1"};         // the three criteria
  ui::ControlArray<ui::Label> Label1{*this, "Label1"};  // the value picked under each grid
  ui::Frame Frame1{*this, "Frame1"};                   // the entry zone, captioned by the mode
  ui::Label Label2{*this, "Label2"};
  ui::TextBox Text1{*this, "Text1"};  // quantity
  ui::Label Label3{*this, "Label3"};
  ui::TextBox Text2{*this, "Text2"};  // sale price
  ui::Label Label4{*this, "Label4"};
  ui::TextBox Text3{*this, "Text3"};  // purchase price
  ui::Label Label5{*this, "Label5"};  // hidden: the caller's sale price
  ui::Label Label6{*this, "Label6"};  // hidden: the caller's purchase price
  ui::Label Label7{*this, "Label7"};
  ui::Label Label8{*this, "Label8"};
  ui::Label Label9{*this, "Label9"};    // the warning about changing criteria
  ui::Label Label10{*this, "Label10"};  // the click instruction
  ui::ControlArray<ui::Button> Command1{*this, "Command1"};  // 0 Valider, 1 Annuler

  // Grid c, row r (0 the title, 1 to 80 a value) clicked.
  void clique(int c, int r);
  // The picked detail's own prices in the price zones (outside the new-detail mode).
  void recherche_fiche();
  void valide_choix();
  void annule_choix();

 protected:
  void load() override;
  void unload_event(int& cancel) override;

 private:
  struct Detail {
    std::string code;
    double prix_vente = 0;
    double prix_achat = 0;
  };
  void lit_details();
  void dispose_mode();
  void remplit_grille(int c);
  void edite_cellule(int c, int r);

  std::string mode_;
  std::string code_;  // the detail code being built
  std::vector<Detail> details_;
  bool valide_ = false;
};
