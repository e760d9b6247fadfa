// Stand-in for the pictures of the hidden resource windows `icc` and `icr` that the date and
// period choosers copy: the arrows `bt_retour` and `bt_suite`, the preset pictures `perii`,
// today's mark `recaco` (icc) and the school-holiday marks `p14` (icr). Drawn here until the
// resource windows carry them; then these functions hand over theirs.
#pragma once

#include "platform/picture/picture.h"

namespace images_ressources {

pic::Picture bt_retour();
pic::Picture bt_suite();
// Pictures 0 to 2 of the preset set: 0 a week, 1 a day, 2 a year.
pic::Picture perii(int index);
pic::Picture recaco();
// School-holiday marks: 1 zone A, 2 zone B, 3 zone C, 4 A and B, 5 A and C, 6 B and C, 7 all.
pic::Picture p14(int index);

}  // namespace images_ressources
