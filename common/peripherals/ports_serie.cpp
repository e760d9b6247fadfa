/*
 * Ties each COM port number to a device path in the post's local settings, trimmed on both writing
 * and reading.
 */
#include "common/peripherals/ports_serie.h"

#include "common/base/text.h"
#include "common/stores/Module1.h"
#include "platform/serial/serial.h"

namespace ports_serie {

std::string cle(int n) { return "PORT_COM" + std::to_string(n); }

std::string peripherique(int n) { return txt::trim(::Module1::lit_reglage_local(cle(n))); }

bool enregistre(int n, const std::string& chemin) { return ::Module1::ecrit_reglage_local(cle(n), txt::trim(chemin)); }

std::vector<std::string> proposes() { return serial::devices_present(); }

// Hands over the function itself, so settings are read at lookup time.
void branche() { serial::set_lookup(peripherique); }

}  // namespace ports_serie
