// The error box of the restore tool: a titled modal window ("tolv02") with the error text of
// the archive class and one "OK" button (Enter and Escape close it too).
#pragma once

#include <string>

#include "platform/ui/ui.h"

namespace tolv02 {

class erreur_zip : public ui::Form {
 public:
  erreur_zip();

  ui::Label Label1{*this, "Label1"};
  ui::Button Command1{*this, "Command1"};

  // The text shown by the next showing.
  static inline std::string texte;

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;
};

// "Erreur lors de l'ouverture ou l'extraction du Zip" CR LF "Erreur <n> - <description>".
void montre_erreur_zip(int numero, const std::string& description);

}  // namespace tolv02
