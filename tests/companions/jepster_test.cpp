// The picture converter: a request served (the JPEG, then "OK"), a request it cannot serve (no
// "OK"), and the real program started by the till's hand-over.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/posts/conversion_jpeg.h"
#include "companions/jepster/Forme.h"
#include "companions/jepster/Jepster.h"
#include "platform/ui/headless.h"
#include "platform/picture/picture.h"
#include "platform/sys/sys.h"
#include "tests/support/tempdir.h"

namespace {

// Keeps two folders apart: the request, the bitmap and the 20-character flag file live in prog,
// while the JPEG goes to data. The globals are reset before each test so that no path is carried
// over from the previous one.
class JepsterTest : public ::testing::Test {
 protected:
  testsupport::TempDir prog, data;
  void SetUp() override {
    g = Globals{};
    g.chemin_programme = prog.path();
    g.chemin_donnees = data.path();
  }
  // The request is three CRLF lines: source, target and quality. Both names go in without
  // extension; the converter adds ".bmp" to the first and ".jpg" to the second.
  void demande(const std::string& source, const std::string& cible, const std::string& qualite = "95") {
    testsupport::write_all(prog.file("Jepster.ini"), source + "\r\n" + cible + "\r\n" + qualite + "\r\n");
  }
  void bitmap(const std::string& nom) {
    pic::Picture p(64, 64, pic::rgb(200, 30, 30));
    ASSERT_TRUE(p.save_bmp(prog.file(nom + ".bmp")));
  }
  // A flag file that is missing or shorter than 20 bytes reads as "<absent>", which keeps it
  // distinct from one that is present but blank.
  std::string retour() const {
    const std::string f = testsupport::read_all(prog.file("tempobmp.wdo"));
    return f.size() >= 20 ? f.substr(0, 20) : "<absent>";
  }
};

TEST_F(JepsterTest, UneDemandeServieDonneLeJpegPuisOK) {
  bitmap("provimag");
  demande("provimag", data.file("ww_bt_prog_07"));
  std::string erreur;
  ASSERT_TRUE(Jepster::convertit_demande(prog.path(), erreur)) << erreur;
  pic::Picture jpeg;
  ASSERT_TRUE(jpeg.load(data.file("ww_bt_prog_07.jpg")));
  EXPECT_EQ(jpeg.width(), 64);
  const pic::Colour c = jpeg.point(32, 32);
  // The low byte is the red part, painted as 200. JPEG is lossy, so a margin of 12 is allowed.
  EXPECT_NEAR(c & 255, 200, 12);
  EXPECT_EQ(retour(), "OK" + std::string(18, ' '));
}

TEST_F(JepsterTest, SansImageNiDemandePasDeOK) {
  std::string erreur;
  EXPECT_FALSE(Jepster::convertit_demande(prog.path(), erreur));
  EXPECT_EQ(erreur, "La demande de conversion Jepster.ini est introuvable dans " + prog.path() + ".");
  // Now the request exists but its bitmap does not, and the same error text must be replaced by
  // one naming the file.
  demande("absente", data.file("ww_bt_prog_03"));
  EXPECT_FALSE(Jepster::convertit_demande(prog.path(), erreur));
  EXPECT_NE(erreur.find("absente.bmp"), std::string::npos) << erreur;
  EXPECT_EQ(retour(), "<absent>");
  EXPECT_FALSE(std::filesystem::exists(data.file("ww_bt_prog_03.jpg")));
}

// The till's hand-over starts the real program from the bin folder and sees its "OK".
TEST_F(JepsterTest, LeProgrammeRepondAuDepotDeLaCaisse) {
  const char* bin = std::getenv("CAISSE_BIN_DIR");
  ASSERT_TRUE(bin) << "CAISSE_BIN_DIR is set by CTest";
  sys::set_bin_folder(bin);
  bitmap("provimag");
  // A copy of the launcher is kept, both for the wrapper to call and to put back afterwards.
  const auto defaut = conversion_jpeg::lanceur();
  bool lance = false;
  conversion_jpeg::lanceur() = [&] { return lance = defaut(); };
  std::string erreur;
  const bool ok = conversion_jpeg::convertit("provimag", data.file("ww_bt_prog_12"), 95, erreur, 20000);
  // Restored before the assertions: the wrapper refers to locals of this test, and a failed ASSERT
  // returns at once, which would leave a launcher pointing at dead variables.
  conversion_jpeg::lanceur() = defaut;
  ASSERT_TRUE(lance) << sys::error();
  ASSERT_TRUE(ok) << erreur;
  EXPECT_TRUE(std::filesystem::exists(data.file("ww_bt_prog_12.jpg")));
  // After a successful hand-over the flag is blank again, unlike after a direct conversion, where
  // "OK" stays in the file.
  EXPECT_EQ(retour(), std::string(20, ' '));
}

// An 8-bit bitmap of w x h with a grey palette, rows padded to 4 bytes, stored bottom-up.
std::string bitmap_8_bits(int w, int h) {
  // Rounds the row up to a multiple of 4: a width of 101 gives 104 bytes, a width of 8 stays 8.
  const int ligne = (w + 3) / 4 * 4;
  // The pixels start after the file header, the info header and 256 palette entries of 4 bytes, at
  // offset 1078. A 101 x 50 picture therefore makes 1078 + 5200 = 6278 bytes.
  const uint32_t donnees = 14 + 40 + 256 * 4, taille = donnees + static_cast<uint32_t>(ligne * h);
  std::string b;
  // Numbers are written low byte first, whatever the byte order of the machine.
  auto u16 = [&](uint32_t v) { b += static_cast<char>(v & 255), b += static_cast<char>((v >> 8) & 255); };
  auto u32 = [&](uint32_t v) { u16(v & 0xFFFF), u16(v >> 16); };
  b += "BM", u32(taille), u32(0), u32(donnees);
  u32(40), u32(static_cast<uint32_t>(w)), u32(static_cast<uint32_t>(h)), u16(1), u16(8), u32(0);
  u32(static_cast<uint32_t>(ligne * h)), u32(2835), u32(2835), u32(256), u32(0);
  for (int i = 0; i < 256; ++i) b += {static_cast<char>(i), static_cast<char>(i), static_cast<char>(i), 0};
  // Every row is the same ramp, two grey levels per pixel, with zeros in the padding.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < ligne; ++x) b += static_cast<char>(x < w ? (x * 2) & 255 : 0);
  return b;
}

// The number of colour components of a JPEG (from its frame header), 0 when none is found.
int composantes_jpeg(const std::string& j) {
  // Starts after the two-byte start marker and looks for FF followed by C0 to CF. C4, C8 and CC
  // are left out because they do not open a frame. From the marker, 2 bytes of length, 1 of
  // precision, 2 of height and 2 of width put the component count at offset 9, which the loop
  // bound keeps inside the text.
  for (size_t i = 2; i + 9 < j.size(); ++i)
    if (static_cast<unsigned char>(j[i]) == 0xFF && (static_cast<unsigned char>(j[i + 1]) & 0xF0) == 0xC0 &&
        static_cast<unsigned char>(j[i + 1]) != 0xC4 && static_cast<unsigned char>(j[i + 1]) != 0xC8 &&
        static_cast<unsigned char>(j[i + 1]) != 0xCC)
      return static_cast<unsigned char>(j[i + 9]);
  return 0;
}

// The window: 50 ms after it opens it converts and ends; leaving first converts nothing.
class JepsterForme : public JepsterTest {
 protected:
  ui::HeadlessScope host;
  static Jepster::Forme& forme() { return ui::the<Jepster::Forme>(); }
  void SetUp() override {
    JepsterTest::SetUp();
    // With the flag already present, a test that converts nothing must find 20 blanks rather than
    // "<absent>".
    testsupport::write_all(prog.file("tempobmp.wdo"), std::string(20, ' '));  // as the till blanks it
  }
};

TEST_F(JepsterForme, FiftyMillisecondsAfterOpeningTheBitmapBecomesA24BitJpeg) {
  // A width of 101 forces 3 padding bytes per row, so the reader has to skip them.
  testsupport::write_all(prog.file("provimag.bmp"), bitmap_8_bits(101, 50));
  demande("provimag", data.file("ww_bt_prog_01"));
  forme().show();
  EXPECT_EQ(forme().caption(), "Transfret BMP vers JPG");
  // The clock is moved by hand, so the limit is exact: at 49 ms the form is still open and the
  // flag blank, and one more millisecond does the work.
  host->advance(49);
  EXPECT_TRUE(forme().loaded());
  EXPECT_EQ(retour(), std::string(20, ' '));
  host->advance(1);
  EXPECT_FALSE(forme().loaded());
  pic::Picture jpeg;
  ASSERT_TRUE(jpeg.load(data.file("ww_bt_prog_01.jpg")));
  EXPECT_EQ(jpeg.width(), 101);
  EXPECT_EQ(jpeg.height(), 50);
  // The source has only greys, which a JPEG could hold in one component; three are required all
  // the same.
  EXPECT_EQ(composantes_jpeg(testsupport::read_all(data.file("ww_bt_prog_01.jpg"))), 3);
  EXPECT_EQ(retour(), "OK" + std::string(18, ' '));
}

TEST_F(JepsterForme, WhatCannotBeConvertedLeavesNoJpegAndTheFlagBlank) {
  struct Cas {
    const char* nom;
    std::string bitmap;  // "" : no bitmap
    std::string cible;
  } cas[] = {
      {"abîmée", "BM" + std::string(30, 'x'), data.file("ww_bt_prog_02")},
      {"sans dossier", bitmap_8_bits(8, 8), data.file("absent/ww_bt_prog_03")},
      {"absente", "", data.file("ww_bt_prog_04")},
  };
  // The three cases fail at different points: an unreadable bitmap, a good bitmap whose target
  // folder does not exist, and no bitmap at all.
  for (const Cas& c : cas) {
    // Removes the bitmap of the previous case, otherwise the last one would find a readable
    // picture.
    std::filesystem::remove(prog.file("provimag.bmp"));
    if (!c.bitmap.empty()) testsupport::write_all(prog.file("provimag.bmp"), c.bitmap);
    demande("provimag", c.cible);
    forme().show();
    // The clock is not advanced here, so the click has to close the form without the timer.
    ui::Driver(forme()).click("Command1");
    EXPECT_FALSE(forme().loaded()) << c.nom;
    EXPECT_FALSE(forme().converti()) << c.nom;
    EXPECT_FALSE(std::filesystem::exists(c.cible + ".jpg")) << c.nom;
    EXPECT_EQ(retour(), std::string(20, ' ')) << c.nom;
  }
}

TEST_F(JepsterForme, LeavingBeforeTheTimerConvertsNothing) {
  bitmap("provimag");
  demande("provimag", data.file("ww_bt_prog_05"));
  forme().show();
  ui::Driver(forme()).click("Command2");
  // Goes well past the 50 ms, so a timer still running after the form closed would show itself.
  host->advance(100);
  EXPECT_FALSE(forme().loaded());
  // Tells a conversion never attempted from one that was tried and failed.
  EXPECT_FALSE(forme().essaye());
  EXPECT_FALSE(std::filesystem::exists(data.file("ww_bt_prog_05.jpg")));
  EXPECT_EQ(retour(), std::string(20, ' '));
}

}  // namespace
