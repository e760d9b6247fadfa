// `editavoo` ("Générer des lignes d'avoir sur un ticket"): the partial credit note of a recorded
// ticket. In: g.titre_dialogue = the ticket's date "dd-mm-yyyy", "|" and its number. The ticket's
// lines are listed (its total line gives the base total); the cashier ticks the lines to credit
// and may change the amount of each (0 or an amount of the line's own sign, not beyond it);
// "Valider" writes the credit note after the double confirmation and offers to print it. A ticket
// on customer credit, paid in several modes or holding a credit settlement is refused.
#pragma once

#include <vector>

#include "platform/ui/grid.h"
#include "platform/ui/ui.h"
#include "till/vouchers/editavoo_avoir.h"

class editavoo : public ui::Form {
 public:
  editavoo();

  ui::ControlArray<ui::Label> Label1{*this, "Label1"};  // captions and help texts
  ui::Label Label2{*this, "Label2"};                    // ticket number
  ui::Label Label3{*this, "Label3"};                    // ticket date
  ui::Label Label4{*this, "Label4"};                    // base total
  ui::Label Label5{*this, "Label5"};                    // credit total
  ui::Label Label6{*this, "Label6"};                    // really paid
  ui::Grid g1{*this, "g1"};
  ui::ControlArray<ui::Image> fleche{*this, "fleche"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // Loads the ticket into the grid; a refused ticket leaves "**NO" in g.titre_dialogue.
  void maj_tableau();
  // Credit total (minus the amounts of the ticked lines) and what was really paid.
  void recalcul_ttc_mod();
  // A click in the grid: column 2 ticks or unticks the line, column 3 asks its amount.
  void clic_grille(int row, int col);
  // The double confirmation, the credit note, the print offer.
  void genere_avoir();
  void valide_avoir();
  void annule_avoir();

  // The ticked rows as lines to credit.
  std::vector<editavoo_avoir::LigneCreditee> lignes_choisies() const;

 protected:
  void load() override;

 private:
  void bouton(int i);
  std::string numero_;
  std::string date_;
  long premiere_ = 0;
  long derniere_ = 0;
};
