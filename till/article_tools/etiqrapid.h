// `etiqrapid` "Impression d'étiquettes articles": barcode labels of the article card's article
// (g.no_article) on the label sheet of parameters 1500 to 1509. The two left zones and the
// size of the writing are chosen in three lists, kept under "EDITCBRAP" of the shared store
// when the window closes by "Fin"; at most 100 labels a print, from a given position of a
// partly used first sheet. Buttons: 0 "Fin", 1 "Imprime", 2 "Outils" (the sheet format
// editor), 3 "Sel.Impr" (the printer picker).
#pragma once

#include <string>

#include "platform/ui/ui.h"

class etiqrapid : public ui::Form {
 public:
  etiqrapid();

  static constexpr const char* cle_choix = "EDITCBRAP";
  static constexpr int maximum = 100;

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::Label Label3{*this, "Label3"};                  // the title
  ui::ControlArray<ui::Label> Label4{*this, "Label4"};  // captions of the lists and boxes, 0 to 4
  ui::ComboBox Combo1{*this, "Combo1"};              // first left zone
  ui::ComboBox Combo2{*this, "Combo2"};              // second left zone
  ui::ComboBox Combo3{*this, "Combo3"};              // size of the writing
  ui::CheckBox Check1{*this, "Check1"};              // the family's name without its letter
  ui::CheckBox Check2{*this, "Check2"};              // the sheet is printed in landscape
  ui::TextBox Text1{*this, "Text1"};                 // number of labels
  ui::TextBox Text2{*this, "Text2"};                 // first free position on the sheet
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void bouton(int i);
  // Stores the three choices under cle_choix and closes.
  void enregistre_choix();
  // Prints the labels; the window stays open.
  void imprime_etiquettes();

 protected:
  void load() override;

 private:
  void dessine_etiquette(double x, double y, double largeur, double hauteur, double taille);
};
