// `rapatt` ("Liste des Tickets en Attente"): the tickets held by every post in the data folder,
// one grid row per "*.wta" file but the sellers' own "A_Vd*" ones, with its time, name, lines and
// total. "Valider" recalls the chosen ticket into the sales screen, "Imprimer" recalls it for an
// immediate validation ("A_CLOTURER" in icc.trans_mess), "Annuler" or Escape answers "NO".
#pragma once

#include <string>

#include "platform/ui/ui.h"

class rapatt : public ui::Form {
 public:
  rapatt();

  ui::Grid g1{*this, "g1"};
  ui::Label Label1{*this, "Label1"};
  ui::Image Picture1{*this, "Picture1"};  // scroll up
  ui::Image Picture2{*this, "Picture2"};  // scroll down
  ui::ListBox List2{*this, "List2"};      // one item per listed file: 15 blanks, ":", the name
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void rappelle_ticket();
  void rappelle_pour_impression();
  void annule_rappel();
  // The grid row chosen, 0 when none.
  int ligne_choisie() const { return ligne_choisie_; }
  void choisit_ligne(int ligne);

 protected:
  void load() override;
  void form_key_down(int& key_code, int shift) override;

 private:
  void charge();
  void bouton(int i);
  // The recall of the chosen row's file; true when the ticket went to the sales screen.
  bool rappelle();
  int ligne_choisie_ = 0;
};
