// `comfou` "Commandes Fournisseurs": the purchase order of one supplier. "Analyse" lists the
// supplier's stock-kept products (all, those below their minimum, or those sold in a period
// chosen with ch_perio) with a proposed and an accepted quantity and the total excluding VAT; a
// click on a row changes its accepted quantity; "Imprime" prints the A4 order form, "Export"
// writes the delimited file and shows it.
//
// With g.mode_appel not 0 (5656 from the tools menu) the same screen is "Redevances et
// Commissions": the quantity sold, the fixed royalty, the turnover, the commission and their
// total per article of the supplier over the period of its two date fields, and the signed A4
// statement. The grid click and "Effacer" do nothing there and "Export" is hidden.
//
// A change of supplier, selection or sort empties the grid, the work list and the total, so that
// what is printed or exported always belongs to the supplier shown.
#pragma once

#include <string>
#include <vector>

#include "till/article_tools/commande_fournisseur.h"
#include "platform/ui/ui.h"

class comfou : public ui::Form {
 public:
  comfou();

  ui::Label Label1{*this, "Label1"};    // " Sélection"
  ui::ComboBox Combo1{*this, "Combo1"};  // what to list
  ui::Label Label2{*this, "Label2"};    // " Tri"
  ui::ComboBox Combo3{*this, "Combo3"};  // the order
  ui::Label Label3{*this, "Label3"};    // " Fournisseur"
  ui::ComboBox Combo2{*this, "Combo2"};  // the suppliers, item data: the supplier number
  ui::TextBox Text1{*this, "Text1"};
  ui::TextBox Text2{*this, "Text2"};
  ui::TextBox Text3{*this, "Text3"};
  ui::Label Label6{*this, "Label6"};    // "N° Compte"
  ui::TextBox Text7{*this, "Text7"};
  ui::Label Label7{*this, "Label7"};    // "Contact"
  ui::TextBox Text8{*this, "Text8"};
  ui::Label Label4{*this, "Label4"};    // the first instruction
  ui::Grid g1{*this, "g1"};
  ui::Label Label5{*this, "Label5"};    // the order instruction
  ui::Label Label9{*this, "Label9"};    // " Total H.T."
  ui::Label Label8{*this, "Label8"};    // the total
  ui::Frame Frame1{*this, "Frame1"};    // order options
  ui::ControlArray<ui::Image> oui{*this, "oui"};  // 0, 1 royalty switches; 2, 3, 4 Check1 to Check3
  ui::Label Label10{*this, "Label10"};
  ui::Label Label11{*this, "Label11"};
  ui::Label Label12{*this, "Label12"};
  ui::CheckBox Check1{*this, "Check1"};  // "Supprime quantité à zéro" (print)
  ui::CheckBox Check2{*this, "Check2"};  // "Exporte Zones mini et dispo"
  ui::CheckBox Check3{*this, "Check3"};  // "Exporte Zones prix et total HT"
  ui::Frame Frame2{*this, "Frame2"};    // royalty panel
  ui::Image Image1{*this, "Image1"};    // the calendar picture
  ui::Label Label13{*this, "Label13"};  // "Période du"
  ui::TextBox Text4{*this, "Text4"};    // from
  ui::Label Label14{*this, "Label14"};  // "au"
  ui::TextBox Text5{*this, "Text5"};    // to
  ui::Label Label15{*this, "Label15"};
  ui::Label Label16{*this, "Label16"};
  ui::Label Label17{*this, "Label17"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  static constexpr int lignes_minimum = 35;

  void lit_tableau();
  void lit_articles();
  void affiche_liste();
  void recalcul_ht();
  void affiche_oui();

  void bouton(int i);
  void choisit_fournisseur();
  // A click on row `ligne`: its accepted quantity (order mode).
  void clique_ligne(int ligne);
  void efface_quantites();
  void bascule_option(int i);
  void choisit_periode();
  void imprime_commande();
  void imprime_redevance();
  void exporte_commande();

  bool mode_redevance() const { return redevance_; }
  const std::vector<commande_fournisseur::Entree>& liste() const { return liste_; }
  const commande_fournisseur::Fournisseur& fournisseur() const { return fournisseur_; }

 protected:
  void load() override;
  // Escape closes the screen as "Fin" does.
  void form_key_press(int& key_ascii) override;

 private:
  commande_fournisseur::Selection selection() const;
  // The analysis forgotten: an empty grid and no total.
  void vide_analyse();
  commande_fournisseur::Progression progression();
  // Prints `f` on the A4 documents printer when one is chosen; a failure is told.
  void imprime_feuille(const commande_fournisseur::Feuille& f);

  bool redevance_ = false;
  bool avec_redevances_ = false;
  bool avec_commissions_ = false;
  std::vector<commande_fournisseur::Entree> liste_;  // the work list, in list order
  commande_fournisseur::Fournisseur fournisseur_;
};
