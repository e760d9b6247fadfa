// `multuuu`: the keys of the people sharing the till. In the sellers' mode one key per user
// (1 to 20) with its name and a mark when a parked ticket waits; a click answers the user in
// g.multi_utilisateur_choisi. In the pass-card mode (g.vente_en_attente_rapide, which wins when
// both are on) one key per card of the page (cards 1 to 100, 20 a page) with its holder; a click
// answers the card's code in g.carte_passe_courante, the exit picture "9000000000000" (no card).
#pragma once

#include <string>

#include "platform/ui/ui.h"

class multuuu : public ui::Form {
 public:
  multuuu();

  ui::ControlArray<ui::Shape> ssu{*this, "ssu"};     // key i's shape
  ui::ControlArray<ui::Label> sst{*this, "sst"};     // key i's name
  ui::ControlArray<ui::Image> ssp{*this, "ssp"};     // key i's parked-ticket mark
  ui::ControlArray<ui::Label> Label3{*this, "Label3"};  // key i's click area
  ui::Image Image1{*this, "Image1"};  // previous page
  ui::Image Image2{*this, "Image2"};  // next page
  ui::Image Image3{*this, "Image3"};  // exit without a choice
  ui::Label Label1{*this, "Label1"};
  ui::Label Label2{*this, "Label2"};

  static constexpr int nombre_touches = 20;
  // The code of pass card n: "900000000", n on 3 digits, the EAN-13 check digit.
  static std::string code_carte(int n);

  // The 20 keys filled with the cards of the current page.
  void charge_multipas();
  void choisit(int i);
  void page_precedente();
  void page_suivante();
  void sort_sans_choix();
  int decalage() const { return decalage_; }

 protected:
  void load() override;

 private:
  void vide_touche(int i);
  void remplit_touche(int i, const std::string& nom, const std::string& fichier_attente);
  bool mode_cartes_ = false;
  int decalage_ = 0;
};
