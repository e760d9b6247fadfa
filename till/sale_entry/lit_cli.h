// `lit_cli`: the customer picker, full screen. The cashier filters the customers with letter
// keys or the filter box, pages through a touch list of 14 lines, searches every field of the
// cards, or creates a customer through the customer card. It never writes the customer file.
//
// In: g.texte_travail "#ACC#DIR#145#" (opens on the criteria search), "#CICC#" + a category
// (the customers of that category; one alone is chosen after 50 ms), anything else the normal
// list; g.choix_client_caisse -1 from the sales screen's customer pick (Créer and the return
// flag); g.mode_commande -1 while an order is taken (Créer).
// Out, in g.texte_travail: the chosen line padded or cut to 80 characters, ":" and the customer
// number (a touch on the list also puts the first character of the return flag in column 79);
// "" for Annuler or no line; 85 blanks for Escape.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/framework/liste_tactile.h"
#include "platform/ui/ui.h"

class lit_cli : public ui::Form {
 public:
  lit_cli();

  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};
  ui::ControlArray<ui::Image> lisbar{*this, "lisbar"};
  ui::ControlArray<ui::Label> zlis{*this, "zlis"};
  ui::ControlArray<ui::Image> touche{*this, "touche"};
  ui::ControlArray<ui::Label> toucc{*this, "toucc"};
  ui::Label Label1{*this, "Label1"};
  ui::TextBox Text1{*this, "Text1"};
  ui::Label Label2{*this, "Label2"};
  ui::Timer Timer1{*this, "Timer1"};

  // A line of the picker and its customer number.
  using Ligne = liste_tactile::Ligne;

  void valide_choix();
  void annule_choix();
  void cree_client();
  void bascule_destination();
  void recherche_criteres();
  void page_suivante();
  void page_precedente();
  void abandon_echap();
  // A touch on line k (1 to 14) of the touch list.
  void marque_ligne(int k);
  void choisit_ligne(int k);
  // Letter key j (1 to 26) or key 27 (removes the last letter).
  void touche_lettre(int j);
  void affiche_liste();
  void affiche_im3();

  // The shown list, in order, and its selected line (-1: none).
  const std::vector<Ligne>& liste() const { return montree_; }
  int selection() const { return selection_; }
  int destination() const { return destination_; }

 protected:
  void load() override;
  void form_key_down(int& key_code, int shift) override;
  void query_unload(int& cancel, int mode) override;

 private:
  void filtre();
  void ajoute(const std::string& texte, int32_t numero);
  void trie();
  void liste_normale();
  void liste_categorie(const std::string& critere);
  void ferme(const std::string& resultat);

  std::vector<Ligne> maitre_;   // every line loaded or found by the last criteria search
  std::vector<Ligne> montree_;  // the lines of maitre_ that pass the letter filter
  int selection_ = -1;
  int destination_ = 0;         // return flag: not 0 = back to the till, 0 = the customer card
  ui::Colour couleur_lignes_ = 0;
};
