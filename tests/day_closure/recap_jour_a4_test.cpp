// The A4 recap of a day: what its tickets add up to, and the pages it draws on the PDF printer.
#include "dossier_jour.h"
#include "common/printers/choix_printer.h"
#include "platform/print/printer.h"
#include "till/day_closure/recap_jour_a4.h"
#include "tests/support/imprimantes_choisies.h"
#include "tests/support/journee_genres.h"

namespace {

constexpr const char* kJourRecap = "15-03-2026";

// Fixture for two levels of checks: parcourt for the sums alone, and imprime for the pages, read
// back from what the PDF printer recorded.
class RecapA4 : public DossierJour {
 protected:
  void SetUp() override {
    DossierJour::SetUp();
    // Position in this text decides the slot in the payment totals: counted from 1, "CB " starts
    // at 4, "CHQ" at 8, "ESP" at 12 and "CRE" at 16, which divided by 4 give slots 1 to 4.
    g.codes_reglement = "===CB /CHQ/ESP/CRE/";
    // Three covers CB, CHQ and ESP; CRE comes after them and is still summed in slot 4.
    g.nombre_codes_reglement = 3;
    // Twenty names from "A Famille0" to "T Famille19"; the printed headings keep their first 7
    // characters, such as "A Famil".
    for (int s = 0; s < 20; ++s) g.tab_noms_taux[s] = std::string(1, static_cast<char>('A' + s)) + " Famille" + std::to_string(s);
    g.tab_taux_tva[1] = 20;
    print::ensure_application();
    print::set_pdf_folder(dossier.path());
    ASSERT_TRUE(print::select(print::kPdfPrinter));
    // With recording on, the printer keeps each item drawn with its page, position and font, which
    // the helpers below search.
    print::current().set_recording(true);
  }
  void TearDown() override {
    // The selected printer outlives the test, so recording and orientation are put back before the
    // next one uses it.
    print::current().set_recording(false);
    print::current().set_orientation(print::Orientation::portrait);
    CAISSE::fichier_journal().close();
    DossierJour::TearDown();
  }

  // The ticket number is set on the total line alone.
  static enr_journal_ventes total(int32_t numero, const std::string& code, double montant,
                                  const std::string& date = kJourRecap, const std::string& detail = "") {
    enr_journal_ventes t = ligne(date, code, montant, "", 1, "", "T");
    t.libelle = "Total";
    t.num_ticket = numero;
    t.detail_reglement = detail;
    return t;
  }
  // No ticket number is set on a sale: in these journals a sale belongs to the first total that
  // follows it, so the order of the lines matters.
  static enr_journal_ventes vente(const std::string& code, double montant, const std::string& libelle = "Article",
                                  const std::string& date = kJourRecap) {
    enr_journal_ventes l = ligne(date, code, montant);
    l.libelle = libelle;
    return l;
  }
  void journal(const std::vector<enr_journal_ventes>& lignes) {
    ecrit_journal(g.chemin_donnees, lignes);
    // parcourt is given only a day, no file, so the journal must be open before it is called.
    ASSERT_TRUE(CAISSE::ouvre_journal(false));
  }
  // `n` tickets of 1.00 in family B, paid in cash.
  void tickets(int n) {
    std::vector<enr_journal_ventes> l;
    for (int i = 1; i <= n; ++i) {
      l.push_back(vente("B", 1));
      l.push_back(total(i, "ESP", 1));
    }
    journal(l);
  }
  // Keeps the texts of one page in the order they were drawn; other kinds of drawing are left out.
  static std::vector<print::Drawn> sur_page(int page) {
    std::vector<print::Drawn> out;
    for (const auto& d : print::current().recorded())
      if (d.kind == print::Drawn::Kind::text && d.page == page) out.push_back(d);
    return out;
  }
  // Compares whole texts, not parts: "Total" does not match a longer text that contains it.
  static bool a_texte(const std::vector<print::Drawn>& t, const std::string& s) {
    for (const auto& d : t)
      if (d.text == s) return true;
    return false;
  }
  // The highest page number on which something was drawn, or 0 when nothing was recorded.
  static int nombre_pages() {
    int n = 0;
    for (const auto& d : print::current().recorded()) n = std::max(n, d.page);
    return n;
  }
};

// Tickets 1 to 9 each exercise one rule of the count, so a wrong sum below can be traced back to a
// single ticket.
TEST_F(RecapA4, TicketsAddUpByFamilyPaymentAndCredit) {
  journal({
      total(1, "CB ", 10),                                              // its total alone: family A
      vente("Z", 5), vente("B", 7), total(2, "ESP", 12.005),             // "Z" counts in A; 0.005 adds nothing
      vente("C", 10), total(3, "CHQ", 13),                              // 3.00 more than its lines: to A
      vente("A", 0, "(Regl:CREDIT:50.00)"), total(4, "ESP", 50),        // a credit settled
      vente("B", 20), total(5, "CRE", 20),                              // a credit granted
      vente("D", 4), total(6, "SCA", 4),                                // cash movement: no line, no payment
      vente("B", 8), total(7, "#M#", 8),                                // no detail: all cash
      vente("A", 99, "Article", "14-03-2026"), total(8, "ESP", 99, "14-03-2026"),  // another day
      vente("E", 6), total(9, "CB ", 6), total(9, "CB ", 6),            // a second total record of ticket 9
      vente("F", 9),                                                    // cut off before its total
  });
  std::vector<recap_jour_a4::LigneTicket> lignes;
  const recap_jour_a4::Cumuls c = recap_jour_a4::parcourt(kJourRecap, [&](const auto& l) { lignes.push_back(l); });

  std::vector<int32_t> numeros;
  for (const auto& l : lignes) numeros.push_back(l.numero);
  // Ticket 6 is a cash movement and ticket 8 is of another day; ticket 9 comes once despite its
  // two total records, and the sale in F never reaches a total.
  EXPECT_EQ(numeros, (std::vector<int32_t>{1, 2, 3, 4, 5, 7, 9}));
  // With no sale before it, the whole 10 is the difference between total and lines, and goes to
  // family A.
  EXPECT_DOUBLE_EQ(lignes[0].familles[0], 10);
  EXPECT_DOUBLE_EQ(lignes[1].familles[0], 5);
  EXPECT_DOUBLE_EQ(lignes[1].familles[1], 7);
  // 13 paid against 10 of sales leaves 3, which goes to A while C keeps its 10.
  EXPECT_DOUBLE_EQ(lignes[2].familles[0], 3);
  // The 50.00 read from the credit line's text balances the total of 50, so no difference is left
  // to put in family A.
  for (double f : lignes[3].familles) EXPECT_EQ(f, 0);
  EXPECT_EQ(lignes[5].code, "#M#");

  // A is 10 + 5 + 3, B is 7 + 20 + 8; the 4 in D comes from the cash movement, which counts in its
  // family though it gives no ticket line. The slots not listed are zero.
  const std::array<double, 20> familles{18, 35, 10, 4, 6};
  for (int s = 0; s < 20; ++s) EXPECT_NEAR(c.familles[s], familles[s], 1e-9) << s;
  EXPECT_NEAR(c.total, 73, 1e-9);
  // 10 + 6: counting the repeated record of ticket 9 would give 22.
  EXPECT_NEAR(c.reglements.totaux[1], 16, 1e-9);      // CB
  EXPECT_NEAR(c.reglements.totaux[2], 13, 1e-9);      // CHQ
  // 12.005 + 50 + 8: the payment keeps the half cent that the families ignore.
  EXPECT_NEAR(c.reglements.totaux[3], 70.005, 1e-9);  // ESP
  EXPECT_NEAR(c.reglements.totaux[4], 20, 1e-9);      // CRE
  EXPECT_NEAR(c.credits_regles, 50, 1e-9);
}

// The day of every kind of line: a "(Regl:CREDIT" line adds the amount of its text to the credits
// settled and to its ticket's sum, the payout's among them; its own amount goes to family A, and
// its total's difference with the sum back out of it. "ACH" is no payment mode of the row.
TEST_F(RecapA4, ADayOfEveryLineKindAddsUpLineByLine) {
  journal(journee_genres::lignes(kJourRecap));
  std::vector<recap_jour_a4::LigneTicket> lignes;
  const recap_jour_a4::Cumuls c = recap_jour_a4::parcourt(kJourRecap, [&](const auto& l) { lignes.push_back(l); });
  struct Ticket {
    double total, famille_a, famille_b;
  };
  // One entry per ticket, in journal order. Ticket 4 shows the correction at work: 20 in B against
  // a total of 15 puts -5 in A.
  const std::vector<Ticket> attendus = {{12, 0, 12}, {7, 0, 0}, {25, 0, 0}, {15, -5, 20}};
  // Stops the test on a wrong count, since the loop below reads both lists with the same index.
  ASSERT_EQ(lignes.size(), attendus.size());
  for (size_t i = 0; i < lignes.size(); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_NEAR(lignes[i].total, attendus[i].total, 1e-9);
    EXPECT_NEAR(lignes[i].familles[0], attendus[i].famille_a, 1e-9);
    EXPECT_NEAR(lignes[i].familles[1], attendus[i].famille_b, 1e-9);
  }
  EXPECT_NEAR(c.familles[0], -5, 1e-9);
  EXPECT_NEAR(c.familles[1], 32, 1e-9);
  // The families' sum, 32 - 5, and not the sum of the tickets' totals, which is 59.
  EXPECT_NEAR(c.total, 27, 1e-9);
  EXPECT_NEAR(c.credits_regles, 32, 1e-9);
  // 34 equals the totals of tickets 1, 2 and 4: 12 + 7 + 15.
  EXPECT_NEAR(c.reglements.totaux[3], 34, 1e-9);        // ESP
  EXPECT_NEAR(c.reglements.encaissements(), 34, 1e-9);  // the printed modes
  EXPECT_EQ(c.reglements.totaux[4], 0);                 // CRE
}

TEST_F(RecapA4, APaymentSplitFeedsItsSlotsAndTheRestGoesToCash) {
  // Each part of the detail is a code of three characters and an amount, closed by a bar:
  // "CHQ10.00|" has no blank because the code already fills its three places.
  journal({vente("B", 30), total(1, "#M#", 30, kJourRecap, "CB 12.00|CHQ10.00|"),
           vente("B", 5), total(2, "#M#", 5, kJourRecap, "CB 2.00|CHQ2.995|")});
  // No callback is passed: only the sums are wanted.
  const recap_jour_a4::Cumuls c = recap_jour_a4::parcourt(kJourRecap, {});
  EXPECT_NEAR(c.reglements.totaux[1], 14, 1e-9);
  // 10 + 2.995: a part is added as it stands, without rounding to the cent.
  EXPECT_NEAR(c.reglements.totaux[2], 12.995, 1e-9);
  EXPECT_NEAR(c.reglements.totaux[3], 8, 1e-9);  // 30 - 22; the 0.005 of ticket 2 stays out
}

// Both sides of the page limit: 50 tickets fill page 1, yet the total and the summary still open a
// second page; with 51 the last ticket moves there too.
TEST_F(RecapA4, PagesHeadersAndSummary) {
  struct Cas {
    int tickets;
    int pages;
    bool ligne_page_2;  // a ticket line on page 2
  };
  for (const Cas& cas : {Cas{50, 2, false}, Cas{51, 2, true}}) {
    SCOPED_TRACE(cas.tickets);
    // Recording is switched on again for each case; if the first case's drawing were still there,
    // the count on page 1 would be 100 lines instead of 50.
    print::current().set_recording(true);
    tickets(cas.tickets);
    std::string erreur;
    ASSERT_TRUE(recap_jour_a4::imprime(kJourRecap, erreur)) << erreur;
    EXPECT_EQ(nombre_pages(), cas.pages);

    const auto p1 = sur_page(1);
    EXPECT_TRUE(a_texte(p1, "Récapitulatif - Journée du 15-03-2026"));
    for (const char* titre : {"N°", "TOT", "Reg", "A Famil", "T Famil"}) EXPECT_TRUE(a_texte(p1, titre)) << titre;
    // Columns 4 to 23 are the twenty families, 700 apart: the last starts at 1300 + 13300 = 14600,
    // and column 24 follows at 15300.
    EXPECT_EQ(g.imp_x_colonnes[4], 1300);
    EXPECT_EQ(g.imp_x_colonnes[23], 1300 + 700 * 19);
    EXPECT_EQ(g.imp_x_colonnes[24], 15300);
    // Lines from 1400 every 150 twips, 50 on a page; numbers on 5 digits.
    std::vector<double> y;
    // Picks out the ticket numbers by their shape, five characters starting with "000", which
    // holds for numbers below 100.
    for (const auto& d : p1)
      if (txt::len(d.text) == 5 && txt::left(d.text, 3) == "000") y.push_back(d.y1);
    ASSERT_EQ(y.size(), 50u);
    EXPECT_DOUBLE_EQ(y[1] - y[0], 150);
    EXPECT_EQ(print::current().recorded().front().orientation, print::Orientation::landscape);

    const auto p2 = sur_page(2);
    EXPECT_TRUE(a_texte(p2, "Page N° 002"));
    EXPECT_TRUE(a_texte(p2, "TOT"));
    EXPECT_EQ(a_texte(p2, "00051"), cas.ligne_page_2);
    EXPECT_TRUE(a_texte(p2, "Total"));
    // The total line closes the last page only; earlier pages carry no subtotal under that name.
    EXPECT_FALSE(a_texte(p1, "Total"));
    EXPECT_TRUE(a_texte(p2, " Récap. Mode de Règlements"));
    EXPECT_TRUE(a_texte(p2, "ESP :"));
    EXPECT_TRUE(a_texte(p2, rapport::montant(cas.tickets)));

    // Orientation, line height and subtitle are shared by the reports, so imprime must leave them
    // at their defaults for the next one.
    EXPECT_EQ(print::current().orientation(), print::Orientation::portrait);
    EXPECT_EQ(g.imp_hauteur_ligne, 0);
    EXPECT_TRUE(g.sous_titre_etat.empty());
  }
}

TEST_F(RecapA4, TaxCollectedPerRateAndTheSummaryRows) {
  g.marge_ticket = 2;
  // 120.00 in B includes its tax at 20 %: 120 - 120 / 1.2 = 20.00. The credit settled adds 30.00
  // to the credits and nothing to the families.
  journal({vente("B", 120), total(1, "CB ", 120), vente("A", 0, "(Regl:CREDIT:30.00)"), total(2, "ESP", 30)});
  std::string erreur;
  ASSERT_TRUE(recap_jour_a4::imprime(kJourRecap, erreur)) << erreur;
  const auto t = sur_page(1);
  // The loop passes over texts that differ, so this flag is what makes the test fail when the tax
  // line is missing.
  bool tva = false;
  for (const auto& d : t) {
    if (d.text != "  Tva Collectée  20.00 %       20.00") continue;
    tva = true;
    EXPECT_EQ(d.font, "Courier New");
    EXPECT_EQ(d.size, 9);
    EXPECT_DOUBLE_EQ(d.x1, 11200);
    EXPECT_DOUBLE_EQ(d.y1, 100);
  }
  EXPECT_TRUE(tva);
  // A family whose total is 0 gives no line for its rate.
  for (const auto& d : t) EXPECT_EQ(d.text.find("Collectée   0.00 %"), std::string::npos) << d.text;
  // B is the only family with turnover, hence its share of 100.00%; 30.00 is the credit settled by
  // ticket 2.
  for (const char* s : {"120.00", "100.00%", "20.000 %", "20.00", " Gestion des Crédits : ", "30.00", "Dont", "Tva"})
    EXPECT_TRUE(a_texte(t, s)) << s;
}

TEST_F(RecapA4, TheA4RoleThenTheInvoicePrinterAgain) {
  // Notes the printers selected from here on, in order, so that both the switch and the way back
  // can be checked.
  testsupport::ImprimantesChoisies choisies;
  g.liste_imprimantes = {"Factures", print::kPdfPrinter};
  // The two settings are indexes into the list above: 0 gives "Factures", the invoice printer, and
  // 1 the PDF printer, used for the A4 role.
  g.imprimante_redir_1 = 0;
  g.imprimante_redir_2 = 1;
  tickets(1);
  std::string erreur;
  ASSERT_TRUE(recap_jour_a4::imprime(kJourRecap, erreur)) << erreur;
  // The recap selects the A4 printer first, then the invoice printer again; without the second
  // step later invoices would go to the A4 one.
  EXPECT_EQ(choisies.noms, (std::vector<std::string>{print::kPdfPrinter, "Factures"}));
  EXPECT_TRUE(a_texte(sur_page(1), "00001"));
}

}  // namespace
