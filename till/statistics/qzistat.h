// `qzistat` ("Affichage Statistiques"): the turnover charts, one per mode the opener puts in
// g.mode_appel: 1 the pie of the series already held, 4589 the turnover by ten-minute slot of
// the day (one weekday or all), 4590 the turnover by family over the period (pie), 25451,
// 25452 and 25453 the average turnover per weekday, per day of the month and per month (3D
// bars; "#CH#" + a family letter or "*" in g.titre_dialogue: the monthly average of one family's
// lines or of all lines). The period comes from parameter 40 and the period chooser; "Date"
// charts today; "Imprimer" runs the mode's chart again with the print flag raised, so that the
// chart prints instead of drawing.
#pragma once

#include "platform/ui/ui.h"

class qzistat : public ui::Form {
 public:
  qzistat();

  static constexpr int parametre_periode = 40;

  ui::PictureBox l{*this, "l"};  // the drawing surface
  ui::Frame Frame1{*this, "Frame1"};
  ui::Image imgdate{*this, "imgdate"};
  ui::TextBox Text1{*this, "Text1"};
  ui::TextBox Text2{*this, "Text2"};
  ui::Label Label8{*this, "Label8"};
  ui::Frame Frame2{*this, "Frame2"};
  ui::ComboBox Combo1{*this, "Combo1"};  // weekday of the hourly chart
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // The charts and their printed twins.
  void affiche_camemberts();
  void sexe() {}
  void pyramide();
  void affiche_barres_3d();
  void gains() {}
  void affiche_lignes_3D();
  void gains_5() {}
  void affiche_5_lignes_3D() {}
  void imprime_camemberts();
  void imprime_barres_3D();
  void imprime_lignes_3D();
  void init_qzi_couleurs();
  void moyenne_jour();
  void imprime_moyenne_jour();
  void repartition_periode();
  void affiche_date();
  void moyenne_mois();
  void moyenne_annee();
  void moyenne_annee_select();

  // The screen's commands, as its buttons, list and period boxes run them.
  void choisit_periode();
  void Combo1_Click();
  void bt_prog_Click(int index);

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;

 private:
  void charge();
  void choisit_aujourdhui();
  void imprime_graphique();
  void ferme_statistiques();
  void affiche_camembert_prepare() { affiche_camemberts(); }
  void montre_periode();
  // Reads the average series of the mode into the chart state, then draws its bars.
  void moyennes(int mode);

  bool chargement_ = false;
};
