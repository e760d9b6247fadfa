// `Form12` ("Parametrage de l'imprimante ticket"): the receipt-printer set-up. The shop logo
// (picture file, conversion into the raster logo, test, on/off), the five header and five
// footer lines with their bold and italic flags, the accent mode and custom code table with
// the accent test, the printer's character set, and a test receipt. "Fin" or Escape saves the
// lines and closes; accent settings are stored only when the accent test is approved.
#pragma once

#include <array>
#include <string>

#include "common/peripherals/parametrage_ticket.h"
#include "platform/ui/ui.h"

class Form12 : public ui::Form {
 public:
  Form12();

  ui::DriveListBox Drive1{*this, "Drive1"};
  ui::DirListBox Dir1{*this, "Dir1"};
  ui::FileListBox File1{*this, "File1"};
  ui::PictureBox logo{*this, "logo"};
  ui::PictureBox logoprov{*this, "logoprov"};
  ui::CheckBox Check3{*this, "Check3"};
  ui::ControlArray<ui::TextBox> text11{*this, "text11"};
  ui::ControlArray<ui::CheckBox> Check1{*this, "Check1"};
  ui::ControlArray<ui::CheckBox> Check2{*this, "Check2"};
  ui::ComboBox Combo1{*this, "Combo1"};
  ui::Grid g1{*this, "g1"};
  ui::Button comjj1{*this, "comjj1"};
  ui::Button comjj2{*this, "comjj2"};
  ui::Button Command6{*this, "Command6"};
  ui::ControlArray<ui::Label> Label_info{*this, "Label_info"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // Saves the ten lines, then reloads the accent mode and table from their store.
  void sauve_valeurs_15();
  // Converts the preview into the raster logo, with Check3 as the logo's on/off state.
  void valide_logo();
  // Sets up the accent grid and selects the current mode.
  void decode_accents();

  void ferme_parametrage();
  void imprime_ticket_test();
  void desactive_logo();
  void active_logo();
  void teste_logo();
  void teste_accents();
  void imprime_table_ascii();
  void envoie_logo_usb_direct();
  // A double click on a picture file: it becomes the preview and the page printer's logo.
  void choisit_image(const std::string& chemin);
  // The codes the grid shows, places 1 to 20.
  const std::array<int, parametrage_ticket::places_accents>& codes() const { return codes_; }

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;

 private:
  void bouton(int i);
  void affiche_mode(int mode);
  void charge_jeu(const std::string& table);
  void edite_code();
  void montre_apercu(const pic::Picture& image);

  std::array<int, parametrage_ticket::places_accents> codes_{};
};
