// The remote-stock export: the net quantities of the period per exact reference, products only
// (and without the articles outside stock management when ticked), unindexed references as
// error lines, the file named from the period and the name on the desktop or the home folder.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "common/stores/Module1.h"
#include "settings/stock/stock_expp.h"
#include "tests/settings_stock/fixture.h"

namespace {

namespace fs = std::filesystem;

class ExportDepot : public Inventaire {
 protected:
  testsupport::TempDir maison;
  std::string ancien_home, ancien_config;
  void SetUp() override {
    Inventaire::SetUp();
    if (const char* h = std::getenv("HOME")) ancien_home = h;
    if (const char* c = std::getenv("XDG_CONFIG_HOME")) ancien_config = c;
    setenv("HOME", maison.path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", (maison.path() + ".config").c_str(), 1);
    fs::create_directories(maison.file(".config"));
    fs::create_directories(maison.file("Bureau"));
    testsupport::write_all(maison.file(".config/user-dirs.dirs"), "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n");
    ASSERT_TRUE(Module1::ecrit_reglage_local(export_depot::cle_nom, "Dépôt Nord"));
    ASSERT_TRUE(Module1::ecrit_reglage_local(export_depot::cle_periode, "01-01-202431-01-2024"));
    host->respond("editxt", [this](ui::Driver& d) {
      montres.push_back("editxt:" + g.titre_dialogue);
      d.form().unload();
    }, -1);
  }
  void TearDown() override {
    if (ui::the<stock_expp>().loaded()) ui::the<stock_expp>().unload();
    setenv("HOME", ancien_home.c_str(), 1);
    if (ancien_config.empty()) unsetenv("XDG_CONFIG_HOME");
    else setenv("XDG_CONFIG_HOME", ancien_config.c_str(), 1);
    Inventaire::TearDown();
  }
  void zone(int32_t n, char mode, char type) {
    ASSERT_TRUE(GES_ART::enregistre_article(n, [&](enr_article& a, enr_article_ext&) {
      a.zone_infos = txt::pad_right(a.zone_infos, 101);
      a.zone_infos[99] = mode;
      a.zone_infos[100] = type;
    }));
  }
  // The screen opened, "Analyse" confirmed; `pilote` acts first.
  void analyse(const std::function<void(stock_expp&)>& pilote = {}) {
    host->respond("stock_expp", [&](ui::Driver& d) {
      if (pilote) pilote(ui::the<stock_expp>());
      reponses.push_front("");
      d.click("bt_prog", 1);
      d.click("bt_prog", 0);
    });
    ui::the<stock_expp>().show_modal();
  }
  const std::string fichier = "Expt_01-01-2024_31-01-2024_D_p_t_Nord.txt";
};

TEST_F(ExportDepot, ThePeriodsSalesGiveOneLinePerReferenceSold) {
  carte("3256", "Yaourt nature", "A", 9, 0.5, 1.2);
  zone(carte("SERV", "Livraison", "A", 0, 0, 5), '0', '0');
  zone(carte("VRAC", "Vrac", "A", 0, 0, 5), '1', '1');
  vente("31-12-2023", "3256", 50);
  vente("01-01-2024", "3256", 6);
  vente("05-01-2024", "ZZ9", 2);
  vente("10-01-2024", "SERV", 1);
  vente("15-01-2024", "VRAC", 3);
  vente("20-01-2024", "RETOUR", 0);
  vente("31-01-2024", "3256", -1);
  vente("01-02-2024", "3256", 40);
  analyse([](stock_expp& s) {
    EXPECT_EQ(s.Label6.caption(), "Dépôt Nord");
    EXPECT_EQ(s.Label3.caption(), "01-01-2024");
    EXPECT_EQ(s.Label4.caption(), "31-01-2024");
    EXPECT_EQ(s.Check1[1].value(), 1);
  });
  const std::string chemin = maison.file("Bureau/" + fichier);
  EXPECT_EQ(montres, std::vector<std::string>{"editxt:" + chemin});
  EXPECT_EQ(testsupport::read_all(chemin), "OK:3256" + std::string(11, ' ') + "\tYaourt nature\t5.00" + std::string(11, ' ') +
                                               "\t \r\nXX:ZZ9" + std::string(12, ' ') + "\tErreur-ref-ZZ9" +
                                               std::string(12, ' ') + "\t2.00" + std::string(11, ' ') + "\t \r\n");
  EXPECT_EQ(messages[0], "ON|Confirmez le lancement de l'analyse ?");

  // The option cleared: the article outside stock management gets its line.
  montres.clear();
  analyse([](stock_expp& s) { s.oui.on_click(1); });
  EXPECT_NE(testsupport::read_all(chemin).find("OK:VRAC" + std::string(11, ' ') + "\tVrac\t3.00"), std::string::npos);
}

TEST_F(ExportDepot, WithoutADesktopTheFileGoesToTheHomeFolderAndTheUserIsTold) {
  fs::remove_all(maison.file("Bureau"));
  analyse();
  EXPECT_TRUE(fs::exists(maison.file(fichier)));
  EXPECT_EQ(messages.back(), "Pas de dossier Bureau sur ce poste : le fichier est écrit dans votre dossier personnel.");
  EXPECT_EQ(testsupport::read_all(maison.file(fichier)), "");
}

TEST_F(ExportDepot, TheFileNameKeepsDigitsLettersHyphensAndDots) {
  EXPECT_EQ(export_depot::nom_fichier("01-01-2024", "31-01-2024", "Dépôt Nord"), "Expt_01-01-2024_31-01-2024_D_p_t_Nord.txt");
  EXPECT_EQ(export_depot::nom_fichier("01-01-2024", "31-01-2024", "A.b/c\\d"), "Expt_01-01-2024_31-01-2024_A.b_c_d.txt");
}

}  // namespace

// A first export without a name: Escape on the question of its name leaves, the screen unopened
// and nothing stored.
TEST_F(ExportDepot, EscapeOnTheFirstNameLeavesWithoutOpening) {
  ASSERT_TRUE(Module1::ecrit_reglage_local(export_depot::cle_nom, ""));
  reponses = {"\x1b"};
  // Shown, the screen would wait on an answer the test does not give.
  ui::the<stock_expp>().show_modal();
  EXPECT_FALSE(ui::the<stock_expp>().loaded());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Entrez un nom pour cette exportation (maximum 20 caractères) ?|Export");
  EXPECT_EQ(txt::trim(Module1::lit_reglage_local(export_depot::cle_nom)), "");
}
