// `sttmoy` ("Statistiques du panier moyen sur l'année"): the average basket of a year among the
// current one and the four before it (panier_moyen), its summary and colour legend, and the
// print of twelve day columns from the selected one.
#pragma once

#include "platform/ui/ui.h"
#include "settings/statistiques/panier_moyen.h"

class sttmoy : public ui::Form {
 public:
  sttmoy();

  ui::Grid g1{*this, "g1"};
  ui::ListBox List1{*this, "List1"};
  ui::ControlArray<ui::Label> Label1{*this, "Label1"};  // summary captions
  ui::Label Label2{*this, "Label2"};                    // tickets
  ui::Label Label3{*this, "Label3"};                    // turnover
  ui::Label Label4{*this, "Label4"};                    // average ticket
  ui::Label Label6{*this, "Label6"};                    // trading days
  ui::Label Label7{*this, "Label7"};                    // average per trading day
  ui::ControlArray<ui::Label> Label5{*this, "Label5"};  // legend swatches
  ui::ControlArray<ui::Label> Label8{*this, "Label8"};  // legend texts
  ui::Label Label9{*this, "Label9"};                    // "Merci de Patienter"
  ui::Timer Timer1{*this, "Timer1"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // The empty grid of the selected year.
  void affiche_tableau();
  // Reads the journal for the selected year and shows its figures.
  void lance_analyse();
  void imprime_statistiques();
  void ferme_ecran();

  const panier_moyen::Tableau& tableau() const { return tableau_; }

 protected:
  void load() override;

 private:
  void bouton(int i);
  int annee_choisie() const;
  void montre_tableau();
  void fin_attente();

  panier_moyen::Tableau tableau_;
};
