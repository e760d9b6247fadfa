// `doubleoui` ("Trés Important"): the guard of requests that cannot be undone. The user ticks
// both "Je Confirme" boxes, in either order, then presses "Valider".
//
// In: the question in the message text (g.msg_texte). Out: the message text is "OUI" when
// confirmed, "" when cancelled (also when the window is closed by its close box).
#pragma once

#include <functional>
#include <string>

#include "platform/ui/ui.h"

class doubleoui : public ui::Form {
 public:
  doubleoui();

  // The message globals the dialog reads and writes, and the message box that tells the
  // warning: the till's g.msg_texte / g.msg_reponse / form97 unless a program wires its own.
  struct Messages {
    std::string* texte;
    int* reponse;
    std::function<void()> montre;
  };
  Messages messages;

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::Image Image1{*this, "Image1"};
  ui::Label Label1{*this, "Label1"};  // fixed instruction
  ui::Label Label2{*this, "Label2"};  // the question
  ui::ControlArray<ui::Image> fond{*this, "fond"};    // box backgrounds
  ui::ControlArray<ui::Image> coche{*this, "coche"};  // tick pictures
  ui::ControlArray<ui::Label> Label3{*this, "Label3"};  // "Je Confirme"
  ui::ControlArray<ui::Label> zone{*this, "zone"};    // transparent click areas over the boxes
  ui::ControlArray<ui::Label> Label7{*this, "Label7"};  // hidden flags: "" off, "1" on
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void valide();
  void annule();

 protected:
  void load() override;
  void query_unload(int& cancel, int mode) override;
  void form_key_press(int& key_ascii) override;

 private:
  void confirme(int i);
};
