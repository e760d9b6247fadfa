// `edimultii` ("Compteurs de Cartes MultiPass"): prints the pass cards first to last (0 to 100)
// on label sheets of the cards' own label format (parameter records 1502 to 1509 past
// format_etiquettes::slot_cartes): one card a label, the chosen "fond_carte*.*" picture of the
// data folder as background, the card's EAN-13, optional cut marks; or the barcode alone.
#pragma once

#include <string>

#include "platform/picture/picture.h"
#include "platform/ui/ui.h"

class edimultii : public ui::Form {
 public:
  edimultii();

  ui::Label Label1{*this, "Label1"};
  ui::TextBox Text1{*this, "Text1"};  // first card
  ui::Label Label2{*this, "Label2"};
  ui::TextBox Text2{*this, "Text2"};  // last card
  ui::Label Label3{*this, "Label3"};
  ui::Label Label4{*this, "Label4"};  // number of cards
  ui::Label Label5{*this, "Label5"};
  ui::Label Label6{*this, "Label6"};  // number of sheets
  ui::Label Label7{*this, "Label7"};
  ui::FileListBox File1{*this, "File1"};  // the background pictures
  ui::Image Image1{*this, "Image1"};       // the chosen one
  ui::Label Label8{*this, "Label8"};
  ui::Label Label9{*this, "Label9"};  // the format's description
  ui::CheckBox Check1{*this, "Check1"};  // cut marks
  ui::CheckBox Check2{*this, "Check2"};  // barcode only
  ui::ListBox List1{*this, "List1"};     // the codes still to print
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // The label format: millimetres already in twips.
  struct Format {
    double haut = 0, ecart_lignes = 0, hauteur = 0, ecart_colonnes = 0, largeur = 0, gauche = 0;
    int lignes = 0, colonnes = 0;
  };
  static Format lit_format();
  // The text of card n's barcode: "90000000", n on 4 digits, "0" (its check digit is computed
  // when drawn).
  static std::string code_carte(int n);

  // Range brought back to 0..100 (last not below first), cards and sheets counted. False when
  // the format has no row or no column: no sheet count, and a French message when `avertir`
  // (loading says nothing: the description shows the format's 0).
  bool calcc(bool avertir = true);
  void imprime_planches();
  void regle_format();
  void ouvre_aide();
  void choisit_fond();
  const pic::Picture& fond() const { return fond_; }

 protected:
  void load() override;

 private:
  void bouton(int i);
  void charge();
  pic::Picture fond_;
};
