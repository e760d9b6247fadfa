// `temposer`: the timed banner. The caller sets g.popup_texte and g.popup_duree (milliseconds,
// not 0) and shows it modally; it unloads itself when its timer fires.
#pragma once

#include "platform/ui/ui.h"

class temposer : public ui::Form {
 public:
  temposer();

  ui::Label Label1{*this, "Label1"};
  ui::Timer Timer1{*this, "Timer1"};

 protected:
  void load() override;
};
