// `ch_crea`: the choice offered for a code found nowhere: an article or service card, a customer
// card from a barcode card, or nothing. Shown modally; answers in g.texte_travail "" (Annuler or
// Escape), "ART" (Articles, the article picture or the text beside it) or "CLI" (clients, the
// customer picture or the text beside it).
#pragma once

#include "platform/ui/ui.h"

class ch_crea : public ui::Form {
 public:
  ch_crea();

  ui::ControlArray<ui::Image> ica{*this, "ica"};  // the small picture of the resource window
  ui::Label Label1{*this, "Label1"};  // the explanation
  ui::Image Image1{*this, "Image1"};  // article picture
  ui::Label Label2{*this, "Label2"};  // "Créer une fiche article ou Prestations"
  ui::Image Image2{*this, "Image2"};  // customer picture
  ui::Label Label3{*this, "Label3"};  // "Créer une fiche client à partir d'une carte Code Barre"
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // Button 0 "Annuler", 1 "Articles", 2 "clients".
  void bouton(int i);

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;
};
