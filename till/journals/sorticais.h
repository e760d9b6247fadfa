// `sorticais` ("Mouvements manuels de Caisse"): money taken out of or put into a till outside a
// sale. Each payment mode is a till of its own: `g1` lists the modes other than cash (a
// withdrawal per row), `g2` the cash mode (withdrawal or deposit). The panel takes the date,
// amount and explanation; "Valider" records one movement after the double confirmation and
// closes the screen. Opening needs right 2; closed days and days after today are refused.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/ui.h"

class sorticais : public ui::Form {
 public:
  sorticais();

  ui::Grid g1{*this, "g1"};   // the other modes
  ui::Grid g2{*this, "g2"};   // the cash mode
  ui::Grid g3{*this, "g3"};   // preset explanations
  ui::Image label9{*this, "label9"};    // scroll g1 up
  ui::Image label10{*this, "label10"};  // scroll g1 down
  ui::Frame Frame1{*this, "Frame1"};    // the entry panel
  ui::Label Label7{*this, "Label7"};    // movement date
  ui::Label Label15{*this, "Label15"};  // chosen mode code
  ui::Label Label17{*this, "Label17"};  // chosen mode label
  ui::Label Label18{*this, "Label18"};  // amount
  ui::Label Label20{*this, "Label20"};  // date verdict "OUI" / "NON"
  ui::Label Label21{*this, "Label21"};  // kind "S" / "E"
  ui::Label Label22{*this, "Label22"};  // panel title
  ui::TextBox Text4{*this, "Text4"};    // explanation
  ui::Calendar MonthView1{*this, "MonthView1"};
  ui::Image bt_retour1{*this, "bt_retour1"};
  ui::Image bt_suite1{*this, "bt_suite1"};
  ui::Image Image5{*this, "Image5"};  // the kind's picture
  ui::Image Image6{*this, "Image6"};  // the mode's picture
  ui::ListBox List1{*this, "List1"};  // working copy of the preset explanations
  ui::ControlArray<ui::Label> Label1{*this, "Label1"};  // fixed texts
  ui::Image siginter{*this, "siginter"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void affiche_detail();
  void masque_detail();
  void verifie_datec();
  void lit_g3();
  void saisit_montant();
  void edite_textes_explication();
  void enregistre_mouvement();
  void ferme();

  // Seam: the on-screen numeric keypad of the touch-screen mode (prompt in g.msg_texte, the
  // number or "" back in g.msg_texte). Unset, the message box's numeric input is used.
  static inline std::function<void()> clavier_numerique;

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;

 private:
  void charge_modes();
  void choisit(int grille, int ligne, int colonne);
  void regle_date(const std::string& date);
  void informe(const std::string& texte);
  void change_mois(int sens);
  std::vector<ui::Control*> panneau();
};
