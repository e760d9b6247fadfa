// Unit Module8, as far as the screens need it now: the simple progress bar and the screen's
// progress bar, both in the progress window `barret`. The look step completes it.
#pragma once

namespace ui {
class Form;
}

namespace Module8 {

// Shows the progress window centred on the screen at "0 %" for `etapes` steps.
void ouvre_barre_progression_simple(long etapes);
// One step more: the whole percentage done, at most 100, followed by " %".
void avance_barre_progression_simple();
void ferme_barre_progression();

// The progress bar of a screen's long pass: shown centred in front at "0 %" for `etapes` steps
// (at least 1); each step redraws it only when the whole percentage changes; closing hides it
// and brings `ecran` back to the front.
void ouvre_barre_progression(ui::Form& ecran, long etapes);
void avance_barre_progression();
void ferme_barre_progression_forme(ui::Form& ecran);

}  // namespace Module8
