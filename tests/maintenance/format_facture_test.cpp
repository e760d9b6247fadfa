// The invoice format page: the red frame on the chosen format, what "Fin" keeps, and the offset
// dialog in millimetres.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/images_ressources.h"
#include "common/setup/bienvenu015.h"
#include "common/stores/CAIS_INI.h"
#include "tests/maintenance/fixture.h"

namespace {

// Each test opens the page through `montre`, plays clicks on it, then checks what is left in
// parameters 80 (the chosen format) and 87 (the offset) or in the image store. SetUp empties that
// store, so an image found later was loaded during the test.
class FormatFacture : public StyleTest {
 protected:
  void SetUp() override {
    StyleTest::SetUp();
    images_ressources::vide();
  }
  // The gesture runs while the page is open; the page is unloaded afterwards if the gesture left
  // it open, so that `show_modal` can return.
  void montre(const std::function<void(ui::Driver&)>& geste) {
    host->respond("bienvenu015", [&](ui::Driver& d) {
      geste(d);
      if (d.form().loaded()) d.form().unload();
    });
    ui::the<bienvenu015>().show_modal();
  }
};

TEST_F(FormatFacture, CadreRougeSurLeFormatCourant) {
  g.format_facture = 4;
  std::array<ui::Colour, 6> cadres{};
  montre([&](ui::Driver&) {
    for (int i = 0; i <= 5; ++i) cadres[static_cast<size_t>(i)] = ui::the<bienvenu015>().Shape2[i].border_colour();
  });
  for (int i = 0; i <= 5; ++i) EXPECT_EQ(cadres[static_cast<size_t>(i)], i == 4 ? 0x000000FF : 0x00E0E0E0) << i;
}

TEST_F(FormatFacture, FinGardeLeFormatEtLeFond) {
  ASSERT_TRUE(pic::Picture(10, 10, pic::rgb(1, 2, 3)).save_png(data.file("fonfact.gif")));
  CAIS_INI::ecrit_parametre(87, "567");
  // The format kept is not the picture's number: Image3 stores 2 and Image2 stores 3. The
  // background file is there both times, yet it is held only after 3.
  montre([](ui::Driver& d) { d.click("Image3").click("bt_prog", 0); });
  EXPECT_EQ(txt::trim(parametre(80)), "2");
  EXPECT_EQ(txt::trim(parametre(87)), "0");
  EXPECT_FALSE(images_ressources::a_image("fondfact"));
  montre([](ui::Driver& d) { d.click("Image2").click("li_prog", 0); });
  EXPECT_EQ(txt::trim(parametre(80)), "3");
  EXPECT_TRUE(images_ressources::a_image("fondfact"));
}

TEST_F(FormatFacture, DecalageEnMillimetres) {
  struct Cas {
    const char* reponse;  // "\x1b": Annuler
    const char* stocke;
    bool incorrecte;
  };
  // Parameter 87 counts 56.7 to the millimetre: 75.3 gives 4269.51, stored as 4270. The 567 put
  // back before each case must survive a wrong, empty or cancelled answer.
  const Cas cas[] = {
      {"-50", "-2835", false}, {"150", "8505", false}, {"75.3", "4270", false}, {"75,3", "4270", false},
      {"150.1", "567", true},  {"-51", "567", true},   {"abc", "567", true},    {"", "567", false},
      {"\x1b", "567", false},
  };
  // One responder serves all the cases and reads the current one through this pointer, so the loop
  // moves it before each showing.
  const Cas* courant = nullptr;
  std::vector<std::string> textes;
  host->respond("form97", [&](ui::Driver& d) {
    textes.push_back(g.msg_texte);
    if (std::string(courant->reponse) == "\x1b") {
      d.key(ui::vbKeyEscape);
      return;
    }
    // The box that reports a wrong value is answered by Enter alone.
    if (d.visible("Text2")) d.control("Text2").set_text(courant->reponse);
    d.key(ui::vbKeyReturn);
  }, -1);
  for (const Cas& c : cas) {
    CAIS_INI::ecrit_parametre(87, "567");
    courant = &c;
    textes.clear();
    montre([](ui::Driver& d) { d.click("bt_prog", 1); });
    EXPECT_EQ(txt::trim(parametre(87)), c.stocke) << c.reponse;
    ASSERT_FALSE(textes.empty());
    EXPECT_TRUE(txt::starts_with(textes[0], "#A#Entrez la valeur en mm")) << textes[0];
    EXPECT_NE(textes[0].find("- en positif vers la droite.|10"), std::string::npos);
    EXPECT_EQ(textes.size() == 2 && textes[1] == "Valeur incorrecte !", c.incorrecte) << c.reponse;
    EXPECT_LE(textes.size(), 2u);
  }
}

}  // namespace
