// `ch_fam`: the family chooser, a framed dialog of the 20 families A to T as coloured buttons.
// A click on a button or its letter typed (either case) chooses that family.
//
// In: g.msg_texte "#CH#" makes the dialog tall enough to show "Tous" and "Annuler"; anything
// else leaves them below its bottom, so that only a family can be chosen. g.texte_travail
// "#AVTVV" adds each family's VAT rate to its button; "#SELM#" + an index frames that family's
// button. The work text is cleared at load.
// Out, in g.msg_texte: the family index "0" to "19", "*" for "Tous", "" for "Annuler".
#pragma once

#include <string>

#include "platform/ui/ui.h"

class ch_fam : public ui::Form {
 public:
  ch_fam();

  static constexpr int hauteur_familles = 6945;
  static constexpr int hauteur_tous = 9240;

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::Label Label1{*this, "Label1"};
  ui::ControlArray<ui::Image> bt_fam{*this, "bt_fam"};  // family buttons, 0 to 19
  ui::ControlArray<ui::Label> li_fam{*this, "li_fam"};  // their captions
  ui::ControlArray<ui::Shape> Shape1{*this, "Shape1"};  // marking frames, the marked family's shown
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // The three lines of family i's button for the mode.
  static std::string libelle(int i, bool tva);
  // Shows the marking frame around family i's button ("#SELM#" alone marks the first).
  void deplace_shape(int i);

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;

 private:
  void choisit(const std::string& reponse);
};
