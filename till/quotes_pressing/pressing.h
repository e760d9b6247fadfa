// `pressing` ("Pressing"): the dry-cleaning follow-up screen, modal and full-screen. It finds the
// items on deposit by slip (typed, scanned or asked), by the beginning of a name or telephone, or
// by customer account, over this month and the eleven before; the cashier selects those being
// collected, may change their label or price, removes lines that will never be collected and
// validates. Selected lines with something to pay are handed to the sales screen as a ticket
// ("OK-TRANS" in g.texte_travail) and marked returned once that ticket is validated; otherwise
// they are marked returned at once and g.texte_travail is left empty. The selection is totalled
// on the screen's own VAT slots: the sale's are never touched.
#pragma once

#include <string>

#include "common/datafiles/journal_records.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/ui/ui.h"
#include "till/quotes_pressing/pressing_suivi.h"

class pressing : public ui::Form {
 public:
  pressing();

  static constexpr int nombre_lignes = 1000;
  // Hidden columns of the grid.
  static constexpr int col_selection = 9, col_cle = 10, col_reference = 11;

  ui::Image Image1{*this, "Image1"};
  ui::ControlArray<ui::Label> Label1{*this, "Label1"};  // the fixed captions
  ui::TextBox Text1{*this, "Text1"};  // name
  ui::TextBox Text2{*this, "Text2"};  // telephone
  ui::TextBox Text3{*this, "Text3"};  // slip number typed or scanned
  ui::Label Label4{*this, "Label4"};  // customer account, "0"
  ui::Label Label5{*this, "Label5"};  // selection total, under the "Prix" column
  ui::Label Label6{*this, "Label6"};  // user of the last line shown, "00"
  ui::Label Label7{*this, "Label7"};  // "1" while column 4 shows names
  ui::Grid g1{*this, "g1"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void lit_tableau();
  void rech_borderau(long bordereau);
  void recherche_nom(const std::string& debut);
  void recherche_client(int32_t client);
  // The entry box read as a scanned code.
  void recherche_cb();
  pressing_suivi::Affichage affiche_ligne(const std::string& periode, long k, const enr_journal_ventes_ext& e);
  void calcul_ttc();
  void clic_cellule(int ligne, int colonne);
  void double_clic(int ligne);
  void selectionne_tous();
  void selectionne_aucun();
  void arme_sortie_ligne();
  void efface_zones();
  void choisit_client();
  void lance_recherche_nom();
  void demande_bordereau();
  void entree_saisie();
  void valide_retours();
  void valide_sans_fact();
  void quitte_sans_valider();

  int lignes() const { return lignes_; }
  bool sortie_armee() const { return sortie_armee_; }
  const CAISSE::CumulTva& taux() const { return taux_; }

 protected:
  void load() override;
  void query_unload(int& cancel, int mode) override;

 private:
  void bouton(int i);
  void cherche(const pressing_suivi::Recherche& r);
  void marque_ligne(int ligne, bool choisie);
  bool ligne_active(int ligne) const;
  void ferme();
  int lignes_ = 0;
  bool sortie_armee_ = false;
  bool ferme_ = false;
  CAISSE::CumulTva taux_;
};
