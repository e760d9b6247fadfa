// The package composition screen. At the sale the cashier picks on the buttons of the package's
// menu file and adds detail texts; validated, the choice becomes the package's ticket lines,
// cancelled, the package is sold alone. In set-up each change of a button or a title is written
// to the menu file at once and "Valider" saves the package card.
#include <gtest/gtest.h>

#include <functional>

#include "common/datafiles/GES_ART.h"
#include "common/session/CAISSE_session.h"
#include "tests/article_catalogue/saisies_fixture.h"
#include "till/article_tools/menufor.h"

namespace {

// Runs the modal composition screen from the sale or from set-up, with a function of the test
// standing in for the cashier. Each test works on the package created in SetUp, whose number is in
// menu, then reads the session, the ticket lines or the files once the screen has closed.
class Menufor : public SaisiesVente {
 protected:
  int menu = 0;
  // Called while the screen is shown, so it must be set before anything opens the screen: calling
  // an empty std::function throws.
  std::function<void(menufor&, ui::Driver&)> caissier;

  void SetUp() override {
    SaisiesVente::SetUp();
    menu = ajoute_menu_midi();
    compte_articles();
    CAISSE::enregistre_ecran("menufor", [] { ui::the<menufor>().show_modal(); });
    // The final click on button 0 closes a screen the test left open, and is what validates the
    // choice in a sale or saves the card in set-up. It is skipped when the actions have already
    // unloaded the screen, as cancelling does.
    host->respond("menufor", [this](ui::Driver& d) {
      caissier(ui::the<menufor>(), d);
      if (ui::the<menufor>().loaded()) d.click("bt_prog", 0);
    }, -1);
  }
  void TearDown() override {
    CAISSE::enregistre_ecran("menufor", nullptr);
    GES_ART::fichier_menu().close();
    VenteTest::TearDown();
  }
  // Reads record r of the menu file. ouvre_menu takes no argument, so the package card is put in
  // the session first; article number n is stored at record n + 1.
  enr_article enregistrement(long r) {
    g.fiche_article = enr_article::read(gesart::fichier_articles(), menu + 1);
    EXPECT_TRUE(GES_ART::ouvre_menu());
    return enr_article::read(GES_ART::fichier_menu(), r);
  }
  // Fills one button. Button 0 of the first section is record 2, so record 3 is button 1 and
  // record 4 is button 2.
  void place(long r, const std::string& reference, const std::string& nom) {
    enr_article t = enregistrement(r);
    t.reference = reference;
    t.designation = nom;
    ASSERT_TRUE(t.write(GES_ART::fichier_menu(), r));
  }
  void parametrage(const std::function<void(menufor&, ui::Driver&)>& actions) {
    caissier = actions;
    g.mode_appel = menufor::mode_parametrage;
    g.rang_article = menu;
    ui::the<menufor>().show_modal();
  }
};

TEST_F(Menufor, PicksOnTheButtonsGiveTheMenuLines) {
  place(2, "PIZ01", "Pizza");
  place(3, "COCA", "Coca");
  place(4, "INCONNU", "Disparu");
  // The typed text is cut after "bien", then padded and closed by a marker, so "cuite!" does not
  // reach the ticket.
  const std::string detail = ". Sans oignons, bien" + std::string(80, ' ') + "{N1}";
  saisies = {"Sans oignons, bien cuite!", "Rien"};
  caissier = [](menufor&, ui::Driver& d) {
    d.click("bmenu", 0);
    d.click("lmenu", 0);  // the same button twice: twice the article
    d.click("bmenu", 2);  // not in the key index: nothing
    d.click("bmenu", 9);  // an empty button: nothing
    d.click("bmenu", 1);
    d.click("bt_prog", 5);
    d.click("bt_prog", 5);
    d.click("bt_prog", 3);  // the last item goes
  };
  // Two pizzas, one Coca and two details make five items; button 3 removes "Rien", which leaves
  // the four counted in slot 0 of the hand-over table.
  g.rang_article = menu;
  f.ajoute_article_menu_libre();

  EXPECT_EQ(g.colonnes_impression[0], "4");
  // The button is labelled "Pizza" but the item reads "Pizza reine": the name comes from the
  // article card, not from the button.
  EXPECT_EQ(g.colonnes_impression[1], "PIZ01          " + menufor::item_article("Pizza reine", "PIZ01"));
  // A detail has no article behind it, so the 15 places of the reference stay blank.
  EXPECT_EQ(g.colonnes_impression[4], std::string(15, ' ') + detail);
  EXPECT_EQ(menufor::item_detail("Sans oignons, bien cuite!"), detail);
  const std::vector<std::string> l = lignes();
  ASSERT_EQ(l.size(), 5u);
  EXPECT_EQ(txt::left(l[0], 31), "Menu midi           +   15.00 B");
  EXPECT_EQ(txt::left(l[1], 31), "-Pizza reine                  A");
  EXPECT_EQ(txt::left(l[2], 31), "-Pizza reine                  A");
  EXPECT_EQ(txt::left(l[3], 31), "-Coca                         B");
  EXPECT_EQ(l[4], detail);
  // The chosen articles print without a price, so the total is the 15.00 of the package alone.
  EXPECT_DOUBLE_EQ(g.total_ticket, 15);
  EXPECT_EQ(g.rang_article, menu);
}

TEST_F(Menufor, CancelAndClearLeaveNothingChosen) {
  place(2, "PIZ01", "Pizza");
  caissier = [](menufor& m, ui::Driver& d) {
    d.click("bmenu", 0);
    d.click("bt_prog", 4);
    EXPECT_EQ(m.List2.list_count(), 0);
    d.click("bmenu", 0);
    d.click("bt_prog", 1);
  };
  // A value left by an earlier use of the table; cancelling has to clear it too, or it could be
  // taken for a chosen item.
  g.colonnes_impression[5] = "reste";
  g.rang_article = menu;
  f.ajoute_article_menu_libre();
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages[0].texte, "ON|Confirmez vous l'effacement de tous les articles ?");
  for (const std::string& c : g.colonnes_impression) EXPECT_TRUE(c.empty());
  ASSERT_EQ(lignes().size(), 1u);
  EXPECT_DOUBLE_EQ(g.total_ticket, 15);
}

TEST_F(Menufor, APickPastTheHandOverTableIsRefused) {
  place(2, "PIZ01", "Pizza");
  caissier = [](menufor& m, ui::Driver& d) {
    // The list is filled directly to reach the limit of 2000 items, so the single click that
    // follows is the one that must be refused.
    for (int k = 0; k < 2000; ++k) m.List2.add_item(menufor::item_detail("x"));
    d.click("bmenu", 0);
    EXPECT_EQ(m.List2.list_count(), 2000);
    d.click("bt_prog", 1);
  };
  g.rang_article = menu;
  f.ajoute_article_menu_libre();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte, "La liste des articles choisis est pleine : validez-la ou effacez des articles !");
}

// Follows the arrows, the held article and the colour mode through one set-up session. The section
// stops at 0 on the left and at 3 on the right, even after four more clicks from section 1.
TEST_F(Menufor, SetUpWritesButtonsColoursAndTitles) {
  parametrage([](menufor& m, ui::Driver& d) {
    d.click("fleche", 0);
    EXPECT_EQ(m.premiere_section(), 0);
    d.click("fleche", 1);
    EXPECT_EQ(m.premiere_section(), 1);
    m.List1.set_list_index(m.List1.list_count() - 1);  // "Pizza reine", held
    d.click("bmenu", 17);
    d.click("coul", 3);
    d.click("bmenu", 17);
    d.click("bmenu", 18);
    d.click("coul", 5);  // any swatch leaves the colour mode
    d.click("bmenu", 20);
    d.click("bt_prog", 2);
    d.click("bmenu", 18);
    for (int i = 0; i < 4; ++i) d.click("fleche", 1);
    EXPECT_EQ(m.premiere_section(), 3);
    d.click("titre", 0);
  });
  // Each section shifts the buttons by 16 records: button 17 with section 1 shown first is 2 + 16
  // + 17 = 35.
  const enr_article b = enregistrement(35);
  EXPECT_EQ(txt::trim(b.reference), "PIZ01");
  EXPECT_EQ(txt::trim(b.designation), "Pizza reine");
  // The button keeps the reference and the name of the article but no price.
  EXPECT_DOUBLE_EQ(b.prix_vente, 0);
  EXPECT_EQ(b.no_memo_notes, 3);
  EXPECT_EQ(enregistrement(36).no_memo_notes, 3);
  EXPECT_EQ(enregistrement(38).no_memo_notes, 0);
  EXPECT_EQ(messages.back().texte, "Entrez le nom de la section ?|");
  // Titles follow the same shift by section: title 0 at section 3 is record 105. No text was
  // queued for it, so it stays blank.
  EXPECT_EQ(txt::trim(enregistrement(105).designation), "");
}

TEST_F(Menufor, SetUpSavesTheCardAndTitles) {
  // Taken in the order the screen asks: the section title first, then the alphanumeric code.
  saisies = {"Desserts", "ALPHA1"};
  CAISSE::enregistre_ecran("ch_fam", [] { g.msg_texte = std::to_string(3); });
  parametrage([](menufor& m, ui::Driver& d) {
    for (int i = 0; i < 3; ++i) d.click("fleche", 1);
    d.click("titre", 0);
    m.Text1.set_text("Formule du jour");
    // The price is typed with a decimal comma and must be stored as 12.5.
    m.Text2.set_text("12,50");
    m.Text3.set_text("7");
    d.click("Label2");
    d.click("Label4");
  });
  CAISSE::enregistre_ecran("ch_fam", nullptr);
  EXPECT_EQ(txt::trim(enregistrement(105).designation), "Desserts");
  const enr_article a = enr_article::read(gesart::fichier_articles(), menu + 1);
  EXPECT_EQ(txt::trim(a.designation), "Formule du jour");
  EXPECT_DOUBLE_EQ(a.prix_vente, 12.5);
  EXPECT_EQ(a.points_fidelite, 7);
  EXPECT_EQ(lit_sous_champ(a.zone_infos, infos_article::code_alpha), txt::pad_right("ALPHA1", 15));
  // The chooser answers with an index from 0, stored as a letter: 0 is A, so 3 is D.
  EXPECT_EQ(enr_article_ext::read(gesart::fichier_articles_ext(), menu + 1).zone_complement[209], 'D');
}

TEST_F(Menufor, SetUpListStopsPastAThousandArticles) {
  // 1200 articles are enough to pass the limit; the list ends at 1001 entries instead of showing
  // them all.
  for (int i = 0; i < 1200; ++i) ajoute({.reference = "R" + std::to_string(i), .designation = "Article " + std::to_string(i)});
  compte_articles();
  int vus = 0;
  parametrage([&](menufor& m, ui::Driver&) { vus = m.List1.list_count(); });
  EXPECT_EQ(vus, 1001);
}

}  // namespace
