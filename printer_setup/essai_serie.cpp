/*
 * Turns a serial settings text into four boxes and back, and prints a short accent test on a
 * serial port. parties and joint are the two directions of the text; affiche and lit apply them to
 * the boxes of a page. ticket builds its text line by line through ligne, which applies the accent
 * mode, and imprime sends the result. Nothing is kept between calls: port, settings and mode are
 * passed in each time.
 */
#include "printer_setup/essai_serie.h"

#include "common/base/text.h"
#include "common/peripherals/controle_serie.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/ui/controls.h"

namespace printer_setup::essai_serie {

namespace {

constexpr const char* fin_ligne_essai = "\n\r";
constexpr const char* vitesses_essai[] = {"110",   "300",   "1200",  "2400",   "4800",   "9600",
                                          "19200", "38400", "57600", "115200", "230400", "460800"};
constexpr const char* parites_essai[] = {"N", "E", "O", "M", "S"};
constexpr const char* bits_essai[] = {"5", "6", "7", "8"};
constexpr const char* stops_essai[] = {"1", "1.5", "2"};

// Taking the array by reference keeps its length, so one template serves lists of twelve, five,
// four and three items. The box is cleared first, so a second call does not double the items.
template <class L>
void remplit_essai(ui::ComboBox& c, const L& items) {
  c.clear();
  for (const char* i : items) c.add_item(i);
}

}  // namespace

std::array<std::string, 4> parties(std::string_view reglages) {
  // The added commas make sure indexes 0 to 3 exist even for an empty text. For example "9600,
  // n,8" gives "9600", "n", "8" and "".
  const std::vector<std::string> morceaux = txt::split(std::string(reglages) + ",,,,,,,", ",");
  std::array<std::string, 4> out;
  for (size_t i = 0; i < out.size(); ++i) out[i] = txt::trim(morceaux[i]);
  return out;
}

std::string joint(const std::array<std::string, 4>& p) {
  return txt::trim(p[0]) + "," + txt::trim(p[1]) + "," + txt::trim(p[2]) + "," + txt::trim(p[3]);
}

void remplit_listes(const Boites& b) {
  remplit_essai(b.vitesse, vitesses_essai);
  remplit_essai(b.parite, parites_essai);
  remplit_essai(b.bits, bits_essai);
  remplit_essai(b.stop, stops_essai);
}

void affiche(const Boites& b, std::string_view reglages) {
  const auto p = parties(reglages);
  b.vitesse.set_text(p[0]);
  b.parite.set_text(p[1]);
  b.bits.set_text(p[2]);
  b.stop.set_text(p[3]);
}

std::string lit(const Boites& b) { return joint({b.vitesse.text(), b.parite.text(), b.bits.text(), b.stop.text()}); }

// Only the first character counts, so an item starting with "2" gives 2 whatever its wording; the
// item texts must keep the mode as their first digit.
int mode_accents(std::string_view item) { return static_cast<int>(txt::val(txt::left(item, 1))); }

std::string ligne(std::string texte, int mode) {
  // The text is taken by value because the substitution edits it in place. With a mode other than
  // 1 or 2 the accents stay as they are.
  if (mode == 1 || mode == 2) CAISSE::substitue_accents(texte, mode, "");
  return texte + fin_ligne_essai;
}

std::string ticket(int port, int mode) {
  // The dashes hold no accent, so they get their line end here and do not go through ligne.
  const std::string tirets = std::string(30, '-') + fin_ligne_essai;
  std::string t = "\n\n\n";
  for (const char* l : {"Votre test d'impression", "a réussi, le numéro de "}) t += ligne(l, mode);
  t += ligne("port est le : " + std::to_string(port), mode);
  t += tirets;
  for (const char* l : {"Verifiez que les accents", "sont corrects ci dessous", "e accents = é", "e accents = è",
                        "c cedille = ç", "a accents = à"})
    t += ligne(l, mode);
  t += tirets;
  return t + std::string(7, '\n');
}

bool imprime(ControleSerie& controle, int port, const std::string& reglages, int mode) {
  // The port is closed first so that the new number and settings are applied to a closed port.
  controle.set_port_open(false);
  // Each step runs only if the one before succeeded: refused settings mean the port is neither
  // opened nor written to. The close below is outside this chain, so it also follows a failure.
  const bool ok = controle.set_comm_port(port) && controle.set_settings(reglages) && controle.set_port_open(true) &&
                  controle.output(ticket(port, mode));
  controle.set_port_open(false);
  return ok;
}

}  // namespace printer_setup::essai_serie
