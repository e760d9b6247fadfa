#include "common/base/globals.h"

#include "common/base/recfile.h"

Globals g;

Globals::~Globals() = default;
Globals& Globals::operator=(const Globals&) = default;
Globals& Globals::operator=(Globals&&) = default;

std::string fichier_donnees(const std::string& name) { return recfile::join(g.chemin_donnees, name); }

std::string fichier_programme(const std::string& name) {
  return g.chemin_programme.empty() ? name : recfile::join(g.chemin_programme, name);
}
