// Runs a program of the bin folder (the till unless named) as a child process, for the
// whole-program tests.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/precharge.h"

namespace e2e {

// The paths under `dossier` (a folder or a file), itself included, that other users of the machine may read, write or
// enter (links aside).
inline std::vector<std::string> ouverts_aux_autres(const std::string& dossier) {
  namespace fs = std::filesystem;
  std::vector<std::string> out;
  auto ouvert = [](const fs::file_status& s) {
    return !fs::is_symlink(s) && (s.permissions() & fs::perms::others_all) != fs::perms::none;
  };
  const fs::file_status etat = fs::symlink_status(dossier);
  if (ouvert(etat)) out.push_back(dossier);
  if (!fs::is_directory(etat)) return out;
  for (const auto& e : fs::recursive_directory_iterator(dossier))
    if (ouvert(e.symlink_status())) out.push_back(e.path().string());
  return out;
}

inline std::string programme(const std::string& nom = "Brelun_Caisse") {
  const char* bin = std::getenv("CAISSE_BIN_DIR");
  return std::string(bin ? bin : ".") + "/" + nom;
}

// Starts the program `nom` in `dossier` with these variables added and the arguments given; its
// standard error goes to `erreurs`.
// The folder where the PDF printer writes a program's documents for the home folder `maison`
// (no user-dirs.dirs there): "Caisse" in its documents folder.
inline std::string dossier_documents(std::string maison) {
  while (maison.size() > 1 && maison.back() == '/') maison.pop_back();
  return maison + "/Documents/Caisse";
}

// The plan of its windows that the last program started on each X screen (by its DISPLAY) writes:
// the screen's key sends wait until the window that has the keyboard is one that plan shows.
inline std::map<std::string, std::string>& plans_des_ecrans() {
  static std::map<std::string, std::string> plans;
  return plans;
}

inline pid_t lance(const std::string& dossier, const std::map<std::string, std::string>& variables,
                   const std::string& erreurs, const std::string& nom = "Brelun_Caisse",
                   const std::vector<std::string>& arguments = {}) {
  const auto ecran = variables.find("DISPLAY"), plan = variables.find("CAISSE_PLAN_FENETRES");
  if (ecran != variables.end() && plan != variables.end()) plans_des_ecrans()[ecran->second] = plan->second;
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dossier.c_str()) != 0) _exit(127);
    for (auto& [k, v] : variables) setenv(k.c_str(), v.c_str(), 1);
    if (variables.count("LD_PRELOAD")) testsupport::permet_prechargement();
    if (!freopen(erreurs.c_str(), "w", stderr)) _exit(127);
    const std::string p = programme(nom);
    std::vector<char*> argv{const_cast<char*>(p.c_str())};
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(p.c_str(), argv.data());
    _exit(127);
  }
  return pid;
}

// A wait's limit as the build runs the programs: the sanitizer build, unoptimised and
// instrumented, runs them three to five times slower, and its tests get CAISSE_FACTEUR_ATTENTE.
template <class Duree>
Duree limite_du_build(Duree limite) {
  static const int facteur = [] {
    const char* v = std::getenv("CAISSE_FACTEUR_ATTENTE");
    const int f = v ? std::atoi(v) : 1;
    return f > 1 ? f : 1;
  }();
  return limite * facteur;
}

// The exit status, or -1 when the program was still running after `limite` (it is then killed).
inline int attend(pid_t pid, std::chrono::seconds limite) {
  const auto fin = std::chrono::steady_clock::now() + limite_du_build(limite);
  int statut = 0;
  while (std::chrono::steady_clock::now() < fin) {
    if (waitpid(pid, &statut, WNOHANG) == pid) return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(pid, SIGKILL);
  waitpid(pid, &statut, 0);
  return -1;
}

// The processes of the machine started with this variable set to this value (a program of the
// suite started from the one under test inherits its variables): those of this user whose
// environment can be read.
inline std::vector<pid_t> lances_avec(const std::string& variable, const std::string& valeur) {
  std::vector<pid_t> out;
  const std::string cherche = variable + "=" + valeur;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator("/proc", ec)) {
    const std::string nom = e.path().filename().string();
    if (nom.empty() || nom.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream in(e.path() / "environ", std::ios::binary);
    std::string v;
    while (std::getline(in, v, '\0'))
      if (v == cherche) {
        out.push_back(static_cast<pid_t>(std::stol(nom)));
        break;
      }
  }
  return out;
}

// Ends a program `lance` started, if one runs (SIGTERM, then `attend` for at most 10 seconds),
// and forgets it.
inline void arrete(pid_t& pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  attend(pid, std::chrono::seconds(10));
  pid = -1;
}

}  // namespace e2e
