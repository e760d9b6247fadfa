// `parmod` "Reglage des options spécifiques": the menu of the option screens of particular trades
// and modules, a grid of icons `g1` with a two-line title and an explanation each. The code of a
// row lies in the hidden grid `g2` at the icon's cell, so only a click on an icon opens its screen
// (modally, over the menu). Also the choice of the help pages' browser (`Image2`, stored under
// "nvgInt55") and the automatic article import with the last settings.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/grid.h"
#include "platform/ui/ui.h"

class parmod : public ui::Form {
 public:
  parmod();

  ui::Grid g1{*this, "g1"};
  ui::Grid g2{*this, "g2"};
  ui::Label Label1{*this, "Label1"};
  ui::Label Label2{*this, "Label2"};
  ui::Image Image1{*this, "Image1"};  // the end
  ui::Image Image2{*this, "Image2"};  // the browser choice

  static constexpr const char* fichier_essai = "xx.html";
  static constexpr int mode_import_auto = 4546;

  // A click on the cell of g1: the screen of its row, or nothing off an icon.
  void g1_Click();
  // Writes "xx.html" in the current folder, asks the desktop for its program and stores that
  // path (or "" when there is none) under "nvgInt55", saying which.
  void Image2_Click();
  void Image1_Click() { unload(); }

  // Every screen the menu shows by name.
  static std::vector<std::string> ecrans();

  // The automatic article import: with switch 95 on, the offer of the last settings and the
  // typed "OUI"; then the import screen "Form15" in mode 0 or 4546; after an import that ran to
  // its end ("#STOP#" in g.texte_travail) parameter 2020 is blanked so that the till re-indexes.
  // False when the confirmation cancelled it (no import screen shown).
  static bool import_articls();

  // The desktop's program for a file; sys::default_program_for unless a test sets another.
  static std::function<std::string(const std::string&)>& programme_associe();

 protected:
  void load() override;
};
