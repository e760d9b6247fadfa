// `ticv`: the ticket viewer. It shows the shop header, a rule and the lines of the virtual
// document (icc.listvirt) as a paper ticket, 32 lines of 32 columns a page, and writes the
// ticket to a text file on request.
#pragma once

#include "platform/ui/ui.h"

class ticv : public ui::Form {
 public:
  ticv();

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::Shape Shape1{*this, "Shape1"};
  ui::Label Label1{*this, "Label1"};
  ui::ListBox List1{*this, "List1"};
  ui::Image Image1{*this, "Image1"};
  ui::Image Image2{*this, "Image2"};
  ui::ControlArray<ui::Image> fll{*this, "fll"};
  ui::Image Image4{*this, "Image4"};
  ui::Image Image6{*this, "Image6"};

  // Redraws the page from the scroll position.
  void affiche_decavv();

  static constexpr int lignes_page = 32;
  static constexpr const char* nom_export = "export_ca.txt";

 protected:
  void load() override;

 private:
  void ajoute_entete();
  void ajoute_lignes();
  void defile(int position);
  void exporte();

  int16_t position_ = 0;
};
