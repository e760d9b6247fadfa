// `ticketr` ("Gestion des Avoirs et des trop-perçus"): the till's own articles for credit notes
// ("8888880000004"), payment-card discounts ("8888880000005") and overpayments ("8888880000006"),
// created at opening when missing, their names and families; the credit note's validity in days
// (parameter 2361, 1 to 900, else 30), the barcode centring for 80 or 60 mm paper (switch 53) and
// the options of switches 3, 55 and 134. "Valider" saves and closes; "Param." saves, shows the
// VAT settings and loads the screen again.
#pragma once

#include <cstdint>

#include "common/stores/m_switchi.h"
#include "platform/ui/ui.h"

class ticketr : public ui::Form {
 public:
  ticketr();

  ui::Label Label1{*this, "Label1"};                            // title
  ui::ControlArray<ui::Label> Label2{*this, "Label2"};          // help texts and captions
  ui::ControlArray<ui::Label> Code{*this, "Code"};              // the three references
  ui::ControlArray<ui::TextBox> Text1{*this, "Text1"};          // their names
  ui::ControlArray<ui::ComboBox> Combo1{*this, "Combo1"};       // their families
  ui::ControlArray<ui::CheckBox> Check1{*this, "Check1"};       // switches 3, 55, 134
  ui::ControlArray<ui::Image> oui{*this, "oui"};                // their tick pictures
  ui::ControlArray<ui::OptionButton> Option1{*this, "Option1"}; // 80 mm, 60 mm
  ui::TextBox Text2{*this, "Text2"};                            // validity in days
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // The rows, the switches and the validity into their stores.
  void sauve_don();
  // Each option of Check1 shown as the ticked or unticked picture.
  void analyse_oui();
  // The article number of row k (0 to 2), as found or created at opening.
  int32_t article(int k) const { return articles_[k]; }

  // The validity typed or stored: its leading number, or 30 outside 1 to 900.
  static long validite(const std::string& texte);

  // Reference of the till's own article k (0 to 2).
  static const char* reference_speciale(int k);
  // Article k found, or created once under its name (family "T", a service without stock): its
  // number, or -1 when the article files cannot be written.
  static int32_t article_special(int k);

 protected:
  void load() override;

 private:
  void bouton(int i);
  int32_t articles_[3] = {-1, -1, -1};
  m_switchi::Lus lus_;  // the switches as read at opening; the end writes through it
};
