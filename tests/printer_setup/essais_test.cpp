// The settings form's keyboard-only test prints: bar codes, bit images and cheques, read on a
// pseudo-terminal (serial) or the USB device file.
#include "tests/printer_setup/fixture.h"

#include "common/base/dates.h"
#include "common/peripherals/bulle_usb.h"
#include "printer_setup/essais_imprimante.h"

namespace outil_test {
namespace {

using printer_setup::Form1;
namespace essais = printer_setup::essais_imprimante;

// Builds a string from byte values, zeros included, which the printer commands below contain.
std::string o(std::initializer_list<int> l) {
  std::string s;
  for (int b : l) s += static_cast<char>(b);
  return s;
}

class EssaisTest : public OutilTest {
 protected:
  LigneSerie ligne{"COM3"};

  // The clock is fixed after the base set-up because the cheques print the day's date, expected
  // below as 14/05/2024.
  void SetUp() override {
    OutilTest::SetUp();
    dates::set_clock([] { return dates::DateTime{dates::Date{2024, 5, 14}, 9, 30, 0}; });
  }
  // The clock is global, so the real one is put back before the base class cleans up.
  void TearDown() override {
    dates::set_clock(nullptr);
    OutilTest::TearDown();
  }
  // The form on COM 3, 9600,n,8,1, as the user leaves it before a keyboard command.
  Form1& forme() {
    Form1& f = expert();
    f.Option1[3].set_value(true);
    // A margin of 0 keeps leading spaces out of the expected bytes; the first bar code test sets 5
    // to see them.
    f.Text111.set_text("0");
    return f;
  }
  // Tab onto the command, then space, as the keyboard reaches it.
  static void presse(Form1& f, const char* commande) { ui::Driver(f).focus(commande).type(" "); }
  // Empties the device file after reading, so the next call returns only what was written since.
  std::string usb_recu() {
    std::string s = testsupport::read_all(usb());
    testsupport::write_all(usb(), "");
    return s;
  }
  static std::string motifs() {
    std::string s;
    for (int i = 0; i < 5; ++i) s += essais::motif();
    return s;
  }
};

TEST_F(EssaisTest, LesCommandesSontAuClavierDansLOrdreDesTabulations) {
  Form1& f = forme();
  ui::Driver(f).focus("Command1").key(ui::vbKeyTab);
  EXPECT_EQ(f.active_control(), &f.Command10);
  // From Command9 the focus must skip the hidden Command4, whereas from Command1 it goes to
  // Command10.
  ui::Driver(f).focus("Command9").key(ui::vbKeyTab);
  EXPECT_EQ(f.active_control(), &f.Command11);  // Command4 is hidden
  EXPECT_TRUE(f.Command17.enabled() && f.Command17.visible());
}

TEST_F(EssaisTest, CodeEan13Serie) {
  Form1& f = forme();
  f.Text111.set_text("5");
  presse(f, "Command10");
  // Three GS commands: height 0x50 (80), module width 3, then the bar code of type 2, which takes
  // its digits up to a zero byte. That is why the string ends with o({0}).
  const std::string code = o({0x1D, 0x68, 0x50, 0x1D, 0x77, 0x03, 0x1D, 0x6B, 0x02}) + "3270241140224" + o({0});
  // The margin of 5 applies to the dashed line only; the bar code commands follow without spaces.
  EXPECT_EQ(ligne.lit(), std::string(5, ' ') + std::string(32, '-') + "\n" + code);
  EXPECT_FALSE(f.MSComm1.port_open());
  f.Text2[0].set_text("027");
  f.Text2[1].set_text("064");
  presse(f, "Command10");
  // Codes 027 and 064 go out first as 1B 40, and the 0x20 after them is the first space of the
  // margin.
  EXPECT_EQ(ligne.lit().substr(0, 3), o({0x1B, 0x40, 0x20}));
  EXPECT_TRUE(messages.empty());
}

TEST_F(EssaisTest, UnCodeHorsOctetNEnvoieRienEtLaCommandeSuivanteImprime) {
  Form1& f = forme();
  f.Text8[0].set_text("300");
  presse(f, "Command10");
  EXPECT_EQ(messages, std::vector<std::string>{"Erreur de port"});
  // The bad code is found before the first byte leaves, so the paper stays blank, unlike on the
  // kitchen page, where the rows before the bad one are sent.
  EXPECT_EQ(ligne.lit(), "");
  EXPECT_FALSE(f.MSComm1.port_open());
  f.Text8[0].set_text("");
  presse(f, "Command10");
  // 33 characters are the 32 dashes and their line end: the refused code left nothing behind that
  // disturbs the next print.
  EXPECT_EQ(ligne.lit().substr(0, 33), std::string(32, '-') + "\n");
}

TEST_F(EssaisTest, CodeEan13UsbEtSansImprimante) {
  Form1& f = forme();
  presse(f, "Command9");
  EXPECT_EQ(usb_recu(), o({0x1D, 0x68, 0x50, 0x1D, 0x77, 0x03, 0x1D, 0x6B, 0x02}) + "3270241140224" + o({0}));
  int avis = 0;
  // Adds 1 for a notice of kind "2" and 0 for another kind.
  ges_usb::regle_bulle_usb([&avis](const std::string&, const std::string& genre) { avis += genre == "2"; });
  usbport::set_device(prog.file("absent/lp0"));
  presse(f, "Command9");
  // One command raises four notices, so it carries on after its first failed write.
  EXPECT_EQ(avis, 4);
  EXPECT_EQ(ligne.lit(), "");
}

TEST_F(EssaisTest, Code39) {
  Form1& f = forme();
  f.essai_code39();
  // This form of the bar code command gives the length before the data, 0x0C for the 12 digits,
  // and so needs no closing zero.
  EXPECT_EQ(ligne.lit(), o({0x1D, 0x66, 0x30, 0x1D, 0x68, 0xA2, 0x1D, 0x77, 0x03, 0x1D, 0x6B, 0x45, 0x0C}) +
                             "123456789123" + std::string(10, '\n'));
}

TEST_F(EssaisTest, ImagesBinairesEtLigneGrasSelonLesAccents) {
  Form1& f = forme();
  f.Text8[10].set_text("027");
  f.Text8[11].set_text("233");
  for (int mode : {0, 1, 2}) {
    SCOPED_TRACE(mode);
    g.ticket_mode_accents = static_cast<int16_t>(mode);
    presse(f, "Command11");
    // The same code 233 leaves in three ways: as 0xE9 in mode 0, as a plain "e" in mode 1 and as
    // 0x82 in mode 2. The conversion therefore touches command bytes as well as text.
    const std::string gras = mode == 2 ? o({0x1B, 0x82}) : mode == 1 ? o({0x1B}) + "e" : o({0x1B, 0xE9});
    EXPECT_EQ(ligne.lit(), "Test Imprimante Ticket\nLogiciel de Caisse\n" + o({0x1B, 0x2E, 0x00, 0x46, 0x00}) +
                               motifs() + "\n" + gras + "Texte en Gras\n" + std::string(32, '-') + "\n\n\n\n");
    presse(f, "Command12");
    // The USB image is sent with 1B 2A where the serial one uses 1B 2E; both carry 0x46 0x00, low
    // byte first, which is 70.
    EXPECT_EQ(usb_recu(), o({0x1B, 0x2A, 0x00, 0x46, 0x00}) + motifs() + "\n");
  }
  EXPECT_EQ(g.ticket_mode_accents, 2);  // no command changes it
}

TEST_F(EssaisTest, Cheque5) {
  Form1& f = forme();
  presse(f, "Command17");
  const std::string recu = ligne.lit();
  // The eight bytes after 1B 57 give the page area as low and high byte pairs: origin 0, 0, then
  // 0x021C (540) by 0x0580 (1408).
  const std::string entete = o({0x1B, 0x40, 0x1B, 0x63, 0x30, 0x04, 0x1B, 0x21, 0x08, 0x1B, 0x4C, 0x1D, 0x50, 0xA0,
                                0x90, 0x1B, 0x54, 0x31, 0x1B, 0x57, 0, 0, 0, 0, 0x1C, 0x02, 0x80, 0x05}) +
                             "\n\n\n";
  // The page is 16 lines of 116 characters plus a line end, 117 bytes each, followed by two form
  // feeds.
  ASSERT_EQ(recu.size(), entete.size() + 16 * 117 + 2);
  EXPECT_EQ(recu.substr(0, entete.size()), entete);
  EXPECT_EQ(recu.substr(recu.size() - 2), "\f\f");
  auto ligne_page = [&](int n) { return recu.substr(entete.size() + (n - 1) * 117, 116); };
  // Printed column c is index c - 1.
  auto a = [&](int n, int colonne, const std::string& texte) {
    EXPECT_EQ(ligne_page(n).substr(colonne - 1, texte.size()), texte) << "ligne " << n;
  };
  // The degree sign is one byte here, as a two-byte form would push the rest of the line one
  // column to the right.
  a(8, 10, "N\xB0 Compte : " + std::string(essais::compte_exemple));
  a(8, 48, "Orvane");
  a(8, 103, "**175.95**");
  a(6, 10, "Banque : " + std::string(essais::agence_exemple));
  // The amount in words is split between two lines at a space, with stars around each part.
  a(6, 62, "**Cent soixante quinze Euros et**");
  a(7, 48, "**quatre vingt quinze centimes**");
  a(10, 103, essais::ville_exemple);
  a(12, 103, "14/05/2024");
  for (int n : {1, 2, 3, 4, 5, 9, 11, 13, 14, 15, 16}) EXPECT_EQ(ligne_page(n), std::string(116, ' ')) << n;
  for (int n = 1; n <= 16; ++n) EXPECT_EQ(recu[entete.size() + n * 117 - 1], '\n');
  EXPECT_FALSE(f.MSComm1.port_open());
}

TEST_F(EssaisTest, LesReglesDeLaPageDuCheque) {
  // The bank text is made of 60 letters on purpose, longer than its block, so that the cut at the
  // edge can be seen.
  auto page = [](std::string montant, std::string lettres, std::string ordre) {
    return cheque::page(essais::cheque_exemple(montant, lettres, ordre, "Villeneuve", "14/05/2024",
                                               std::string(60, 'B'), "1"));
  };
  const std::string mots32 = "aaaaaaaaaa bbbbbbbbbb ccccccc dd";  // 32 characters
  ASSERT_EQ(mots32.size(), 32u);
  struct Cas {
    const char* nom;
    std::string montant, lettres, ordre;
    int ligne, colonne;
    std::string attendu;
  };
  const Cas cas[] = {
      {"montant long", "1234567.89", "Un", "Orvane", 8, 103, "34567.89**"},
      {"32 caractères", "1", mots32, "Orvane", 6, 62, "**" + mots32 + "**"},
      {"un de plus", "1", mots32 + "d", "Orvane", 7, 48, "**ddd**"},
      {"tout sur la première ligne", "1", "Un deux", "Orvane", 7, 48, "****" + std::string(65, ' ')},
      {"coupé au bord du bloc", "1", "Un", "Orvane", 6, 10, "Banque : " + std::string(29, 'B') + " "},
      {"le dernier écrit l'emporte", "1.00", "Un", std::string(60, 'O'), 8, 103, "OOOOO.00**"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const auto p = page(c.montant, c.lettres, c.ordre);
    EXPECT_EQ(txt::mid(p[static_cast<size_t>(c.ligne - 1)], c.colonne, txt::len(c.attendu)), c.attendu);
  }
}

TEST_F(EssaisTest, LesChequesDEtalonnage) {
  const std::string debut = o({0x1B, 0x40, 0x1B, 0x63, 0x30, 0x04, 0x1B, 0x21, 0x08, 0x1B, 0x4C});
  // Each ruler line is its two-digit number followed by the rule, so a length of 114 fills the 116
  // columns of the cheque page.
  auto regles = [](int n, int longueur, const std::string& fin) {
    std::string s;
    for (int i = 1; i <= n; ++i) s += txt::zeros(i, 2) + essais::regle(longueur) + fin;
    return s;
  };
  struct Cas {
    const char* commande;
    std::string attendu;
  };
  // The four layouts differ in page area, print direction, ruler length and line ending, so the
  // bytes are compared whole: "\n", "\r" and "\n\r" are not interchangeable here.
  const Cas cas[] = {
      {"Command16", debut + o({0x1D, 0x50, 0xA0, 0x90, 0x1B, 0x54, 0x31, 0x1B, 0x57, 0, 0, 0, 0, 0x1C, 0x02, 0x80, 0x05}) +
                        "\n\n\n" + regles(16, 114, "\n") + "\f\f"},
      {"Command15", debut + o({0x1B, 0x54, 0x31, 0x1B, 0x57, 0, 0, 0, 0, 0x1C, 0x02, 0x80, 0x08}) +
                        regles(14, 79, "\n") + "\f" + o({0x1B, 0x54, 0x33}) +
                        "\tChaine caracteres 1\n\n\n\tOrvane\n\n\n\f"},
      {"Command14", debut + o({0x1B, 0x57, 0xB9, 0, 0, 0, 0xFF, 0, 0xC8, 0x02, 0x1B, 0x54, 0x01}) +
                        regles(15, 55, "\r") + " \f"},
      {"Command13", debut + o({0x1D, 0x50, 0xB4, 0xB4, 0x30, 0x1B, 0x54, 0x01}) + regles(15, 55, "\n\r") +
                        std::string(40, ' ') + "125.25 Eur\n\tChaine caracteres 1\n\n\n\tOrvane\n\n\n\t\t\t" +
                        essais::ville_exemple + " Le 14/05/2024  \f"},
  };
  // One form serves all four commands, so each must leave the port usable for the next.
  Form1& f = forme();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.commande);
    presse(f, c.commande);
    EXPECT_EQ(ligne.lit(), c.attendu);
  }
  EXPECT_EQ(essais::regle(55).size(), 55u);
  // 40 graduated characters, 28 x's and 11 closing digits make the 79 asked for.
  EXPECT_EQ(essais::regle(79), "....5....1....5....2....5....3....5....6" + std::string(28, 'x') + "01234567890");
  EXPECT_EQ(essais::regle(114).size(), 114u);
}

}  // namespace
}  // namespace outil_test
