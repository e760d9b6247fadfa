// `edibons` ("Impression des Bons / Cartes"): one sheet of new vouchers or cards of one kind
// that must be validated at the till, issued together and printed on the A4 printer on the
// current label format: each label with the chosen "fond_carte*.*" background and its EAN-13,
// or the barcode alone, optionally with cut marks. Shown modally from the toolbox.
#pragma once

#include <cstdint>

#include "platform/picture/picture.h"
#include "platform/ui/grid.h"
#include "platform/ui/ui.h"

namespace fenetres {

class edibons : public ui::Form {
 public:
  edibons();

  ui::ControlArray<ui::Label> Label1{*this, "Label1"};  // the four instructions
  ui::ControlArray<ui::Label> Label2{*this, "Label2"};  // the headings
  ui::Label Label3{*this, "Label3"};                    // the format's description
  ui::FileListBox File1{*this, "File1"};                // the backgrounds
  ui::Image Image2{*this, "Image2"};                    // the chosen background
  ui::Grid g2{*this, "g2"};                             // the kinds
  ui::Label Label8{*this, "Label8"};                    // chosen kind number
  ui::Label Label5{*this, "Label5"};                    // its name
  ui::Label Label7{*this, "Label7"};                    // its amount and currency
  ui::ListBox List1{*this, "List1"};                    // the codes of the sheet being printed
  ui::CheckBox Check2{*this, "Check2"};                 // barcode only
  ui::CheckBox Check1{*this, "Check1"};                 // cut marks
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void liste_bons();
  void affiche_format();
  // The kind of grid row `ligne`; its amount asked when the kind has none.
  void choisit_bon(int ligne);
  void choisit_fond();
  void imprime_planche();
  void ouvre_formats();
  void ouvre_aide();

  // The background kept for printing (the picture holder `logo`).
  const pic::Picture& logo() const { return logo_; }
  int32_t type_choisi() const { return type_; }
  double montant_choisi() const { return montant_; }

 protected:
  void load() override;

 private:
  void bouton(int i);
  void efface_choix();

  pic::Picture logo_;
  int32_t type_ = 0;
  double montant_ = 0;
  int lignes_ = 0, colonnes_ = 0;
};

}  // namespace fenetres
