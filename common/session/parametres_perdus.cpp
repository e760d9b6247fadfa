// A parameter file that has lost its settings beside a journal holding sales: the folder is not
// new, so neither the start nor the preparation may run the first run over it.
#include <string>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/journal_records.h"
#include "common/session/session_interne.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/reparation.h"

namespace CAISSE::session {


std::string parametres_perdus() {
  const std::string nom = CAIS_INI::nom_fichier_parametres;
  const std::string chemin = recfile::resolve(fichier_donnees(nom));
  // The start opens (and so creates) the file before it is checked: missing and empty read alike.
  std::string etat = "absent ou vide";
  if (recfile::exists_at_least(chemin, 1)) {
    recfile::File f;
    if (!f.open(chemin, 20)) return {};  // the opening of the parameters tells it
    auto marque = [&](long n) { return txt::starts_with(CAIS_INI::lit_texte(f, n), CAIS_INI::tag_init); };
    if (marque(registre::p_initialisation) || marque(registre::p_zone_2)) return {};
    if (f.size_bytes() >= 20) etat = "sans la marque \"#INIT#\" d'un dossier installé";
  }
  const long lignes = reparation::lignes_journal_ventes();
  if (lignes < 0)
    return "Le fichier des paramètres " + nom + " est " + etat + " dans le dossier de données " + g.chemin_donnees +
           " et son journal des ventes (" + CAISSE::nom_journal +
           ") ne peut pas être lu : rien ne dit que c'est un "
           "nouveau dossier. La caisse s'arrête sans rien modifier : relancez-la quand le dossier de données répond.";
  if (lignes == 0) return {};  // a new folder
  return "Le fichier des paramètres " + nom + " est " + etat + " dans le dossier de données " + g.chemin_donnees +
         " alors que son journal des ventes (" + CAISSE::nom_journal + ") contient " + std::to_string(lignes) +
         " ligne(s) : ce n'est pas un nouveau dossier. La caisse s'arrête sans rien modifier : restaurez le "
         "fichier " + nom + " de la dernière sauvegarde de ce dossier, puis relancez la caisse.";
}

}  // namespace CAISSE::session
