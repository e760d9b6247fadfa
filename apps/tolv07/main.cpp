// tolv07, the backup tool: started without arguments in the program folder by the till (at its
// daily exit with "Vaultra.ini", for a backup it asks for with "Qzi-Zip.ini"), it backs the data
// folder up into a dated archive and ends. Exit status 1 when the run failed (the reason on
// standard error). Headless runs (companions/formulaires/lancement.h) move the virtual clock
// after the key script: the run, then the end.
#include <iostream>

#include "backup/tolv07/qzizipf1.h"
#include "companions/formulaires/lancement.h"

int main(int argc, char** argv) {
  lancement::Programme p;
  p.ecran = []() -> ui::Form& { return ui::the<tolv07::qzizipf1>(); };
  // A failure shown before the till starts again: acknowledged (its text on standard error).
  p.reponses = [](ui::Headless& hote) {
    script_touches::repond(hote, "mini_97", [](ui::Driver& d) { d.click("btc", 2); });
  };
  p.apres = [](ui::Headless& hote, ui::Form& ecran) {
    hote.advance(500);
    if (ecran.loaded()) hote.advance(tolv07::qzizipf1::kAttenteFinEchecMs);
  };
  const int statut = lancement::execute(argc, argv, p);
  const tolv07::qzizipf1& f = ui::the<tolv07::qzizipf1>();
  if (f.execute() && !f.bilan().reussi) {
    std::cerr << "tolv07 : " << f.bilan().raison << "\n";
    return 1;
  }
  return statut;
}
