// `recaconrecap` ("Planning des Réservations / Locations"): the bookings of every rental article
// (unit "location") over 24 days, one row per article in designation order, each booked day in
// its booking's colour. The window starts yesterday and moves by 24 days with the arrows or to a
// day chosen with `ch_date`. A double click on an article's row opens its planning `recacon`
// (g.no_article); when the planning hands a ticket back (g.reponse_location "#RRC#RECUPRS#")
// the recap closes at once, otherwise it is built again on the same first day.
#pragma once

#include "platform/ui/grid.h"
#include "platform/ui/ui.h"

class recaconrecap : public ui::Form {
 public:
  recaconrecap();

  ui::Grid g3{*this, "g3"};
  ui::Label Label18{*this, "Label18"};  // hidden: first day of the window, a day number
  ui::ListBox List1{*this, "List1"};    // hidden, sorted: designations, item data the article
  ui::PictureBox Picture1{*this, "Picture1"};  // hidden: the day-colour strip
  ui::Label Label1{*this, "Label1"};
  ui::Image label19{*this, "label19"};  // 24 days back
  ui::Image label16{*this, "label16"};  // 24 days on
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void init_tab();
  void deplace(int jours);
  void choisit_date();
  // The double click on grid row `ligne`.
  void ouvre_ligne(int ligne);

 protected:
  void load() override;

 private:
  void ouverture();
  void termine();
};
