// `statjour`: one day's turnover family by family set against the same weekday one week, four
// weeks and 52 weeks earlier, each day rated against the average of the four; the day moves by
// the arrows or is chosen in `ch_date`. Printed through the shared grid print and exported
// through the shared grid export. Writes nothing.
#pragma once

#include <array>

#include "platform/ui/ui.h"

class statjour : public ui::Form {
 public:
  statjour();

  static constexpr int rangees = 23;
  static constexpr int colonnes = 10;
  static constexpr int rangee_cumul = 22;
  static constexpr int colonne_moyenne = 9;

  ui::Grid g1{*this, "g1"};
  ui::Label Label1{*this, "Label1"};  // hidden: the day number shown
  ui::Label Label2{*this, "Label2"};  // the hint
  ui::ControlArray<ui::Image> fll{*this, "fll"};  // 2 the day before, 3 the day after
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // The day shown, counted from 30-12-1899; today when none is set yet.
  long jour() const;
  // Sets the day and builds the screen again.
  void change_jour(long jour);
  // The grid of the day shown: headers, one pass over the journal, amounts, averages and rates.
  void affiche_tableau();
  void imprime_comparaison();
  void exporte_comparaison();
  // The date chooser; a cancelled chooser changes nothing.
  void choisit_date();

 protected:
  void load() override;

 private:
  void bouton(int index);
};

namespace comparaison_jour {

// The four compared days: the day, one week, four weeks and 52 weeks before.
std::array<long, 4> jours_compares(long jour);
// "Domanche", "Lundi", "mardi", ... of a day number.
const char* nom_jour(long jour);

}  // namespace comparaison_jour
