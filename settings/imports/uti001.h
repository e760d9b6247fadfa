// `uti001` "Importation de fichier PrestaShop ou compatibles txt et csv": a web shop's export
// chosen in the drive, folder and file lists, its first lines shown in `g1`, each shop column
// dragged onto the article zone of `g2` that it holds, then "import.txt" and "FORMEXPO.WDO"
// written for the article import (rules in conversion_boutique).
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui.h"

class uti001 : public ui::Form {
 public:
  uti001();

  ui::ControlArray<ui::Label> Label1{*this, "Label1"};  // the fixed texts
  ui::DriveListBox Drive1{*this, "Drive1"};
  ui::DirListBox Dir1{*this, "Dir1"};
  ui::FileListBox File1{*this, "File1"};
  ui::Grid g1{*this, "g1"};  // the shop file's first lines
  ui::Grid g2{*this, "g2"};  // the article zones
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void sauve_correspondances();
  void efface_correspondances();
  void exporte_fichier();
  void analyse_fichier();

  // A click on the source grid's column, then on the target grid's.
  void choisit_source(int colonne);
  void pose_cible(int colonne);

  const std::vector<std::string>& correspondances() const { return table_; }

 protected:
  void load() override;

 private:
  void bouton(int i);
  void montre_dossier(const std::string& dossier);
  void copie_exemples(int source, int cible);

  std::vector<std::string> table_;
  int choisie_ = -1;
};
