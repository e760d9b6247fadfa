#include "printer_setup/essai_serie.h"

#include "common/base/text.h"
#include "common/peripherals/controle_serie.h"
#include "common/tillservices/CAISSE_services.h"

namespace printer_setup::essai_serie {

namespace {

constexpr const char* fin_ligne_essai = "\n\r";

}  // namespace

std::array<std::string, 4> parties(std::string_view reglages) {
  const std::vector<std::string> morceaux = txt::split(std::string(reglages) + ",,,,,,,", ",");
  std::array<std::string, 4> out;
  for (size_t i = 0; i < out.size(); ++i) out[i] = txt::trim(morceaux[i]);
  return out;
}

std::string joint(const std::array<std::string, 4>& p) {
  return txt::trim(p[0]) + "," + txt::trim(p[1]) + "," + txt::trim(p[2]) + "," + txt::trim(p[3]);
}

int mode_accents(std::string_view item) { return static_cast<int>(txt::val(txt::left(item, 1))); }

std::string ligne(std::string texte, int mode) {
  if (mode == 1 || mode == 2) CAISSE::substitue_accents(texte, mode, "");
  return texte + fin_ligne_essai;
}

std::string ticket(int port, int mode) {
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
  controle.set_port_open(false);
  const bool ok = controle.set_comm_port(port) && controle.set_settings(reglages) && controle.set_port_open(true) &&
                  controle.output(ticket(port, mode));
  controle.set_port_open(false);
  return ok;
}

}  // namespace printer_setup::essai_serie
