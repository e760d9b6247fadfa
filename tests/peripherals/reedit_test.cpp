// The reprint chooser: the code of each zone, the label of a ticket without detail and its
// memory on the post, a blank label that keeps the chooser open, and the cancel picture.
#include "common/peripherals/reedit.h"
#include "common/stores/Module1.h"
#include "fixture.h"

namespace {

class Reedit : public PeripheriquesTest {
 protected:
  // Shows the chooser, acted on by `geste`; returns the work string it leaves.
  std::string choix(std::function<void(ui::Driver&)> geste) {
    g.texte_travail = "avant";
    host->respond("reedit", std::move(geste));
    ui::the<reedit>().show_modal();
    return g.texte_travail;
  }
  // Answers the label question with `reponse` (typed over the offered label), or cancels.
  void repond_libelle(const std::string& reponse, std::string* offert = nullptr, bool annule = false) {
    host->respond("form97", [=](ui::Driver& d) {
      if (offert) *offert = d.text("Text2");
      if (annule) {
        d.click("bt_prog", 5);
        return;
      }
      d.type(reponse).click("bt_prog", 6);
    });
  }
};

TEST_F(Reedit, EachZoneGivesItsCode) {
  struct Cas {
    std::string controle;
    int index;
    std::string code;
  };
  for (const Cas& c : std::vector<Cas>{{"zone", 0, "#TIK"},
                                       {"image_choix", 0, "#TIK"},
                                       {"zone", 1, "#FAC"},
                                       {"texte_choix", 1, "#FAC"},
                                       {"zone", 2, "#CAD"},
                                       {"attention", 0, "#CAD"},
                                       {"annule", 0, ""}})
    EXPECT_EQ(choix([&](ui::Driver& d) { d.click(c.controle, c.index); }), c.code) << c.controle << c.index;
  EXPECT_EQ(g.libelle_sans_detail, "");
  EXPECT_EQ(ui::the<reedit>().caption(), "Réédition d'un ticket de caisse");
  // Escape cancels, as the close box does.
  EXPECT_EQ(choix([](ui::Driver& d) { d.key(ui::vbKeyEscape); }), "");
  EXPECT_FALSE(ui::the<reedit>().loaded());
}

TEST_F(Reedit, LabelTrimmedToThirtyAndOfferedAsTypedNextTime) {
  std::string offert;
  repond_libelle("  1 repas complet  ", &offert);
  EXPECT_EQ(choix([](ui::Driver& d) { d.click("zone", 3); }), "#TIK");
  EXPECT_EQ(offert, "(Sans détail");
  EXPECT_EQ(g.libelle_sans_detail, "1 repas complet" + std::string(15, ' '));
  EXPECT_EQ(Module1::lit_reglage_local("NOM_SANS_DET"), "1 repas complet");

  const std::string long_libelle = "Formule déjeuner complète avec café et dessert";
  repond_libelle(long_libelle, &offert);
  EXPECT_EQ(choix([](ui::Driver& d) { d.click("texte_choix", 3); }), "#TIK");
  EXPECT_EQ(offert, "1 repas complet");
  EXPECT_EQ(g.libelle_sans_detail, "Formule déjeuner complète avec");

  repond_libelle("", &offert, true);
  choix([](ui::Driver& d) {
    d.click("zone", 3);
    d.click("annule");
  });
  EXPECT_EQ(offert, long_libelle);
}

TEST_F(Reedit, BlankLabelKeepsTheChooserOpen) {
  g.libelle_sans_detail.clear();
  repond_libelle("   ");
  repond_libelle("", nullptr, true);
  bool ouvert = false;
  EXPECT_EQ(choix([&](ui::Driver& d) {
              d.click("zone", 3);
              d.click("zone", 3);
              ouvert = d.form().loaded();
              d.click("annule");
            }),
            "");
  EXPECT_TRUE(ouvert);
  EXPECT_EQ(g.libelle_sans_detail, "");
  EXPECT_EQ(Module1::lit_reglage_local("NOM_SANS_DET"), "");
}

}  // namespace
