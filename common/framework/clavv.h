// clavv: the on-screen AZERTY keyboard. In: g.msg_texte = prompt, optionally "|" and the initial
// text; g.msg_reponse 1129 starts on capitals. Out: g.msg_texte = the typed text ("Valider",
// Enter) or the initial text (cancel).
#pragma once

#include <string>

#include "platform/ui/ui.h"

class clavv : public ui::Form {
 public:
  clavv();

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::Label Label1{*this, "Label1"};
  ui::TextBox Text1{*this, "Text1"};
  ui::Image picture1{*this, "picture1"};
  ui::Label Label2{*this, "Label2"};
  ui::Label Label4{*this, "Label4"};
  ui::ControlArray<ui::Label> ttoc{*this, "ttoc"};
  ui::Timer Timer1{*this, "Timer1"};

  // Labels every character key with its character in the current layer.
  void affiche_clav();
  // Narrows the prompt and the field and hides the picture; select_l1 does nothing.
  void cadre_select();
  void select_l1() {}

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;

 private:
  void touche(int i);
  void fonction(int i);
  void montre_texte();

  int couche_ = 0;        // 0 lower case, 1 capitals, 2 symbols
  bool un_coup_ = false;  // the layer was taken for one character only
  std::u32string texte_;
  int curseur_ = 0;
  bool ferme_ = false;
  bool ecrit_champ_ = false;
};
