// Start-up of the till to a ready sales screen (Form1's load and the session preparation) on a
// data folder already in use, under the headless host answering every screen as the program's
// own run without a screen does. Target: under 500 ms.
#include <benchmark/benchmark.h>

#include "bench/objectifs/objectifs.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/startup/demarrage.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"
#include "till/sales_screen/formcais1.h"
#include "till/startup/Form1.h"
#include "till/startup/branchements.h"
#include "till/startup/reponses_sans_ecran.h"

namespace {

void DemarrageJusquAuxVentes(benchmark::State& state) {
  testsupport::TempDir prog, donnees;
  ui::HeadlessScope host;
  reponses_sans_ecran::repond_au_demarrage(*host);
  g = Globals{};
  g.chemin_programme = prog.path();
  demarrage::dossier_donnees_defaut() = donnees.path();
  demarrage::branche_services();

  auto demarre = [&] {
    ui::the<formcais1>().unload();
    demarrage::ferme_fichiers();
    g.preparation_faite = 0;
    ui::the<Form1>().load_form();
    return !ui::the<Form1>().arrete() && ui::the<formcais1>().loaded();
  };
  if (!demarre()) {  // the first run of the folder is not what is measured
    state.SkipWithError("la caisse n'a pas démarré");
    return;
  }
  // Every screen of a start on a folder in use is answered: none is left to stop it.
  const size_t montres = host->modal_log().size();
  if (!demarre() || host->modal_log().size() != montres) {
    state.SkipWithError("un écran de la première exécution revient au démarrage suivant");
    return;
  }
  for (auto _ : state) {
    if (!demarre()) {
      state.SkipWithError("la caisse n'a pas démarré");
      break;
    }
  }
  ui::the<formcais1>().unload();
  demarrage::ferme_fichiers();
}
BENCHMARK(DemarrageJusquAuxVentes)->Unit(benchmark::kMillisecond);
const objectifs::Temps kObjectifDemarrage{"DemarrageJusquAuxVentes", 500, "démarrage jusqu'à l'écran de vente"};

}  // namespace
