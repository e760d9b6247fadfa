/*
 * Hands a cheque amount to the companion program through a fixed record, then starts it.
 * essai_reglage chains the steps with a random amount and stops at the first one that fails.
 */
#include "common/peripherals/demande_cheque.h"

#include <random>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/keypads/calculatrice.h"
#include "platform/sys/sys.h"

namespace demande_cheque {

std::string texte(double montant, bool reglage) {
  // Padding and then cutting gives exactly 20 characters whatever the length of the amount, so
  // index 18 below always exists.
  std::string t = txt::left(txt::pad_right("#CHQ#" + formate_montant(montant, g.format_montant), 20), 20);
  if (reglage) t[18] = 'T';
  return t;
}

std::string ecrit(double montant, bool reglage) {
  recfile::File fichier;
  if (!fichier.open(fichier_programme(nom_fichier), 20))
    return "Impossible d'ouvrir le fichier des chèques : " + fichier.error();
  // The flush and the close put the record on file before the companion is started to read it.
  if (!fichier.write(21, texte(montant, reglage)) || !fichier.flush())
    return "Impossible d'écrire la demande d'impression du chèque : " + fichier.error();
  fichier.close();
  return "";
}

bool demarre_compagnon(const std::string& chemin) { return sys::start_program(chemin, {}, g.chemin_programme) > 0; }

std::function<bool(const std::string&)>& lanceur() {
  static std::function<bool(const std::string&)> l = demarre_compagnon;
  return l;
}

std::string essai_reglage(const std::function<bool(const std::string&)>& lance) {
  // Seeded once per run, so successive test prints draw different amounts.
  static std::mt19937 hasard{std::random_device{}()};
  const float r = std::uniform_real_distribution<float>(0.0f, 1.0f)(hasard);
  const std::string erreur = ecrit(static_cast<double>(r * 10000.0f), true);
  if (!erreur.empty()) return erreur;
  if (!lance || !lance(fichier_programme(nom_programme)))
    return "Impossible de lancer le programme d'impression des chèques.";
  return "";
}

}  // namespace demande_cheque
