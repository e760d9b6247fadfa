#include "companions/formulaires/relance.h"

#include <fstream>
#include <string_view>

#include "common/base/cp1252.h"
#include "common/base/recfile.h"
#include "platform/sys/sys.h"

namespace relance {

std::string commande(const std::string& dossier_programme) {
  std::ifstream in(recfile::resolve(dossier_programme + nom_reglages), std::ios::binary);
  std::string ligne, troisieme;
  for (int n = 1; n <= 3 && std::getline(in, ligne); ++n) {
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    if (n == 3) troisieme = cp1252::utf8_or_decode(ligne);
  }
  if (troisieme.empty()) troisieme = commande_defaut;
  if (std::string_view(troisieme).starts_with("#L#")) troisieme.erase(0, 3);
  return troisieme;
}

bool demarre(const std::string& dossier_programme) { return demarreur()(commande(dossier_programme), dossier_programme); }

std::function<bool(const std::string&, const std::string&)>& demarreur() {
  static std::function<bool(const std::string&, const std::string&)> f = [](const std::string& c,
                                                                          const std::string& dossier) {
    return sys::start_command(c, dossier) >= 0;
  };
  return f;
}

}  // namespace relance
