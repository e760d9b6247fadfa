// form97: the message box. The caller sets g.msg_reponse (mode) and g.msg_texte (text with its
// markers), optionally g.msg_icone, g.msg_option and g.champ_recherche, shows the box modally
// and reads the result in g.msg_reponse and the answer in g.msg_texte.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "common/base/globals.h"
#include "platform/ui/ui.h"

class form97 : public ui::Form {
 public:
  form97();

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::Image Image1{*this, "Image1"};
  ui::Shape Shape1{*this, "Shape1"};
  ui::Label text1{*this, "text1"};
  ui::Image Image4{*this, "Image4"};
  ui::Label Label1{*this, "Label1"};
  ui::TextBox Text2{*this, "Text2"};
  ui::TextBox Text3{*this, "Text3"};
  ui::Shape Shape2{*this, "Shape2"};
  ui::Label Label3{*this, "Label3"};
  ui::ControlArray<ui::Image> oui{*this, "oui"};
  ui::CheckBox Check1{*this, "Check1"};
  ui::Label Label2{*this, "Label2"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};
  ui::Timer Timer1{*this, "Timer1"};

  // Seam: the printer picker behind "Sel.Impr" (a later step sets it); the box stays open.
  static inline std::function<void()> choix_imprimante;

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;
  // Closed by the window system (its close box, Alt+F4), the box answers as Escape does: a
  // cancel with no text, never the question taken for the answer.
  void query_unload(int& cancel, int mode) override;

 private:
  enum class Filtre { aucun, majuscules, chiffres };
  void bouton(int i);
  void montre_texte_entier();
  void ferme(int resultat, const std::string& reponse);
  void filtre_saisie(int& key_ascii);
  void clique_coche();
  void affiche_menu(const std::string& liste);

  int mode_base_ = 0;
  bool memo_ = false;
  bool oui_non_ = false;
  Filtre filtre_ = Filtre::aucun;
  int pointeur_ = 0;
  std::array<std::string, 4> codes_menu_;
};

namespace boite_message {

// Shows `texte` in the message box with `mode` (0 = notice); the answer is in g.msg_reponse.
inline void message(const std::string& texte, int mode = 0) {
  g.msg_reponse = mode;
  g.msg_texte = texte;
  ui::the<form97>().show_modal();
}

}  // namespace boite_message
