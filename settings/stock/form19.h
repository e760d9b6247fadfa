// `form19` ("Inventaire"): one inventory file of the data folder as a grid, counted by clicking
// the grid, by the keyboard or by the barcode reader, reset, deleted and written back when it
// closes; its family recap ("Détail par familles") and, in counting mode, the validation into the
// article cards. Opened on g.rg_fichier_inventaire, left open by quarn100::ouvre_inventaire; the
// stock-at-a-date mode (g.rg_mode_inventaire "#STTK#") shows the stock valued at purchase and
// sale price, its recalculation variant (g.rg_compteur_import 999) the stock at a chosen date.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/datafiles/datafile_records.h"
#include "platform/ui/ui.h"

class form19 : public ui::Form {
 public:
  form19();

  ui::Grid g1{*this, "g1"};
  ui::Label Label8{*this, "Label8"};  // the scan prompt
  ui::TextBox Text1{*this, "Text1"};  // the scan box, ended by Enter
  ui::Label label_tva{*this, "label_tva"};  // hidden: the rate list
  // The validation frame.
  ui::Frame Frame1{*this, "Frame1"};
  ui::Label Label4{*this, "Label4"};
  ui::Image Image1{*this, "Image1"};
  ui::Label Label1{*this, "Label1"};
  ui::Label Label2{*this, "Label2"};
  ui::Label Label3{*this, "Label3"};
  ui::Label Label7{*this, "Label7"};
  ui::Label Label5{*this, "Label5"};
  ui::Label Label6{*this, "Label6"};  // the inventory date
  ui::ControlArray<ui::CheckBox> Checkv{*this, "Checkv"};
  ui::ControlArray<ui::Image> oui{*this, "oui"};
  ui::ControlArray<ui::Label> Label9{*this, "Label9"};  // the options' explanations
  // The recap frame.
  ui::Frame Frame2{*this, "Frame2"};
  ui::Label Label11{*this, "Label11"};
  ui::Grid g2{*this, "g2"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // Grid columns.
  static constexpr int col_ref = 0, col_designation = 1, col_famille = 2, col_quantite = 3, col_prix_achat = 4,
                       col_valeur = 5, col_stock = 6, col_valeur_vente = 7, col_cle = 8, col_article = 10,
                       col_code = 11, nombre_colonnes = 12;
  static constexpr int rangs_minimum = 40;
  static constexpr int rang_total = 22;

  void bouton(int i);
  void lit_tableau();
  void charge_tableau();
  // Grid entry on row r, column c (a click, or Enter in the grid).
  void entree(int r, int c);
  // Enter in the scan box.
  void lit_code_barre();
  void raz_quantites();
  // "Import": `importstk` over the grid.
  void importe_comptes();
  void efface_inventaire();
  // Writes the grid back into the inventory file. A write that fails is told in French; false
  // when the person then keeps the screen.
  bool sauve_tableau();
  void termine_inventaire();
  void valorisation();
  void afficher_valoris();
  void simule_stock_date();
  void affiche_oui();
  void valide_inventaire();
  // "Imprime": the lines in file order, then the family recap; the header keeps the date of the
  // last print that was sent.
  void imprime_inventaire();
  // "Export": the grid and the recap as a delimited text ("EXP_INV_TAI").
  void export_inventaire();

  bool mode_stock() const { return mode_stock_; }
  // Set while a write-back runs; one left set (a write-back stopped half-way) guards the closing.
  bool action_en_cours = false;

 protected:
  void load() override;
  void query_unload(int& cancel, int mode) override;

 private:
  bool test_secur_bloc();
  // The checks and the write-back of a closing; false keeps the screen open.
  bool prepare_fermeture();
  void remplit_rangee(int r, long ligne, const enr_article& l);
  void ajoute_fiche(const enr_article& carte);
  // A quantity typed for `texte`: nothing when cancelled, empty, negative, not a number, or above
  // 10000 without confirmation.
  std::optional<double> quantite_saisie(const std::string& texte);
  void recalcule_valeur(int r);
  long derniere_ligne() const;

  bool mode_stock_ = false;
  bool recalcul_ = false;
  int ordre_ = 0;
  bool fermeture_ = false;
  std::string date_;
  std::vector<double> taux_;
};
