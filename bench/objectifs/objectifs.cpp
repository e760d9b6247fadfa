#include "bench/objectifs/objectifs.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <vector>

namespace objectifs {

namespace {

struct Objectif {
  std::string nom, reference, texte;
  double limite = 0;            // milliseconds, or the ratio when `reference` is set, or the counter's
  std::string compteur, unite;  // a counter goal
  Frein frein;
};

std::vector<Objectif>& tous() {
  static std::vector<Objectif> v;
  return v;
}

double en_ms(double t, benchmark::TimeUnit u) {
  switch (u) {
    case benchmark::kNanosecond:
      return t / 1e6;
    case benchmark::kMicrosecond:
      return t / 1e3;
    case benchmark::kMillisecond:
      return t;
    case benchmark::kSecond:
      return t * 1e3;
  }
  return t;
}

std::string nom_de_base(const std::string& nom) { return nom.substr(0, nom.find('/')); }

// The verdict of a goal: "atteint", or "MANQUE" followed by what holds it when the goal tells.
std::string verdict(bool atteint, const Objectif& o, const Mesures& m) {
  if (atteint) return "atteint";
  const std::string frein = o.frein ? o.frein(m) : "";
  return frein.empty() ? "MANQUE" : "MANQUE, " + frein;
}

// The console's figures as usual, each run's real time kept for the goals printed at the end.
// Under --benchmark_repetitions the median of the repetitions stands for the benchmark (the
// repetitions themselves may not even be reported, with --benchmark_report_aggregates_only).
// A run stopped on an error is told again after the goals, and fails the program.
class Rapporteur : public benchmark::ConsoleReporter, public Mesures {
 public:
  // Colours on a terminal only: a file or a pipe (CI's log, a test) gets the plain table.
  Rapporteur() : ConsoleReporter(isatty(STDOUT_FILENO) != 0 ? OO_ColorTabular : OO_Tabular) {}
  std::optional<double> temps(const std::string& nom) const override {
    const auto t = temps_.find(nom);
    if (t == temps_.end()) return std::nullopt;
    return t->second;
  }
  std::optional<double> compteur(const std::string& nom, const std::string& compteur) const override {
    const auto c = compteurs_.find(nom + "/" + compteur);
    if (c == compteurs_.end()) return std::nullopt;
    return c->second;
  }
  std::optional<double> calcul(const std::string& nom) const override {
    const auto c = calculs_.find(nom);
    if (c == calculs_.end()) return std::nullopt;
    return c->second;
  }
  bool en_erreur() const { return !erreurs_.empty(); }

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.error_occurred) {
        erreurs_.push_back(r.benchmark_name() + " : " + r.error_message);
        continue;
      }
      const bool mediane = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
      if (r.run_type != Run::RT_Iteration && !mediane) continue;
      const std::string nom = nom_de_base(r.run_name.function_name);
      if (!mediane && medianes_.count(nom)) continue;
      if (mediane) medianes_.insert(nom);
      temps_[nom] = en_ms(r.GetAdjustedRealTime(), r.time_unit);
      calculs_[nom] = en_ms(r.GetAdjustedCPUTime(), r.time_unit);
      for (const auto& [cle, c] : r.counters) compteurs_[nom + "/" + cle] = c.value;
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const Objectif& o : tous()) {
      const auto t = temps_.find(o.nom);
      if (t == temps_.end()) continue;  // not run (filtered out or failed)
      if (!o.compteur.empty()) {
        const auto c = compteurs_.find(o.nom + "/" + o.compteur);
        if (c == compteurs_.end()) continue;
        std::printf("Objectif %s : %.2f %s (objectif <= %.2f %s : %s)\n", o.texte.c_str(), c->second, o.unite.c_str(),
                    o.limite, o.unite.c_str(), verdict(c->second <= o.limite, o, *this).c_str());
        continue;
      }
      if (o.reference.empty()) {
        std::printf("Objectif %s : %.2f ms (objectif <= %.0f ms : %s)\n", o.texte.c_str(), t->second, o.limite,
                    verdict(t->second <= o.limite, o, *this).c_str());
        continue;
      }
      const auto r = temps_.find(o.reference);
      if (r == temps_.end() || r->second <= 0) continue;
      const double rapport = t->second / r->second;
      std::printf("Objectif %s : %.2f fois %s (objectif <= %.2f : %s)\n", o.texte.c_str(), rapport, o.reference.c_str(),
                  o.limite, verdict(rapport <= o.limite, o, *this).c_str());
    }
    for (const std::string& e : erreurs_) std::printf("Arrêté sur une erreur : %s\n", e.c_str());
    std::fflush(stdout);
  }

 private:
  std::map<std::string, double> temps_, calculs_;
  std::map<std::string, double> compteurs_;  // by benchmark and counter name
  std::set<std::string> medianes_;
  std::vector<std::string> erreurs_;
};

bool essai() { return std::getenv("CAISSE_BENCH_ESSAI") != nullptr; }

// A time goal's own figures: how much of its time the benchmark computes.
Frein calcul_et_charge(const std::string& nom) {
  return [nom](const Mesures& m) {
    const auto t = m.temps(nom);
    const auto c = m.calcul(nom);
    const std::string charge = charge_de_la_machine();
    if (!t || !c || charge.empty()) return std::string();
    char b[128];
    std::snprintf(b, sizeof b, "calcul %.2f ms du processeur sur %.2f ms, ", *c, *t);
    return b + charge;
  };
}

}  // namespace

std::string charge_de_la_machine() {
  double charge = 0;
  if (getloadavg(&charge, 1) != 1) return "";
  char b[96];
  std::snprintf(b, sizeof b, "charge de la machine %.1f pour %ld cœurs", charge, sysconf(_SC_NPROCESSORS_ONLN));
  return b;
}

Temps::Temps(std::string nom, double ms, std::string texte, Frein frein) {
  if (!frein) frein = calcul_et_charge(nom);
  tous().push_back({std::move(nom), "", std::move(texte), ms, "", "", std::move(frein)});
}

Rapport::Rapport(std::string nom, std::string reference, double rapport, std::string texte, Frein frein) {
  tous().push_back({std::move(nom), std::move(reference), std::move(texte), rapport, "", "", std::move(frein)});
}

Compteur::Compteur(std::string nom, std::string compteur, double limite, std::string unite, std::string texte,
                   Frein frein) {
  tous().push_back(
      {std::move(nom), "", std::move(texte), limite, std::move(compteur), std::move(unite), std::move(frein)});
}

int iterations(int n) { return essai() ? 1 : n; }

}  // namespace objectifs

int main(int argc, char** argv) {
  // A trial run: one iteration of every benchmark that does not fix its own count (an option
  // given after it still wins).
  std::vector<char*> arguments(argv, argv + argc);
  std::string une_fois = "--benchmark_min_time=0";
  if (objectifs::essai()) arguments.insert(arguments.begin() + 1, une_fois.data());
  int n = static_cast<int>(arguments.size());
  arguments.push_back(nullptr);
  benchmark::Initialize(&n, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(n, arguments.data())) return 1;
  objectifs::Rapporteur rapporteur;
  benchmark::RunSpecifiedBenchmarks(&rapporteur);
  benchmark::Shutdown();
  return rapporteur.en_erreur() ? 1 : 0;
}
