// `commad` ("Commandes en cours"): the open orders of every post, one row each, sorted by
// delivery or order date, searched and filtered by customer. "Valider" takes the chosen order
// back to be cashed ("OK"), "Corriger" to be changed ("OK-MODIFS", g.commande_a_modifier = its
// key): the order's texts go to formcais1.List1 and its records are withdrawn under the order
// file's lock. An order another post took meanwhile is refused and the list read again.
// "Annnuler" or Escape answers "NO". Switches 189-191 are its settings.
#pragma once

#include <string>
#include <vector>

#include "common/stores/m_switchi.h"
#include "platform/ui/ui.h"
#include "till/held_tickets/commad_liste.h"

class commad : public ui::Form {
 public:
  commad();

  ui::Grid g1{*this, "g1"};
  ui::Label Label1{*this, "Label1"};
  ui::Image Picture1{*this, "Picture1"};  // scroll up
  ui::Image Picture2{*this, "Picture2"};  // scroll down
  ui::Frame Frame1{*this, "Frame1"};      // "Paramétrage"
  ui::ControlArray<ui::CheckBox> checkv{*this, "checkv"};
  ui::ControlArray<ui::Image> oui{*this, "oui"};
  ui::ControlArray<ui::Label> Label2{*this, "Label2"};  // the settings' captions
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void charge_liste();
  void choisit(int ligne);
  void rappelle_commande();
  void corrige_commande();
  void annule_choix();
  void recherche_commande();
  void affiche_param();
  void affiche_oui();
  void ferme_param();
  // "Imprimer": the A4 list of every open order of every post (of a delivery period chosen
  // with `ch_perio` when orders carry a delivery date), after a confirmation.
  void imprime_liste_commandes();
  // Takes the chosen order back; false when none is chosen or another post took it.
  bool transfert_ticket_caisse();

  // Lines a failed listing could not read, for the tests.
  const std::vector<commad_liste::Rangee>& rangees() const { return rangees_; }

 protected:
  void load() override;
  void form_key_down(int& key_code, int shift) override;

 private:
  void bouton(int i);
  void montre_fin_commad(bool visible);
  std::vector<commad_liste::Rangee> rangees_;
  std::string recherche_;
  m_switchi::Lus lus_;  // the switches as read at opening; the end writes through it
};
