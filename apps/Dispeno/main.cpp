// Dispeno, the customer display set-up: its current folder is the program folder (the display
// settings "lowaff99.wdo" and the post's file), the welcome lines go to the data folder's
// parameters; a damaged one of those is refused before anything is written. Headless runs
// (companions/formulaires/lancement.h) let the error window close itself.
#include "companions/dispeno/Form1.h"
#include "companions/formulaires/lancement.h"

int main(int argc, char** argv) {
  lancement::Programme p;
  p.ecran = []() -> ui::Form& { return ui::the<Dispeno::Form1>(); };
  p.reponses = [](ui::Headless& hote) {
    script_touches::repond(hote, "form97", [](ui::Driver& d) { d.wait(3000); });
  };
  return lancement::execute(argc, argv, p);
}
