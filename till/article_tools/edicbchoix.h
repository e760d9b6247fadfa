// `edicbchoix` "Sélectionnez les articles": the articles whose barcode labels are to be printed,
// with their number of labels, kept between uses in "liscdb.txt" (fic_selection_codes). Articles
// come from a list filled by family, by the article list's criteria (`lisar2` and its
// "derselart.txt"), by a search or with them all, or from a scanned code; only numeric
// references enter. Lines 1 to 300 of the grid take new articles; "Fin" writes every line in
// use and closes, any other way out leaves the file as it was.
#pragma once

#include <cstdint>
#include <string>

#include "common/datafiles/datafile_records.h"
#include "platform/ui/ui.h"

class edicbchoix : public ui::Form {
 public:
  edicbchoix();

  // Grid columns.
  enum Colonne { reference, designation, quantite, numero };
  static constexpr int lignes_utiles = 300;
  static constexpr int lignes_grille = 2000;

  ui::Label Label2{*this, "Label2"};  // the three help captions
  ui::Label Label3{*this, "Label3"};
  ui::Label Label5{*this, "Label5"};
  ui::Grid g1{*this, "g1"};
  ui::Label Label6{*this, "Label6"};  // " Nb de codes barres à éditer"
  ui::ControlArray<ui::Label> Label1{*this, "Label1"};
  ui::TextBox Text1{*this, "Text1"};  // the number of labels of the next article
  ui::Label Label7{*this, "Label7"};  // " Scanner"
  ui::TextBox Text2{*this, "Text2"};
  ui::ListBox List1{*this, "List1"};  // item data: the article number
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void tous_les_articles();
  void articles_criteres();
  void init_tableau();
  // Adds article `n` (record n + 1, read into `a`) with Text1's number of labels.
  void ajoute_article_liste(const enr_article& a, int32_t n);
  void test_code_barre();
  void recherche_critere();
  void valide_selection();
  void annule_selection();
  void bouton(int i);

 protected:
  void load() override;

 private:
  void articles_famille();
  void liste_articles(const std::string& famille, const std::string& critere);
  void charge_selection();
  void edite_cellule();
};
