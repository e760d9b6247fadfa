// `bonctypf` ("Gestion des bons et cartes"): the kinds of voucher and card of "w_bkd155.wdo",
// listed by name with their legend bars; creation of a prepaid payment card kind or of a kind
// copied from one of six examples, each then set up in `carteprep`; the automatic purchase
// voucher (`cadoauto`); the options "hide inactive kinds" (this screen only), prepaid payment
// card module (switch 114) and balance on the ticket (switch 175). Shown modally, "Fin" saves
// the switch store (switch 113 of `cadoauto` with it).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "common/datafiles/enr_bon.h"
#include "common/stores/m_switchi.h"
#include "platform/ui/ui.h"

class bonctypf : public ui::Form {
 public:
  bonctypf();

  ui::Label Label1{*this, "Label1"};   // title
  ui::Label Label2{*this, "Label2"};   // double-click hint
  ui::Grid g1{*this, "g1"};
  ui::ControlArray<ui::Image> barre{*this, "barre"};    // legend bars 3, 4, 5
  ui::ControlArray<ui::Label> legende{*this, "legende"};  // their texts
  ui::ControlArray<ui::CheckBox> Check1{*this, "Check1"};  // 0 hide inactive, 1 module, 2 balance
  ui::ControlArray<ui::Image> oui{*this, "oui"};
  ui::ControlArray<ui::Label> option{*this, "option"};  // the three captions
  ui::Label zone_module{*this, "zone_module"};          // click area over the module option
  ui::ControlArray<ui::Label> Label3{*this, "Label3"};  // captions beside buttons 0 and 1
  ui::Image Image1{*this, "Image1"};                    // "kq_img_141.gif": create a kind
  ui::Label Label4{*this, "Label4"};                    // its caption
  // The examples panel.
  ui::PictureBox panneau{*this, "panneau"};
  ui::Label Label5{*this, "Label5"};   // "Exemples de bons et cartes"
  ui::Label Label6{*this, "Label6"};   // instruction
  ui::ControlArray<ui::PictureBox> carte{*this, "carte"};     // 1 to 6
  ui::ControlArray<ui::Image> icone{*this, "icone"};
  ui::ControlArray<ui::Label> nom_carte{*this, "nom_carte"};
  ui::ControlArray<ui::Label> desc_carte{*this, "desc_carte"};
  ui::ControlArray<ui::Label> prix_carte{*this, "prix_carte"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // The six example kinds as tagged texts ("#N#" name, "#L#" description, "#P#" price, "#C#"
  // colour, "#I#" icon, "#2#" style_avoir, "#3#" sans_validation, "#4#" uses, "#5#" deduction,
  // "#6#" 1 prepaid payment card / 2 gift card).
  static const std::array<std::string, 6>& exemples();
  // The value of `tag` in `texte`: what follows it up to the next "#" or the end; "" when absent.
  static std::string rech_diese(std::string_view texte, std::string_view tag);
  // The leading number of a value; "&H" starts a hexadecimal number.
  static double nombre_diese(std::string_view valeur);
  // A kind made from example i (1 to 6) over a new kind's record.
  static void applique_exemple(int i, enr_type_bon& type);

  // Creates kind n = count + 1 with `nom` (cut to 40) and `module`: under the lock of the kinds
  // file from reading the count and the serials to writing the kind; reference "99" + the
  // highest serial + 1 on three digits + "0000000" + check digit; `complete` (optional) sets
  // the record before it is written. Returns n (also in g.num_type_bon), or 0 with a French
  // reason in `erreur` (serial 999 taken, file busy or not writable): nothing written then.
  static int32_t creer_nouv_bon(const std::string& nom, const std::string& module, std::string& erreur,
                                const std::function<void(enr_type_bon&)>& complete = {});

  void lit_tableau();
  void liste_bons();
  void analyse_oui();
  // Button 0: a prepaid payment card kind, then its settings.
  void cree_carte_credit();
  // Example i (1 to 6) of the panel.
  void cree_exemple(int i);
  void montre_exemples();
  void masque_exemples();
  // The prepaid payment card module (switch 114), behind a double confirmation.
  void dialogue_module();
  void enregistre_et_ferme();
  // The kind of grid row r opened in `carteprep`.
  void ouvre_ligne(int r);

 protected:
  void load() override;

 private:
  void bouton(int i);
  void recharge();
  void montre_reglages(int32_t k);

  m_switchi::Lus lus_;  // the switches as read at opening; the end writes through it
};
