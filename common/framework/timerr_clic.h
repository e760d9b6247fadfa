// Unit timerr_clic: a blinking hand that points the user to the programmable button to press
// next. A window that uses it carries the picture `souris_clic` and the timer `Timer_clic`, and
// switches the picture between shown and hidden on each tick of the timer.
#pragma once

#include <string_view>

#include "platform/ui/form.h"

namespace timerr_clic {

// Puts the hand over the lower left of button n's face (n the number at the start of the
// text) and starts the blinking (750 ms). Each step goes on without the controls it lacks: on
// a window without button n the hand stays where it was and blinks.
void montre_clic(ui::Form& f, std::string_view texte);
// Moves the hand out of the window and stops the timer.
void cache_clic(ui::Form& f);

}  // namespace timerr_clic
