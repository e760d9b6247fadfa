// `lisfac14` ("Liste des Factures éditées"): the invoices of one of the last 120 months, or of
// every month's invoice file whose invoice text holds a fragment ("*": every invoice), newest
// first, at most 1000 rows; " *" follows a number after which the numbering breaks. A row shows
// the ticket behind the invoice ("Visu") or is chosen for its duplicate; the list prints on A4.
//
// In: g.recherche_factures. Out: g.date_document and g.num_ticket_document of the chosen invoice
// ("" and 0 when none).
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui.h"

class lisfac14 : public ui::Form {
 public:
  lisfac14();

  static constexpr int nombre_mois = 120;
  static constexpr int lignes_max = 1000;

  ui::ControlArray<ui::Label> Label1{*this, "Label1"};  // fixed texts
  ui::ListBox List3{*this, "List3"};                    // months: label on 50 + "mmyy"
  ui::Grid g1{*this, "g1"};
  ui::Image Picture1{*this, "Picture1"};  // up
  ui::Image Picture2{*this, "Picture2"};  // down
  ui::Label Label2{*this, "Label2"};      // current period "mmyy" (hidden)
  ui::Label Label3{*this, "Label3"};      // month total (hidden)
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // The 120 month entries from the month `mois`/`annee`, one month back each.
  static std::vector<std::string> liste_mois(int mois, int annee);

  void recharge();
  void visu_ecrit();
  void imprime_liste();
  void recherche();
  void ferme();

  // The tools menu's entries: the month listing, or the search of the fragment the menu asked
  // (in g.texte_travail); a chosen invoice is printed again afterwards.
  static void liste_du_mois();
  static void recherche_par_nom();

 protected:
  void load() override;
  // Escape closes the list as "Fin" does.
  void form_key_press(int& key_ascii) override;

 private:
  void prepare_grille();
  void liste_mois_courant();
  void liste_recherche();
  // Fills row r from an invoice record; returns its amount.
  double remplit_ligne(int r, const struct enr_fiche& f);
  void marque_ruptures(int r);
  void double_clic(int ligne, int colonne);

  int lignes_listees_ = 0;
};
