// `creartrap`: the quick article creation, opened on g.reference_a_creer. Stand-in: the least
// the code analysis needs until the article catalogue step builds the screen; it shows the
// reference and closes.
#pragma once

#include "platform/ui/ui.h"

class creartrap : public ui::Form {
 public:
  creartrap();

  ui::Label Label1{*this, "Label1"};
  ui::Button Command1{*this, "Command1"};

 protected:
  void load() override;
};
