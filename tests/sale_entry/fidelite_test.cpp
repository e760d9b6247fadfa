// The loyalty state of a customer on the sales screen: its points, the gift offer that takes
// points off the card in the file, the "$" look-up of another customer and the stamp card.
#include <deque>

#include "common/datafiles/GES_CLI.h"
#include "fixture.h"

namespace {

using Reponse = std::function<void(ui::Driver&)>;

const Reponse kOui = [](ui::Driver& d) { d.click("bt_prog", 6); };
const Reponse kNon = [](ui::Driver& d) { d.click("bt_prog", 4); };
const Reponse kOk = [](ui::Driver& d) { d.key(ui::vbKeyReturn); };
// The number is captured by value because the reply runs later, when its box opens.
Reponse tape(const std::string& nombre) {
  return [nombre](ui::Driver& d) {
    d.control("Text2").set_text(nombre);
    d.click("bt_prog", 6);
  };
}

class Fidelite : public VenteTest {
 protected:
  // A test queues its replies before it acts, and each box that opens takes the next one. The
  // order must therefore follow the dialogue exactly, including the boxes that only need an
  // acknowledgement.
  std::deque<Reponse> suite;  // the answers to the message boxes, in order

  void SetUp() override {
    VenteTest::SetUp();
    ASSERT_TRUE(GES_CLI::ouvre_clients());
    reponse = [this](ui::Driver& d) {
      // A box beyond the script fails with its own text instead of popping an empty queue.
      ASSERT_FALSE(suite.empty()) << "question de trop : " << g.msg_texte;
      // The reply is copied and removed before it runs, so that a box opened while it is still
      // running finds the following reply at the front.
      Reponse r = suite.front();
      suite.pop_front();
      r(d);
    };
    g.seuil_fidelite = 100;
    CAIS_INI::ecrit_parametre(1957, "1");
  }

  // Attaches customer n as the ticket's and runs the check.
  void verifie(int32_t n) {
    g.rang_client_ticket = n;
    g.fiche_client = GES_CLI::lit_fiche_client(n);
    vente::verifie_fidelite();
  }
  std::string points_sur_disque(int32_t n) {
    // Returned as stored, padded with blanks to eight characters, which is why the tests compare
    // with "70      ".
    return lit_sous_champ(GES_CLI::lit_fiche_client(n).zone_compte, compte_fiche::points_client);
  }
  std::vector<std::string> textes() const {
    std::vector<std::string> t;
    for (const auto& m : messages) t.push_back(m.texte);
    return t;
  }
};

const std::string kOffre120 = "ON|Ce client possède 120 Points, Voulez-vous décompter des points pour offrir un cadeau ?";
const std::string kCombien120 = "Entrez le nb de points à décompter ou annuler ?|120";

TEST_F(Fidelite, NoPointsNothingShownNothingAsked) {
  client(2, "0002", "Martin", "0");
  // Leftovers of an earlier customer are put on the screen first, so that the check has something
  // to clear.
  f.Label11.set_caption("ancien");
  f.Image3.set_visible(true);
  verifie(2);
  EXPECT_EQ(f.Label11.caption(), "");
  EXPECT_FALSE(f.Image3.visible());
  EXPECT_TRUE(messages.empty());

  client(3, "0003", "Durand", "99");  // below parameter 17: shown, no question
  verifie(3);
  EXPECT_EQ(f.Label11.caption(), "99");
  EXPECT_TRUE(f.Image3.visible());
  EXPECT_TRUE(messages.empty());
}

TEST_F(Fidelite, TheGiftTakesPointsOffTheCardInTheFile) {
  client(2, "0002", "Martin", "120");
  // 150 exceeds the 120 points and is refused with a message; 0 and an empty entry bring the offer
  // back without one; 50 is accepted and leaves 120 - 50 = 70.
  suite = {kOui, tape("150"), kOk, kOui, tape("0"), kOui, tape(""), kOui, tape("50")};
  verifie(2);
  EXPECT_EQ(textes(), (std::vector<std::string>{kOffre120, kCombien120, "Valeur incorrecte !", kOffre120, kCombien120,
                                                kOffre120, kCombien120, kOffre120, kCombien120}));
  EXPECT_EQ(messages[0].mode, 4);
  EXPECT_EQ(points_sur_disque(2), "70      ");
  EXPECT_EQ(f.Label11.caption(), "70");
  EXPECT_TRUE(f.Image3.visible());
  EXPECT_EQ(txt::trim(GES_CLI::lit_fiche_client(2).nom), "Martin");

  messages.clear();
  suite = {kNon};
  client(3, "0003", "Durand", "120");
  verifie(3);
  EXPECT_EQ(textes(), std::vector<std::string>{kOffre120});
  EXPECT_EQ(points_sur_disque(3), "120     ");
}

// Another post spent points since the card was read: the file's points decide.
TEST_F(Fidelite, PointsSpentElsewhereMeanwhileAreNotDeductedTwice) {
  client(2, "0002", "Martin", "120");
  suite = {kOui,
           [](ui::Driver& d) {
             // This reply plays the other post: between the offer and the deduction it rewrites
             // customer 2's card, held in record 3, with 30 points and a phone number. The 50
             // typed next would fit the 120 read earlier but not the 30 now in the file.
             enr_fiche autre = GES_CLI::lit_fiche_client(2);
             ecrit_sous_champ(autre.zone_compte, compte_fiche::points_client, "30");
             autre.telephone = "0102030405";
             ASSERT_TRUE(autre.write(GES_CLI::fichier_clients(), 3));
             tape("50")(d);
           },
           kOk, kNon};
  verifie(2);
  ASSERT_EQ(messages.size(), 4u);
  EXPECT_EQ(messages[2].texte, "Valeur incorrecte !");
  // The repeated offer shows the points just read from the file, and it comes back even though 30
  // is below the threshold of 100.
  EXPECT_EQ(messages[3].texte,
            "ON|Ce client possède 30 Points, Voulez-vous décompter des points pour offrir un cadeau ?");
  const enr_fiche apres = GES_CLI::lit_fiche_client(2);
  EXPECT_EQ(lit_sous_champ(apres.zone_compte, compte_fiche::points_client), "30      ");
  // The phone number written meanwhile survives, so the stale card in memory was not saved over
  // the newer one.
  EXPECT_EQ(txt::trim(apres.telephone), "0102030405");
  EXPECT_EQ(f.Label11.caption(), "30");
}

TEST_F(Fidelite, TheLookUpOfAnotherCustomerDeductsFromItsOwnCard) {
  // The ticket's customer is above the threshold too, so a deduction from the wrong card would
  // show up as a change to these 200 points.
  client(5, "0005", "Ticket", "200");
  client(12, "0012", "Cherché", "120");
  formcais1::services().verifie_fidelite = vente::verifie_fidelite;
  g.rang_client_ticket = 5;
  g.fiche_client = GES_CLI::lit_fiche_client(5);
  suite = {kOui, tape("50")};
  g.saisie = "$12";
  f.traite_touche_saisie(10);
  EXPECT_EQ(textes(), (std::vector<std::string>{kOffre120, kCombien120}));
  EXPECT_EQ(points_sur_disque(12), "70      ");
  EXPECT_EQ(points_sur_disque(5), "200     ");
  // The look-up's customer number is back to 0, and the card in memory is again that of customer
  // 5.
  EXPECT_EQ(g.client_fidelite, 0);
  // The ticket's customer card is still the ticket's.
  EXPECT_EQ(txt::trim(g.fiche_client.nom), "Ticket");
  EXPECT_EQ(txt::trim(lit_sous_champ(g.fiche_client.zone_compte, compte_fiche::points_client)), "200");
}

TEST_F(Fidelite, StampCardWithSwitch27) {
  m_switchi::ecrit_switch(27, 1);
  client(2, "0002", "Martin");
  struct Cas {
    std::string regles, tampons, cumul;
    bool visible;
    std::string taux;
  } cas[] = {
      {"4:010:0:5", "#20#", "", true, "( 5 % )"},
      {"4:010:0:5", "#19#", "", false, "( 5 % )"},
      {"4:010:1:5", "#20#", "200.00", true, "10.00 €"},
  };
  for (const Cas& c : cas) {
    g.regles_fidelite = c.regles;
    // The card is read again for each case and changed only in memory, so no stamps or totals
    // carry over from the previous case.
    g.fiche_client = GES_CLI::lit_fiche_client(2);
    g.fiche_client.zone_longue = txt::pad_right(c.tampons, 280);
    ecrit_sous_champ(g.fiche_client.zone_compte, compte_fiche::cumul_fidelite, c.cumul);
    g.rang_client_ticket = 2;
    vente::verifie_fidelite();
    EXPECT_EQ(f.sig_fidelite.visible(), c.visible) << c.tampons;
    EXPECT_EQ(f.sig_fidelite1.visible(), c.visible) << c.tampons;
    EXPECT_EQ(f.sig_fidelite.caption(), "FIDELITE");
    EXPECT_EQ(f.sig_fidelite1.caption(), c.taux) << c.regles;
  }
}

}  // namespace
