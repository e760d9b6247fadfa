// Unit essai_serie: the serial settings text ("9600,n,8,1": speed, parity, data bits, stop bits)
// read into its four parts and joined back, and the plain-text test ticket of the serial pages,
// its accented letters sent by the accent mode.
#pragma once

#include <array>
#include <string>
#include <string_view>

class ControleSerie;

namespace ui {
class ComboBox;
}

namespace printer_setup::essai_serie {

inline constexpr const char* reglages_defaut = "9600,n,8,1";

// The four parts of a settings text, each trimmed: missing parts are empty, parts past the
// fourth are dropped.
std::array<std::string, 4> parties(std::string_view reglages);
// The four parts trimmed and joined with commas.
std::string joint(const std::array<std::string, 4>& parties);

// The four settings boxes of a page (speed, parity, data bits, stop bits).
struct Boites {
  ui::ComboBox &vitesse, &parite, &bits, &stop;
};
// Fills the boxes' lists: "110" to "460800", "N" "E" "O" "M" "S", "5" to "8", "1" "1.5" "2".
void remplit_listes(const Boites& b);
// Shows the four parts of a settings text in the boxes.
void affiche(const Boites& b, std::string_view reglages);
// The settings text of the boxes.
std::string lit(const Boites& b);

// The accent mode of an accent list item: the value of its leading digit (0, 1 or 2).
int mode_accents(std::string_view item);
// One ticket line as it goes out: accents by the mode (1 plain letters, 2 the printer's PC
// codes, 0 as they are), then LF and CR.
std::string ligne(std::string texte, int mode);
// The whole test ticket for COM `port`, as the text whose Windows-1252 bytes are sent.
std::string ticket(int port, int mode);

// Prints the test ticket on `controle`: port number, settings, open, the ticket, close. False
// when a step failed; the port is closed either way.
bool imprime(ControleSerie& controle, int port, const std::string& reglages, int mode);

}  // namespace printer_setup::essai_serie
