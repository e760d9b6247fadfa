// Admission tickets: copies, the four lines on the ticket picture, the date tags, the type
// size, the separate ticket port, the page printer, and a failure that ends the copies.
#include <algorithm>

#include "common/base/dates.h"
#include "common/base/recfile.h"
#include "common/peripherals/TIROIR.h"
#include "common/peripherals/ges_usb.h"
#include "common/peripherals/logoimp.h"
#include "fixture.h"
#include "platform/print/printer.h"

namespace {

// Prints admission tickets through logoimp::imprime_billets and turns the bytes received back into
// dots, so that tests compare pictures instead of raw streams. The text goes in by
// g.texte_travail; trames cuts the stream at each picture start, and Trame answers where the ink
// lies. SetUp writes the printer parameters before loading them, and tests that change the printer
// or port set-up load them again. A fixed clock makes the date tags predictable.
const std::string debut_image("\x1d\x50\x5a\xff", 4);
const std::string coupe_billets_test("\x1dV\x01\n");

// The dots of the bit-image rows of one ticket, read back from what the printer received.
struct Trame {
  int colonnes = 0;
  std::vector<std::string> bandes;

  bool point(int x, int y) const {
    // A band holds eight rows, one byte a column, with the top dot in the high bit: row 50 is in
    // band 6, under mask 0x20.
    const size_t b = size_t(y / 8);
    // Dots outside the picture read as blank, so rangs may ask for rows past the last band.
    if (b >= bandes.size() || x >= colonnes) return false;
    return (static_cast<unsigned char>(bandes[b][size_t(x)]) & (0x80 >> (y % 8))) != 0;
  }
  // First and last inked row and column; -1 when blank.
  std::array<int, 4> encre() const {
    std::array<int, 4> e{-1, -1, -1, -1};
    for (int y = 0; y < int(bandes.size()) * 8; ++y)
      for (int x = 0; x < colonnes; ++x)
        if (point(x, y)) {
          if (e[0] < 0) e[0] = y;
          // Rows are scanned downwards, so the last one written is the lowest. Columns restart on
          // each row and need min and max.
          e[1] = y;
          e[2] = e[2] < 0 ? x : std::min(e[2], x);
          e[3] = std::max(e[3], x);
        }
    return e;
  }
  // The dots of rows de to a - 1, one text a row.
  std::vector<std::string> rangs(int de, int a) const {
    std::vector<std::string> out;
    for (int y = de; y < a; ++y) {
      std::string r;
      for (int x = 0; x < colonnes; ++x) r += point(x, y) ? '#' : '.';
      out.push_back(r);
    }
    return out;
  }
  friend bool operator==(const Trame&, const Trame&) = default;
};

// The tickets of a stream, one a picture.
std::vector<Trame> trames(const std::string& s) {
  std::vector<Trame> out;
  // The length is given because the third byte is zero and would otherwise end the string early.
  const std::string bande("\x1b\x2a\x00", 3);
  for (size_t p = s.find(debut_image); p != std::string::npos; p = s.find(debut_image, p + 1)) {
    Trame t;
    // Skips the four bytes of the picture start and the three that stand before the first band.
    size_t q = p + 4 + 3;
    while (s.compare(q, 3, bande) == 0) {
      // The width comes low byte first: 260 columns arrive as 4 and 1, 4 + 256.
      t.colonnes = static_cast<unsigned char>(s[q + 3]) + 256 * static_cast<unsigned char>(s[q + 4]);
      t.bandes.push_back(s.substr(q + 5, size_t(t.colonnes)));
      EXPECT_EQ(s[q + 5 + size_t(t.colonnes)], '\n');
      // Three bytes of band prefix, two of width and one line feed make the 6 added to the
      // columns.
      q += 6 + size_t(t.colonnes);
    }
    out.push_back(t);
  }
  return out;
}

size_t compte(const std::string& s, const std::string& motif) {
  size_t n = 0;
  for (size_t p = s.find(motif); p != std::string::npos; p = s.find(motif, p + 1)) ++n;
  return n;
}

class Billets : public PeripheriquesTest {
 protected:
  LigneSerie com3{"COM3"};
  std::string message;

  void SetUp() override {
    PeripheriquesTest::SetUp();
    for (auto& [n, v] : std::vector<std::pair<int, std::string>>{{27, "027:064:   :   :   :"},
                                                                 {70, "01 03"},
                                                                 {99, "9600,n,8,1"},
                                                                 {24, "029:086:001:   :   :"},
                                                                 {22, "0"},
                                                                 {81, "-1"}})
      CAIS_INI::ecrit_parametre(n, v);
    TIROIR::charge_parametres_peripheriques();
    dates::set_clock([] { return dates::DateTime{{2024, 3, 5}, 14, 7, 9}; });
  }
  void TearDown() override {
    dates::set_clock(nullptr);
    // One test sets a background picture on this shared form; left there, it would change the size
    // of later tickets.
    ressources().ticket.clear_picture();
    PeripheriquesTest::TearDown();
  }
  // What the USB receipt printer got for one call.
  std::string imprime(const std::string& texte) {
    g.texte_travail = texte;
    logoimp::imprime_billets();
    return recu_usb();
  }
  Trame trame(const std::string& texte) {
    auto t = trames(imprime(texte));
    // Anything but exactly one picture gives an empty Trame, with 0 columns and no bands.
    return t.size() == 1 ? t[0] : Trame{};
  }
};

TEST_F(Billets, CopiesFromTheTagAndParameter1946) {
  struct Cas {
    std::string texte, p1946;
    size_t copies;
  };
  // "#*#" takes its count from parameter 1946: "2" gives 2, while "0", empty and "5" give 3. "#2#"
  // gives 2 even with the parameter at "1", and a text without a tag prints once even at "3".
  for (const Cas& c : std::vector<Cas>{{"#*#Entrée", "0", 3},
                                       {"#*#Entrée", "", 3},
                                       {"#*#Entrée", "5", 3},
                                       {"#*#Entrée", "2", 2},
                                       {"#2#Entrée", "1", 2},
                                       {"Entrée", "3", 1}}) {
    CAIS_INI::ecrit_parametre(1946, c.p1946);
    const std::string recu = imprime(c.texte);
    // Each copy begun, drawn and cut by itself.
    EXPECT_EQ(compte(recu, "\x1b@"), c.copies) << c.texte << " " << c.p1946;
    EXPECT_EQ(trames(recu).size(), c.copies) << c.texte << " " << c.p1946;
    EXPECT_EQ(compte(recu, coupe_billets_test), c.copies) << c.texte << " " << c.p1946;
  }
  // The prefix is not printed.
  EXPECT_EQ(trames(imprime("#2#Entrée"))[1], trame("Entrée"));
}

TEST_F(Billets, FourLinesCentredAtTheirHeights) {
  const int haut[] = {0, 50, 76, 103, 144};  // dot rows of the four lines
  // Leading bars leave the earlier lines empty, so all the ink measured belongs to the line under
  // test.
  const std::vector<std::string> textes = {"I", "|I", "||I", "|||I"};
  for (int i = 0; i < 4; ++i) {
    const Trame t = trame(textes[size_t(i)]);
    ASSERT_EQ(t.colonnes, 260);
    ASSERT_EQ(t.bandes.size(), 19u);  // 144 dot rows: bands start at 0 to 144
    const auto e = t.encre();
    EXPECT_GE(e[0], haut[i]) << textes[size_t(i)];
    EXPECT_LT(e[1], haut[i + 1]) << textes[size_t(i)];
    // 130 is the middle of the 260 columns; the margin allows for rounding of the letter's width.
    EXPECT_NEAR((e[2] + e[3]) / 2.0, 130, 1.5) << textes[size_t(i)];
  }
}

TEST_F(Billets, SmallerTypeWithSwitch53) {
  const auto grand = trame("HHH").encre();
  m_switchi::ecrit_switch(53, 1);
  const auto petit = trame("HHH").encre();
  EXPECT_GT(grand[1] - grand[0], petit[1] - petit[0]);
  EXPECT_GT(grand[3] - grand[2], petit[3] - petit[2]);
}

TEST_F(Billets, DateTagsFirstOccurrenceOnly) {
  // The two tags are different, so both are replaced on the same line; the limit to a first
  // occurrence counts for each tag by itself.
  EXPECT_EQ(trame("#DATE+HEURE# #DATE#"), trame("05/03/2024 - 14:07 05/03/2024"));
  // The second "#DATE#" stays as it is: line 2 is not the date.
  const Trame deux = trame("#DATE#|#DATE#");
  EXPECT_EQ(deux.rangs(0, 50), trame("05/03/2024").rangs(0, 50));
  EXPECT_NE(deux.rangs(50, 76), trame("|05/03/2024").rangs(50, 76));
  EXPECT_NE(deux.rangs(50, 76), trame("").rangs(50, 76));
}

TEST_F(Billets, BackgroundPictureSetsTheAreaAndItsBlackPrints) {
  pic::Picture fond(300, 100);
  // A black line along the top edge with an empty text: the ink expected is row 0, columns 0 to
  // 299, from the picture alone.
  fond.line(0, 0, 299, 0, 0);
  ressources().ticket.set_picture(fond);
  const Trame t = trame("");
  // Sizes are rounded up to a multiple of 8: 300 columns become 304 and 100 rows become 104.
  EXPECT_EQ(t.colonnes, 304);
  EXPECT_EQ(t.bandes.size(), 14u);  // 104 dot rows
  EXPECT_EQ(t.encre(), (std::array<int, 4>{0, 0, 0, 299}));
}

TEST_F(Billets, TicketPortTakesTheTicketsAndIsClosedAfter) {
  CAIS_INI::ecrit_parametre(1958, "#A#");
  TIROIR::charge_parametres_peripheriques();
  g.billets_port_com = 3;
  g.durees_attente[0] = 500;
  std::vector<std::string> vus;
  // The pause form is answered twice, once a copy, and each answer waits the 500 ms set in
  // durees_attente[0].
  host->respond("temposer", [&](ui::Driver& d) {
    vus.push_back(d.caption("Label1"));
    d.wait(500);
  }, 2);

  // The USB printer gets nothing once the tickets have their own port.
  EXPECT_EQ(imprime("#2#Vestiaire"), "");
  const std::string recu = com3.lit();
  EXPECT_EQ(recu.substr(0, 2), " \n");
  EXPECT_EQ(trames(recu).size(), 2u);
  EXPECT_EQ(compte(recu, coupe_billets_test), 2u);
  // Nothing follows the last cut, so no paper is fed after the final ticket.
  EXPECT_EQ(recu.substr(recu.size() - coupe_billets_test.size()), coupe_billets_test);
  EXPECT_EQ(vus, (std::vector<std::string>{"Fin Impression", "Fin Impression"}));
  EXPECT_FALSE(ressources().MSComm1.port_open());
}

TEST_F(Billets, FailureOnTheTicketPortEndsTheCopies) {
  serial::set_device("COM5", prog.file("pas_de_port"));
  // Three copies are asked for, but a single answer to form97 is prepared: the first failure must
  // end the run.
  CAIS_INI::ecrit_parametre(1946, "3");
  g.billets_port_com = 5;
  host->respond("form97", [this](ui::Driver& d) {
    message = d.caption("text1");
    d.click("bt_prog", 1);
  });
  imprime("#*#Concert");
  EXPECT_EQ(message, "Erreur d'impression de billet !");
  EXPECT_EQ(host->pending_responders("form97"), 0);
  // The port mapping belongs to the program, not the fixture, so it is undone here.
  serial::set_device("COM5", "");
}

TEST_F(Billets, PagePrinterGetsTheTicketPainted) {
  CAIS_INI::ecrit_parametre(81, "0");
  // Together with parameter 81 at "0" this undoes the receipt printer set in SetUp; the reload
  // below makes both count.
  CAIS_INI::ecrit_parametre(70, "");
  TIROIR::charge_parametres_peripheriques();
  print::set_pdf_folder(data.path());
  ASSERT_TRUE(print::select(print::kPdfPrinter));
  imprime("Concert");
  // An image object in the PDF shows that the ticket was sent as a painted picture.
  EXPECT_NE(testsupport::read_all(print::current().output_file()).find("/Subtype /Image"), std::string::npos);
}

}  // namespace
