// The inventory menu: the period movements written to "prvstkmb.txt" for the classified stock,
// the working inventories rebuilt at each call and shown in stock-at-a-date mode, a dated
// inventory created then picked in the list, and the end of the program.
#include <filesystem>

#include "settings/stock/menu_invv.h"
#include "settings/stock/variation_stock.h"
#include "tests/settings_stock/fixture.h"

namespace {

class MenuInvv : public Inventaire {
 protected:
  void TearDown() override {
    if (ui::the<menu_invv>().loaded()) ui::the<menu_invv>().unload();
    Inventaire::TearDown();
  }
  void menu(const std::function<void(menu_invv&, ui::Driver&)>& pilote) {
    host->respond("menu_invv", [&](ui::Driver& d) {
      pilote(ui::the<menu_invv>(), d);
      if (ui::the<menu_invv>().loaded()) d.click("bt_prog", 0);
    });
    ui::the<menu_invv>().show_modal();
  }
  // The screen form19 stands for: what it was handed.
  struct Vu {
    std::string mode, fichier, date;
    int requete = -1;
    float stock = -1;
    bool ouvert = false;
  };
  void note_form19(std::vector<Vu>& vus) {
    remplace("form19", [&vus] {
      Vu v{g.rg_mode_inventaire, g.rg_fichier_inventaire, g.rg_date_choisie, g.rg_compteur_import};
      v.ouvert = quarn100::fichier_inventaire().is_open();
      if (v.ouvert) v.stock = enr_article::decode(quarn100::fichier_inventaire().read(2)).stock;
      vus.push_back(v);
    });
  }
};

TEST_F(MenuInvv, VariatWritesThePeriodMovementsThenOpensTheClassifiedStock) {
  vente("15-01-2024", "ABC", 2);
  vente("31-12-2023", "ABC", 7);  // before the period
  vente("01-02-2024", "ABC", 7);  // after it
  vente("01-01-2024", "NUL", 2);
  vente("31-01-2024", "NUL", -2);
  vente("10-01-2024", "", 4);
  {
    enr_journal_ventes t;
    t.date = "15-01-2024";
    t.reference = "ABC";
    t.quantite = 9;
    t.type = "T";
    const long n = CAISSE::nombre_lignes_journal();
    ASSERT_TRUE(t.write(CAISSE::fichier_journal(), n + 2));
    enr_journal_ventes tete = enr_journal_ventes::decode(CAISSE::fichier_journal().read(1));
    tete.num_ticket = static_cast<int32_t>(n + 1);
    ASSERT_TRUE(tete.write(CAISSE::fichier_journal(), 1));
  }
  mouvement("20-01-2024", "ABC", 5);
  mouvement("21-01-2024", "ZERO", 0);
  mouvement("22-01-2024", "CASSE", -3);
  remplace("ch_perio", [] { g.texte_travail = "01-01-202431-01-2024"; });
  std::string travail;
  remplace("stclass", [&] { travail = g.texte_travail; });
  // The bar counts the sold lines of the journal and every movement.
  EXPECT_EQ(variation_stock::etapes(), 5 + 3);
  menu([&](menu_invv&, ui::Driver& d) { d.click("bt_prog", 6); });
  EXPECT_EQ(travail, "MVTSTT#");
  EXPECT_EQ(testsupport::read_all(prog.file("prvstkmb.txt")),
            "ABC" + std::string(12, ' ') + "2.00" + std::string(6, ' ') + "5.00" + std::string(6, ' ') + "\r\n" +
                "NUL" + std::string(12, ' ') + "0.00" + std::string(6, ' ') + std::string(10, ' ') + "\r\n" +
                "ZERO" + std::string(11, ' ') + std::string(10, ' ') + "0.00" + std::string(6, ' ') + "\r\n" +
                "CASSE" + std::string(10, ' ') + "3.00" + std::string(6, ' ') + std::string(10, ' ') + "\r\n");
  // No period chosen: nothing is done.
  travail.clear();
  remplace("ch_perio", [] { g.texte_travail.clear(); });
  menu([&](menu_invv&, ui::Driver& d) { d.click("bt_prog", 6); });
  EXPECT_TRUE(travail.empty());
}

TEST_F(MenuInvv, ActuelAndCalculRebuildTheirWorkingFileEachTime) {
  carte("3256", "Yaourt nature", "A", 9, 0.5, 1.2);
  testsupport::write_all(donnees.file("w__prov_.wiv"), std::string(512, 'Z'));
  testsupport::write_all(donnees.file("w__recalcul_.wiv"), std::string(512, 'Z'));
  std::vector<Vu> vus;
  note_form19(vus);
  menu([&](menu_invv& m, ui::Driver& d) {
    d.click("bt_prog", 3);
    d.click("bt_prog", 4);
    m.Label10.user_click();
  });
  ASSERT_EQ(vus.size(), 3u);
  EXPECT_EQ(vus[0].mode, "#STTK#");
  EXPECT_EQ(vus[0].fichier, "w__prov_.wiv");
  EXPECT_EQ(vus[0].requete, 0);
  EXPECT_EQ(vus[0].stock, 9);
  EXPECT_EQ(vus[1].fichier, "w__recalcul_.wiv");
  EXPECT_EQ(vus[1].requete, 999);
  EXPECT_EQ(vus[1].stock, 0);
  EXPECT_EQ(vus[2].fichier, "w__prov_.wiv");
  EXPECT_TRUE(g.rg_mode_inventaire.empty());
  EXPECT_FALSE(quarn100::fichier_inventaire().is_open());
  // The menu's "Fin" ends the program.
  EXPECT_TRUE(fin_programme::demande());
}

TEST_F(MenuInvv, CreerMakesADatedInventoryThenTheListOpensThePickedOne) {
  carte("3256", "Yaourt nature", "A", 9, 0.5, 1.2);
  g.rg_date_choisie.clear();
  remplace("ch_date", [] { g.texte_travail = "15-05-2020"; });
  int listes = 0;
  remplace("Form6", [&] {
    ++listes;
    g.texte_travail = std::string(62, ' ') + "150520";
  });
  std::vector<Vu> vus;
  note_form19(vus);
  reponses = {"#NON#"};  // the stock is not imported
  menu([&](menu_invv&, ui::Driver& d) { d.click("bt_prog", 1); });
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "ON|Voulez-vous importer le stock disponible actuel des fiches articles ?");
  EXPECT_EQ(listes, 1);
  ASSERT_EQ(vus.size(), 1u);
  EXPECT_EQ(vus[0].fichier, "w_150520.wiv");
  EXPECT_EQ(vus[0].date, "15-05-2020");
  EXPECT_EQ(vus[0].requete, 0);
  EXPECT_TRUE(vus[0].mode.empty());
  EXPECT_TRUE(vus[0].ouvert);
  EXPECT_EQ(vus[0].stock, 0);

  // The list closed without a pick opens nothing; the close picture ends the program.
  remplace("Form6", [] { g.texte_travail = std::string(80, ' '); });
  fin_programme::reinitialise();
  menu([&](menu_invv& m, ui::Driver& d) {
    d.click("bt_prog", 2);
    m.Image1.user_click();
  });
  EXPECT_EQ(vus.size(), 1u);
  EXPECT_TRUE(fin_programme::demande());
}

}  // namespace
