#include "till/startup/reponses_sans_ecran.h"

#include <chrono>
#include <thread>

#include "common/startup/script_touches.h"

namespace reponses_sans_ecran {

using script_touches::repond;

void repond_au_demarrage(ui::Headless& hote) {
  repond(hote, "form97", [](ui::Driver& d) { d.key(ui::vbKeyReturn); });
  repond(hote, "infotxt", [](ui::Driver& d) { d.click("Command1"); });
  // The connection screen's cancel and the transition's "Suite".
  repond(hote, "gesress", [](ui::Driver& d) { d.click("bt_prog", 1); });
  repond(hote, "xtransit", [](ui::Driver& d) { d.click("bt_prog", 0); });
  // The change-due window: Enter validates.
  repond(hote, "Form14", [](ui::Driver& d) { d.key(ui::vbKeyReturn); });
  // The assistant's welcome page: "Suite".
  repond(hote, "bienvenu010", [](ui::Driver& d) { d.click("bt_prog", 0); });
  // The first run's colour scheme: the validation picture, "Standard Windows" kept.
  repond(hote, "init_1001", [](ui::Driver& d) { d.click("Image2"); });
  // The general configuration page closes itself in the assistant (400 ms).
  repond(hote, "config1", [](ui::Driver& d) { d.wait(400); });
  // The till's look in the assistant: "Suite" keeps what the first run wrote.
  repond(hote, "esthetic", [](ui::Driver& d) { d.click("bt_prog", 0); });
  // The receipt header page of the assistant: "Suite" keeps the texts it proposes.
  repond(hote, "bienvenue16", [](ui::Driver& d) { d.click("bt_prog", 0); });
  // The peripherals help of the assistant: "Suite".
  repond(hote, "aide_inst", [](ui::Driver& d) { d.click("bt_prog", 0); });
  // The key index rebuild starts from its timer on the virtual clock and closes itself once done.
  repond(hote, "reindex", [](ui::Driver& d) {
    for (int i = 0; i < 1000 && d.form().loaded(); ++i) d.wait(50);
  });
  // The base set-up of a new data folder: the first style of the first category, "Valider"
  // (the confirmation is answered by Enter, yes).
  repond(hote, "init_00", [](ui::Driver& d) {
    d.click_cell("g1", 0, 0);
    if (d.form().loaded()) d.click("bt_prog", 0);
  });
  // The preset family keys of a style: plain text keys named after the style's families.
  repond(hote, "quarnsi", [](ui::Driver& d) { d.click("Picture1"); });
  // The wait for the settings program runs on the virtual clock until it closes; the program it
  // started runs in real time beside it.
  repond(hote, "attrep", [](ui::Driver& d) {
    for (int i = 0; i < 10000 && d.form().loaded(); ++i) {
      d.wait(500);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  });
  // The currencies and VAT screen of the first run: its preset falls due, then "Suite".
  repond(hote, "Form16", [](ui::Driver& d) {
    d.wait(300);
    if (d.form().loaded()) d.click("bt_prog", 0);
  });
}

}  // namespace reponses_sans_ecran
