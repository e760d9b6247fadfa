// Jepster, the picture converter: its window serves the request of its current folder (the
// program folder of the program that started it) 50 ms after it opens, and the program ends.
// Exit status 1 when a conversion was tried and failed (the reason on standard error). Headless
// runs (companions/formulaires/lancement.h) move the virtual clock past the 50 ms after the
// key script.
#include <iostream>

#include "companions/formulaires/lancement.h"
#include "companions/jepster/Forme.h"
#include "companions/jepster/Jepster.h"

int main(int argc, char** argv) {
  lancement::Programme p;
  p.ecran = []() -> ui::Form& { return ui::the<Jepster::Forme>(); };
  p.apres = [](ui::Headless& hote, ui::Form&) { hote.advance(50); };
  const int statut = lancement::execute(argc, argv, p);
  const Jepster::Forme& f = ui::the<Jepster::Forme>();
  if (f.essaye() && !f.converti()) {
    std::cerr << "Jepster : " << f.erreur() << "\n";
    return 1;
  }
  return statut;
}
