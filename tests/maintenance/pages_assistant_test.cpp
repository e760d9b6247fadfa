// The set-up assistant's welcome page and the first run's colour scheme choice, on a new data
// folder: what each click writes, and what stays.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/stores/CAISSE.h"
#include "common/stores/m_switchi.h"
#include "tests/maintenance/fixture.h"
#include "till/look_and_setup/bienvenu010.h"
#include "till/look_and_setup/init_1001.h"
#include "till/look_and_setup/theme_prereglages.h"

namespace {

// Drives the welcome page and the colour choice through simulated clicks, then compares the
// screen, the records and the memory. The colour tests go through couleurs(), which hands them the
// form while it is shown. A click on a scheme writes the local parameters and switch 90 at once,
// whereas the theme arrays in g change at the validation by "Image2". What must be seen before
// that validation is therefore copied inside the gesture and checked once the form has closed.
class PagesAssistant : public StyleTest {
 protected:
  std::string local(int n) const { return CAISSE::lit_parametre_local(n); }
  // The gesture runs inside show_modal(), as the scripted answer to the form. It may stop without
  // validating, so a form still loaded is unloaded here to end the modal display.
  void couleurs(const std::function<void(ui::Driver&)>& geste) {
    host->respond("init_1001", [&](ui::Driver& d) {
      geste(d);
      if (d.form().loaded()) d.form().unload();
    });
    ui::the<init_1001>().show_modal();
  }
};

TEST_F(PagesAssistant, SeulSuiteFermeLAccueil) {
  bool ouverte_apres_1_2 = false, indice_clignote = false, fermee = false;
  host->respond("bienvenu010", [&](ui::Driver& d) {
    d.click("bt_prog", 1).click("bt_prog", 2).click("li_prog", 1);
    ouverte_apres_1_2 = d.form().loaded();
    const bool avant = d.visible("souris_clic");
    // The hint flips every 750: unchanged after 749, flipped one later, back to its first state
    // after 750 more.
    d.wait(749);
    const bool pas_encore = d.visible("souris_clic") == avant;
    d.wait(1);
    const bool apres = d.visible("souris_clic");
    d.wait(750);
    indice_clignote = pas_encore && apres != avant && d.visible("souris_clic") == avant;
    d.click("li_prog", 0);
    fermee = !d.form().loaded();
  });
  ui::the<bienvenu010>().show_modal();
  EXPECT_TRUE(ouverte_apres_1_2);
  EXPECT_TRUE(indice_clignote);
  EXPECT_TRUE(fermee);
}

TEST_F(PagesAssistant, TexteDeCouleur) {
  EXPECT_EQ(theme_prereglages::texte_couleur(16448250), "#I#16448250         ");
  // The top bit is set, so the signed value is -2147483648 + 15 = -2147483633. Its 11 characters
  // after "#I#" leave 6 blanks to reach 20.
  EXPECT_EQ(theme_prereglages::texte_couleur(static_cast<int32_t>(0x8000000Fu)), "#I#-2147483633      ");
  EXPECT_EQ(theme_prereglages::texte_couleur(0), "#I#0                ");
}

TEST_F(PagesAssistant, OuvertureSurStandard) {
  int gauche = 0, haut = 0;
  std::string nom;
  couleurs([&](ui::Driver& d) {
    gauche = ui::the<init_1001>().Shape1.left();
    haut = ui::the<init_1001>().Shape1.top();
    nom = ui::the<init_1001>().Label4.caption();
    d.click("Image2");
  });
  // The frame sits 180 above and to the left of zone 0, whose corner is 960, 1320.
  EXPECT_EQ(gauche, 780);
  EXPECT_EQ(haut, 1140);
  EXPECT_EQ(nom, "Standard Windows");
  // A validation without a click writes nothing.
  for (int n = 171; n <= 189; ++n) EXPECT_EQ(txt::trim(local(n)), "") << n;
  EXPECT_EQ(switch_fichier(90), 0);
  EXPECT_EQ(g.theme_couleur_texte[1], -1);
}

struct CasSchema {
  int zone;
  const char* nom;
  const char* r171;
  const char* r179;
  const char* r181;
  const char* r189;
};

class SchemasCouleurs : public PagesAssistant, public ::testing::WithParamInterface<CasSchema> {};

TEST_P(SchemasCouleurs, ClicEcritAussitotValidationCharge) {
  const CasSchema& c = GetParam();
  std::string r171, r179, r181, r189, nom;
  int sw_fichier = -1, theme_avant = 0, gauche = 0, haut = 0;
  couleurs([&](ui::Driver& d) {
    d.click("Label2", c.zone);
    // Read before "Image2" is clicked, which proves that the click on the label did the writing.
    r171 = txt::trim(local(171));
    r179 = txt::trim(local(179));
    r181 = txt::trim(local(181));
    r189 = txt::trim(local(189));
    sw_fichier = switch_fichier(90);
    theme_avant = g.theme_couleur_texte[1];
    nom = ui::the<init_1001>().Label4.caption();
    gauche = ui::the<init_1001>().Shape1.left();
    haut = ui::the<init_1001>().Shape1.top();
    d.click("Image2");
  });
  EXPECT_EQ(nom, c.nom);
  EXPECT_EQ(sw_fichier, 1);
  EXPECT_EQ(r171, c.r171);
  EXPECT_EQ(r179, c.r179);
  EXPECT_EQ(r181, c.r181);
  EXPECT_EQ(r189, c.r189);
  EXPECT_EQ(theme_avant, -1);  // the theme in memory waits for the validation
  // Zones run two to a row: zone % 2 picks the column and zone / 2 the row. Zone 3 gives 4470 -
  // 180 = 4290 and 3900 - 180 = 3720.
  EXPECT_EQ(gauche, (c.zone % 2 ? 4470 : 960) - 180);
  EXPECT_EQ(haut, (c.zone / 2 ? 3900 : 1320) - 180);
  // substr(3) drops "#I#", so "#I#65020" must be loaded as 65020. Parameter 171 feeds text colour
  // 1, and 189 background colour 9.
  EXPECT_EQ(g.theme_couleur_texte[1], static_cast<int32_t>(txt::val(std::string(c.r171).substr(3))));
  EXPECT_EQ(g.theme_couleur_fond[9], static_cast<int32_t>(txt::val(std::string(c.r189).substr(3))));
}

INSTANTIATE_TEST_SUITE_P(
    Presets, SchemasCouleurs,
    ::testing::Values(CasSchema{1, "Couleurs Classiques", "#I#65020", "#I#-2147483630", "#I#26367", "#I#-2147483633"},
                      CasSchema{2, "Couleurs Pastel", "#I#32768", "#I#13209", "#I#12386115", "#I#16767487"},
                      CasSchema{3, "Couleurs Fluo", "#I#16777215", "#I#-2147483630", "#I#26367",
                                "#I#-2147483633"}));

TEST_F(PagesAssistant, StandardApresPastelGardeLesFiches) {
  int sw_pastel = -1, sw_standard = -1;
  couleurs([&](ui::Driver& d) {
    d.click("Label2", 2);
    // Copied between the two clicks, because the second one puts the switch back to 0.
    sw_pastel = switch_fichier(90);
    d.click("Label2", 0);
    sw_standard = switch_fichier(90);
  });
  EXPECT_EQ(sw_pastel, 1);
  EXPECT_EQ(sw_standard, 0);
  // Going back to zone 0 clears switch 90 alone; the pastel colours stay in the parameters.
  EXPECT_EQ(txt::trim(local(171)), "#I#32768");
  EXPECT_EQ(txt::trim(local(189)), "#I#16767487");
  EXPECT_EQ(m_switchi::lit_switch(90), 0);
}

}  // namespace
