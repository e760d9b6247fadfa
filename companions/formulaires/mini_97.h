// `mini_97`, the small message form of the closure archiving and the automatic backup: a text,
// "Valider", optionally "Annuler" and a text box. The caller sets g.msg_texte (the text) and
// g.msg_reponse (the mode: above 128 shows the text box, 128 taken off first; then 0 gives
// "Valider" alone, anything else both buttons), shows the form modally and reads the answer:
// g.msg_reponse 6 after "Valider" (g.msg_texte the text typed, "" without the box), 7 after
// "Annuler" (g.msg_texte "").
#pragma once

#include <string>

#include "platform/ui/ui.h"

class mini_97 : public ui::Form {
 public:
  mini_97();

  ui::ControlArray<ui::Image> Image1{*this, "Image1"};
  ui::Label Label1{*this, "Label1"};
  ui::TextBox Text1{*this, "Text1"};
  ui::ControlArray<ui::Image> btc{*this, "btc"};
  ui::ControlArray<ui::Image> ccb{*this, "ccb"};

 protected:
  void load() override;

 private:
  void btc_Click(int index);
};

namespace mini_97_message {

// Shows `texte` in `mode` and returns g.msg_reponse (6 or 7).
int demande(const std::string& texte, int mode);

}  // namespace mini_97_message
