// `tm6000`: the cheque printer. A cheque mock-up with the amount in figures and in words, the
// payee, the place and the date; the identity document the customer shows; a settings frame
// (currency and cents words, payee, town, the shop's account) and six line offsets. The
// caller puts the amount in g.montant_travail (0: the screen asks for it) and shows the screen
// modally; "Imprimer" sends the cheque as one page to the slip station of the serial receipt
// printer, saves the offsets and closes the screen.
#pragma once

#include <string>

#include "platform/ui/ui.h"

class tm6000 : public ui::Form {
 public:
  tm6000();

  ui::Shape cadre_cheque{*this, "cadre_cheque"};
  ui::TextBox Text1{*this, "Text1"};  // amount in figures
  ui::TextBox Text3{*this, "Text3"};  // amount in words
  ui::TextBox Text8{*this, "Text8"};  // payee
  ui::TextBox Text7{*this, "Text7"};  // place
  ui::TextBox Text4{*this, "Text4"};  // date
  ui::ControlArray<ui::ComboBox> Combo1{*this, "Combo1"};
  ui::ControlArray<ui::Label> maquette{*this, "maquette"};

  ui::Frame Frame2{*this, "Frame2"};
  ui::ListBox List1{*this, "List1"};
  ui::TextBox Text14{*this, "Text14"};
  ui::ControlArray<ui::Label> Label_emetteur{*this, "Label_emetteur"};

  ui::Frame Frame1{*this, "Frame1"};
  ui::TextBox Text9{*this, "Text9"};    // currency word
  ui::TextBox Text11{*this, "Text11"};  // cents word
  ui::TextBox Text5{*this, "Text5"};    // payee
  ui::TextBox Text6{*this, "Text6"};    // town
  ui::TextBox Text12{*this, "Text12"};  // account name
  ui::TextBox Text13{*this, "Text13"};  // account number
  ui::ControlArray<ui::Label> Label_reglage{*this, "Label_reglage"};

  ui::Image Image1{*this, "Image1"};
  ui::ControlArray<ui::Label> Label_consigne{*this, "Label_consigne"};

  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // The settings into their fields (blank words as "Euro" and "Centime"), the payee and the
  // town into the cheque.
  void decode_zones();
  // The amount in words with the currency and cents words of the settings fields, also put
  // into Text3; "" (Text3 as it was) when the amount cannot be written.
  std::string ConvertitLettres2(const std::string& montant);
  void imprime_cheque();
  void affiche_reglages();
  void valide_reglages();
  void ferme();

 protected:
  void load() override;
  // Escape leaves the window as "Fin" does.
  void form_key_press(int& key_ascii) override;

 private:
  void bouton(int i);
  void montre_emetteur(bool oui);
  void montre_decalages(bool oui);
};
