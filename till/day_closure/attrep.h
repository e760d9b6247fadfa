// `attrep`: the wait screen for another program of the suite. It writes "AUTO" under the
// mailbox key "ATTIN44", starts the program named in g.titre_dialogue 500 ms later (from the
// bin folder, no shell; the settings request's token of g.jeton_parametrage in its environment)
// and closes once that program has blanked the key (read every 2 s), on a click on its picture
// `Image2`, or with a French message when the program cannot be started or the time limit of
// the post's setting "DELAI_ATTREP" (seconds) passes.
#pragma once

#include "platform/ui/ui.h"

class attrep : public ui::Form {
 public:
  attrep();

  static constexpr const char* cle_attente = "ATTIN44";
  static constexpr const char* cle_delai = "DELAI_ATTREP";
  static constexpr int delai_par_defaut_s = 1800;
  static constexpr int depart_ms = 500;
  static constexpr int intervalle_ms = 2000;

  ui::Label Label1{*this, "Label1"};
  ui::Image Image2{*this, "Image2"};
  ui::Timer Timer1{*this, "Timer1"};  // the start, once
  ui::Timer Timer2{*this, "Timer2"};  // the polls of the key

  void Timer1_Timer();
  void Timer2_Timer();

 protected:
  void load() override;

 private:
  std::string programme_;
  std::string jeton_;  // the settings request's token, passed as the argument
  long long debut_ms_ = 0;
};
