// The goals of the benchmarks: each benchmark program declares its goals beside its benchmarks,
// and its main() (objectifs.cpp, linked into every benchmark) prints, after the figures, each
// goal with the figure measured and "atteint" or "MANQUE", a missed goal with what holds it when
// the goal names it. A benchmark that stops on an error makes the program end in failure.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace objectifs {

// The figures of the benchmarks run so far: a benchmark's real time an iteration in
// milliseconds, its processor time an iteration (the program's, all its threads), a user counter
// it sets; nothing for a benchmark not run or stopped on an error.
class Mesures {
 public:
  virtual ~Mesures() = default;
  virtual std::optional<double> temps(const std::string& nom) const = 0;
  virtual std::optional<double> calcul(const std::string& nom) const = 0;
  virtual std::optional<double> compteur(const std::string& nom, const std::string& compteur) const = 0;
};

// What holds a goal, told on its line when the goal is missed: a text made from the figures
// ("" when they do not tell).
using Frein = std::function<std::string(const Mesures&)>;

// "charge de la machine 5.9 pour 15 cœurs": the load average of the last minute ("" unknown).
std::string charge_de_la_machine();

// A time goal: the benchmark named `nom` (its name before any "/argument") takes at most
// `ms` milliseconds of real time an iteration. Without a `frein` of its own, a missed goal tells
// the benchmark's processor time beside its real time, and the machine's load.
struct Temps {
  Temps(std::string nom, double ms, std::string texte, Frein frein = {});
};

// A ratio goal: the benchmark `nom` takes at most `rapport` times the real time of `reference`.
struct Rapport {
  Rapport(std::string nom, std::string reference, double rapport, std::string texte, Frein frein = {});
};

// A figure goal: the user counter `compteur` that the benchmark `nom` sets is at most `limite`,
// printed with its `unite`.
struct Compteur {
  Compteur(std::string nom, std::string compteur, double limite, std::string unite, std::string texte,
           Frein frein = {});
};

// The iterations of a benchmark that fixes its own count: `n`, or 1 under a trial run
// (CAISSE_BENCH_ESSAI set: every benchmark runs once, to its end, its figures meaningless).
int iterations(int n);

}  // namespace objectifs
