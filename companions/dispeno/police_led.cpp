/*
 * Loads the dot font into two parallel lists and looks patterns up by character, falling back on
 * the blank and then on unlit dots.
 */
#include "companions/dispeno/police_led.h"

#include <fstream>

#include "common/base/cp1252.h"

namespace police_led {

namespace {

constexpr int kPoints = 35;
constexpr size_t kLignesMax = 100;

}  // namespace

Police charge(const std::string& chemin) {
  Police p;
  std::ifstream in(chemin, std::ios::binary);
  for (std::string l; p.caracteres.size() < kLignesMax && std::getline(in, l);) {
    // Binary reading leaves the carriage return of a Windows line end.
    if (!l.empty() && l.back() == '\r') l.pop_back();
    if (l.empty()) continue;
    p.caracteres.push_back(cp1252::decode(l.substr(0, 1)));
    // A line without digits adds an empty pattern, keeping both lists aligned.
    p.motifs.push_back(l.size() > 2 ? l.substr(2, kPoints) : "");
  }
  return p;
}

std::string motif(const Police& p, const std::string& c) {
  for (const std::string& cherche : {c, std::string(" ")})
    for (size_t i = 0; i < p.caracteres.size(); ++i)
      if (p.caracteres[i] == cherche) return p.motifs[i];
  return std::string(kPoints, '0');
}

}  // namespace police_led
