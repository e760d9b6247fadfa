// Unit mod_infobiul: every balloon notice of the program goes through affiche_bulle, which
// fills the balloon window `infoobulle` for a kind "0" to "9" and shows it without waiting.
#pragma once

#include <string>

namespace mod_infobiul {

// Kinds: "0" hides; "1" the text, 3 s; "2" USB printer, "3" serial printer, "4" drawer,
// "5" pole display problems (their own texts), 3 s; "6" please wait and "7" the text, with the
// wheel until "0"; "8" the text in green, 0.9 s; "9" no right, blinking picture, 3 s.
void affiche_bulle(const std::string& texte, const std::string& genre);
// A print or device failure: shown as affiche_bulle does, then given its own whole countdown
// (ten steps of 300 ms), even over a notice whose countdown was running, so that it is read.
void affiche_probleme(const std::string& texte, const std::string& genre);

}  // namespace mod_infobiul
