// Unit TIROIR (receipt-printer share): the settings `reglages_ticket` loaded into the globals
// from the parameter file (or, on a networked post, the post's peripherals file
// "w_perifx.wdo") and the per-post file, the per-port settings files "Souvprt" + n + ".wdo",
// and positioned printing on the page printer.
#pragma once

#include <string>
#include <string_view>

namespace TIROIR {

inline constexpr const char* nom_fichier_peripheriques = "w_perifx.wdo";
inline constexpr int fiches_peripheriques = 2000;
inline constexpr int fiches_port_serie = 200;

// Loads every loader-set global of `reglages_ticket` (see globals.h, peripherals block).
void charge_parametres_peripheriques();

// Opens "w_perifx.wdo" of the program folder (closing it first); a file whose record 1 is not
// "#INIT#" + date is created: 2000 records, the receipt-printer parameters copied from the
// parameter file. A file that lost only its header keeps its records (reported). Stays open.
bool ouvre_fichier_peripheriques();
std::string lit_fichier_peripheriques(int n);
bool ecrit_fichier_peripheriques(int n, std::string_view texte);
void ferme_fichier_peripheriques();

// Opens "Souvprt" + n + ".wdo" of the program folder (closing the previous one); a file shorter
// than a record gets 200 records: 1 "9600,n,8,1", 2 "Imp Série : " + n. Stays open.
bool ouvre_fichier_port_serie(int n);
std::string lit_fichier_port_serie(int fiche);
// Stores `texte` cut or blank-padded to 20 characters as record `fiche`; false when it failed.
bool ecrit_fichier_port_serie(int fiche, std::string_view texte);
void ferme_fichier_port_serie();

// Positioned printing on the current page printer: X moved by g.valeur_param_87, the text
// printed without ending the line. The twin serves other page layouts.
void imprime_a_position(double x, double y, const std::string& texte);
void imprime_a_position_2(double x, double y, const std::string& texte);

// The independent serial drawer of per-post records 190 to 194 (port, pause, two byte
// sequences, port settings), opened at once on a port of its own, closed afterwards, then the
// "Tiroir" pop-up when its duration is set. A failure is told by the message box.
void ouvre_tiroir_serie();
// The run itself, shared with the drawer set-up page's test: port number, open, settings (the
// usual "9600,n,8,1" when record 194 is blank), the opening sequence, the pause (no event
// served), the closing sequence, close. A code cell that is not a number or not a byte, a port or
// settings refused, a write that fails: false, with the port closed.
bool actionne_tiroir_serie();

// Decoding of stored values, shared by the set-up screens.
// Bytes of the 4-wide cells (characters 1, 5, 9, 13, 17) or of the six 3-wide cells; a blank
// cell is skipped, as is a cell above 255. Each byte n is the Windows-1252 character of n.
std::string cellules_4(std::string_view texte);
std::string cellules_3(std::string_view texte);
// The byte n as the text that the channels send as that byte.
std::string octet(int n);

}  // namespace TIROIR
