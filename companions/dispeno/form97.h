// `form97` "Erreur d'Affichage" of `Dispeno`: the message of g.msg_texte in red, a close
// picture; the window closes itself after 3 s.
#pragma once

#include <string>

#include "platform/ui/ui.h"

namespace Dispeno {

class form97 : public ui::Form {
 public:
  form97();

  ui::Label Label1{*this, "Label1"};
  ui::Image Image1{*this, "Image1"};
  ui::Timer Timer1{*this, "Timer1"};

 protected:
  void load() override;
};

// Shows `texte` in the window, modally.
void erreur_affichage(const std::string& texte);

}  // namespace Dispeno
