/*
 * Keeps a list of customers in a text file, one per line, with an optional amount. lit drops lines
 * without a positive number, clients_presents narrows the result to cards that still exist, and
 * ecrit rewrites the whole file.
 */
#include "common/datafiles/selection_clients.h"

#include <fstream>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"

namespace selection_clients {

std::string chemin() { return fichier_programme(nom_fichier); }

Ligne lit_ligne(const std::string& ligne) {
  Ligne l;
  // "00012#MD#15.50" gives client 12 and the amount "15.50", kept as text. Without the marker, md
  // is npos and the whole line is read as the number.
  const size_t md = ligne.find("#MD#");
  l.client = static_cast<int32_t>(txt::val(ligne.substr(0, md)));
  if (md != std::string::npos) {
    l.avec_montant = true;
    l.montant = ligne.substr(md + 4);
  }
  return l;
}

std::string ecrit_ligne(const Ligne& l) {
  // Customer 12 is written "12" alone, but "00012#MD#15.50" with an amount; lit_ligne reads both.
  if (!l.avec_montant) return std::to_string(l.client);
  return txt::zeros(l.client, 5) + "#MD#" + l.montant;
}

std::optional<std::vector<Ligne>> lit() {
  recfile::note_lecture(chemin());
  std::ifstream in(recfile::resolve(chemin()), std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<Ligne> lignes;
  std::string s;
  while (std::getline(in, s)) {
    if (!s.empty() && s.back() == '\r') s.pop_back();
    Ligne l = lit_ligne(s);
    if (l.client > 0) lignes.push_back(std::move(l));
  }
  return lignes;
}

std::optional<std::vector<int32_t>> clients_presents() {
  const auto lignes = lit();
  if (!lignes) return std::nullopt;
  std::vector<int32_t> clients;
  const int32_t nb = GES_CLI::nombre_clients();
  for (const Ligne& l : *lignes) {
    // Tested before the card is read, so no number beyond the customer file is looked up.
    if (l.client > nb) continue;
    if (GES_CLI::fiche_supprimee(GES_CLI::lit_fiche_client(l.client))) continue;
    clients.push_back(l.client);
  }
  return clients;
}

bool ecrit(const std::vector<Ligne>& lignes) {
  std::string contenu;
  for (const Ligne& l : lignes) contenu += ecrit_ligne(l) + "\r\n";
  std::ofstream out(recfile::resolve(chemin()), std::ios::binary | std::ios::trunc);
  return out && (out << contenu) && out.flush();
}

bool ecrit_numeros(const std::vector<int32_t>& clients) {
  std::vector<Ligne> lignes;
  lignes.reserve(clients.size());
  for (int32_t c : clients) lignes.push_back({c, "", false});
  return ecrit(lignes);
}

}  // namespace selection_clients
