// deta_u, "Autorisation d'un Utilisateur": name, code, badge, colour and the 21 rights of user
// g.compteur_travail, saved at "Valider" (the only way out) as one change: a badge too long or
// another user's, or a write that fails, is told and leaves the user as before, the screen
// open; a save is journalled "C7" with what it changed. The code field starts empty: a
// typed code replaces the user's code, an empty field keeps it, and only a confirmed erasure
// removes it.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/ui.h"

class deta_u : public ui::Form {
 public:
  deta_u();

  ui::Label Label2{*this, "Label2"};
  ui::TextBox Text1{*this, "Text1"};
  ui::Label Label1{*this, "Label1"};
  ui::TextBox Text2{*this, "Text2"};
  ui::Label Label3{*this, "Label3"};
  ui::Label Label4{*this, "Label4"};
  ui::Label Label5{*this, "Label5"};
  ui::TextBox Text3{*this, "Text3"};
  ui::Label Label7{*this, "Label7"};
  ui::Grid g1{*this, "g1"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};
  ui::Label Label6{*this, "Label6"};
  ui::ControlArray<ui::Image> bt_coul{*this, "bt_coul"};
  ui::Label Label8{*this, "Label8"};

  // One row of the rights list: a heading when n is 0, otherwise the criterion of right n.
  void ajoute_crit(const std::string& libelle, int n);
  // Shows the states of the rights string in the list.
  void charge_niveau();
  // Copies the states of the toggled rows into the rights string and writes it.
  void sauve_niveau();
  // The preview shows swatch n.
  void affiche_boutt(int n);
  // Asks to erase the code; on yes the field empties and "Valider" removes the code.
  void efface_code();
  void enregistre_utilisateur();

 protected:
  void load() override;

 private:
  void construit_liste();
  // The rights string with the toggled rows' states.
  std::string droits_edites() const;
  std::string refus_badge(const std::string& badge) const;
  // Writes the records in order; on a failure, writes back those already written. False then.
  static bool ecrit_ensemble(const std::vector<std::pair<int, std::string>>& ecritures);
  std::string changements_enregistres(const std::vector<std::pair<int, std::string>>& ecritures,
                                      const std::string& code, bool avait_code) const;
  void bascule(int rangee);
  void choisit_couleur(int n);

  int u_ = 1;
  int rangee_ = 0;               // row counter of ajoute_crit
  std::string droits_;           // the 60 characters being edited
  std::string badge_lu_;         // the badge as loaded, to index a changed one only
  bool code_efface_ = false;
  std::array<bool, 101> basculee_{};
};

namespace deta_u_droits {
// The label of right n on the rights editor ("Autorisation d'acceder au menu Expert"), "" for a
// right it does not show.
std::string libelle(int n);
}  // namespace deta_u_droits
