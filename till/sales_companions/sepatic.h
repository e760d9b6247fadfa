// `sepatic` ("Séparation de règlements sur Ticket"): shares a recorded ticket of the sales journal
// between up to 30 sub-tickets, pays each one on the first twelve payment modes and prints it
// divided or detailed. In: g.titre_dialogue = the ticket date "dd-mm-yyyy", ":" and its number.
// "Valider" saves the sharing in the month's split store and writes the payments back into the
// ticket; "Annuler" leaves both as they were. The rules live in the unit sous_tickets.
#pragma once

#include <string>

#include "platform/ui/grid.h"
#include "platform/ui/ui.h"
#include "till/sales_companions/sous_tickets.h"

class sepatic : public ui::Form {
 public:
  sepatic();

  // Ticket reference.
  ui::ControlArray<ui::Label> Label1{*this, "Label1"};  // captions of the top band
  ui::Label num_ticket{*this, "num_ticket"};
  ui::Label date_ticket{*this, "date_ticket"};
  ui::Label montant_ticket{*this, "montant_ticket"};
  ui::Label num_table{*this, "num_table"};
  ui::Label nb_couverts{*this, "nb_couverts"};
  ui::Grid g1{*this, "g1"};
  ui::Grid g2{*this, "g2"};
  ui::ControlArray<ui::Image> fleche{*this, "fleche"};  // 0/1 up/down of g1, 2/3 of g2
  // Bottom band and print counter.
  ui::ControlArray<ui::Label> Label2{*this, "Label2"};
  ui::Label a_diviser{*this, "a_diviser"};
  ui::Label deja_divise{*this, "deja_divise"};
  ui::Label total_paye{*this, "total_paye"};
  ui::Label reste_a_payer{*this, "reste_a_payer"};
  ui::Label Label3{*this, "Label3"};
  ui::Label nb_imprimes{*this, "nb_imprimes"};
  // Detail frame.
  ui::Frame Frame3{*this, "Frame3"};
  ui::Label Label7{*this, "Label7"};
  ui::Label Label4{*this, "Label4"};
  ui::Label division{*this, "division"};
  ui::Grid g8{*this, "g8"};
  // Transfer frame.
  ui::Frame Frame1{*this, "Frame1"};
  ui::Label article{*this, "article"};
  ui::ControlArray<ui::Shape> cadre_choix{*this, "cadre_choix"};
  ui::ControlArray<ui::Label> Label24{*this, "Label24"};
  ui::ControlArray<ui::Label> montant_choix{*this, "montant_choix"};
  ui::ControlArray<ui::Image> coche{*this, "coche"};
  ui::Label Label5{*this, "Label5"};
  // Payment frame.
  ui::Frame Frame2{*this, "Frame2"};
  ui::ControlArray<ui::Label> Label6{*this, "Label6"};
  ui::Label total_a_regler{*this, "total_a_regler"};
  ui::Label Label29{*this, "Label29"};  // "A attribuer", clickable
  ui::Grid g3{*this, "g3"};
  ui::ControlArray<ui::Label> consigne{*this, "consigne"};
  // Button bar.
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};
  ui::Image siginter{*this, "siginter"};

  const sous_tickets::Repartition& repartition() const { return r_; }
  bool transfert_ouvert() const { return ligne_choisie_ > 0; }
  int sous_ticket_choisi() const { return choisi_; }

  void bouton(int i);
  void clic_g1();
  void clic_g2();
  void clic_g3();
  void choix_montant(int genre);
  void dbl_clic_g8();
  void saisit_a_attribuer();

 protected:
  void load() override;
  void activate() override;

 private:
  void affiche();
  void affiche_g1();
  void affiche_g2();
  void remplit_detail();
  void affiche_choix();
  void affiche_cadre_reglement();
  void montre_transfert(bool visible);
  void montre_reglement(bool visible);
  void ouvre_reglement(int sous);
  void valide_reglement();
  void enregistre_et_quitte();
  void imprime(int sous, const std::string& libelle);
  void defile(ui::Grid& grille, bool bas, int limite);
  bool oui(const std::string& question);

  sous_tickets::Repartition r_;
  sous_tickets::CadreReglement cadre_;
  std::array<std::string, sous_tickets::nb_modes> codes_;
  int choisi_ = 0;
  int ligne_choisie_ = 0;
  int genre_ = 1;
  std::array<std::string, 3> montants_;
  int sous_regle_ = 0;
};
