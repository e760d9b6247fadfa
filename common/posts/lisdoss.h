// `lisdoss` ("Liste des Dossiers"): the data folders of this installation, listed in
// "lis-prog_dos.txt" of the program folder (one "label|folder" a line), with each folder's
// business picture and logo. A double click switches the till to a folder, "Annuler" brings it
// back to the base folder (the program folder): both write "wfichdir.wdo", start the launcher
// and end the till. "Paramn" shows the list for editing and "Fin" saves it.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui.h"

class lisdoss : public ui::Form {
 public:
  lisdoss();

  static constexpr const char* nom_liste = "lis-prog_dos.txt";
  static constexpr int lignes_gardees = 2000;
  static constexpr int lignes_grille = 101;
  // The rows shown when no folder is listed: how to list one.
  static constexpr const char* texte_liste_vide[] = {
      "Aucun dossier n'est listé.", "« Paramn » : une ligne par dossier,", "« libellé|dossier », puis « Fin »."};

  ui::Grid g1{*this, "g1"};
  ui::TextBox Text1{*this, "Text1"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // A list line as the grid shows it: the label and the folder ending with its separator.
  struct Entree {
    std::string libelle;
    std::string dossier;
  };
  static Entree lit_entree(const std::string& ligne);

  void choisit_ligne(int ligne);
  void fin();
  void dossier_de_base();
  void montre_editeur();

 protected:
  void load() override;

 private:
  void remplit_ligne(int ligne, const std::string& texte);
  bool change_dossier(const std::string& contenu);
};
