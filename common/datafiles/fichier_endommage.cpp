#include "common/datafiles/fichier_endommage.h"

#include <algorithm>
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

void signale_une_fois(const recfile::File& f, const std::string& nom, const std::string& raison,
                      const std::string& consequence) {
  static std::set<std::string> signales;
  if (signales.insert(f.path() + ":" + std::to_string(f.size_bytes()) + ":" + raison).second)
    signale_reparation(constat(f.path(), nom, raison, consequence));
}

bool verifie_entier(const recfile::File& f, const std::string& nom, const std::string& consequence) {
  const std::string raison = taille_non_entiere(f);
  if (raison.empty()) return true;
  signale_une_fois(f, nom, raison, consequence);
  return false;
}

std::string compte_impossible(const recfile::File& f, long compte) {
  const long presentes = std::max(0L, f.count() - 1);
  if (compte > presentes)
    return "son en-tête compte " + std::to_string(compte) + " fiches, le fichier n'en contient que " +
           std::to_string(presentes);
  if (compte <= 0 && presentes > 0)
    return "son en-tête compte " + std::to_string(compte) + " fiches, le fichier en contient " + std::to_string(presentes);
  return {};
}

}  // namespace fichier_endommage
