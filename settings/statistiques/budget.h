// `budget` ("Analyse Financière"): the twelve months of the budget file's window, their sales
// excluding VAT, the charge zones, the margin and its share coloured against the threshold
// (budget_calcul), amount entry and yearly spread, the simulation of the current month, the
// zone editor panel "Détail de la ligne" ("Outils"), the first month ("Mois") and the print
// "Contrôle de budget".
#pragma once

#include "common/base/recfile.h"
#include "platform/ui/ui.h"
#include "settings/statistiques/budget_calcul.h"

class budget : public ui::Form {
 public:
  budget();

  ui::Grid g1{*this, "g1"};
  ui::ControlArray<ui::Label> Label5{*this, "Label5"};  // legend swatches
  ui::ControlArray<ui::Label> Label6{*this, "Label6"};  // legend captions
  ui::ControlArray<ui::CheckBox> Checkoui{*this, "Checkoui"};
  ui::ControlArray<ui::Image> oui{*this, "oui"};
  ui::Label Label7{*this, "Label7"};  // the simulation's caption
  ui::Label Label8{*this, "Label8"};  // beside "Outils"
  // The zone editor panel.
  ui::Frame Frame1{*this, "Frame1"};
  ui::Grid g2{*this, "g2"};
  ui::TextBox Text1{*this, "Text1"};  // the margin threshold
  ui::Label Label9{*this, "Label9"};
  ui::Label Label10{*this, "Label10"};
  ui::Label Label11{*this, "Label11"};  // the help text
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void affiche_tableau();
  void analyse();
  void recalcul();
  // Stores the settings and the amounts; false, with a French message shown, when not stored.
  bool ecriture_tableau();
  void appel_outils();
  void enregistre_zones();
  void choisit_premier_mois();
  void imprime_tableau();
  void quitte_budget();
  // Double-clicks on a cell of the table and of the zone editor.
  void saisit_montant(int ligne, int colonne);
  void modifie_zone(int ligne);

  const budget_calcul::Tableau& tableau() const { return tableau_; }
  bool panneau_visible() const;

 protected:
  void load() override;

 private:
  void bouton(int i);
  void montre_tableau();
  void montre_panneau(bool visible);
  double seuil() const;

  recfile::File fichier_;
  budget_calcul::Tableau tableau_;
};
