// The closed days as accounting entries: what each account receives, the rounding of the bases,
// the rests on the suspense account, the days past the last closure and the invoiced tickets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/datafile_records.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/Module1.h"
#include "tests/accounting_export/fixture.h"
#include "tests/support/journee_genres.h"

namespace {

using ecritures_compta::calcule;
using Comptes = std::map<std::string, std::pair<long long, long long>>;

constexpr const char* kJour = "15-03-2026";

TEST_F(ComptaTest, ADayOfEveryKindOfTicketBalancesAccountByAccount) {
  journal({
      vente(kJour, "A", 10), vente(kJour, "C", 5.5), total(kJour, 1, "ESP", 15.5),
      vente(kJour, "B", 20), total(kJour, 2, "CB ", 20),
      vente(kJour, "A", 12), total(kJour, 3, "CHQ", 12),
      vente(kJour, "A", 30), total(kJour, 4, "#M#", 30, "CB 12.00|CHQ10.00|"),  // 8.00 left: cash
      vente(kJour, "A", -5), total(kJour, 5, "ESP", -5),                        // cash refund
      vente(kJour, "B", 40), total(kJour, 6, "CRE", 40),                        // on customer credit
      vente(kJour, "A", 0, "", "(Regl:CREDIT:40.00)"), total(kJour, 7, "ESP", 40),
      vente(kJour, "C", 11), vente(kJour, "A", -6, "8888880000004"), total(kJour, 8, "ESP", 5),  // credit note used
      total(kJour, 9, "SCA", -50, "", "Retrait banque"),
  });
  const ecritures_compta::Export e = calcule(kJour, kJour, kJour, r);
  ASSERT_EQ(e.ecritures.size(), 1u);
  const auto& ec = e.ecritures[0];
  EXPECT_EQ(solde(ec), 0);
  // Rate 20 %: 107.00 of sales once the credit note is out, base 89.17 (39.17 + the rest 50.00).
  const Comptes attendu = {
      {"707100", {0, 3917}}, {"707200", {0, 5000}}, {"707300", {0, 1564}}, {"445712", {0, 1783}},
      {"445711", {0, 86}},   {"530000", {6350, 5000}}, {"511000", {3200, 0}}, {"511200", {2200, 0}},
      {"411000", {4000, 4000}}, {"419100", {600, 0}}, {"580000", {5000, 0}},
  };
  EXPECT_EQ(comptes(ec), attendu);
  for (const auto& l : ec.lignes) {
    EXPECT_EQ(l.piece, "Z20260315");
    if (l.compte == "580000") {
      EXPECT_EQ(l.libelle, "Retrait banque");
    }
    if (l.compte == "411000") {
      EXPECT_EQ(l.libelle, l.montant < 0 ? "Caisse du 15/03/2026 - Crédits accordés" : "Caisse du 15/03/2026 - Règlement Crédits");
    }
  }
  EXPECT_TRUE(e.messages.empty()) << e.messages[0];
}

// The day of every kind of line, as the Z adds it up: the sales and the credit note used, the
// credit settled and the depositor's payout both credited on the customers' account as settlements,
// the payout's "ACH" total, no payment mode, debited on the suspense account.
TEST_F(ComptaTest, ADayOfEveryLineKindGoesToItsAccounts) {
  journal(journee_genres::lignes(kJour));
  const ecritures_compta::Export e = calcule(kJour, kJour, kJour, r);
  ASSERT_EQ(e.ecritures.size(), 1u);
  const auto& ec = e.ecritures[0];
  EXPECT_EQ(solde(ec), 0);
  const Comptes attendu = {
      {"707200", {0, 2667}},                        // 32.00 sold in B, before tax
      {"445712", {0, 533}},  {"419100", {500, 0}},  // the credit note used
      {"530000", {3400, 0}},                        // cash: 12 + 7 + 15
      {"411000", {0, 3200}},                        // settled: 7 + the payout's 25
      {"471000", {2500, 0}},
  };
  EXPECT_EQ(comptes(ec), attendu);
  EXPECT_TRUE(e.messages.empty()) << e.messages[0];
}

TEST_F(ComptaTest, BasesOfOneRateAreRoundedOnceTheLastFamilyTakingTheRest) {
  journal({vente(kJour, "A", 1), vente(kJour, "B", 1), total(kJour, 1, "ESP", 2)});
  const auto e = calcule(kJour, kJour, kJour, r);
  ASSERT_EQ(e.ecritures.size(), 1u);
  const Comptes c = comptes(e.ecritures[0]);
  EXPECT_EQ(c.at("707100").second, 83);
  EXPECT_EQ(c.at("707200").second, 84);
  EXPECT_EQ(c.at("445712").second, 33);
  EXPECT_EQ(c.at("530000").first, 200);
}

// What the Z leaves out reaches the suspense account, so that every entry balances.
TEST_F(ComptaTest, RestsTheZLeavesOutGoToSuspense) {
  struct Cas {
    const char* nom;
    std::vector<enr_journal_ventes> lignes;
    long long debit_attente, credit_attente;
  };
  const std::vector<Cas> cas = {
      {"total 0.01 above its lines", {vente(kJour, "A", 12), total(kJour, 1, "ESP", 12.01)}, 0, 1},
      {"code that is no payment mode", {vente(kJour, "A", 12), total(kJour, 1, "XXX", 12)}, 1200, 0},
      {"parts 0.01 short", {vente(kJour, "A", 12), total(kJour, 1, "#M#", 12, "CB 11.99|")}, 1, 0},
      {"more than 0.01 goes to family A", {vente(kJour, "B", 12), total(kJour, 1, "ESP", 13)}, 0, 0},
  };
  for (const Cas& c : cas) {
    journal(c.lignes);
    const auto e = calcule(kJour, kJour, kJour, r);
    ASSERT_EQ(e.ecritures.size(), 1u) << c.nom;
    EXPECT_EQ(solde(e.ecritures[0]), 0) << c.nom;
    Comptes m = comptes(e.ecritures[0]);
    EXPECT_EQ(m["471000"], std::make_pair(c.debit_attente, c.credit_attente)) << c.nom;
  }
  const auto e = calcule(kJour, kJour, kJour, r);
  EXPECT_EQ(comptes(e.ecritures[0]).at("707100").second, 83);  // 1.00 of difference, at 20 %
}

TEST_F(ComptaTest, OnlyClosedDaysAreExportedEachAsOneEntry) {
  journal({vente("14-03-2026", "A", 6), total("14-03-2026", 1, "ESP", 6),
           vente(kJour, "B", 12), total(kJour, 2, "CB ", 12),
           vente("16-03-2026", "A", 24), total("16-03-2026", 3, "ESP", 24)});
  const auto e = calcule("01-03-2026", "31-03-2026", kJour, r);
  ASSERT_EQ(e.ecritures.size(), 2u);
  EXPECT_EQ(e.ecritures[0].jour, "14-03-2026");
  EXPECT_EQ(e.ecritures[1].jour, kJour);
  EXPECT_EQ(e.dernier_jour, kJour);
  ASSERT_EQ(e.messages.size(), 1u);
  EXPECT_EQ(e.messages[0], "Les journées après le 15-03-2026 ne sont pas clôturées : l'export s'arrête au 15-03-2026.");

  const auto rien = calcule("01-03-2026", "31-03-2026", "", r);
  EXPECT_TRUE(rien.ecritures.empty());
  EXPECT_EQ(rien.messages, std::vector<std::string>{"Aucune journée n'est clôturée : rien n'est exporté."});
}

// A ticket begun before midnight and paid after it counts whole on the day of its first line, so
// that days exported apart add up to the period exported at once.
TEST_F(ComptaTest, ATicketAcrossMidnightCountsWholeOnItsFirstDay) {
  const char* lendemain = "16-03-2026";
  journal({vente(kJour, "A", 10), total(kJour, 1, "ESP", 10),
           vente(kJour, "A", 17), vente(lendemain, "B", 6), total(lendemain, 2, "ESP", 23),
           vente(lendemain, "A", 4), total(lendemain, 3, "CB ", 4)});
  const auto ensemble = calcule(kJour, lendemain, lendemain, r);
  ASSERT_EQ(ensemble.ecritures.size(), 2u);
  Comptes jour1 = comptes(ensemble.ecritures[0]), jour2 = comptes(ensemble.ecritures[1]);
  EXPECT_EQ(jour1["530000"], std::make_pair(3300LL, 0LL));
  EXPECT_EQ(jour1["707200"], std::make_pair(0LL, 500LL));
  EXPECT_EQ(jour2, (Comptes{{"707100", {0, 333}}, {"445712", {0, 67}}, {"511000", {400, 0}}}));

  long long especes = 0;
  for (const char* jour : {kJour, lendemain}) {
    const auto seul = calcule(jour, jour, lendemain, r);
    ASSERT_EQ(seul.ecritures.size(), 1u) << jour;
    EXPECT_EQ(seul.ecritures[0].lignes.size(), (jour == kJour ? ensemble.ecritures[0] : ensemble.ecritures[1]).lignes.size());
    especes += comptes(seul.ecritures[0])["530000"].first;
  }
  EXPECT_EQ(especes, 3300);
}

// A closed day whose tickets net to zero writes no entry: the entries of the period are 1..n.
TEST_F(ComptaTest, ADayNettingToZeroWritesNoEntry) {
  journal({vente("14-03-2026", "A", 6), total("14-03-2026", 1, "ESP", 6),
           vente(kJour, "A", 10), total(kJour, 2, "ESP", 10), vente(kJour, "A", -10), total(kJour, 3, "ESP", -10),
           total("16-03-2026", 4, "ESP", 0),
           vente("17-03-2026", "B", 12), total("17-03-2026", 5, "CB ", 12)});
  const auto e = calcule("14-03-2026", "17-03-2026", "17-03-2026", r);
  ASSERT_EQ(e.ecritures.size(), 2u);
  EXPECT_EQ(e.ecritures[0].jour, "14-03-2026");
  EXPECT_EQ(e.ecritures[1].jour, "17-03-2026");
}

// An overpayment's voucher is a debt to the customer: the sales accounts and the vouchers
// issued add up to what the Z counts as the day's sales.
TEST_F(ComptaTest, AnOverpaymentsVoucherIsADebtAndAddsUpWithTheSales) {
  journal({vente(kJour, "A", 20), vente(kJour, "A", 5, "8888880000004", "Avoir"), total(kJour, 1, "ESP", 25),
           vente(kJour, "B", 6), total(kJour, 2, "ESP", 6)});
  const auto e = calcule(kJour, kJour, kJour, r);
  ASSERT_EQ(e.ecritures.size(), 1u);
  const Comptes c = comptes(e.ecritures[0]);
  EXPECT_EQ(c.at("419100"), std::make_pair(0LL, 500LL));
  EXPECT_EQ(c.at("530000"), std::make_pair(3100LL, 0LL));
  EXPECT_EQ(e.avoirs_emis, 500);
  EXPECT_EQ(c.at("707100").second + c.at("707200").second + c.at("445712").second + e.avoirs_emis, 3100);
}

class ComptaFactures : public ComptaTest {
 protected:
  // The month's invoice file with invoice 1 for ticket 7 of `kJour` and invoice 2 of another ticket.
  void factures() {
    recfile::File f;
    ASSERT_TRUE(f.open(g.chemin_donnees + CAISSE::nom_factures_periode("0326"), enr_fiche::size));
    enr_fiche tete;
    tete.nom = "#INIT#03-01-2026";
    tete.nb_fiches = 2;
    ASSERT_TRUE(tete.write(f, 1));
    enr_fiche fa;
    fa.code = "0042";
    fa.nom = "DUPONT SA";
    fa.nb_fiches = 7;
    fa.credit_max = kJour;
    ASSERT_TRUE(fa.write(f, 2));
    fa.nb_fiches = 99;
    ASSERT_TRUE(fa.write(f, 3));
  }
};

TEST_F(ComptaFactures, AnInvoicedTicketKeepsItsOwnLinesAndTheDayStillSumsUp) {
  factures();
  enr_journal_ventes facture = total(kJour, 7, "CRE", 24);
  facture.taux_tva = 1;
  enr_journal_ventes etrangere = total(kJour, 8, "ESP", 6);
  etrangere.taux_tva = 2;
  enr_journal_ventes absente = total(kJour, 9, "ESP", 6);
  absente.taux_tva = 5;
  journal({vente(kJour, "A", 24), facture, vente(kJour, "A", 12), total(kJour, 6, "ESP", 12),
           vente(kJour, "A", 6), etrangere, vente(kJour, "A", 6), absente});
  const auto e = calcule(kJour, kJour, kJour, r);
  ASSERT_EQ(e.ecritures.size(), 1u);
  const auto& ec = e.ecritures[0];
  EXPECT_EQ(solde(ec), 0);
  const Comptes jour = {{"707100", {0, 4000}}, {"445712", {0, 800}}, {"530000", {2400, 0}}, {"411000", {2400, 0}}};
  EXPECT_EQ(comptes(ec), jour);
  Comptes facturees;
  for (const auto& l : ec.lignes) {
    if (l.piece != "7") continue;
    EXPECT_EQ(l.libelle, "Facture 7 DUPONT SA");
    (l.montant < 0 ? facturees[l.compte].first : facturees[l.compte].second) += std::llabs(l.montant);
    if (l.compte == "411000") {
      EXPECT_EQ(l.aux_num, "0042");
      EXPECT_EQ(l.aux_libelle, "DUPONT SA");
    }
  }
  EXPECT_EQ(facturees, (Comptes{{"707100", {0, 2000}}, {"445712", {0, 400}}, {"411000", {2400, 0}}}));
  ASSERT_EQ(e.messages.size(), 2u);
  EXPECT_EQ(e.messages[0], "Ticket N° 8 du 15-03-2026 : facture N° 2 d'un autre ticket, ticket exporté sans elle.");
  EXPECT_EQ(e.messages[1], "Ticket N° 9 du 15-03-2026 : facture N° 5 introuvable dans W_FX0326.wdo, ticket exporté sans elle.");
}

TEST_F(ComptaTest, SettingsAreCheckedBeforeAnyIsStored) {
  ecritures_compta::Reglages mauvais = r;
  mauvais.compte_attente = "47A000";
  EXPECT_EQ(ecritures_compta::enregistre_reglages(mauvais), "Le compte « 47A000 » doit commencer par trois chiffres.");
  mauvais = r;
  mauvais.journal_libelle = " ";
  EXPECT_EQ(ecritures_compta::enregistre_reglages(mauvais), "Le libellé du journal ne peut pas être vide.");
  EXPECT_TRUE(txt::trim(CAIS_INI::lit_parametre(ecritures_compta::p_siren)).empty());

  r.compte_clients = "411100";
  r.reglements["CB"] = "512300";
  ASSERT_EQ(ecritures_compta::enregistre_reglages(r), "");
  const auto lu = ecritures_compta::lit_reglages();
  EXPECT_EQ(lu.siren, "123456789");
  EXPECT_EQ(lu.compte_clients, "411100");
  EXPECT_EQ(lu.familles[1], "707200");
  EXPECT_EQ(lu.compte_taux(5.5), "445711");
  EXPECT_EQ(lu.compte_reglement("CB"), "512300");
  EXPECT_EQ(lu.compte_reglement("CHQ"), "511200");
  EXPECT_EQ(lu.compte_reglement("ESP"), "530000");
}

}  // namespace
