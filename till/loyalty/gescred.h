// `gescred` ("Gestion des Crédits / Acomptes"): a ticket paid on the customer's account, modal,
// shown by the validation. The cashier checks, picks, creates or corrects the ticket's customer,
// sees the balance before and after, and confirms ("Valider" writes the amount owed) or cancels
// ("#ANNUCRED#" in g.texte_travail). In: g.code_reglement_ticket ("CRE" puts the total on the
// account, anything else takes it off), g.rang_client_ticket (0: none), g.total_ticket. Out:
// g.rang_client_ticket (changed by a pick or a creation at once), g.nb_clients on "Valider".
#pragma once

#include <cstdint>
#include <string>

#include "common/datafiles/datafile_records.h"
#include "common/datafiles/note_reserves.h"
#include "platform/ui/ui.h"

// The customer account: the amount owed in positions 1-10 of the zone at 304, shown as a balance
// with its sign changed.
namespace compte_client {

struct Soldes {
  double avant = 0;  // minus the amount owed
  double somme = 0;  // minus the total when it is put on the account, the total otherwise
  double apres = 0;
};
double montant_du(const enr_fiche& fiche);
Soldes soldes(double du, double total, bool debit);
// The amount owed after the ticket, as written in the card; "" when it needs more than the 10
// characters of its field.
std::string nouveau_du(double du, double total, bool debit);

// The move "Valider" last wrote to a customer's account: the customer (0: none since reset) and
// what the amount owed rose by (negative when it fell). The validation notes it with the ticket.
struct Mouvement {
  int32_t client = 0;
  double du = 0;
  std::string avant, apres;  // the balance field before and after, as written
};
Mouvement& dernier_mouvement();

// "Valider" notes its move (ticket g.numero_ticket) in the post's note of reservations
// (note_reserves) before it writes the account, so that a till stopped before the ticket's end
// puts the account right at its next start (reserves_ticket).
note_reserves::Entree entree_credit(int32_t client, const std::string& avant, const std::string& apres);

}  // namespace compte_client

class gescred : public ui::Form {
 public:
  gescred();

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::Label Label1{*this, "Label1"};  // what to check
  ui::Label Label2{*this, "Label2"};  // captions of the boxes
  ui::Label Label3{*this, "Label3"};
  ui::Label Label4{*this, "Label4"};
  ui::Label Label5{*this, "Label5"};
  ui::Label Label6{*this, "Label6"};
  ui::Label Label7{*this, "Label7"};
  ui::TextBox Text1{*this, "Text1"};  // name
  ui::TextBox Text2{*this, "Text2"};  // address lines
  ui::TextBox Text3{*this, "Text3"};
  ui::TextBox Text4{*this, "Text4"};  // post code and town
  ui::TextBox Text5{*this, "Text5"};  // phone
  ui::ComboBox Combo11{*this, "Combo11"};  // title, free text
  ui::ControlArray<ui::Label> Label10{*this, "Label10"};  // what each button does
  ui::Label Label19{*this, "Label19"};  // " Solde actuel avant l'opération"
  ui::Label Label15{*this, "Label15"};
  ui::Label Label17{*this, "Label17"};  // " Somme à débiter " / " Somme à créditer"
  ui::Label Label16{*this, "Label16"};
  ui::Label Label20{*this, "Label20"};  // " Solde final aprés validation"
  ui::Label Label18{*this, "Label18"};
  ui::Label Label9{*this, "Label9"};    // what the operation does
  ui::Label Label21{*this, "Label21"};  // "deja" once a customer was picked here
  ui::Image Image1{*this, "Image1"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // Locks the boxes while g.valeur_travail is not 0.
  void validet();
  // The boxes into the ticket customer's card (nothing without a customer).
  void sauve_don();
  // 0 Valider, 1 Annuler, 2 Corriger, 3 Recherc., 4 Créer.
  void bouton(int i);

  // True when the window, opened without a customer, closed because its customer list was left
  // without a pick (Escape): g.texte_travail is "#ANNUCRED#" and the whole payment is given up.
  static inline bool sans_client = false;

 protected:
  void load() override;
  // The close box and Alt+F4 cancel the payment on account, as "Annuler" does: the ticket is
  // never recorded on the account without its balance written.
  void query_unload(int& cancel, int mode) override;

 private:
  void charge();
  void valide();
  void annule();
  void corrige();
  void recherche();
  void cree();
  // Copies the boxes into `fiche`.
  void copie_champs(enr_fiche& fiche) const;
};
