// `Form6` ("Liste des Inventaires"): the stock counts of the data folder ("w_" + ddmmyy + ".wiv",
// record 1 their summary), newest first, one row each; the user picks one and a display mode.
// Shown modally; the pick comes back in the caller's hand-over values (`liaison`): the result
// text is 62 blanks + the six-character key after a pick, 80 blanks after "Annuler"; the
// display mode is the one chosen at the pick. Reads the inventory files, writes none.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/grid.h"
#include "platform/ui/ui.h"

class Form6 : public ui::Form {
 public:
  Form6();

  // Where the screen finds its folder and format and leaves its answer; the till's globals
  // unless the program showing it wires its own.
  struct Liaison {
    std::string* resultat;
    std::string* marqueur;  // the grid row clicked, as text; "" when none
    int* mode;
    std::string* dossier;
    std::string* format;
  };
  Liaison liaison;

  ui::Grid g1{*this, "g1"};
  ui::ListBox List2{*this, "List2"};
  ui::Label Label1{*this, "Label1"};
  ui::Label Label2{*this, "Label2"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // The keys (ddmmyy) of the inventory file names given, newest first, at most 101 of them, the
  // provisional one included in that count but left out; and how many names were inventory
  // files. A name that is not "w_" + six characters + ".wiv" is not an inventory file.
  struct Cles {
    std::vector<std::string> cles;
    int nombre = 0;
  };
  static Cles cles_inventaires(const std::vector<std::string>& noms);

  void charge_liste_inventaires();
  void select_mode();
  void sel_invente();
  void valide_choix();
  void annule_choix();

 protected:
  void load() override;

 private:
  void choisit();

  int nombre_ = 0;  // inventory files found by the last filling
};
