// Where the USB writer's notice goes (ges_usb::ecrit_usb, kind "2" with a blank text): the
// balloon window of mod_infobiul unless the program routes it elsewhere (the printer tool's own
// notices).
#pragma once

#include <functional>
#include <string>

namespace ges_usb {

using Bulle = std::function<void(const std::string& texte, const std::string& genre)>;
// nullptr restores the balloon window.
void regle_bulle_usb(Bulle bulle);

}  // namespace ges_usb
