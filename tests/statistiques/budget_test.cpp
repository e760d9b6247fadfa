// The financial analysis: the budget file (creation, window, zones, amounts loaded and stored),
// the sales excluding VAT, the recomputation and its colours, and the screen's entries, zone
// editor, first month and print.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/journal_records.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "platform/print/printer.h"
#include "settings/shell/quarn1_routes.h"
#include "settings/statistiques/budget.h"
#include "settings/statistiques/budget_calcul.h"
#include "settings/statistiques/budget_fichier.h"
#include "tests/statistiques/fixture.h"
#include "tests/support/journee_genres.h"

namespace {

using budget_calcul::ligne_marge;
using budget_calcul::ligne_pourcentage;
using budget_calcul::ligne_ventes;

// Every test starts with a newly opened budget file in `fichier`, the clock at 10 April 2026 and a
// single VAT rate. A test either calls budget_fichier and budget_calcul on that file, or goes
// through ouvre_budget, which shows the screen and drives it. In the tables row 4 is the first
// zone and column 1 the first month, so cellules[4][3] is "Achats" in March; sales arrays count
// months from 0, so March is [2] there.
class Budget : public StatistiquesTest {
 protected:
  void SetUp() override {
    // The base class sets its own clock, in March 2026, so the April clock has to be set after
    // this call.
    StatistiquesTest::SetUp();
    // April 2026, the window from January.
    dates::set_clock([] { return dates::DateTime{{2026, 4, 10}, 10, 0, 0}; });
    g.mois_noms = quarn1_routes::noms_mois;
    g.tab_taux_tva = {};
    // Index 1 serves family B: a sale of 120 is 100 without VAT. Family A keeps the zero rate, so
    // its amounts count whole.
    g.tab_taux_tva[1] = 20;
    std::string erreur;
    // A fatal failure here makes GoogleTest skip the test body, so no test runs on a file that did
    // not open.
    ASSERT_TRUE(budget_fichier::ouvre(fichier, erreur)) << erreur;
  }
  void TearDown() override {
    // The screen is reached through ui::the and would otherwise stay loaded for the next test; it
    // goes before the file and the base fixture do.
    ui::the<budget>().unload();
    fichier.close();
    // Takes away the month chooser that a test may have put in place of "ch_mois".
    CAISSE::enregistre_ecran("ch_mois", nullptr);
    StatistiquesTest::TearDown();
  }
  // Appends an amount record as a store would have left it.
  void montant_stocke(const std::string& date, const std::string& reference, double montant) {
    // Record 1 is the header: its num_ticket counts the amounts, which lie one after the other
    // from premier_montant. With two amounts present, the next goes to premier_montant + 2. The
    // amount starts as a copy of the header, so fields not set here keep the header's values.
    enr_journal_ventes tete = enr_journal_ventes::read(fichier, 1);
    enr_journal_ventes e = tete;
    e.date = date;
    e.reference = reference;
    e.montant = montant;
    ASSERT_TRUE(e.write(fichier, budget_fichier::premier_montant + tete.num_ticket));
    // The count grows after the amount is written, so it does not announce a record that is still
    // to come.
    ++tete.num_ticket;
    ASSERT_TRUE(tete.write(fichier, 1));
  }
  // Lists the amounts in file order as "date reference amount", as many as record 1 announces. The
  // cast drops decimals, so 83.5 would be listed as 83.
  std::vector<std::string> montants() const {
    std::vector<std::string> v;
    const long n = enr_journal_ventes::read(fichier, 1).num_ticket;
    for (long i = 0; i < n; ++i) {
      const enr_journal_ventes e = enr_journal_ventes::read(fichier, budget_fichier::premier_montant + i);
      v.push_back(e.date + " " + txt::trim(e.reference) + " " + std::to_string(static_cast<long>(e.montant)));
    }
    return v;
  }
  // The table of the window with the zones and stored amounts, its sales as given.
  budget_calcul::Tableau tableau(const std::array<double, 12>& ventes) {
    const budget_fichier::Fenetre w = budget_fichier::fenetre(fichier);
    const auto z = budget_fichier::lit_zones(fichier);
    // prepare puts the stored amounts in their cells but the totals and margins are not computed
    // here: a test that reads them calls recalcul first.
    budget_calcul::Tableau t = budget_calcul::prepare(w, z, budget_fichier::lit_montants(fichier, w, z));
    t.ventes = ventes;
    return t;
  }
  // Shows the screen; `pilote` drives it; it is closed by "Fin" when still open.
  void ouvre_budget(const std::function<void(budget&, ui::Driver&)>& pilote) {
    // The handler is registered before show_modal, which returns once the screen is closed. The
    // loaded() check keeps "Fin" from being clicked a second time when `pilote` has already left
    // the screen.
    host->respond("budget", [&](ui::Driver& d) {
      pilote(ui::the<budget>(), d);
      if (ui::the<budget>().loaded()) d.click("bt_prog", 0);
    });
    ui::the<budget>().show_modal();
  }
  // Answers an entry prompt: the text goes in before button 6 confirms it. The same button means
  // yes on a question, as in oui().
  static void saisit(ui::Driver& d, const std::string& texte) {
    d.control("Text2").set_text(texte);
    d.click("bt_prog", 6);
  }
  static void oui(ui::Driver& d) { d.click("bt_prog", 6); }
  static void non(ui::Driver& d) { d.click("bt_prog", 4); }
  static void annule(ui::Driver& d) { d.click("bt_prog", 5); }

  recfile::File fichier;
};

TEST_F(Budget, ANewFileHasItsThreeZonesAndAWindowFromJanuary) {
  // 200 records of 192 bytes: a new file has its full initial size before any amount is stored.
  EXPECT_EQ(fichier.size_bytes(), 38400);
  const auto z = budget_fichier::lit_zones(fichier);
  EXPECT_EQ(z[0].nom + "|" + txt::trim(z[0].reference) + "|" + z[0].type, "Achats|ACHATS|0");
  EXPECT_EQ(z[1].nom + "|" + txt::trim(z[1].reference) + "|" + z[1].type, "Loyers|LOYERS|0");
  EXPECT_EQ(z[2].nom + "|" + txt::trim(z[2].reference) + "|" + z[2].type, "Salaires|SALAIRES|0");
  EXPECT_TRUE(z[3].vide());
  EXPECT_TRUE(z[20].vide());
  const budget_fichier::Fenetre w = budget_fichier::fenetre(fichier);
  EXPECT_EQ(w[0], "01-01-2026");
  EXPECT_EQ(w[11], "01-12-2026");
  // Record 2 bears the first month of the window, from which the twelve dates follow.
  EXPECT_EQ(enr_journal_ventes::read(fichier, 2).date, "01-01-2026");
  EXPECT_EQ(budget_fichier::mois_suivant("01-12-2026"), "01-01-2027");
  // A file that holds its records is not initialised again.
  std::string erreur;
  // The amount serves as a witness: initialising the file again would lose it or reset the count
  // in record 1.
  montant_stocke("01-02-2026", "ACHATS", 10);
  ASSERT_TRUE(budget_fichier::ouvre(fichier, erreur));
  EXPECT_EQ(montants(), std::vector<std::string>{"01-02-2026 ACHATS 10"});
}

TEST_F(Budget, AStoreReplacesTheShownCellsAndKeepsEveryOtherRecord) {
  // Five amounts, of which only the first is both shown and open to replacement. An amount shows
  // when its date is the first day of a month of the window and its reference belongs to a zone,
  // so March of "Achats" reads 700 and not 714.
  montant_stocke("01-03-2026", "ACHATS", 700);      // replaced
  montant_stocke("01-03-2025", "ACHATS", 11);       // outside the window
  montant_stocke("01-02-2026", "PUBLICITE", 12);    // no zone bears it
  montant_stocke("01-06-2026", "LOYERS", 13);       // a month not yet begun
  montant_stocke("15-03-2026", "ACHATS", 14);       // not a first day
  budget_calcul::Tableau t = tableau({});
  EXPECT_EQ(t.cellules[4][3], "700");
  EXPECT_EQ(t.cellules[5][6], "13");
  t.cellules[4][3] = "1500";
  // The recomputation comes before matrice(t), so what is stored is the table as the screen would
  // show it, with the months to come emptied.
  budget_calcul::recalcul(t, 15, dates::now().date);
  // The month not yet begun is emptied on screen, and stays in the file.
  EXPECT_EQ(t.cellules[5][6], "");
  std::string erreur;
  // mois_a_venir names the months this store must leave alone. It is what lets the 13 of June stay
  // in the file although its cell is now empty.
  ASSERT_TRUE(budget_fichier::ecrit_montants(fichier, t.fenetre, t.zones, budget_calcul::matrice(t),
                                             budget_calcul::mois_a_venir(t.fenetre, dates::now().date), erreur))
      << erreur;
  // The four kept records close up in their old order and the shown cells follow them: 700 leaves
  // its first place and 1500 comes last.
  EXPECT_EQ(montants(), (std::vector<std::string>{"01-03-2025 ACHATS 11", "01-02-2026 PUBLICITE 12",
                                                  "01-06-2026 LOYERS 13", "15-03-2026 ACHATS 14",
                                                  "01-03-2026 ACHATS 1500"}));
  // The fifth amount, read as raw bytes to pin the layout: the date at 0, the reference at 15
  // padded to 15 characters, the amount as a double at 74. In record 1 the count is a 32-bit
  // integer at 118.
  const std::string r = fichier.read(budget_fichier::premier_montant + 4);
  EXPECT_EQ(r.substr(0, 10), "01-03-2026");
  EXPECT_EQ(r.substr(15, 15), "ACHATS         ");
  EXPECT_DOUBLE_EQ(recfile::get_f64(r, 74), 1500);
  EXPECT_EQ(recfile::get_i32(fichier.read(1), 118), 5);
}

TEST_F(Budget, AStoreWaitsForTheFileLockAndSaysSo) {
  recfile::File autre(fichier.path(), 192);
  // The lock is kept in a variable so that it is still held by this second handle when the store
  // below tries to write.
  const recfile::File::Lock verrou = autre.lock();
  ASSERT_TRUE(verrou.owns());
  budget_calcul::Tableau t = tableau({});
  t.cellules[4][1] = "50";
  std::string erreur;
  // The refusal must leave the file as it was: the message names the other station and no amount
  // is added, not even the 50 just entered.
  EXPECT_FALSE(budget_fichier::ecrit_montants(fichier, t.fenetre, t.zones, budget_calcul::matrice(t), {}, erreur, 200));
  EXPECT_NE(erreur.find("occupé par un autre poste"), std::string::npos);
  EXPECT_TRUE(montants().empty());
}

// Record 1 announcing more amounts than the file holds: the present ones are shown, the damage
// is told and the store writes nothing.
TEST_F(Budget, ACountPastTheFileIsReportedAndNothingIsStored) {
  montant_stocke("01-03-2026", "ACHATS", 700);
  enr_journal_ventes tete = enr_journal_ventes::read(fichier, 1);
  // One amount is present and fifty million are announced. A store that trusted the count would
  // write its next record some 9.6 GB into the file.
  tete.num_ticket = 50000000;
  ASSERT_TRUE(tete.write(fichier, 1));
  // The changes are flushed before the size is taken, so that the later comparison sees only what
  // the store itself might add.
  ASSERT_TRUE(fichier.flush());
  const auto taille = fichier.size_bytes();
  budget_calcul::Tableau t = tableau({});
  EXPECT_EQ(t.cellules[4][3], "700");
  EXPECT_NE(budget_fichier::dommage(fichier).find("endommagé"), std::string::npos);
  t.cellules[4][1] = "50";
  std::string erreur;
  // The store refuses before touching anything: size and count must both stay as they are, so the
  // damage is neither spread nor hidden by a corrected count.
  EXPECT_FALSE(budget_fichier::ecrit_montants(fichier, t.fenetre, t.zones, budget_calcul::matrice(t), {}, erreur));
  EXPECT_NE(erreur.find("endommagé"), std::string::npos);
  EXPECT_EQ(fichier.size_bytes(), taille);
  EXPECT_EQ(enr_journal_ventes::read(fichier, 1).num_ticket, 50000000);
  // The screen tells it when it opens, and "Fin" still leaves it.
  ouvre_budget([](budget&, ui::Driver&) {});
  EXPECT_FALSE(ui::the<budget>().loaded());
  ASSERT_FALSE(messages.empty());
  EXPECT_NE(messages[0].find("endommagé"), std::string::npos);
  EXPECT_EQ(enr_journal_ventes::read(fichier, 1).num_ticket, 50000000);
}

// A budget file that cannot be opened is told at the opening and at "Fin", which still leaves.
TEST_F(Budget, AFileThatCannotBeOpenedIsToldAndFinLeaves) {
  // The handle is closed first, since some systems refuse to remove an open file. A folder of the
  // same name then makes every opening fail.
  fichier.close();
  const std::string chemin = fichier_donnees(budget_fichier::nom);
  std::filesystem::remove(chemin);
  std::filesystem::create_directory(chemin);
  // Here the pilot clicks "Fin" itself. Had the screen stayed open, ouvre_budget would click again
  // and a third message would break the count of two.
  ouvre_budget([](budget&, ui::Driver& d) { d.click("bt_prog", 0); });
  EXPECT_FALSE(ui::the<budget>().loaded());
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_NE(messages[0].find("n'a pas pu être ouvert"), std::string::npos) << messages[0];
  EXPECT_NE(messages[1].find("n'est pas ouvert"), std::string::npos) << messages[1];
}

TEST_F(Budget, AJournalThatCannotBeOpenedIsToldNotShownAsNoSales) {
  journal_illisible();
  ouvre_budget([](budget&, ui::Driver&) {});
  ASSERT_FALSE(messages.empty());
  // rfind from position 0 compares the beginning only, so the rest of the message is free to vary.
  EXPECT_EQ(messages[0].rfind("Impossible d'ouvrir le journal des ventes", 0), 0u) << messages[0];
}

TEST_F(Budget, SalesExcludeVatAndTheCurrentMonthCanBeSimulated) {
  auto l = [](const std::string& date, const std::string& famille, double montant, const std::string& type = "L") {
    return LigneBrute{.date = date, .type = type, .montant = montant, .code = famille}.encode();
  };
  // One line of four counts: 120 at 20 % gives 100. The others have no amount, are a ticket's
  // total, or fall in March 2025, outside the window.
  std::vector<std::string> j = {l("05-03-2026", "B", 120), l("05-03-2026", "B", 0), l("06-03-2026", "B", 60, "T"),
                                l("05-03-2025", "B", 120)};
  // April: five days worth 1000 in all (family A has no rate).
  for (int d = 1; d <= 5; ++d) j.push_back(l(txt::zeros(d, 2) + "-04-2026", "A", 200));
  auto ventes = [&](bool simulation) {
    // The reader numbers lines from 1, hence j[i - 1]. The lambda holds `j` by reference, so the
    // calls further down see the lines loaded since.
    return budget_calcul::ventes(static_cast<long>(j.size()), [&](long i) { return std::string_view(j[i - 1]); },
                                 budget_fichier::fenetre(fichier), g.tab_taux_tva, dates::now().date, simulation);
  };
  const std::array<double, 12> sans = ventes(false);
  EXPECT_DOUBLE_EQ(sans[2], 100);
  EXPECT_DOUBLE_EQ(sans[3], 1000);
  // The simulation extends the current month from the days that had sales: 1000 over 5 days is 200
  // a day, so 6000 for the 30 days of April. Dividing by the 10 days elapsed would give 3000.
  // March, already over, keeps its 100.
  EXPECT_DOUBLE_EQ(ventes(true)[3], 6000);
  EXPECT_DOUBLE_EQ(ventes(true)[2], 100);

  // A ticket begun on the 31st of March and paid on the 1st of April is March's whole.
  j.clear();
  for (const char* date : {"31-03-2026", "01-04-2026"})
    j.push_back(LigneBrute{.date = date, .type = "L", .montant = 50, .libelle = "Pain", .code = "A"}.encode());
  // The total line closes the ticket. Both article lines belong to it, and the first one's date
  // decides the month: March gets 50 + 50 and April nothing.
  j.push_back(LigneBrute{.date = "01-04-2026", .type = "T", .montant = 100, .libelle = "Total"}.encode());
  const std::array<double, 12> mois = ventes(false);
  EXPECT_DOUBLE_EQ(mois[2], 100);
  EXPECT_DOUBLE_EQ(mois[3], 0);

  // March: a sale of 12, a depositor paid 25 (its "ACH" total), a customer's credit settled.
  j.clear();
  j.push_back(LigneBrute{.date = "05-03-2026", .type = "L", .montant = 12, .libelle = "Pain", .code = "A"}.encode());
  j.push_back(LigneBrute{.date = "05-03-2026", .type = "T", .montant = 12, .libelle = "Total", .code = "ESP"}.encode());
  j.push_back(LigneBrute{.date = "05-03-2026", .type = "L", .montant = 25, .libelle = "(Regl:CREDIT:25.00)"}.encode());
  j.push_back(LigneBrute{.date = "05-03-2026", .type = "T", .montant = 25, .libelle = "Total", .code = "ACH"}.encode());
  j.push_back(LigneBrute{.date = "05-03-2026", .type = "L", .montant = 7, .libelle = "(Regl:CREDIT:7.00)"}.encode());
  j.push_back(LigneBrute{.date = "05-03-2026", .type = "T", .montant = 7, .libelle = "Total", .code = "ESP"}.encode());
  // 12 + 7: the 25 is left out. The two settlement lines look alike, and only the "ACH" code on
  // the total that follows tells the payout apart, so a line cannot be judged before its ticket
  // ends.
  EXPECT_DOUBLE_EQ(ventes(false)[2], 19);
}

// Over the day of every kind of line: every non-zero article line is a sale, but for the money
// paid out to a depositor; the settlement's line has no amount, the credit note takes its 5.00 off.
TEST_F(Budget, TheSalesOfADayOfEveryLineKindLeaveThePayoutOut) {
  std::vector<std::string> j;
  for (const enr_journal_ventes& l : journee_genres::lignes("05-03-2026")) j.push_back(l.encode());
  const std::array<double, 12> mois = budget_calcul::ventes(
      static_cast<long>(j.size()), [&](long i) { return std::string_view(j[i - 1]); }, budget_fichier::fenetre(fichier),
      g.tab_taux_tva, dates::now().date, false);
  // 10 + 16.67 - 5, about 21.67. These divisions are not exact in binary, hence the tolerance.
  EXPECT_NEAR(mois[2], 12 / 1.2 + 20 / 1.2 - 5, 1e-9);  // family B at 20 %, the credit note in A
}

TEST_F(Budget, TheMarginAndItsShareAreColouredAgainstTheThreshold) {
  montant_stocke("01-03-2026", "ACHATS", 30);
  std::array<double, 12> v{};
  v[2] = 100;
  budget_calcul::Tableau t = tableau(v);
  // Sales of 100 less purchases of 30 leave 70, a share of 70 %, well above the threshold of 15.
  budget_calcul::recalcul(t, 15, dates::now().date);
  EXPECT_EQ(t.cellules[ligne_ventes][3], "100 ");
  EXPECT_EQ(t.cellules[ligne_marge][3], "70 ");
  EXPECT_EQ(t.cellules[ligne_pourcentage][3], "70.00 % ");
  EXPECT_EQ(t.fonds[ligne_pourcentage][3], ui::rgb(0, 192, 0));
  // January without sales: its margin is minus nothing, so empty, and no share.
  EXPECT_EQ(t.cellules[ligne_pourcentage][1], "");

  struct Cas {
    double p;
    ui::Colour couleur;
  };
  // A colour that no band uses, so a result equal to it proves that the cell's former colour was
  // handed back.
  const ui::Colour avant = ui::rgb(1, 2, 3);
  // With a threshold of 15 the bounds belong to no band: 16 is dark green and 10 light green,
  // while exactly 15, -15 and 0 leave the colour unchanged.
  const Cas cas[] = {{-20, ui::rgb(255, 128, 128)}, {-5, ui::rgb(255, 192, 192)}, {10, ui::rgb(128, 255, 128)},
                     {16, ui::rgb(0, 192, 0)},      {15, avant},                   {-15, avant},
                     {0, avant}};
  for (const Cas& c : cas) EXPECT_EQ(budget_calcul::couleur_pourcentage(c.p, 15, avant), c.couleur) << c.p;

  // A coefficient zone of 0.050 over sales of 2000, whatever was stored there.
  budget_calcul::Tableau c = tableau({2000});
  // The fourth zone, changed in the table only and not in the file. Its row is 7, and type "1"
  // makes its amount the sales times the coefficient: 2000 x 0.05 = 100, which overwrites the 999.
  c.zones[3] = {"Commission", budget_fichier::reference_de("Commission"), "1", 0.05f};
  c.cellules[7][1] = "999";
  budget_calcul::recalcul(c, 15, dates::now().date);
  EXPECT_EQ(c.cellules[7][1], "100 ");

  EXPECT_EQ(budget_calcul::texte_reglages(budget_calcul::lit_reglages("")), "#V#1:15");
  EXPECT_EQ(budget_calcul::texte_reglages(budget_calcul::lit_reglages("#V#0:20")), "#V#0:20");
}

TEST_F(Budget, TheZoneEditorRefusesMoreThanAllAndReadsADecimalComma) {
  // The answers are used in order, one for each prompt or message that opens. The first edit takes
  // four, the last being Return on the refusal of 1.5; the second takes three. A new prompt in the
  // editor would shift all that follow.
  actions = {[](ui::Driver& d) { saisit(d, "Commission"); }, oui, [](ui::Driver& d) { saisit(d, "1.5"); },
             [](ui::Driver& d) { d.key(ui::vbKeyReturn); },
             [](ui::Driver& d) { saisit(d, "Commission vendeur"); }, oui, [](ui::Driver& d) { saisit(d, "0,05"); }};
  ouvre_budget([](budget& b, ui::Driver& d) {
    d.click("bt_prog", 3);
    EXPECT_TRUE(b.panneau_visible());
    b.modifie_zone(4);
    // The refused 1.5, that is 150 %, leaves the coefficient at 0.
    EXPECT_EQ(b.g2.text_matrix(4, 3), "0");
    b.modifie_zone(4);
    // The reference is the name in capitals cut to 15 characters.
    EXPECT_EQ(b.g2.text_matrix(4, 1), "COMMISSION VEND");
    EXPECT_EQ(b.g2.text_matrix(4, 3), "0.050");
    d.click("bt_prog", 4);
    EXPECT_FALSE(b.panneau_visible());
    EXPECT_EQ(b.g1.text_matrix(7, 0), " Commission vendeur");
  });
  EXPECT_NE(std::find(messages.begin(), messages.end(), "Vous ne pouvez pas enregistrer une charge supérieure a 100 % !"),
            messages.end());
  // The fourth zone is record 53. The coefficient is kept in `quantite`, a float, hence the float
  // comparison below.
  const enr_journal_ventes z = enr_journal_ventes::read(fichier, 53);
  EXPECT_EQ(txt::trim(z.reference) + "|" + z.type, "COMMISSION VEND|1");
  EXPECT_FLOAT_EQ(z.quantite, 0.05f);
}

TEST_F(Budget, EntriesSpreadKeepOnCancelAndSurviveTheMonthChooser) {
  // A window of 2025 on the April 2026 clock: every month has begun.
  ASSERT_TRUE(budget_fichier::choisit_debut(fichier, "01-2025"));
  CAIS_INI::ecrit_parametre(677, "");
  const std::string mois = g.mois_noms;
  // Stands in for the month chooser: it hands its choice back through g.texte_travail, here the
  // month the window already starts with.
  CAISSE::enregistre_ecran("ch_mois", [] { g.texte_travail = "01-2025"; });
  actions = {[](ui::Driver& d) { saisit(d, "1000"); }, oui,   // spread
             [](ui::Driver& d) { saisit(d, "40"); },          // March of "Loyers"
             annule,                                           // a cancelled entry
             [](ui::Driver& d) { saisit(d, ""); }};            // an empty one
  ouvre_budget([](budget& b, ui::Driver&) {
    EXPECT_EQ(b.g1.text_matrix(0, 1), "Janvier\r\n2025");
    // Column 13 is the year's total, so an entry there is spread: 1000 / 12 is cut to 83 a month,
    // and the total becomes 12 x 83 = 996, not 1000.
    b.saisit_montant(4, 13);
    for (int c = 1; c <= 12; ++c) EXPECT_EQ(b.g1.text_matrix(4, c), "83") << c;
    EXPECT_EQ(b.g1.text_matrix(4, 13), "996 ");
    b.saisit_montant(5, 3);
    EXPECT_EQ(b.g1.text_matrix(5, 3), "40");
    b.saisit_montant(5, 3);
    EXPECT_EQ(b.g1.text_matrix(5, 3), "40");
    b.saisit_montant(4, 1);
    EXPECT_EQ(b.g1.text_matrix(4, 1), "");
    // Choosing the month rebuilds the table, so the entries must come through it: the 40 of March
    // is still there afterwards.
    b.choisit_premier_mois();
    EXPECT_EQ(b.g1.text_matrix(0, 1), "Janvier\r\n2025");
    EXPECT_EQ(b.g1.text_matrix(5, 3), "40");
  });
  EXPECT_EQ(messages[0], "Entrez le montant à repartir sur les 12 mois ?|");
  EXPECT_EQ(messages[1], "ON|Confirmez l'attribution de la somme de 83 sur les 12 mois ?");
  EXPECT_EQ(g.mois_noms, mois);
  EXPECT_EQ(CAIS_INI::lit_parametre(677).substr(0, 7), "#V#1:15");
  const std::vector<std::string> m = montants();
  EXPECT_NE(std::find(m.begin(), m.end(), "01-03-2025 LOYERS 40"), m.end());
  // The cell emptied by hand leaves no amount in the file, while its neighbour of February keeps
  // its 83.
  EXPECT_EQ(std::find(m.begin(), m.end(), "01-01-2025 ACHATS 83"), m.end());
  EXPECT_NE(std::find(m.begin(), m.end(), "01-02-2025 ACHATS 83"), m.end());
}

TEST_F(Budget, ThePrintShowsTheTableUnderItsTitle) {
  montant_stocke("01-03-2026", "ACHATS", 30);
  imprimante_page(data.path());
  // Recording is on before the screen opens, so that what the print draws can be read back below.
  print::current().set_recording(true);
  ouvre_budget([](budget&, ui::Driver& d) { d.click("bt_prog", 2); });
  EXPECT_EQ(messages[0], "Confirmez l'impression du tableau ?");
  // The zone's name, twelve months and the total. Column 4 is therefore March, and entry 15, just
  // after the last column, marks the end of the line.
  EXPECT_EQ(g.imp_nb_colonnes, 14);
  EXPECT_EQ(txt::mid(g.colonnes_impression[4], 11), "03-2026");
  EXPECT_EQ(txt::mid(g.colonnes_impression[15], 6), "     fin ligne");
  EXPECT_EQ(g.imp_sans_totaux, 0);
  bool titre = false, achats = false;
  for (const print::Drawn& d : print::current().recorded()) {
    EXPECT_EQ(d.orientation, print::Orientation::landscape);
    if (d.text == "Contrôle de budget") titre = true;
    if (d.text == "30") achats = true;
  }
  EXPECT_TRUE(titre);
  EXPECT_TRUE(achats);
  // print::current() is shared with the other tests, so portrait and no recording are put back
  // here.
  print::current().set_orientation(print::Orientation::portrait);
  print::current().set_recording(false);
}

}  // namespace
