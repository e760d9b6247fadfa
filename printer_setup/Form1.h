// `Form1` "Test du port Série pour l'imprimante", the printer tool's expert page: every setting of
// the receipt printer on one screen, loaded from the tool's receipt-printer settings file, tried
// with a test ticket (serial port `MSComm1` or the USB writer) and saved for the till; leaving it
// asks the exit questions and ends the tool. Not the till's start-up `Form1`.
#pragma once

#include <string>

#include "common/peripherals/controle_serie.h"
#include "platform/ui/ui.h"
#include "printer_setup/imprimante_ticket.h"

namespace printer_setup {

class Form1 : public ui::Form {
 public:
  Form1();

  ui::Frame Frame1{*this, "Frame1"};  // "N° de port"
  ui::ControlArray<ui::OptionButton> Option1{*this, "Option1"};
  ui::Frame Frame2{*this, "Frame2"};  // "Parametrage Caracteres"
  ui::ControlArray<ui::Label> Label2{*this, "Label2"};  // captions of the rows and boxes
  ui::ControlArray<ui::TextBox> Text8{*this, "Text8"};
  ui::ControlArray<ui::TextBox> Text9{*this, "Text9"};
  ui::ControlArray<ui::TextBox> Text2{*this, "Text2"};
  ui::ControlArray<ui::TextBox> Text6{*this, "Text6"};
  ui::ControlArray<ui::TextBox> Text1{*this, "Text1"};
  ui::Label Label3{*this, "Label3"};  // Epson help
  ui::Image Image1{*this, "Image1"};  // the maker's picture
  ui::Frame Frame3{*this, "Frame3"};  // "Ordre de coupe du papier"
  ui::CheckBox Check1{*this, "Check1"};
  ui::Frame Frame4{*this, "Frame4"};  // "Ouverture du Tiroir Caisse"
  ui::CheckBox Check111{*this, "Check111"};
  ui::Frame Frame5{*this, "Frame5"};  // "Paramètres du port série"
  ui::Frame Frame6{*this, "Frame6"};  // "Initialisation ASCII de l'imprimante Ticket"
  ui::TextBox Text111{*this, "Text111"};
  ui::TextBox Text4{*this, "Text4"};
  ui::Label Label4{*this, "Label4"};  // green boxes help
  ui::Label Label5{*this, "Label5"};  // choose and print help
  ui::Shape Shape1{*this, "Shape1"};  // preview box
  ui::Label Label6{*this, "Label6"};
  ui::ControlArray<ui::Label> Label1{*this, "Label1"};  // preview lines
  ui::ComboBox Combo1{*this, "Combo1"};
  ui::Label Label7{*this, "Label7"};  // station
  ui::Label Label8{*this, "Label8"};  // "Réglez les critères..."
  ui::CheckBox Check2{*this, "Check2"};  // hidden: a USB receipt printer
  ui::Label Label13{*this, "Label13"};   // hidden: the USB library
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // The form's own serial port.
  ControleSerie MSComm1;

  // "Valider": saves, then "Parametrage enregistré !".
  void valide_parametres();
  // Writes every box to its record (27, 97, 98, 691-694, 99, 24, 70, 19, 84, 22, 700, 701-711,
  // 160), keeping the columns a box does not set.
  void enregistre_parametres();
  // "Fin": the exit questions, then the end of the tool.
  void quitte_parametrage();
  // "Imprimer": the test ticket on the serial port, or on the USB printer when Check2 is ticked.
  void imprime_test_serie();
  void test_usb();
  // Converts the text by the tool's accent mode and writes it on MSComm1 (opened by the caller).
  bool envoi_serie(std::string& texte);
  // The ticked "Com" option (1 when none).
  int port_coche() const;

 protected:
  void load() override;

 private:
  void bouton(int i);
  void charge_champs();
  void ouvre_site();
  void erreur_port();
  // The screen's values that the test ticket takes.
  imprimante_ticket::Valeurs valeurs_ticket() const;
};

}  // namespace printer_setup
