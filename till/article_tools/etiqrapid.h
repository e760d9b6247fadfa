// `etiqrapid` "Etiquettes rapides": the quick labels of article g.no_article, read from the
// article file. Shows its reference, designation and price, asks how many labels (1 by default)
// and prints them; an article missing from the file is said and nothing prints.
#pragma once

#include "platform/ui/ui.h"

class etiqrapid : public ui::Form {
 public:
  etiqrapid();

  ui::ControlArray<ui::Label> Label1{*this, "Label1"};      // 0 the article, 1 "Nombre d'étiquettes :"
  ui::TextBox Text1{*this, "Text1"};                        // the number of labels
  ui::ControlArray<ui::Button> Command1{*this, "Command1"};  // 0 Imprimer, 1 Fermer

  // Prints the number of labels typed; a number outside 1 to 999 is refused in French.
  void imprime();

 protected:
  void load() override;
};
