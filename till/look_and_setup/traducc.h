// Unit traducc: the translation table of the screens' texts. Only French is shipped: with no
// language table active every word reads as the French text its caller gives.
#pragma once

#include <string>
#include <string_view>

namespace traducc {

// The text of word `mot` in the current language (g.numero_langue); the French text while no
// translation is active.
std::string traduit(int mot, std::string_view francais);
// The yes and no words (2000 "OUI", 2001 "NON"), loaded at start-up.
void charge_mots_usuels();
const std::string& mot_oui();
const std::string& mot_non();

}  // namespace traducc
