// `cadoauto` ("Bons cadeaux automatiques"): the automatic purchase voucher of a validated ticket.
// The kind is chosen among the purchase-voucher kinds (its value is the percentage of the
// ticket), with the minimum ticket amount and the option (switch 113). "Fin" stores parameter
// 2026 (the kind's reference on 20 characters) and characters 1-10 of 2027 (the minimum), and
// switch 113 in memory: the kinds screen `bonctypf` saves the switch store at its own "Fin".
#pragma once

#include <string>

#include "common/stores/m_switchi.h"
#include "platform/ui/ui.h"

class cadoauto : public ui::Form {
 public:
  cadoauto();

  ui::Label Label1{*this, "Label1"};                    // instructions
  ui::Grid g1{*this, "g1"};
  ui::ControlArray<ui::Label> Label2{*this, "Label2"};  // captions
  ui::TextBox Text1{*this, "Text1"};                    // minimum ticket amount
  ui::Label Label_ref{*this, "Label_ref"};
  ui::Label Label_nom{*this, "Label_nom"};
  ui::Label Label_pc{*this, "Label_pc"};
  ui::CheckBox Check1{*this, "Check1"};
  ui::Image oui{*this, "oui"};
  ui::Label Label3{*this, "Label3"};                    // explanation
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // Parameters 2026 = `reference` left-justified on 20 characters, 2027 characters 1-10 =
  // `minimum` cut to 10 (11-20 kept). False with a French reason when the minimum is not a number
  // or a parameter cannot be written.
  static bool enregistre_reglages(const std::string& reference, const std::string& minimum, std::string& erreur);

  void lit_tableau();
  void analyse_oui();
  // Grid row r becomes the chosen kind (an empty row clears the choice).
  void choisit_ligne(int r);
  void enregistre_et_ferme();

 protected:
  void load() override;

 private:
  std::string reference_;
  m_switchi::Lus lus_;  // the switches as read at opening; the end writes through it
};
