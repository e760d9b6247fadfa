// ch_utils2, "Gestion des Utilisateurs": the till's 20 users in a grid (name, the marker of a
// user with a code, the user's colour), the rights editor `deta_u` for the one clicked, and the
// users' badges printed as a sheet of 18 labels ("Imprime") or six cards with photos ("Badges").
// Each badge carries the user's keyed printed code (codes::code_badge_imprime), never a code
// anyone could compute from the user's number.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/ui/ui.h"

class ch_utils2 : public ui::Form {
 public:
  ch_utils2();

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::Label Label1{*this, "Label1"};
  ui::Grid g1{*this, "g1"};
  ui::Label Label2{*this, "Label2"};
  ui::Label Label3{*this, "Label3"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // The tools menu's entry: right 20 of the current user, else a technical password (its
  // forcing journalled); a refusal is told and nothing opens.
  static void ouvre();

  // One of the two badge formats, in twips.
  struct Format {
    int lignes, colonnes;
    double largeur, hauteur, haut, gauche, ecart_lignes, ecart_colonnes;
    int utilisateurs_nommes;  // names of users 1 to this
    double taille_nom, largeur_code;
    bool photo;
  };
  static const Format planche;  // the sheet of 18
  static const Format cartes;   // the sticker of six cards

  void remplit_grille();
  void choisit_cellule(int rangee, int colonne);
  void quitte();
  void imprime_planche_badges();
  void imprime_cartes_badges();
  // Prints the badges of `f` from badge index `premier` (user premier + 1).
  void imprime_badges(const Format& f, int premier);

 protected:
  void load() override;

 private:
  void bouton(int i);
  void dessine_badge(const Format& f, int k, double x, double y, const std::array<std::string, 4>& entete);
};
