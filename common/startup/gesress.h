// `gesress`, the post configuration screen, as far as the start-up needs it now: in stop mode
// (g.texte_travail "{{STOP}}") it tells that the data folder is not usable and closes on its
// button; the start-up then ends the program. The data-folder and station step completes it.
#pragma once

#include "platform/ui/ui.h"

class gesress : public ui::Form {
 public:
  gesress();

  ui::Label Label1{*this, "Label1"};
  ui::Label Label2{*this, "Label2"};
  ui::Button Command1{*this, "Command1"};

 protected:
  void load() override;
};
