// `ges_touc` "Gestion des touches rapides": the quick-key editor of manual distribution. It shows
// a page of the keys of a family (two pages of 24, or 48 keys on a wide screen), the 20 family
// keys, the background swatches, the font panel of the key captions, and the commands that blank
// a family's keys, refresh the keys' prices from the article cards, show the time-of-day buttons
// or the other page of a sub-category. The left part lists the articles or the macros and keeps
// the sub-categories; a click there, then on a key, places what was chosen; the erase and the
// background tools act on the next key clicked; the right button hands a key to the detail screen
// "detabout".
#pragma once

#include <functional>
#include <string>

#include "common/datafiles/datafile_records.h"
#include "platform/ui/ui.h"

class ges_touc : public ui::Form {
 public:
  ges_touc();

  ui::Label Label1{*this, "Label1"};                        // title
  ui::ListBox List1{*this, "List1"};                        // articles or macros
  ui::ControlArray<ui::Image> btrafff{*this, "btrafff"};    // background swatches 0 to 9
  ui::ControlArray<ui::Image> btraf{*this, "btraf"};        // quick keys: background
  ui::ControlArray<ui::Label> btrap{*this, "btrap"};        //   and caption
  ui::ControlArray<ui::Image> btt_fam{*this, "btt_fam"};    // family keys: picture
  ui::ControlArray<ui::Label> btt_rap{*this, "btt_rap"};    //   and caption
  ui::ControlArray<ui::Label> Label2{*this, "Label2"};      // help texts
  ui::Label Text1{*this, "Text1"};                          // index of the key clicked last
  // The sub-category panel.
  ui::Frame Frame1{*this, "Frame1"};
  ui::ListBox List2{*this, "List2"};
  ui::ControlArray<ui::Label> Label3{*this, "Label3"};
  // The fonts panel: samples, palettes, font and size lists of the quick keys (1) and the
  // family keys (2).
  ui::Frame Frame2{*this, "Frame2"};
  ui::ControlArray<ui::Label> Label6{*this, "Label6"};
  ui::Image fond_rap{*this, "fond_rap"};
  ui::Label lib_rap{*this, "lib_rap"};
  ui::Image fond_fam{*this, "fond_fam"};
  ui::Label lib_fam{*this, "lib_fam"};
  ui::PictureBox Picture1{*this, "Picture1"};
  ui::PictureBox Picture2{*this, "Picture2"};
  ui::ComboBox Combo1{*this, "Combo1"};  // quick keys' font
  ui::ComboBox Combo2{*this, "Combo2"};  // quick keys' size
  ui::ComboBox Combo3{*this, "Combo3"};  // family keys' font
  ui::ComboBox Combo4{*this, "Combo4"};  // family keys' size
  // The two panels that mask the keys the time-of-day buttons do not use.
  ui::ControlArray<ui::PictureBox> masque{*this, "masque"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // The editor's tool, shown by the mouse pointer: idle (arrow), erase armed (arrow with its
  // hourglass), a selection pending (four-way arrow), a background armed (up arrow).
  enum class Outil { repos, effacement, selection, fond };
  Outil outil() const { return outil_; }

  // Draws the page of the current key file (g.famille_touches, g.decalage_page_touches).
  void charge_mt();
  // Draws quick key i from the record in g.fiche_article.
  void verifie_taille_bout(const std::string& index);
  void btt_rap_MouseDown(int index, const ui::MouseArgs& m);
  // A quick key clicked (caption or face), the right button on one, a background swatch.
  void btrap_Click(int index);
  void btrap_MouseDown(int index, const ui::MouseArgs& m);
  void btrafff_Click(int index);
  // Places the pending article on key g.index_touche, then hands it to the detail screen.
  void definit_bouton();
  // The article and macro list, and the sub-category panel.
  void liste_articles();
  void recherche_libelle();
  void choisit_article_liste();
  void liste_macros();
  void List1_Click();
  void List2_Click();
  void List2_DblClick();
  void visualise_sous_categorie();
  void cree_sous_categorie();
  void supprime_sous_categorie();
  void affiche_sous_categories();
  void ferme_sous_categories();
  void bascule_effacement();
  void lance_dessin_boutons();
  void affiche_polices();
  void valide_polices();
  void ferme_polices();
  void annule_touches_famille();
  void actualise_tarifs();
  void gere_horaires();
  void switch_tt();
  void ferme_editeur();
  void bt_prog_Click(int index);

  // Keys on the page: 24, or 48 on a wide screen.
  int nombre_touches() const;

 protected:
  void load() override;

 private:
  void met_outil(Outil o);
  void dessine_familles();
  void montre_famille(int index);
  void cache_masques();
  void remplit_sous_categories();
  // Lists the articles `prend` keeps, at most `plafond` lines.
  void liste_articles_si(const std::function<bool(const enr_article&)>& prend, int plafond);
  // Record (index + page offset + 2) of the current key file, read just before it is changed by
  // `change` (false: left as it is) and written; the key is then drawn again. False, after a
  // French message, when the file cannot be opened or written.
  bool change_touche(int index, const std::function<bool(enr_article&)>& change);
  // The key detail screen on the key of the page in g.fiche_article; what it leaves is written
  // back to that record and the page drawn again.
  void detaille_touche(int index);
  void detaille_famille(int index);
  void place_macro(int index, int n);
  void place_sous_categorie(int index, int n);
  void place_fond(int index);
  void efface(int index);
  void fond_famille(int index);

  Outil outil_ = Outil::repos;
  bool clic_droit_ = false;  // the click that follows a right button's release is not a key click
};
