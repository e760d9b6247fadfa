// The settings program's wiring: the screens it shows by name, the hooks common/ leaves to the
// program, and how its messages reach the person.
#pragma once

namespace quarnet {

void branche_services();

}  // namespace quarnet
