// The printer tool's wiring of the hooks common/ leaves to each program: where the USB writer's
// notice goes, the message box without colour theme, and the tool's screens by name.
#pragma once

namespace printer_setup {

void branche_outil();

}  // namespace printer_setup
