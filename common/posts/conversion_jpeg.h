// The hand-over to the picture converter `Jepster`, one routine for every caller: the request
// "Jepster.ini" of the program folder (source bitmap without ".bmp", target with its folder
// without ".jpg", quality), the completion flag record 1 of "tempobmp.wdo" (20 characters:
// blank before the start, "OK" from the converter, blank again once seen).
#pragma once

#include <functional>
#include <string>

namespace conversion_jpeg {

inline constexpr const char* fichier_demande = "Jepster.ini";
inline constexpr const char* fichier_retour = "tempobmp.wdo";
inline constexpr const char* convertisseur = "Jepster";

// Converts `source` (a bitmap of the program folder, named without ".bmp") into `cible` + ".jpg"
// and waits for the converter, the events running meanwhile, at most `delai_ms`. When the
// converter cannot be started the till converts the picture itself. False, with `erreur` in
// French, when the request cannot be written or the converter did not answer in time (the flag
// is then blank again and the target left as it was).
bool convertit(const std::string& source, const std::string& cible, int qualite, std::string& erreur,
               int delai_ms = 30000);

// How long the screens wait for the converter's answer, in milliseconds (20 s); one setting for
// every caller, tests shorten it.
int& attente_ms();

// How the converter is started (by name from the bin folder, minimised, the program folder as
// its current folder): true when it started. Tests put a stand-in here.
std::function<bool()>& lanceur();

}  // namespace conversion_jpeg
