// Unit ges_usb: the receipt-printer output layer. Every text document goes through
// debut_impression, then imprime_ligne and envoie_brut in any mix, then fin_impression. The
// channel is chosen at every call from the globals of `reglages_ticket`: the on-screen virtual
// printer (g.ticket_virtuelle), USB (g.ticket_usb, even when serial is set too), the serial
// port icc.MSComm1 (g.ticket_serie = -1), otherwise the current page printer. Callers put the
// margin blanks in front of their lines and lay them out for 32 columns. Problems are told by
// balloons ("2" USB, "3" serial, and for the page printer its own text naming the printer and
// the reason).
#pragma once

#include <fstream>
#include <string>

namespace print {
class Printer;
}

namespace ges_usb {

enum class Canal { virtuel, usb, serie, page };
// The channel the next operation takes.
Canal canal();

void debut_impression();
// One line: accents substituted for the printer, a line feed, the pause; copied into the day
// report's text copy while g.copie_texte_rapport is 1.
void imprime_ligne(const std::string& texte);
// ESC/POS commands and other raw strings: no line end, no substitution, no pause, no copy. The
// page printer draws only their text, as it does for every line (sans_commandes).
void envoie_brut(const std::string& texte);
// Between two blocks of a document (the tickets of a report): a page printer may end its page
// here rather than inside the next block. Nothing on the other channels.
void coupure_possible();
// Feeds and cut (one-shot g.ticket_sans_coupe skips the cut or the end of the page job), the
// viewer on the virtual channel; g.ticket_sans_coupe is 0 afterwards. False when the page
// printer could not print the document, or when a write of it failed on any channel: its first
// failure was told in its own balloon and the rest of the document was not sent.
bool fin_impression();

// The text of a line as a page printer draws it: ESC/POS commands (ESC, GS, FS and DLE
// sequences with their parameters) and the other control characters dropped; tab and line
// ends kept.
std::string sans_commandes(const std::string& texte);

// Ends a page printer's document: a failure is told in balloon "1" with the printer's reason, a
// document written by the PDF printer with its file. False when nothing could be printed.
bool termine_document_page(print::Printer& p);
// Tells in balloon "1" where the PDF printer wrote the document it just sent; nothing for a
// queue.
void annonce_fichier_pdf(const print::Printer& p);

// One open, write and close of the USB port library (T3 when g.ticket_usb_t3); a failed open
// shows balloon "2" and writes nothing, a refused or short write shows the port's own French
// reason. False on either; inside a document, nothing more is sent after a failure.
bool ecrit_usb(const std::string& texte);
// The same after the accent substitution, then the pause of g.ticket_delai hundredths.
bool ecrit_usb_converti(std::string texte);
// The text on the output of icc.MSComm1; false when the port is closed or the write fails
// (inside a document that failure is the document's, told in balloon "3").
bool ecrit_serie(const std::string& texte);
// Opens icc.MSComm1 on port n with record 1 of "Souvprt" + n + ".wdo" (another printer, such
// as the admission-ticket printer); sends a blank and a line feed. Balloon "3" on failure.
bool ouvre_port_serie(int n);

// The day report's text copy (its channel 92): the report opens and closes it.
std::ofstream& copie_rapport();

}  // namespace ges_usb
