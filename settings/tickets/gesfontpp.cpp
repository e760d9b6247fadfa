#include "settings/tickets/gesfontpp.h"

#include <fstream>
#include <string>
#include <vector>

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/stores/CAISSE.h"
#include "platform/print/printer.h"
#include "settings/commun/quarn100.h"

namespace gesfontpp {

namespace {

bool ecrit_liste(const std::vector<std::string>& polices) {
  std::ofstream f(recfile::resolve(fichier_programme(nom_polices)), std::ios::binary | std::ios::trunc);
  for (const std::string& p : polices) f << cp1252::encode(p) << "\r\n";
  f.close();
  return !f.fail();
}

}  // namespace

void actualise_polices() {
  quarn100::ouvre_param_142();
  const auto n = static_cast<long>(txt::val(CAISSE::lit_parametre_local(fiche_nombre_polices)));
  const std::vector<std::string> polices = print::current().fonts();
  const auto c = static_cast<long>(polices.size());
  if (n == c) return;
  if (!ecrit_liste(polices)) return;
  CAISSE::ecrit_parametre_local(fiche_nombre_polices, std::to_string(c));
}

}  // namespace gesfontpp
