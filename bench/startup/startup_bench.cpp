// Start-up of the till to a ready sales screen (Form1's load and the session preparation) on a
// data folder already in use, under the headless host. Target: under 500 ms.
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

namespace {

void DemarrageJusquAuxVentes(benchmark::State& state) {
  testsupport::TempDir prog, donnees;
  ui::HeadlessScope host;
  host->respond("form97", [](ui::Driver& d) { d.key(ui::vbKeyReturn); }, -1);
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
