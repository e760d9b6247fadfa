// The sales screen's amounts once a ticket has ended: whatever ended it (a deposit cancelled or
// recorded, a sale whose screen was reloaded after the tools menu, where credit notes are made),
// an empty ticket shows nothing due on the subtotal, the large display and the second screen.
#include "common/display/affig.h"
#include "common/keypads/calculatrice.h"
#include "tests/payment_keys/fixture.h"
#include "till/payment/reglement.h"

namespace {

class Montants : public Touches {
 protected:
  void SetUp() override {
    Touches::SetUp();
    g.format_montant = "0.00";
    g.mode_affichage_total = 1;
    g.afficheur_texte = 1;
    g.second_ecran_actif = -1;
    // The amounts drawn as the till draws them, and the order's end its own.
    formcais1::services().affiche_afficheur = [] { ui::the<formcais1>().affiche_afficheur(); };
    formcais1::voisins().fin_de_commande = [] { ui::the<formcais1>().fin_de_commande(); };
  }
  void TearDown() override {
    ui::the<affig>().unload();
    Touches::TearDown();
  }

  // A deposit of `total` on screen, its amounts drawn.
  void depot_en_cours(double total) {
    g.mode_commande = -1;
    g.depot_pressing_ouvert = -1;
    ASSERT_TRUE(ticket::courant().ouvre());
    ticket_ouvert(total);
    g.montant_affiche = formate_montant(total, g.format_montant);
    f.affiche_afficheur();
    ASSERT_EQ(f.ppu2.caption(), formate_montant(total, g.format_montant));
  }

  // Nothing due anywhere the amounts are shown.
  void rien_a_payer() {
    EXPECT_EQ(ticket::courant().nombre_lignes(), 0);
    EXPECT_EQ(f.ppu2.caption(), "0.00");
    EXPECT_EQ(txt::trim(f.affiledd.caption()), "0.00");
    EXPECT_EQ(txt::trim(ui::the<affig>().affic2.caption()), "0.00");
    EXPECT_EQ(txt::trim(ui::the<affig>().affic3.caption()), "0.00 " + g.devise_libelle);
    EXPECT_DOUBLE_EQ(ticket::courant().total(), 0);
  }
};

TEST_F(Montants, ADepositCancelledOrRecordedLeavesAnEmptyTicketWithNothingDue) {
  struct Cas {
    const char* nom;
    int touche;  // the order bar: 0 "Valide Saisie", 1 "Annule Saisie"
    double total;
  };
  for (const Cas& c : {Cas{"annulé", 1, 101}, Cas{"enregistré", 0, 11.5}}) {
    SCOPED_TRACE(c.nom);
    depot_en_cours(c.total);
    f.bt_regl_Click(c.touche);
    EXPECT_EQ(g.depot_pressing_ouvert, 0);
    rien_a_payer();
    // The next deposit opens on nothing due.
    f.ouvre_tic_pressing();
    EXPECT_EQ(g.depot_pressing_ouvert, -1);
    EXPECT_EQ(f.ppu2.caption(), "0.00");
    EXPECT_EQ(txt::trim(f.affiledd.caption()), "0.00");
    f.fin_de_commande();
  }
}

// The tools menu, where a credit note is made from the ticket list, unloads the sales screen and
// shows it again: the last ticket's lines are gone, and so is its total.
TEST_F(Montants, TheScreenShownAgainAfterASaleShowsNothingDue) {
  ASSERT_TRUE(ticket::courant().ouvre());
  ticket_ouvert(55);
  g.montant_affiche = "55.00";
  f.affiche_afficheur();
  ASSERT_EQ(f.ppu2.caption(), "55.00");
  // The sale is journalled: the ticket closes, its lines stay on screen with their total.
  ticket::courant().passe(ticket::Etat::ferme);
  g.total_ticket = 0;
  EXPECT_EQ(f.ppu2.caption(), "55.00");
  g.preparation_faite = -1;
  f.unload();
  f.show();
  rien_a_payer();
}

}  // namespace
