// `devismenu` ("Gestion des Devis"): the quotes of one month, chosen in a list of months and a
// list of twelve years, one row per quote. "Créer" gives a new quote of the current month a
// number and opens the editor; a double click opens a quote, or copies it into the current month
// under a new number while the copy mode (the up-arrow pointer) is armed. When the editor turned
// the quote into a ticket the list closes at once, leaving "OK-TRANS" in g.texte_travail.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui.h"
#include "till/quotes_pressing/devismod.h"

class devismenu : public ui::Form {
 public:
  devismenu();

  ui::Grid g1{*this, "g1"};
  ui::ListBox List1{*this, "List1"};  // "Janvier" to "Décembre"
  ui::ListBox List2{*this, "List2"};  // the current year and the eleven before it
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void lit_tableau();
  // Lists the month chosen in the two lists (its file created when missing).
  void lit_devis();
  void cree_devis();
  void ferme_liste();
  void bascule_copie();
  // The grid's double click on `ligne`: a copy in copy mode, otherwise the quote opened.
  void double_clic_grille(int ligne);

 protected:
  void load() override;

 private:
  void bouton(int i);
  void charge();
  void ouvre_devis(int ligne);
  void copie_devis(int ligne);
  // The editor shown for g.mois_devis / g.numero_devis; the list closes on "OK-TRANS", else
  // shows the current month again.
  void montre_editeur();
  std::string mois_choisi() const;
  void choisit_mois_courant();
};
