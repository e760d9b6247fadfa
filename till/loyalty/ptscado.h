// `ptscado`, "Gestion des Points Cadeaux": one customer's loyalty standing (customer
// g.rang_client_ticket) and the gifts of the loyalty offers file with their cost in points,
// modal. g.mode_appel 0 (the sales screen): a gift click spends points on a voucher printed for
// later (column 5), a free next article or a discount on the ticket (column 4); 19775 (the
// customer card) only shows; 19777 (the customer card with its stamp card) also shows the stamp
// card and offers the correction of the box count and the cumulated amount. On every layout a
// user with right 8 may change the points. Answer in g.texte_travail: "##BG##", the 15-character
// "**Rem:" reference of a discount, or empty. Every change is written to the customer's record
// when made, under the customer file's lock; closing writes nothing.
#pragma once

#include <string>

#include "platform/ui/grid.h"
#include "platform/ui/ui.h"

class ptscado : public ui::Form {
 public:
  ptscado();

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::Label Label12{*this, "Label12"};  // title
  ui::Label Label4{*this, "Label4"};
  ui::Label Label5{*this, "Label5"};    // name
  ui::Label Label9{*this, "Label9"};
  ui::Label Label8{*this, "Label8"};    // customer number
  ui::Label Label11{*this, "Label11"};
  ui::Label Label10{*this, "Label10"};  // first card use
  ui::Label Label2{*this, "Label2"};
  ui::Label Label3{*this, "Label3"};    // points; a click changes them
  ui::Label Label6{*this, "Label6"};    // hint of column 4
  ui::Line Line1{*this, "Line1"};
  ui::Label Label7{*this, "Label7"};    // hint of column 5
  ui::Line Line2{*this, "Line2"};
  ui::Grid g2{*this, "g2"};             // the gifts
  ui::Frame Frame1{*this, "Frame1"};    // the stamp card
  ui::Label Label13{*this, "Label13"};
  ui::Grid g1{*this, "g1"};             // the stamp boxes, five a row
  ui::Label Label17{*this, "Label17"};
  ui::Label Label18{*this, "Label18"};  // box count
  ui::Label Label15{*this, "Label15"};  // cumulated loyalty amount
  ui::Label Label16{*this, "Label16"};
  ui::Image Picture7{*this, "Picture7"};  // the stamp put in a ticked box
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // Fills the gift list from the offers file (open): every offer with points; the pictures of
  // columns 4 and 5 and "O" in columns 7 and 8 when the points shown cover it; its number in 9.
  void affiche_g2();
  // Takes `points` off the customer's points as they stand in the file, under its lock, only
  // when they still cover `couverts` (the gift's cost); false (nothing written) otherwise.
  bool decompte_points(double points, double couverts);
  // Creates and prints the coupon of offer n for its cost `cout`, the points taken off under
  // the customer's lock first; an article gift no longer in the article file, a coupon that
  // cannot be written or points no longer enough make no coupon and take no points.
  void envoi_cadeau_ticket(int32_t n, double cout);
  void corrige_zones_fidelite();
  void change_points();
  void clic_g2(int ligne, int colonne);
  void ferme();

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;

 private:
  // The layout of g.mode_appel, once a showing.
  void dispose();
  // The customer, the stamp card and the gift list as the files hold them now.
  void charge();
  void affiche_carte(const std::string& zone_longue);
};
