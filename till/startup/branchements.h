// The till's wiring: the entries that common/ leaves to the program (session preparation,
// integrity warnings, screens shown by name) connected to the till's units and screens.
#pragma once

namespace demarrage {

// Wires the session preparation's entries, the integrity module's warnings and the screens
// shown by name to the units of this program.
void branche_services();

}  // namespace demarrage
