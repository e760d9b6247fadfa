// `remplacebout` "Remplacement de boutons": pictures of the data folder that replace the drawn
// look of the till's standard buttons and of its filled function keys. The grid lists the ten
// standard buttons (records 100, 101, 110 to 113, 118 to 121 of the command table) and the filled
// slots of records 1 to 21 and 51 to 71; a picture of the list is attached to a row by a click on
// its "Graphique" cell and removed, after a confirmation, by its "Suppr" cell, both written at
// once into the record's picture field. Switch 195 turns the replacement on for the whole till;
// it is written when the screen is left through "Fin".
#pragma once

#include <string>

#include "common/stores/m_switchi.h"
#include "platform/ui/ui.h"

class remplacebout : public ui::Form {
 public:
  remplacebout();

  static constexpr int colonne_image = 3, colonne_suppr = 4, colonne_nom = 6, colonne_record = 7;
  static constexpr int longueur_nom = 40;  // the record's picture field
  static constexpr int switch_remplacement = 195;

  ui::Grid g1{*this, "g1"};
  ui::ListBox List1{*this, "List1"};
  ui::FileListBox File1{*this, "File1"};
  ui::Image bt_test{*this, "bt_test"};
  ui::Label Label2{*this, "Label2"};  // the preview's invitation
  ui::Label Label1{*this, "Label1"};  // the chosen file name, hidden
  ui::ControlArray<ui::CheckBox> Checkv{*this, "Checkv"};
  ui::ControlArray<ui::Image> oui{*this, "oui"};
  ui::Label Label3{*this, "Label3"};  // the option's text
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  static constexpr const char* message_nom_long =
      "Le nom de ce fichier dépasse 40 caractères : la caisse ne pourrait pas le retrouver. Renommez le "
      "fichier avec un nom plus court.";
  static constexpr const char* message_non_ecrit =
      "Le bouton n'a pas pu être modifié : la table des commandes programmables est inaccessible.";
  static constexpr const char* message_switch_non_ecrit =
      "L'option n'a pas pu être enregistrée : le fichier des switchs est inaccessible. Réessayez.";

  void choisit_fichier();
  void clique_cellule(int ligne, int colonne);
  void affiche_oui();
  void termine();

 protected:
  void load() override;

 private:
  void affiche_ligne(int ligne, int record, const std::string& rangee, const std::string& image);

  m_switchi::Lus lus_;  // the switches as read at opening; the end writes through it
};
