// `CCFOU` "Fichier Fournisseurs": one supplier card at a time with the grid of its articles
// against their minimum stock; "Créer", "Effacer", "Recherc." (the picker `lit_fou`) and "Fin",
// which saves the card (rules in fiche_fournisseur).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/datafiles/datafile_records.h"
#include "platform/ui/ui.h"
#include "settings/imports/fiche_fournisseur.h"

class CCFOU : public ui::Form {
 public:
  CCFOU();

  ui::ControlArray<ui::Label> Label1{*this, "Label1"};  // the field captions
  ui::TextBox Text0{*this, "Text0"};                    // takes the focus only
  // Name, the two address lines, post code and town, telephone, fax, account number, contact,
  // e-mail, web site, notes.
  ui::ControlArray<ui::TextBox> Text1{*this, "Text1"};
  ui::Image Image1{*this, "Image1"};
  ui::Grid g1{*this, "g1"};
  ui::ListBox List1{*this, "List1"};  // the live suppliers, hidden
  ui::ListBox List2{*this, "List2"};  // the supplier's articles, hidden
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void lit_tableau();
  void affiche_fiche();
  void sauve_fiche();
  void cree_fiche(const std::string& nom);
  void remplit_liste();
  void ferme_fiche();
  void efface_fiche();
  void cherche_fiche();
  void demande_creation();

  int32_t courant() const { return courant_; }
  // The screens it shows by name.
  static std::vector<std::string> ecrans_montres() { return {"lit_fou"}; }

 protected:
  void load() override;

 private:
  void bouton(int i);

  int32_t courant_ = 0;
  enr_fiche fiche_;
};
