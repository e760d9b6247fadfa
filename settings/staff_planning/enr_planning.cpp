/*
 * Reads and replaces five-character slots in the standard-week text; slot 1 starts at character 5,
 * slot 10 at 50.
 */
#include "settings/staff_planning/enr_planning.h"

#include "common/base/text.h"

std::string enr_semaine_type::creneau(int s) const { return txt::mid(txt::pad_right(creneaux, 450), 5 * s, 5); }

void enr_semaine_type::pose_creneau(int s, std::string_view texte) {
  const std::string c = txt::pad_right(creneaux, 450);
  // For slot 2, characters 1 to 9 stay, 10 to 14 are replaced, and the rest resumes at 15.
  creneaux = txt::left(c, 5 * s - 1) + txt::pad_right(texte, 5) + txt::mid(c, 5 * s + 5);
}
