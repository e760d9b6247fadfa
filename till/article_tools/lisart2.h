// `lisart2` "Choix d'un article": the choice of the articles of a composed article. Its
// composition holds 20 entries of 40 characters (reference 1-15, price 16-25, quantity 26-33);
// an entry whose reference is "#C#" + a category code asks for one article of that category
// (the code found in characters 70-84 of the article's zone). The window offers every article of
// each category entry, one colour per group, and the cashier clicks one per category; each
// choice is written over its entry's reference in the composition held in memory (the file is
// never written). Out in g.texte_travail: "" when validated, "//ANNUL" when the cashier chose to
// cancel the sale for want of a choice.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/ui.h"

class lisart2 : public ui::Form {
 public:
  lisart2();

  ui::Label Label2{*this, "Label2"};  // the composed article's name
  ui::Grid g1{*this, "g1"};           // the articles offered
  ui::Image Image1{*this, "Image1"};  // up 9 rows
  ui::Image Image2{*this, "Image2"};  // down 9 rows
  ui::Label Label1{*this, "Label1"};
  ui::Grid g2{*this, "g2"};           // one row per category: the choice, reference, entry, "X"
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // Shows the window for composed article `no_article` over `composition`, which gets the
  // references chosen. False when the cashier cancelled the sale.
  static bool choisit(std::string& composition, int32_t no_article);

  void g1_Click(int r, int p);
  void valide();
  const std::string& composition() const { return composition_; }

 protected:
  void load() override;

 private:
  void offre_articles(const std::vector<std::string>& categories);

  std::string composition_;
  int32_t no_article_ = 0;
  std::vector<std::vector<std::string>> choix_;  // "cc:k" of each cell offered
};
