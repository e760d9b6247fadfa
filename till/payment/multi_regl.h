// `multi_regl` ("Gestion des Règlements"): the payment of the ticket split over the twelve
// payment modes of records 2 to 13 of "W_CAI064.WDO", over internal payment cards (switch 114)
// and over meal vouchers read by barcode (switch 134), or the whole ticket on the customer's
// account. Modal; it writes no journal.
//
// In: g.total_ticket (due), g.repartition_reglement (pre-fill), g.texte_travail "#NOTCHCRED#" and
// g.reglement_credit_en_cours -1 (no credit choice), g.demande_ticket_resto "#TIR#" (meal-voucher
// slot current). Out after "Valider": g.code_reglement_special "#M#", g.repartition_reglement,
// g.cartes_paiement_utilisees, g.ligne_trop_percu, g.texte_rendu_especes, g.total_ticket raised
// by a credit note or overpayment kept; after "Crédit": g.code_reglement_special "CRE"; after
// Escape or the close box: g.code_reglement_special empty and `abandonnee` true.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/ui/grid.h"
#include "platform/ui/ui.h"

class multi_regl : public ui::Form {
 public:
  multi_regl();

  // The twelve slots.
  ui::ControlArray<ui::Shape> cadre{*this, "cadre"};
  ui::ControlArray<ui::Image> Image1{*this, "Image1"};
  ui::ControlArray<ui::Label> code{*this, "code"};
  ui::ControlArray<ui::Label> nom{*this, "nom"};
  ui::ControlArray<ui::TextBox> Text1{*this, "Text1"};
  // Amounts: due, payments, remaining, excess.
  ui::ControlArray<ui::Label> lib_montant{*this, "lib_montant"};
  ui::Label somme_due{*this, "somme_due"};
  ui::Label reglements{*this, "reglements"};
  ui::Label reste_du{*this, "reste_du"};
  ui::Label trop_percu{*this, "trop_percu"};
  ui::ControlArray<ui::Label> Label4{*this, "Label4"};  // the two fixed instructions
  // Credit on account.
  ui::Frame Frame1{*this, "Frame1"};
  ui::Label Label6{*this, "Label6"};
  // Card panel.
  ui::Frame Frame2{*this, "Frame2"};
  ui::Label Label7{*this, "Label7"};
  ui::Grid g1{*this, "g1"};
  // Meal-voucher panel.
  ui::Frame Frame3{*this, "Frame3"};
  ui::Label Label8{*this, "Label8"};
  ui::Label tot_tr{*this, "tot_tr"};
  ui::Label Label9{*this, "Label9"};
  ui::Grid g3{*this, "g3"};
  // Touch keypad and button bar.
  ui::PictureBox Picture2{*this, "Picture2"};
  ui::ControlArray<ui::Image> ifondc{*this, "ifondc"};
  ui::ControlArray<ui::Label> Label17{*this, "Label17"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void recalcul();
  void select_regl();
  // The card in g.saisie: refused when already listed, else looked up (recherche_carte).
  void utilise_carte_credit();
  void recherche_carte();
  // The 24-character meal voucher in g.texte_travail.
  void analyse_ticet();

  void valide();
  void credit();
  void solde();
  void efface();
  void calculatrice();
  void bouton(int index);
  int slot_courant() const { return courant_; }

  // The customer picker of the sale entry: its result line (customer number from character 82),
  // "" when nothing is chosen. Until the picker exists nothing is chosen.
  // Set by the change of payment of a recorded ticket: the card and meal-voucher panels stay
  // hidden, since only a sale's steps after the window debit them.
  static inline bool sans_paiements_differes = false;

  static inline std::function<std::string()> lit_cli = [] { return std::string(); };

  // True when the last window was left by Escape or its close box: nothing is paid, the
  // payment code is cleared and the caller keeps the ticket as it was.
  static inline bool abandonnee = false;

 protected:
  void load() override;
  void form_key_down(int& key_code, int shift) override;
  void form_key_press(int& key_ascii) override;
  void query_unload(int& cancel, int mode) override;

 private:
  void charge_modes();
  void place_slot(int i, int gauche, int haut);
  void prepare_cartes();
  void prepare_tickets();
  void rend_courant(int i);
  void normalise(int i);
  void touche_pave(int index);
  void ajoute_caractere(const std::string& c);
  void retire_caractere();
  void entree_slot_0(int& key_ascii);
  void lit_carte();
  void carte_client();
  void lit_ticket_resto();
  void clic_cartes();
  void clic_tickets();
  double valeur(int i) const;
  double total_cartes() const;

  int courant_ = 0;
  int slot_tir_ = -1;
  int switch_114_ = 0;
  int switch_134_ = 0;
  std::array<std::string, 12> codes_;
};
