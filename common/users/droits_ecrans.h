// The rights asked at the door of every screen of the suite's programs: each window's line is
// declared once here, keyed by its program and its name (two programs may name two windows
// alike), and the check the programs give the form host (ui::set_entry_check) asks it each time
// the window is about to open, whatever route shows it. A window of the program without a line
// stays closed, so that a new window says what it asks or that it changes nothing; every window
// the sources define has its line (its test reads them).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/ui/form.h"

namespace droits_ecrans {

// What a screen asks at its door.
enum class Acces {
  droit,         // the right `droit` of the line
  outils,        // the toolbox right only (right 1): a screen of the tools' settings and files
  lui_meme,      // the right `droit`, asked by the screen itself as it loads (never twice)
  consultation,  // changes nothing: a list, a report, a viewer, a chooser, a message
  vente,         // a step of a sale any seller makes; its buttons ask their own rights
};

// The suite's programs, as a set of them (a window of the shared sources shows in several).
enum Programme : unsigned {
  caisse = 1U << 0,
  quarnet = 1U << 1,
  qzi_serie = 1U << 2,
  tolv02 = 1U << 3,
  tolv07 = 1U << 4,
  jepster = 1U << 5,
  dispeno = 1U << 6,
  qzilien = 1U << 7,
  tolv05 = 1U << 8,
};

struct DroitEcran {
  std::string_view ecran;  // the form's (or registered) name
  Acces acces;
  int droit;                // the right asked (Acces::droit, Acces::lui_meme), 1 for the toolbox
  std::string_view module;  // the screen's title, as the event journal names it
  unsigned programmes;      // the programs (Programme) whose window of that name this line is
};

inline constexpr int droit_outils = 1;  // "Accès à la boite à outils"

// The till and the settings program ask the lines at the door; the printer tool, the backups and
// the companions have no user of their own (their lines say what their starter asked).

// Every window's line.
std::span<const DroitEcran> table();
// The program whose door asks: the till unless installe said another.
Programme programme_courant();
// The line of that window of that program, if it has one.
std::optional<DroitEcran> ligne(std::string_view ecran, Programme p = programme_courant());
// The right the door of that window asks, 0 for none.
int droit(std::string_view ecran, Programme p = programme_courant());

// The check at the door: a screen whose door asks no right opens; otherwise the current user's
// right, else the technical password (forcing journalled "C5"); otherwise the event "C6" names
// the right, the user and the screen, the refusal is told and the screen stays closed. A window
// without a line of the program stays closed, its event "C6" naming it. Before the data folder's
// parameter file is open no user is known and the start-up's screens open; so do the pages of a
// new folder's first-run assistant.
bool entree_autorisee(ui::Form& ecran);
// The same check for a registered name that runs a function rather than a window.
bool entree_nom_autorisee(const std::string& nom);
// The check asked before a route prepares what its window shows (a file made, a store written):
// when it passes, the window's next opening is let by without asking again.
bool entree_preparee(const std::string& nom);

// Gives the check to the form host for the program `p`: the programs call it once while wiring.
void installe(Programme p);

}  // namespace droits_ecrans
