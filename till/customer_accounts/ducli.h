// `ducli` ("Dù CLients - Suivi des Crédits"): per customer, what was put on credit, what was paid
// back and what is still owed over a period, with the settled and unsettled accounts shown on
// demand. A double click opens the customer's account statement; the list prints, exports, and
// hands the customers with a balance to the mailing ("##JJRET#" left in g.texte_travail).
#pragma once

#include <vector>

#include "common/customers/du_clients.h"
#include "platform/ui/ui.h"

class ducli : public ui::Form {
 public:
  ducli();

  ui::Grid g1{*this, "g1"};
  ui::Label Label1{*this, "Label1"};
  ui::ControlArray<ui::Label> Label2{*this, "Label2"};
  ui::Label Label3{*this, "Label3"};  // total balance
  ui::Label Label4{*this, "Label4"};  // total credit
  ui::Label Label5{*this, "Label5"};  // total debit
  ui::Label Label6{*this, "Label6"};
  ui::Label Label7{*this, "Label7"};
  ui::Label Label8{*this, "Label8"};  // opens the period chooser
  ui::Label Label9{*this, "Label9"};
  ui::Label Label10{*this, "Label10"};
  ui::TextBox Text1{*this, "Text1"};  // period start
  ui::TextBox Text2{*this, "Text2"};  // period end
  ui::ControlArray<ui::CheckBox> Check1{*this, "Check1"};  // 0: not settled, 1: settled
  ui::ControlArray<ui::Image> oui{*this, "oui"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void lit_tableau();
  void anal_du();
  void affiche_oui();
  void change_periode();
  void bouton(int i);
  void ferme_ecran();
  void imprime_liste();
  void exporte_liste();
  void exporte_mailing();
  void ouvre_compte();

  // The rows last shown, in order.
  const std::vector<du_clients::Rangee>& rangees() const { return rangees_; }

 protected:
  void load() override;

 private:
  std::vector<du_clients::Rangee> rangees_;
  bool analyse_en_cours_ = false;
};
