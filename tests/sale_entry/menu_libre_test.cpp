// Free menus: the components chosen in the composition window become the menu line, component
// lines at price 0 and text lines; and the ticket note refused on a ticket of total 0.
#include "common/session/CAISSE_session.h"
#include "fixture.h"

namespace {

class MenuLibre : public VenteTest {
 protected:
  int menu = 0;
  std::vector<std::string> choix;  // what the composition window hands back
  int32_t article_vu = -2;         // the article the window was opened on

  void SetUp() override {
    VenteTest::SetUp();
    menu = ajoute_menu_midi();
    CAISSE::enregistre_ecran("menufor", [this] {
      article_vu = g.rang_article;
      g.rang_article = 1;  // the window reads other articles
      g.colonnes_impression[0] = std::to_string(choix.size());
      for (size_t i = 0; i < choix.size(); ++i) g.colonnes_impression[i + 1] = choix[i];
    });
  }
  void TearDown() override {
    CAISSE::enregistre_ecran("menufor", nullptr);
    VenteTest::TearDown();
  }
  static std::string article(const std::string& reference) { return txt::pad_right(reference, 15) + "Nom"; }
  static std::string texte(const std::string& t) { return std::string(15, ' ') + t; }
};

TEST_F(MenuLibre, ComponentsFollowTheMenuAtPriceZero) {
  choix = {article("PIZ01"), article("INCONNU"), texte(". Sans oignons     {N1}"), article("COCA")};
  g.rang_article = menu;
  f.ajoute_article_menu_libre();

  EXPECT_EQ(article_vu, menu);
  EXPECT_EQ(g.rang_article, menu);
  const std::vector<std::string> l = lignes();
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(txt::left(l[0], 31), "Menu midi           +   15.00 B");
  // Components: the "-" mark, no amount, their own family; the text as handed back.
  EXPECT_EQ(txt::left(l[1], 31), "-Pizza reine                  A");
  EXPECT_NE(l[1].find("#U0.00 #Q1.00 #RPIZ01"), std::string::npos) << l[1];
  EXPECT_EQ(l[2], ". Sans oignons     {N1}");
  EXPECT_EQ(txt::left(l[3], 31), "-Coca                         B");
  EXPECT_DOUBLE_EQ(g.total_ticket, 15);
  EXPECT_DOUBLE_EQ(g.prix_impose, 0);
  EXPECT_EQ(f.composant_menu, 0);

  // The next ordinary sale is priced and unmarked again.
  scanne("XPIZ01");
  EXPECT_EQ(txt::left(f.ticket.list(4), 31), "Pizza reine         +    9.00 A");
}

TEST_F(MenuLibre, NothingChosenSellsTheMenuAlone) {
  // A table left over by an earlier list is not taken for a choice when no window answers.
  CAISSE::enregistre_ecran("menufor", nullptr);
  g.colonnes_impression[0] = "2";
  g.colonnes_impression[1] = article("PIZ01");
  g.rang_article = menu;
  f.ajoute_article_menu_libre();
  ASSERT_EQ(lignes().size(), 1u);
  EXPECT_DOUBLE_EQ(g.total_ticket, 15);
}

TEST_F(MenuLibre, NoteOnlyOnATicketWithATotal) {
  int notes = 0;
  host->respond("saisinot99", [&](ui::Driver& d) {
    ++notes;
    d.click("li_prog", 0);
  }, -1);
  scanne("XPIZ01");
  g.total_ticket = 0;  // a line on the ticket, but a total back to 0
  f.saisie_note_99();
  EXPECT_EQ(notes, 0);
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back().texte, "La note doit être saisie sur le ticket en cours !");

  scanne("XCOCA");
  f.saisie_note_99();
  EXPECT_EQ(notes, 1);
}

}  // namespace
