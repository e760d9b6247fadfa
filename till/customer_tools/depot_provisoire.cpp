#include "till/customer_tools/depot_provisoire.h"

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "platform/sys/sys.h"

namespace depot_provisoire {

namespace {

std::string erreur_provisoire;

// The number that follows `marqueur` in `ligne`, written without decimals; "" without it.
std::string nombre_apres_marqueur(const std::string& ligne, const std::string& marqueur) {
  const int p = txt::instr(ligne, marqueur);
  if (p == 0) return {};
  return std::to_string(static_cast<long>(txt::val(txt::mid(ligne, p + txt::len(marqueur)))));
}

std::string chemin_provisoire() { return recfile::resolve(fichier_programme(fic_depot_provisoire)); }

}  // namespace

dates::Date echeance(const std::string& parametre_1953, const dates::Date& aujourdhui) {
  return dates::add_days(aujourdhui, static_cast<long>(txt::val(txt::left(parametre_1953, 3))));
}

std::vector<LigneDepot> lignes_depot(const std::vector<std::string>& ticket) {
  std::vector<LigneDepot> v;
  for (size_t i = 0; i < ticket.size(); ++i) {
    const std::string& l = ticket[i];
    if (txt::trim(l).empty() || txt::instr(l, "{NO}") > 0 || txt::starts_with(l, "-----")) continue;
    v.push_back({static_cast<int>(i), txt::left(l, 20), nombre_apres_marqueur(l, "#Y"), nombre_apres_marqueur(l, "#Q"),
                 txt::val(txt::mid(l, 21, 10))});
  }
  return v;
}

std::vector<std::string> lignes_fichier(const std::vector<std::string>& ticket, const std::set<int>& effacees,
                                        const std::map<int, std::string>& prix_changes) {
  std::vector<std::string> v;
  for (size_t i = 0; i < ticket.size(); ++i) {
    const int index = static_cast<int>(i);
    std::string l = ticket[i];
    if (txt::trim(l).empty() || effacees.count(index)) continue;
    if (const auto c = prix_changes.find(index); c != prix_changes.end()) {
      const std::string plein = txt::len(l) < 29 ? txt::pad_right(l, 29) : l;
      l = txt::left(plein, 21) + txt::pad_left(txt::trim(txt::left(c->second, 8)), 8) + txt::mid(plein, 30);
    }
    v.push_back(l);
  }
  return v;
}

bool ecrit(const std::vector<std::string>& lignes) {
  erreur_provisoire.clear();
  std::string octets;
  for (const std::string& l : lignes) octets += cp1252::encode(l) + "\r\n";
  if (sys::replace_file_synced(chemin_provisoire(), octets)) return true;
  erreur_provisoire = "Le fichier " + std::string(fic_depot_provisoire) + " n'a pas pu être écrit : " + sys::error();
  return false;
}

const std::string& erreur() { return erreur_provisoire; }

}  // namespace depot_provisoire
