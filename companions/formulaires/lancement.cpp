#include "companions/formulaires/lancement.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/framework/sortie_echap.h"
#include "common/peripherals/ports_serie.h"
#include "common/session/CAISSE_session.h"
#include "common/startup/fichiers_magasin.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/dossiers.h"
#include "companions/formulaires/mini_97.h"
#include "platform/ui/qt/application_qt.h"
#include "platform/sys/modes_prives.h"

namespace lancement {

namespace {

int sans_ecran(const Programme& p) {
  ui::Headless hote;
  ui::set_host(&hote);
  if (p.reponses) p.reponses(hote);
  const script_touches::Script script = script_touches::prepare(hote);
  // The script is this program's: a program it starts (the till in an archive) must not play it.
  unsetenv("CAISSE_TOUCHES");
  bool bon = script.lisible;
  if (bon) {
    ui::Form& ecran = p.ecran();
    ecran.show();
    if (ecran.loaded()) bon = script_touches::joue(hote, ecran, script, p.verbes);
    if (bon && ecran.loaded() && p.apres) p.apres(hote, ecran);
    if (ecran.loaded()) ecran.unload();
  }
  ui::set_host(nullptr);
  return bon ? 0 : 1;
}

// A data folder whose locks stay on this machine: said, and the program ends having made or
// written nothing there.
int refuse_dossier(int argc, char** argv, const std::string& raison) {
  if (script_touches::variable_active("CAISSE_SANS_ECRAN")) {
    ui::Headless hote;
    ui::set_host(&hote);
    script_touches::repond(hote, "mini_97", [](ui::Driver& d) { d.click("btc", 2); });
    mini_97_message::demande(raison, 0);
  } else {
    ui::ApplicationQt qt(argc, argv);
    mini_97_message::demande(raison, 0);
  }
  ui::set_host(nullptr);
  return 1;
}

}  // namespace

int execute(int argc, char** argv, const Programme& p) {
  sys::modes_prives();
  const std::string dossier = dossiers::dossier_courant();
  g.chemin_programme = dossier;
  g.chemin_donnees = dossiers::dossier_donnees(dossier);
  if (const std::string& verrous = CAISSE::verrous_non_partages(); !verrous.empty())
    return refuse_dossier(argc, argv, verrous);
  // What the till refuses, this program does not write either.
  const std::vector<std::string> siens = recfile::fichiers_declares();
  const bool parametres = std::any_of(siens.begin(), siens.end(), [](const std::string& nom) {
    return txt::iequals(nom, CAIS_INI::nom_fichier_parametres);
  });
  std::string dommages = parametres ? CAISSE::dommage_parametres() : std::string();
  for (const std::string& r : fichiers_magasin::controle_declares())
    dommages += (dommages.empty() ? "" : "\r\n\r\n") + r;
  if (!dommages.empty()) return refuse_dossier(argc, argv, dommages);
  // The display and the drawer open the devices chosen for their COM ports on this post.
  ports_serie::branche();
  sortie_echap::installe();

  if (script_touches::variable_active("CAISSE_SANS_ECRAN")) return sans_ecran(p);

  ui::ApplicationQt qt(argc, argv);
  ui::Form& ecran = p.ecran();
  ecran.show();
  int statut = 0;
  if (ecran.loaded()) statut = qt.execute_tant_que([&ecran] { return ecran.loaded(); });
  ui::set_host(nullptr);
  return statut;
}

}  // namespace lancement
