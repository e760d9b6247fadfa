// `multitari` ("Gestion des Tarifs multiples"): the till's multi-tariff module on or off, its mode
// (Global: the tariff shown on the till; Détail: asked at each sale), the 50 tariff codes of
// "Wntari71.WDO" with their colours painted from the palette, and whether a colour is the code's
// background or its text. Codes and options are saved by "Valider"; a painted colour at once.
// Escape leaves as the close box does: nothing more is saved.
#pragma once

#include <array>
#include <cstdint>

#include "common/stores/m_switchi.h"
#include "platform/ui/ui.h"

class multitari : public ui::Form {
 public:
  multitari();

  static constexpr int nombre_codes = 50;
  // Characters of a code kept.
  static constexpr int longueur_code = 12;

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::Label Label1{*this, "Label1"};  // title
  ui::Grid g1{*this, "g1"};
  ui::Label Label2{*this, "Label2"};
  ui::Label Label3{*this, "Label3"};
  ui::PictureBox Picture1{*this, "Picture1"};
  ui::Label Label4{*this, "Label4"};
  ui::ControlArray<ui::CheckBox> checki{*this, "checki"};
  ui::ControlArray<ui::Image> oui{*this, "oui"};
  ui::ControlArray<ui::Label> Label5{*this, "Label5"};  // the option rows' captions
  ui::ControlArray<ui::Label> Label6{*this, "Label6"};  // what the two modes do
  ui::Label Label7{*this, "Label7"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void analyse_oui();
  void adapt_tableau();
  void affiche_touches();
  void valide_codes();
  void remise_a_zero();
  void bouton(int i);

  bool mode_detail() const { return checki[2].value() == ui::vbChecked; }
  int mode_couleur() const { return checki[4].value() == ui::vbChecked ? 1 : 0; }

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;

 private:
  void option(int i);
  void prend_couleur(const ui::MouseArgs& m);
  void clic_code();
  void colore(int r);

  std::array<int32_t, nombre_codes> couleurs_{};
  int32_t couleur_choisie_ = 0;
  m_switchi::Lus lus_;  // the switches as read at opening; the end writes through it
};
