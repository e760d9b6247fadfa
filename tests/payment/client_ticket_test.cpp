// The customer attached to the ticket: its labels (number, kitty, balance), the kitty notice,
// the tariff and discount it brings, the birthday notice, the detach and the discount label.
#include <gtest/gtest.h>

#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/bbignote.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "platform/ui/headless.h"
#include "tests/payment/lignes.h"
#include "till/payment/client_ticket.h"
#include "till/sales_screen/branche_ecran_vente.h"
#include "till/sales_screen/formcais1.h"
#include "till/ticket/courant.h"

namespace {

// Each test writes customers into the real customer file with client(), attaches one with
// attache(), then reads the result off the screen f and the globals g. Attaching again in the same
// test starts from whatever the previous attach left there, which is how the tests check that
// nothing carries over.
class ClientTicket : public ::testing::Test {
 protected:
  lignes::Dossier d;
  ui::HeadlessScope host;
  formcais1& f = ui::the<formcais1>();
  // A copy taken before SetUp replaces a hook. TearDown puts it back, because a test may install a
  // lambda that refers to its own local variables and must not be called once that test has ended.
  formcais1::Services services_avant = formcais1::services();

  void SetUp() override {
    branche_ecran_vente();
    ASSERT_TRUE(GES_CLI::ouvre_clients());
    g.devise_libelle = "€";
    // Nine filler characters, then names padded to ten, so month m starts at position 10 × m
    // counting from 1: Janvier at 10, Mars at 30.
    g.mois_noms = "xxxxxxxxx";
    for (const char* m : {"Janvier", "Février", "Mars", "Avril", "Mai", "Juin", "juillet", "Aout", "Septembre",
                          "Octobre", "Novembre", "Décembre"})
      g.mois_noms += txt::pad_right(m, 10);
    formcais1::services().verifie_fidelite = [] {};
  }
  void TearDown() override { formcais1::services() = services_avant; }

  // Customer n with its kitty (long zone 21-28), account (1-10), discount and birth zone.
  void client(int32_t n, const std::string& nom, const std::string& cagnotte, const std::string& compte,
              const std::string& remise = "", const std::string& naissance = "", const std::string& debut_longue = "") {
    // An ASSERT that fails in this helper leaves the helper only; the calling test goes on.
    recfile::File& fichier = GES_CLI::fichier_clients();
    enr_fiche fiche;
    fiche.code = txt::zeros(n, 4);
    fiche.nom = nom;
    fiche.remise = remise;
    fiche.zone_compte = std::string(126, ' ');
    ecrit_sous_champ(fiche.zone_compte, compte_fiche::solde, compte);
    fiche.zone_identite = txt::pad_right(naissance, 62);
    fiche.zone_longue = txt::pad_right(debut_longue, 280);
    // Written after the padding, over whatever debut_longue put in characters 21-28, so a prefix
    // passed by a test must fit in the first 20.
    ecrit_sous_champ(fiche.zone_longue, {21, 8}, cagnotte);
    // Record 1 is the head that holds the customer count, so customer n sits in record n + 1:
    // customer 12 in record 13.
    ASSERT_TRUE(fiche.write(fichier, n + 1));
    enr_fiche tete = enr_fiche::read(fichier, 1);
    // The count is only ever raised, so writing customer 4 after customer 12 keeps 12 within the
    // count.
    if (tete.nb_fiches < n) tete.nb_fiches = n;
    ASSERT_TRUE(tete.write(fichier, 1));
  }
  void attache(int32_t n) {
    // The customer number reaches valide_le_client through this global, so it has to be set before
    // the call.
    g.rang_client_ticket = n;
    client_ticket::valide_le_client();
  }
};

TEST_F(ClientTicket, LabelsKittyNoticeBalanceAndTariff) {
  m_switchi::ecrit_switch(198, 1);
  g.seuil_cagnotte = 5;
  // The account is stored with the opposite sign to the label: "-30" shows as a balance of 30.00.
  // The tariff is the 11 characters after the bracket, trailing blanks included.
  client(12, "Dupont", "12.50", "-30", "", "", "    [PRIX2      ");
  attache(12);
  EXPECT_EQ(f.Label7.caption(), "CPT:00012");
  EXPECT_TRUE(f.Label7.visible());
  EXPECT_EQ(f.afficafet1.caption(), "Cagnotte: 12.50 €");
  EXPECT_EQ(f.afficafet.caption(), "Solde: 30.00 €");
  EXPECT_EQ(f.Label21.caption(), "Solde: 30.00 €");
  EXPECT_EQ(f.Label20.caption(), "Cagnotte:\n12.50 €");
  EXPECT_TRUE(f.Frame1.visible());
  EXPECT_EQ(f.Frame1.left(), f.ticket2.left() + 600);
  EXPECT_EQ(f.Timer5.interval(), 5000);
  EXPECT_EQ(g.tarif_client, "PRIX2      ");

  // Below the threshold: the label, no notice; no kitty and no balance: blank labels.
  f.Frame1.set_visible(false);
  // The same kitty of 12.50 is now under the threshold. The frame was hidden just before, so
  // finding it visible would mean this attach had shown it.
  g.seuil_cagnotte = 20;
  attache(12);
  EXPECT_EQ(f.afficafet1.caption(), "Cagnotte: 12.50 €");
  EXPECT_FALSE(f.Frame1.visible());
  client(13, "Martin", "", "0");
  attache(13);
  EXPECT_EQ(f.afficafet1.caption(), "");
  EXPECT_EQ(f.afficafet.caption(), "");
  EXPECT_EQ(f.Label21.caption(), "");
  // Customer 13 has no bracketed tariff, and the PRIX2 of the customer before must not stay.
  EXPECT_EQ(g.tarif_client, "");

  g.mode_badges = 1;  // parameter 89 at 1: the balance shows even at 0
  attache(13);
  EXPECT_EQ(f.afficafet.caption(), "Solde: 0.00 €");
}

TEST_F(ClientTicket, ShortAttachStopsAfterTheBalance) {
  int verifications = 0;
  formcais1::services().verifie_fidelite = [&] { ++verifications; };
  client(2, "Martin", "", "-10", "", "10-03");
  m_switchi::ecrit_switch(31, 7);
  // This flag serves for one attach: the first stops after the balance and resets it, so the
  // second, with the same customer and switches, goes on to the loyalty check and the birthday
  // notice.
  client_ticket::client_par_carte = true;
  attache(2);
  EXPECT_FALSE(client_ticket::client_par_carte);
  EXPECT_EQ(f.afficafet.caption(), "Solde: 10.00 €");
  EXPECT_EQ(verifications, 0);
  EXPECT_FALSE(f.sig_cado.visible());
  attache(2);
  EXPECT_EQ(verifications, 1);
  EXPECT_TRUE(f.sig_cado.visible());  // the clock reads 15 March
  EXPECT_EQ(f.sig_cado.tooltip(), "Anniversaire le 10 Mars, il y a 5 Jours.");
  EXPECT_FALSE(f.sig_cado.picture().empty());
}

TEST_F(ClientTicket, NameBoxAndTheCustomersMessage) {
  m_switchi::ecrit_switch(76, 1);
  client(4, "Durand", "", "0");
  client(5, "Petit", "", "0");
  // Customer k's message is record k + 1; "1" at character 31 of its text asks for the window.
  ASSERT_TRUE(bbignote::ouvre_messages_clients());
  for (int32_t k : {4, 5}) {
    enr_memo_long m;
    m.texte = std::string(30, ' ') + (k == 4 ? "1" : "0") + "Rappeler la commande";
    ASSERT_TRUE(m.write(bbignote::fichier_messages_clients(), k + 1));
  }
  int montres = 0;
  std::string marque;  // what the window leaves in provi
  // Stands in for the message window: it counts its showings and leaves the current value of
  // marque in provi, blank at first and "OK" later.
  CAISSE::enregistre_ecran("minimess", [&] {
    ++montres;
    ressources().provi.set_caption(marque);
  });
  attache(4);
  EXPECT_EQ(montres, 1);
  EXPECT_EQ(f.Label18.caption(), "Durand");
  EXPECT_FALSE(f.Image4.picture().empty());
  attache(5);
  EXPECT_EQ(montres, 1);
  // A message just marked handled is not shown again, and the mark does not outlive the attach.
  ressources().provi.set_caption("OK");
  attache(4);
  EXPECT_EQ(montres, 1);
  EXPECT_EQ(ressources().provi.caption(), "");
  // Here the window itself leaves "OK". The attach has to clear it after the window closes, or the
  // next attach would take the message as handled and skip it.
  marque = "OK";
  attache(4);
  EXPECT_EQ(montres, 2);
  EXPECT_EQ(ressources().provi.caption(), "");
  // The registered lambda refers to local variables of this test, so it is withdrawn before they
  // disappear.
  CAISSE::enregistre_ecran("minimess", nullptr);
}

TEST_F(ClientTicket, PointsGiftFreeArticleOrDiscountOnTheNextOne) {
  std::string reponse;
  int offres = 0;
  // Stands in for the gift window, whose answer comes back through g.texte_travail.
  client_ticket::cadeau_points = [&] {
    ++offres;
    g.texte_travail = reponse;
  };
  m_switchi::ecrit_switch(57, 1);
  CAIS_INI::ecrit_parametre(17, "100");
  client(4, "Petit", "", "0");
  // client() has no argument for points, so the record is read back, given 120 points and
  // rewritten in place.
  enr_fiche fiche = GES_CLI::lit_fiche_client(4);
  ecrit_sous_champ(fiche.zone_compte, compte_fiche::points_client, "120");
  ASSERT_TRUE(fiche.write(GES_CLI::fichier_clients(), 5));
  client(5, "Bas", "", "0");  // no points: nothing offered

  reponse = "**Rem:10";
  attache(4);
  EXPECT_EQ(g.remise_client, 10);
  EXPECT_EQ(f.Label4.caption(), "Remise:10%");
  EXPECT_EQ(g.remise_unique, -1);
  // The effects of the first answer are undone by hand, so that what follows can only come from
  // the second.
  g.remise_client = 0;
  g.remise_unique = 0;
  ticket::courant().marque_gratuit(false);
  reponse = "##BG##";
  attache(4);
  EXPECT_TRUE(f.prdgratuit.visible());
  EXPECT_EQ(f.prdgratuit.caption(), "Produit GRATUIT");
  EXPECT_EQ(g.remise_client, 0);
  attache(5);
  // Three attaches but two offers: customer 5, without points, got none.
  EXPECT_EQ(offres, 2);
  // TearDown does not restore this hook, and the lambda refers to local variables.
  client_ticket::cadeau_points = nullptr;
}

TEST_F(ClientTicket, BirthdayNoticeWithinTheWindowOnly) {
  struct Cas {
    dates::Date jour;
    std::string naissance;
    std::string avis;
  } cas[] = {
      {{2026, 3, 15}, "10-03", "Anniversaire le 10 Mars, il y a 5 Jours."},
      {{2026, 3, 11}, "10-03", "Anniversaire le 10 Mars, Hier."},
      {{2026, 3, 10}, "10-03", "Anniversaire le 10 Mars, Aujourd'hui."},
      {{2026, 3, 9}, "10-03", "Anniversaire le 10 Mars, Demain !"},
      {{2026, 3, 5}, "10-03", "Anniversaire le 10 Mars, dans 5 Jours."},
      {{2026, 3, 18}, "10-03", ""},
      {{2026, 1, 2}, "31-12", ""},  // the window does not cross the year's end
      {{2026, 12, 30}, "02-01", ""},
      {{2026, 3, 2}, "31-02", "Anniversaire le 03 Mars, Demain !"},  // 31 February rolls into March
      {{2026, 3, 15}, "      ", ""},
  };
  // The day is passed in, so the clock plays no part. With a window of 7, a birthday on 10 March
  // is told on the 15th, 5 days after, but not on the 18th, 8 days after.
  for (const Cas& c : cas)
    EXPECT_EQ(client_ticket::avis_anniversaire(c.naissance, c.jour, 7), c.avis) << c.naissance;
}

TEST_F(ClientTicket, DiscountComesAndGoesWithTheCustomerUnderSwitch50) {
  struct Cas {
    double remise;
    std::string libelle;
    double coef;
  } cas[] = {{10, "Remise:10%", 0.9}, {-5, "Majore:5%", 1.05}, {12.6, "Remise:13%", 0.874}};
  // The coefficient is 1 - discount / 100, and a negative discount is a surcharge: -5 gives 1.05.
  // Only the label is rounded: 12.6 reads 13% while the coefficient stays 0.874.
  for (const Cas& c : cas) {
    g.remise_client = c.remise;
    client_ticket::affiche_remise();
    EXPECT_EQ(f.Label4.caption(), c.libelle);
    EXPECT_TRUE(f.Label4.visible());
    EXPECT_NEAR(g.coef_remise, c.coef, 1e-9);
  }
  g.remise_client = 0;
  client_ticket::affiche_remise();
  EXPECT_FALSE(f.Label4.visible());
  EXPECT_EQ(g.coef_remise, 1);

  client(3, "Durand", "5.00", "-8", "15");
  attache(3);  // switch 50 off: the customer's discount stays on the card
  EXPECT_EQ(g.remise_client, 0);
  m_switchi::ecrit_switch(50, 1);
  m_switchi::ecrit_switch(198, 1);
  attache(3);
  EXPECT_EQ(g.remise_client, 15);
  EXPECT_EQ(f.Label4.caption(), "Remise:15%");
  g.remise_client = 20;  // set by hand in the discounts window
  // The detach drops the discount even though 20 no longer matches the customer's own 15.
  client_ticket::annule_le_client();
  EXPECT_EQ(g.remise_client, 0);
  EXPECT_FALSE(f.Label4.visible());
  EXPECT_EQ(g.rang_client_ticket, 0);
  EXPECT_EQ(g.tarif_client, "");
  // The kitty of 5.00 and the balance of 8.00 belonged to the detached customer and must not
  // remain on the screen.
  for (const ui::Label* l : {&f.Label7, &f.Label10, &f.afficafet, &f.afficafet1, &f.Label21})
    EXPECT_EQ(l->caption(), "") << l->name();
  EXPECT_FALSE(f.Label7.visible());
}

}  // namespace
