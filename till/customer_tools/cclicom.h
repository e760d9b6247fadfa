// `cclicom`: the customer and delivery of a customer order. It starts from the customer attached
// to the sale (its card's name, addresses, information, telephone and notes) or from the order
// zones of g.fiche_facture, proposes the delivery time (now plus the delay of parameter 72) or,
// in day-based mode (g.option_commandes), a delivery date chosen on `ch_date`; a customer comes
// from the picker ("Recherc.", F1), from a badge or number typed in the quick-entry box, or from
// the customer transfer text ("Import", F3). "Historic" lists the customer's past purchases from
// the sales journal, newest first. "Fin" (Esc, F11, F12) hands the fields back into the order
// zones (the notes added to the information when "Imprimer le bloc note sur la commande" is
// ticked, switch 81 saved) and rewrites the loaded customer's name, addresses, telephone and
// notes; "Sur place" (F2, with parameter 2040) names the order "(Sur Place)" and validates
// without touching the customer; "Annuler" hands back the fields without the telephone and
// leaves "##ANNUL##" in g.texte_travail. g.titre_dialogue "#L#" + caption + "|" + heading.
#pragma once

#include <cstdint>
#include <string>

#include "common/stores/m_switchi.h"
#include "platform/ui/grid.h"
#include "platform/ui/ui.h"
#include "till/customer_tools/dialogue_client.h"

class cclicom : public ui::Form {
 public:
  cclicom();

  // Rows of the history.
  static constexpr int lignes_historique = 200;

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};  // skin frame
  ui::Label Label3{*this, "Label3"};  // heading
  ui::ControlArray<ui::Label> Label1{*this, "Label1"};  // the boxes' captions, 0 to 5
  ui::TextBox Text1{*this, "Text1"};  // name
  ui::TextBox Text2{*this, "Text2"};  // address 1
  ui::TextBox Text3{*this, "Text3"};  // address 2
  ui::TextBox Text4{*this, "Text4"};  // post code and town
  ui::TextBox Text7{*this, "Text7"};  // telephone
  ui::TextBox Text5{*this, "Text5"};  // information
  ui::Label Label8{*this, "Label8"};  // the information belongs to the order only
  ui::Frame Frame1{*this, "Frame1"};  // delivery
  ui::Image Image1{*this, "Image1"};  // left arrow: 5 minutes earlier
  ui::TextBox Text6{*this, "Text6"};  // delivery time or date
  ui::Image Image2{*this, "Image2"};  // right arrow: 5 minutes later
  ui::CheckBox Check1{*this, "Check1"};
  ui::Label Label16{*this, "Label16"};  // identity zone
  ui::Label Label15{*this, "Label15"};  // " Fiche N°"
  ui::Label Label17{*this, "Label17"};  // record number of the loaded customer, "" when none
  ui::Label Label12{*this, "Label12"};  // caption of the quick-entry box
  ui::TextBox Text14{*this, "Text14"};  // quick entry: badge or customer number
  ui::Label Label13{*this, "Label13"};  // "Bloc - Notes"
  ui::TextBox Text15{*this, "Text15"};  // the customer's notes
  ui::Label Label14{*this, "Label14"};  // "Dernières Commandes"
  ui::Grid g1{*this, "g1"};             // history
  ui::Label Label19{*this, "Label19"};  // "F2" under "Sur place"
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // "hh:mm" `heure` moved by `delai` minutes (a number, else 0), within the day.
  static std::string calcul_heure(const std::string& heure, const std::string& delai);

  void valide_saisie();
  void annule_saisie();
  void recherche_client();
  void commande_sur_place();
  void importe_transfert();
  void efface_zones();
  void demande_historique();
  void init_tableau();
  void decod_fiche(int32_t n);
  void affiche_histo();

 protected:
  void load() override;
  void form_key_down(int& key_code, int shift) override;
  void query_unload(int& cancel, int mode) override;

 private:
  void notes_modifiables(bool oui);
  void choisit_date();
  bool valide(bool client);
  // The fields handed back by a cancel (not the telephone) and "##ANNUL##".
  void rend_annulation();
  int32_t client_charge() const;
  dialogue_client::Boites boites();
  bool ferme_ = false;
  m_switchi::Lus lus_;  // the switches as read at opening; the end writes through it
};
