// `Form1` of `qzilien`, the launcher: "Réinitialisation" for two seconds, then the suite's
// program named on line 3 of "Qzi-Zip.ini" (the till by default; relance.h) is started by name
// and the launcher ends. It tells nothing: a line that names no program of the suite, or a
// program that cannot be started, starts nothing, and the launcher still ends.
#pragma once

#include "platform/ui/ui.h"

namespace qzilien {

class Form1 : public ui::Form {
 public:
  Form1();

  ui::Label Label1{*this, "Label1"};
  ui::Image Image1{*this, "Image1"};
  ui::Timer Timer1{*this, "Timer1"};

  static constexpr int kAttenteMs = 2000;

  void Timer1_Timer();

 protected:
  void load() override;
};

}  // namespace qzilien
