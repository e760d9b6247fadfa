// `raprap` "Répartition rapide": places the article shown by the article card (g.no_article) on a
// key of any quick-key family, with its own caption, price and colour; erases keys (erase mode,
// then a double click) and renames the families (right button on a family key). Every change is
// written at once into the family's key file or the family key file.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/ui/ui.h"

struct enr_article;

class raprap : public ui::Form {
 public:
  raprap();

  static constexpr int kNbTouches = 48;
  static constexpr int kNbFamilles = 20;
  static constexpr int kNbCouleurs = 9;

  ui::ControlArray<ui::Label> Label1{*this, "Label1"};  // the guiding texts
  ui::Label Label2{*this, "Label2"};                    // " - " + the chosen family's name
  ui::Label Label3{*this, "Label3"};                    // the article's own price
  ui::TextBox Text1{*this, "Text1"};                    // the key's caption
  ui::TextBox Text2{*this, "Text2"};                    // the key's price
  ui::ControlArray<ui::Image> btr{*this, "btr"};        // colour choices 0 to 8
  ui::Image btrafmod{*this, "btrafmod"};                // the sample key
  ui::Label lib_rafmod{*this, "lib_rafmod"};            //   and its caption
  ui::ControlArray<ui::Image> btb{*this, "btb"};        // family keys
  ui::ControlArray<ui::Label> btt_rap{*this, "btt_rap"};  //   and the labels over them
  ui::ControlArray<ui::Label> btrap{*this, "btrap"};    // the 48 keys of the chosen family
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // The plain background of key colour n (0 to 9) on this screen; nothing for another number.
  static std::optional<ui::Colour> fond_touche(int n);

  void choisit_couleur(int i);
  // Chooses family i; with the right button also asks for its new name.
  void choisit_famille(int i, int bouton = ui::vbLeftButton);
  // Puts the article on key k of the chosen family (nothing in erase mode).
  void place(int k);
  // Erases key k of the chosen family (erase mode only).
  void efface(int k);
  void bascule_effacement();
  void ferme_ecran();
  void affiche_boutons_familles();
  void charge_mt();

  int couleur() const { return couleur_; }
  int famille() const { return famille_; }
  bool effacement() const { return effacement_; }

 protected:
  void load() override;

 private:
  void bouton(int i);
  bool ecrit_touche(int k, const enr_article& touche);

  int32_t article_ = 0;
  int couleur_ = 0;
  int famille_ = 0;
  bool effacement_ = false;
};
