// The rights asked at the door of the screens that change prices, VAT, stock, money, users,
// settings or the shop's set-up: each screen's right is declared once here, and the check the
// programs give the form host (ui::set_entry_check) asks it each time the screen is about to
// open, whatever route shows it.
#pragma once

#include <span>
#include <string_view>

#include "platform/ui/form.h"

namespace droits_ecrans {

struct DroitEcran {
  std::string_view ecran;   // the form's name
  int droit;                // the user's right it asks (1 to 60)
  std::string_view module;  // the screen's title, as the event journal names it
};

// Every screen that asks a right at its door.
std::span<const DroitEcran> table();
// The right the screen of that name asks, 0 for none.
int droit(std::string_view ecran);

// The check at the door: a screen without a right opens; otherwise the current user's right,
// else the technical password (forcing journalled "C5"); otherwise the event "C6" names the
// right, the user and the screen, the refusal is told and the screen stays closed. Before the
// data folder's parameter file is open no user is known and the start-up's screens open; so do
// the pages of a new folder's first-run assistant.
bool entree_autorisee(ui::Form& ecran);

// Gives the check to the form host: the programs call it once while wiring.
void installe();

}  // namespace droits_ecrans
