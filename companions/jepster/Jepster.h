// `Jepster`, the picture converter: turns the bitmap a program of the suite asks for into a
// JPEG. The request "Jepster.ini" of its current folder holds three lines: the source bitmap
// without ".bmp" (relative to that folder), the target with its folder without ".jpg", and a
// quality, read but not used: the JPEG is written at quality 75. Once the JPEG is written, and
// only then, record 1 of "tempobmp.wdo" (20 characters) reads "OK".
#pragma once

#include <string>

namespace Jepster {

inline constexpr const char* fichier_demande = "Jepster.ini";
inline constexpr const char* fichier_retour = "tempobmp.wdo";
inline constexpr int qualite = 75;

// Serves the request of `dossier` (the program folder). False, with `erreur` in French, when
// the request, the bitmap or the JPEG cannot be read or written; "OK" is then not written.
bool convertit_demande(const std::string& dossier, std::string& erreur);

}  // namespace Jepster
