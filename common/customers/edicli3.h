// `edicli3` "Conditions de sélection": how one criterion row of the address-file selection is
// met. In: g.titre_dialogue = the row's cells, each followed by "|" (name, status, first value,
// second value, condition code). Out: g.texte_travail = "" (no condition), a value (equal to),
// "§" + value (different from) or "low|high" (between, both included).
#pragma once

#include <string>

#include "platform/ui/ui.h"

class edicli3 : public ui::Form {
 public:
  edicli3();

  ui::Label Label1{*this, "Label1"};
  ui::Label Label2{*this, "Label2"};
  ui::Label Label3{*this, "Label3"};
  ui::Label Label4{*this, "Label4"};
  ui::Label Label5{*this, "Label5"};
  ui::TextBox Text1{*this, "Text1"};  // equal to
  ui::Label Label10{*this, "Label10"};
  ui::Label Label11{*this, "Label11"};
  ui::TextBox Text4{*this, "Text4"};  // different from
  ui::Label Label8{*this, "Label8"};
  ui::Label Label7{*this, "Label7"};
  ui::TextBox Text2{*this, "Text2"};  // lower bound
  ui::Label Label6{*this, "Label6"};
  ui::TextBox Text3{*this, "Text3"};  // upper bound
  ui::Label Label9{*this, "Label9"};
  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void valide_condition();
  void annule_condition();

  // The answer for the four boxes: equality first, then difference, then the range.
  static std::string reponse(const std::string& egal, const std::string& different, const std::string& bas,
                             const std::string& haut);

 protected:
  void load() override;
};
