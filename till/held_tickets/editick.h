// `editick` ("Correction du ticket"): the ticket in progress, handed over in `icc.List1`, reworked
// line by line (label, amount, family, seller, deletion) on a working copy. "Valider" writes the
// corrected list back with its VAT recap and the deletion events; "Annuler" leaves the hand-over
// untouched; "Ticket" starts again from it. Both closings answer "OK" in g.texte_travail.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui.h"

class editick : public ui::Form {
 public:
  editick();

  ui::Grid g1{*this, "g1"};
  ui::ListBox List1{*this, "List1"};  // working copy of the hand-over, without its "#rectv" lines
  ui::ListBox List2{*this, "List2"};  // event entries waiting for the validation
  ui::Label Label10{*this, "Label10"};  // ticket number
  ui::Label Label9{*this, "Label9"};    // "DEJAREM" once a discount is on the ticket
  ui::Label Label12{*this, "Label12"};  // total shown
  ui::Label Label5{*this, "Label5"};
  ui::ControlArray<ui::Label> Label1{*this, "Label1"};  // fixed texts
  ui::Image Picture1{*this, "Picture1"};  // scroll up
  ui::Image Picture2{*this, "Picture2"};  // scroll down
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void maj_tableau();
  void recalcul_ttc_mod();
  void valide_correction();
  void annule_correction();
  void restaure_ticket_initial();
  void supprime_ligne(int ligne);
  void applique_remise_globale();
  void exonere_ticket();

 protected:
  void load() override;

 private:
  void charge();
  void bouton(int i);
  void clic_grille(int ligne, int colonne);
  std::vector<std::string> lignes() const;
  void remplace_ligne(int indice, const std::string& texte);

  // The deleted ticket lines, whose stock return, ticketing movement and kitchen withdrawal wait
  // for the validation as their event entries do.
  std::vector<std::string> suppressions_;
};

namespace retours_editick {
// The stock of the lines a kept correction deleted is returned after the power-cut journal takes
// the corrected lines, each return noted first in "W_RETSTK" + post + ".txt" of the program folder
// (beside the power-cut journal) with the stock it starts from. At the next start, before the
// interrupted tickets are offered back, what a stop left there is finished: a line the power-cut
// journal still holds (the correction was not kept) is left taken; one it no longer holds is
// returned, unless its article shows the return done; an article changed since is told.
void reprend();
}  // namespace retours_editick
