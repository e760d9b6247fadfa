// `listic2` ("Tickets du " + first day + " au " + last day): the ticket control lists of a
// period. With g.mode_appel 9999 one row per ticket (date, number, customer, invoice name or
// the counter sale's labels, amount, payments); with 9998 one row per article reference or
// family code, sorted by the label of its first line. Both end with the takings by payment
// mode, the overall total, the ticked counts and the card passages. The four options are kept
// in characters 1 to 4 of parameter 1964; the grid prints as "Contrôle Factures" and exports to
// "Controle_factures.txt".
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/datafiles/journal_records.h"
#include "platform/ui/ui.h"

class listic2 : public ui::Form {
 public:
  listic2();

  static constexpr int mode_detail = 9999;
  static constexpr int mode_regroupe = 9998;
  static constexpr int parametre_options = 1964;
  static constexpr ui::Colour couleur_entete = ui::rgb(255, 224, 192);
  static constexpr ui::Colour couleur_cartes = ui::rgb(255, 192, 128);

  // What the lists add up while they read the journal.
  struct Reglement {
    std::string code;  // 3 characters
    int nombre = 0;
    double somme = 0;
  };
  struct Comptes {
    int tickets = 0, payants = 0, lignes = 0, references = 0;
    double total = 0;
    std::vector<Reglement> reglements;  // in order of first appearance, as many as there are
  };
  struct Groupe {
    std::string cle;      // the reference (15 characters) or "- Famille : " + the family code
    double quantite = 0;  // rounded to two decimals after every line
    double montant = 0;
    std::string libelle;  // first 20 characters of the first line's text
  };

  // A journal line taken by both lists: code not "SCA", date key within [debut, fin].
  static bool retenue(const enr_journal_ventes& l, const std::string& debut, const std::string& fin);
  // Adds a taken line to the counts; a ticket total also adds its payments.
  static void compte(Comptes& c, const enr_journal_ventes& l);
  // Adds a taken sold line to its group (appended when new).
  static void regroupe(std::vector<Groupe>& groupes, const enr_journal_ventes& l);
  // The payment column of a ticket total: its payments without the last "/", then " - Ref:"
  // and the tag between "#<" and the next "#" when its tags hold one.
  static std::string detail_ticket(const enr_journal_ventes& t);

  // ---- State --------------------------------------------------------------------------------
  std::string debut, fin;  // "yyyymmdd"
  std::string codes_reglement;
  Comptes comptes;
  std::string accumulateur;  // the labels of the current ticket's lines

  // ---- Controls -----------------------------------------------------------------------------
  ui::Grid g1{*this, "g1"};
  ui::Label Label6{*this, "Label6"};
  ui::Image imgdate{*this, "imgdate"};
  ui::Label Label4{*this, "Label4"};
  ui::TextBox Text1{*this, "Text1"};
  ui::TextBox Text2{*this, "Text2"};
  ui::Shape Shape1{*this, "Shape1"};
  ui::ControlArray<ui::Label> Label3{*this, "Label3"};
  ui::ControlArray<ui::Image> oui{*this, "oui"};
  ui::ControlArray<ui::CheckBox> Check1{*this, "Check1"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};
  ui::Image souris_clic{*this, "souris_clic"};
  ui::Timer Timer_clic{*this, "Timer_clic"};
  ui::Label Label1{*this, "Label1"};  // tickets listed
  ui::Label Label2{*this, "Label2"};  // "OK" once loaded
  ui::Label Label5{*this, "Label5"};  // invoice month "mm-yyyy"

  void list_fact();
  void list_regroup();
  void affiche_oui();
  void ferme_liste();
  void exporte_liste();
  void imprime_liste();
  void bascule_option(int i);
  void choisit_periode();

 protected:
  void load() override;
  void form_key_down(int& key_code, int shift) override;

 private:
  void bouton(int index);
  void prepare_grille(bool detail);
  // The summary block from row r; then the grid's final size and scroll position.
  void ecrit_bilan(int r);
  void assure_rangee(int r);
};
