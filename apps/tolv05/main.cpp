// tolv05, the closure archiving: archives its current folder (the till's program folder, with
// the data folder) into "zarch_" + a name, or starts the till inside an archive. Headless runs
// (companions/formulaires/lancement.h) answer the message form with "Valider" and add the verb
// "double <row>", a double click on that row of the archives list.
#include "common/base/text.h"
#include "companions/formulaires/lancement.h"
#include "companions/tolv05/Form1.h"

int main(int argc, char** argv) {
  lancement::Programme p;
  p.ecran = []() -> ui::Form& { return ui::the<tolv05::Form1>(); };
  p.reponses = [](ui::Headless& hote) {
    script_touches::repond(hote, "mini_97", [](ui::Driver& d) { d.click("btc", 2); });
  };
  p.verbes = [](const std::string& verbe, const std::string& reste) {
    if (verbe != "double") return false;
    tolv05::Form1& f = ui::the<tolv05::Form1>();
    f.g1.set_row(static_cast<int>(txt::val(reste)));
    ui::Driver(f).dbl_click("g1");
    return true;
  };
  return lancement::execute(argc, argv, p);
}
