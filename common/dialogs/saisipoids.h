// `saisipoids` ("Brelun_Poids"): how much of an article sold by weight, length or volume is
// sold. The cashier types the quantity on the keyboard or the touch keypad, with a sign key,
// and sees the unit price and the running total. No scale is read.
//
// In: the current article (g.fiche_article price, unit label at characters 201-209 of
// g.fiche_note's text), g.devise_libelle, g.format_montant, g.couleur_fond, g.couleur_1.
// Out: g.texte_travail = quantity (columns 1-10), unit price (11-20), total (21-30) and the
// line description from column 31, "(1.5 kg x 12.00 €/kg)"; "" when cancelled.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/ui.h"

class saisipoids : public ui::Form {
 public:
  saisipoids();

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::Label Label1{*this, "Label1"};  // "Saisissez la Quantité"
  ui::Label Label2{*this, "Label2"};  // how to enter
  ui::ControlArray<ui::Label> titre{*this, "titre"};  // captions of the three boxes
  ui::ControlArray<ui::Shape> cadre{*this, "cadre"};  // the three framed boxes
  ui::Label lb_prix{*this, "lb_prix"};
  ui::Line Line1{*this, "Line1"};  // currency per unit
  ui::Label lb_signe{*this, "lb_signe"};
  ui::Label lb_quantite{*this, "lb_quantite"};
  ui::Label lb_total{*this, "lb_total"};
  ui::ControlArray<ui::Label> lb_devise{*this, "lb_devise"};  // 0 price, 1 total
  ui::ControlArray<ui::Label> lb_unite{*this, "lb_unite"};    // 0 price, 1 quantity
  ui::Label lb_balance{*this, "lb_balance"};
  ui::PictureBox Picture2{*this, "Picture2"};
  ui::ControlArray<ui::Image> ifondc{*this, "ifondc"};
  ui::ControlArray<ui::Label> Label17{*this, "Label17"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void valide();
  void annule();
  // Kept for the scale that a shop may connect one day: the first does nothing, the others show
  // and hide the hint to read the scale again.
  void lance_scrute_com() {}
  void affiche_balance();
  void cache_balance();

  // The work text handed back: the three columns of 10 characters and the description.
  static std::string resultat(std::string_view quantite, std::string_view prix, std::string_view total,
                              std::string_view unite, std::string_view devise);

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;
  void query_unload(int& cancel, int mode) override;

 private:
  void touche(int k);
  void ajoute(char c);
  void montre();

  std::string quantite_, signe_, prix_, total_;
};
