// `lit_art` ("Liste des Articles"): the article picker, full screen. The user narrows the list
// by typing or with the letter keys, pages through 14 rows, searches by keyword or with the
// multi-criteria panel, and chooses a line. It never writes the article file; the panel's "Fin"
// stores its options in parameter 1994.
//
// In: g.texte_travail "#L#" (rental articles), "#B#" (admission tickets), "#5#" (opens on the
// multi-criteria panel), anything else the normal list; g.lettre_liste_articles a family letter
// or ""; g.sans_composes not 0 to leave composed articles out.
// Out, in g.texte_travail: the chosen line padded or cut to 80 characters, ":" and its tag (the
// article's number, 1000000 + n for consignment article n); "" for "Annuler" (or the window
// closed); 85 blanks for Escape. g.nb_articles holds the article count.
#pragma once

#include <string>
#include <vector>

#include "common/articles/listes_articles.h"
#include "platform/ui/ui.h"

class lit_art : public ui::Form {
 public:
  lit_art();

  static constexpr int lignes_page = liste_tactile::lignes_page;

  ui::ControlArray<ui::Image> lisbar{*this, "lisbar"};
  ui::ControlArray<ui::Label> zlis{*this, "zlis"};
  ui::ControlArray<ui::Image> touche{*this, "touche"};
  ui::ControlArray<ui::Label> toucc{*this, "toucc"};
  ui::Label Label1{*this, "Label1"};
  ui::TextBox Text1{*this, "Text1"};  // the typed filter
  // The multi-criteria panel and what it holds.
  ui::Frame Frame1{*this, "Frame1"};
  ui::Image Image1{*this, "Image1"};
  ui::Label Label2{*this, "Label2"};
  ui::TextBox Text2{*this, "Text2"};  // keywords
  ui::Label Label3{*this, "Label3"};
  ui::ControlArray<ui::Image> oui{*this, "oui"};     // option ticks, 0 to 6
  ui::ControlArray<ui::Label> Label4{*this, "Label4"};  // option captions
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void affiche_liste();
  void page_suivante();
  void page_precedente();
  void recherche_mot_cle();
  void valide_choix();
  void annule_choix();
  void abandonne();
  // A click on row k (1 to 14); a row that shows no line chooses nothing.
  void marque_ligne(int k);
  void choisit_ligne(int k);
  // Letter key j (1 to 26), or key 27 that takes the last character off.
  void touche_lettre(int j);
  // The multi-criteria panel: shown, searched, closed with its options saved.
  void montre_multicritere();
  void rech_multic();
  void ferme_multicritere();
  void bascule_option(int i);
  void affiche_oui();

  const std::vector<listes_articles::Ligne>& liste() const { return montree_; }
  const std::vector<listes_articles::Ligne>& liste_maitre() const { return maitre_; }
  int selection() const { return selection_; }
  int page() const { return page_; }
  const listes_articles::Options& options() const { return options_; }

 protected:
  void load() override;
  void form_key_down(int& key_code, int shift) override;
  void query_unload(int& cancel, int mode) override;

 private:
  void filtre();
  void remplit(std::vector<listes_articles::Ligne> lignes);
  void ferme(const std::string& resultat);

  std::vector<listes_articles::Ligne> maitre_;
  std::vector<listes_articles::Ligne> montree_;
  int selection_ = -1;
  int page_ = 0;
  bool location_ = false;  // the list of the articles to rent ("#L#")
  listes_articles::Options options_{};
  ui::Colour couleur_lignes_ = 0;
};
