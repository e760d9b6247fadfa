// `histoart` ("Historique : " + designation): every sales journal line of one article (the
// article card's g.no_article) over a period, one row each with its ticket's customer and
// payment code, a separator row and "Cumuls"; printed as "Historique Ventes Articles" or
// exported to "Histo_ventes.txt". The period opens on the one last chosen (parameter 40); with
// the monthly journal index on, only the months of the period are read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/ui.h"

class histoart : public ui::Form {
 public:
  histoart();

  static constexpr int rangees_max = 4999;
  static constexpr const char* trop_de_donnees =
      "Trop de données, veuillez sélectionner une période moins importante !";

  ui::Grid g1{*this, "g1"};
  ui::Image Image3{*this, "Image3"};
  ui::Label Label8{*this, "Label8"};
  ui::TextBox Text1{*this, "Text1"};  // first day
  ui::TextBox Text2{*this, "Text2"};  // last day
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void init_tableau();
  void analyse_compte();
  // Detail rows of the line-detail annex under the current row (not used by the analysis).
  void ajoute_donnees();
  void imprime_historique();
  void exporte_historique();
  void ferme_historique();

 protected:
  void load() override;

 private:
  void change_periode();
  void bouton(int index);

  bool chargement_ = false;
  std::string reference_;  // the article's 15 characters
  int compteur_ = 0;
  double quantites_ = 0;
  double montants_ = 0;
  std::vector<int32_t> liens_;  // per row: the line-detail entry of its journal line, 0 for none
};
