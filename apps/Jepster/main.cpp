// Jepster, the picture converter: serves the request of its current folder (the program
// folder of the program that started it) and ends. Exit status 0 when the JPEG is written.
#include <filesystem>
#include <iostream>

#include "companions/jepster/Jepster.h"

int main() {
  std::string erreur;
  if (Jepster::convertit_demande(std::filesystem::current_path().string(), erreur)) return 0;
  std::cerr << "Jepster : " << erreur << "\n";
  return 1;
}
