// `gescais` ("Gestion de Caisse"): the money of one payment mode over a period. For cash the
// movements with the running cash balance, for another mode its takings and manual movements
// with their running total (unit soldes_caisse); the period, kept in parameter 3026, a display
// filter, the label change of a manual movement, the export and the A4 print of the grid.
//
// In: g.code_reglement_caisse and g.libelle_reglement_caisse, the payment mode.
#pragma once

#include "platform/ui/ui.h"
#include "till/till_management/soldes_caisse.h"

class gescais : public ui::Form {
 public:
  gescais();

  static constexpr int parametre_periode = 3026;
  static constexpr int nombre_colonnes = 7;

  ui::Grid g1{*this, "g1"};
  ui::Label Label8{*this, "Label8"};  // the warning on cash balances kept by the earlier rules
  ui::Image imgdate{*this, "imgdate"};
  ui::Label Label3{*this, "Label3"};  // click area of the period
  ui::TextBox Text1{*this, "Text1"};  // start of the period
  ui::TextBox Text2{*this, "Text2"};  // end of the period
  ui::Shape Shape1{*this, "Shape1"};
  ui::Label Label4{*this, "Label4"};
  ui::ComboBox Combo1{*this, "Combo1"};  // display filter
  ui::Label Label5{*this, "Label5"};
  ui::Label Label6{*this, "Label6"};  // the mode's code
  ui::Label Label7{*this, "Label7"};  // the mode's label
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};
  ui::Image souris_clic{*this, "souris_clic"};
  ui::Timer Timer_clic{*this, "Timer_clic"};

  void dessine_tableau();
  // The one-year rule: a period longer than 400 days is refused and both dates become today.
  void verifie_peri();
  void analyse_mouvements();
  void nouv_editions();
  void change_libelle();
  void choisit_periode();
  void choisit_filtre();
  void exporte_mouvements();
  void imprime_mouvements();
  void ferme_gestion_caisse();

 protected:
  void load() override;
  // Escape closes the screen as "Fin" does.
  void form_key_press(int& key_ascii) override;

 private:
  // The rows from row 1, the grid grown when they need more than `lignes` rows.
  void remplit(const soldes_caisse::Analyse& a, int lignes);
  void avertissement_version();
  void bouton(int index);
};
