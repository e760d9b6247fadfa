// `ggcoul` "Gestion des Couleurs": the post's colour theme, nine entries of a text and a
// background colour. A palette pick is stored at once; a preset only previews its nine pairs;
// the validation stores the nine previews and the option "J'utilise les couleurs
// personnalisées" (switch 90), then closes.
#pragma once

#include "common/stores/m_switchi.h"
#include "platform/ui/ui.h"

class ggcoul : public ui::Form {
 public:
  ggcoul();

  // Rows 1 to 9, one an entry: frame, preview label, captions, text and background palettes.
  ui::ControlArray<ui::Frame> Frame1{*this, "Frame1"};
  ui::ControlArray<ui::Label> Label1{*this, "Label1"};
  ui::ControlArray<ui::Label> Label2{*this, "Label2"};
  ui::ControlArray<ui::PictureBox> Picture3{*this, "Picture3"};
  ui::ControlArray<ui::Label> Label3{*this, "Label3"};
  ui::ControlArray<ui::PictureBox> Picture2{*this, "Picture2"};
  ui::ControlArray<ui::Button> Command2{*this, "Command2"};  // presets 0 to 3
  ui::Frame Frame2{*this, "Frame2"};
  ui::Label Label4{*this, "Label4"};
  ui::Image oui{*this, "oui"};
  ui::CheckBox Check1{*this, "Check1"};  // holds the option's state
  ui::Image command3d1{*this, "command3d1"};

  // Shows the option's state as the tick picture.
  void analyse_sww();
  void Picture3_MouseDown(int entree, const ui::MouseArgs& m);
  void Picture2_MouseDown(int entree, const ui::MouseArgs& m);
  void Command2_Click(int index);
  void oui_Click();
  void command3d1_Click();

 protected:
  void load() override;

 private:
  m_switchi::Lus lus_;  // the switches as read at opening; the end writes through it
};
