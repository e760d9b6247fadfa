// `gerefidel` "Gestion de la fidèlité": the shop's loyalty rules in four tabs ("Standard" the
// card of boxes, "Par points" the points rules and the gifts, "Gagnotte" the kitty, "Par
// Montant" the turnover scheme). The rules reach the parameter records and the switches only
// through "Fin"; the gifts (file "w_offd98.wdo") and the kitty's minimum and percentages are
// written at each change. Opened for request 256.
#pragma once

#include <string>
#include <vector>

#include "common/datafiles/datafile_records.h"
#include "common/stores/m_switchi.h"
#include "platform/ui/grid.h"
#include "platform/ui/ui.h"

class gerefidel : public ui::Form {
 public:
  gerefidel();

  static constexpr int nombre_etats = 12;

  ui::ControlArray<ui::PictureBox> onglet{*this, "onglet"};
  ui::ControlArray<ui::Label> Label27{*this, "Label27"};  // tab captions
  ui::ControlArray<ui::Frame> gesong{*this, "gesong"};    // tab panels
  ui::ControlArray<ui::CheckBox> touii{*this, "touii"};   // the on/off states, hidden
  ui::ControlArray<ui::Image> ouii{*this, "ouii"};        // their pictures
  ui::ControlArray<ui::Label> texte{*this, "texte"};      // fixed captions
  // "Standard".
  ui::ComboBox Combo1{*this, "Combo1"};  // rows of the card
  ui::Grid g1{*this, "g1"};              // the card's preview
  ui::ComboBox Combo2{*this, "Combo2"};  // discount family
  ui::OptionButton Option2{*this, "Option2"};
  ui::OptionButton Option3{*this, "Option3"};
  ui::TextBox Text1{*this, "Text1"};  // discount percentage
  ui::TextBox Text2{*this, "Text2"};  // minimum points for the gift signal
  // "Par points".
  ui::ComboBox Combo4{*this, "Combo4"};  // points family
  ui::TextBox Text7{*this, "Text7"};     // point value
  ui::TextBox Text12{*this, "Text12"};   // slice amount
  ui::TextBox Text13{*this, "Text13"};   // points per slice
  ui::Label Label58{*this, "Label58"};   // discount limit; a click changes it
  ui::Grid g2{*this, "g2"};              // the gifts
  // "Gagnotte".
  ui::Label Label40{*this, "Label40"};  // transparent, over the picture of state 0
  ui::Label Label55{*this, "Label55"};  // kitty minimum; a double click changes it
  ui::Grid g100{*this, "g100"};         // percentage per family
  // "Par Montant".
  ui::TextBox Text10{*this, "Text10"};  // base turnover
  ui::ComboBox Combo7{*this, "Combo7"};
  ui::ComboBox Combo8{*this, "Combo8"};
  ui::TextBox Text11{*this, "Text11"};  // value of the voucher or discount
  ui::ListBox List1{*this, "List1"};    // voucher kinds
  ui::ComboBox Combo9{*this, "Combo9"};  // family of the immediate discount
  ui::ControlArray<ui::TextBox> Text9{*this, "Text9"};  // element 8: label of the discount line
  // The gift card.
  ui::Frame Frame2{*this, "Frame2"};
  ui::TextBox Text3{*this, "Text3"};  // points
  ui::Label Label9{*this, "Label9"};  // reference
  ui::TextBox Text4{*this, "Text4"};  // designation
  ui::Label Label25{*this, "Label25"};  // repeats the designation
  ui::TextBox Text5{*this, "Text5"};  // forced price
  ui::ComboBox Combo3{*this, "Combo3"};  // family
  ui::CheckBox Check3{*this, "Check3"};  // hidden
  ui::TextBox Text6{*this, "Text6"};     // validity days
  ui::CheckBox Check4{*this, "Check4"};  // automatic
  ui::CheckBox Check5{*this, "Check5"};  // print header
  ui::CheckBox Check7{*this, "Check7"};  // all points, purchase vouchers only
  ui::ControlArray<ui::TextBox> Text8{*this, "Text8"};  // detail lines 0 to 2
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};
  ui::Timer Timer1{*this, "Timer1"};

  void affiche_touii();
  void affiche_g2();
  void appel_fiche();
  void propose_remise();
  void lit_cagnotte();

  void choisit_onglet(int i);
  void bascule_option(int i);
  void saisit_limite_remise();
  void ecrit_regles();
  void cree_cadeau();
  void valide_fiche_cadeau();
  void fiche_bon_achat();
  void fiche_article_gratuit();
  void choisit_article();
  void efface_fiche_cadeau();
  void saisit_pourcentage_famille(int ligne);
  void change_mode_cagnotte();
  void saisit_minimum_cagnotte();

  // The tab shown, -1 before the timer shows tab 0.
  int onglet_choisi() const { return onglet_; }

 protected:
  void load() override;

 private:
  m_switchi::Lus lus_;  // the switches as read at opening; the end writes through it
  void bouton(int i);
  void remplit_choix();
  void lit_regles();
  void dessine_carte();
  void montre_fiche(bool visible);
  void montre_bons(bool visible);
  void montre_panneau(int i, bool visible);
  // A gift code on the card: reference, designation, no forced price.
  void code_cadeau(const std::string& reference, const std::string& designation);
  bool ecrit_offre(const enr_article& offre);
  // Writes a parameter; false once a write failed, told in French.
  bool ecrit(int n, const std::string& texte);

  bool chargement_ = false;
  int onglet_ = -1;
  enr_article offre_;  // the gift as last read from the file
  std::vector<int> types_bons_;
};
