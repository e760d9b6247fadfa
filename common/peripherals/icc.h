// `icc`: the hidden resource form, created on first use and never shown. It owns the serial
// port controls shared by the receipt printer, the drawers and the cheque printer, the working
// lists (among them the virtual printer's `listvirt`) and the pictures the screens copy.
#pragma once

#include "common/peripherals/controle_serie.h"
#include "platform/ui/ui.h"

class icc : public ui::Form {
 public:
  icc();

  // Serial ports: receipt printer and drawers; kitchen printer; unused by the till.
  ControleSerie MSComm1;
  ControleSerie MSCuisine;
  ControleSerie MSComm2;

  ui::ListBox listvirt{*this, "listvirt"};
  ui::ListBox List1{*this, "List1"};
  ui::ListBox List2{*this, "List2"};
  ui::ListBox Listriprov{*this, "Listriprov"};
  // The default printer's font families, filled once a run by the screens that offer them.
  ui::ListBox Listfont{*this, "Listfont"};
  ui::ComboBox CbPrinters{*this, "CbPrinters"};
  ui::FileListBox fileimgcli{*this, "fileimgcli"};
  ui::FileListBox Fileattt{*this, "Fileattt"};
  ui::FileListBox tikenkour{*this, "tikenkour"};
  ui::FileListBox File2{*this, "File2"};

  ui::PictureBox ticket{*this, "ticket"};
  ui::PictureBox logoimp{*this, "logoimp"};
  ui::PictureBox logo_prov{*this, "logo_prov"};
  ui::PictureBox logo_prov2{*this, "logo_prov2"};
  ui::PictureBox pic{*this, "pic"};
  // The invoice background "fonfact.gif" of formats 3 and 5, and the page documents' logo.
  ui::PictureBox fondfact{*this, "fondfact"};
  // The day-colour strip of the rental recap: day d of a month is the band at x = d x 60 twips.
  ui::PictureBox Picture3{*this, "Picture3"};
  // The colour palette of the theme editor, 161 x 51 pixels: 40 swatches in five rows of eight
  // on the left, five gradient strips on the right, on a light grey ground.
  ui::PictureBox Picture1{*this, "Picture1"};
  ui::Image logof{*this, "logof"};

  // The screens' icon set, 0 to 216.
  ui::ControlArray<ui::PictureBox> p11{*this, "p11"};
  ui::ControlArray<ui::Image> bt_coul{*this, "bt_coul"};
  // Ticks, off then on: 0 and 1, and a second pair 2 and 3.
  ui::ControlArray<ui::Image> oui{*this, "oui"};
  // States of a criterion row: 0 a period is set, 1 no condition, 2 equal to, 3 between,
  // 4 different from.
  ui::ControlArray<ui::Image> ppxx{*this, "ppxx"};
  // Kinds of article card: 0 article, 1 service.
  ui::ControlArray<ui::Image> ica{*this, "ica"};
  ui::Image aide{*this, "aide"};
  ui::ControlArray<ui::Image> lisbar{*this, "lisbar"};
  ui::ControlArray<ui::Image> fll{*this, "fll"};
  // A message's state: 0 already delivered, 1 ready to be shown.
  ui::ControlArray<ui::Image> bt_ok{*this, "bt_ok"};
  // The tick of a chosen grid row (0) and its empty box (1).
  ui::ControlArray<ui::Image> bt_valid{*this, "bt_valid"};
  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::ControlArray<ui::Image> ccbm{*this, "ccbm"};
  ui::ControlArray<ui::Image> btc{*this, "btc"};
  ui::ControlArray<ui::Image> bt_fonc{*this, "bt_fonc"};
  // The quick keys' mode under its caption: 0 the letter keys are the article families, 1 they
  // are the family keys.
  ui::ControlArray<ui::Image> Image_fonc{*this, "Image_fonc"};
  ui::Image gfld{*this, "gfld"};
  ui::Image gflg{*this, "gflg"};
  ui::Image vide{*this, "vide"};
  ui::Image Image3{*this, "Image3"};
  // The web browser, on the choice of the help pages' browser.
  ui::Image Image9{*this, "Image9"};
  ui::Image loupe{*this, "loupe"};
  ui::Image tclavv{*this, "tclavv"};
  ui::Image ticket2{*this, "ticket2"};
  ui::Image Image12{*this, "Image12"};
  // The small block that marks a VAT family with sales.
  ui::Image mini_bloc{*this, "mini_bloc"};
  // The background of small choice buttons (a bank's tab), and a tick box: 0 empty, 1 ticked.
  ui::Image mini_choix{*this, "mini_choix"};
  ui::ControlArray<ui::Image> mini_ok{*this, "mini_ok"};
  // Item 2: the small mark of a grid row (erase a special barcode, a macro that has a string).
  ui::ControlArray<ui::Image> minii{*this, "minii"};
  // The small tick of a chosen grid row (the monthly tables' chosen table and variables).
  ui::Image Image4{*this, "Image4"};
  // Item 1: the mark of a ticket that carries a note, drawn at the right of a list cell.
  ui::ControlArray<ui::Image> p2{*this, "p2"};
  // Item 3: the marker of a user who has a code, right-aligned in a users grid's cell.
  ui::ControlArray<ui::Image> Image5{*this, "Image5"};
  // The icons of the first three payment modes (card, cheque, cash).
  ui::ControlArray<ui::Image> icregl{*this, "icregl"};
  // The previous and next arrows.
  ui::Image bt_retour{*this, "bt_retour"};
  ui::Image bt_suite{*this, "bt_suite"};
  // The up and down arrows that move an item of a list.
  ui::Image Image29{*this, "Image29"};
  ui::Image Image30{*this, "Image30"};
  // The calendar under the period boxes of the list screens.
  ui::Image imgdate{*this, "imgdate"};
  // The progress window's empty track and full bar, 540 x 30 pixels each.
  ui::Image qzibb1{*this, "qzibb1"};
  ui::Image qzibb2{*this, "qzibb2"};
  // The top edge of a tab, 170 x 6 pixels, over the tab's own colour; the settings screens' help
  // picture.
  ui::Image onglet{*this, "onglet"};
  ui::Image Image25{*this, "Image25"};

  ui::Label label_coupure{*this, "label_coupure"};
  ui::Label long_prog2{*this, "long_prog2"};
  ui::Label provi{*this, "provi"};
  ui::Label trans_mess{*this, "trans_mess"};
  ui::Label li_prog{*this, "li_prog"};

  static constexpr int nombre_p11 = 217;

 protected:
  void load() override;
};

// The resource form, loaded (its controls in place) on first use.
icc& ressources();
