// `change_typ`: the card-type switch of the article card, a skinned dialog with the service
// picture Image1(0), the article picture Image1(1) and the exit picture Image2. In:
// g.valeur_travail, the card's present kind (0 article: "Article en fiche Prestations ?", 1
// service: "Prestation en fiche article ?"). Out: g.valeur_travail 0 (service) or 1 (article)
// after a click on one of the two pictures, -1 for "Sortie sans modifier" (also Esc and the
// window's close box).
#pragma once

#include "platform/ui/ui.h"

class change_typ : public ui::Form {
 public:
  change_typ();

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::Label Label1{*this, "Label1"};
  ui::Label Label2{*this, "Label2"};  // the question
  ui::Label Label3{*this, "Label3"};
  ui::ControlArray<ui::Image> Image1{*this, "Image1"};  // 0 service, 1 article
  ui::Label Label4{*this, "Label4"};
  ui::Label Label5{*this, "Label5"};
  ui::Image Image2{*this, "Image2"};  // leave without change
  ui::Label Label6{*this, "Label6"};

  // The answer: 0 service, 1 article, -1 no change; closes the dialog.
  void choisit(int valeur);

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;
  void query_unload(int& cancel, int mode) override;

 private:
  bool repondu_ = false;
};
