// The design that the two serial pages `Param_serie` and `Param_seriel` share: a full-screen
// page with twelve port tiles, the four editable settings boxes, the accent list and a test tile
// that prints the plain-text test ticket on the selected port through the page's own port.
#pragma once

#include <string>
#include <vector>

#include "common/peripherals/controle_serie.h"
#include "platform/ui/ui.h"

namespace printer_setup {

class page_serie : public ui::Form {
 public:
  static constexpr int nombre_ports = 12;

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::Label Label7{*this, "Label7"};
  ui::Label Label9{*this, "Label9"};
  ui::ControlArray<ui::Shape> Shape1{*this, "Shape1"};
  ui::ControlArray<ui::Label> Label8{*this, "Label8"};
  ui::Shape Shape2{*this, "Shape2"};
  ui::Label Label6{*this, "Label6"};
  ui::Label Label5{*this, "Label5"};
  ui::Label Label1{*this, "Label1"};
  ui::Label Label2{*this, "Label2"};
  ui::Label Label3{*this, "Label3"};
  ui::Label Label4{*this, "Label4"};
  ui::ComboBox Combo1{*this, "Combo1"};
  ui::ComboBox Combo2{*this, "Combo2"};
  ui::ComboBox Combo3{*this, "Combo3"};
  ui::ComboBox Combo4{*this, "Combo4"};
  ui::Line Line1{*this, "Line1"};
  ui::Label Label19{*this, "Label19"};
  ui::ComboBox Combo5{*this, "Combo5"};
  ui::Label Label20{*this, "Label20"};  // "Périphérique du port"
  ui::ComboBox Combo6{*this, "Combo6"};  // the device of the selected port, editable
  ui::Frame Frame2{*this, "Frame2"};
  ui::Label Label15{*this, "Label15"};
  ui::Image Image5{*this, "Image5"};
  ui::Label Label14{*this, "Label14"};
  ui::Frame Frame3{*this, "Frame3"};
  ui::Label Label17{*this, "Label17"};
  ui::Label Label18{*this, "Label18"};
  ui::Shape Shape6{*this, "Shape6"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // The page's own serial port, open only during a test print.
  ControleSerie MSComm1;

  int port_courant() const { return port_courant_; }
  bool erreur_test() const { return erreur_test_; }
  // The settings text of the four boxes, each part trimmed.
  std::string reglages() const;
  // The selected port's colours on tile `port`, the plain ones on every other; the device list
  // shows the devices present and the port's own device.
  void select_serie(int port);
  // The test ticket on port_courant(), after the device of the list is kept as that port's
  // (a device that does not exist is refused with a message); erreur_test() tells a failure.
  void test_impression();
  // Keeps the list's device as the device of port_courant(); false (said) when it does not exist
  // or cannot be saved.
  bool garde_peripherique();

  // The control rows both pages share; `profils` gives the profiles page's places.
  static void lignes_communes(std::vector<ui::ControlDef>& t, bool profils);

 protected:
  explicit page_serie(std::string nom);

  // Full screen, skin border, the five lists with the first accent item, the twelve port tiles.
  void prepare_page();
  // The four boxes from a settings text.
  void affiche_reglages(const std::string& texte);
  // Asks whether the test ticket printed with its accents; on no, the hint about settings.
  // True on yes.
  bool confirme_test();
  // "Le port série N° n n'est pas le bon !" after a failed test (not after a refused device).
  void signale_mauvais_port();
  // Shows or hides a tile: its frame and the controls in it.
  static void montre(std::initializer_list<ui::Control*> tuile, bool visible);

  virtual void bouton(int i) = 0;
  // A colour the page gives the tested port's tile while a test runs and when it fails.
  virtual void colore_test(bool echec) { (void)echec; }

  int port_courant_ = 0;
  bool erreur_test_ = false;
  bool peripherique_refuse_ = false;  // the last test stopped at its device, already said

 private:
  void place_ports();
};

}  // namespace printer_setup
