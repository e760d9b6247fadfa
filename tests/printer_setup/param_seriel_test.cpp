// The serial printer profiles page: one "Souvprt" + n + ".wdo" per port, created with its
// defaults, saved when another port is chosen and after an answered test, dropped by "Annuler".
#include <filesystem>
#include <functional>

#include "tests/printer_setup/pages_fixture.h"
#include "printer_setup/Param_seriel.h"

namespace {

using printer_setup::Param_seriel;

class ParamSeriel : public PagesOutil {
 protected:
  void ouvre(const std::function<void(Param_seriel&, ui::Driver&)>& action) { montre<Param_seriel>(action); }
  // Record n of a port's profile file, read on its own.
  std::string fiche(int port, int n) {
    recfile::File f;
    EXPECT_TRUE(f.open(prog.file("Souvprt" + std::to_string(port) + ".wdo"), 20));
    return recfile::get_text(f.read(n), 0, 20);
  }
  static ui::TextBox& code(Param_seriel& p, int i) { return p.Text8[i]; }
};

TEST_F(ParamSeriel, ANewPortShowsItsDefaultsAndChangesLandInThePortLeft) {
  ouvre([&](Param_seriel& p, ui::Driver& d) {
    d.click("Label8", 4);
    EXPECT_EQ(p.port_courant(), 4);
    EXPECT_EQ(p.reglages(), "9600,n,8,1");
    EXPECT_EQ(d.text("Text1"), "Imp Série : 4");
    for (int i = 0; i < Param_seriel::nombre_codes; ++i) EXPECT_EQ(code(p, i).text(), "   ");
    EXPECT_EQ(d.text("Combo5"), "0 - Accents normaux");

    d.click("Label8", 2);
    d.control("Combo1").set_text("19200");
    d.control("Text1").set_text("Caisse comptoir nord!");  // 21 characters
    code(p, 0).set_text("27 64");
    d.click("Label8", 4);
    EXPECT_EQ(fiche(2, 1), vingt("19200,n,8,1"));
    EXPECT_EQ(fiche(2, 2), "Caisse comptoir nord");
    EXPECT_EQ(fiche(2, 10), vingt("27 64"));
    EXPECT_EQ(d.text("Combo1"), "9600");

    d.click("Label8", 2);
    EXPECT_EQ(d.text("Combo1"), "19200");
    EXPECT_EQ(code(p, 0).text(), "27 ");
    EXPECT_EQ(d.text("Text1"), "Caisse comptoir nord");
    d.control("Text1").set_text("Autre nom");
    d.click("bt_prog", 0);
  });
  EXPECT_EQ(fiche(2, 2), vingt("Caisse comptoir nord"));
  EXPECT_EQ(g.texte_travail, "");
  // The page reopens on the last port shown.
  ouvre([&](Param_seriel& p, ui::Driver& d) {
    EXPECT_EQ(p.port_courant(), 2);
    EXPECT_EQ(p.Label8[2].back_colour(), ui::rgb(255, 224, 192));
    d.click("li_prog", 0);
  });
}

// The test on the shown port: the same ticket as the receipt page's, the waiting panel, then the
// profile saved whatever the answer.
TEST_F(ParamSeriel, AnAnsweredTestSavesTheProfile) {
  LigneSerie com11{"COM11"};
  for (int reponse : {6, 4}) {
    boutons = {reponse};
    messages.clear();
    ouvre([&](Param_seriel& p, ui::Driver& d) {
      d.click("Label8", 11);
      d.control("Combo4").set_text(reponse == 6 ? "2" : "1.5");
      d.click("Label14");
      EXPECT_NE(com11.lit().find("port est le : 11\n\r"), std::string::npos);
      EXPECT_TRUE(d.visible("Frame3") && d.visible("Label18"));
      EXPECT_FALSE(p.MSComm1.port_open());
      d.click("bt_prog", 0);
    });
    EXPECT_EQ(fiche(11, 1), vingt(reponse == 6 ? "9600,n,8,2" : "9600,n,8,1.5"));
    EXPECT_EQ(messages.size(), reponse == 6 ? 1u : 2u);
  }
}

TEST_F(ParamSeriel, AProfileThatCannotBeWrittenIsToldAndThePageStays) {
  ouvre([&](Param_seriel& p, ui::Driver& d) {
    d.click("Label8", 5);
    ASSERT_EQ(p.port_courant(), 5);
    // The profile file goes away under the page: a folder of that name cannot be written.
    std::filesystem::remove(prog.file("Souvprt5.wdo"));
    std::filesystem::create_directory(prog.file("Souvprt5.wdo"));
    d.control("Combo1").set_text("4800");
    d.click("Label8", 6);
    EXPECT_EQ(p.port_courant(), 5);
    EXPECT_EQ(d.text("Combo1"), "4800");
    EXPECT_TRUE(p.loaded());
    d.click("bt_prog", 0);
  });
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Le profil du port série N° 5 (fichier Souvprt5.wdo) n'a pas pu être enregistré : vérifiez "
                         "les droits du dossier du programme.");
}

}  // namespace
