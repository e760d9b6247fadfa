// `comptcli` ("Compte Client"): the account of customer g.nb_clients over a period, every credit
// sale (debit) and repayment of credit (credit) with a running balance, and the debits, credits
// and balances before, within and after the period. From it the operator changes the period,
// freezes the account at a date with a known balance, turns a credit sale into another payment
// mode, moves a credit sale or a repayment to another customer, marks rows, and prints the
// statement as an A4 list or on the receipt printer. "Fin" writes the balance owed into the card.
//
// The caller sets g.nb_clients and loads g.fiche_client; g.fiche_client holds the current
// customer again when the screen closes.
#pragma once

#include <string>

#include "common/customers/compte_client.h"
#include "platform/ui/ui.h"

class comptcli : public ui::Form {
 public:
  comptcli();

  ui::Grid g1{*this, "g1"};  // the statement: 1001 rows, 14 columns, 9 shown
  ui::Grid g2{*this, "g2"};  // before, in and after the period, final: debit, credit, balance
  ui::TextBox Text1{*this, "Text1"};  // period start
  ui::TextBox Text2{*this, "Text2"};  // period end
  ui::Label Label1{*this, "Label1"};
  ui::ControlArray<ui::Label> Label2{*this, "Label2"};
  ui::Label Label3{*this, "Label3"};    // balance at the end of the period
  ui::Label Label4{*this, "Label4"};    // credit up to the end of the period
  ui::Label Label5{*this, "Label5"};    // debit up to the end of the period
  ui::Label Label6{*this, "Label6"};    // the discount total as a sentence
  ui::Label Label7{*this, "Label7"};    // the correction hint
  ui::Label Label8{*this, "Label8"};    // opens the period chooser
  ui::Label Label9{*this, "Label9"};    // the customer
  ui::Label Label10{*this, "Label10"};  // the view: "N" account, "R" article recap
  ui::Label Label11{*this, "Label11"};  // the discount total
  ui::Label Label12{*this, "Label12"};  // first credit-sale ticket shown
  ui::Label Label13{*this, "Label13"};  // last credit-sale ticket shown
  ui::Label Label14{*this, "Label14"};  // double click: the freeze
  ui::ListBox List1{*this, "List1"};    // the credit sales' article lines: line number, 3 blanks, label
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // The statement last built, as shown (rows from 1; g1 also carries the operator's marks).
  const compte_client::Releve& releve() const { return releve_; }
  // The freeze date kept at load (characters 91-100 of the card's long field).
  const std::string& date_figeage() const { return date_figeage_; }
  // -1 while the screen loads and analyses, 0 afterwards.
  int chargement_en_cours() const { return chargement_en_cours_; }

  void init_tableau();
  void analyse_compte();
  void bouton(int i);
  void change_periode();
  void corrige_ligne();
  void marque_ligne();
  void fige_compte();
  void fin();

  // The prints of the statement on screen.
  void imprimer_liste();
  void recap_tick();
  // The credit sales of the period (List1) printed on A4 as one invoice statement; the page
  // frame of its pages and of the recap's; the page break of the statement (g.y_ligne_facture).
  void imp_fact_a4_II();
  void imprime_cadre_fond_recap();
  void verifi_saut_page();
  // The article recap view: built into g1 ("R" in Label10), printed on A4 and on the receipt.
  void analyse_boulange();
  void imprime_boulang();
  void fact_tick();

 protected:
  void load() override;

 private:
  void charge();
  void affiche_client();
  void prepare_g2();
  void affiche_releve();
  void affiche_totaux();
  void bascule_aide();
  void facture();
  void relit_client();
  // False when the operator stopped on the way (nothing written, the statement stays).
  bool transfere_ligne(long k, bool reglement, int ligne);
  bool change_reglement_ligne(long k, int ligne);

  compte_client::Releve releve_;
  std::string date_figeage_;
  int chargement_en_cours_ = 0;
};
