// Unit qzi_serie_mod_fantome: the printer tool's stand-in for the till's progress advance.
#pragma once

namespace printer_setup::qzi_serie_mod_fantome {

// Does nothing: the tool's start and the resource window's timer call it where the till would
// advance its progress bar.
void ignore_progression();

}  // namespace printer_setup::qzi_serie_mod_fantome
