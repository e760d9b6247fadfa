// `config1` "Configuration Générale": the general configuration page of the tools menu and of
// the first-run assistant. Twelve buttons lead to the set-up screens and to the settings
// program's tabs; the invoice-format area opens the format page; "Fin" keeps the invoice format
// and reloads the invoice pictures. In the assistant it closes itself after 400 ms.
#pragma once

#include <optional>
#include <string>

#include "platform/ui/ui.h"

namespace config1_regles {

// The settings program's request of buttons 2, 3 and 11 ("" for another button).
std::string requete_parametrage(int bouton);
// The calibration's answer: a whole number of twips 0 to 11000 ("," or "." decimals rounded);
// nothing for a text that is not a number or out of range.
std::optional<int> lit_calibrage(const std::string& reponse);

}  // namespace config1_regles

class config1 : public ui::Form {
 public:
  config1();

  ui::Frame Frame1{*this, "Frame1"};
  ui::Image Image1{*this, "Image1"};                     // invoice-format picture
  ui::Label Label11{*this, "Label11"};                   // click area over it
  ui::ControlArray<ui::Label> Label1{*this, "Label1"};   // texts
  ui::ControlArray<ui::OptionButton> Option1{*this, "Option1"};  // hidden choice of the format
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};
  ui::Timer Timer1{*this, "Timer1"};

  void bt_prog_Click(int index);
  void choisit_format();
  void enregistre_format_facture();
  void calibre_marge_facture();
  void lance_impression_cheque();

 protected:
  void load() override;

 private:
  void montre(const std::string& nom);
  void demande_parametrage(int bouton);
};
