// `Form11` "Gestion des Remises": the discounts window of the sales screen. Fifteen programmable
// buttons set the ticket's global discount (a surcharge in surcharge mode), "Cadeau" marks the
// next article free, and in tools mode (right 1) each button's label, visibility, shape and
// colour are edited and saved in the parameter file (records 2201-2215).
#pragma once

#include <string>

#include "platform/ui/ui.h"

namespace remises {

inline constexpr int kEnregistrementInit = 2200;
// A discount chosen here applies to the lines rung after it, never to those already on the
// ticket: the window and the sales screen's mark say so.
inline constexpr const char* kRegleRemise =
    "La remise choisie s'applique aux articles saisis à partir de maintenant, pas à ceux déjà sur le ticket.";
// The default record of button n (1 to 15).
std::string bouton_par_defaut(int n);
// The discount that a button's label gives: the number before its last character.
double remise_du_libelle(const std::string& libelle);

}  // namespace remises

class Form11 : public ui::Form {
 public:
  Form11();

  ui::Grid g1{*this, "g1"};          // the 15 discount buttons, 3 rows of 5
  ui::Grid g2{*this, "g2"};          // voucher kinds
  ui::Label Label5{*this, "Label5"};  // "1" in surcharge mode
  ui::Label Label1{*this, "Label1"};
  ui::Label regle_remise{*this, "regle_remise"};  // the rule of a discount chosen after lines
  ui::Frame Frame1{*this, "Frame1"};  // settings of one button
  ui::TextBox Text1{*this, "Text1"};
  ui::CheckBox Check1{*this, "Check1"};
  ui::Label Label10{*this, "Label10"};
  ui::PictureBox Picture2{*this, "Picture2"};
  ui::PictureBox Picture1{*this, "Picture1"};        // colour palette
  ui::ControlArray<ui::Image> Image4{*this, "Image4"};  // shapes 0 to 6
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void bt_prog_Click(int index);
  void g1_Click();
  void g1_KeyPress(int& key_ascii);
  void liste_bons();
  // Issues and prints one voucher, or a batch of 1 to 25 after a double confirmation, of the
  // kind on the clicked row of `g2`. The window stays open.
  void g2_Click();
  void annule_remise();
  void bascule_gratuit();
  void bascule_mode_outils();
  void bascule_majoration();
  void enregistre_bouton_remise();
  // In the settings frame: shape i for the button edited; the palette colour under the pointer
  // as its background.
  void Image4_Click(int index);
  void Picture1_MouseDown(const ui::MouseArgs& m);
  // The grid scrolled back to its first row once the current cell changed.
  void g1_RowColChange();
  bool applique_bouton_remise();

  bool mode_outils() const { return mode_outils_; }
  int bouton_edite() const { return edite_; }
  int forme() const { return forme_; }
  void choisit_forme(int forme) { forme_ = forme; }

 protected:
  void load() override;

 private:
  void affiche_cellule(int row, int col);
  void edite_bouton(int n);
  bool majoration() const { return Label5.caption() == "1"; }

  // Tools mode lives with the program, as the pointer of the screen did: a mode left on is on
  // at the next opening.
  static inline bool mode_outils_ = false;
  int edite_ = 0;
  int forme_ = 0;
  double remise_ouverture_ = 0;
};
