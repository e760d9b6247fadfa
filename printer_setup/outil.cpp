/*
 * Holds the tool's run state and passes its settings calls on: records are read and written
 * through reglages_poste, while the post's number comes from the local key/value store. The
 * channel in g.canal_peripheriques decides which name the station gets. Whatever ends the program
 * goes through termine(), which fini() then reports until recommence() resets the state.
 */
#include "printer_setup/outil.h"

#include "printer_setup/reglages_poste.h"

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/peripherals/TIROIR.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/Module1.h"
#include "platform/ui/ui.h"
#include "printer_setup/Form1.h"
#include "printer_setup/menuimp.h"
#include "printer_setup/qzi_sei2.h"

namespace printer_setup::outil {

namespace {

// The post's own settings, where the tool reads the post's number.
const recfile::Declaration fichiers_outil{::Module1::nom_reglages_locaux};
bool& fin_demandee() {
  static bool f = false;
  return f;
}
}  // namespace

int lit_station() {
  // A stored " 03 " is trimmed and gives 3.
  const std::string v = txt::trim(::Module1::lit_reglage_local("NUM_POSTE"));
  return static_cast<int>(txt::val(v));
}

std::string libelle_station() {
  if (g.canal_peripheriques == canal_parametres) return poste_principal;
  return "Caisse Réseau : " + std::to_string(g.num_poste);
}

std::string lit_reglage(int n) { return reglages_poste::lit(n); }

bool ecrit_reglage(int n, std::string_view texte) { return reglages_poste::ecrit(n, texte); }

// The flag is raised before anything closes, so code that runs during the unloading already sees
// fini() true. Ports go first, then the files, then the screens that are loaded, menuimp last.
void termine(bool decharge_ecrans) {
  fin_demandee() = true;
  ui::the<printer_setup::Form1>().MSComm1.set_port_open(false);
  ressources().MSCuisine.set_port_open(false);
  TIROIR::ferme_fichier_peripheriques();
  CAIS_INI::ferme_parametres();
  CAISSE::ferme_fichier_local();
  if (!decharge_ecrans) return;
  for (ui::Form* f : {static_cast<ui::Form*>(&ui::the<printer_setup::Form1>()),
                      static_cast<ui::Form*>(&ui::the<printer_setup::qzi_sei2>()),
                      static_cast<ui::Form*>(&ui::the<printer_setup::menuimp>())})
    if (f->loaded()) f->unload();
}

bool fini() { return fin_demandee(); }
void recommence() {
  fin_demandee() = false;
  g.canal_peripheriques = canal_parametres;
  port_com = 0;
}

}  // namespace printer_setup::outil
