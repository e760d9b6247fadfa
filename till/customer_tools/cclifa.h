// `cclifa`: the customer of an invoice. It edits the invoice record open in memory
// (g.fiche_facture): filled from the card of the customer attached to the sale when the invoice
// has no name yet, otherwise from the invoice itself. "Valider" (Esc, F11, F12) copies the boxes
// back; "Annuler" copies them too, except the telephone, and leaves "##ANNUL##" in
// g.texte_travail; "Détail" (F4) asks the label printed in place of the invoice's detail
// (g.libelle_sans_detail, 30 characters), then validates. The caller writes the record back.
#pragma once

#include "platform/ui/ui.h"

class cclifa : public ui::Form {
 public:
  cclifa();

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};  // skin frame
  ui::Label Label3{*this, "Label3"};              // title
  ui::Label Label2{*this, "Label2"};              // " NOM"
  ui::Label Label4{*this, "Label4"};              // " Adresse"
  ui::Label Label5{*this, "Label5"};              // " Adresse"
  ui::Label Label6{*this, "Label6"};              // " Code + Ville"
  ui::Label Label7{*this, "Label7"};              // " Informations"
  ui::Label Label10{*this, "Label10"};            // caption of the free field
  ui::Label Label11{*this, "Label11"};            // " Téléphone "
  ui::TextBox Text1{*this, "Text1"};              // name
  ui::TextBox Text2{*this, "Text2"};              // address 1
  ui::TextBox Text3{*this, "Text3"};              // address 2
  ui::TextBox Text4{*this, "Text4"};              // post code and town
  ui::TextBox Text5{*this, "Text5"};              // information
  ui::TextBox Text6{*this, "Text6"};              // free field, 18 characters, not printed
  ui::TextBox Text7{*this, "Text7"};              // telephone
  ui::Label Label16{*this, "Label16"};            // the customer's identity block
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void valide_saisie();
  void annule_saisie();
  void saisit_libelle_detail();

 protected:
  void load() override;
  void form_key_down(int& key_code, int shift) override;
  void query_unload(int& cancel, int mode) override;

 private:
  void remplit_depuis_client();
  void remplit_depuis_facture();
  // The boxes into the invoice record; the telephone too when `telephone`.
  void recopie(bool telephone);
  bool ferme_ = false;
};
