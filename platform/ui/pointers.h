// Mouse pointers beyond the common ones of keys.h: the modes of the editing screens (erase with
// the question arrow, place with the size pointer).
#pragma once

#include <functional>

namespace ui {

constexpr int vbSizePointer = 5;
constexpr int vbArrowHourglass = 13;
constexpr int vbArrowQuestion = 14;

// The pointer of the whole program, over every window: a one-shot mode that a screen arms (the
// question arrow, the up arrow) and that stays set until the screen puts the arrow (vbDefault)
// back. Kept here, so that it reads the same with or without a display.
int screen_pointer();
void set_screen_pointer(int pointer);
// What the host does when the program-wide pointer changes (the Qt host shows it over its
// windows); nothing without a display.
void set_screen_pointer_hook(std::function<void(int)> hook);

}  // namespace ui
