// The later-step list of a program's screen names: one line a name, then the title words of the
// step that builds it; blank lines and "# " comments are skipped ("#PERIPH#" is a tag).
#pragma once

#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace testsupport {

inline std::map<std::string, std::string> ecrans_a_venir(const std::string& fichier) {
  std::map<std::string, std::string> liste;
  std::ifstream in(fichier);
  std::string ligne;
  while (std::getline(in, ligne)) {
    if (ligne.empty() || ligne.rfind("# ", 0) == 0) continue;
    std::istringstream l(ligne);
    std::string nom, titre;
    l >> nom;
    std::getline(l >> std::ws, titre);
    liste[nom] = titre;
  }
  return liste;
}

}  // namespace testsupport
