// Unit HOR_MES: the customer pole display, two lines of 20 characters on a serial port. The
// post's device settings live in "lowaff99.wdo" of the program folder (seeded once from the
// parameter file), the shop's two idle lines in parameters 29 and 30.
#pragma once

#include <string>

namespace serial {
class Port;
}

namespace HOR_MES {

inline constexpr const char* nom_fichier_afficheur = "lowaff99.wdo";
inline constexpr const char* legende_popup = "Afficheur";

// Seeds "lowaff99.wdo" when its record 1 is not "#INIT#" (today's stamp, then parameters 2 to
// 1000) and loads the display settings into the g.afficheur_* globals. A failing step is
// skipped; port 0 stops the loading after g.afficheur_actif.
void copie_parametres_locaux();

// Shows two lines on the display through `port` (the sales screen's MSCommaff): accents
// replaced, each line centred on 20 characters, the init sequences first, then one write, or
// one character at a time with the configured delay while events are served. A failure shows
// the balloon of kind "5" and closes the port if this call opened it. When element 2 of
// g.durees_attente is set, the timed pop-up "Afficheur" follows, modally. A call that arrives
// while a display is under way waits: its lines replace any waiting ones and go out after it.
void affiche_afficheur(std::string ligne1, std::string ligne2, serial::Port& port);

// A line as it goes to the display: trimmed, centred on 20 characters (the leading blanks are
// half the rest, rounded to even), cut at 20.
std::string centre_ligne(const std::string& ligne);

}  // namespace HOR_MES
