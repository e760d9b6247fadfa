// `locadetail` ("Fiche de location"): one rental of the article g.article_trouve, record
// g.num_location + 1 of its rental file (open through locamodu), modal. The mode comes in
// g.texte_travail: "LOC" starts a rental at the till, "RET" returns it, anything else consults.
// The card shows what the booking's instalments already cashed (its montant_encaisse) and what is
// left to pay of the total. Validation writes the rental (name, telephone, information, total;
// state "L" for "LOC", "R" for "RET" with the article's exit date set to the last day) and empties
// g.texte_travail. In "LOC" what is left to pay goes to the sale in g.prix_impose (-999999, a line
// at 0, for a booking paid in full) and waits for the ticket to join the cashed amount
// (locamodu::attend_ticket); cancelling, Escape or the close box answer "#Annuler#";
// erasing (confirmed) marks the rental "A" and keeps the mode. The stored period is never
// rewritten: a day count chosen here only changes the total.
#pragma once

#include "platform/ui/ui.h"

class locadetail : public ui::Form {
 public:
  locadetail();

  ui::Label Label1{*this, "Label1"};    // title
  ui::Shape Shape2{*this, "Shape2"};    // the booking's colour
  ui::Label Label3{*this, "Label3"};    // designation
  ui::Label Label8{*this, "Label8"};    // first day
  ui::ComboBox Combo1{*this, "Combo1"}; // number of days, entry k = k + 1 days (and a longer stored count)
  ui::Label Label11{*this, "Label11"};  // return date
  ui::TextBox Text1{*this, "Text1"};    // name
  ui::TextBox Text2{*this, "Text2"};    // telephone
  ui::TextBox Text3{*this, "Text3"};    // information or deposit
  ui::Label Label15{*this, "Label15"};  // price per day
  ui::Label Label16{*this, "Label16"};  // " x " + days + " = "
  ui::Label Label17{*this, "Label17"};  // total; a click lets it be typed
  ui::Label Label21{*this, "Label21"};  // cashed already (the booking's instalments)
  ui::Label Label22{*this, "Label22"};  // " à payer = "
  ui::Label Label23{*this, "Label23"};  // left to pay: the total less what was cashed
  ui::ControlArray<ui::Label> Label20{*this, "Label20"};  // field captions
  ui::ControlArray<ui::Label> Label5{*this, "Label5"};    // the article's note, five lines of 40
  ui::Frame frame_photo{*this, "frame_photo"};
  ui::Label Label4{*this, "Label4"};    // "Pas de Photo", behind the photo
  ui::Image photo1{*this, "photo1"};
  ui::Label Label18{*this, "Label18"};  // beside the validate button
  ui::Label Label2{*this, "Label2"};    // beside the cancel button
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void valide_fiche();
  void annule_fiche();
  void efface_reservation();
  void ajuste_retour();
  void saisit_prix();
  void modephoto();

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;
  void query_unload(int& cancel, int mode) override;

 private:
  void lit_note();
  double reste() const;
  void affiche_reste();
  std::string mode_;
  long premier_jour_ = 0;
  double encaisse_ = 0;
};
