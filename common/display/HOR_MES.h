// Unit HOR_MES: the customer pole display, two lines of 20 characters on a serial port. The
// post's device settings live in "lowaff99.wdo" of the program folder (seeded once from the
// parameter file), the shop's two idle lines in parameters 29 and 30.
#pragma once

#include <functional>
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

// Seeds "lowaff99.wdo" of the program folder when its record 1 is not "#INIT#": today's stamp,
// then parameters 2 to 1000 of the data folder. False when the file cannot be opened.
bool seme_fichier_afficheur();

// The display set-up program's loading of the same settings into the same g.afficheur_*
// fields: the port (record 6, or the post's "#I#" redirection of record 41) and the keep-open
// mode (record 80) first, then, unless the port is 0, the line end (3 is CR LF here), the delay,
// the serial settings and the two sequences. False when a code of a sequence is not a byte: the
// loading stops there, the values loaded before it kept.
bool charge_reglages_afficheur();

// The display set-up program's test message through `port`: accents replaced in both lines,
// the sequences, then the first line centred with its line end (left in `ligne1`) and the second
// centred, in one write or one character at a time with the delay. The port is opened unless it
// is open in keep-open mode, and closed after unless in keep-open mode. A failure (port 0, a
// port that does not open, a write that fails) closes the port and calls `signale` with
// "Erreur d'afficheur de caisse !"; false then.
bool envoie_message_afficheur(std::string& ligne1, std::string& ligne2, serial::Port& port,
                              const std::function<void(const std::string&)>& signale);

// A slot of an initialisation sequence (three characters, not blank) as the byte it codes; false
// when its number is not 0 to 255.
bool octet_sequence(std::string_view champ, unsigned char& octet);

// A line as it goes to the display: trimmed, centred on 20 characters (the leading blanks are
// half the rest, rounded to even), cut at 20.
std::string centre_ligne(const std::string& ligne);

}  // namespace HOR_MES
