// The receipt logo: the bit-image rows read from the raster file as parameter 698 describes
// them on serial and USB, the picture on a page printer, nothing on the on-screen printer, and
// the conversion of a picture into the raster file and its header.
#include "common/base/cp1252.h"
#include "common/base/recfile.h"
#include "common/peripherals/TIROIR.h"
#include "common/peripherals/ges_usb.h"
#include "common/peripherals/logoimp.h"
#include "fixture.h"
#include "platform/print/printer.h"

namespace {

// Bytes sent before the rows; those sent after differ only in the fourth. In the row strings the
// zero bytes require an explicit length, and the data is a separate literal because A to F would
// be read as part of the hexadecimal escape.
const std::string avant("\x1d\x50\x5a\xff\x1b\x33\x1e", 7);
const std::string apres("\x1d\x50\x5a\xb4\x1b\x33\x1e", 7);
const std::string ligne_abc("\x1b\x2a\x00\x03\x00" "ABC\n", 9);
const std::string ligne_def("\x1b\x2a\x00\x03\x00" "DEF\n", 9);

class Logo : public PeripheriquesTest {
 protected:
  LigneSerie com3{"COM3"};
  std::string message;

  void SetUp() override {
    PeripheriquesTest::SetUp();
    imprimante_serie_com3();
  }
  void TearDown() override {
    logoimp::ferme_fichier_logo();
    ressources().logoimp.clear_picture();
    PeripheriquesTest::TearDown();
  }
  // Parameter 698 and records 1 and 2 of the raster file, row data "ABC" and "DEF".
  void logo_abc_def(const std::string& lignes = "02") {
    // State 1, width 0003, the same width as two bytes with the low one first, two blanks, then
    // the row count. In the raster file the data of a row starts at offset 15 of its 512-byte
    // record.
    CAIS_INI::ecrit_parametre(698, std::string("10003\x03\x00  ", 9) + lignes);
    recfile::File f(data.file(logoimp::nom_fichier_logo), 512);
    for (auto& [n, donnees] : {std::pair{1, "ABC"}, std::pair{2, "DEF"}}) {
      std::string r(512, ' ');
      r.replace(15, 3, donnees);
      f.write(n, r);
    }
  }
  void regle(int n, const std::string& v) {
    CAIS_INI::ecrit_parametre(n, v);
    // Writing a parameter is not enough: the peripheral settings are held in memory until they are
    // loaded again.
    TIROIR::charge_parametres_peripheriques();
  }
  static std::string entete_brute() {
    recfile::File f(recfile::resolve(fichier_donnees(CAIS_INI::nom_fichier_parametres)), 20);
    return f.read(698);
  }
  void attend_message() {
    host->respond("form97", [this](ui::Driver& d) {
      message = d.caption("text1");
      d.click("bt_prog", 1);
    });
  }
};

TEST_F(Logo, SerialRowsFramedAndThePrinterInitialisedAfter) {
  logo_abc_def();
  // Opens the port, which the logo does not do itself; the initialisation bytes are then read
  // away. The port must still be open afterwards so that the receipt can go on.
  ges_usb::debut_impression();
  com3.lit();
  logoimp::imprime_logo();
  EXPECT_EQ(com3.lit(), avant + ligne_abc + ligne_def + apres + "\x1b@");
  EXPECT_TRUE(ressources().MSComm1.port_open());

  // No rows: the frames still go out.
  logo_abc_def("00");
  logoimp::imprime_logo();
  EXPECT_EQ(com3.lit(), avant + apres + "\x1b@");
}

TEST_F(Logo, UsbRowsWithoutTheInitialisation) {
  regle(81, "-1");
  logo_abc_def();
  logoimp::imprime_logo();
  EXPECT_EQ(recu_usb(), avant + ligne_abc + ligne_def + apres);
  EXPECT_EQ(com3.lit(), "");
}

// Only a "1" in the very first position counts, so " 1" prints nothing. The raster file is not
// even created in these cases.
TEST_F(Logo, OnlyAHeaderStartingWithOnePrints) {
  regle(81, "-1");
  for (const char* entete : {"00003", "", " 1", "x"}) {
    CAIS_INI::ecrit_parametre(698, entete);
    logoimp::imprime_logo();
    EXPECT_EQ(recu_usb(), "") << entete;
    EXPECT_FALSE(recfile::exists_at_least(data.file(logoimp::nom_fichier_logo), 0)) << entete;
  }
}

TEST_F(Logo, SerialPortNotOpenIsAPrintingError) {
  logo_abc_def();
  attend_message();
  logoimp::imprime_logo();
  EXPECT_EQ(message, "Erreur d'impression de logo !");
  EXPECT_EQ(com3.lit(), "");
}

TEST_F(Logo, PagePrinterPaintsThePictureAndMovesBelowIt) {
  g.ticket_serie = 0;
  print::set_pdf_folder(data.path());
  ASSERT_TRUE(print::select(print::kPdfPrinter));
  logo_abc_def();

  // No picture loaded: nothing to paint, the error is told.
  attend_message();
  logoimp::imprime_logo();
  EXPECT_EQ(message, "Erreur d'impression de logo !");

  ressources().logoimp.set_picture(pic::Picture(256, 60, 0));
  ges_usb::debut_impression();
  logoimp::imprime_logo();
  // The position moves down by the picture's 60 pixels at 15 units each, plus 100: 1000 in all.
  EXPECT_DOUBLE_EQ(print::current().current_y(), 60 * 15 + 100);
  ges_usb::fin_impression();
  EXPECT_NE(testsupport::read_all(print::current().output_file()).find("/Subtype /Image"), std::string::npos);
}

TEST_F(Logo, VirtualPrinterGetsNothing) {
  g.ticket_virtuelle = -1;
  logo_abc_def();
  ges_usb::debut_impression();
  logoimp::imprime_logo();
  EXPECT_EQ(ressources().listvirt.list_count(), 0);
  EXPECT_EQ(com3.lit(), "");
  EXPECT_TRUE(host->modal_log().empty());
}

TEST_F(Logo, ConversionWritesBandsOfExactBlackAndTheHeader) {
  CAIS_INI::ecrit_parametre(698, "ABCDEFGHIJKLMNOPQRST");
  pic::Picture p(256, 60);
  p.set_point(0, 0, 0);
  // Nearly black and grey dots must stay white; only colour 0 sets a bit. Each byte is a column of
  // eight dots with the top one as the high bit, so row 9 gives 40 in band 2 and row 59, which is
  // 7 × 8 + 3, gives 10 in band 8.
  p.set_point(1, 0, pic::rgb(1, 0, 0));
  p.set_point(2, 0, pic::rgb(128, 128, 128));
  p.set_point(3, 9, 0);
  p.set_point(255, 59, 0);
  EXPECT_TRUE(logoimp::enregistre_logo(p, true));

  EXPECT_EQ(entete_brute(), std::string("10260\x04\x01HI09LMNOPQRST", 20));
  recfile::File f(data.file(logoimp::nom_fichier_logo), 512);
  ASSERT_EQ(f.count(), 9);
  auto donnees = [&](int r) { return f.read(r).substr(15, 450); };
  EXPECT_EQ(donnees(1).substr(0, 4), std::string("\x80\x00\x00\x00", 4));
  EXPECT_EQ(donnees(2)[3], '\x40');     // dot row 9 is the second of band 2
  EXPECT_EQ(donnees(8)[255], '\x10');   // dot row 59, the fourth of band 8
  // Four empty columns follow the 256 of the picture, and the rest of the record stays blank. Band
  // 9 is entirely empty.
  for (int r = 1; r <= 9; ++r) {
    EXPECT_EQ(donnees(r).substr(256, 4), std::string(4, '\0')) << r;
    EXPECT_EQ(donnees(r).substr(260), std::string(190, ' ')) << r;
  }
  EXPECT_EQ(donnees(9).substr(0, 260), std::string(260, '\0'));

  // Unticked: the header says no logo and nothing prints.
  EXPECT_TRUE(logoimp::enregistre_logo(p, false));
  EXPECT_EQ(entete_brute()[0], '0');
}

TEST_F(Logo, ConvertedLogoPrintsWithAZeroHighByte) {
  regle(81, "-1");
  // 196 dots plus 4 make 200, C8 with a high byte of zero. Four dots of height give one band and
  // the blank one, and their zero bytes must all reach the printer.
  pic::Picture p(196, 4);
  p.set_point(0, 0, 0);
  ASSERT_TRUE(logoimp::enregistre_logo(p, true));
  logoimp::imprime_logo();
  const std::string ligne_1 = std::string("\x1b\x2a\x00\xc8\x00\x80", 6) + std::string(199, '\0') + "\n";
  const std::string ligne_2 = std::string("\x1b\x2a\x00\xc8\x00", 5) + std::string(200, '\0') + "\n";
  EXPECT_EQ(recu_usb(), avant + ligne_1 + ligne_2 + apres);
}

}  // namespace
