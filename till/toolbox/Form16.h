// `Form16`, "Configuration des Monnaies et des taux de TVA": the currencies, the tax code and
// name, the 20 VAT families with the sales marks that lock a sold family's rate, the country
// presets, the no-VAT mode, the number of decimals, the copy of the names onto the quick
// selections and the families' export. Shown modally with no argument from the first-run
// assistant, the toolbox and the credit-note settings; its rules live in devises_tva.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/picture/picture.h"
#include "platform/ui/ui.h"

class Form16 : public ui::Form {
 public:
  Form16();

  // Main screen.
  ui::ControlArray<ui::Label> Label3{*this, "Label3"};  // fixed texts of the screen and its panels
  ui::ControlArray<ui::Button> Command1{*this, "Command1"};  // the four European presets
  ui::Button Command2{*this, "Command2"};                    // "Autres pays Francophones"
  ui::Image Image202{*this, "Image202"};
  ui::ComboBox Combo1{*this, "Combo1"};
  ui::ComboBox Combo2{*this, "Combo2"};
  ui::Label Label7{*this, "Label7"};
  ui::TextBox Text3{*this, "Text3"};
  ui::Label Label32{*this, "Label32"};
  ui::ControlArray<ui::OptionButton> Option2{*this, "Option2"};
  ui::Grid g1{*this, "g1"};
  ui::Label Label22{*this, "Label22"};
  ui::Image mini_bloc{*this, "mini_bloc"};
  ui::Image souris_clic{*this, "souris_clic"};

  // The panels' backgrounds: country panel, "Configuration spécifique", colour panel.
  ui::ControlArray<ui::Shape> fond{*this, "fond"};

  // Country panel.
  ui::Frame Frame1{*this, "Frame1"};
  ui::PictureBox Picture1{*this, "Picture1"};
  ui::Grid g5{*this, "g5"};
  ui::ControlArray<ui::Shape> Shape3{*this, "Shape3"};
  ui::ControlArray<ui::PictureBox> Picture2{*this, "Picture2"};
  ui::Label Label23{*this, "Label23"};
  ui::Label Label25{*this, "Label25"};
  ui::Label Label28{*this, "Label28"};
  ui::Label Label34{*this, "Label34"};
  ui::ControlArray<ui::OptionButton> Option3{*this, "Option3"};

  // Colour panel.
  ui::Frame Frame2{*this, "Frame2"};
  ui::ControlArray<ui::Image> bt_coul{*this, "bt_coul"};

  // "Configuration spécifique" panel.
  ui::Frame Frame3{*this, "Frame3"};
  ui::ComboBox Combo3{*this, "Combo3"};
  ui::ComboBox Combo4{*this, "Combo4"};
  ui::TextBox Text1{*this, "Text1"};
  ui::ControlArray<ui::Image> oui{*this, "oui"};
  ui::ControlArray<ui::CheckBox> Check1{*this, "Check1"};
  ui::Label Label20{*this, "Label20"};
  ui::ControlArray<ui::Image> Image1{*this, "Image1"};

  // Bar buttons 0 to 8.
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  ui::Timer Timer1{*this, "Timer1"};
  ui::Timer Timer2{*this, "Timer2"};
  ui::Timer Timer3{*this, "Timer3"};
  ui::Timer Timer_clic{*this, "Timer_clic"};

  // The screen's public steps.
  int test_xx();
  void genere_zero();
  void sel_pays(int n);
  void affiche_oui();
  void modif_decim();
  void test_decimales();

  // The sales marks as read at opening.
  const std::string& marques() const { return marques_; }

 protected:
  void load() override;

 private:
  void bouton(int i);
  void preset_europe(int k);
  // The answered rate to every family, then the currency fields (symbol, code, second symbol,
  // second code, coefficient) and the tax name; false when the answer is not a number.
  bool applique_pays(const std::string& reponse, const std::array<std::string, 5>& devises);
  void ouvre_pays();
  void construit_pays();
  void valide_pays();
  void annule_pays();
  void edite_famille(int r, int c);
  void choisit_couleur(int n);
  void change_code_taxe();
  void bascule_sans_tva();
  void recopie_familles();
  void exporte();
  void valide_configuration();
  void remplit_grille();
  void affiche_taux();
  void affiche_sans_tva();
  void montre_panneau(const std::vector<ui::Control*>& panneau, bool visible);
  std::vector<ui::Control*> panneau_pays();
  std::vector<ui::Control*> panneau_couleur();
  std::vector<ui::Control*> panneau_specifique();

  std::string marques_;
  std::vector<ui::Control*> sous_panneau_;  // the screen's controls hidden under a full panel
  int ligne_couleur_ = 1;
};

// The flag strip "kq_img_120.gif" as we draw it: flag n (1 to 11, the rows of the country
// panel) is the 40 x 28 pixels at (511, 32n - 23).
pic::Picture bande_drapeaux();
