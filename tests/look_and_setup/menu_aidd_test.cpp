// The help menu: its edition texts and forum tile, the pages it opens in the browser, the
// update tile's question and its ending of the program.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "common/base/globals.h"
#include "common/posts/fin_programme.h"
#include "common/session/CAISSE_session.h"
#include "common/startup/sell_version.h"
#include "common/stores/Module1.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/sys/sys.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"
#include "till/look_and_setup/menu_aidd.h"

namespace {

class MenuAide : public ::testing::Test {
 protected:
  testsupport::TempDir prog, data, bin, out;
  ui::HeadlessScope host;
  int fins = 0;
  std::string message;  // the last message box's text
  int reponse_question = 4;  // the button that answers a yes/no question: 4 Annuler, 6 Valider
  std::string ancien_bin;

  void SetUp() override {
    g = Globals{};
    g.chemin_programme = prog.path();
    g.chemin_donnees = data.path();
    Module1::ouvre_reglages();
    ancien_bin = sys::bin_folder();
    sys::set_bin_folder(bin.path());
    sys::set_browser(faux("navigateur_defaut"));
    g.textes_edition[sell_version::indice_texte(0, 1)] = "Brelun Caisse";
    g.textes_edition[sell_version::indice_texte(5, 1)] = "Brelun Caisse Pro";
    g.textes_edition[sell_version::indice_texte(0, 4)] = "https://www.example.org/";
    Module1::ecrit_reglage(CAISSE::cle_adresse_aide, "https://aide.example.org/Caisse/");
    fin_programme::reinitialise();
    fin_programme::action() = [this] { ++fins; };
    host->respond(
        "form97", [this](ui::Driver& d) {
          message = g.msg_texte;
          if (message.rfind("ON|", 0) == 0) d.click("bt_prog", reponse_question);
          else d.key(ui::vbKeyReturn);
        },
        -1);
  }
  void TearDown() override {
    if (menu().loaded()) menu().unload();
    fin_programme::action() = nullptr;
    fin_programme::reinitialise();
    sys::set_browser("");
    sys::set_bin_folder(ancien_bin);
    Module1::ouvre_reglages();
  }
  static menu_aidd& menu() { return ui::the<menu_aidd>(); }
  std::string faux(const std::string& nom) {
    const std::string chemin = bin.file(nom);
    testsupport::write_all(chemin, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + out.file(nom + ".args") + "\"\n");
    ::chmod(chemin.c_str(), 0755);
    return chemin;
  }
  // The address a fake browser was given (waits for it at most 5 seconds).
  std::string ouverte(const std::string& nom = "navigateur_defaut") {
    for (int i = 0; i < 100; ++i) {
      const std::string s = testsupport::read_all(out.file(nom + ".args"));
      if (!s.empty() && s.back() == '\n') {
        std::remove(out.file(nom + ".args").c_str());  // the next opening writes a new one
        return s.substr(0, s.size() - 1);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return "";
  }
  void ouvre() { menu().show(); }
};

TEST_F(MenuAide, TextsOfTheEditionAndTheForumOfTheOwnEditionOnly) {
  for (int edition : {0, 5}) {
    g.indice_edition = static_cast<int16_t>(edition);
    ouvre();
    const std::string nom = edition == 0 ? "Brelun Caisse" : "Brelun Caisse Pro";
    EXPECT_EQ(menu().Label7.caption(), "Téléchargez la dernière Mise à jour de " + nom);
    EXPECT_EQ(menu().Label4.caption(), "Site in ternet de " + nom);
    for (ui::Control* c : {static_cast<ui::Control*>(&menu().Label6), static_cast<ui::Control*>(&menu().Label5),
                           static_cast<ui::Control*>(&menu().Shape3), static_cast<ui::Control*>(&menu().Image5)})
      EXPECT_EQ(c->visible(), edition == 0) << c->name();
    EXPECT_EQ(menu().Label2.caption(), "https://aide.example.org/Caisse/");
    menu().unload();
  }
}

TEST_F(MenuAide, PagesOpenInTheDefaultBrowserAndTheMenuStays) {
  ouvre();
  menu().Label12_Click();
  EXPECT_EQ(ouverte(), "https://aide.example.org/Caisse/aide_cai_evolution.htm");
  EXPECT_TRUE(menu().loaded());

  menu().Label13_Click();
  EXPECT_EQ(ouverte(), "https://aide.example.org/Caisse/aide_cai_00001.htm");
  menu().Label9_Click();
  EXPECT_EQ(ouverte(), "https://www.example.org/");
  EXPECT_TRUE(menu().loaded());
  EXPECT_EQ(message, "");

  // The station's own browser when it names one; a blank address (the forum) starts nothing.
  Module1::ecrit_reglage_local(CAISSE::cle_navigateur, faux("mon navigateur"));
  menu().Label12_Click();
  EXPECT_EQ(ouverte("mon navigateur"), "https://aide.example.org/Caisse/aide_cai_evolution.htm");
  menu().Label6_Click();
  EXPECT_NE(message.find("le navigateur n'a pas été ouvert"), std::string::npos) << message;
  EXPECT_TRUE(menu().loaded());
}

TEST_F(MenuAide, TheProceduresTileWaitsForItsScreen) {
  ouvre();
  EXPECT_FALSE(menu().Label3.enabled());
  EXPECT_EQ(menu().Label3.tooltip(), "Bientôt disponible");
  menu().unload();
  int montre = 0;
  CAISSE::enregistre_ecran("bible", [&] { ++montre; });
  ouvre();
  EXPECT_TRUE(menu().Label3.enabled());
  menu().Label3_Click();
  EXPECT_EQ(montre, 1);
}

TEST_F(MenuAide, UpdateAsksThenOpensItsPageAndEndsOrStaysWithoutOne) {
  ouvre();
  menu().Label11_Click();
  EXPECT_EQ(message, "ON|Voulez vous visiter le site de mise à jour, vous devrez ensuite relancer votre logiciel ?");
  EXPECT_TRUE(menu().loaded());
  EXPECT_EQ(fins, 0);

  // Our editions give no update page: its message, and the till stays.
  reponse_question = 6;
  menu().Label11_Click();
  EXPECT_EQ(message, "Aucune page de mise à jour n'est prévue pour votre édition.");
  EXPECT_TRUE(menu().loaded());
  EXPECT_EQ(fins, 0);

  g.textes_edition[sell_version::indice_texte(0, 6)] = "https://maj.example.org/";
  menu().Label11_Click();
  EXPECT_EQ(ouverte(), "https://maj.example.org/");
  EXPECT_EQ(fins, 1);
  EXPECT_FALSE(menu().loaded());
}

}  // namespace
