// `modi_rrr` "Choix des boutons de règlement": the till's payment keys F1 to F3 made personal,
// each a payment-mode code (chosen in `sel_typr`), an icon of the 20-icon palette and a caption,
// kept in parameters 671 to 676 behind the mark "#2#" of parameter 670; switch 125 turns them on
// at the till. The settings program shows it on the request 2259; its end button writes every
// key and the switch, saves the switch store and ends the program.
#pragma once

#include <array>
#include <string>

#include "common/stores/m_switchi.h"
#include "platform/ui/grid.h"
#include "platform/ui/ui.h"

namespace touches_fonction {

class modi_rrr : public ui::Form {
 public:
  modi_rrr();

  static constexpr int nombre_touches = 3;
  static constexpr int parametre_marque = 670;
  static constexpr int switch_boutons = 125;

  ui::Label Label1{*this, "Label1"};  // what to do
  ui::ControlArray<ui::Frame> Frame1{*this, "Frame1"};
  ui::ControlArray<ui::Image> bt_prog2{*this, "bt_prog2"};
  ui::ControlArray<ui::Image> ic_prog2{*this, "ic_prog2"};
  ui::ControlArray<ui::Label> li_prog2{*this, "li_prog2"};
  ui::ControlArray<ui::Label> lj_prog2{*this, "lj_prog2"};
  ui::ControlArray<ui::Grid> g1{*this, "g1"};        // the icon palette of each key
  ui::ControlArray<ui::Label> Label5{*this, "Label5"};  // "Code du mode de règlement..."
  ui::ControlArray<ui::Label> Label6{*this, "Label6"};  // the payment-mode code
  ui::ControlArray<ui::Label> Label3{*this, "Label3"};  // "Icone :"
  ui::ControlArray<ui::Label> Label4{*this, "Label4"};  // the icon number
  ui::ControlArray<ui::Image> oui{*this, "oui"};
  ui::Label Label2{*this, "Label2"};
  ui::ControlArray<ui::CheckBox> Check1{*this, "Check1"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // The on/off picture from the hidden check box.
  void affiche_oui();
  // Writes the three keys and switch 125, saves the switch store and ends the program; a
  // parameter that cannot be written is told and the screen stays.
  void enregistre_boutons();
  void choisit_icone(int i);
  void choisit_mode(int i);
  void change_libelle(int i);
  // The icon of the palette's cell (0 for a cell without icon).
  int icone_palette(int ligne, int colonne) const;

  // The palette's icon numbers in their order: 110, 112, 113, 114, 117, then 190 to 204.
  static std::string liste_palette();

 protected:
  void load() override;
  void query_unload(int& cancel, int mode) override;

 private:
  std::array<std::array<int, 7>, 7> palette_{};
  bool echec_ = false;
  m_switchi::Lus lus_;  // the switches as read at opening; the end writes through it
};

}  // namespace touches_fonction
