// Brelun_Caisse, the till program: its program folder is the current folder; the hidden Form1
// runs the start-up and ends on the sales screen or on a stop.
//
// CAISSE_DONNEES_DEFAUT names the data folder that a first use creates. CAISSE_SANS_ECRAN=1
// runs the start-up under the headless host (tests, batch checks): every message is written to
// standard error and answered as Enter would, and the program ends once the sales screen is
// prepared. Exit status 0 when the sales screen was reached, 1 after a stop.
//
// CAISSE_TOUCHES (headless runs only, for whole-program tests) names a text file of keys played
// on the prepared sales screen before the program ends (common/startup/script_touches.h); the
// till adds "ecran", which writes the lines of the ticket list to standard error as
// "[ticket] <line>". While the tools menu is shown, the keys go to it.

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "common/base/globals.h"
#include "common/framework/form97.h"
#include "common/startup/demarrage.h"
#include "common/startup/script_touches.h"
#include "common/stores/dossiers.h"
#include "platform/ui/headless.h"
#include "platform/ui/qt/application_qt.h"
#include "platform/sys/modes_prives.h"
#include "till/sales_screen/formcais1.h"
#include "till/startup/Form1.h"
#include "till/startup/branchements.h"
#include "till/startup/reponses_sans_ecran.h"
#include "till/toolbox/form2.h"
#include "common/posts/fin_programme.h"
#include "till/ticket/courant.h"

namespace {

int demarre_sans_ecran() {
  ui::Headless hote;
  ui::set_host(&hote);
  reponses_sans_ecran::repond_au_demarrage(hote);
  const script_touches::Script script = script_touches::prepare(hote);
  if (!script.lisible) {
    ui::set_host(nullptr);
    return 1;
  }
  Form1& depart = ui::the<Form1>();
  depart.load_form();
  bool pret = !depart.arrete() && ui::the<formcais1>().loaded();
  if (pret) std::cerr << "[formcais1] prête\n";
  if (pret) {
    // The tools menu is a window of its own beside the sales screen: while it is shown, the
    // script plays on it.
    const auto ecran = []() -> ui::Form* {
      if (ui::the<form2>().loaded() && ui::the<form2>().visible()) return &ui::the<form2>();
      return ui::the<formcais1>().loaded() ? &ui::the<formcais1>() : nullptr;
    };
    pret = script_touches::joue(hote, ecran, script, [](const std::string& verbe, const std::string&) {
      if (verbe != "ecran") return false;
      for (const std::string& l : ticket::courant().lignes()) std::cerr << "[ticket] " << l << "\n";
      return true;
    });
  }
  demarrage::ferme_fichiers();
  ui::set_host(nullptr);
  return pret ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  sys::modes_prives();
  g.chemin_programme = dossiers::dossier_courant();
  if (const char* defaut = std::getenv("CAISSE_DONNEES_DEFAUT")) demarrage::dossier_donnees_defaut() = defaut;
  demarrage::branche_services();
  // Screens that hand the till over (folder change, backup, update check) end it this way.
  fin_programme::action() = [] {
    if (ui::the<formcais1>().loaded()) ui::the<formcais1>().unload();
  };

  if (script_touches::variable_active("CAISSE_SANS_ECRAN")) return demarre_sans_ecran();

  ui::ApplicationQt qt(argc, argv);
  // A fault in a screen closes that screen only: the sales screen stays, its ticket kept.
  ui::set_fault_hook([](const std::string& erreur) {
    boite_message::message("Une erreur est survenue dans cet écran, qui a été fermé :\r\n" + erreur +
                           "\r\n\r\nLa caisse reste sur l'écran de vente, le ticket en cours est conservé.");
  });

  Form1& depart = ui::the<Form1>();
  depart.load_form();
  int statut = 1;
  if (!depart.arrete()) {
    // The program ends with its sales screen (other windows, such as the customer's, follow it),
    // unless the tools menu opened on a closed day is still in use, or when a screen asked it to.
    statut = qt.execute_tant_que(
        [] { return !fin_programme::demande() && (ui::the<formcais1>().loaded() || ui::the<form2>().loaded()); }, 200);
  }
  demarrage::ferme_fichiers();
  ui::set_host(nullptr);
  return statut;
}
