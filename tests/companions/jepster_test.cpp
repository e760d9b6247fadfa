// The picture converter: a request served (the JPEG, then "OK"), a request it cannot serve (no
// "OK"), and the real program started by the till's hand-over.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/posts/conversion_jpeg.h"
#include "companions/jepster/Jepster.h"
#include "platform/picture/picture.h"
#include "platform/sys/sys.h"
#include "tests/support/tempdir.h"

namespace {

class JepsterTest : public ::testing::Test {
 protected:
  testsupport::TempDir prog, data;
  void SetUp() override {
    g = Globals{};
    g.chemin_programme = prog.path();
    g.chemin_donnees = data.path();
  }
  void demande(const std::string& source, const std::string& cible, const std::string& qualite = "95") {
    testsupport::write_all(prog.file("Jepster.ini"), source + "\r\n" + cible + "\r\n" + qualite + "\r\n");
  }
  void bitmap(const std::string& nom) {
    pic::Picture p(64, 64, pic::rgb(200, 30, 30));
    ASSERT_TRUE(p.save_bmp(prog.file(nom + ".bmp")));
  }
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
  EXPECT_NEAR(c & 255, 200, 12);
  EXPECT_EQ(retour(), "OK" + std::string(18, ' '));
}

TEST_F(JepsterTest, SansImageNiDemandePasDeOK) {
  std::string erreur;
  EXPECT_FALSE(Jepster::convertit_demande(prog.path(), erreur));
  EXPECT_EQ(erreur, "La demande de conversion Jepster.ini est introuvable dans " + prog.path() + ".");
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
  const auto defaut = conversion_jpeg::lanceur();
  bool lance = false;
  conversion_jpeg::lanceur() = [&] { return lance = defaut(); };
  std::string erreur;
  const bool ok = conversion_jpeg::convertit("provimag", data.file("ww_bt_prog_12"), 95, erreur, 20000);
  conversion_jpeg::lanceur() = defaut;
  ASSERT_TRUE(lance) << sys::error();
  ASSERT_TRUE(ok) << erreur;
  EXPECT_TRUE(std::filesystem::exists(data.file("ww_bt_prog_12.jpg")));
  EXPECT_EQ(retour(), std::string(20, ' '));
}

}  // namespace
