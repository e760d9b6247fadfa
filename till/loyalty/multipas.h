// `multipas` ("MultiPass"): the record of the pass card g.carte_passe_ticket (card n, record
// n + 1 of "wmultipas99.wdo"): its holder, arrival, passages, departure, phone, notes, and the
// lines of the ticket parked for it. "Créer" gives the card a holder, "Effacer" takes it back;
// "Valider" answers the holder's name in g.texte_travail, "Annuler" answers "". Both ways out
// save the record as shown, one more passage counted. "Photo" takes the holder's photo
// "Mulpass" + card number + ".jpg" (data folder) through the picture dialog; "Effacer" deletes it.
#pragma once

#include "platform/ui/ui.h"

class multipas : public ui::Form {
 public:
  multipas();

  ui::Label Label10{*this, "Label10"};  // title
  ui::Label Label7{*this, "Label7"};    // card number
  ui::Label Label3{*this, "Label3"};    // holder
  ui::Label Label4{*this, "Label4"};    // arrival date
  ui::Label Label5{*this, "Label5"};    // arrival time
  ui::Label Label6{*this, "Label6"};    // passages
  ui::TextBox Text2{*this, "Text2"};    // planned departure
  ui::TextBox Text3{*this, "Text3"};    // phone
  ui::TextBox Text4{*this, "Text4"};    // miscellaneous
  ui::TextBox Text1{*this, "Text1"};    // information
  ui::Label Label11{*this, "Label11"};
  ui::ListBox List1{*this, "List1"};    // the parked ticket's lines
  ui::Image Image7{*this, "Image7"};    // the holder's photo
  ui::ControlArray<ui::CheckBox> Check1{*this, "Check1"};  // 0: services
  ui::ControlArray<ui::Image> oui{*this, "oui"};           // their tick pictures
  ui::ControlArray<ui::Label> Label2{*this, "Label2"};  // field captions and button hints
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void valide_carte();
  void sort_sans_valider();
  void restitue_carte();
  void attribue_carte();
  void charge_photo();
  // Each check box of Check1 shown as the ticked or unticked picture of `oui`.
  void analyse_oui();
  // "Mulpass" + the card number on three digits.
  std::string nom_photo() const;
  // The screen into the card's record; the fields it does not show keep their values.
  void sauve_donnees();

 protected:
  void load() override;

 private:
  void bouton(int i);
  int numero() const;
  void affiche_photo();
};
