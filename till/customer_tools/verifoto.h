// `verifoto`: the visual check of a card holder. Stand-in: the least the till's card scan needs
// until the presence board step builds the screen. It shows the name of the customer at
// g.article_trouve (as the key-index lookup leaves it), over the whole screen when g.mode_appel
// is 12474, else 9000 twips wide, and answers in g.texte_travail: "PHOK" (Oui, Enter), "PHNO"
// (Non, Escape, the close box) or "APPFFFIC" (Fiche: open the customer's card).
#pragma once

#include "platform/ui/ui.h"

class verifoto : public ui::Form {
 public:
  verifoto();

  ui::Label Label1{*this, "Label1"};
  ui::Button Command1{*this, "Command1"};
  ui::Button Command2{*this, "Command2"};
  ui::Button Command3{*this, "Command3"};

  // Mode 12474 of g.mode_appel: the board fills the screen.
  static constexpr int plein_ecran = 12474;

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;
  void query_unload(int& cancel, int mode) override;

 private:
  void repond(const char* reponse);
  bool repondu_ = false;
};
