// `gperso2` ("Editions et récapitulatifs"): the recaps of the planning year the board shows, for
// one employee (a row a day) or for all (a row an employee): hours done, the day's detail and
// notes, or presences and absences; a cumul row under the table, and the table's print.
#pragma once

#include <string>

#include "platform/ui/ui.h"

class gperso2 : public ui::Form {
 public:
  gperso2();

  enum Vue { horaires = 0, detail = 1, presences = 2 };

  ui::Grid g1{*this, "g1"};
  ui::Grid g2{*this, "g2"};
  ui::Label infoo{*this, "infoo"};
  ui::ControlArray<ui::Label> Label1{*this, "Label1"};
  ui::ControlArray<ui::Label> Label2{*this, "Label2"};
  ui::TextBox Text1{*this, "Text1"};
  ui::TextBox Text2{*this, "Text2"};
  ui::Label Label3{*this, "Label3"};
  ui::ListBox combo1{*this, "combo1"};
  ui::ListBox List1{*this, "List1"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void affiche_tableau();
  void analyse_periode();
  void analyse_generale();
  void affiche_cumul();
  void imprime_analyse();
  void quitte_editions();
  void bouton(int i);
  void Label3_Click();
  // "0.00" of a figure, or an empty text for a zero.
  static std::string formate_heures(float v);
  // In g.texte_travail, each carriage return and the character after it become " / ".
  static void no_lf();

  const std::string& masque() const { return masque_; }

 protected:
  void load() override;

 private:
  int vue() const { return List1.list_index() < 0 ? 0 : List1.list_index(); }
  // The board columns of the period's start and end (0 when not a day of the board's year).
  bool colonnes_periode(int& debut, int& fin);
  std::string masque_;
};
