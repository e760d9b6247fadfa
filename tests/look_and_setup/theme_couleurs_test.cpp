// The colour theme editor: picks stored at once, presets previewed then stored by the
// validation, the option's switch, the opening from the post's records.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "platform/print/printer.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"
#include "till/look_and_setup/ggcoul.h"

namespace {

constexpr int32_t texte_bouton = static_cast<int32_t>(0x80000012u);
constexpr int32_t face_bouton = static_cast<int32_t>(0x8000000Fu);

class ThemeCouleurs : public ::testing::Test {
 protected:
  testsupport::TempDir data, prog;
  ui::HeadlessScope host;

  void SetUp() override {
    print::ensure_application();
    g = Globals{};
    g.chemin_donnees = data.path();
    g.chemin_programme = prog.path();
    ASSERT_TRUE(CAIS_INI::ouvre_parametres());
    ASSERT_TRUE(CAISSE::ouvre_fichier_local());
    m_switchi::charge_switchs();
  }
  void TearDown() override {
    if (ecran().loaded()) ecran().unload();
    CAISSE::ferme_fichier_local();
    CAIS_INI::ferme_parametres();
  }
  static ggcoul& ecran() { return ui::the<ggcoul>(); }
  static std::string local(int n) { return txt::rtrim(CAISSE::lit_parametre_local(n)); }
  int switch_fichier(int n) const {
    const std::string f = testsupport::read_all(data.file("switch63.wdo"));
    return static_cast<int>(txt::val(f.substr(24 + 2 * static_cast<size_t>(n), 2)));
  }
  void ouvre(const std::function<void(ui::Driver&)>& geste) {
    host->respond("ggcoul", [&](ui::Driver& d) {
      geste(d);
      if (d.form().loaded()) d.form().unload();
    });
    ecran().show_modal();
  }
  // A mouse-down at a pixel of a palette.
  static void pique(ui::ControlArray<ui::PictureBox>& palettes, int entree, int x, int y) {
    palettes[entree].on_mouse_down(ui::MouseArgs{ui::vbLeftButton, 0, x * 15, y * 15});
  }
};

TEST_F(ThemeCouleurs, ANewPostValidatedUnchangedStoresTheButtonColours) {
  bool fermee = false;
  ouvre([&](ui::Driver& d) {
    EXPECT_EQ(ecran().Label1[1].fore_colour(), texte_bouton);
    EXPECT_EQ(ecran().Label1[9].back_colour(), face_bouton);
    d.click("command3d1");
    fermee = !d.form().loaded();
  });
  EXPECT_TRUE(fermee);
  for (int i = 1; i <= 9; ++i) {
    EXPECT_EQ(CAISSE::lit_parametre_local(170 + i), "#I#-2147483630      ") << i;
    EXPECT_EQ(CAISSE::lit_parametre_local(180 + i), "#I#-2147483633      ") << i;
    EXPECT_EQ(g.theme_couleur_texte[static_cast<size_t>(i)], texte_bouton);
  }
  EXPECT_EQ(switch_fichier(90), 0);
}

struct CasPique {
  bool fond;
  int entree, x, y;
  const char* attendu;
  int32_t couleur;
};

TEST_F(ThemeCouleurs, APickIsStoredAtOnce) {
  for (const CasPique& c : {CasPique{false, 3, 11, 11, "#I#26367", 26367},        // row 2, swatch 2: 0066FF
                            CasPique{true, 1, 71, 41, "#I#16777215", 16777215},  // the last swatch: white
                            CasPique{true, 9, 0, 0, "#I#12632256", 12632256},    // the grey ground
                            CasPique{false, 5, 81, 1, "#I#255", 255}}) {        // the hue strip starts red
    std::string stocke;
    int32_t memoire = 0, apercu = 0;
    ouvre([&](ui::Driver&) {
      pique(c.fond ? ecran().Picture2 : ecran().Picture3, c.entree, c.x, c.y);
      stocke = local((c.fond ? 180 : 170) + c.entree);
      memoire = (c.fond ? g.theme_couleur_fond : g.theme_couleur_texte)[static_cast<size_t>(c.entree)];
      apercu = c.fond ? ecran().Label1[c.entree].back_colour() : ecran().Label1[c.entree].fore_colour();
    });
    EXPECT_EQ(stocke, c.attendu) << c.x << "," << c.y;
    EXPECT_EQ(memoire, c.couleur);
    EXPECT_EQ(apercu, c.couleur);
  }
}

struct CasPrereglage {
  int index;
  const char *r171, *r181, *r179, *r189;
};

TEST_F(ThemeCouleurs, APresetOnlyPreviewsUntilTheValidation) {
  for (const CasPrereglage& c : {CasPrereglage{1, "#I#32768", "#I#12386115", "#I#13209", "#I#16767487"},
                                 CasPrereglage{3, "#I#16777215", "#I#0", "#I#3355443", "#I#12632256"}}) {
    for (int n = 171; n <= 189; ++n) CAISSE::ecrit_parametre_local(n, "");
    std::string avant;
    ouvre([&](ui::Driver& d) {
      pique(ecran().Picture3, 1, 11, 11);  // a pick, then the preset replaces it in the preview
      d.click("Command2", c.index);
      avant = local(179) + local(189);
      d.click("command3d1");
    });
    EXPECT_EQ(avant, "");
    EXPECT_EQ(local(171), c.r171);
    EXPECT_EQ(local(181), c.r181);
    EXPECT_EQ(local(179), c.r179);
    EXPECT_EQ(local(189), c.r189);
    EXPECT_EQ(switch_fichier(90), 0) << "a preset leaves the option as it was";
  }
}

TEST_F(ThemeCouleurs, TheOptionTurnsZeroIntoOneAndAnythingElseIntoZero) {
  for (auto [depart, attendu] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{-3, 0}}) {
    m_switchi::ecrit_switch(90, depart);
    int montre = -1;
    ouvre([&](ui::Driver& d) {
      montre = ecran().Check1.value();
      d.click("oui");
      d.click("command3d1");
    });
    EXPECT_EQ(montre, std::abs(depart));
    EXPECT_EQ(switch_fichier(90), attendu) << depart;
    EXPECT_EQ(m_switchi::lit_switch(90), attendu);
  }
}

TEST_F(ThemeCouleurs, TheOpeningReadsThePostsRecords) {
  CAISSE::ecrit_parametre_local(171, "#I#255");
  CAISSE::ecrit_parametre_local(181, "#I#");      // no digits: black
  CAISSE::ecrit_parametre_local(172, "");         // blank: unset, label as designed
  CAISSE::ecrit_parametre_local(182, "#I#65280");
  int32_t f1 = 0, b1 = 0, f2 = 0, b2 = 0;
  ouvre([&](ui::Driver&) {
    f1 = ecran().Label1[1].fore_colour();
    b1 = ecran().Label1[1].back_colour();
    f2 = ecran().Label1[2].fore_colour();
    b2 = ecran().Label1[2].back_colour();
  });
  EXPECT_EQ(f1, 255);
  EXPECT_EQ(b1, 0);
  EXPECT_EQ(g.theme_couleur_fond[1], 0);
  EXPECT_EQ(f2, texte_bouton);
  EXPECT_EQ(g.theme_couleur_texte[2], -1);
  EXPECT_EQ(b2, 65280);
}

}  // namespace
