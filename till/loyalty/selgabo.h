// `selgabo`: the analytic zones of a sale, modal. A grid of the buttons of "wxgab88l.wdo" (one
// value of one zone each) and a summary of the three zones. A touched button chooses its value
// for its zone; "Valider" writes the six characters of g.zones_analytiques (two digits a zone,
// blank when none) and closes, unless a required zone has no value: then the message, that
// zone's status cell red, and the screen stays.
#pragma once

#include <array>
#include <string>

#include "platform/ui/grid.h"
#include "platform/ui/ui.h"

class selgabo : public ui::Form {
 public:
  selgabo();

  ui::Grid g1{*this, "g1"};  // the buttons
  ui::Grid g2{*this, "g2"};  // one row a zone: name, status, caption, -, required, chosen, value
  ui::Line Line1{*this, "Line1"};
  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // Fills g1 from the button records: caption, font size, colour, picture and tag.
  void affiche_boutons();
  // Sizes and places g1 from the grid size of the header, the form and its rule.
  void cadre_g1();
  void charge_param() {}
  // The button of that cell chooses its value for its zone; a value 0 does nothing.
  void choisit(int ligne, int colonne);
  void valide();
  // "section:value:record" of a cell of g1 ("" when none).
  const std::string& etiquette(int ligne, int colonne) const;

  static constexpr ui::Colour vert = 8454016;
  static constexpr ui::Colour rouge = 255;

 protected:
  void load() override;

 private:
  int colonnes_ = 5;
  int lignes_ = 5;
  std::array<std::array<std::string, 9>, 9> etiquettes_{};
};
