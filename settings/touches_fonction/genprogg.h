// `genprogg` "Génération des touches de fonctions": adjusts the function row the keys designer
// hands over in g.rg_ligne_fonction (a catalogue row with its proposed icons) before it is
// placed: the label, the icon among the proposed ones or the whole library ("Tous"), and the
// value of the four functions that carry one (discount "/REMGEN  /", text "/TXTPPRG/", user
// number "/CHGUTILA/", tariff "/MODITARR/"). "Suite", its only exit, leaves the adjusted row
// without its icon tail in g.rg_ligne_fonction.
// The toolbox's favourites set-up of the same name is fenetres::genprogg (common/framework).
#pragma once

#include <array>
#include <string>

#include "platform/ui/grid.h"
#include "platform/ui/ui.h"

namespace touches_fonction {

class genprogg : public ui::Form {
 public:
  genprogg();

  static constexpr int colonnes_icones = 6;
  static constexpr int lignes_icones = 51;
  // What the value field means, from the row's command code.
  enum Genre { ordinaire = 0, remise = 1, tarif = 2, texte_envoye = 3 };

  ui::Label Label1{*this, "Label1"};  // the title
  ui::Label Label2{*this, "Label2"};  // what the label is
  ui::TextBox Text1{*this, "Text1"};  // the label
  ui::ComboBox Combo1{*this, "Combo1"};  // the special tariffs
  ui::Label Label3{*this, "Label3"};  // the discount prompt
  ui::Label Label5{*this, "Label5"};  // the value's caption
  ui::TextBox Text2{*this, "Text2"};  // the value
  ui::Label Label4{*this, "Label4"};  // "Icone du Bouton"
  ui::Image Image2{*this, "Image2"};  // the chosen icon
  ui::Grid g1{*this, "g1"};           // the icons to choose from
  ui::Label Label7{*this, "Label7"};  // beside "Tous"
  ui::Label Label6{*this, "Label6"};  // hidden: the icon list of the opening
  ui::Label Label8{*this, "Label8"};  // hidden: "OK" once "Tous" has run
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};
  ui::ControlArray<ui::Image> ccb{*this, "ccb"};

  // Draws the icon list ("NNN|" each) from the first cell, six to a row, consuming it; an icon
  // number outside the library stops the drawing.
  void affiche_icones(std::string liste);
  // "Suite": the label and the value written into the row, then the dialog closes.
  void valide_parametres();
  // "Tous", once per opening: the proposed icons, then the whole library.
  void affiche_tous_icones();
  void g1_Click();

  Genre genre() const { return genre_; }
  // The icon number drawn in a cell (0 for a cell without icon).
  int icone_cellule(int ligne, int colonne) const;

 protected:
  void load() override;
  void query_unload(int& cancel, int mode) override;

 private:
  void bouton(int i);
  Genre genre_ = ordinaire;
  std::array<std::array<int, colonnes_icones>, lignes_icones> icones_{};
};

namespace parametres_touche {

// The command code of a row, columns 38-49 trimmed.
std::string code(std::string_view ligne);
genprogg::Genre genre(std::string_view ligne);
// The row with `valeur` written over columns `debut` to `debut + largeur - 1`, cut or
// blank-padded to that width.
std::string pose(std::string_view ligne, int debut, int largeur, std::string_view valeur);
// The user number of "/CHGUTILA/" as stored: "01" unless the value lies between 1 and 20.
std::string numero_utilisateur(std::string_view saisi);

}  // namespace parametres_touche

}  // namespace touches_fonction
