// `form59` ("Etat détaillé des Ventes"): the sales of a period by article (or by family), for a
// family or an analytic grouping, a user, a post, a supplier, a category and a customer, with
// quantities, turnover, shares or margin percentages, margins before tax, family sub-totals, the
// general total and the subscription-card passages; printed as an A4 list or exported. The
// period and three options are kept (parameter 40, switches 14, 150 and 151) when it is left by
// "Fin" or Escape.
//
// In: g.client_stats (the customer whose tickets count, 0 for all) with the customer in
// g.fiche_client; g.titre_dialogue holding "#AUTOJOUR#" runs today's report at opening.
#pragma once

#include <string>

#include "common/stores/m_switchi.h"
#include "platform/ui/ui.h"

class form59 : public ui::Form {
 public:
  form59();

  static constexpr int parametre_periode = 40;
  static constexpr int switch_achat_ht = 14;
  static constexpr int switch_marge_pct = 150;
  static constexpr int switch_ca_ht = 151;
  static constexpr const char* pas_de_ventes =
      "Il n'y a pas de ventes correspondantes aux critères sur cette période !";

  ui::Grid g1{*this, "g1"};
  ui::Label Label12{*this, "Label12"};  // the criteria summary
  ui::Label Label5{*this, "Label5"};
  ui::Image imgdate{*this, "imgdate"};
  ui::Label Label8{*this, "Label8"};    // click area over the period
  ui::TextBox Text1{*this, "Text1"};    // first day
  ui::TextBox Text2{*this, "Text2"};    // last day
  ui::Frame Frame1{*this, "Frame1"};    // the criteria panel
  ui::ControlArray<ui::Label> Label2{*this, "Label2"};  // captions of the five lists
  ui::ComboBox Combo5{*this, "Combo5"};  // posts
  ui::ComboBox Combo1{*this, "Combo1"};  // families
  ui::ComboBox Combo2{*this, "Combo2"};  // users
  ui::ComboBox Combo3{*this, "Combo3"};  // categories
  ui::ComboBox Combo4{*this, "Combo4"};  // suppliers
  ui::ControlArray<ui::Image> oui{*this, "oui"};
  ui::ControlArray<ui::Label> Label4{*this, "Label4"};  // captions of the ticks, by tick
  ui::ControlArray<ui::Label> Label3{*this, "Label3"};  // captions of the three choices
  ui::Label Label20{*this, "Label20"};
  ui::CheckBox Check1{*this, "Check1"};  // articles not detailed
  ui::CheckBox Check2{*this, "Check2"};  // only free lines
  ui::CheckBox Check3{*this, "Check3"};  // multi-stocks not detailed
  ui::CheckBox Check4{*this, "Check4"};  // only discounted lines
  ui::CheckBox Check5{*this, "Check5"};  // "%" column: margin percentage
  ui::CheckBox Check6{*this, "Check6"};  // lines without article dropped
  ui::CheckBox Check7{*this, "Check7"};  // "C.A." column: before tax
  ui::CheckBox Check8{*this, "Check8"};  // card passages
  ui::ControlArray<ui::OptionButton> Option1{*this, "Option1"};  // purchase price: 0 T.T.C., 1 H.T.
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};
  ui::Image souris_clic{*this, "souris_clic"};
  ui::Timer Timer_clic{*this, "Timer_clic"};

  void calcule_etat_ventes();
  // Hides the criteria panel, then runs the report.
  void valide_criteres();
  void ferme_criteres();
  void montre_criteres();
  // Both dates today, then the report.
  void lance_analyse_du_jour();
  void lit_tableau();
  void affiche_oui();
  void choisit_client();
  void imprime_etat();
  void exporte_etat();
  // Keeps the period and the options, clears the customer filter and closes.
  void quitte_etat();
  // A click on tick n.
  void clic_oui(int n);

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;

 private:
  void charge();
  void choisit_periode();
  void bouton(int index);

  m_switchi::Lus lus_;  // the switches as read at opening; the end writes through it
};
