// `plaat` ("Planning des Prestations"): the planning board used in place of the table plan
// (switch 73). 100 card places on 4 pages of 5 columns of 5; place n is table n, occupied while
// "W_AT_" + nnn + ".xxx" holds its ticket, its card in record n + 2 of "w_grop99.wdo" (name in
// the short text, persons in characters 306-308 of the text), wiped when no ticket is held for
// it. Answer as the table plan's: "#CRE#" or "#APP#" + nnn in g.texte_travail with the persons
// in g.titre_dialogue, or nothing after "Fin".
#pragma once

#include <set>
#include <string>

#include "platform/ui/ui.h"

class plaat : public ui::Form {
 public:
  plaat();

  ui::ControlArray<ui::Label> fiche{*this, "fiche"};      // cards 0 to 24 of the page
  ui::ControlArray<ui::Label> colonne{*this, "colonne"};  // column names 0 to 4
  ui::Label Image5{*this, "Image5"};                      // page back
  ui::Label Image6{*this, "Image6"};                      // page on
  ui::Label page{*this, "page"};                          // "1/4"
  ui::Label Label1{*this, "Label1"};
  ui::Label Label2{*this, "Label2"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // The 25 cards of the current page.
  void charge_groupes();
  // Hands place g.texte_travail ("000") back to the sales screen and closes the board.
  void appel_groupe();
  void clic_fiche(int k);
  void change_page(int pas);
  void bouton(int i);
  bool arme() const { return arme_; }
  int decalage() const { return decalage_; }

 protected:
  void load() override;
  // Closed from its window frame: as "Fin", no answer.
  void query_unload(int& cancel, int mode) override;

 private:
  void charge_page();
  void quitte_planning();
  int decalage_ = 0;
  bool arme_ = false;
  std::set<std::string> tenues_;  // tables with a held ticket, taken at the page's load
};
