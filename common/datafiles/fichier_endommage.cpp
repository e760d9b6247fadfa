#include "common/datafiles/fichier_endommage.h"

#include <set>

#include "common/stores/reparation.h"

namespace fichier_endommage {

std::string constat(const std::string& chemin, const std::string& nom, const std::string& raison,
                    const std::string& consequence) {
  const std::string copie = copie_a_cote(chemin, 0, "endommage");
  return "Le fichier " + nom + " est endommagé : " + raison + ". Il est conservé tel quel" +
         (copie.empty() ? " (copie impossible)" : " (copie : " + copie + ")") + " ; " + consequence;
}

std::string taille_non_entiere(const recfile::File& f) {
  const long taille = f.size_bytes();
  if (f.record_length() <= 0 || taille % f.record_length() == 0) return {};
  return "sa taille (" + std::to_string(taille) + " octets) n'est pas un nombre entier d'enregistrements de " +
         std::to_string(f.record_length()) + " octets";
}

bool verifie_entier(const recfile::File& f, const std::string& nom, const std::string& consequence) {
  const std::string raison = taille_non_entiere(f);
  if (raison.empty()) return true;
  static std::set<std::string> signales;
  if (signales.insert(f.path() + ":" + std::to_string(f.size_bytes())).second)
    signale_reparation(constat(f.path(), nom, raison, consequence));
  return false;
}

}  // namespace fichier_endommage
