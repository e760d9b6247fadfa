// `infoobulle`: the balloon window, never modal. mod_infobiul::affiche_bulle fills it; a new
// message starts its 300 ms countdown (from `tppp`) or, in wait mode (`Label4` set), turns the
// wheel one step. A click closes it.
#pragma once

#include "platform/ui/ui.h"

class infoobulle : public ui::Form {
 public:
  infoobulle();

  ui::Shape Shape1{*this, "Shape1"};
  ui::Shape Shape3{*this, "Shape3"};
  ui::Label Label3{*this, "Label3"};
  ui::Label Label2{*this, "Label2"};
  ui::Image Image1{*this, "Image1"};
  ui::Label Label1{*this, "Label1"};
  ui::Frame Frame2{*this, "Frame2"};
  ui::ControlArray<ui::Shape> shh{*this, "shh"};
  ui::Label tppp{*this, "tppp"};
  ui::Label tem_no{*this, "tem_no"};
  ui::Label Label4{*this, "Label4"};
  ui::Timer Timer1{*this, "Timer1"};
  ui::Timer Timer2{*this, "Timer2"};

  // Sets the message; a text that differs from the one shown runs the change handling.
  void change_message(const std::string& texte);
  // One step of the wheel, and the painting of its eight dots.
  void Timer2_Timer();
  void affiche_shh();
  // Shows or hides the wheel with its dots.
  void montre_roue(bool visible);
  // Stops both timers, restores the colours, clears the countdown and the message, hides.
  void ferme();

  static constexpr ui::Colour fond_repos = 33023;   // orange
  static constexpr ui::Colour bord_repos = 16576;   // dark orange

 protected:
  void load() override;
  void form_click() override;

 private:
  void Label1_Change();
  // Sizes the window to the message, so that no word of it is cut.
  void ajuste_au_message(const std::string& texte);
  void Timer1_Timer();
  void au_premier_plan();

  int position_roue_ = 0;
  int clignotements_ = 0;
};
