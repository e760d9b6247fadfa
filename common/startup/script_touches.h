// The key script of headless runs, shared by every program's main(): CAISSE_SANS_ECRAN=1 runs a
// program under the headless host (every message on standard error, answered as Enter would),
// and CAISSE_TOUCHES names a text file of keys played on its first screen before it ends, one a
// line:
//   "texte <characters>"      types them
//   "touche <Enter|Esc|Back|F1..F12>", "ctrl <key>", "alt <key>"   presses a key (with Ctrl, Alt)
//   "clic <control> [index]"  clicks a control ("double": double-clicks it; "double <number>" is
//                             left to the program's own verbs)
//   "choix <list> <item>"     chooses the item of that text in a list, then clicks the list
//   "cellule <grid> <row> <col>"   clicks a cell of a grid
//   "attente <ms>"            moves the virtual clock (timers fire)
//   "port <COMn> <device>"    maps a serial port to a device path
//   "fenetre <form> <key line>"   keeps that key for the next modal showing of the form (played
//                             on it before its default answer; the keys left when it closes
//                             wait for its next showing); "attente <ms>" there moves the
//                             clock while the form is shown (a form that works on its timer)
//   "theme"                   writes switch 90 and the colour theme in memory as "[theme] <switch>
//                             <text colours 1-9> | <background colours 1-9>"
// A program adds verbs of its own (the till's "ecran"). The "fenetre" lines at the head of the
// file are kept before the start-up. A shop never sets these: without the headless host they are
// not read.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/headless.h"

namespace script_touches {

// True when the variable is set, not empty and not "0".
bool variable_active(const char* nom);

// Splits "verbe reste" at the first blank.
std::pair<std::string, std::string> coupe(const std::string& ligne);

// Answers every showing of the form `nom`: the keys kept for it first, then, while it is still
// open, `defaut` (its default button). The form's text goes to standard error.
void repond(ui::Headless& hote, const std::string& nom, std::function<void(ui::Driver&)> defaut);

// The non-blank lines of the key file named by CAISSE_TOUCHES: nothing (nullopt inside) when the
// variable is not set; false when the file cannot be read (said on standard error).
struct Script {
  bool lisible = true;
  std::optional<std::vector<std::string>> lignes;
  std::size_t debut = 0;  // the first line after the "fenetre" lines kept at its head
};
// Reads the script and keeps its head's "fenetre" lines on `hote`.
Script prepare(ui::Headless& hote);

// A verb the script does not know: the program's own; false when the program does not know it
// either.
using VerbePropre = std::function<bool(const std::string& verbe, const std::string& reste)>;

// Plays the lines from `script.debut` on `ecran` while it stays loaded; an unknown line stops the
// play with false.
bool joue(ui::Headless& hote, ui::Form& ecran, const Script& script, const VerbePropre& propre = {});
// The same on the screen `ecran` gives at each line (a first screen that gives way to another);
// the play ends when it gives none.
bool joue(ui::Headless& hote, const std::function<ui::Form*()>& ecran, const Script& script,
          const VerbePropre& propre = {});

}  // namespace script_touches
