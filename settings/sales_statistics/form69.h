// `form69` ("Récapitulatif des livraison"): the delivered tickets of a period, for one deliverer
// or for all, with the customer, the amount and the deliverer's commission (parameter 58), then
// the period's totals; printed through the shared grid print and exported through the shared
// grid export. Writes only the period (parameter 40), at exit.
#pragma once

#include <string>

#include "platform/ui/ui.h"

class form69 : public ui::Form {
 public:
  form69();

  static constexpr int colonnes = 8;
  static constexpr int rangees_depart = 51;

  ui::Grid g1{*this, "g1"};
  ui::Image imgdate{*this, "imgdate"};
  ui::Label Label7{*this, "Label7"};  // over the period picture
  ui::TextBox Text1{*this, "Text1"};  // start of the period
  ui::TextBox Text2{*this, "Text2"};  // end of the period
  ui::Label Label5{*this, "Label5"};
  ui::Shape Shape1{*this, "Shape1"};
  ui::ControlArray<ui::Label> Label2{*this, "Label2"};
  ui::ComboBox Combo1{*this, "Combo1"};  // the deliverers
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // The empty grid: headers, widths and alignments.
  void lit_tableau();
  void analyse_livraisons();
  void imprime_livraisons();
  void exporte_livraisons();
  // Keeps the period in parameter 40 and closes.
  void quitte_ecran();
  // Both dates today, then the analysis.
  void affiche_aujourdhui();

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;

 private:
  void bouton(int index);
};

namespace recap_livraisons {

// The commission of parameter 58: "F" and a fixed amount, "P" and a percentage of the ticket.
struct Commission {
  char mode = ' ';      // ' ' when none
  std::string taux;     // the number as typed, trimmed
  double valeur = 0;
};
Commission lit_commission(std::string_view parametre);
// Column 6 and the commission on a ticket of `montant`, rounded to the amount format; empty
// and 0 without commission.
std::string libelle(const Commission& c);
double commission(const Commission& c, double montant);

}  // namespace recap_livraisons
