// `ficateg`: the category editor of "w_cate34.wdo" (category i = record i + 1, its name in the
// reference field, the count in record 1). Lists the categories and adds a typed one; with
// g.mode_appel 0 (plain editing) it chooses nothing. With g.mode_appel 5552 it is a chooser
// (no adding): a click on a category answers its code in g.texte_travail, "Fermer" answers "".
#pragma once

#include "platform/ui/ui.h"

class ficateg : public ui::Form {
 public:
  ficateg();

  ui::ListBox List1{*this, "List1"};
  ui::Label Label1{*this, "Label1"};
  ui::TextBox Text1{*this, "Text1"};
  ui::ControlArray<ui::Button> Command1{*this, "Command1"};  // 0 Ajouter, 1 Fermer

 protected:
  void load() override;

 private:
  void remplit();
  void ajoute();

  bool choix_ = false;
};
