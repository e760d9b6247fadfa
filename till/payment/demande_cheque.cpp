/*
 * Builds the fixed-length cheque request, stores it for the printing program and, for a set-up
 * print, starts that program once the request is written.
 */
#include "till/payment/demande_cheque.h"

#include <random>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/keypads/calculatrice.h"
#include "till/payment/reglement.h"

namespace demande_cheque {

std::string texte(double montant, bool reglage) {
  // Padding then cutting gives exactly 20 characters, so index 18 below exists whatever the
  // amount. An amount of up to 13 characters leaves that place free for the "T".
  std::string t = txt::left(txt::pad_right("#CHQ#" + formate_montant(montant, g.format_montant), 20), 20);
  if (reglage) t[18] = 'T';
  return t;
}

std::string ecrit(double montant, bool reglage) {
  recfile::File fichier;
  if (!fichier.open(fichier_programme(reglement::nom_fichier_cheque), 20))
    return "Impossible d'ouvrir le fichier des chèques : " + fichier.error();
  if (!fichier.write(21, texte(montant, reglage)) || !fichier.flush())
    return "Impossible d'écrire la demande d'impression du chèque : " + fichier.error();
  fichier.close();
  return "";
}

std::string essai_reglage() {
  static std::mt19937 hasard{std::random_device{}()};
  const float r = std::uniform_real_distribution<float>(0.0f, 1.0f)(hasard);
  // The request must be on file before the program starts, and a failed write returns without
  // starting it.
  const std::string erreur = ecrit(static_cast<double>(r * 10000.0f), true);
  if (!erreur.empty()) return erreur;
  const auto& lance = reglement::suites().lance_cheque;
  if (!lance || !lance(fichier_programme(reglement::nom_programme_cheque)))
    return "Impossible de lancer le programme d'impression des chèques.";
  return "";
}

}  // namespace demande_cheque
