// `Forme` "Transfret BMP vers JPG", the picture converter's window: 50 ms after it loads it
// serves the request ("Transformer BMP" does the same by hand) and the program ends;
// "Cliquer pour sortir" ends it without converting.
#pragma once

#include <string>

#include "platform/ui/ui.h"

namespace Jepster {

class Forme : public ui::Form {
 public:
  Forme();

  ui::Button Command1{*this, "Command1"};
  ui::Button Command2{*this, "Command2"};
  ui::Timer Timer1{*this, "Timer1"};

  void Command1_Click();
  void Command2_Click();

  // After a conversion: whether the JPEG and the flag were written, and why not (French).
  bool essaye() const { return essaye_; }
  bool converti() const { return converti_; }
  const std::string& erreur() const { return erreur_; }

 protected:
  void load() override;

 private:
  bool essaye_ = false, converti_ = false;
  std::string erreur_;
};

}  // namespace Jepster
