// One table from the font names the screens and documents use to installed families.
#pragma once

#include <string>

namespace fontmap {
std::string installed(const std::string& name);
}
