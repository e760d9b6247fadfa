// `crirap`: the value of one article zone chosen from a list, for the article grid's cells.
// In g.texte_travail: the list kind (one digit), a separator, then the zone's current value:
//   1 the 20 families ("A - " + name), 3 the suppliers (a name may also be typed), 4 the sale
//   units, 5 the ten button colours, 6 the categories as tiles.
// Out, in g.texte_travail: the chosen row's text (kinds 1, 3, 4), the colour's row number "0" to
// "9" (kind 5), the tile's text (kind 6, "" for an empty tile), the family letter typed (kind 1),
// or, on "Valider" / "Annuler", the entry field's text: the current value unless one was typed.
#pragma once

#include <string>

#include "platform/ui/ui.h"

class crirap : public ui::Form {
 public:
  crirap();

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::Label Label1{*this, "Label1"};  // the list kind, hidden
  ui::Grid g1{*this, "g1"};
  ui::Frame Frame1{*this, "Frame1"};  // "Saisie Manuelle"
  ui::TextBox Text1{*this, "Text1"};
  ui::Label Label2{*this, "Label2"};
  ui::Label Label3{*this, "Label3"};  // the list's hint
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // A click on cell (ligne, colonne) of the list.
  void clique(int ligne, int colonne);

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;

 private:
  int genre() const;
  void repond(const std::string& reponse);
  void ligne_liste(int ligne, int numero, const std::string& texte);
  void remplit_familles();
  void remplit_fournisseurs();
  void remplit_unites();
  void remplit_couleurs();
  void remplit_categories();
};
