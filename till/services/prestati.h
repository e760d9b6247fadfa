// `prestati` ("Prestations à Faire"): the work order of a service sold at the till, modal and
// full-screen. It starts from the article in g.fiche_article and the ticket's customer
// (g.rang_client_ticket); "Imprimer" saves the order under the next number of the work-order
// file, prints it and answers "{FF}" + that number in six digits in g.texte_travail; "Annuler",
// Escape or the window's close answer "#ANNU88#". Opened with g.texte_travail "#88#" + a number
// it shows that stored order; "#88#-1" is the test mode of the tools menu: the sample order
// (record 99), printed for a try-out, and the printed lines, preset texts and print options set
// up ("#ANNU88#" once the printout suits).
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/ui.h"
#include "till/services/prestata.h"

class prestati : public ui::Form {
 public:
  prestati();

  ui::Label Label1{*this, "Label1"};      // the order's number; -1 in test mode
  ui::Label Label14{*this, "Label14"};    // "TEST"
  ui::Label Label222{*this, "Label222"};
  ui::Label Label3{*this, "Label3"};      // reference or barcode
  ui::TextBox Text2{*this, "Text2"};      // designation
  ui::Label Label4{*this, "Label4"};
  ui::TextBox Text1{*this, "Text1"};      // description of the job
  ui::Label Label5{*this, "Label5"};      // registration date
  ui::Label Label6{*this, "Label6"};      // due date
  ui::Label Label8{*this, "Label8"};      // indicative amount
  ui::ComboBox Combo1{*this, "Combo1"};   // the seller
  ui::Label Label10{*this, "Label10"};    // the customer
  ui::Label Label11{*this, "Label11"};    // the customer number
  ui::ControlArray<ui::Label> Label9{*this, "Label9"};  // the six printed lines
  ui::ControlArray<ui::Label> LabelT{*this, "LabelT"};  // captions
  ui::Grid g1{*this, "g1"};               // preset texts
  ui::Image Image1{*this, "Image1"};
  ui::Calendar MonthView1{*this, "MonthView1"};
  ui::Frame Frame1{*this, "Frame1"};      // print options
  ui::ComboBox Combo2{*this, "Combo2"};   // copies 1 to 4
  ui::ControlArray<ui::CheckBox> Checkv{*this, "Checkv"};
  ui::ControlArray<ui::Image> oui{*this, "oui"};
  ui::Label Label7{*this, "Label7"};      // days to the standard due date
  ui::Label Label12{*this, "Label12"};    // term printed before the seller's name
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // Button place i: 0 Imprimer, 1 Outils, 2 Annuler, 4 Client.
  void choisit(int i);

  void lit_variables();
  void decod_fiche();
  void affiche_client();
  void affiche_oui();
  // Saves the print options and the order (a number given when it has none); false, said in
  // French, when the order could not be written.
  bool sauve_presta();
  void sortie_fenetre();

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;
  void query_unload(int& cancel, int unload_mode) override;

 private:
  bool essai() const;
  prestata::Bon bon_affiche() const;
  void clic_texte(int ligne, int colonne);
  void edite_ligne(int i);
  void edite_terme();
  void edite_jours();
  void choisit_client();
  void affiche_cadre(bool visible);
  bool repondu_ = false;
};
