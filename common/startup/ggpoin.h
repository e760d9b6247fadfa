// Unit ggpoin: the repairs of the start-up environment. The decimal separator never changes
// the user's locale: the program's own number texts use the point whatever the locale says.
#pragma once

#include <string>

namespace ggpoin {

// The second character of 1.1 written by the program's own number conversion.
std::string separateur_programme();
// Makes the program's number conversions use the point again when something switched its
// numeric locale; never touches the user's settings, never warns nor restarts. True when the
// conversions use the point afterwards.
bool repare_separateur_decimal();
// Once per data folder: marks parameter 2017 "#OK#" + mm-dd-yyyy, then sets the price at
// offset 55 of keys 2 to 201 of the twenty family files "a" to "t" to 0, creating missing files.
void repare_touches_famille();

}  // namespace ggpoin
