// `histocli` ("Compte Client"): the history of the customer g.nb_clients in one grid, three views
// by the marker in Label6: "DET" the tickets of the period with their sold lines, detail zones and
// totals; "REM" the loyalty discounts of the period; "CAB" the prepaid cards the customer owns.
// A double click on a ticket's total row takes the ticket off the customer, on a detail-zone row
// opens `deta_zones`, on a card opens its detail; "Transfert" makes the customer the owner of a
// card read by its barcode. The grid exports ("Cartes_Clients.txt") and prints.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "common/datafiles/journal_records.h"
#include "platform/ui/ui.h"

class histocli : public ui::Form {
 public:
  histocli();

  ui::Grid g1{*this, "g1"};
  ui::Image Image3{*this, "Image3"};
  ui::Label Label8{*this, "Label8"};  // over the calendar: opens the period chooser
  ui::TextBox Text1{*this, "Text1"};  // period start
  ui::TextBox Text2{*this, "Text2"};  // period end
  ui::Label Label3{*this, "Label3"};  // hint of the view
  ui::Label Label6{*this, "Label6"};  // hidden view marker
  ui::Timer Timer1{*this, "Timer1"};  // shows the cards once a card was given its owner
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // Key of a detail-zone row (hidden column 11): customer "000000" + ":" + the ticket's total
  // line "00000000" + ":" + line-annex entry "000000" + ":" + the reference on 15 characters.
  static std::string reference_ligne(int32_t client, long ligne, long annexe, std::string_view article);
  // Opens `deta_zones` on a detail-zone key; a blank key opens nothing (false).
  static bool ouvre_zones(const std::string& colonne_11);

  void affiche_detail();
  void select_affiche();
  void init_tableau();
  void analyse_compte();
  void analyse_remises();
  void recherche_cartes();
  void associe_carte();
  void exporte_liste();
  void imprime_liste();
  void ferme();
  void change_periode();
  void double_clic();

 protected:
  void load() override;

 private:
  struct Periode {
    std::string debut, fin;  // "yyyymmdd", both included
  };
  void bouton(int i);
  void titre(const char* vue);
  Periode periode() const;
  // Calls `ticket(premiere, derniere, k, total)` for each ticket of the customer in the period,
  // its lines first..last (first 0: none in the period) ending at the total line k.
  void parcourt_tickets(const Periode& p, const std::function<void(long, long, long, const enr_journal_ventes&)>& ticket);
  int ligne_suivante();
  void colore(int r, int derniere_colonne, ui::Colour c);
  void ajoute_donnees(const enr_journal_ventes& ligne, long total);
  // The customer read again, the period, row counter 0, the grid cut to its 30 starting rows.
  Periode commence_analyse();
  // A blank row, then the Totaux row coloured over columns 0 to 9: "Totaux" in `colonne_titre`,
  // the two sums in their columns; returns its index.
  int ecrit_totaux(int colonne_titre, int colonne_1, double somme_1, int colonne_2, double somme_2);
  void termine_analyse(int totaux);
  void dissocie(long p);

  int rangee_ = 0;
  int chargement_en_cours_ = 0;
};
