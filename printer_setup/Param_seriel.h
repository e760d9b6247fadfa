// `Param_seriel`: the serial printer profiles page. One profile file per COM port,
// "Souvprt" + n + ".wdo" of the program folder (settings, printer name, twelve initialisation
// codes), shown for the selected port, saved when another port is chosen and after each answered
// test. The page reopens on the last port shown in the run. "Annuler" drops the shown port's
// changes since its last save.
#pragma once

#include "printer_setup/page_serie.h"

namespace printer_setup {

class Param_seriel : public page_serie {
 public:
  static constexpr int nombre_codes = 12;
  static constexpr int premiere_fiche_codes = 10;

  Param_seriel();

  ui::Label Label11{*this, "Label11"};
  ui::TextBox Text1{*this, "Text1"};
  ui::Line Line2{*this, "Line2"};
  ui::Label Label10{*this, "Label10"};
  ui::ControlArray<ui::TextBox> Text8{*this, "Text8"};

  // Loads the profile of port_courant() (created with its defaults when missing).
  bool decode_serie();
  // Saves the shown profile into the file of port_courant(); a French message and false when the
  // file cannot be written.
  bool ecrit_serie();
  // Asks whether the test printed, then saves the profile whatever the answer.
  void bonne_imp();
  void annule();

 protected:
  void load() override;
  void bouton(int i) override;

 private:
  void Label14_Click();
  void Label8_Click(int n);
  void signale_fichier(const char* action);

  // The shown port's profile was read: leaving the port saves it.
  bool profil_charge_ = false;
};

}  // namespace printer_setup
