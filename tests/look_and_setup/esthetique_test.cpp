// The till look screen: the records its opening writes, the format and colour choices, the
// restore and "Suite" in and outside the first-run assistant.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/icr.h"
#include "common/framework/images.h"
#include "common/posts/fin_programme.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "platform/print/printer.h"
#include "platform/sys/sys.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"
#include "till/look_and_setup/esthetic.h"

namespace {

class Esthetique : public ::testing::Test {
 protected:
  testsupport::TempDir data, prog, bin;
  ui::HeadlessScope host;
  std::string ancien_bin;
  std::vector<std::string> messages;
  int reponse = 6;  // the yes/no question's answer: 6 yes
  int fins = 0;
  int generateur = 0;

  void SetUp() override {
    print::ensure_application();
    g = Globals{};
    g.chemin_donnees = data.path();
    g.chemin_programme = prog.path();
    ancien_bin = sys::bin_folder();
    sys::set_bin_folder(bin.path());
    ASSERT_TRUE(CAIS_INI::ouvre_parametres());
    m_switchi::charge_switchs();
    fin_programme::reinitialise();
    fin_programme::action() = [this] { ++fins; };
    host->respond(
        "form97",
        [this](ui::Driver& d) {
          messages.push_back(g.msg_texte);
          if (g.msg_texte.rfind("ON|", 0) == 0) d.click("bt_prog", reponse == 6 ? 6 : 4);
          else d.key(ui::vbKeyReturn);
        },
        -1);
  }
  void TearDown() override {
    if (ecran().loaded()) ecran().unload();
    fin_programme::action() = nullptr;
    fin_programme::reinitialise();
    sys::set_bin_folder(ancien_bin);
    CAIS_INI::ferme_parametres();
  }
  static esthetic& ecran() { return ui::the<esthetic>(); }
  static std::string param(int n) { return txt::rtrim(CAIS_INI::lit_parametre(n)); }
  void ouvre(const std::function<void(ui::Driver&)>& geste) {
    host->respond("esthetic", [&](ui::Driver& d) {
      ecran().apple_frame = [this] { ++generateur; };
      geste(d);
      if (d.form().loaded()) d.form().unload();
    });
    ecran().show_modal();
  }
  static void pique(ui::PictureBox& palette, int x, int y) {
    palette.on_mouse_down(ui::MouseArgs{ui::vbLeftButton, 0, x * 15, y * 15});
  }
};

TEST_F(Esthetique, TheOpeningOfANewFolderWritesTheMissingRecords) {
  CAIS_INI::ecrit_parametre(2, "1");
  int taille = -2;
  int32_t fond = 0, texte = -5, maquette = 0;
  ouvre([&](ui::Driver&) {
    taille = ecran().Combo1.list_index();
    fond = ecran().afficc.back_colour();
    texte = ecran().Label7[2].fore_colour();
    maquette = ecran().Picture1.back_colour();
  });
  EXPECT_EQ(param(1999), "##00:00:10:00:00:00");
  EXPECT_EQ(param(1905), "#I#0");
  EXPECT_EQ(param(1906), "#I#&H00FFFFFF&");
  EXPECT_EQ(param(2031), "#T#0");
  EXPECT_EQ(taille, 0);
  EXPECT_EQ(fond, 8437920);
  EXPECT_EQ(texte, 0);
  EXPECT_EQ(maquette, 16777215);
}

TEST_F(Esthetique, TheOpeningKeepsTheFirstRunsSizeAndTheDisplayColours) {
  CAIS_INI::ecrit_parametre(2031, "#T#2:");
  CAIS_INI::ecrit_parametre(1999, "##01:02:03:04:05:06");
  CAIS_INI::ecrit_parametre(3011, "#I#255");
  CAIS_INI::ecrit_parametre(12, "9       :3");
  int taille = -2;
  int32_t fond = 0, texte = 0;
  ouvre([&](ui::Driver&) {
    taille = ecran().Combo1.list_index();
    fond = ecran().afficc.back_colour();
    texte = ecran().Label7[0].fore_colour();
  });
  EXPECT_EQ(param(2031), "#T#2:");
  EXPECT_EQ(param(1999), "##01:02:03:04:05:06");
  EXPECT_EQ(taille, 2);
  EXPECT_EQ(fond, 255);
  EXPECT_EQ(texte, 16711680);  // standard colour 9
}

struct CasFormat {
  const char* zone;  // the zone button clicked first ("" for none)
  int index, colonne;
  const char* attendu;
  bool base, generateur;
};

TEST_F(Esthetique, AFormatGoesToItsZonesCharactersAndKeyZonesOpenTheGenerator) {
  for (const CasFormat& c : {CasFormat{"bt_rap", 0, 5, "##00:00:10:00:00:05", true, true},
                             CasFormat{"btc", 71, 3, "##00:03:10:00:00:00", false, false},
                             CasFormat{"Label17", 10, 16, "##00:00:16:00:00:00", false, false},
                             CasFormat{"Label13", 0, 7, "##00:00:10:00:07:00", true, true},
                             CasFormat{"bt_fond", 0, 11, "##00:00:10:11:00:00", true, true},
                             CasFormat{"", 0, 4, "##04:00:10:00:00:00", true, false}}) {
    CAIS_INI::ecrit_parametre(1999, "");
    generateur = 0;
    bool base_gardee = false;
    std::string montre;
    ouvre([&](ui::Driver& d) {
      if (*c.zone) d.click(c.zone, c.index);
      d.click_cell("g2", 0, c.colonne);
      const pic::Picture& base = ecran().image_base();
      base_gardee = !base.empty() && base.point(20, 20) == faces_habillage().bxr[c.colonne].picture().point(20, 20);
      montre = ecran().Text1.caption();
    });
    EXPECT_EQ(param(1999), c.attendu) << c.zone;
    EXPECT_EQ(montre, c.attendu);
    EXPECT_EQ(base_gardee, c.base) << c.zone;
    EXPECT_EQ(generateur, c.generateur ? 1 : 0) << c.zone;
  }
}

TEST_F(Esthetique, EveryGridClickRewritesTheRecord) {
  ouvre([&](ui::Driver& d) {
    d.click_cell("g2", 0, 0);
    CAIS_INI::ecrit_parametre(1999, "##99:99:99:99:99:99");
    d.click_cell("g2", 0, 0);
  });
  EXPECT_EQ(param(1999), "##00:00:10:00:00:00");
}

TEST_F(Esthetique, ATextColourGoesToTheZonesRecordAndTheBackgroundIsReadBack) {
  const pic::Picture palette = images::charge_image("kq_img_094.gif");
  const int x = palette.width() - 5, y = palette.height() - 5;
  const int32_t couleur = palette.point(x, y);
  ASSERT_NE(couleur, -1);
  int32_t maquette = 0;
  ouvre([&](ui::Driver& d) {
    pique(ecran().Picture2, x, y);  // before any zone button: the programmable buttons
    d.click("bt_fond");
    pique(ecran().Picture2, x, y);
    pique(ecran().Picture3, x, y);
    maquette = ecran().Picture1.back_colour();
  });
  EXPECT_EQ(param(2042), "##" + std::to_string(couleur));
  EXPECT_EQ(param(2046), "##" + std::to_string(couleur));
  EXPECT_EQ(g.couleur_texte_familles, couleur);
  EXPECT_EQ(g.couleur_texte_boutons_prog, couleur);
  EXPECT_EQ(param(2043), "");
  EXPECT_EQ(param(1906), "#I#" + std::to_string(couleur));
  EXPECT_EQ(maquette, couleur);
}

TEST_F(Esthetique, APickOutsideThePaletteChangesNothing) {
  ouvre([&](ui::Driver&) {
    const int l = ecran().Picture3.picture().width();
    pique(ecran().Picture3, l + 5, 2);
    pique(ecran().Picture2, l + 5, 2);
  });
  EXPECT_EQ(param(1906), "#I#&H00FFFFFF&");
  EXPECT_EQ(param(2042), "");
}

TEST_F(Esthetique, RestoreOnlyOnYes) {
  for (int r : {4, 6}) {
    reponse = r;
    CAIS_INI::ecrit_parametre(1999, "##01:02:03:04:05:06");
    CAIS_INI::ecrit_parametre(8, "#B##C##D#");
    for (int n = 2042; n <= 2047; ++n) CAIS_INI::ecrit_parametre(n, "##255");
    const std::pair<int, const char*> gardes[] = {{1905, "#I#77"}, {1906, "#I#78"}, {2031, "#T#3"},
                                                  {12, "5       :2"}, {3011, "#I#79"}, {3012, "#I#80"}};
    for (const auto& [n, v] : gardes) CAIS_INI::ecrit_parametre(n, v);
    std::string montre;
    ouvre([&](ui::Driver& d) {
      d.click("bt_prog", 4);
      montre = ecran().Text1.caption();
    });
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "ON|Confirmez la restauration des couleurs et boutons d'origine ?");
    if (r == 6) {
      EXPECT_EQ(param(1999), "##00:00:10:00:00:00");
      EXPECT_EQ(montre, "##00:00:10:00:00:00");
      for (int n = 2042; n <= 2047; ++n) EXPECT_EQ(param(n), "##4210752") << n;
      EXPECT_EQ(param(8), "");
    } else {
      EXPECT_EQ(param(1999), "##01:02:03:04:05:06");
      for (int n = 2042; n <= 2047; ++n) EXPECT_EQ(param(n), "##255") << n;
      EXPECT_EQ(param(8), "#B##C##D#");
    }
    for (const auto& [n, v] : gardes) EXPECT_EQ(param(n), v) << n;
  }
}

TEST_F(Esthetique, SuiteStoresTheDisplaySettingsThenRestartsTheTill) {
  CAIS_INI::ecrit_parametre(12, "7       :3");
  bool fermee = false;
  ouvre([&](ui::Driver& d) {
    d.click_cell("g1", 3, 0);  // standard colour 7 on black
    ecran().Combo1.set_list_index(4);
    d.click("bt_prog", 0);
    fermee = !d.form().loaded();
  });
  EXPECT_EQ(param(12), "7");
  EXPECT_EQ(param(2031), "#T#4");
  EXPECT_EQ(param(3011), "#I#0");
  EXPECT_EQ(param(3012), "#I#12632256");
  EXPECT_TRUE(fermee);
  EXPECT_EQ(fins, 1);
  ASSERT_EQ(messages.size(), 1u);  // no launcher in the bin folder
  EXPECT_NE(messages[0].find("Le lanceur qzilien n'a pas pu être démarré"), std::string::npos);
}

TEST_F(Esthetique, SuiteInTheAssistantDressesTheTillAgainAndHandsBack) {
  g.assistant_en_cours = -1;
  CAIS_INI::ecrit_parametre(2042, "##0");
  CAIS_INI::ecrit_parametre(2047, "##255");
  bool fermee = false;
  ouvre([&](ui::Driver& d) {
    ecran().Combo1.set_list_index(-1);
    d.click("li_prog", 0);
    fermee = !d.form().loaded();
  });
  EXPECT_TRUE(fermee);
  EXPECT_EQ(param(2031), "#T#-1");
  EXPECT_EQ(g.couleur_texte_boutons_rapides, 255);
  EXPECT_EQ(fins, 0);
  EXPECT_TRUE(messages.empty());
}

}  // namespace
