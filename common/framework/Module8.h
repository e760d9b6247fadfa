// Unit Module8, as far as the screens need it now: the simple progress bar in the progress
// window `barret`. The look step completes it.
#pragma once

namespace Module8 {

// Shows the progress window centred on the screen at "0 %" for `etapes` steps.
void ouvre_barre_progression_simple(long etapes);
// One step more: the whole percentage done, at most 100, followed by " %".
void avance_barre_progression_simple();
void ferme_barre_progression();

}  // namespace Module8
