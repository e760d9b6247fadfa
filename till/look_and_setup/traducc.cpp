/*
 * Hands back the French text for any word number, and keeps the yes and no words, which are usable
 * even before charge_mots_usuels runs.
 */
#include "till/look_and_setup/traducc.h"

namespace traducc {

namespace {
std::string oui_traducc = "OUI";
std::string non_traducc = "NON";
}  // namespace

std::string traduit(int, std::string_view francais) { return std::string(francais); }

void charge_mots_usuels() {
  oui_traducc = traduit(2000, "OUI");
  non_traducc = traduit(2001, "NON");
}

const std::string& mot_oui() { return oui_traducc; }
const std::string& mot_non() { return non_traducc; }

}  // namespace traducc
