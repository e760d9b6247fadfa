// `ch_date` ("Choix d'une date"): the common screen on which the user picks one day, on the year
// grid (weekday initials, shaded weekends, today's mark, school-holiday zones of "stylepar.txt"
// when switch 194 is on), the month calendar, the presets "Hier", "Aujourdhui", "Demain", or
// typed (the touch keypad in touch-screen mode).
//
// In: g.titre_dialogue (instruction line, when not empty), g.date_proposee (the proposed day),
// g.refus_date_future (-1 refuses a day after today), g.mode_tactile. Out: g.texte_travail =
// "dd-mm-yyyy" and g.date_calcul, or "" when cancelled; g.refus_date_future is 0 again.
#pragma once

#include <array>
#include <set>
#include <string>

#include "platform/ui/ui.h"

class ch_date : public ui::Form {
 public:
  ch_date();

  // The settings program's screen: it opens on today whatever the proposed day, never refuses
  // a future day and always asks a typed date through the message box.
  static inline bool version_reglages = false;

  ui::Grid g3{*this, "g3"};
  ui::ControlArray<ui::Shape> Shape1{*this, "Shape1"};
  ui::Label Label5{*this, "Label5"};  // the year shown by the grid
  ui::Image bt_retour{*this, "bt_retour"};
  ui::Image bt_suite{*this, "bt_suite"};
  ui::Calendar MonthView1{*this, "MonthView1"};
  ui::Image bt_retour1{*this, "bt_retour1"};
  ui::Image bt_suite1{*this, "bt_suite1"};
  ui::Label Label4{*this, "Label4"};  // instruction line
  ui::ControlArray<ui::Image> perii{*this, "perii"};
  ui::ControlArray<ui::Image> minni{*this, "minni"};
  ui::ControlArray<ui::Label> Label6{*this, "Label6"};
  ui::Label Label1{*this, "Label1"};  // weekday of the chosen date
  ui::Label Label7{*this, "Label7"};  // the chosen date
  ui::Frame Frame1{*this, "Frame1"};
  ui::ControlArray<ui::Label> Label222{*this, "Label222"};
  ui::ControlArray<ui::Image> p14{*this, "p14"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void valide();
  void annule();

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;
  void query_unload(int& cancel, int mode) override;
  void unload_event(int& cancel) override;

 private:
  void init_g3();
  void lit_vaca(int annee);
  void valide_date();
  void saisie_date();
  void clic_grille();
  void change_annee(int pas);
  void change_mois(int pas);
  void preset(int i);

  // Day numbers of the holidays of zones 0 to 3 (A, B, C and a fourth never shown).
  std::array<std::set<long>, 4> vacances_;
};
