// `etacredit` ("Contrôle des reècrédits de cartes de paiement"): the lines of the card credit
// log "W_tr6hcp.wdo" of a period (today at first), read only: date, time, ticket, user,
// customer, card, amount credited and bonus, in the order they were written.
#pragma once

#include <string>

#include "platform/ui/grid.h"
#include "platform/ui/ui.h"

class etacredit : public ui::Form {
 public:
  etacredit();

  ui::Label Label1{*this, "Label1"};  // start of the period, "dd-mm-yyyy"
  ui::Label Label2{*this, "Label2"};  // end of the period
  ui::Label Label3{*this, "Label3"};  // "Période du"
  ui::Label Label4{*this, "Label4"};  // "au"
  ui::Grid g1{*this, "g1"};
  ui::ControlArray<ui::CheckBox> Check1{*this, "Check1"};
  ui::ControlArray<ui::Image> oui{*this, "oui"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // The list of the period shown.
  void raz_tableau();
  void analyse_oui();
  // A new period through the period chooser; cancelled, the period and the list stay.
  void choisit_periode();
  void ferme();

 protected:
  void load() override;

 private:
  void bouton(int i);
};

namespace etacredit_ligne {

// One line of the credit log, cut at the writer's positions (texts as in the file, cp1252
// bytes decoded).
struct Ligne {
  std::string date, heure, ticket, carte;
  int utilisateur = 0;
  long client = 0;
  double credit = 0, bonus = 0;
};
Ligne decoupe(const std::string& texte);

}  // namespace etacredit_ligne
