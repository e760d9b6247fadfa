// The staff planning's status pictures, our own drawings: status 0 ("Présent") has none; 1 to 6
// a tile of its colour with its letter; 7 and 8 (half days) a tile of which the left or the
// right half is filled.
#pragma once

#include "platform/picture/picture.h"

namespace images_planning {

pic::Picture statut(int s);

}  // namespace images_planning
