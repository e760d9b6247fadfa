// The immediate loyalty pot offered at a payment key: the questions, the deduction line, the
// total and the tax of its rate, and the pot emptied in the customer file as it stands now.
#include <filesystem>

#include "common/base/recfile.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/note_reserves.h"
#include "fixture.h"
#include "tests/support/arret_ecriture.h"
#include "tests/support/evenements.h"
#include "till/ticket/courant.h"
#include "till/held_tickets/coupure.h"
#include "till/held_tickets/ecran_modules.h"
#include "till/held_tickets/secoupure.h"
#include "till/sale_entry/vente.h"
#include "till/held_tickets/fidelite_immediate.h"
#include "till/sale_entry/reserves_ticket.h"

namespace {

using testsupport::read_all;

const std::string kOffre = "ON|Vous disposez d'une cagnotte de 15.00 EUR, voulez vous l'utiliser ?\r\n"
                           "Attention, ce ticket ne pourra pas faire l'objet d'un éventuel avoir !";
const std::string kPerdue = "Attention, la cagnotte est supérieure à votre ticket la différence sera perdue, confirmez ?";

class Cagnotte : public EcranCaisse {
 protected:
  static constexpr int client = 5;

  void SetUp() override {
    EcranCaisse::SetUp();
    CAIS_INI::ecrit_parametre(1948, "1 2      20.00");
    CAIS_INI::ecrit_parametre(1949, "50");
    CAIS_INI::ecrit_parametre(1966, "     B");
    CAIS_INI::ecrit_parametre(1967, "Cagnotte");
    g.devise_libelle = "EUR";
    g.tab_taux_tva[0] = 5.5;
    g.tab_taux_tva[1] = 20;
    g.total_ticket = 40;
    g.nb_taux_presents = 1;
    g.taux_presents[1] = 20;
    g.cumul_tva_base[1] = 33.33;
    g.cumul_tva_taxe[1] = 6.67;
    pot("30.00");
  }
  void TearDown() override {
    reserves_ticket::garde();
    EcranCaisse::TearDown();
  }
  // Customer 5 with that pot, in the file and attached to the ticket as loaded.
  void pot(const std::string& montant) {
    recfile::File clients(d.donnees.file(GES_CLI::nom_clients), enr_fiche::size);
    enr_fiche c;
    c.nb_fiches = client;
    ASSERT_TRUE(c.write(clients, 1));
    c = enr_fiche{};
    c.code = "0005";
    c.nom = "Dupont";
    c.zone_compte = std::string(126, ' ');
    ecrit_sous_champ(c.zone_compte, compte_fiche::cumul_fidelite, txt::pad_left(montant, 10));
    ecrit_sous_champ(c.zone_compte, compte_fiche::points_client, "12");
    ASSERT_TRUE(c.write(clients, client + 1));
    g.fiche_client = c;
    g.rang_client_ticket = client;
  }
  std::string fiche() const { return enr(read_all(d.donnees.file(GES_CLI::nom_clients)), client + 1, 1024); }
};

TEST_F(Cagnotte, AcceptedThePotLowersTheTicketAndIsEmptiedAtOnce) {
  // Another post changed the card since it was loaded: its change stays.
  {
    recfile::File clients(d.donnees.file(GES_CLI::nom_clients), enr_fiche::size);
    enr_fiche c = enr_fiche::read(clients, client + 1);
    c.telephone = "0102030405";
    ASSERT_TRUE(c.write(clients, client + 1));
  }
  g.suffixe_ligne = "~P~merci~";
  fidelite_immediate::verifie_si_fidelite_immediate();
  EXPECT_EQ(messages, std::vector<std::string>{kOffre});
  ASSERT_EQ(f.ticket.list_count(), 1);
  EXPECT_EQ(f.ticket.list(0), txt::pad_right("Cagnotte", 20) + "-" + "   15.00" + " " + "B" + std::string(18, ' ') +
                                  "#>15.00| ~P~merci~");
  EXPECT_EQ(g.suffixe_ligne, "");
  EXPECT_DOUBLE_EQ(g.total_ticket, 25);
  EXPECT_EQ(g.nb_taux_presents, 1);
  EXPECT_NEAR(g.cumul_tva_base[1], 33.33 - 12.5, 1e-9);
  EXPECT_NEAR(g.cumul_tva_taxe[1], 6.67 - 2.5, 1e-9);
  const enr_fiche c = enr_fiche::decode(fiche());
  EXPECT_EQ(lit_sous_champ(c.zone_compte, compte_fiche::cumul_fidelite), std::string(10, ' '));
  EXPECT_EQ(txt::trim(lit_sous_champ(c.zone_compte, compte_fiche::points_client)), "12");
  EXPECT_EQ(txt::trim(c.telephone), "0102030405");
  EXPECT_EQ(lit_sous_champ(g.fiche_client.zone_compte, compte_fiche::cumul_fidelite), std::string(10, ' '));

  // The pot is gone: the next key offers nothing.
  fidelite_immediate::verifie_si_fidelite_immediate();
  EXPECT_EQ(messages.size(), 1u);
}

// The card on disk is the one that counts: a pot another post lowered meanwhile caps the
// deduction, and a pot already spent gives none.
TEST_F(Cagnotte, ThePotOnDiskCapsTheDeduction) {
  struct Cas {
    std::string sur_disque;
    double deduit;
  };
  for (const Cas& c : {Cas{"10.00", 5}, Cas{"", 0}}) {
    SCOPED_TRACE(c.sur_disque);
    ticket::courant().vide_lignes();
    messages.clear();
    g.total_ticket = 40;
    pot("30.00");
    const enr_fiche en_memoire = g.fiche_client;
    pot(c.sur_disque);
    g.fiche_client = en_memoire;
    fidelite_immediate::verifie_si_fidelite_immediate();
    EXPECT_EQ(messages, std::vector<std::string>{kOffre});
    EXPECT_DOUBLE_EQ(g.total_ticket, 40 - c.deduit);
    EXPECT_EQ(f.ticket.list_count(), c.deduit > 0 ? 1 : 0);
    EXPECT_EQ(lit_sous_champ(enr_fiche::decode(fiche()).zone_compte, compte_fiche::cumul_fidelite),
              std::string(10, ' '));
  }
}

// The pot a ticket took goes back to the card when the ticket is dropped unjournalled (an order
// cancelled), added to what the card holds by then; a ticket journalled or held keeps it spent.
TEST_F(Cagnotte, APotTakenByADroppedTicketGoesBack) {
  fidelite_immediate::verifie_si_fidelite_immediate();
  ASSERT_EQ(f.ticket.list_count(), 1);
  ASSERT_EQ(reserves_ticket::en_cours().size(), 1u);
  {
    recfile::File clients(d.donnees.file(GES_CLI::nom_clients), enr_fiche::size);
    enr_fiche c = enr_fiche::read(clients, client + 1);
    ecrit_sous_champ(c.zone_compte, compte_fiche::cumul_fidelite, "2.00");  // earned meanwhile elsewhere
    ASSERT_TRUE(c.write(clients, client + 1));
  }
  ecran_modules::annulation_commande_annulation();
  EXPECT_EQ(txt::trim(lit_sous_champ(enr_fiche::decode(fiche()).zone_compte, compte_fiche::cumul_fidelite)), "32.00");
  EXPECT_TRUE(reserves_ticket::en_cours().empty());

  pot("30.00");
  ticket::courant().vide_lignes();
  g.total_ticket = 40;
  fidelite_immediate::verifie_si_fidelite_immediate();
  f.raz_donnees_ticket();
  reserves_ticket::rend_reserves_ticket();
  EXPECT_EQ(lit_sous_champ(enr_fiche::decode(fiche()).zone_compte, compte_fiche::cumul_fidelite), std::string(10, ' '));
}

TEST_F(Cagnotte, RefusedNothingChangesAndTheNextKeyAsksAgain) {
  reponse = 7;
  const std::string avant = fiche();
  fidelite_immediate::verifie_si_fidelite_immediate();
  fidelite_immediate::verifie_si_fidelite_immediate();
  EXPECT_EQ(messages, (std::vector<std::string>{kOffre, kOffre}));
  EXPECT_EQ(f.ticket.list_count(), 0);
  EXPECT_DOUBLE_EQ(g.total_ticket, 40);
  EXPECT_EQ(fiche(), avant);
}

TEST_F(Cagnotte, OfferedFromTheThresholdOnly) {
  struct Cas {
    std::string pot, regle;
    int32_t client;
    bool offert;
  };
  const Cas cas[] = {
      {"20.00", "1 2      20.00", client, true},  {"19.99", "1 2      20.00", client, false},
      {"30.00", "0 2      20.00", client, false}, {"30.00", "1 1      20.00", client, false},
      {"30.00", "1 2      20.00", 0, false},      {"", "1 2", client, false},  // an empty pot gives nothing
  };
  reponse = 7;
  for (const Cas& c : cas) {
    messages.clear();
    pot(c.pot);
    g.rang_client_ticket = c.client;
    CAIS_INI::ecrit_parametre(1948, c.regle);
    fidelite_immediate::verifie_si_fidelite_immediate();
    EXPECT_EQ(messages.size(), c.offert ? 1u : 0u) << c.pot << " " << c.regle << " " << c.client;
  }
}

TEST_F(Cagnotte, APotAboveTheTicketIsCutToItsTotalWithANewRate) {
  g.total_ticket = 10;
  CAIS_INI::ecrit_parametre(1966, "      ");  // family A, 5.5 %, not yet on the ticket
  fidelite_immediate::verifie_si_fidelite_immediate();
  EXPECT_EQ(messages, (std::vector<std::string>{kOffre, kPerdue}));
  ASSERT_EQ(f.ticket.list_count(), 1);
  EXPECT_EQ(txt::mid(f.ticket.list(0), 21, 11), "-   10.00 A");
  EXPECT_DOUBLE_EQ(g.total_ticket, 0);
  ASSERT_EQ(g.nb_taux_presents, 2);
  EXPECT_DOUBLE_EQ(g.taux_presents[2], 5.5);
  EXPECT_NEAR(g.cumul_tva_base[2], -9.48, 1e-9);
  EXPECT_NEAR(g.cumul_tva_taxe[2], -0.52, 1e-9);
  EXPECT_DOUBLE_EQ(g.cumul_tva_base[1], 33.33);
  EXPECT_TRUE(txt::trim(lit_sous_champ(enr_fiche::decode(fiche()).zone_compte, compte_fiche::cumul_fidelite)).empty());

  // Refused at the second question: nothing happens.
  ticket::courant().vide_lignes();
  pot("30.00");
  const std::string avant = fiche();
  g.total_ticket = 10;
  reponses = {6, 7};
  fidelite_immediate::verifie_si_fidelite_immediate();
  EXPECT_EQ(f.ticket.list_count(), 0);
  EXPECT_DOUBLE_EQ(g.total_ticket, 10);
  EXPECT_EQ(g.nb_taux_presents, 2);
  EXPECT_EQ(fiche(), avant);
}

// A till stopped at each write point of the pot's use, then started again: the ticket offered
// back holds the pot while its line is on it, and cancelled, the card gets it back; stopped
// before, it is back at the start. The card always ends with its pot, told back once at most.
TEST_F(Cagnotte, APotTakenByAStoppedTicketIsGivenBackWhenTheTicketIsCancelledAfterTheRestart) {
  const vente::Relais avant = vente::relais();
  vente::relais().journal_coupure = vente::relais_par_defaut().journal_coupure;
  size_t rendus_avant = 0;
  const auto rendus = [&] {
    size_t n = 0;
    const std::vector<std::string> h3 = testsupport::messages_evenements("H3");
    for (size_t i = rendus_avant; i < h3.size(); ++i) n += h3[i] == "Rendu cagnotte client 5 30.00";
    return n;
  };
  const auto cagnotte = [&] {
    return lit_sous_champ(enr_fiche::decode(fiche()).zone_compte, compte_fiche::cumul_fidelite);
  };
  const auto prepare = [&] {
    pot("30.00");
    std::error_code ec;
    std::filesystem::remove(note_reserves::chemin(), ec);
    secoupure::ferme_journal_coupure();
    std::filesystem::remove(secoupure::chemin_journal(), ec);
    ticket::courant().vide_lignes();
    g.total_ticket = 40;
    messages.clear();
    rendus_avant = testsupport::messages_evenements("H3").size();
    g.numero_ticket = 42;
  };
  const long points = testsupport::tue_a_chaque_ecriture(
      prepare, [] { fidelite_immediate::verifie_si_fidelite_immediate(); },
      [&](long) {
        const size_t pris = txt::trim(cagnotte()).empty();
        reserves_ticket::reprend_interrompues({42});
        reserves_ticket::reprend_ticket_offert(42, coupure::ticket_recupere("00042"));
        reserves_ticket::rend_reserves_ticket();
        EXPECT_EQ(txt::trim(cagnotte()), "30.00");
        EXPECT_EQ(rendus(), pris);
        EXPECT_TRUE(messages.empty()) << testing::PrintToString(messages);
        EXPECT_FALSE(std::filesystem::exists(note_reserves::chemin()));
      });
  EXPECT_GT(points, 3);
  vente::relais() = avant;
}

}  // namespace
