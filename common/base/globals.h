// The per-program globals that screens and units share: each program has its own `g`. Steps
// add their fields here, one field per global, under the name the system gives it.
#pragma once

#include <string>

struct Globals {
  // Folder of the running program (its current folder at start), ending in "/".
  std::string chemin_programme;
  // Data-folder prefix, ending in the native separator; every shared file name starts with it.
  std::string chemin_donnees;
  // 0 for the server or a single post, 1 to 16 for network posts.
  int num_poste = 0;
  std::string crlf = "\r\n";
};

extern Globals g;

// The path of a data-folder file: g.chemin_donnees + name.
std::string fichier_donnees(const std::string& name);
// The path of a program-folder file: g.chemin_programme + name.
std::string fichier_programme(const std::string& name);
