// `Form14` "Rendu de Monnaie": the change-due window shown modally after a cash payment. The
// cashier types the sum tendered, in the main or the second currency; the window shows the sum
// due, the sum tendered and the difference in both, and the notes and coins of the difference.
#pragma once

#include <array>
#include <string>

#include "platform/ui/ui.h"

namespace rendu {

// Shows the window for the sum due, the ticket's total as shown. On validation (Enter,
// Escape or "Valider"; a sum below the sum due needs a yes) it leaves the sum due in
// g.montant_du and the sum tendered in g.montant_remis and returns true. Closed any other way
// (the window manager's close, Alt+F4) it returns false: the payment is given up.
bool montre_Form14();

// The denominations, 20.00 down to 0.01, and the labels of their rows.
inline constexpr std::array<double, 11> coupures = {20, 10, 5, 2, 1, 0.5, 0.2, 0.1, 0.05, 0.02, 0.01};
// Counts of each denomination that make up |difference|; all 0 above 1000. A remainder below
// 0.01 is left uncounted.
std::array<int, 11> decompose(double difference);

}  // namespace rendu

class Form14 : public ui::Form {
 public:
  Form14();

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};        // skin frame
  ui::Label Label1{*this, "Label1"};                    // instruction
  ui::ControlArray<ui::Label> Label2{*this, "Label2"};  // column captions: main, second currency
  ui::ControlArray<ui::Label> Label3{*this, "Label3"};  // row captions: due, tendered, difference
  ui::ControlArray<ui::TextBox> Text2{*this, "Text2"};  // sum due
  ui::ControlArray<ui::TextBox> Text4{*this, "Text4"};  // sum tendered
  ui::ControlArray<ui::TextBox> Text6{*this, "Text6"};  // difference
  ui::PictureBox Picture2{*this, "Picture2"};
  ui::ControlArray<ui::Image> ifondc{*this, "ifondc"};
  ui::ControlArray<ui::Label> Label17{*this, "Label17"};
  ui::Grid g1{*this, "g1"};
  ui::Image Image1{*this, "Image1"};                    // the euro picture
  ui::Timer Timer1{*this, "Timer1"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void touche(int index);
  void recalcule();
  void Timer1_Timer();
  void valide();
  int entree_active() const { return actif_; }

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;

 private:
  void active(int i);
  // With switch 10 at 1 the sign key and "*" follow their rows: the shared dressing moves the digits.
  void rangees_calculatrice();
  int actif_ = 0;
  long long calme_ms_ = 0;  // the breakdown waits until the host's clock passes it
};
