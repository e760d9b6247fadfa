// The special-tariff row editor: the row's values offered, "Valider" writing family, price and
// the level box's text, a price that is not a number or a missing family refused, "Effacer"
// blanking the name once confirmed and keeping the rest.
#include <deque>

#include "tests/article_file/stock_fixture.h"
#include "till/article_catalogue/tarspe.h"

namespace {

class Tarspe : public FicheStock {
 protected:
  void SetUp() override {
    FicheStock::SetUp();
    ecrit_compte("W_mta73z.WDO", 2);
    enr_tarif_article t;
    t.bornes = "CAFE";
    t.nom_tarif = "Tarif Jour";
    t.famille = 2;
    t.prix = 3;
    ecrit_rang("W_mta73z.WDO", 2, t.encode());
    enr_tarif_article neuf;  // as the card allocates it: blank name, family 0, price 0
    neuf.bornes = "CAFE";
    ecrit_rang("W_mta73z.WDO", 3, neuf.encode());
    g.fiche_article.reference = "CAFE";
    g.fiche_article.designation = "Café serré";
    g.fiche_article.prix_vente = 1.2;
    g.index_tarif = 1;
  }
  void TearDown() override {
    ui::the<tarspe>().unload();
    FicheStock::TearDown();
  }
  enr_tarif_article ligne(long k = 1) const { return enr_tarif_article::decode(octets_fichier("W_mta73z.WDO", k + 1)); }
  void montre(std::function<void(tarspe&, ui::Driver&)> r) {
    host->respond("tarspe", [r](ui::Driver& d) { r(ui::the<tarspe>(), d); });
    ui::the<tarspe>().show_modal();
  }
};

TEST_F(Tarspe, OffersTheRowAndValiderWritesFamilyPriceAndName) {
  montre([&](tarspe& t, ui::Driver& d) {
    EXPECT_EQ(t.Text2.text() + "|" + t.Text3.text() + "|" + t.Text4.text(), "CAFE|Café serré|1.20");
    EXPECT_EQ(t.Combo1.list_index(), 2);
    EXPECT_EQ(t.Combo2.text(), "Tarif Jour");
    EXPECT_EQ(t.Text1.text(), "3.00");
    t.Text1.set_text("abc");
    d.click("bt_prog", 0);
    EXPECT_EQ(messages, std::vector<std::string>{"Le prix 'abc' n'est pas un nombre : entrez par exemple 12.50 !"});
    EXPECT_EQ(ligne().prix, 3);
    t.Combo1.set_list_index(4);
    t.Combo2.set_text("Tarif Nuit");
    t.Text1.set_text("12,50");
    d.click("bt_prog", 0);
  });
  const enr_tarif_article l = ligne();
  EXPECT_EQ(l.famille, 4);
  EXPECT_EQ(l.prix, 12.5);
  EXPECT_EQ(l.nom_tarif, "Tarif Nuit     ");
  EXPECT_EQ(l.bornes, txt::pad_right("CAFE", 10));
}

// A new row opens blank on family A; the level box's text is stored cut or padded to 15, a
// name that is not in the list too, with its leading blank.
TEST_F(Tarspe, ANewRowTakesTheLevelBoxTextCutOrPadded) {
  g.index_tarif = 2;
  for (const char* nom : {" Vente emportée longue", "Inconnu"}) {
    montre([&](tarspe& t, ui::Driver& d) {
      EXPECT_EQ(t.Combo2.text(), txt::trim(ligne(2).nom_tarif));
      if (std::string(nom) == "Inconnu") {
        d.key(ui::vbKeyEscape);
        return;
      }
      EXPECT_EQ(t.Combo1.list_index(), 0);
      EXPECT_EQ(t.Text1.text(), "0.00");
      t.Combo2.set_text(nom);
      d.click("bt_prog", 0);
    });
  }
  EXPECT_EQ(ligne(2).nom_tarif, " Vente emportée");
  EXPECT_EQ(ligne(2).famille, 0);
  EXPECT_EQ(ligne(2).prix, 0);
}

// A stored family outside A-T selects nothing: "Valider" refuses instead of storing -1, and
// "Effacer" keeps the stored number.
TEST_F(Tarspe, WithoutAFamilyValiderIsRefusedAndEffacerKeepsTheStoredNumber) {
  enr_tarif_article t = ligne();
  t.famille = 25;
  ecrit_rang("W_mta73z.WDO", 2, t.encode());
  montre([&](tarspe& e, ui::Driver& d) {
    EXPECT_EQ(e.Combo1.list_index(), -1);
    d.click("bt_prog", 0);
    EXPECT_EQ(messages, std::vector<std::string>{"Choisissez la famille de ce tarif (elle donne son taux de TVA à la vente) !"});
    EXPECT_EQ(ligne().famille, 25);
    EXPECT_EQ(ligne().nom_tarif, txt::pad_right("Tarif Jour", 15));
    d.click("bt_prog", 1);
  });
  EXPECT_EQ(ligne().nom_tarif, std::string(15, ' '));
  EXPECT_EQ(ligne().famille, 25);
}

TEST_F(Tarspe, EffacerBlanksTheNameOnlyOnceConfirmed) {
  reponses = {"<non>", ""};
  montre([&](tarspe&, ui::Driver& d) {
    d.click("bt_prog", 1);
    EXPECT_EQ(txt::trim(ligne().nom_tarif), "Tarif Jour");
    d.click("bt_prog", 1);
  });
  EXPECT_EQ(messages, (std::vector<std::string>{"ON|Confirmez l'effacement de ce tarif ?", "ON|Confirmez l'effacement de ce tarif ?"}));
  EXPECT_EQ(txt::trim(ligne().nom_tarif), "");
  EXPECT_EQ(ligne().prix, 3);
  EXPECT_EQ(ligne().famille, 2);
  EXPECT_EQ(ligne().suivant, 0);
}

// The level box is filled from the file at each opening (a missing list is created), so a level
// added since the till started is offered.
TEST_F(Tarspe, TheLevelBoxReadsTheFile) {
  auto niveaux = [&] {
    std::vector<std::string> v;
    montre([&](tarspe& t, ui::Driver& d) {
      for (int i = 0; i < t.Combo2.list_count(); ++i) v.push_back(t.Combo2.list(i));
      d.key(ui::vbKeyEscape);
    });
    return v;
  };
  EXPECT_EQ(niveaux(), (std::vector<std::string>{"Tarif Jour", "Tarif Nuit"}));
  enr_niveau_tarif s;
  s.nom = "Emporter";
  ecrit_rang("Wntari71.WDO", 5, s.encode());
  EXPECT_EQ(niveaux(), (std::vector<std::string>{"Tarif Jour", "Tarif Nuit", "Emporter"}));
  EXPECT_EQ(ligne().nom_tarif, txt::pad_right("Tarif Jour", 15));  // Escape wrote nothing
}

}  // namespace
