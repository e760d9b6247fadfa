// The goals of the benchmarks: each benchmark program declares its goals beside its benchmarks,
// and its main() (objectifs.cpp, linked into every benchmark) prints, after the figures, each
// goal with the figure measured and "atteint" or "MANQUE".
#pragma once

#include <string>

namespace objectifs {

// A time goal: the benchmark named `nom` (its name before any "/argument") takes at most
// `ms` milliseconds of real time an iteration.
struct Temps {
  Temps(std::string nom, double ms, std::string texte);
};

// A ratio goal: the benchmark `nom` takes at most `rapport` times the real time of `reference`.
struct Rapport {
  Rapport(std::string nom, std::string reference, double rapport, std::string texte);
};

// A figure goal: the user counter `compteur` that the benchmark `nom` sets is at most `limite`,
// printed with its `unite`.
struct Compteur {
  Compteur(std::string nom, std::string compteur, double limite, std::string unite, std::string texte);
};

}  // namespace objectifs
