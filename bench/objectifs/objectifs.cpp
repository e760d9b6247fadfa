#include "bench/objectifs/objectifs.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <vector>

namespace objectifs {

namespace {

struct Objectif {
  std::string nom, reference, texte;
  double limite = 0;            // milliseconds, or the ratio when `reference` is set, or the counter's
  std::string compteur, unite;  // a counter goal
};

std::vector<Objectif>& tous() {
  static std::vector<Objectif> v;
  return v;
}

double en_ms(double t, benchmark::TimeUnit u) {
  switch (u) {
    case benchmark::kNanosecond: return t / 1e6;
    case benchmark::kMicrosecond: return t / 1e3;
    case benchmark::kMillisecond: return t;
    case benchmark::kSecond: return t * 1e3;
  }
  return t;
}

std::string nom_de_base(const std::string& nom) { return nom.substr(0, nom.find('/')); }

// The console's figures as usual, each run's real time kept for the goals printed at the end.
// Under --benchmark_repetitions the median of the repetitions stands for the benchmark (the
// repetitions themselves may not even be reported, with --benchmark_report_aggregates_only).
class Rapporteur : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.error_occurred) continue;
      const bool mediane = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
      if (r.run_type != Run::RT_Iteration && !mediane) continue;
      const std::string nom = nom_de_base(r.run_name.function_name);
      if (!mediane && medianes_.count(nom)) continue;
      if (mediane) medianes_.insert(nom);
      temps_[nom] = en_ms(r.GetAdjustedRealTime(), r.time_unit);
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
                    o.limite, o.unite.c_str(), c->second <= o.limite ? "atteint" : "MANQUE");
        continue;
      }
      if (o.reference.empty()) {
        std::printf("Objectif %s : %.2f ms (objectif <= %.0f ms : %s)\n", o.texte.c_str(), t->second, o.limite,
                    t->second <= o.limite ? "atteint" : "MANQUE");
        continue;
      }
      const auto r = temps_.find(o.reference);
      if (r == temps_.end() || r->second <= 0) continue;
      const double rapport = t->second / r->second;
      std::printf("Objectif %s : %.2f fois %s (objectif <= %.2f : %s)\n", o.texte.c_str(), rapport,
                  o.reference.c_str(), o.limite, rapport <= o.limite ? "atteint" : "MANQUE");
    }
    std::fflush(stdout);
  }

 private:
  std::map<std::string, double> temps_;
  std::map<std::string, double> compteurs_;  // by benchmark and counter name
  std::set<std::string> medianes_;
};

}  // namespace

Temps::Temps(std::string nom, double ms, std::string texte) {
  tous().push_back({std::move(nom), "", std::move(texte), ms, "", ""});
}

Rapport::Rapport(std::string nom, std::string reference, double rapport, std::string texte) {
  tous().push_back({std::move(nom), std::move(reference), std::move(texte), rapport, "", ""});
}

Compteur::Compteur(std::string nom, std::string compteur, double limite, std::string unite, std::string texte) {
  tous().push_back({std::move(nom), "", std::move(texte), limite, std::move(compteur), std::move(unite)});
}

}  // namespace objectifs

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  objectifs::Rapporteur rapporteur;
  benchmark::RunSpecifiedBenchmarks(&rapporteur);
  benchmark::Shutdown();
  return 0;
}
