// `bible`: the screen "Bible des procédures de base", the viewer of the procedures knowledge
// base in both programs. A double click on a keyword lists its questions, the magnifier searches
// them by free text, a click on a question shows its procedure in the detail panel with its
// arrows. It reads the exchange file "kq_img_100.gif"; with the work text "#TRESBIBL#" (test
// mode, one opening) the record file "Bible_99.wdo" instead.
#pragma once

#include <string>

#include "platform/ui/ui.h"

class bible : public ui::Form {
 public:
  bible();

  static constexpr const char* demande_test = "#TRESBIBL#";
  static constexpr int lignes_mots = 51;
  static constexpr int lignes_questions = 51;

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::Label titre{*this, "titre"};
  ui::Grid grille_mots{*this, "grille_mots"};
  ui::Label Label1{*this, "Label1"};
  ui::Grid grille_questions{*this, "grille_questions"};
  ui::Image image_aide{*this, "image_aide"};
  ui::Label texte_aide{*this, "texte_aide"};
  ui::Image image_recherche{*this, "image_recherche"};
  ui::Label texte_recherche{*this, "texte_recherche"};
  ui::Image image_fermer{*this, "image_fermer"};
  // The detail panel and what it holds.
  ui::Frame detail{*this, "detail"};
  ui::Label titre_detail{*this, "titre_detail"};
  ui::Image icone_detail{*this, "icone_detail"};
  ui::Line trait_detail{*this, "trait_detail"};
  ui::Shape cadre_illustration{*this, "cadre_illustration"};
  ui::Image illustration{*this, "illustration"};
  ui::Label reponse_detail{*this, "reponse_detail"};
  ui::Label note_detail{*this, "note_detail"};
  ui::Image fleche_precedente{*this, "fleche_precedente"};
  ui::Image fermer_detail{*this, "fermer_detail"};
  ui::Image fleche_suivante{*this, "fleche_suivante"};
  // Hidden: the entries in file order, the sorted keywords, the test flag.
  ui::ListBox liste_entrees{*this, "liste_entrees"};
  ui::ListBox liste_mots{*this, "liste_mots"};
  ui::Label drapeau_test{*this, "drapeau_test"};

  // Icon n of the icon set, the blank picture outside it.
  static pic::Picture icone(int n);
  // The program folder's illustration n ("kq_img_" + n + ".gif"); an empty picture when the
  // folder has none.
  static pic::Picture image_illustration(int n);

  // Fills the entry and keyword lists from the exchange file, or in test mode the record file.
  void ouvre_bible_99();
  // The questions of the keyword grid's current row (its double click).
  void montre_questions();
  // The free search: asks a criterion, lists the entries that hold it (case ignored).
  void recherche_libre();
  // The detail panel for row r of the question grid.
  void montre_detail(int r);
  void precedent();
  void suivant();
  // The picture file the detail panel looked for ("kq_img_021.gif" when the entry names none).
  const std::string& illustration_montree() const { return nom_illustration_; }

 protected:
  void load() override;

 private:
  template <class Garde>
  void remplit_questions(Garde garde);
  void remplit_ligne(int r, const std::string& entree);
  int ligne_detail_ = -1;
  std::string nom_illustration_;
};
