// `importstk` "Importation de données de stocks ": counted quantities of a text file put into the
// quantity cells of the open inventory screen's grid. The first lines of the file are shown split
// into columns; a double-click on row 0 or 1 of `g2` marks the reference or the quantity column;
// "Import" checks the whole file, then replaces the quantity of every grid row whose reference
// cell equals the line's 15-character key. The counts reach the inventory file when `form19`
// writes its grid back.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui.h"

namespace comptes_stock {

// The separator of the list position: 0 TAB, 1 "," ("Virgule"), 2 ";" ("Point virgule").
char separateur(int position);
// The fields of a line: the separator appended, double quotes blanked, at most `maximum` fields.
std::vector<std::string> champs(const std::string& ligne, char sep, int maximum);
// The 15-character key of a reference field: the field followed by blanks, cut to 15.
std::string cle_reference(const std::string& champ);

struct Compte {
  int ligne = 0;  // line number in the file, from 1
  std::string cle;
  std::string quantite;  // "0.00"
};
// Every count of the file, reference field `colonne_ref` and quantity field `colonne_qte` (from
// 1). Blank lines are passed over. A file that cannot be read, a NUL byte, a line lacking one of
// the two fields or a quantity that is no number: false, `erreur` names the line, nothing kept.
bool lit_comptes(const std::string& chemin, char sep, int colonne_ref, int colonne_qte, std::vector<Compte>& comptes,
                 std::string& erreur);

}  // namespace comptes_stock

class importstk : public ui::Form {
 public:
  importstk();

  ui::Grid g2{*this, "g2"};  // the raw preview, rows 0 and 1 hold the marks
  ui::Grid g1{*this, "g1"};  // the two-column preview
  ui::ListBox List1{*this, "List1"};  // the report, newest first
  ui::ComboBox Combo1{*this, "Combo1"};
  ui::ControlArray<ui::Label> Label1{*this, "Label1"};  // the instructions and titles
  ui::Label Label2{*this, "Label2"};  // the separator shown
  ui::Label Label3{*this, "Label3"};  // the chosen file
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // Shown modal over the inventory screen, the file picker at once.
  void ouvre();

  void affiche_tableau();
  void lit_g2();
  // A double-click on cell (r, c) of `g2`.
  void marque_colonne(int r, int c);
  void choisit_fichier_import();
  void lit_fichier_import();
  void importe_quantites();
  void bouton(int i);

  const std::string& fichier() const { return fichier_; }
  int colonne_reference() const { return colonne_ref_; }
  int colonne_quantite() const { return colonne_qte_; }

 protected:
  void load() override;

 private:
  std::string fichier_;
  int colonne_ref_ = 0;
  int colonne_qte_ = 0;
  bool chargement_ = false;
  bool choix_a_l_ouverture_ = false;
};
