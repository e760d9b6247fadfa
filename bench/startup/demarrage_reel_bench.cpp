// The real till program started on a virtual X display (Xvfb with its window manager), from its
// exec to the sales screen's window shown, on a folder prepared by a first run without a screen
// and asking for the key index rebuild (parameters 2020 and 2360 blank, as a maintenance
// procedure leaves them): the start that rebuilds, the folder put back as prepared before each
// run. Skipped where Xvfb, openbox or xdotool is missing.
#include <benchmark/benchmark.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>

#include "bench/objectifs/objectifs.h"
#include "common/base/globals.h"
#include "common/stores/CAIS_INI.h"
#include "tests/e2e/ecran_x.h"
#include "tests/e2e/programme.h"
#include "tests/support/tempdir.h"

namespace {

namespace fs = std::filesystem;

// The program folder and the data folder as the first run without a screen left them, kept
// beside so that each run starts from them.
struct DossiersPrepares {
  testsupport::TempDir base;
  const std::string prog = base.path() + "programme/";
  const std::string donnees = base.path() + "donnees/";
  const std::string erreurs = base.file("stderr.txt");
  bool ok = false;

  DossiersPrepares() {
    fs::create_directories(prog);
    const pid_t pid = e2e::lance(prog, {{"CAISSE_DONNEES_DEFAUT", donnees}, {"CAISSE_SANS_ECRAN", "1"}}, erreurs);
    ok = e2e::attend(pid, std::chrono::seconds(90)) == 0;
    if (!ok) return;
    g = Globals{};
    g.chemin_donnees = donnees;
    g.chemin_programme = prog;
    ok = CAIS_INI::ouvre_parametres() && CAIS_INI::ecrit_parametre(2020, "") && CAIS_INI::ecrit_parametre(2360, "");
    CAIS_INI::ferme_parametres();
    if (!ok) return;
    fs::copy(prog, base.path() + "programme.prepare", fs::copy_options::recursive);
    fs::copy(donnees, base.path() + "donnees.prepare", fs::copy_options::recursive);
  }
  void remet() const {
    for (const std::string& d : {prog, donnees}) {
      fs::remove_all(d);
      fs::copy(d.substr(0, d.size() - 1) + ".prepare", d, fs::copy_options::recursive);
    }
  }
};

void DemarrageReelJusquAuxVentes(benchmark::State& state) {
  if (std::getenv("CAISSE_BIN_DIR") == nullptr) setenv("CAISSE_BIN_DIR", CAISSE_BIN_DIR_BENCH, 1);
  DossiersPrepares dossiers;
  if (!dossiers.ok) {
    state.SkipWithError("la première exécution sans écran a échoué");
    return;
  }
  e2e::EcranX x;
  if (!x.ouvre(dossiers.base.path() + "ecran")) {
    state.SkipWithError("Xvfb, openbox ou xdotool absent");
    return;
  }
  const std::map<std::string, std::string> variables = {{"DISPLAY", x.nom()}, {"QT_QPA_PLATFORM", "xcb"}};
  for (auto _ : state) {
    dossiers.remet();
    const auto debut = std::chrono::steady_clock::now();
    pid_t pid = e2e::lance(dossiers.prog, variables, dossiers.erreurs);
    // The sales screen's title names the program: "Brelun Caisse - ...".
    bool vu = false;
    while (!vu && std::chrono::steady_clock::now() - debut < std::chrono::seconds(30)) {
      vu = x.xdotool("search --onlyvisible --name '^Brelun Caisse'");
      if (!vu) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const std::chrono::duration<double> duree = std::chrono::steady_clock::now() - debut;
    e2e::arrete(pid);
    if (!vu) {
      state.SkipWithError("l'écran de vente n'est pas apparu en 30 s");
      break;
    }
    state.SetIterationTime(duree.count());
  }
}
BENCHMARK(DemarrageReelJusquAuxVentes)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(objectifs::iterations(5));
const objectifs::Temps kObjectifDemarrageReel{"DemarrageReelJusquAuxVentes", 150,
                                              "premier démarrage réel jusqu'à la fenêtre de vente (Xvfb)"};

}  // namespace
