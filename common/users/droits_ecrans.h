// The rights asked at the door of every screen of the suite's programs: each screen's line is
// declared once here, and the check the programs give the form host (ui::set_entry_check) asks
// it each time the screen is about to open, whatever route shows it. Every name a program
// registers has its line (its test enumerates the registries), so that a new screen says what
// it asks or that it changes nothing.
#pragma once

#include <optional>
#include <span>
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

struct DroitEcran {
  std::string_view ecran;  // the form's (or registered) name
  Acces acces;
  int droit;                // the right asked (Acces::droit, Acces::lui_meme), 1 for the toolbox
  std::string_view module;  // the screen's title, as the event journal names it
};

inline constexpr int droit_outils = 1;  // "Accès à la boite à outils"

// The programs whose screens a table holds: the till and the settings program, which share their
// screens and ask them at the door; the printer tool, the backup and the companions, which have
// no user of their own (their lines say what their starter asked).
enum class Programmes { caisse_parametrage, annexes };

// Every screen's line.
std::span<const DroitEcran> table(Programmes p = Programmes::caisse_parametrage);
// The line of that screen, if it has one.
std::optional<DroitEcran> ligne(std::string_view ecran, Programmes p = Programmes::caisse_parametrage);
// The right the door of that screen asks, 0 for none.
int droit(std::string_view ecran);

// The check at the door: a screen whose door asks no right opens; otherwise the current user's
// right, else the technical password (forcing journalled "C5"); otherwise the event "C6" names
// the right, the user and the screen, the refusal is told and the screen stays closed. Before
// the data folder's parameter file is open no user is known and the start-up's screens open; so
// do the pages of a new folder's first-run assistant.
bool entree_autorisee(ui::Form& ecran);

// Gives the check to the form host: the programs call it once while wiring.
void installe();

}  // namespace droits_ecrans
