// `anavent` ("Attribution des ventes et des règlement des livreurs"): the tickets of a period,
// one row each, with the customer (or the invoice's name), a summary of the lines, the seller,
// the delivery person, the amount and the payment. A click on "Vendeur" or "Livreur" assigns a
// user to the ticket (details characters 1-2, or the slot ":uu:" of characters 12-15 of its
// total line, written under the journal's lock), "Visu" shows the ticket, "Regl" changes its
// payment on a day not yet closed. Parameter 31 at 1 shows the delivery persons and gives old
// total lines their slot; the period is the one kept in parameter 40 by the period chooser.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/ui.h"

class anavent : public ui::Form {
 public:
  anavent();

  ui::Grid g1{*this, "g1"};
  ui::ControlArray<ui::Image> fll{*this, "fll"};  // 0 down, 1 up
  ui::Image imgdate{*this, "imgdate"};
  ui::Label Label8{*this, "Label8"};  // click zone over the calendar
  ui::TextBox Text1{*this, "Text1"};  // first day
  ui::TextBox Text2{*this, "Text2"};  // last day
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // The icon (0 card, 1 the second payment code, 2 cash, 3 any other) of a payment code, from
  // the payment-code list built at start (g.codes_reglement).
  static int icone_reglement(const std::string& code);
  static const pic::Picture& picture_reglement(int i);

  // The change of payment of the ticket whose total line is g.ligne_ticket_choisi (set by the
  // program's wiring); until set, the change is refused with a message.
  static std::function<void()> modifie_reglement_ticket;

  void recharge_liste();
  void visu_ecrit();
  void ferme_liste();

 protected:
  void load() override;

 private:
  void lit_tableau();
  void lit_donnees();
  void clic(int ligne, int colonne);
  void choisit_periode();
  void attribue(int ligne, bool livreur);
  void change_reglement(int ligne);
  std::string client_de_ligne(const struct enr_journal_ventes& l, int ligne);

  bool livraisons_ = false;
};
