// `locationn` ("Gestion des Locations"): the bookings of the rental articles (unit "location"),
// one grid row each with its state icon (reserved, rented out, late, returned). The request
// comes in g.titre_dialogue, read once and emptied: "|C|CARN" the day book (each article's
// first booking covering today), "|F|" + an article number that article's bookings, "|N|" +
// customer number on five digits + ":" + the 15-character customer code that customer's
// bookings, anything else the rentals in progress (each article's first booking rented out).
// A double click opens the rental card on the row (in return mode after "Retour"), and the
// list is rebuilt when it closes. Erased bookings ("A") are never listed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/ui/grid.h"
#include "platform/ui/ui.h"

class locationn : public ui::Form {
 public:
  locationn();

  ui::Grid g1{*this, "g1"};
  ui::ListBox List1{*this, "List1"};  // sort key + "||" + rental number; item data the article
  ui::Label Label1{*this, "Label1"};
  ui::ControlArray<ui::PictureBox> p11{*this, "p11"};  // the legend's icons
  ui::ControlArray<ui::Label> Label3{*this, "Label3"}; // the legend's texts
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // The view: "CARN", "UNIC" (one article), "CLIENT" (one customer), "" (rentals in progress).
  const std::string& vue() const { return vue_; }
  // The mode the rental card opens in: "RET" after "Retour", otherwise "".
  const std::string& mode_carte() const { return mode_carte_; }

  // Builders of the list, then the grid filled from it.
  void loc_encours();
  void carnet_jour();
  void liste_locations();
  void lit_tableau();
  void affiche_donnees();
  // The double click on grid row `ligne`: the rental card on its booking, then the list again.
  void ouvre_ligne(int ligne);

  // The state of a booking today (0 reserved, 1 rented out, 2 late, 3 returned) and its icon.
  static int etat(const std::string& statut, long prevu, long aujourdhui);
  static int icone(int etat);

 protected:
  void load() override;
  void form_key_down(int& key_code, int shift) override;

 private:
  void ouverture();
  void bouton(int i);
  // Runs `fait` for every rental article (only the restricted one in view "UNIC") with its
  // rental file open; an article whose reference cannot name a file is skipped.
  void parcourt(const std::function<void(int32_t article, const std::string& designation)>& fait);

  std::string vue_;
  std::string mode_carte_;
  int32_t article_ = 0;
  std::string client_;
};
