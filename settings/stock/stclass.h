// `stclass` ("Stocks Classés"): the article file as a table of chosen zones, filtered, sorted and
// grouped by its first zone with subtotals, the stock valued at purchase price, the recap by
// family and VAT rate in `pp1`, and the export; in movement mode ("MVTSTT#" in the work text)
// the articles of "prvstkmb.txt" with their period movements. Request 4925 and the inventory menu.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui.h"
#include "settings/stock/stock_classe.h"

class stclass : public ui::Form {
 public:
  stclass();

  ui::Label Label1{*this, "Label1"};
  ui::ComboBox Combo1{*this, "Combo1"};  // the table kinds
  ui::Label Label2{*this, "Label2"};
  ui::Label Label3{*this, "Label3"};
  ui::ListBox List1{*this, "List1"};  // "Zones Disponibles"
  ui::ListBox List2{*this, "List2"};  // "Zones Validées"
  ui::Label Label4{*this, "Label4"};
  ui::Label Label9{*this, "Label9"};
  ui::ControlArray<ui::Label> Filtre{*this, "Filtre"};  // the choosers' labels
  ui::ComboBox Combo2{*this, "Combo2"};  // supplier
  ui::ComboBox Combo3{*this, "Combo3"};  // family
  ui::ComboBox Combo4{*this, "Combo4"};  // category
  ui::ComboBox Combo5{*this, "Combo5"};  // sort
  ui::ControlArray<ui::CheckBox> Checkoui{*this, "Checkoui"};
  ui::ControlArray<ui::Image> oui{*this, "oui"};
  ui::ControlArray<ui::Label> Option{*this, "Option"};
  ui::Label Label10{*this, "Label10"};
  ui::Grid g1{*this, "g1"};
  ui::ControlArray<ui::Label> Total{*this, "Total"};   // " Valeur H.T.", " Nb d'articles", " Nb de lignes"
  ui::ControlArray<ui::Label> Valeur{*this, "Valeur"};  // their figures
  ui::Frame Frame1{*this, "Frame1"};  // "Récapitulatif"
  ui::Label Label11{*this, "Label11"};
  ui::PictureBox pp1{*this, "pp1"};
  ui::Image souris_clic{*this, "souris_clic"};
  ui::Timer Timer_clic{*this, "Timer_clic"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void bouton(int i);
  void charge_zz();
  void decode_zones();
  void verif_sww();
  void sauve_en_cours();
  void lance_analyse();
  void affiche_recapitulatif();
  void cache_recapitulatif();
  void exporte_tableau_stock();
  // The grid on A4 through the list engine, its totals, and the recap on a page of its own.
  void imprime_tableau_stock();

  bool mode_mouvements() const { return mouvements_; }
  const std::vector<std::string>& recap() const { return recap_; }

 protected:
  void load() override;

 private:
  void applique_genre();
  std::vector<std::string> zones() const;
  void choix_fait();

  bool mouvements_ = false;
  std::string genre_;
  std::vector<std::string> recap_;
};
