// `mouvstk` "Sortie de stocks en liste" / "Entrée en stocks en liste": a sheet of stock
// movements of one direction, g.titre_dialogue "S" (exits) or "E" (entries) before the show.
// Lines come from a scan, the article picker, a category, a supplier or (entries) a movement
// file; each holds an article and a quantity. "Imprimer" prints the docket on the receipt
// printer and, once the user confirms it printed, books the lines into stock; after an exit it
// offers the movement file for another shop. The sheet is kept between openings
// (feuille_mouvements).
//
// Grid g1: 0 reference, 1 alpha code, 2 designation, 3 supplier, 4 quantity "0.00", 5 the cancel
// mark; hidden: 6 sale price, 7 article number, 8 multi-stock detail "{" + code + "}", 9 unused,
// 10 family code.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/ui.h"

class mouvstk : public ui::Form {
 public:
  mouvstk();

  ui::Label Label1{*this, "Label1"};  // hidden: the mode letter
  ui::Label Label2{*this, "Label2"};  // hidden: the line counter
  ui::Image Image1{*this, "Image1"};  // the mode icon, also closes
  ui::Label Label9{*this, "Label9"};  // "Sortie" / "Entrée"
  ui::Label Label5{*this, "Label5"};  // "de Stock" / "en Stock"
  ui::Label Label6{*this, "Label6"};  // the instruction
  ui::Frame Frame2{*this, "Frame2"};  // "Saisie par code barre"
  ui::TextBox Text1{*this, "Text1"};
  ui::Label Label7{*this, "Label7"};
  ui::Grid g1{*this, "g1"};
  ui::Label Label8{*this, "Label8"};
  ui::Frame Frame3{*this, "Frame3"};  // "Explications"
  ui::TextBox Text2{*this, "Text2"};
  ui::Grid g2{*this, "g2"};  // the reasons
  ui::Frame Frame4{*this, "Frame4"};  // "Valorisation de l'édition"
  ui::ControlArray<ui::Image> oui{*this, "oui"};  // 0 purchase price, 1 sale price
  ui::Label Label10{*this, "Label10"};
  ui::Label Label11{*this, "Label11"};
  ui::OptionButton Option1{*this, "Option1"};  // hidden: sale price
  ui::OptionButton Option2{*this, "Option2"};  // hidden: purchase price
  ui::Label Label12{*this, "Label12"};
  ui::Label Label13{*this, "Label13"};
  ui::ListBox List1{*this, "List1"};  // hidden, sorted: a selection by designation
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // Columns of g1.
  enum Colonne { reference = 0, code_alpha, designation, fournisseur, quantite, annule, prix, numero, detail, libre, famille };

  void bouton(int i);
  // Adds article k as a new line (a multi-stock article asks its detail first), then asks its
  // quantity.
  void ajoute_article(int32_t k);
  void choisit_article();
  void charge_categorie();
  void charge_fournisseur();
  // Enter in the scan box.
  void saisie_reference();
  // A click on cell (row, col): the quantity of that row, except in the cancel column.
  void clique_grille(int ligne, int colonne);
  // A double click in the cancel column of that row.
  void annule_ligne(int ligne);
  void clique_raison(int ligne);
  void choisit_valorisation(int i);

  // False, told, when the sheet could not be written.
  // `validee`: the sheet is about to be booked, and says so before any stock is written.
  bool sauve_donnees(bool validee = false);
  void lit_donnees();
  void efface_bordereau();
  void imprime_valide_bordereau();
  void exporte_liste();
  void import_stkk();
  // Saves the sheet and closes; stays open when it cannot be saved.
  void termine();

  bool sortie() const { return Label1.caption() == "S"; }

 protected:
  void load() override;

 private:
  void init_tableau();
  void affiche_ligne(int ligne, int32_t k, const std::string& designation);
  void saisie_quantite(int ligne, const std::string& question);
  void charge_selection(bool categorie);
  void affiche_oui();
  void lit_raisons();
  // Takes the booked rows off the grid, the others moving up.
  void retire_lignes(const std::vector<int>& lignes);

  std::string chemin_feuille() const;
  // The load again, in this screen's direction, after an erase or a validation.
  void recharge();

  std::string titre_bordereau_;
};
