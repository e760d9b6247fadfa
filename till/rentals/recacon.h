// `recacon` ("Planning des Réservations / Locations"): the bookings of one rental article over a
// year, twelve month rows by 31 day columns, each booked day in its booking's colour, weekends
// grey, today marked. The article is g.no_article (article record n + 1); g.texte_travail
// "#NOFFF" at the first opening leaves out the invoicing for the life of the screen.
//
// A double click on a free day appends a one-day booking at once and opens it in the panel
// `Frame1`; on a booked day it opens the lowest booking painted there. The panel edits the
// renter (typed or taken from the customer file), the number of days, the price per day and the
// colour, saves or erases the booking, and invoices it: the prepared ticket goes to `List1` of
// `icc`, g.reponse_location becomes "#RRC#RECUPRS#" and the screen closes.
#pragma once

#include <string>

#include "common/datafiles/mm_ficajo.h"
#include "platform/picture/picture.h"
#include "platform/ui/grid.h"
#include "platform/ui/ui.h"

class recacon : public ui::Form {
 public:
  recacon();

  ui::Grid g3{*this, "g3"};
  ui::Label Label1{*this, "Label1"};    // the year shown, 4 digits ("0000" before the first opening)
  ui::Label Label2{*this, "Label2"};    // designation
  ui::Label Label3{*this, "Label3"};    // today "dd/mm/yyyy"
  ui::Label Label16{*this, "Label16"};  // help line of the planning
  ui::Image bt_retour{*this, "bt_retour"};
  ui::Image bt_suite{*this, "bt_suite"};
  ui::Label Label6{*this, "Label6"};    // hidden: the rental number open in the panel
  ui::Label Label21{*this, "Label21"};  // hidden: "NO" without invoicing

  ui::Frame Frame1{*this, "Frame1"};
  ui::ControlArray<ui::Label> Label4{*this, "Label4"};  // the panel's captions
  ui::Label Label8{*this, "Label8"};    // first day
  ui::ComboBox Combo1{*this, "Combo1"}; // number of days, "1" to "60"
  ui::Label Label11{*this, "Label11"};  // return date
  ui::TextBox Text1{*this, "Text1"};    // name
  ui::TextBox Text2{*this, "Text2"};    // telephone
  ui::TextBox Text3{*this, "Text3"};    // information or deposit
  ui::Label Label20{*this, "Label20"};  // price per day
  ui::Label Label19{*this, "Label19"};  // " x " + days + " = "
  ui::Label Label18{*this, "Label18"};  // total
  ui::Label Label23{*this, "Label23"};  // already cashed
  ui::Label Label25{*this, "Label25"};  // balance
  ui::Shape Shape2{*this, "Shape2"};    // the booking's colour
  ui::PictureBox Picture2{*this, "Picture2"};  // colour palette
  ui::Image Image6{*this, "Image6"};    // lock: something was cashed
  ui::Label Label15{*this, "Label15"};  // help line of the panel
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void init_g3();
  void init_tab();
  // Writes the panel into the booking of Label6; false (said in French) when it could not.
  bool sauve_donn();
  void affiche_resa();
  void ajuste_retour();
  void bloc_zones(bool actif);
  // The double click on cell (row, col) of the planning.
  void ouvre_jour(int ligne, int colonne);
  void change_annee(int pas);
  // The colour under (x, y) twips of the palette becomes the booking's.
  void choisit_couleur(int x, int y);
  void bouton(int i);
  void facture();

  // What the planning holds for the displayed year (see liste_jours and liste_resa below).
  const std::string& jours() const { return liste_jours_; }
  const std::string& resa() const { return liste_resa_; }
  // The booking open in the panel, as the panel's actions keep it.
  const enr_memo_court& location() const { return location_; }

  // The 61 x 41 pixel colour palette.
  static pic::Picture palette();

 protected:
  void load() override;

 private:
  void ouverture();
  void ferme_planning();
  void valide_reservation();
  void efface_reservation();
  void change_tarif();
  void cherche_client();
  long premier_jour() const;
  int rang() const;

  // "[" + day number (5) + ":" + "mmdd" per day of the year; "[" + "mmdd" + ":" + rental (5)
  // per painted day.
  std::string liste_jours_;
  std::string liste_resa_;
  double prix_article_ = 0;
  enr_memo_court location_;
};
