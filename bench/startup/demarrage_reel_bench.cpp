// The real till program started on a virtual X display (Xvfb with its window manager), from its
// exec to the sales screen's window shown, on a folder prepared by a first run without a screen
// and asking for the key index rebuild (parameters 2020 and 2360 blank, as a maintenance
// procedure leaves them): the start that rebuilds, the folder put back as prepared before each
// run. Stops on an error where Xvfb, openbox or xdotool is missing (tools/setup installs them).
#include <benchmark/benchmark.h>
#include <signal.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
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

// The CPU time a running program has spent, all its threads, in seconds (0 when it cannot be read).
double temps_de_calcul(pid_t pid) {
  clockid_t horloge;
  timespec t{};
  if (clock_getcpuclockid(pid, &horloge) != 0 || clock_gettime(horloge, &t) != 0) return 0;
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// What holds the start when its goal is missed: the program's own computing (the benchmark's
// processor time is not the program's) beside the time it waits (on the X server, the disk or a
// free core), with the machine's load.
std::string part_du_calcul(const objectifs::Mesures& m) {
  const auto total = m.temps("DemarrageReelJusquAuxVentes");
  const auto calcul = m.compteur("DemarrageReelJusquAuxVentes", "calcul_ms");
  if (!total || !calcul) return "";
  char b[128];
  std::snprintf(b, sizeof b, "le programme calcule %.0f ms et attend %.0f ms (l'écran X, le disque ou un cœur libre ; ",
                *calcul, *total - *calcul);
  return b + objectifs::charge_de_la_machine() + ")";
}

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
  double calcul = 0;  // the program's own CPU time until its window shows, in seconds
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
    calcul += temps_de_calcul(pid);
    e2e::arrete(pid);
    if (!vu) {
      state.SkipWithError("l'écran de vente n'est pas apparu en 30 s");
      break;
    }
    state.SetIterationTime(duree.count());
  }
  state.counters["calcul_ms"] =
      1000 * calcul / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}
BENCHMARK(DemarrageReelJusquAuxVentes)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(objectifs::iterations(5));
const objectifs::Temps kObjectifDemarrageReel{
    "DemarrageReelJusquAuxVentes", 150, "premier démarrage réel jusqu'à la fenêtre de vente (Xvfb)", part_du_calcul};

}  // namespace
