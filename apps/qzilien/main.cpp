// qzilien, the launcher: started without arguments in the program folder by a program that ends
// (the till after a closure or a change of data folder), it shows "Réinitialisation" for two
// seconds, starts the program of line 3 of "Qzi-Zip.ini" (the till by default) and ends.
// Headless runs (companions/formulaires/lancement.h) move the virtual clock past the two
// seconds after the key script. A program of line 3 still open after its time to end is told,
// never started twice.
#include "companions/formulaires/lancement.h"
#include "companions/qzilien/Form1.h"

int main(int argc, char** argv) {
  lancement::Programme p;
  p.ecran = []() -> ui::Form& { return ui::the<qzilien::Form1>(); };
  // A till already open is told ("La caisse est déjà ouverte") and acknowledged.
  p.reponses = [](ui::Headless& hote) {
    script_touches::repond(hote, "mini_97", [](ui::Driver& d) { d.click("btc", 2); });
  };
  p.apres = [](ui::Headless& hote, ui::Form&) { hote.advance(qzilien::Form1::kAttenteMs); };
  return lancement::execute(argc, argv, p);
}
