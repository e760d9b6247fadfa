// `remch` ("Remises de chèques"): the cheques taken at the till gathered into a remittance slip
// for one of six banks. The bank buttons stand as tabs over `Frame1` (the chosen bank's details);
// `g1` lists the cheques not yet remitted, all ticked at first; "Valider" writes the slip after
// the double confirmation, "Historic" lists the validated slips in `Frame2`, whose double click
// shows one slip read-only ("BLOC" in `Label5`); "Imprimer" prints the slip shown in two copies.
#pragma once

#include <string>

#include "common/base/recfile.h"
#include "platform/ui/ui.h"

class remch : public ui::Form {
 public:
  remch();

  ui::Shape Shape1{*this, "Shape1"};
  ui::Label Label1{*this, "Label1"};
  ui::ControlArray<ui::TextBox> Text2{*this, "Text2"};  // the four heading lines
  ui::ControlArray<ui::Image> mini_choix{*this, "mini_choix"};  // bank buttons 1 to 6
  ui::ControlArray<ui::Label> Label3{*this, "Label3"};          // their captions: the bank codes
  ui::Frame Frame1{*this, "Frame1"};
  ui::ControlArray<ui::Label> Label2{*this, "Label2"};  // the captions of the bank's fields
  ui::TextBox Text1{*this, "Text1"};  // bank name
  ui::TextBox Text3{*this, "Text3"};  // post code and town
  ui::TextBox Text4{*this, "Text4"};  // account holder
  ui::TextBox Text5{*this, "Text5"};  // account number
  ui::Label Label5{*this, "Label5"};    // "BLOC" while a validated slip is shown
  ui::Label Label12{*this, "Label12"};  // first day searched
  ui::Grid g1{*this, "g1"};
  ui::Label Label11{*this, "Label11"};
  ui::ControlArray<ui::Label> Label13{*this, "Label13"};  // " Date", " N°", " Nb", " Montant"
  ui::TextBox Text7{*this, "Text7"};  // slip date
  ui::TextBox Text6{*this, "Text6"};  // slip number
  ui::Label Label14{*this, "Label14"};
  ui::TextBox Text9{*this, "Text9"};  // number of ticked cheques
  ui::TextBox Text8{*this, "Text8"};  // their total
  ui::Frame Frame2{*this, "Frame2"};
  ui::Grid g2{*this, "g2"};
  ui::Label Label15{*this, "Label15"};
  ui::ListBox List1{*this, "List1"};  // the candidates' identities
  ui::ListBox List2{*this, "List2"};  // the slip keys of the last listing
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // The selected bank, 1 to 6 (0 before the load chooses bank 1).
  int banque() const { return banque_; }

  void ouvre_rem_chq_99();
  void ouvre_banques();
  void choisit_banque(int n);
  void sav_banque();
  void prepare_grille_cheques();
  void recherche_cheques();
  void compte_cheque();
  // -1, after telling so, while a validated slip is shown; 0 otherwise.
  int ret_bloc();
  void selectionne_tous();
  void deselectionne_tous();
  void valide_bordereau();
  void affiche_historique();
  void ferme_historique();
  void ouvre_bordereau(int ligne);
  void imprime_bordereau();
  void ferme_ecran();

 protected:
  void load() override;

 private:
  void bouton(int i);
  void double_clic_cheque(int ligne, int colonne);
  void coche(int ligne, bool oui);

  int banque_ = 0;
  recfile::File bordereaux_;
  recfile::File banques_;
};
