// `menufor`: the free-menu composition window, chooser mode. Shown modally for the menu article
// g.rang_article; the cashier picks components (articles by reference, or free detail texts)
// into a list, in the order picked. Validating hands them back in g.colonnes_impression:
// element 0 the count n, elements 1 to n the reference of the item (15 characters, blank for a
// text) followed by the item itself. Cancelling empties the table, so the count reads 0.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/ui.h"

class menufor : public ui::Form {
 public:
  menufor();

  ui::Label Label1{*this, "Label1"};    // the menu's name and price
  ui::Label Label2{*this, "Label2"};
  ui::TextBox Text1{*this, "Text1"};    // a reference or a detail text
  ui::ListBox List1{*this, "List1"};    // the chosen items
  // 0 Valider, 1 Annuler, 2 Article, 3 Détail, 4 Retirer
  ui::ControlArray<ui::Button> Command1{*this, "Command1"};

  // The list items: an article is its name (40), 40 blanks and its reference from character 81;
  // a detail is ". " and the first 18 characters of the text, blank-padded to 100, then "{N1}".
  static std::string item_article(std::string_view designation, std::string_view reference);
  static std::string item_detail(std::string_view texte);

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;

 private:
  void ajoute_article();
  void ajoute_detail();
  void retire();
  void valide();
  void annule();
};
