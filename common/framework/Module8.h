// Unit Module8: the progress bar of long procedures, in the progress window `barret`. Three ways
// to drive it: the counted bar (ouvre_barre_progression, avance_barre_progression,
// ferme_barre_progression_forme), the simple bar (ouvre_barre_progression_simple,
// avance_barre_progression_simple, ferme_barre_progression) and the timed bar (ouvre_barre_temps,
// avance_barre_temps, ferme_barre_progression). After k advances of a bar of n steps the bar
// shows floor(100 k / n) %, at most 100; a bar of 0 steps stays at "0 %". The counted and simple
// bars redraw only when that whole percentage changes, the timed bar at most once a clock second
// (dates::now()). Opening and advancing let no pending event run; the closings do.
#pragma once

namespace ui {
class Form;
}

namespace Module8 {

// The start-up's showing: the window shown without waiting, at width 0.
void prepare_barre_progression();

// The counted bar; `ecran` is the caller's window (unused).
void ouvre_barre_progression(ui::Form& ecran, long etapes);
void avance_barre_progression();
// Hides the window (width 0), brings `ecran` to the front and lets pending events run.
void ferme_barre_progression_forme(ui::Form& ecran);

// The simple bar: as the counted one, the bar box alone redrawn.
void ouvre_barre_progression_simple(long etapes);
void avance_barre_progression_simple();

// The timed bar: no move during the clock second of its opening, then at most one a second.
void ouvre_barre_temps(long etapes);
void avance_barre_temps();
// Draws the bar from the advances made, whatever the clock.
void place_barre_temps();

// Hides the window (width 0) and lets pending events run.
void ferme_barre_progression();

}  // namespace Module8
