// `cclicom`: the customer of a customer order. Its boxes start from the order zones of
// g.fiche_facture (name, two address lines, post code and town, information, planned delivery,
// telephone) and are copied back into them when it closes, "Valider" or "Annuler" alike;
// "Annuler" (and Escape, or the close box) also leaves "##ANNUL##" in g.texte_travail. The
// caller opens no order when the name comes back blank. g.titre_dialogue "#L#" + caption + "|" +
// heading + "|" + caption of the information box.
#pragma once

#include "platform/ui/ui.h"

class cclicom : public ui::Form {
 public:
  cclicom();

  ui::Label Label3{*this, "Label3"};  // heading
  ui::ControlArray<ui::Label> Label1{*this, "Label1"};  // the boxes' captions, 0 to 6
  ui::TextBox Text1{*this, "Text1"};  // name, 40
  ui::TextBox Text2{*this, "Text2"};  // address 1, 40
  ui::TextBox Text3{*this, "Text3"};  // address 2, 40
  ui::TextBox Text4{*this, "Text4"};  // post code and town, 40
  ui::TextBox Text5{*this, "Text5"};  // information, 30
  ui::TextBox Text6{*this, "Text6"};  // planned delivery, 18
  ui::TextBox Text7{*this, "Text7"};  // telephone, 15
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void valide_saisie();
  void annule_saisie();

 protected:
  // A dialog built on the same boxes under another name (the dry-cleaning deposit's customer).
  explicit cclicom(const char* nom);
  void load() override;
  void form_key_down(int& key_code, int shift) override;
  void query_unload(int& cancel, int mode) override;
  // Caption, heading and the captions that differ from one dialog to the other.
  virtual void pose_libelles();
  // What leaving without "Valider" does: here the boxes are copied back and "##ANNUL##" is left.
  virtual void abandonne();
  void recopie();

 private:
  bool ferme_ = false;
};
