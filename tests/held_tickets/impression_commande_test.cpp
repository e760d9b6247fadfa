// The internal document of an order or deposit and the provisional recap, read back from the
// USB receipt printer.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/stores/CAIS_INI.h"
#include "common/peripherals/ges_usb.h"
#include "common/stores/m_switchi.h"
#include "platform/print/printer.h"
#include "tests/support/tempdir.h"
#include "tests/documents/fixture.h"
#include "till/sales_screen/formcais1.h"
#include "till/ticket/courant.h"

namespace {

// Tests fill the shared current ticket and the globals in g, call a print method of the sales
// form, then compare what came out: decoded lines, raw printer bytes, or the page printer's
// recorded drawings. The ticket outlives a test, so its lines are emptied both before and after
// each one.
class ImpressionCommande : public DocumentsTest {
 protected:
  formcais1& f = ui::the<formcais1>();

  void SetUp() override {
    DocumentsTest::SetUp();
    // The recap prints this moment in its heading as "15-12-2026  -  10:07", so the clock has to
    // stand still.
    dates::set_clock([] { return dates::DateTime{{2026, 12, 15}, 10, 7, 0}; });
    g.devise_libelle = "EUR";
    ticket::courant().vide_lignes();
  }
  void TearDown() override {
    ticket::courant().vide_lignes();
    f.unload();
    DocumentsTest::TearDown();
  }
  // Replaces the lines only. The printed totals come from g.total_ticket, which each test sets
  // itself, so the two need not agree.
  void lignes_ticket(const std::vector<std::string>& lignes) {
    ticket::courant().vide_lignes();
    for (const std::string& l : lignes) ticket::courant().ajoute_ligne(l);
  }
  // The eight framed lines expected at the head of the document. The margin is put in front of
  // each because the printer receives it as plain spaces.
  static std::vector<std::string> avis(const std::string& marge) {
    std::vector<std::string> out;
    for (const char* l : {"********************************", "*   CE DOCUMENT EST INTERNE A  *",
                          "* A L'ETABLISSEMENT ET NE DOIT *", "*    EN AUCUN CAS SERVIR A     *",
                          "* L'ENCAISSEMENT QUI DOIT ETRE *", "*   FAIT UNIQUEMENT A PARTIR   *",
                          "* DU TICKET DE CAISSE NUMEROTE *", "********************************"})
      out.push_back(marge + l);
    return out;
  }
};

TEST_F(ImpressionCommande, TheOrderDocumentPrintsNoticeLabelLinesAndTotalBehindTheMargin) {
  g.marge_ticket = 3;
  g.compteur_j = 1;
  CAIS_INI::ecrit_parametre(1291, "Client             0");
  g.total_ticket = 23.5;
  // Each line carries a different kind of suffix after column 40: "#K" choices split at "*", a
  // "#?" remark kept only up to "|", and "~P~" notes, all expected as " - " lines under their
  // article. The blank line must print nothing.
  const std::string menu = txt::pad_right("Menu enfant         +   12.00 A", 40);
  lignes_ticket({menu + "#KFrites*Coca*", "   ", txt::pad_right("Pizza", 40) + "#?sans olives|suite",
                 txt::pad_right("Steak", 40) + "~P~saignant~ ~P~frites~"});
  f.imprime_commande_normale();

  std::vector<std::string> attendu = avis("   ");
  for (const std::string& l :
       {std::string("Exemplaire : Client"), txt::left(menu, 32), std::string(" - Frites"), std::string(" - Coca "),
        txt::pad_right("Pizza", 32), std::string(" - sans olives"), txt::pad_right("Steak", 32),
        std::string(" - saignant"), std::string(" - frites"), std::string(36, '-'),
        std::string("Total a payer           23.50 EUR")})
    attendu.push_back("   " + l);
  EXPECT_EQ(lignes_recues(), attendu);

  // With the customer block at the end of the lines, no rule of its own.
  g.option_switch_36 = -1;
  f.imprime_commande_normale();
  const std::vector<std::string> recu = lignes_recues();
  // Without this check, an empty printout would satisfy the count of zero rules below.
  ASSERT_FALSE(recu.empty());
  EXPECT_EQ(std::count(recu.begin(), recu.end(), "   " + std::string(36, '-')), 0);
}

// On a page printer the whole document is bold; the receipt printed next keeps its own setting.
TEST_F(ImpressionCommande, OnAPagePrinterEveryLineIsBold) {
  testsupport::TempDir pdf;
  g.ticket_usb = 0;
  imprimante_page(pdf.path());
  print::current().set_recording(true);
  // With the receipt's own bold setting off, bold text can only come from the order document, and
  // the receipt that follows must come out plain.
  g.ticket_gras = 0;
  g.total_ticket = 5;
  lignes_ticket({"Coca                +    5.00 A"});
  f.imprime_commande_normale();
  ges_usb::debut_impression();
  ges_usb::imprime_ligne("Recu suivant");
  ges_usb::fin_impression();
  std::vector<std::pair<std::string, bool>> textes;
  for (const print::Drawn& d : print::current().recorded())
    if (d.kind == print::Drawn::Kind::text) textes.emplace_back(d.text, d.bold);
  print::current().set_recording(false);
  // Also keeps the loop bound and back() from working on an empty list. The loop stops before the
  // last text, which is the next receipt.
  ASSERT_GE(textes.size(), 12u);
  for (size_t i = 0; i + 1 < textes.size(); ++i) EXPECT_TRUE(textes[i].second) << textes[i].first;
  EXPECT_EQ(textes.back(), std::make_pair(std::string("Recu suivant"), false));
}

TEST_F(ImpressionCommande, TheBarcodeCallsTheOrderOrTheDepositBack) {
  m_switchi::ecrit_switch(115, 1);
  g.total_ticket = 5;
  lignes_ticket({"Coca                +    5.00 A"});
  struct Cas {
    std::string label1;
    int16_t depot;
    std::string numero_depot;
    std::string code;
  };
  // The order number is read from column 40 of the label: 57 gives 202000000570 plus the EAN-13
  // check digit 4. An open deposit takes the 0203 prefix instead, and 2612412 appears there as
  // 412, with check digit 6.
  const Cas cas[] = {
      {txt::pad_right("Saisie de Commande", 39) + "57", 0, "", "2020000005704"},
      {"Saisie de Commande", 0, "", std::string("2020000000000")},
      {"", -1, "2612412", "0203000004126"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.code);
    ticket::courant().reprend_legende(c.label1);
    g.depot_pressing_ouvert = c.depot;
    g.numero_depot_pressing = c.numero_depot;
    f.imprime_commande_normale();
    const std::string octets = recu_usb();
    const std::string attendu = c.code == "2020000000000" ? "" : c.code;
    // GS k 2 is the ESC/POS command for an EAN-13 barcode. Three command bytes and thirteen digits
    // put the closing NUL at k + 16.
    const size_t k = octets.find(std::string("\x1dk\x02", 3));
    ASSERT_NE(k, std::string::npos);
    const std::string code = octets.substr(k + 3, 13);
    // The label without a number is compared on its first twelve digits only; its check digit is
    // left out.
    if (!attendu.empty()) EXPECT_EQ(code, attendu);
    else EXPECT_EQ(code.substr(0, 12), "202000000000");
    EXPECT_EQ(octets[k + 16], '\0');
  }
  m_switchi::ecrit_switch(115, 0);
  // The last case left a deposit open with its number, so only the switch can account for the
  // missing barcode.
  f.imprime_commande_normale();
  EXPECT_EQ(recu_usb().find(std::string("\x1dk", 2)), std::string::npos);
}

TEST_F(ImpressionCommande, TheRecapListsTheTicketWithoutRecordingIt) {
  g.numero_ticket = 42;
  // After "#N" come three digits for the table and two for the covers: 00712 prints as table 007
  // with 12 covers.
  g.table_courante = "#N00712";
  g.total_ticket = 7.5;
  const std::string total = txt::pad_right("Total à règler", 20) + "+    7.50 ESP";
  lignes_ticket({txt::pad_right("Coca                +    7.50 A", 42) + "#U2.50 #Q3", std::string(33, '-'),
                 txt::pad_right("Pain                +    1.00 A", 42) + "#U1.00 #Q1", "/\\ cache", total});
  // Differs from the 7.50 written in the ticket's total line, so the expected text shows which
  // source each amount uses: "Total" repeats the line, "Montant Total" takes this global.
  g.total_ticket = 8.5;
  // Copied before printing, since the recap must leave the lines on screen as they were.
  const std::vector<std::string> lignes_avant = [&] {
    std::vector<std::string> v;
    for (int i = 0; i < f.ticket.list_count(); ++i) v.push_back(f.ticket.list(i));
    return v;
  }();
  f.imprime_ticket_prov();
  const std::string tirets(32, '-');
  const auto& s = g.ticket_sequences_style;
  const std::vector<std::string> attendu = {
      tirets, "Ticket Récapitulatif Provisoire", tirets, "15-12-2026  -  10:07  N°: 000042",
      "Table N° : 007  / 12  couvert(s)", tirets, "3.00 x 2.50" + std::string(21, ' '),
      txt::pad_right("Coca", 20) + " +    7.50 A", std::string(20, '-') + std::string(11, ' ') + "-",
      txt::pad_right("Pain", 20) + " +    1.00 A",
      std::string("\x1b!\x20", 3) + "Total " + s[0] + "    7.50 EUR" + s[1] + std::string("\x1b!\x00", 3), tirets,
      "Montant Total.........    8.50 EUR", tirets, "", "  Demandez le ticket définitif", "     lors de votre paiement",
      ""};
  EXPECT_EQ(lignes_recues(), attendu);
  for (size_t i = 0; i < lignes_avant.size(); ++i) EXPECT_EQ(f.ticket.list(static_cast<int>(i)), lignes_avant[i]);

  g.table_courante.clear();
  f.imprime_ticket_prov();
  const std::vector<std::string> sans_table = lignes_recues();
  ASSERT_GT(sans_table.size(), 4u);
  // With no table the line stays in place, its number and covers each replaced by three spaces.
  EXPECT_EQ(sans_table[4], "Table N° : " + std::string(3, ' ') + "  / " + std::string(3, ' ') + " couvert(s)");
}

}  // namespace
