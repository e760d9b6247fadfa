// Unit Module8, the timed progress bar, as far as the closure checks need it now: the progress
// window `barret` redrawn at most once a second, without serving events. The look step
// completes it; ferme_barre_progression (Module8.h) hides it.
#pragma once

namespace Module8 {

// Shows the progress window centred on the screen at "0 %" for `etapes` steps (at least 1).
void ouvre_barre_temps(long etapes);
// One step more; the bar and its percentage are redrawn only when the second has changed.
void avance_barre_temps();

}  // namespace Module8
