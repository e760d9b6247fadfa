// The free menu's composition window driven as the cashier does: articles by reference, a
// detail text, an unknown reference refused, an item removed; validated, its choice becomes the
// menu's ticket lines; cancelled, the menu is sold alone.
#include <gtest/gtest.h>

#include <functional>

#include "common/session/CAISSE_session.h"
#include "tests/sale_entry/fixture.h"
#include "till/article_tools/menufor.h"

namespace {

class Menufor : public VenteTest {
 protected:
  int menu = 0;
  std::function<void(ui::Driver&)> caissier;
  std::string titre;

  void SetUp() override {
    VenteTest::SetUp();
    menu = ajoute_menu_midi();
    CAISSE::enregistre_ecran("menufor", [] { ui::the<menufor>().show_modal(); });
    host->respond("menufor", [this](ui::Driver& d) {
      titre = d.caption("Label1");
      caissier(d);
    });
  }
  void TearDown() override {
    CAISSE::enregistre_ecran("menufor", nullptr);
    VenteTest::TearDown();
  }
  static void saisit(ui::Driver& d, const std::string& texte, int bouton) {
    d.control("Text1").set_text(texte);
    d.click("Command1", bouton);
  }
};

TEST_F(Menufor, ValidatedChoiceGivesTheMenuLines) {
  caissier = [](ui::Driver& d) {
    saisit(d, "PIZ01", 2);
    saisit(d, "INCONNU", 2);  // refused with a message, nothing added
    saisit(d, "COCA", 2);
    saisit(d, "Sans oignons, bien cuite", 3);
    saisit(d, "COCA", 2);
    d.click("Command1", 4);  // nothing selected: the last item goes
    d.click("Command1", 0);
  };
  g.texte_travail = "avant";
  g.rang_article = menu;
  f.ajoute_article_menu_libre();

  EXPECT_EQ(titre, "Menu midi  15.00 €");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte, "Article reference / code barre inconnu !");
  // The hand-over: the count, then each item behind its reference.
  EXPECT_EQ(g.colonnes_impression[0], "3");
  EXPECT_EQ(g.colonnes_impression[1], "PIZ01          " + menufor::item_article("Pizza reine", "PIZ01"));
  const std::string detail = ". Sans oignons, bien" + std::string(80, ' ') + "{N1}";
  EXPECT_EQ(menufor::item_detail("Sans oignons, bien cuite"), detail);
  EXPECT_EQ(g.colonnes_impression[3], std::string(15, ' ') + detail);
  EXPECT_TRUE(g.colonnes_impression[4].empty());

  const std::vector<std::string> l = lignes();
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(txt::left(l[0], 31), "Menu midi           +   15.00 B");
  EXPECT_EQ(txt::left(l[1], 31), "-Pizza reine                  A");
  EXPECT_EQ(txt::left(l[2], 31), "-Coca                         B");
  EXPECT_EQ(l[3], detail);
  EXPECT_DOUBLE_EQ(g.total_ticket, 15);
  EXPECT_EQ(g.rang_article, menu);
}

TEST_F(Menufor, CancelSellsTheMenuAlone) {
  caissier = [](ui::Driver& d) {
    saisit(d, "PIZ01", 2);
    d.click("Command1", 1);
  };
  g.colonnes_impression[5] = "reste";
  g.rang_article = menu;
  f.ajoute_article_menu_libre();
  for (const std::string& c : g.colonnes_impression) EXPECT_TRUE(c.empty());
  ASSERT_EQ(lignes().size(), 1u);
  EXPECT_DOUBLE_EQ(g.total_ticket, 15);
}

}  // namespace
