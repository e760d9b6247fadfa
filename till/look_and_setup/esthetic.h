// `esthetic` "Esthetique de la caisse": the look of the sales screen, kept in the shared parameter
// file. Six zones (programmable buttons, function keys, keypad, quick-key selection, family and
// quick keys) each take a format from the skin's pictures and a text colour; the sales screen's
// background, the display colours and the size of the small displays complete it. A mock-up
// shows each choice at once; "Suite" stores the display settings and restarts the till (inside
// the first-run assistant it dresses the running till again and hands back). A key format chosen
// for one of the three quick-key zones opens the panel that paints the zone's ten coloured key
// pictures over it (till/look_and_setup/touches_colorees.h).
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/ui.h"

namespace esthetique {

// Zone z (0 to 5): its format list (key formats `icr.bxr` or button formats `icr.bxm`), the
// first character of its two digits in record 1999, its text colour record and the first entry
// of its generated key pictures (-1 when none).
struct Zone {
  bool formats_touches;
  int caractere;
  int parametre_couleur;
  int groupe;
};
const Zone& zone(int z);

// The working copy of record 1999 with format c written on two digits from character `debut`.
std::string place_format(std::string copie, int debut, int c);

// What a copy of record 1999 chooses, in words: each zone and its format, counted from 1 as the
// format row shows them ("Formats choisis : fonctions 1, boutons 1, pavé 11, ...").
std::string sens_formats(const std::string& copie);

// Record 12's display text colour number (its first 8 characters): 12 when below 1 or above 15.
int numero_couleur_affichage(const std::string& parametre12);

}  // namespace esthetique

class esthetic : public ui::Form {
 public:
  esthetic();

  // The mock-up of the sales screen and what it carries.
  ui::PictureBox Picture1{*this, "Picture1"};
  ui::PictureBox afficc{*this, "afficc"};
  ui::ControlArray<ui::Label> Label7{*this, "Label7"};   // "Facture", "Client", "99.99 €"
  ui::ControlArray<ui::Line> Line1{*this, "Line1"};
  ui::ControlArray<ui::Image> ifondm{*this, "ifondm"};   // keypad keys 0 to 15
  ui::ControlArray<ui::Label> Label6{*this, "Label6"};   // their digits
  ui::ControlArray<ui::Image> ifoncm{*this, "ifoncm"};   // function keys 0 to 6
  ui::ControlArray<ui::Image> iprogm{*this, "iprogm"};   // programmable buttons 0 to 3

  // The six zone buttons and their captions.
  ui::ControlArray<ui::Image> btc{*this, "btc"};          // 71: zone 0
  ui::Image ico_1{*this, "ico_1"};
  ui::Label libico_1{*this, "libico_1"};
  ui::ControlArray<ui::Image> bt_fonc{*this, "bt_fonc"};  // 46: zone 1
  ui::Image ico_2{*this, "ico_2"};
  ui::Label libico_2{*this, "libico_2"};
  ui::Label libico_3{*this, "libico_3"};                  // "F9"
  ui::Image tclavv{*this, "tclavv"};                      // zone 2
  ui::ControlArray<ui::Label> Label17{*this, "Label17"};  // 10: its "1"; 0 to 9 the panel's swatches
  ui::Image tch_rap{*this, "tch_rap"};                    // zone 3
  ui::Label Label13{*this, "Label13"};
  ui::Image bt_fond{*this, "bt_fond"};                    // zone 4
  ui::Label Label3{*this, "Label3"};
  ui::Image bt_rap{*this, "bt_rap"};                      // zone 5
  ui::Label Label12{*this, "Label12"};

  ui::ControlArray<ui::Label> Label1{*this, "Label1"};    // captions
  ui::Grid g2{*this, "g2"};                               // formats of the current zone
  ui::PictureBox Picture2{*this, "Picture2"};             // text colour
  ui::PictureBox Picture3{*this, "Picture3"};             // background colour
  ui::Grid g1{*this, "g1"};                               // display colours
  ui::PictureBox Picture5{*this, "Picture5"};             // display background
  ui::PictureBox Picture6{*this, "Picture6"};             // display text
  ui::Image btc_im{*this, "btc_im"};                      // the colour theme
  ui::ComboBox Combo1{*this, "Combo1"};                   // size of the small displays
  ui::Label lb_1999{*this, "lb_1999"};                    // the working copy of record 1999, in words

  // The coloured key picture panel, hidden until a key format is chosen for a generated group.
  ui::Frame Frame1{*this, "Frame1"};
  ui::Image btt3{*this, "btt3"};                                // the base picture
  ui::ControlArray<ui::PictureBox> Picture4{*this, "Picture4"};  // 10 previews
  ui::ControlArray<ui::Label> lb_champ{*this, "lb_champ"};       // the fields' captions, 5 the mode's
  ui::ControlArray<ui::TextBox> Text1{*this, "Text1"};           // X, Y, L, H, T
  ui::ComboBox Combo2{*this, "Combo2"};                          // the mode
  ui::ListBox List1{*this, "List1"};                             // the presets
  ui::ControlArray<ui::Label> lb_commande{*this, "lb_commande"};  // beside "Visu" and "Valider"
  ui::Label lb_patience{*this, "lb_patience"};
  ui::Timer Timer1{*this, "Timer1"};

  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void affiche_clavier();
  void affiche_barre();
  void affiche_tccc();
  void affiche_affic();
  void ra_zones();
  void enregistre_esthetique();
  void choisit_zone(int z);
  void g2_Click();
  void g1_Click();
  void Picture2_MouseDown(const ui::MouseArgs& m);
  void Picture3_MouseDown(const ui::MouseArgs& m);
  void Picture5_MouseDown(const ui::MouseArgs& m);
  void Picture6_MouseDown(const ui::MouseArgs& m);
  void bt_prog_Click(int index);

  // The base picture of the key picture generator: the key format chosen last (empty at opening).
  const pic::Picture& image_base() const { return image_base_; }
  // The generator: opens its panel for the current zone's group, draws the ten previews, stores
  // them as the group's key pictures (then opens the screen again), hides the panel.
  void apple_frame();
  void genere_touches();
  void valide_touches_couleurs();
  void ferme_generateur();
  void List1_Click();

 protected:
  void load() override;
  // Escape leaves without storing anything more (the generator's panel first, as its "Fin").
  void form_key_press(int& key_ascii) override;

 private:
  void ouvre();
  int zone_ = 0;
  bool formats_touches_ = true;
  int caractere_ = 3;
  int groupe_ = -1;
  std::string copie_1999_;
  std::string fond_affichage_, texte_affichage_;
  int numero_couleur_ = 12;
  pic::Picture image_base_;
  int32_t couleur_chiffres_ = 0;
  int groupe_generateur_ = -1;
  int mode_motif_ = 0;
};
