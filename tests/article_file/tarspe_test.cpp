// The special-tariff line editor: the line's values offered, "Valider" writing family, price and
// name, a price that is not a number refused, "Effacer" blanking the name once confirmed.
#include <deque>

#include "tests/article_file/stock_fixture.h"
#include "till/article_catalogue/tarspe.h"

namespace {

class Tarspe : public FicheStock {
 protected:
  void SetUp() override {
    FicheStock::SetUp();
    ecrit_compte("W_mta73z.WDO", 1);
    enr_tarif_article t;
    t.bornes = "CAFE";
    t.nom_tarif = "Tarif Jour";
    t.famille = 2;
    t.prix = 3;
    ecrit_rang("W_mta73z.WDO", 2, t.encode());
    g.fiche_article.reference = "CAFE";
    g.index_tarif = 1;
  }
  void TearDown() override {
    ui::the<tarspe>().unload();
    FicheStock::TearDown();
  }
  enr_tarif_article ligne() const { return enr_tarif_article::decode(octets_fichier("W_mta73z.WDO", 2)); }
  void montre(std::function<void(ui::Driver&)> r) {
    host->respond("tarspe", std::move(r));
    ui::the<tarspe>().show_modal();
  }
};

TEST_F(Tarspe, OffersTheLineAndValiderWritesFamilyPriceAndName) {
  montre([&](ui::Driver& d) {
    tarspe& t = ui::the<tarspe>();
    EXPECT_EQ(t.Combo1.list_index(), 2);
    EXPECT_EQ(t.Combo2.text(), "Tarif Jour");
    EXPECT_EQ(t.Text1.text(), "3.00");
    t.Text1.set_text("abc");
    d.click("Command1", 0);
    EXPECT_EQ(messages, std::vector<std::string>{"Le prix 'abc' n'est pas un nombre : entrez par exemple 12.50 !"});
    EXPECT_EQ(ligne().prix, 3);
    t.Combo1.set_list_index(4);
    t.Combo2.set_text("Tarif Nuit");
    t.Text1.set_text("4,5");
    d.click("Command1", 0);
  });
  const enr_tarif_article l = ligne();
  EXPECT_EQ(l.famille, 4);
  EXPECT_EQ(l.prix, 4.5);
  EXPECT_EQ(txt::trim(l.nom_tarif), "Tarif Nuit");
  EXPECT_EQ(l.bornes, txt::pad_right("CAFE", 10));
}

TEST_F(Tarspe, EffacerBlanksTheNameOnlyOnceConfirmed) {
  reponses = {"<non>", ""};
  montre([&](ui::Driver& d) {
    d.click("Command1", 1);
    EXPECT_EQ(txt::trim(ligne().nom_tarif), "Tarif Jour");
    d.click("Command1", 1);
  });
  EXPECT_EQ(messages, (std::vector<std::string>{"Confirmez l'effacement de ce tarif ?", "Confirmez l'effacement de ce tarif ?"}));
  EXPECT_EQ(txt::trim(ligne().nom_tarif), "");
  EXPECT_EQ(ligne().prix, 3);
  montre([&](ui::Driver& d) { d.click("Command1", 2); });
  EXPECT_EQ(txt::trim(ligne().nom_tarif), "");
}

}  // namespace
