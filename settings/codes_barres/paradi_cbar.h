// `paradi_cbar` "Paramètrage Code-Barres": the till's barcode settings on tabbed pages, tab 0
// "Standard" (parameter 59, switch 179, the substitution root of parameter 1985), tab 1 "Balance"
// (parameter 74, switch 11), tab 2 "Presse" (parameter 75, switch 4) and tab 3 "C.B Spéciaux",
// the table of special barcode roots g.codes_speciaux, edited in memory and written to
// "w_cbspe99.wdo" at "Fin". Tabs 4 and 5 carry only "Fin". The settings program opens it on
// request 4914, on the tab g.rg_onglet.
//
// "Fin" on any tab saves everything, the switch store included, and closes; a coefficient that is
// not a number above 0 is refused on tab 1 and nothing is saved. The root is written as soon as it
// is changed.
#pragma once

#include <string>

#include "platform/ui/ui.h"
#include "common/stores/m_switchi.h"

class paradi_cbar : public ui::Form {
 public:
  paradi_cbar();

  static constexpr int nombre_onglets = 6;

  ui::ControlArray<ui::Frame> feuill{*this, "feuill"};         // the pages, 0 to 5
  ui::ControlArray<ui::PictureBox> onglet{*this, "onglet"};    // the tabs
  ui::ControlArray<ui::Label> nomlab{*this, "nomlab"};         // their captions
  ui::Label Label11{*this, "Label11"};                         // the band in the selected tab's colour
  ui::Label aaide{*this, "aaide"};
  ui::ControlArray<ui::Label> legende{*this, "legende"};       // the captions beside the settings
  ui::TextBox Text1{*this, "Text1"};                           // length of a barcode (parameter 59)
  ui::TextBox Text2{*this, "Text2"};                           // scale coefficient (parameter 74)
  ui::Label Label12{*this, "Label12"};                         // substitution root (parameter 1985)
  ui::ComboBox Combo1{*this, "Combo1"};                        // press family (parameter 75)
  ui::ComboBox Combo2{*this, "Combo2"};                        // seller code place (switch 11)
  ui::ControlArray<ui::CheckBox> Check1{*this, "Check1"};      // 0 switch 4, 1 switch 179, hidden
  ui::ControlArray<ui::Image> oui{*this, "oui"};               // their pictures
  ui::Grid g1{*this, "g1"};                                    // the special barcodes
  ui::ListBox List1{*this, "List1"};                           // the same, one line an entry
  ui::Label Label6{*this, "Label6"};
  ui::Label Label8{*this, "Label8"};
  ui::Label Label13{*this, "Label13"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // The option pictures as their check boxes stand.
  void affiche_oui();
  // Saves every setting, the table and the switch store; false when the coefficient is refused
  // (nothing saved). A write that fails is told in French.
  bool sauve_donnees();
  // Compacts and sorts the table, then redraws the grid and the list.
  void tri_decodd();
  // Brings page i and its tab to the front; the band takes the tab's colour.
  void select_onglet(int i);
  int onglet_choisi() const { return onglet_choisi_; }

  void bt_prog_Click(int i);
  void Label12_Click();
  void g1_DblClick();
  void List1_DblClick();

 protected:
  void load() override;

 private:
  m_switchi::Lus lus_;  // the switches as read at opening; the end writes through it
  void enregistre_et_ferme();
  void efface_codes_speciaux();
  void charge_table();
  void remplit_rangee(int k);
  // Asks the root, then the family, then the label of `entree`; false when abandoned.
  bool edite_entree(std::string& entree, bool par_la_liste);

  int onglet_choisi_ = -1;
};
