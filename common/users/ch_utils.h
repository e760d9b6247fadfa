// ch_utils: the operator chooser, full screen. In: g.mode_choix_operateur (742: a choice is
// required and users with a code show a padlock; any other value, e.g. 7420: Escape closes with
// an empty answer) and g.texte_travail ("" or "#K#" + the user to preselect). Out:
// g.texte_travail = the user on two digits, " : " and the 20-character name ("" when
// cancelled); g.choix_operateur_fait = -1 after a choice in the grid.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/ui.h"

class ch_utils : public ui::Form {
 public:
  ch_utils();

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::Shape Shape1{*this, "Shape1"};
  ui::Label Label4{*this, "Label4"};
  ui::TextBox Text1{*this, "Text1"};
  ui::Grid g1{*this, "g1"};
  ui::ControlArray<ui::Shape> Shape2{*this, "Shape2"};
  ui::ControlArray<ui::Label> Label2{*this, "Label2"};
  ui::Image siginter{*this, "siginter"};

  // Escape: in mode 742 says a user must be chosen and stays open, unless the choice was opened
  // cancellable; otherwise closes with "".
  void annule_choix();
  // Set by the caller for one showing: the user in place stays when the choice is cancelled.
  bool annulable = false;

  // The code keypad `saipas` of the sale entry: returns the typed code, "" when cancelled.
  // Left empty (until that keypad is wired here), the message box's hidden entry asks.
  static std::function<std::string()> saisie_code;

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;
  void query_unload(int& cancel, int mode) override;

 private:
  void place_lettres();
  void remplit_grille();
  void choisit_cellule();
  void choisit_badge();
  void choisit_lettre(int i);
  void accepte(const std::string& texte_cellule);
};
