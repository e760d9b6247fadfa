// Mouse pointers beyond the common ones of keys.h: the modes of the editing screens (erase with
// the question arrow, place with the size pointer).
#pragma once

namespace ui {

constexpr int vbSizePointer = 5;
constexpr int vbArrowQuestion = 14;

}  // namespace ui
