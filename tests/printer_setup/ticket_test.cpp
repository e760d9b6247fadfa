// The test ticket of the settings form, read on a pseudo-terminal (serial) or the USB device file.
#include "tests/printer_setup/fixture.h"

#include <filesystem>

namespace outil_test {
namespace {

using printer_setup::Form1;

// Builds the string byte by byte, so a zero code stays inside it: {0x1B, 0x45, 0x00} gives three
// bytes, where a plain literal turned into a string would stop at the zero.
std::string octets(std::initializer_list<int> l) {
  std::string s;
  for (int b : l) s += static_cast<char>(b);
  return s;
}

class TicketTest : public OutilTest {
 protected:
  // Each lit() is compared with what one click sent, so a test has to read the line after every
  // print or the next comparison would see two tickets.
  LigneSerie ligne{"COM3"};

  // The ticket's screen: COM 3, "9600,n,8,1", shift 2, one feed line, init ESC @, bold and italic
  // rows, accents by `mode`.
  Form1& prepare(int mode) {
    Form1& f = expert();
    // The index is the port number itself: 3 is COM3, the port that the fixture's line listens on.
    f.Option1[3].set_value(true);
    const char* serie[] = {"9600", "n", "8", "1"};
    for (int i = 0; i < 4; ++i) f.Text6[i].set_text(serie[i]);
    f.Text111.set_text("2");
    f.Text4.set_text("1");
    // Writes one code per box from box `premier` on; the rows used here start at multiples of ten.
    // Codes are typed in decimal, so "069" goes out as 0x45, and "049" as 0x31, the character '1'
    // and not the byte 1.
    auto rangee = [&f](int premier, std::vector<std::string> codes) {
      for (size_t i = 0; i < codes.size(); ++i) f.Text8[premier + int(i)].set_text(codes[i]);
    };
    f.Text2[0].set_text("027");
    f.Text2[1].set_text("064");
    rangee(10, {"027", "069", "001"});
    rangee(20, {"027", "069", "000"});
    rangee(30, {"027", "045", "049"});
    rangee(40, {"027", "045", "048"});
    f.Combo1.set_list_index(mode);
    return f;
  }
  // The whole ticket, byte for byte, for the values that prepare() types. The two blanks opening
  // each line come from shift "2", and a row's codes go out after that margin, around the text.
  // `tiret` differs between the serial and USB tickets, and `fin` is what follows the last rule.
  static std::string attendu(const std::string& accents, char tiret = '-', const std::string& fin = " \n") {
    const std::string tirets = "  " + std::string(32, tiret) + "\n";
    return octets({0x1B, 0x40}) + tirets + "  Test Imprimante Ticket\n" + "  Logiciel de Caisse\n" + "  " +
           octets({0x1B, 0x45, 0x01}) + "Texte en Gras" + octets({0x1B, 0x45, 0x00}) + "\n" + "  " +
           octets({0x1B, 0x2D, 0x31}) + "Texte en Italique" + octets({0x1B, 0x2D, 0x30}) + "\n" + "  Accents :  " +
           accents + "\n" + tirets + fin;
  }
};

TEST_F(TicketTest, LeTicketSerieSelonLesAccents) {
  struct Cas {
    int mode;
    std::string accents;
  };
  // Five letters, é è ê à ç, with a blank (0x20) between them: DOS code page bytes in mode 2, bare
  // letters in mode 1, Windows-1252 in mode 0.
  const Cas cas[] = {
      {2, octets({0x82, 0x20, 0x8A, 0x20, 0x88, 0x20, 0x85, 0x20, 0x87})},
      {1, octets({0x65, 0x20, 0x65, 0x20, 0x65, 0x20, 0x61, 0x20, 0x63})},
      {0, octets({0xE9, 0x20, 0xE8, 0x20, 0xEA, 0x20, 0xE0, 0x20, 0xE7})},
  };
  // The form is filled once and reused, so each later pass also needs the port released by the
  // print before it.
  Form1& f = prepare(2);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.mode);
    f.Combo1.set_list_index(c.mode);
    ui::Driver(f).click("bt_prog", 1);
    EXPECT_EQ(ligne.lit(), attendu(c.accents));
    EXPECT_FALSE(f.MSComm1.port_open());
    EXPECT_EQ(printer_setup::outil::port_com, 3);
  }
  EXPECT_TRUE(messages.empty());
}

// Each model preset with its accent mode: the accents go out in the character table its init
// selects (ESC t 16 the Windows-1252 bytes), not in another table.
TEST_F(TicketTest, ChaqueModeleEnvoieLesAccentsDeSaTable) {
  struct Cas {
    const char* nom;
    const char* bouton;
    int index;
    std::string table;  // the preset's ESC t
  };
  const std::string table16 = octets({0x1B, 0x74, 0x10}), table9 = octets({0x1B, 0x74, 0x09});
  const std::string windows = octets({0xE9, 0x20, 0xE8, 0x20, 0xEA, 0x20, 0xE0, 0x20, 0xE7});
  // An index of -1 marks a button that is not part of a control array and is clicked by name
  // alone.
  const Cas cas[] = {
      {"CITIZEN CT 280 S", "Command2", -1, table9},
      {"Standard Compatible EPSON", "Command3", -1, table16},
      {"METAPACE SRP 350 série", "Command5", 0, table16},
  };
  // The international sets loaded, as the printer-kind page's serial preset saves them.
  ecrit_parametre(84, "2");
  Form1& f = expert();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    if (c.index < 0) ui::Driver(f).click(c.bouton);
    else ui::Driver(f).click(c.bouton, c.index);
    // Set after the preset's click, so that the port and the cutter box do not depend on what the
    // preset leaves there.
    f.Option1[3].set_value(true);
    f.Check1.set_value(ui::vbUnchecked);
    ui::Driver(f).click("bt_prog", 1);
    const std::string recu = ligne.lit();
    // The table command must directly follow ESC @: with table 16 the first five bytes are 1B 40
    // 1B 74 10.
    EXPECT_EQ(recu.substr(0, 2 + c.table.size()), octets({0x1B, 0x40}) + c.table);
    // Only the accents line is searched for, as the rest depends on the preset's own codes. Had
    // mode 2 stayed in force, é would arrive as 0x82 instead of 0xE9 and the search would fail.
    EXPECT_NE(recu.find("Accents :  " + windows + "\n"), std::string::npos) << recu;
  }
}

TEST_F(TicketTest, LeCutter) {
  Form1& f = prepare(2);
  f.Check1.set_value(ui::vbChecked);
  // Both the empty box and the one holding three blanks must add no byte: only 1D 56 30 is
  // expected, after the feed line and before a closing " \n".
  const char* coupe[] = {"029", "086", "048", "", "   "};
  for (int i = 0; i < 5; ++i) f.Text2[5 + i].set_text(coupe[i]);
  ui::Driver(f).click("bt_prog", 1);
  EXPECT_EQ(ligne.lit(), attendu(octets({0x82, 0x20, 0x8A, 0x20, 0x88, 0x20, 0x85, 0x20, 0x87}), '-',
                                 " \n" + octets({0x1D, 0x56, 0x30}) + " \n"));
}

TEST_F(TicketTest, UneErreurFermeLePortEtLeTicketSuivantSImprime) {
  struct Cas {
    const char* nom;
    std::function<void(Form1&)> casse, repare;
    std::string avant;  // what went out before the error
  };
  // The two errors strike at different moments. 300 does not fit in a byte and is met once ESC @
  // has gone out, while the refused parity stops the print before the first byte.
  const Cas cas[] = {
      {"code 300 en rangée 2", [](Form1& f) { f.Text8[0].set_text("300"); },
       [](Form1& f) { f.Text8[0].set_text(""); }, octets({0x1B, 0x40})},
      {"parité refusée", [](Form1& f) { f.Text6[1].set_text("x"); }, [](Form1& f) { f.Text6[1].set_text("n"); }, ""},
  };
  Form1& f = prepare(2);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    messages.clear();
    c.casse(f);
    ui::Driver(f).click("bt_prog", 1);
    EXPECT_EQ(messages, std::vector<std::string>{"Erreur de port"});
    EXPECT_EQ(ligne.lit(), c.avant);
    EXPECT_FALSE(f.MSComm1.port_open());
    c.repare(f);
    ui::Driver(f).click("bt_prog", 1);
    EXPECT_EQ(ligne.lit(), attendu(octets({0x82, 0x20, 0x8A, 0x20, 0x88, 0x20, 0x85, 0x20, 0x87})));
    // Messages are cleared only at the top of the pass, so a count still at one shows that the
    // repaired print raised no error.
    EXPECT_EQ(messages.size(), 1u);
  }
}

TEST_F(TicketTest, LeTicketUsb) {
  Form1& f = prepare(2);
  // COM3 is still selected in the form, so the empty serial line below shows that this box takes
  // precedence over the port.
  f.Check2.set_value(ui::vbChecked);
  ui::Driver(f).click("bt_prog", 1);
  EXPECT_EQ(testsupport::read_all(usb()), attendu(octets({0x82, 0x20, 0x8A, 0x20, 0x88, 0x20, 0x85, 0x20, 0x87}), '*'));
  EXPECT_EQ(ligne.lit(), "");

  // No USB printer: the balloon, no "Erreur de port", nothing written.
  std::filesystem::remove(usb());
  // The former device file is deleted first, so finding it again at the end would mean that the
  // failed print had written to the old path.
  usbport::set_device(prog.file("absent/usb_lp0"));
  ui::Driver(f).click("bt_prog", 1);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(ui::the<infoobulle>().Label1.caption(),
            "Problème avec l'imprimante ticket usb, vérifiez qu'elle est en allumée !");
  EXPECT_FALSE(std::filesystem::exists(usb()));
}

}  // namespace
}  // namespace outil_test
