// `artico` ("Articles Composés"): the editor of one composed article, g.no_article: up to 20
// lines, each a component article (reference, unit price, quantity) or a category choice
// ("#C#" + the code's first 12 characters, the price forced on the article chosen at the sale).
// Its designation, alpha code and display family are edited beside; the sale price is the total.
// "Fin" saves: the composition text in record k + 1 of "wdecom65.wdo" (k the article's
// composition number), then the article and its companion. An article without a composition
// number is refused and nothing is written.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui.h"

class artico : public ui::Form {
 public:
  artico();

  static constexpr int nombre_lignes = 20;

  struct Ligne {
    std::string reference;
    double prix = 0;
    double quantite = 0;
  };
  // The 2000-character composition text: the lines with a reference, packed from slot 0, each a
  // 40-character slot (reference cut to 15, price cut to 10, quantity cut to 8, written with the
  // amount format `format`); spaces after them.
  static std::string texte_composition(const std::vector<Ligne>& lignes, const std::string& format);

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::ControlArray<ui::Label> Label1{*this, "Label1"};  // the captions and hints
  ui::ControlArray<ui::TextBox> Text1{*this, "Text1"};  // 0 reference (shown only), 1 designation
  ui::Label Label7{*this, "Label7"};                    // alpha code
  ui::ComboBox Combo1{*this, "Combo1"};                 // display family
  ui::Label Label3{*this, "Label3"};                    // total
  ui::Grid g1{*this, "g1"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

 protected:
  void load() override;

 private:
  void charge_composition();
  void bouton(int i);
  void clic_grille();
  void efface_ligne();
  void ajoute_par_code(int ligne);
  void ajoute_article();
  void ajoute_categorie();
  void edite_cellule(int ligne, int colonne);
  void edite_alpha();
  void calcul_prix();
  void remplit_ligne(int ligne, int32_t article);
  void marque_ligne(int ligne);
  int premiere_ligne_vide();
  void code_fic();

  int32_t article_ = 0;
  int32_t composition_ = 0;
};
