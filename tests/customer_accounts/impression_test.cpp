// The statement printed on the receipt printer and as an A4 landscape list.
#include <algorithm>

#include "platform/print/printer.h"
#include "tests/customer_accounts/fixture.h"

namespace {

// The receipt and A4 tests share one path: open the screen, click a print button, then read back
// what reached the printer.
class Impression : public CompteClientTest {
 protected:
  // Prints the statement of the period through button `bouton` (1 list, 3 receipt).
  void imprime(int bouton, const std::function<void(comptcli&)>& avant = nullptr) {
    ouvre([&](comptcli& c, ui::Driver& d) {
      if (avant) avant(c);
      d.click("bt_prog", bouton);
      ferme(d);
    });
  }
  // The received lines from the first dash line on.
  std::vector<std::string> releve_recu() {
    const std::vector<std::string> l = lignes_recues();
    // The dashes are looked for anywhere in the line because a margin may stand in front of them.
    // Without a dash line the result is empty and the size check in the test stops there.
    const auto debut = std::find_if(l.begin(), l.end(), [](const std::string& s) { return txt::instr(s, "-----") > 0; });
    return {debut, l.end()};
  }
};

TEST_F(Impression, TheReceiptSumsUpTheAccountIn32Columns) {
  // Parameter 40 holds the period as two ten-character dates end to end, first day then last day,
  // with no separator.
  CAIS_INI::ecrit_parametre(40, "01-01-202431-01-2024");
  const std::string tirets(32, '-');
  const std::vector<std::string> tete = {tirets, "Compte: 01-01-2024 au 31-01-2024", txt::pad_right("Dupont Jean", 32),
                                         txt::pad_right("12 rue des Lilas", 32), std::string(32, ' '),
                                         txt::pad_right("75001 PARIS", 32), tirets,
                                         "Solde au 01-01-2024   +     0.00"};
  struct Cas {
    int marge;
    std::vector<LigneJournal> journal;
    std::vector<std::string> suite;
  };
  const Cas cas[] = {
      {0,
       {article("05-01-2024", 42, "P1", "Pain", "B", 1, 45), fin("05-01-2024", 42, "CRE", 45, kClient)},
       {"05-01 Ticket 00042    -    45.00", tirets, "Reste du              -    45.00"}},
      // Then paid back to 0 behind a margin: a repayment coded "CRE", one with its own caption
      // (printed without its amount), and a discounted credit sale.
      {2,
       {reglement("06-01-2024", 43, "54.00"), fin("06-01-2024", 43, "CRE", 54, kClient),
        reglement("07-01-2024", 44, "1.00"), fin("07-01-2024", 44, "ESP", 1, kClient, 0, "#=Avance"),
        article("08-01-2024", 45, "P1", "Pain", "B", 1, 10), fin("08-01-2024", 45, "CRE", 10, kClient, 2.5)},
       {"05-01 Ticket 00042    -    45.00", "06-01 Crédit :  CRE   +    54.00", "07-01 | Avance",
        "08-01 Ticket 00045    -    10.00", tirets, "Crédit restant        +     0.00", tirets,
        "(Dont remises..            2.50)"}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.marge);
    g.marge_ticket = static_cast<int16_t>(k.marge);
    journal(k.journal);
    // The lines received so far are read and dropped. releve_recu starts at the first dash line it
    // meets, so a statement left from the previous case would be compared in place of the new one.
    lignes_recues();
    imprime(3);
    std::vector<std::string> attendu = tete;
    attendu.insert(attendu.end(), k.suite.begin(), k.suite.end());
    const std::string marge(k.marge, ' ');
    for (std::string& l : attendu) l = marge + l;
    std::vector<std::string> recu = releve_recu();
    // Fatal, because the next line moves `attendu.size()` places into `recu` and would run past
    // its end if fewer lines had come.
    ASSERT_GE(recu.size(), attendu.size());
    EXPECT_EQ(std::vector<std::string>(recu.begin(), recu.begin() + attendu.size()), attendu);
    // Only the feed and the cut after the statement.
    for (size_t i = attendu.size(); i < recu.size(); ++i) EXPECT_EQ(txt::trim(recu[i]).find("Compte"), std::string::npos);
  }
  EXPECT_EQ(messages.back(), "Confirmez l'impression du compte client sur l'imprimante ticket ?");
}

// Prints on the PDF printer with recording on, so that tests can query the texts, lines and boxes
// drawn, with their positions and colours.
class ListeA4 : public Impression {
 protected:
  void SetUp() override {
    // The base goes first because the PDF folder is taken from `prog`. A failed printer selection
    // is fatal here: googletest then skips the test body but still runs TearDown.
    Impression::SetUp();
    print::ensure_application();
    print::set_pdf_folder(prog.path());
    ASSERT_TRUE(print::select(print::kPdfPrinter));
    print::current().set_recording(true);
  }
  void TearDown() override {
    // The current printer outlives the test, so recording and the landscape setting left by the
    // list are undone here; otherwise the next test would inherit them.
    print::current().set_recording(false);
    print::current().set_orientation(print::Orientation::portrait);
    Impression::TearDown();
  }
  static std::vector<print::Drawn> dessins(print::Drawn::Kind sorte, int page = 0) {
    std::vector<print::Drawn> out;
    for (const auto& d : print::current().recorded())
      if (d.kind == sorte && (page == 0 || d.page == page)) out.push_back(d);
    return out;
  }
  // Gives the first drawing whose text matches exactly, or null, so callers check it before
  // reading a position. Do not keep the pointer once recording is restarted.
  static const print::Drawn* texte(const std::string& t) {
    for (const auto& d : print::current().recorded())
      if (d.kind == print::Drawn::Kind::text && d.text == t) return &d;
    return nullptr;
  }
};

TEST_F(ListeA4, TheListIsLandscapeWithTheRowsColoursMarksAndTotals) {
  journal({article("05-02-2024", 42, "P1", "Pain", "B", 1, 45), fin("05-02-2024", 42, "CRE", 45, kClient),
           reglement("06-02-2024", 43, "10.00"), fin("06-02-2024", 43, "ESP", 10, kClient)});
  imprime(1, [](comptcli& c) {
    c.g1.set_row(2);
    c.g1.set_col(2);
    c.marque_ligne();
  });
  ASSERT_FALSE(print::current().recorded().empty());
  EXPECT_EQ(print::current().recorded().front().orientation, print::Orientation::landscape);
  // Left edges from 100, scaled by 15000 / (grid width - 280), and the titles.
  for (auto [c, bord, titre] : {std::tuple{1, "00100", "Date"}, {2, "01333", "N°"}, {3, "02360", "Référence"}})
    EXPECT_EQ(txt::left(g.colonnes_impression[c], 5) + txt::mid(g.colonnes_impression[c], 11), std::string(bord) + titre);
  EXPECT_EQ(g.colonnes_impression[10], "15000     fin ligne");
  ASSERT_NE(texte("Compte : Dupont Jean 75001 PARIS  Tél:0102030405"), nullptr);
  ASSERT_NE(texte(" du 01-02-2024 au 29-02-2024"), nullptr);
  ASSERT_NE(texte("00042*"), nullptr);
  // Rows 180 apart, each followed by a rule across the page.
  const print::Drawn* ouverture = texte("Solde au 01-02-2024");
  const print::Drawn* total = texte("Total du ticket");
  ASSERT_NE(ouverture, nullptr);
  ASSERT_NE(total, nullptr);
  // Opening balance, article, total: the total stands two rows below the opening, hence 360.
  EXPECT_DOUBLE_EQ(total->y1 - ouverture->y1, 2 * 180);
  std::vector<double> regles;
  for (const auto& l : dessins(print::Drawn::Kind::line))
    if (l.x1 == 100 && l.x2 == 15000 && l.colour == 1) regles.push_back(l.y1);
  // One rule each for the opening, the article, the ticket total and the repayment.
  EXPECT_EQ(regles.size(), 4u);
  // The rows' colours as filled boxes.
  std::vector<print::Colour> fonds;
  for (const auto& b : dessins(print::Drawn::Kind::box))
    if (b.filled && std::find(fonds.begin(), fonds.end(), b.colour) == fonds.end()) fonds.push_back(b.colour);
  for (print::Colour c : {ui::rgb(255, 255, 192), ui::rgb(255, 192, 192), ui::rgb(192, 255, 192)})
    EXPECT_NE(std::find(fonds.begin(), fonds.end(), c), fonds.end()) << c;
  // Debit, credit and balance totals at the foot, in the last three columns.
  const std::vector<print::Drawn> textes = dessins(print::Drawn::Kind::text);
  // The same amounts also stand in the rows above, so only texts from 10800 down are taken. The
  // balance is 10.00 - 45.00 = -35.00. `d` points into the named copy `textes`, which outlives the
  // search.
  for (const char* t : {"45.00", "10.00", "-35.00"}) {
    const print::Drawn* d = nullptr;
    for (const auto& x : textes)
      if (x.text == t && x.y1 >= 10800) d = &x;
    ASSERT_NE(d, nullptr) << t;
    EXPECT_GT(d->x1, g.imp_x_colonnes[7]) << t;
  }
}

TEST_F(ListeA4, ARowThatEndsAPageHasNoRuleAndTheRecapViewPrintsFourColumns) {
  std::vector<LigneJournal> l;
  for (int i = 1; i <= 60; ++i) l.push_back(article("05-02-2024", 42, "R" + std::to_string(i), "Article", "B", 1, 1));
  l.push_back(fin("05-02-2024", 42, "CRE", 60, kClient));
  journal(l);
  imprime(1);
  const auto regles = [](int page) {
    std::vector<double> y;
    for (const auto& d : dessins(print::Drawn::Kind::line, page))
      if (d.x1 == 100 && d.x2 == 15000 && d.colour == 1) y.push_back(d.y1);
    return y;
  };
  // Rows from 1400 every 180: the 51st reaches the page's foot and ends the page.
  const std::vector<double> page1 = regles(1);
  ASSERT_FALSE(page1.empty());
  // Row n is underlined 15 above the start of row n + 1, so the last rule of the page is that of
  // row 50: 1400 + 9000 - 15 = 10385.
  EXPECT_DOUBLE_EQ(page1.back(), 1400 + 50 * 180 - 15);
  EXPECT_EQ(page1.size(), 50u);
  EXPECT_FALSE(regles(2).empty());

  // Restarting the recording keeps the first list's texts out of the searches made on the second
  // one.
  print::current().set_recording(false);
  print::current().set_recording(true);
  imprime(1, [](comptcli& c) {
    // "R" in Label10 selects the recap view. The journal's tickets cannot add up to 61.00, so
    // finding it printed shows that the foot is copied from the captions.
    c.Label10.set_caption("R");
    c.Label4.set_caption("61.00");
    c.Label3.set_caption("60.00");
  });
  EXPECT_EQ(g.colonnes_impression[5], "15000     fin ligne");
  const std::vector<print::Drawn> textes = dessins(print::Drawn::Kind::text);
  for (auto [t, colonne] : {std::pair{"61.00", 3}, {"60.00", 4}}) {
    const print::Drawn* d = nullptr;
    for (const auto& x : textes)
      if (x.text == t && x.y1 >= 10800) d = &x;
    ASSERT_NE(d, nullptr) << t;
    EXPECT_GT(d->x1, g.imp_x_colonnes[colonne]) << t;
    EXPECT_LT(d->x1, g.imp_x_colonnes[colonne + 1]) << t;
  }
}

}  // namespace
