// The notice window: its input, the message file and the built-in notices.
#include <gtest/gtest.h>

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"
#include "till/day_closure/infotxt.h"

namespace {

class InfotxtTest : public ::testing::Test {
 protected:
  testsupport::TempDir prog;
  ui::HeadlessScope host;
  std::string ancien;
  void SetUp() override {
    ancien = g.chemin_programme;
    g.chemin_programme = prog.path();
    if (!g.chemin_programme.empty() && g.chemin_programme.back() != '/') g.chemin_programme += '/';
  }
  void TearDown() override { g.chemin_programme = ancien; }
};

TEST_F(InfotxtTest, CodeEtArgument) {
  struct Cas {
    std::string entree, code, argument;
  };
  const Cas cas[] = {{"005[DOSSIER\\]", "005", "DOSSIER\\"}, {"005[DOSSIER\\", "005", "DOSSIER"}, {"998", "998", ""}};
  for (const Cas& c : cas) {
    std::string code, argument;
    infotxt::decoupe(c.entree, code, argument);
    EXPECT_EQ(code, c.code) << c.entree;
    EXPECT_EQ(argument, c.argument) << c.entree;
  }
}

TEST_F(InfotxtTest, FichierDeMessages) {
  testsupport::write_all(prog.file("kq_img_100.gif"),
                         cp1252::encode("#[005]Le dossier {{DON}} est incomplet\r\n#[04]court\r\n#[0050]long\r\n"
                                        "#[005]et {{DON}} reste.\r\n#(005)081|Voir|http://a.example/1\r\n"
                                        "#(005)081|Voir|http://a.example/2\r\n"));
  std::string lien;
  EXPECT_EQ(infotxt::notice("005", "D:\\X", lien), "Le dossier D:\\X est incomplet et {{DON}} reste. ");
  EXPECT_EQ(lien, "081|Voir|http://a.example/2 ");
  EXPECT_EQ(infotxt::notice("04", "", lien), "");
  EXPECT_EQ(infotxt::notice("0050", "", lien), "");
  EXPECT_EQ(lien, "");
}

TEST_F(InfotxtTest, FichierLivre) {
  testsupport::write_all(prog.file("kq_img_100.gif"), testsupport::read_all(CAISSE_FICHIER_MESSAGES));
  std::string lien;
  for (const char* code : {"004", "005"}) EXPECT_NE(infotxt::notice(code, "/srv/caisse/", lien), "") << code;
  const std::string t = infotxt::texte_simple(infotxt::notice("005", "/srv/caisse/", lien));
  EXPECT_NE(t.find("Le dossier de données /srv/caisse/ ne contient pas"), std::string::npos) << t;
}

TEST_F(InfotxtTest, FenetreEtReponses) {
  std::string texte;
  host->respond("infotxt", [&](ui::Driver& d) {
    texte = d.caption("text1");
    EXPECT_FALSE(d.visible("Image1"));
    d.click("Command1");
  });
  g.texte_travail = "997";
  ui::the<infotxt>().show_modal();
  EXPECT_EQ(g.texte_travail, "");
  EXPECT_TRUE(texte.rfind("Information sur le nouveau système de caisse espèces !\r\n\r\nLors de", 0) == 0) << texte;

  host->respond("infotxt", [](ui::Driver& d) { d.click("Image1"); });
  g.texte_travail = "998";
  ui::the<infotxt>().show_modal();
  EXPECT_EQ(g.texte_travail, "OK#EXPAUTO#");
}

}  // namespace
