// `Param_serie`: the receipt printer's serial page. It takes the port and settings in the work
// string g.texte_travail ("##" + two-digit port + "#" + settings), tests the port with the
// plain-text ticket, scans the twelve ports one every 3 s until the printer reacts, and on a
// confirmed test hands "##" + port + "#" + settings back in g.texte_travail and stores the accent
// mode as parameter 84 of this post's settings file. "Annuler" hands back "".
#pragma once

#include <string>

#include "printer_setup/page_serie.h"

namespace printer_setup {

class Param_serie : public page_serie {
 public:
  Param_serie();

  ui::Shape Shape3{*this, "Shape3"};
  ui::Image Image2{*this, "Image2"};
  ui::Label Label10{*this, "Label10"};
  ui::Label Label11{*this, "Label11"};
  ui::Frame Frame1{*this, "Frame1"};
  ui::Image Image4{*this, "Image4"};
  ui::Label Label12{*this, "Label12"};
  ui::Label Label13{*this, "Label13"};
  ui::Timer Timer1{*this, "Timer1"};
  ui::Timer Timer2{*this, "Timer2"};

  // The hand-over string into the port and the four boxes.
  void decode_serie();
  // One scan step: the next port (12 is followed by 1), selected and tested.
  void test_port();
  // Asks whether the test printed; on yes hands the port and settings back and closes.
  void bonne_imp();
  void annule();
  void reprend_defaut();

  int port_decode() const { return port_decode_; }

 protected:
  void load() override;
  void bouton(int i) override;
  void colore_test(bool echec) override;

 private:
  void ouverture();
  void Label11_Click();
  void Label13_Click();
  void Label14_Click();
  void Label8_Click(int n);
  void tuile_ok(bool visible);
  void tuile_essai(bool visible);
  void attente(bool visible);

  int port_decode_ = 0;
  bool arret_scan_ = false;
  std::string reglage_recu_;
};

}  // namespace printer_setup
