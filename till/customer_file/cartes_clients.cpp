#include "till/customer_file/cartes_clients.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "common/articles/format_etiquettes.h"
#include "common/base/cp1252.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/vouchers/avoir_mod.h"

namespace cartes_clients {

std::string texte_entree(const enr_fiche& f) { return txt::trim(f.nom) + " " + txt::trim(f.adresse_3); }

std::vector<Entree> lit_selection(const std::string& chemin) {
  std::vector<Entree> s;
  const auto l = format_etiquettes::lignes_fichier(chemin);
  if (!l) return s;
  for (size_t i = 0; i < l->size(); i += 2)
    s.push_back({(*l)[i], i + 1 < l->size() ? static_cast<int32_t>(txt::val((*l)[i + 1])) : 0});
  return s;
}

bool ecrit_selection(const std::string& chemin, const std::vector<Entree>& selection) {
  std::string contenu;
  for (const Entree& e : selection) contenu += cp1252::encode(e.texte) + "\r\n " + std::to_string(e.client) + " \r\n";
  std::ofstream out(recfile::resolve(chemin), std::ios::binary | std::ios::trunc);
  return out && (out << contenu) && out.flush();
}

int nb_pages(int cartes, int par_page) { return par_page <= 0 ? 0 : cartes / par_page + 1; }

int32_t numero_code(const std::string& code) { return static_cast<int32_t>(txt::val(txt::replace(code, " ", ""))); }

std::string code_construit(const std::string& code) { return avoir_mod::code_carte_automatique(numero_code(code)); }

std::string code_stocke(const enr_fiche& f) { return txt::mid(f.zone_longue, 76, 15); }

}  // namespace cartes_clients
