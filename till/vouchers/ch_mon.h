// `ch_mon` ("Règlement supérieur au ticket"): what becomes of an excess paid in the payment
// window, modal. In: g.montant_travail = the excess. Out: g.choix_trop_percu = "" (back to the
// entry), "ES" (change in cash), "TP" (overpayment kept, needs article "8888880000006") or "AV"
// (credit note, needs article "8888880000004"; with switch 55 a numbered credit note is created
// and printed, otherwise a plain slip is printed on the receipt printer).
#pragma once

#include <functional>
#include <string>

#include "platform/ui/ui.h"

class ch_mon : public ui::Form {
 public:
  ch_mon();

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::Label Label1{*this, "Label1"};             // the sentence
  ui::Label Label2{*this, "Label2"};             // the excess in its gap
  ui::ControlArray<ui::Label> Label3{*this, "Label3"};  // the four options
  ui::ControlArray<ui::Label> zone{*this, "zone"};      // click areas over the options
  ui::CheckBox Check1{*this, "Check1"};          // credit note possible
  ui::CheckBox Check2{*this, "Check2"};          // overpayment possible
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // 0 back, 1 cash, 2 overpayment, 3 credit note.
  void choix(int option);

  // The numbered credit note for the amount text ("0.00"): created with its barcode number and
  // printed. False (told to the cashier by the creation) when it could not be recorded. Wired at
  // start-up; unset, the credit note cannot be numbered.
  static std::function<bool(const std::string& montant)>& avoir_numerote();

 protected:
  void load() override;

 private:
  void imprime_avoir();
};
