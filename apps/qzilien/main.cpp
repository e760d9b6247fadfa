// qzilien, the launcher: started without arguments in the program folder by a program that ends
// (the till after a closure or a change of data folder), it shows "Réinitialisation" for two
// seconds, starts the program of line 3 of "Qzi-Zip.ini" (the till by default) and ends.
// Headless runs (companions/formulaires/lancement.h) move the virtual clock past the two
// seconds after the key script.
#include "companions/formulaires/lancement.h"
#include "companions/qzilien/Form1.h"

int main(int argc, char** argv) {
  lancement::Programme p;
  p.ecran = []() -> ui::Form& { return ui::the<qzilien::Form1>(); };
  p.apres = [](ui::Headless& hote, ui::Form&) { hote.advance(qzilien::Form1::kAttenteMs); };
  return lancement::execute(argc, argv, p);
}
