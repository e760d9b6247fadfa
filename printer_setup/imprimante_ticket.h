// The receipt-printer settings as the settings form shows and stores them (code groups, serial
// settings, port, drawer codes) and its test ticket as the pieces written to the printer.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace printer_setup::imprimante_ticket {

// ---- Records and boxes

// Five 4-column groups at columns 1, 5, 9, 13, 17 (records 27 and 24): each box trimmed.
std::array<std::string, 5> lit_groupes_4(std::string_view fiche);
// Each group rewritten from its box, untrimmed, cut or padded to 3, then ":"; the rest kept.
std::string ecrit_groupes_4(std::string_view fiche, const std::array<std::string, 5>& boites);
// Six 3-column groups from column 1 (records 97, 98, 691 to 694): each box trimmed.
std::array<std::string, 6> lit_groupes_3(std::string_view fiche);
// Each group = the trimmed box left-justified in 3 columns; columns 19-20 kept.
std::string ecrit_groupes_3(std::string_view fiche, const std::array<std::string, 6>& boites);
// Speed, parity, data bits and stop bits of record 99; an empty field gives 9600, n, 8 or 1.
std::array<std::string, 4> lit_serie(std::string_view fiche);
// The four trimmed boxes joined by ",".
std::string ecrit_serie(const std::array<std::string, 4>& boites);
// A drawer code box as its record: the number in three digits, "" for a blank box.
std::string code_tiroir(std::string_view boite);
// The port of record 70 (columns 4-5).
int port_fiche_70(std::string_view fiche);
// Record 70 with columns 4-5 replaced by the port, left-justified; the rest kept.
std::string port_dans_70(std::string_view fiche, int port);
// Record 70 as the exit writes it: "01" (in use) or "00", a blank, the port.
std::string fiche_70(bool en_service, int port);

// ---- The test ticket

// What the ticket takes from the screen: code boxes as typed, counts as numbers.
struct Valeurs {
  std::array<std::vector<std::string>, 3> init;
  std::vector<std::string> gras_on, gras_off, italique_on, italique_off;
  std::vector<std::string> coupe;  // the five cut boxes, untrimmed
  int decalage = 0, sauts = 0;
  bool cutter = false;
  std::array<std::string, 5> lignes;  // the preview lines
};

// One write: `converti` ones go through the accent conversion; `pause` lets the window events
// run after it.
struct Piece {
  std::string texte;
  bool converti = false;
  bool pause = false;
};
struct Ticket {
  std::vector<Piece> pieces;
  bool erreur = false;  // a code outside 0 to 255 stopped it after the pieces above
};

// Bytes of a code row: a blank box is skipped, any other gives the byte of its numeric value;
// false when a value is outside 0 to 255.
bool octets_rangee(const std::vector<std::string>& boites, std::string& octets);
// Bytes of the cut boxes: each padded and cut to 3; three blanks skipped.
bool octets_coupe(const std::vector<std::string>& boites, std::vector<std::string>& octets);

// The ticket's writes: on the serial port, or (usb) each converted, with "*" separators.
Ticket compose(const Valeurs& v, bool usb);

// The kitchen page's ticket: `converti` pieces go through the kitchen line sender (which adds a
// line feed of its own); the first two sample lines are printed plain, then in bold. A negative
// shift stops it before anything is written.
Ticket compose_cuisine(const Valeurs& v);

}  // namespace printer_setup::imprimante_ticket
