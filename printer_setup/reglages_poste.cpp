/*
 * Routes the printer tool's record reads and writes to one of two files, chosen at each call from
 * g.canal_peripheriques: 120 selects the peripherals file, any other value the parameter file.
 * ouvre comes first and returns a text to show when a file cannot be opened; lit then reads the
 * records. A save goes through an Enregistrement, which collects the failed writes so that signale
 * can tell them in one message.
 */
#include "printer_setup/reglages_poste.h"

#include <algorithm>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/framework/form97.h"
#include "common/peripherals/TIROIR.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"

namespace printer_setup::reglages_poste {

namespace {

// The post's peripherals, where a numbered post keeps its settings.
const recfile::Declaration fichiers_reglages_poste{TIROIR::nom_fichier_peripheriques};

// The first write can fail because the file is not open yet; it is then opened and the write tried
// once more, so false means that the opening or the second write failed.
bool ecrit_peripheriques(int n, std::string_view texte) {
  return TIROIR::ecrit_fichier_peripheriques(n, texte) ||
         (TIROIR::ouvre_fichier_peripheriques() && TIROIR::ecrit_fichier_peripheriques(n, texte));
}

}  // namespace

std::string ouvre() {
  const std::string suite =
      " Les réglages ne peuvent être ni lus ni enregistrés : rendez ce fichier accessible en lecture et en écriture "
      "puis rouvrez cette page.";
  CAIS_INI::ferme_parametres();
  if (!CAIS_INI::ouvre_parametres()) return CAIS_INI::erreur_parametres() + "." + suite;
  if (g.canal_peripheriques == 120 && !TIROIR::ouvre_fichier_peripheriques())
    return std::string("Le fichier ") + TIROIR::nom_fichier_peripheriques + " ne peut pas être ouvert." + suite;
  return {};
}

std::string lit(int n) {
  if (g.canal_peripheriques != 120) return CAIS_INI::lit_parametre(n);
  // Record 1 starting with "#INIT#" is taken as the sign that the file is open and set up;
  // otherwise it is opened before record n is read.
  if (TIROIR::lit_fichier_peripheriques(1).starts_with("#INIT#")) return TIROIR::lit_fichier_peripheriques(n);
  TIROIR::ouvre_fichier_peripheriques();
  return TIROIR::lit_fichier_peripheriques(n);
}

bool ecrit(int n, std::string_view texte) {
  return g.canal_peripheriques == 120 ? ecrit_peripheriques(n, texte) : CAIS_INI::ecrit_parametre(n, texte);
}

bool ecrit_les_deux(int n, std::string_view texte) {
  // Kept in a variable so that a failure here does not short-circuit the second write; both files
  // are attempted.
  const bool parametres = CAIS_INI::ecrit_parametre(n, texte);
  return ecrit_peripheriques(n, texte) && parametres;
}

const char* nom_fichier() {
  return g.canal_peripheriques == 120 ? TIROIR::nom_fichier_peripheriques : CAIS_INI::nom_fichier_parametres;
}

void Enregistrement::note(bool ok, const std::string& fichier, int n) {
  if (ok) return;
  auto e = std::find_if(echecs_.begin(), echecs_.end(), [&](const Echec& x) { return x.fichier == fichier; });
  if (e == echecs_.end()) e = echecs_.insert(echecs_.end(), Echec{fichier, {}});
  // n = 0 notes a failure of the file as a whole, without a record number, and message prints such
  // an entry as switches. A record that fails twice is listed once.
  if (n > 0 && std::find(e->fiches.begin(), e->fiches.end(), n) == e->fiches.end()) e->fiches.push_back(n);
}

void Enregistrement::ecrit(int n, std::string_view texte) { note(reglages_poste::ecrit(n, texte), nom_fichier(), n); }

void Enregistrement::ecrit_parametre(int n, std::string_view texte) {
  note(CAIS_INI::ecrit_parametre(n, texte), CAIS_INI::nom_fichier_parametres, n);
}

void Enregistrement::sauve_switchs() { note(m_switchi::sauve_switchs(), m_switchi::nom_fichier_switchs, 0); }

std::string Enregistrement::message(std::string_view quoi) const {
  std::string m = std::string(quoi) + " n'ont pas pu être enregistrés : ";
  for (size_t i = 0; i < echecs_.size(); ++i) {
    const Echec& e = echecs_[i];
    if (i > 0) m += " ; ";
    if (e.fiches.empty()) {
      m += "interrupteurs de " + e.fichier;
      continue;
    }
    m += e.fiches.size() == 1 ? "fiche " : "fiches ";
    for (size_t k = 0; k < e.fiches.size(); ++k) m += (k > 0 ? ", " : "") + std::to_string(e.fiches[k]);
    m += " de " + e.fichier;
  }
  return m + ". Vérifiez le fichier (disque plein, droits, dossier partagé), puis recommencez.";
}

bool Enregistrement::signale(std::string_view quoi) const {
  if (ok()) return true;
  boite_message::message(message(quoi));
  return false;
}

}  // namespace printer_setup::reglages_poste
