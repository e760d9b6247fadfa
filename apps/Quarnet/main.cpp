// Quarnet, the settings program: its program folder is the current folder; its first window
// quarn1 runs the start-up, serves the request the till left in the mailbox and ends, or stays
// as the settings hub. Its one argument is the request's one-time token: without the token the
// mailbox holds, no request is served and the hub shows.
//
// CAISSE_SANS_ECRAN=1 runs it under the headless host (tests, batch checks): every message is
// written to standard error and answered as Enter would, "[quarn1] hub" is written when the hub
// is reached and CAISSE_TOUCHES plays its key script there (common/startup/script_touches.h);
// the program then ends. Exit status 0 once the start-up ran, 1 when the key script cannot be
// read.

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "common/base/globals.h"
#include "common/stores/demande_parametrage.h"
#include "common/stores/dossiers.h"
#include "common/posts/fin_programme.h"
#include "common/session/CAISSE_session.h"
#include "common/startup/script_touches.h"
#include "platform/ui/headless.h"
#include "platform/ui/qt/application_qt.h"
#include "platform/sys/modes_prives.h"
#include "settings/shell/branchements_quarnet.h"
#include "settings/shell/quarn1.h"
#include "settings/shell/quarn1_routes.h"

namespace {

using script_touches::repond;

void ferme() {
  if (auto& f = CAISSE::services_session().ferme_fichiers) f();
}

// The screens a request may show, each closed as its exit button would.
void reponses_sans_ecran(ui::Headless& hote) {
  repond(hote, "form97", [](ui::Driver& d) { d.key(ui::vbKeyReturn); });
  repond(hote, "comman_enc", [](ui::Driver& d) { d.key(ui::vbKeyEscape); });
  repond(hote, "bonctypf", [](ui::Driver& d) { d.key(ui::vbKeyEscape); });
  // The option pages end by their end button, which writes every option back.
  for (const char* page : {"quarn2", "quarn3", "quarn4", "quarn5", "quarn7", "quarn21", "quarn41", "quarn48"})
    repond(hote, page, [](ui::Driver& d) { d.click("bt_fin"); });
  // The other settings screens end by their "Fin", which saves what they show.
  for (const char* ecran : {"CCFOU", "form49", "edibons", "ggbillet", "gerefidel", "paradi_cbar",
                            "cretcpo", "maiill2", "recacli", "techni01", "paradi100", "tc_prog",
                            "modi_rrr", "form269", "form9", "sstat2", "sttmoy", "budget", "gperso",
                            "conffonc", "gescaisclo", "conffmmoi", "purgart1", "multitari", "modmulti",
                            "quarn6", "gesplan", "gesplan2", "statcli", "statjour", "statvend", "form69",
                            "formbi49", "stock_expp"})
    repond(hote, ecran, [](ui::Driver& d) { d.click("bt_prog", 0); });
  repond(hote, "visu_ann_cde", [](ui::Driver& d) { d.click("bt_prog", 2); });
  repond(hote, "paradiw", [](ui::Driver& d) { d.click("bt_prog", 2); });
  // The article import's "Fin" (button 3) saves its zones and options and restarts the till.
  repond(hote, "Form15", [](ui::Driver& d) { d.click("bt_prog", 3); });
  repond(hote, "form19", [](ui::Driver& d) { d.click("bt_prog", 1); });
  repond(hote, "menu_invv", [](ui::Driver& d) { d.click("bt_prog", 0); });
  repond(hote, "form149", [](ui::Driver& d) { d.click("bt_prog", 0); });
  repond(hote, "stclass", [](ui::Driver& d) { d.click("bt_prog", 0); });
  for (const char* choix : {"ch_perio", "ch_date", "ch_mois"})
    repond(hote, choix, [](ui::Driver& d) { d.key(ui::vbKeyEscape); });
}

int demarre_sans_ecran() {
  ui::Headless hote;
  ui::set_host(&hote);
  reponses_sans_ecran(hote);
  const script_touches::Script script = script_touches::prepare(hote);
  if (!script.lisible) {
    ui::set_host(nullptr);
    return 1;
  }
  quarn1& hub = ui::the<quarn1>();
  hub.load_form();
  if (!hub.termine()) {
    std::cerr << "[quarn1] hub\n";
    script_touches::joue(hote, hub, script);
  }
  ferme();
  ui::set_host(nullptr);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  sys::modes_prives();
  const std::string dossier = dossiers::dossier_courant();
  g.chemin_programme = dossier;
  // The request's token comes in the environment, never on the command line; it is taken out at
  // once, so that no program started from here inherits it.
  if (const char* jeton = std::getenv(demande_parametrage::variable_jeton)) {
    quarn1_routes::jeton_programme() = jeton;
    unsetenv(demande_parametrage::variable_jeton);
  }
  quarnet::branche_services();

  if (script_touches::variable_active("CAISSE_SANS_ECRAN")) return demarre_sans_ecran();

  ui::ApplicationQt qt(argc, argv);

  quarn1& hub = ui::the<quarn1>();
  hub.show();
  int statut = 0;
  if (!hub.termine()) {
    // The hub ends through its buttons (fin_programme::termine) or when its window is closed.
    statut = qt.execute_tant_que([&hub] { return !fin_programme::demande() && hub.loaded(); }, 200);
  }
  ferme();
  ui::set_host(nullptr);
  return statut;
}
