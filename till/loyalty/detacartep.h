// `detacartep`: the detail of the card in g.bon (payment card, gift card, subscription card or
// purchase voucher), modal: reference, kind, validation date, initial credit, uses, balance,
// customer, status list and the table of its movements (credits from the card movements file,
// payments from the sales journal's "Carte:" lines).
//
// Shown with g.texte_travail "@@NOCRED" (the sale entry; the request is emptied at load) and to
// a user with right 16, it offers "C.Crédit": once confirmed, g.tab_valeurs_stat 1 to 3 hold the
// amount paid, the free credit and the total credited, g.tab_libelles_stat 1 "#OKCREDC#", and
// the screen closes. A double click on the customer line of a card without customer picks one:
// the screen closes with "#CCCDERT:" + the customer number in g.texte_travail.
#pragma once

#include "platform/ui/grid.h"
#include "platform/ui/ui.h"

class detacartep : public ui::Form {
 public:
  detacartep();

  ui::Image Image1{*this, "Image1"};                    // card picture
  ui::ControlArray<ui::Label> Label1{*this, "Label1"};  // captions of the lines
  ui::Label Label2{*this, "Label2"};                    // reference
  ui::Label Label3{*this, "Label3"};                    // kind name
  ui::Label Label4{*this, "Label4"};                    // validation date
  ui::Label Label5{*this, "Label5"};                    // initial credit
  ui::Label Label6{*this, "Label6"};                    // use count
  ui::Label Label7{*this, "Label7"};                    // balance
  ui::Image Image2{*this, "Image2"};                    // balance icon; its tag holds the icon number
  ui::Label Label10{*this, "Label10"};                  // customer
  ui::Label Label8{*this, "Label8"};                    // "Statut de la Carte"
  ui::ListBox List1{*this, "List1"};                    // status entries
  ui::Label Label9{*this, "Label9"};
  ui::Grid g1{*this, "g1"};
  ui::Label Label11{*this, "Label11"};                  // how to use the card
  ui::Label Label12{*this, "Label12"};                  // shown with the credit command
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // True when this showing offers the credit command.
  bool credit_permis() const { return credit_; }
  // Asks, confirms and hands back a credit; the screen closes once it is confirmed.
  void credite_carte();
  void ferme_detail();
  // Double click on the customer line.
  void choisit_client();

 protected:
  void load() override;

 private:
  void remplit_mouvements();
  bool credit_ = false;
};
