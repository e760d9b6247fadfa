#include "common/posts/CAISSE_mise_a_jour.h"

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/form97.h"
#include "common/posts/fin_programme.h"
#include "common/startup/sell_version.h"
#include "common/tillservices/CAISSE_services.h"

namespace CAISSE {

using boite_message::message;

void verifie_mise_a_jour() {
  const std::string page = g.textes_edition[sell_version::indice_texte(g.indice_edition, 6)];
  // An edition without an update page has nothing to open: the till stays open.
  if (txt::trim(page).empty()) {
    message("Aucune page de mise à jour n'est prévue pour votre édition.");
    return;
  }
  message("Cette vérification de mise à jour fermera votre logiciel !");
  const Lancement l = ouvre_navigateur(page);
  if (!l.ok) message(l.message);
  fin_programme::termine();
}

}  // namespace CAISSE
