// `cclifa`: the customer of an invoice. It edits the invoice record open in memory
// (g.fiche_facture): filled from the card of the customer attached to the sale when the invoice
// has no name yet, otherwise from the invoice itself. A customer comes from the picker
// ("Recherc.", F1), from a badge or number typed in the quick-entry box, from an address pasted
// ("Coller") or from the customer transfer text (a click on " NOM"). An invoice that has a name
// opens locked: changing its name and address takes "Chg.Nom", and validation then appends the
// former and new values to the name-change log "w_trak41igg.wdo". "Valider" (Esc, F11, F12)
// copies the boxes back; "Annuler" copies them too, except the telephone, and leaves
// "##ANNUL##" in g.texte_travail; "Détail" (F4) asks the label printed in place of the
// invoice's detail (g.libelle_sans_detail, 30 characters), then validates. A click on the zone
// under the identity writes the address export "qz-export-2.txt" of the program folder. The
// caller writes the record back.
#pragma once

#include <string>

#include "common/datafiles/journal_records.h"
#include "platform/ui/ui.h"
#include "till/customer_tools/dialogue_client.h"

class cclifa : public ui::Form {
 public:
  cclifa();

  // The name-change log of the data folder, records of the sales journal's extension, the number
  // of entries in `zone_6` of record 1.
  static constexpr const char* nom_trace = "w_trak41igg.wdo";
  static constexpr int longueur_trace = 384;
  static constexpr int offset_nb_traces = rec::offset_of(&enr_journal_ventes_ext::zone_6);

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};  // skin frame
  ui::Label Label3{*this, "Label3"};              // title
  ui::Label Label999{*this, "Label999"};          // the notice of a locked invoice
  ui::Line Line2{*this, "Line2"};
  ui::Label Label2{*this, "Label2"};              // " NOM"; a click imports the transfer text
  ui::Label Label4{*this, "Label4"};              // " Adresse"
  ui::Label Label5{*this, "Label5"};              // " Adresse"
  ui::Label Label6{*this, "Label6"};              // " Code + Ville"
  ui::Label Label7{*this, "Label7"};              // " Informations"
  ui::Label Label10{*this, "Label10"};            // caption of the free field
  ui::Label Label11{*this, "Label11"};            // " Téléphone "
  ui::Label Label12{*this, "Label12"};            // caption of the quick-entry box
  ui::TextBox Text1{*this, "Text1"};              // name
  ui::TextBox Text2{*this, "Text2"};              // address 1
  ui::TextBox Text3{*this, "Text3"};              // address 2
  ui::TextBox Text4{*this, "Text4"};              // post code and town
  ui::TextBox Text5{*this, "Text5"};              // information
  ui::TextBox Text6{*this, "Text6"};              // free field, 18 characters, not printed
  ui::TextBox Text7{*this, "Text7"};              // telephone
  ui::TextBox Text14{*this, "Text14"};            // quick entry: badge or customer number
  ui::Label Label16{*this, "Label16"};            // the customer's identity block
  ui::Label Label9{*this, "Label9"};              // the former values once unlocked; a click exports
  ui::Label Labeltem{*this, "Labeltem"};          // "NON" while the name is locked
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void valide_saisie();
  void annule_saisie();
  void saisit_libelle_detail();
  // "1" enables the name, address and telephone boxes, "0" locks them.
  void bloc_zones(const std::string& etat);
  void debloc_la_fiche();
  void decod_coller();
  // Customer n into the boxes, when the file holds it.
  void decod_fiche(int32_t n);

 protected:
  void load() override;
  void form_key_down(int& key_code, int shift) override;
  void query_unload(int& cancel, int mode) override;

 private:
  void remplit_depuis_client();
  void remplit_depuis_facture();
  // The boxes into the invoice record; the telephone too when `telephone`.
  void recopie(bool telephone);
  // False, after the message, while the name is locked.
  bool modifiable();
  void recherche_client();
  void importe_transfert();
  void exporte_adresse();
  bool ecrit_trace();
  dialogue_client::Boites boites();
  bool ferme_ = false;
};
