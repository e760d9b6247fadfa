// `lisar2` "Liste des articles / Prestations": the entries of the article file, articles and
// services, in a grid under combined criteria (supplier, family, category, a search text,
// articles and/or services, stock-managed only) or the 50 last created, with seven column and
// listing options; the options, criteria and last pick are kept per station (criteres_articles).
// A pick (one click in touch mode, else a double click) answers the entry number in
// g.texte_travail and closes; "Annuler" (or Escape) leaves every listed entry in
// "derselart.txt", answers "" and closes.
#pragma once

#include <cstdint>
#include <vector>

#include "common/articles/criteres_articles.h"
#include "platform/ui/ui.h"

class lisar2 : public ui::Form {
 public:
  lisar2();

  // Grid columns.
  enum Colonne { libelle, famille, categorie, fournisseur, prix, genre, numero = 9 };

  ui::Grid g1{*this, "g1"};
  ui::Label Label3{*this, "Label3"};                      // "Sélection"
  ui::ControlArray<ui::Label> Label2{*this, "Label2"};    // what each button does
  ui::ControlArray<ui::Label> Label4{*this, "Label4"};    // the criterion slots 0 to 5
  ui::ControlArray<ui::Image> oui{*this, "oui"};          // the options' ticks
  ui::ControlArray<ui::Label> Label1{*this, "Label1"};    // the options' captions
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void lit_tableau();
  void analyse_ouii();
  // The answer of the grid's current row, then the screen closes.
  void choisit();
  // "Annuler": the listed entries into "derselart.txt", no answer, the screen closes.
  void annule();
  void bouton(int i);
  const criteres_articles::Memoire& memoire() const { return memoire_; }

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;

 private:
  void bascule_option(int i);
  void choisit_famille();
  void choisit_recherche();
  void choisit_categorie();
  void choisit_fournisseur();
  void affiche_liste(const std::vector<int32_t>& articles);
  void remplit_ligne(int ligne, int32_t k, bool marque);
  void affiche_criteres();

  criteres_articles::Memoire memoire_;
};
