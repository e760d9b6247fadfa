// `Form1` "Test du port Série pour l'imprimante", the printer tool's expert page: every setting of
// the receipt printer on one screen, loaded from the tool's receipt-printer settings file, tried
// with a test ticket (serial port `MSComm1` or the USB writer) and saved for the till; the model
// buttons fill its fields; leaving it asks the exit questions and ends the tool. Not the till's
// start-up `Form1`.
#pragma once

#include <string>

#include "common/peripherals/controle_serie.h"
#include "printer_setup/FormeReglages.h"
#include "printer_setup/reglages_poste.h"

namespace printer_setup {

class Form1 : public FormeReglages {
 public:
  Form1();

  ui::Frame Frame4{*this, "Frame4"};  // "Ouverture du Tiroir Caisse"
  ui::CheckBox Check111{*this, "Check111"};
  ui::ControlArray<ui::TextBox> Text1{*this, "Text1"};
  ui::Label Label5{*this, "Label5"};  // choose and print help
  ui::Label Label7{*this, "Label7"};  // station
  ui::Label Label8{*this, "Label8"};  // "Réglez les critères..."
  ui::Button Command2{*this, "Command2"};  // model buttons
  ui::Button Command3{*this, "Command3"};
  ui::ControlArray<ui::Button> Command5{*this, "Command5"};
  ui::Button Command8{*this, "Command8"};
  ui::Button Command18{*this, "Command18"};  // "Imp. Cuisine"
  // Keyboard-only commands past the form's right edge: "fin", then the test prints.
  ui::Button Command1{*this, "Command1"};
  ui::Button Command10{*this, "Command10"};
  ui::Button Command9{*this, "Command9"};
  ui::Button Command4{*this, "Command4"};
  ui::Button Command11{*this, "Command11"};
  ui::Button Command12{*this, "Command12"};
  ui::Button Command13{*this, "Command13"};
  ui::Button Command14{*this, "Command14"};
  ui::Button Command15{*this, "Command15"};
  ui::Button Command16{*this, "Command16"};
  ui::Button Command17{*this, "Command17"};
  ui::CheckBox Check2{*this, "Check2"};  // hidden: a USB receipt printer (three states)
  ui::Label Label13{*this, "Label13"};   // hidden: the USB library

  // The form's own serial port.
  ControleSerie MSComm1;

  // "Valider": saves, then "Parametrage enregistré !", or which records were not saved.
  void valide_parametres();
  // Writes every field to its record (27, 97, 98, 691-694, 99, 24, 70, 19, 84, 22, 700,
  // 701-711, 160), keeping the columns a field does not set; each write checked into `e`.
  void enregistre_parametres(reglages_poste::Enregistrement& e);
  // "Fin": the exit questions (a failed write said), then the end of the tool.
  void quitte_parametrage();
  // "Imprimer": the test ticket on the serial port, or on the USB printer when Check2 is ticked.
  void imprime_test_serie();
  void test_usb();
  // Converts the text by the tool's accent mode and writes it on MSComm1 (opened by the caller).
  bool envoi_serie(std::string& texte);
  // A single blank in every text box (before a model fills them).
  void vide_champs();
  // The model buttons: Command2 (0), Command3 (1), Command5(0..2) (2 to 4) fill the fields.
  void applique_modele(int modele);
  // "Autres imprimantes sur port USB ou PARALELLE": a printer of its Windows driver, written at
  // once; the tool ends.
  void autres_imprimantes();
  // "Imp. Cuisine": the kitchen printer page in place of this form.
  void imprimante_cuisine();
  // The test prints: EAN-13 on the serial port (Command10) or USB (Command9), CODE39
  // (Command4), bit images and the bold line on the serial port (Command11) or USB
  // (Command12), the test cheques 13 to 17. A serial one that fails says "Erreur de port",
  // sends nothing more and closes the port.
  void essai_ean13_serie();
  void essai_ean13_usb();
  void essai_code39();
  void essai_image_serie();
  void essai_image_usb();
  void essai_cheque(int numero);

 protected:
  void load() override;

 private:
  void bouton(int i);
  void ouvre_site();
  void erreur_port();
  // Opens the port and sends the init rows; false (port closed, said) on a failure.
  bool ouvre_essai(bool init);
  // Writes these bytes straight to the port; false (port closed, said) on a failure.
  bool ecrit_essai(const std::string& octets);
};

}  // namespace printer_setup
