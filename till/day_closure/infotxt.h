// `infotxt`, the till's notice window: shown modally with a code in g.texte_travail, optionally
// followed by "[" argument "]", it shows the built-in notice "997", "998" or "999" or the
// notice of that code in the message file "kq_img_100.gif" of the program folder (the mark-up
// words left out), and its end button closes it with g.texte_travail emptied. On "998" the
// padlock returns "OK#EXPAUTO#" and, in developer mode, a double click on the icon returns
// "#NOOIN#".
#pragma once

#include <string>

#include "platform/ui/ui.h"

class infotxt : public ui::Form {
 public:
  infotxt();

  ui::Label Label1{*this, "Label1"};    // title
  ui::Label text1{*this, "text1"};      // message
  ui::Label Label2{*this, "Label2"};    // the argument, never shown
  ui::Button Command1{*this, "Command1"};
  ui::Image Image1{*this, "Image1"};  // padlock of the reminder
  ui::Image Image3{*this, "Image3"};  // warning picture of the reminders

  // The message of a code, and the text between its brackets ("" when none).
  static std::string message(const std::string& code);
  static std::string precision(const std::string& code);

  // The code before "[" and the argument after it, less its last character (the "]").
  static void decoupe(const std::string& entree, std::string& code, std::string& argument);
  // The notice of a code with the first "{{DON}}" replaced by the argument: a built-in one, or
  // the "#[ccc]" lines of the message file "kq_img_100.gif" of the program folder (three-
  // character codes only); `lien` gets the last "#(ccc)" line, "" when none.
  static std::string notice(const std::string& code, const std::string& argument, std::string& lien);
  // The notice's words without the mark-up, "#LF-n#" giving n line breaks.
  static std::string texte_simple(const std::string& notice);

 protected:
  void load() override;
};
