// `listic` ("Liste des derniers tickets"): one row per recorded ticket, the latest ones when it
// opens or those of a chosen period, narrowed by payment mode, amount or customer. A double-click
// chooses the ticket for the opener (g.date_document, g.num_ticket_document,
// g.ligne_ticket_choisi, g.client_document) or, in the click mode picked on the button bar, acts
// on it: note, transfer to a customer account, credit note, view, split; on the payment column it
// changes the payment, on the seller column it opens the attribution of sellers. Modal.
//
// In: g.titre_dialogue "#HAPPTIC#" + a total line lists that ticket alone.
#pragma once

#include <string>

#include "platform/ui/ui.h"

class listic : public ui::Form {
 public:
  listic();

  ui::Grid g1{*this, "g1"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};
  // Criteria frame.
  ui::Frame Frame1{*this, "Frame1"};
  ui::ControlArray<ui::Label> Label4{*this, "Label4"};  // the frame's fixed texts
  ui::Label Label16{*this, "Label16"};                   // default count
  // Seller attribution frame.
  ui::Frame Frame2{*this, "Frame2"};
  ui::Grid g9{*this, "g9"};  // the ticket's lines
  ui::Grid g8{*this, "g8"};  // the sellers
  ui::ControlArray<ui::Label> Label9{*this, "Label9"};  // the frame's fixed texts
  ui::Label Labelw7{*this, "Labelw7"};  // the ticket's total line
  ui::Label Labelx7{*this, "Labelx7"};  // the chosen seller's row
  // Period zone and hints.
  ui::Image imgdate{*this, "imgdate"};
  ui::Label Label6{*this, "Label6"};
  ui::Label Label7{*this, "Label7"};
  ui::Label Label17{*this, "Label17"};
  ui::Label Label1{*this, "Label1"};
  ui::Label Label2{*this, "Label2"};
  ui::Label Label3{*this, "Label3"};
  ui::Label Label5{*this, "Label5"};
  ui::Image Picture1{*this, "Picture1"};
  ui::Image Picture2{*this, "Picture2"};
  ui::CheckBox Check1{*this, "Check1"};
  ui::Label Label8{*this, "Label8"};    // "" before the first listing, then "OK"
  ui::Label Label12{*this, "Label12"};  // what the opener handed over

  // Click mode: 0 choose, 1 note, 2 transfer, 3 credit note, 4 view, 8 split.
  int mode_clic = 0;
  std::string filtre_reglement;
  double filtre_montant = 0;
  int32_t filtre_client = 0;
  long nb_lignes_defaut = 100;
  int lignes_par_page = 20;

  void liste_normale();
  void totalise();
  void ferme_liste();
  void bouton(int index);
  void double_clic(int row, int col);
  void visu_ecrit();
  void exporte_liste();
  void modif_attrib();
  void select_uuu();
  void attribue_ligne(int row);
  void attribue_vendeur_tous();
  void selectionne_mode_reglement();
  void recherche_montant();
  void selectionne_client();
  void liste_30_jours();
  void change_nombre_defaut();
  void choisit_periode();

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;

 private:
  void bascule(int mode, const std::string& aide);
  void montre_frame1(bool oui);
  bool jour_cloture(int row);
  void note(int row);
  void transfert(int row);
  void modif_ecrit(int row);
  void choisit(int row);
  bool mode_actif() const { return mode_clic != 0 && pointeur_haut_; }

  bool pointeur_haut_ = false;
};
