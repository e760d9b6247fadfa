// `infotxt`, the information window, as far as the till's start-up needs it now: shown modally
// with a code in g.texte_travail ("005[" + folder + "]", "998", "999"), it shows that message
// and its end button closes it with g.texte_travail emptied. On the reminder "998" the padlock
// returns "OK#EXPAUTO#" and, in developer mode, a double click on the warning picture returns
// "#NOOIN#". The day-closure step completes it (message catalogue, regularising closure).
#pragma once

#include <string>

#include "platform/ui/ui.h"

class infotxt : public ui::Form {
 public:
  infotxt();

  ui::Label Label1{*this, "Label1"};    // title
  ui::Label text1{*this, "text1"};      // message
  ui::Label Label2{*this, "Label2"};    // the text between brackets, shown apart
  ui::Button Command1{*this, "Command1"};
  ui::Image Image1{*this, "Image1"};  // padlock of the reminder
  ui::Image Image3{*this, "Image3"};  // warning picture of the reminders

  // The message of a code, and the text between its brackets ("" when none).
  static std::string message(const std::string& code);
  static std::string precision(const std::string& code);

 protected:
  void load() override;
};
