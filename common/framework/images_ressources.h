// The pictures of the hidden resource windows `icc` and `icr`, which belong to the peripherals.
// Until their step lands, the pictures loaded for their controls are kept here by control name
// and index, and `destination`, once set, receives each one as it is placed. The pictures that
// the date and period choosers copy (the arrows `bt_retour` and `bt_suite`, the preset pictures
// `perii`, today's mark `recaco` of icc and the school-holiday marks `p14` of icr) are drawn
// here until the resource windows carry them; then these functions hand over theirs.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/picture/picture.h"

namespace images_ressources {

void place(std::string_view controle, int index, const pic::Picture& image);
// The picture placed last for that control (an empty picture when none).
pic::Picture image(std::string_view controle, int index = 0);
bool a_image(std::string_view controle, int index = 0);
void vide();

extern std::function<void(const std::string& controle, int index, const pic::Picture& image)> destination;

pic::Picture bt_retour();
pic::Picture bt_suite();
// Pictures 0 to 2 of the preset set: 0 a week, 1 a day, 2 a year.
pic::Picture perii(int index);
pic::Picture recaco();
// School-holiday marks: 1 zone A, 2 zone B, 3 zone C, 4 A and B, 5 A and C, 6 B and C, 7 all.
pic::Picture p14(int index);

}  // namespace images_ressources
