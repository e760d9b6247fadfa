/*
 * Hands out the start-up's shared settings by reference to function-local statics, built on first
 * call, so what one caller assigns is what later callers read. The message box exchanges its
 * request and answer through the globals in g.
 */
#include "common/startup/demarrage.h"

#include "common/tillservices/CAISSE_services.h"

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/bbignote.h"
#include "common/datafiles/gesart.h"
#include "common/framework/form97.h"
#include "common/startup/CAISSE_demarrage.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"

namespace demarrage {

std::string banniere() { return std::string(annee_version) + " " + numero_version; }

std::string version_donnees() { return txt::left(numero_version, 5); }

ServicesDemarrage& services() {
  static ServicesDemarrage s;
  return s;
}

std::string& dossier_donnees_defaut() {
  static std::string dossier;
  return dossier;
}

int message(int mode, const std::string& texte, int icone) {
  // This field carries the mode in and the answer out: if the form closes without writing it, the
  // caller gets the mode back.
  g.msg_reponse = mode;
  g.msg_texte = texte;
  g.msg_icone = static_cast<int16_t>(icone);
  ui::the<form97>().show_modal();
  return g.msg_reponse;
}

// Nothing here tests whether a file is open, and a file the start-up newly opens needs its own
// line.
void ferme_fichiers() {
  CAIS_INI::ferme_parametres();
  CAISSE::ferme_fichier_local();
  CAISSE::ferme_fichier_evenements();
  CAISSE::ferme_touches_famille();
  CAISSE::fichier_journal().close();
  CAISSE::fichier_complement().close();
  X_CAIS_22::ferme_index();
  gesart::ferme_fichier_articles();
  bbignote::ferme_fichiers();
  CAISSE::fichier_modes_reglement().close();
}

}  // namespace demarrage
