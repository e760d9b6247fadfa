// `entsto` "Réception de Marchandises  /  Incrémentation des stocks": goods received are booked
// into stock one article after the other until "Fin". For each article the user gives the
// quantity received and may correct the purchase price, coefficient, sale price, supplier,
// minimum stock, packaging and unit price. Validation raises the article's stock and entries
// and stores its zones (under the article files' lock), appends the receipt line to
// "W_CAIREC.WDO" (locked append), adds the quantity to the picked detail of an article kept per
// detail ("W_MULTS7.WDO", through `multiss` in "ENT:" mode) and adds a line to the history of
// the receipts validated since the screen opened. The date and the delivery reference stay from
// one receipt to the next.
#pragma once

#include <string>

#include "platform/ui/ui.h"

class entsto : public ui::Form {
 public:
  entsto();

  // The entry zones, by their index in Text1 and in the captions Label7.
  enum Zone {
    date = 0,
    reference,
    designation,
    stock,
    derniere_entree,
    dernier_prix,
    quantite,
    prix_achat,
    coefficient,
    prix_ttc,
    prix_ht,
    ref_livraison,
    stock_mini,
    conditionnement,
    prix_unite,
    nombre_zones
  };

  ui::Label Label1{*this, "Label1"};                   // the title
  ui::ControlArray<ui::Label> Label7{*this, "Label7"};   // captions: the zones, then family and supplier
  ui::ControlArray<ui::TextBox> Text1{*this, "Text1"};
  ui::ComboBox Combo1{*this, "Combo1"};  // families A to T
  ui::ComboBox Combo2{*this, "Combo2"};  // suppliers, editable
  ui::ControlArray<ui::Button> Command1{*this, "Command1"};  // 0 H.T. with coef, 1 TTC with coef
  ui::Label Label2{*this, "Label2"};  // the picked detail
  ui::Label Label3{*this, "Label3"};  // the reference of the last article found
  ui::Label Label4{*this, "Label4"};
  ui::ListBox List1{*this, "List1"};  // the history
  ui::Label Label5{*this, "Label5"};  // the instruction, also closes
  ui::Label Label6{*this, "Label6"};  // beside "Multi.S"
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void bouton(int i);
  void recherche_fiche();
  void valide_entree();
  void efface_zones();
  void choisit_article_liste();
  void rappelle_dernier_article();
  // The sale prices from the purchase price and the coefficient: "Calcul prix H.T. avec coef"
  // (`avec_tva`: the coefficient gives the price before tax) or "Calcul prix TTC avec coef".
  void calcule_prix(bool avec_tva);
  void choisit_date();

 protected:
  void load() override;
  // Escape closes the screen as "Fin" does.
  void form_key_press(int& key_ascii) override;

 private:
  void remplit_familles();
  void remplit_fournisseurs();
  // The article zones emptied: a lookup that finds nothing leaves no article in force.
  void vide_article();
  double taux_famille() const;
  double nombre(Zone z) const;

  std::string code_detail_;  // the detail picked for the current article
};
