#include "common/posts/CAISSE_mise_a_jour.h"

#include "common/base/globals.h"
#include "common/framework/form97.h"
#include "common/posts/fin_programme.h"
#include "common/startup/sell_version.h"
#include "common/tillservices/CAISSE_services.h"

namespace CAISSE {

namespace {

void message(const std::string& texte) {
  g.msg_reponse = 0;
  g.msg_texte = texte;
  ui::the<form97>().show_modal();
}

}  // namespace

void verifie_mise_a_jour() {
  message("Cette vérification de mise à jour fermera votre logiciel !");
  const Lancement l = ouvre_navigateur(g.textes_edition[sell_version::indice_texte(g.indice_edition, 6)]);
  if (!l.ok) message(l.message);
  fin_programme::termine();
}

}  // namespace CAISSE
