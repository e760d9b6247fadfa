// The credit sales printed on A4 as one invoice statement, the article recap in the grid, on A4
// and on the receipt printer, read back from the recording page printer and the USB printer.
#include <algorithm>
#include <cmath>

#include "common/datafiles/GES_ART.h"
#include "common/datafiles/bbignote.h"
#include "common/datafiles/gesart.h"
#include "common/datafiles/mm_ficajo.h"
#include "common/documents/entete_document.h"
#include "common/peripherals/icc.h"
#include "common/stores/Module1.h"
#include "common/stores/m_switchi.h"
#include "platform/print/printer.h"
#include "tests/customer_accounts/fixture.h"
#include "tests/documents/positions_page.h"

namespace {

using Kind = print::Drawn::Kind;

// Each test fills the customer and article files, writes a sealed journal, opens the account
// statement through the base fixture and prints from it. sur_ecran copies the printed shapes into
// traces, where texte and pages look them up, so a new call replaces what earlier lookups pointed
// at. Positions are compared as exact page coordinates; item rows are 270 apart, starting from
// 5200. The grid and receipt tests read the screen's cells or the USB printer instead and leave
// traces alone.
class FactureCompte : public CompteClientTest {
 protected:
  // The base set-up comes first: it prepares the data folder that prog.path() names and stores
  // February as the period, which parameter 40 then replaces with January. The two dates are
  // packed as ten characters each, start then end.
  void SetUp() override {
    CompteClientTest::SetUp();
    print::ensure_application();
    print::set_pdf_folder(prog.path());
    ASSERT_TRUE(print::select(print::kPdfPrinter));
    print::current().set_recording(true);
    CAIS_INI::ecrit_parametre(40, "01-01-202431-01-2024");
    // The table is indexed by family letter counted from A, so B is 1 and D is 3. Clearing it
    // first leaves families A and C at 0 %, which the press line of family A relies on.
    g.tab_taux_tva = {};
    g.tab_taux_tva[1] = 20;  // family B
    g.tab_taux_tva[3] = 5.5;  // family D
    g.montant_ttc_factures = 1;
    g.option_devise_2 = -1;
    g.imprimante_redir_2 = -1;
    g.valeur_param_87 = 0;
    // Opened here because the closing-block test reads and rewrites records of this file directly.
    ASSERT_TRUE(GESENTE::ouvre_entete_document());
  }
  // The printer and the background picture outlive a test. The page-break test ends with a picture
  // still set, and without this reset the next statement would be drawn over it.
  void TearDown() override {
    print::current().set_recording(false);
    ressources().fondfact.clear_picture();
    CompteClientTest::TearDown();
  }

  // Opens the statement, runs `f` on it and keeps what the page printer drew.
  void sur_ecran(const std::function<void(comptcli&)>& f) {
    // Recording is switched off and on again to begin an empty record. Tests that print twice in a
    // loop compare complete lists and counts, so shapes left from the first pass would make the
    // second one fail.
    print::current().set_recording(false);
    print::current().set_recording(true);
    ouvre([&](comptcli& c, ui::Driver& d) {
      f(c);
      ferme(d);
    });
    // Copied once the statement is closed, so the lookups work on the test's own list and not on
    // the printer's.
    traces = print::current().recorded();
  }
  // Gives the first match in drawing order, or null when the text was not drawn; page 0 searches
  // all pages. The pointer goes into traces and is lost at the next sur_ecran.
  const print::Drawn* texte(const std::string& t, int page = 0) const {
    for (const auto& d : traces)
      if (d.kind == Kind::text && d.text == t && (page == 0 || d.page == page)) return &d;
    return nullptr;
  }
  // The page count is the highest page number met on a shape, so it is 0 when nothing was drawn.
  int pages() const {
    int n = 0;
    for (const auto& d : traces) n = std::max(n, d.page);
    return n;
  }
  // cree_article leaves the new article's number in g.no_article; its record is one further, since
  // numbers start at 1 and records are offset by one. A failed ASSERT here leaves only this
  // helper, and the calling test goes on.
  static void article_fichier(const std::string& ref, const std::string& designation) {
    ASSERT_GT(GES_ART::cree_article(ref), 0);
    g.fiche_article.designation = designation;
    ASSERT_TRUE(g.fiche_article.write(gesart::fichier_articles(), g.no_article + 1));
  }
  // A line with an empty reference and a quantity of 1, which the statement has to print from its
  // journal text alone.
  static LigneJournal libre(const std::string& date, int32_t ticket, const std::string& nom, const std::string& famille,
                            double montant) {
    return article(date, ticket, "", nom, famille, 1, montant);
  }

  std::vector<print::Drawn> traces;
};

TEST_F(FactureCompte, FrameHeadingsAndEveryKindOfLine) {
  article_fichier("P1", "Pain de campagne");
  // This article has a different designation from its journal line, so the test can tell which of
  // the two texts was printed.
  article_fichier("37800001", "Journal du jour");
  ASSERT_TRUE(bbignote::ouvre_editions());
  for (auto [n, nom] : {std::pair{1, "Couleur"}, {3, "Taille"}}) {
    enr_memo_long zone = bbignote::lit_edition(n);
    // The label starts after the first 20 characters of the record. Record n names the detail zone
    // {Cn}, so {C1}=Rouge is printed as "Couleur : Rouge".
    zone.texte = std::string(20, ' ') + nom;
    ASSERT_TRUE(bbignote::ecrit_edition(n, zone));
  }
  const long annexe = mm_ficajo::ajoute_annexe_ligne("D", 42, "{C1}=Rouge{C3}=XL{}}}");
  ASSERT_GT(annexe, 0);
  LigneJournal pain = article("05-01-2024", 42, "P1", "Pain", "B", 2, 12);
  pain.l.prix_unitaire = 6;
  // The sold line refers to its detail zones by the number that ajoute_annexe_ligne returned. The
  // other lines keep no such link and get no detail rows.
  pain.l.lien = static_cast<int32_t>(annexe);
  journal({pain, libre("05-01-2024", 42, "(2.00x3)", "B", 0), libre("05-01-2024", 42, "(Baguette)", "B", 6),
           article("05-01-2024", 42, "ZZ9", "Article inconnu du fichier", "D", 1, 3),
           article("05-01-2024", 42, "37800001", "Le Monde", "A", 1, 2), fin("05-01-2024", 42, "CRE", 23, kClient),
           article("06-01-2024", 43, "P1", "Pain", "B", 1, 6), fin("06-01-2024", 43, "CRE", 6, kClient)});
  enr_fiche f = GES_CLI::lit_fiche_client(kClient);
  // The identity text is read from the eleventh character on, hence the ten spaces.
  f.zone_identite = std::string(10, ' ') + "tva: intracom";
  ASSERT_TRUE(f.write(GES_CLI::fichier_clients(), kClient + 1));
  ASSERT_TRUE(Module1::ecrit_reglage("TXLIQUIDTVA", "Autoliquidation"));
  sur_ecran([](comptcli& c) { c.imp_fact_a4_II(); });

  // The address rows are 250 apart. The customer's second address line is empty yet keeps its row
  // at 3250, so the town stands at 3500 and the tax identity at 3750.
  EXPECT_A(texte("Dupont Jean"), 6200, 2750);
  EXPECT_A(texte("12 rue des Lilas"), 6200, 3000);
  EXPECT_A(texte("75001 PARIS"), 6200, 3500);
  EXPECT_A(texte("tva: intracom"), 6200, 3750);
  EXPECT_FIN_A(texte("Autoliquidation"), 11000, 4450);
  // The statement is dated with the last day of the period, not with the clock's 20 March, and the
  // number range runs from the first ticket to the last.
  EXPECT_A(texte("Date : 31-01-2024"), 500, 2950);
  EXPECT_A(texte("Récap/Facture : 01-01 au 31-01"), 500, 3450);
  EXPECT_A(texte("N° 42-43"), 500, 3950);
  for (auto [t, x] : {std::pair{"Ref", 700}, {"Libellé", 2500}, {"Qté", 7050}, {"Unit", 8200}, {"Total", 9500},
                      {"Tva", 10500}})
    EXPECT_A(texte(t), x, 4830);

  // A ticket heading leaves one blank row before it: the first stands at 5470, not 5200, and the
  // second at 7900 after a line at 7360.
  const print::Drawn* tete = texte("BL/Facture du 05-01-2024 N° 000042");
  EXPECT_A(tete, 2300, 5470);
  EXPECT_TRUE(tete->underline);
  // The article: its own designation, figures and rate on its row, its detail zones below.
  EXPECT_A(texte("P1"), 500, 5740);
  // The designation comes from the article file; the journal line itself only says "Pain".
  EXPECT_A(texte("Pain de campagne"), 2300, 5740);
  EXPECT_FIN_A(texte("2.00"), 7700, 5740);
  EXPECT_FIN_A(texte("6.00"), 9000, 5740);
  EXPECT_FIN_A(texte("12.00"), 10400, 5740);
  const print::Drawn* taux = texte("20.00 %");
  EXPECT_FIN_A(taux, 10920, 5790);
  EXPECT_EQ(taux->size, 5);
  EXPECT_A(texte("Couleur : Rouge"), 2300, 6010);
  EXPECT_A(texte("Taille : XL"), 2300, 6280);
  // The bracketed line of no amount takes no row; with an amount it is printed.
  EXPECT_EQ(texte("(2.00x3)"), nullptr);
  EXPECT_A(texte("(Baguette)"), 2300, 6550);
  // Unknown reference: the reference on its row, the text a row lower, no figures.
  EXPECT_A(texte("ZZ9"), 500, 6820);
  // The text shows its first 20 characters.
  EXPECT_A(texte("Article inconnu du f"), 2300, 7090);
  // The rate is left off the row, although the amount still enters the tax figures below: 3.00 at
  // 5.5 % gives the 0.16 checked there.
  EXPECT_EQ(texte("5.50 %"), nullptr);
  // A press code is a line without article, even when the article file has it.
  EXPECT_A(texte("Le Monde"), 2300, 7360);
  EXPECT_EQ(texte("Journal du jour"), nullptr);
  EXPECT_A(texte("BL/Facture du 06-01-2024 N° 000043"), 2300, 7900);
  // Its line has no unit price: the column stays blank, nothing carried from the first line.
  for (const auto& d : traces)
    if (d.kind == Kind::text && std::fabs(d.y1 - 8170) < 0.01) {
      // 9000 is the right edge of the unit price column, where the first line's 6.00 ended. No
      // text of this row may end there.
      EXPECT_GT(std::fabs(d.x2 - 9000), 0.5) << d.text;
    }
  EXPECT_FIN_A(texte("1.00"), 7700, 8170);
  // Every printed line counts: 12 + 6 + 6 at 20 %, 3 at 5.5 %, 2 at 0 % (not listed).
  EXPECT_FIN_A(texte("Total T.T.C...     29.00  €"), 10700, 13400);
  // Without tax: 24 / 1.20 = 20.00, 3 / 1.055 = 2.84 and 2.00 untaxed make 24.84. The tax on the
  // first group is 24 - 20 = 4.00.
  EXPECT_FIN_A(texte("24.84"), 10400, 12500);
  EXPECT_FIN_A(texte("4.00"), 10400, 12750);
  EXPECT_FIN_A(texte("0.16"), 10400, 12970);
  EXPECT_EQ(pages(), 1);
}

// The reference column with switch 33: the article's second code, else its reference; a line
// without article shows only its own "#&" reference.
TEST_F(FactureCompte, ReferenceColumnWithTheSecondCode) {
  article_fichier("P1", "Pain");
  ecrit_sous_champ(g.fiche_article.zone_infos, infos_article::code_alpha, "PAIN-01");
  ASSERT_TRUE(g.fiche_article.write(gesart::fichier_articles(), g.no_article + 1));
  article_fichier("P2", "Flan");
  LigneJournal propre = libre("05-01-2024", 42, "Sac", "B", 1);
  // After the "#&" mark comes the reference, padded with spaces, then the text to print up to the
  // "|". That text replaces the journal's "Sac" on the row.
  propre.l.marques = "#&SAC-KRAFT-01    Sac kraft|x";
  journal({article("05-01-2024", 42, "P1", "Pain", "B", 1, 1), article("05-01-2024", 42, "P2", "Flan", "B", 1, 2),
           libre("05-01-2024", 42, "Divers", "B", 3), propre, fin("05-01-2024", 42, "CRE", 7, kClient)});
  for (int s33 : {0, 1}) {
    SCOPED_TRACE(s33);
    m_switchi::ecrit_switch(33, s33);
    sur_ecran([](comptcli& c) { c.imp_fact_a4_II(); });
    std::vector<std::string> refs;
    // Left-edge texts between 5740 and 12000 are the reference column alone: the date and period
    // headings lie above that band and the closing block below it. "Divers" has no reference and
    // adds no entry.
    for (const auto& d : traces)
      if (d.kind == Kind::text && d.x1 == 500 && d.y1 >= 5740 && d.y1 < 12000) refs.push_back(d.text);
    // P2 has no second code, so it shows its plain reference in both passes.
    const std::vector<std::string> attendu = {s33 ? "PAIN-01" : "P1", "P2", "SAC-KRAFT-01"};
    EXPECT_EQ(refs, attendu);
    EXPECT_A(texte("Sac kraft"), 2300, 6550);
  }
  m_switchi::ecrit_switch(33, 0);
}

TEST_F(FactureCompte, ClosingBlockAndPricesWithoutTax) {
  LigneJournal a = article("05-01-2024", 42, "", "Pain", "B", 2, 12);
  a.l.prix_unitaire = 6;
  // The total line carries the discounts in its unit price field, here 1.50. They are announced in
  // the closing block but not taken off the 18.00.
  journal({a, libre("05-01-2024", 42, "Brioche", "B", 6), fin("05-01-2024", 42, "CRE", 18, kClient, 1.5)});
  for (int n = 10; n <= 13; ++n) {
    enr_entete_document e = enr_entete_document::read(GESENTE::fichier_entete_document(), n);
    e.texte = "Pied " + std::to_string(n);
    // Only the records whose font field starts with the mark are printed at the foot. Record 12
    // lacks it and is skipped, but its row stays empty: 11 is at 14200 and 13 at 14740, two steps
    // of 270 lower.
    e.police = n == 12 ? "Arial" : "#FINL#Arial";
    ASSERT_TRUE(e.write(GESENTE::fichier_entete_document(), n));
  }
  struct Cas {
    int ttc;
    const char* ligne_1;
  };
  // The setting changes the line amounts only: 12.00 with tax becomes 12 / 1.20 = 10.00. The
  // closing block is the same in both passes, 18.00 being 15.00 plus 3.00.
  for (const Cas& k : {Cas{1, "12.00"}, Cas{0, "10.00"}}) {
    SCOPED_TRACE(k.ttc);
    g.montant_ttc_factures = static_cast<int16_t>(k.ttc);
    sur_ecran([](comptcli& c) { c.imp_fact_a4_II(); });
    EXPECT_FIN_A(texte(k.ligne_1), 10400, 5740);
    EXPECT_A(texte("Total H.T.:"), 5000, 12500);
    EXPECT_FIN_A(texte("15.00"), 10400, 12500);
    EXPECT_A(texte("H.T.:"), 5000, 12750);
    EXPECT_FIN_A(texte("15.00     Taux:"), 7000, 12750);
    EXPECT_FIN_A(texte("20.00%     Montant :"), 9200, 12750);
    EXPECT_FIN_A(texte("3.00"), 10400, 12750);
    const print::Drawn* total = texte("Total T.T.C...     18.00  €");
    EXPECT_FIN_A(total, 10700, 13400);
    EXPECT_TRUE(total->bold);
    EXPECT_EQ(total->size, 14);
    EXPECT_A(texte("(Total des remises :      1.50 €)"), 500, 12500);
    for (auto [t, y] : {std::pair{"Pied 10", 13930}, {"Pied 11", 14200}, {"Pied 13", 14740}}) EXPECT_A(texte(t), 500, y);
    EXPECT_EQ(texte("Pied 12"), nullptr);
  }
}

TEST_F(FactureCompte, PageBreakWithOrWithoutBackgroundAndTheEmptyStatement) {
  std::vector<LigneJournal> l;
  for (int i = 1; i <= 24; ++i) l.push_back(libre("05-01-2024", 42, "Ligne " + std::to_string(i), "B", 1));
  l.push_back(fin("05-01-2024", 42, "CRE", 24, kClient));
  journal(l);
  for (bool fond : {true, false}) {
    SCOPED_TRACE(fond);
    if (fond) ressources().fondfact.set_picture(pic::Picture(40, 60, pic::rgb(200, 200, 255)));
    else ressources().fondfact.clear_picture();
    sur_ecran([](comptcli& c) { c.imp_fact_a4_II(); });
    ASSERT_EQ(pages(), 2);
    // Line 23 at 11680 brings the row to 11950: the break follows at once.
    EXPECT_A(texte("Ligne 23", 1), 2300, 11680);
    EXPECT_FIN_A(texte("Page suivante...", 1), 10200, 13500);
    // Page 2 starts at 5200 and does not repeat the ticket heading, though the period heading is
    // drawn again.
    EXPECT_A(texte("Ligne 24", 2), 2300, 5200);
    EXPECT_NE(texte("Récap/Facture : 01-01 au 31-01", 2), nullptr);
    int images = 0;
    for (const auto& d : traces) images += d.kind == Kind::picture ? 1 : 0;
    // One background picture for each page, none once it is cleared.
    EXPECT_EQ(images, fond ? 2 : 0);
  }
  // Nothing in the period: the closing block alone, without background or frame.
  ressources().fondfact.set_picture(pic::Picture(40, 60, pic::rgb(200, 200, 255)));
  // No sale falls in March. The picture is still set at this point, so its absence below comes
  // from the empty statement.
  CAIS_INI::ecrit_parametre(40, "01-03-202431-03-2024");
  sur_ecran([](comptcli& c) { c.imp_fact_a4_II(); });
  EXPECT_NE(texte("Total T.T.C...      0.00  €"), nullptr);
  EXPECT_EQ(texte("Dupont Jean"), nullptr);
  for (const auto& d : traces) EXPECT_NE(d.kind, Kind::picture);
}

TEST_F(FactureCompte, TheRecapGathersTheCreditSalesOfThePeriod) {
  // Shows what enters the recap: both ends of the period count, a ticket with a credit repayment
  // is left out with its sold lines (P9), and so are later dates and other customers.
  journal({article("05-01-2024", 42, "P1", "Pain", "B", 1, 1.2), libre("05-01-2024", 42, "Divers", "B", 2),
           article("05-01-2024", 42, "P1", "Pain blanc", "B", 0, 1.2), fin("05-01-2024", 42, "CRE", 4.4, kClient),
           article("31-01-2024", 43, "P1", "Pain", "C", 2, 2.4), libre("31-01-2024", 43, "Autre", "C", 3),
           fin("31-01-2024", 43, "CRE", 5.4, kClient), reglement("31-01-2024", 44, "5.00"),
           article("31-01-2024", 44, "P9", "Repris", "B", 1, 9), fin("31-01-2024", 44, "CRE", 14, kClient),
           article("01-02-2024", 45, "P8", "Demain", "B", 1, 8), fin("01-02-2024", 45, "CRE", 8, kClient),
           article("10-01-2024", 46, "P7", "Autre client", "B", 1, 7), fin("10-01-2024", 46, "CRE", 7, kAutre)});
  ouvre([](comptcli& c, ui::Driver& d) {
    d.click("bt_prog", 6);
    EXPECT_EQ(c.Label10.caption(), "R");
    EXPECT_FALSE(c.Label5.visible());
    // P1 adds up three lines. The one with quantity 0 counts as one piece, so 1 + 1 + 2 = 4, and
    // 1.20 + 1.20 + 2.40 = 4.80. The family is that of the last line, C. Lines without a reference
    // are gathered by family.
    const std::vector<std::string> attendu = {"P1             |Pain|4.00|4.80|C", "Famille B      |Divers|1.00|2.00|B",
                                              "Famille C      |Autre|1.00|3.00|C", "||||"};
    // The key keeps its 15 characters; the text is the first line's.
    for (int r = 1; r <= 4; ++r) {
      std::string s;
      for (int col : {0, 1, 2, 3, compte_client::colonne_famille})
        s += (col ? "|" : "") + c.g1.text_matrix(r, col);
      EXPECT_EQ(s, attendu[r - 1]) << r;
    }
    EXPECT_EQ(c.g1.text_matrix(0, 2), "Nb");
    // The two labels total the rows: 4 + 1 + 1 pieces, and 4.80 + 2.00 + 3.00.
    EXPECT_EQ(c.Label4.caption(), "6.00");
    EXPECT_EQ(c.Label3.caption(), "9.80");
    ferme(d);
  });
}

TEST_F(FactureCompte, TheRecapStopsAtTheGridsThousandRows) {
  std::vector<LigneJournal> l;
  // Distinct references, so that each line needs its own row and number 1001 finds none.
  for (int i = 1; i <= 1001; ++i) l.push_back(article("05-01-2024", 42, "R" + std::to_string(i), "Article", "B", 1, 1));
  l.push_back(fin("05-01-2024", 42, "CRE", 1001, kClient));
  journal(l);
  ouvre([this](comptcli& c, ui::Driver& d) {
    messages.clear();
    d.click("bt_prog", 6);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), compte_client::texte_trop_de_lignes);
    EXPECT_EQ(txt::rtrim(c.g1.text_matrix(1000, 0)), "R1000");
    // The line that did not fit is missing from the total too, which is why the user gets a
    // message.
    EXPECT_EQ(c.Label3.caption(), "1000.00");
    ferme(d);
  });
}

TEST_F(FactureCompte, TheA4RecapIsTaxIncludedAndHolds26RowsAPage) {
  // Set to print without tax, yet the recap below keeps the amounts with tax: 2.40 for two pieces,
  // 1.20 each.
  g.montant_ttc_factures = 0;
  std::vector<LigneJournal> l;
  for (int i = 1; i <= 27; ++i) l.push_back(article("05-01-2024", 42, "R" + std::to_string(i), "Article", "B", 2, 2.4));
  l.push_back(fin("05-01-2024", 42, "CRE", 27 * 2.4, kClient));
  journal(l);
  sur_ecran([](comptcli& c) {
    // Puts the screen in the state that button 6 leaves in this label, then calls the print
    // directly without clicking that button.
    c.Label10.set_caption("R");
    c.imprime_boulang();
  });
  ASSERT_EQ(pages(), 2);
  EXPECT_A(texte("R1", 1), 500, 5200);
  EXPECT_FIN_A(texte("1.20", 1), 9000, 5200);
  EXPECT_FIN_A(texte("2.40", 1), 10400, 5200);
  // Row 26 is at 5200 + 25 x 270 = 11950, a row the invoice leaves unused because it breaks on
  // reaching it. There are no ticket headings here, so the rows begin at 5200.
  EXPECT_A(texte("R26", 1), 500, 11950);
  EXPECT_FIN_A(texte("Page suivante...", 1), 10200, 13500);
  EXPECT_A(texte("R27", 2), 500, 5200);
  EXPECT_A(texte("Récap/Facture : 01-01 au 31-01", 2), 500, 3450);
  EXPECT_FIN_A(texte("Total T.T.C...     64.80  €", 2), 10700, 13400);
  // 27 x 2.40 = 64.80 with tax, and 64.80 / 1.20 = 54.00 without.
  EXPECT_FIN_A(texte("54.00", 2), 10400, 12500);
}

TEST_F(FactureCompte, TheReceiptRecapAndItsConfirmation) {
  // B2 has an amount but no name. It does not appear on the receipt, and its 5.00 is not in the
  // printed total of 2.40 either.
  journal({article("05-01-2024", 42, "B1", "Baguette", "B", 2, 2.4), article("05-01-2024", 42, "B2", "", "B", 1, 5),
           fin("05-01-2024", 42, "CRE", 7.4, kClient)});
  const std::string tirets(32, '-');
  for (bool valide : {false, true}) {
    SCOPED_TRACE(valide);
    // The result is dropped on purpose: what was printed earlier is taken out before this pass
    // prints.
    lignes_recues();
    ouvre([&](comptcli&, ui::Driver& d) {
      d.click("bt_prog", 6);
      // The cancel must be queued before the click, because the box opens during it. With an empty
      // queue the fixture answers Enter, which confirms.
      if (!valide) actions.push_back(annule());
      d.click("bt_prog", 3);
      ferme(d);
    });
    EXPECT_EQ(messages.back(), "Confirmez l'impression d'un relevé de factures sur l'imprimante ticket ?");
    const std::vector<std::string> recu = lignes_recues();
    const auto debut = std::find(recu.begin(), recu.end(), "Compte: 01-01-2024 au 31-01-2024");
    if (!valide) {
      EXPECT_EQ(debut, recu.end());
      continue;
    }
    ASSERT_NE(debut, recu.end());
    const std::vector<std::string> attendu = {"2 x Baguette+     2.40", tirets, "Total T.T.C...            2.40 €", tirets,
                                              "HT:    2.00 (20.00%) Tva:   0.40", tirets};
    // The sales start six lines below the period line. The lines between are not compared, and the
    // length is checked before the range is copied.
    const auto suite = debut + 6;
    ASSERT_GE(recu.end() - suite, static_cast<long>(attendu.size()));
    EXPECT_EQ(std::vector<std::string>(suite, suite + attendu.size()), attendu);
  }
}

}  // namespace
