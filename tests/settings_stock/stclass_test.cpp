// The classified stock: its loading (kinds, personal tables, catalogue, movement mode), the
// personal tables stored and read back, the filter, the family groups with their subtotals and
// recap, the movement columns after "Variat", the export and the print.
#include <algorithm>
#include <cmath>

#include "common/stores/CAIS_INI.h"
#include "platform/print/printer.h"
#include "settings/stock/menu_invv.h"
#include "settings/stock/stclass.h"
#include "tests/settings_stock/fixture.h"

namespace {

class Stclass : public Inventaire {
 protected:
  void SetUp() override {
    Inventaire::SetUp();
    g.devise_libelle = "EUR";
    for (int f = 0; f < 20; ++f) {
      g.tab_taux_tva[f] = 20;
      g.tab_noms_taux[f] = std::string(1, static_cast<char>('A' + f)) + " Fam" + std::to_string(f);
    }
    g.tab_taux_tva[1] = 5.5;
    g.tab_taux_tva[2] = 5.5;
    g.texte_travail.clear();
  }
  void TearDown() override {
    if (ui::the<stclass>().loaded()) ui::the<stclass>().unload();
    if (ui::the<menu_invv>().loaded()) ui::the<menu_invv>().unload();
    Inventaire::TearDown();
  }
  void ecran(const std::function<void(stclass&, ui::Driver&)>& pilote) {
    host->respond("stclass", [&](ui::Driver& d) {
      pilote(ui::the<stclass>(), d);
      if (ui::the<stclass>().loaded()) d.click("bt_prog", 0);
    });
    ui::the<stclass>().show_modal();
  }
  // A card of kind `genre` ('1' article, '0' service).
  void fiche(const std::string& ref, const std::string& nom, const std::string& famille, float stock, double achat,
             char genre = '1') {
    const int32_t n = carte(ref, nom, famille, stock, achat, 1);
    EXPECT_TRUE(GES_ART::enregistre_article(n, [&](enr_article& a, enr_article_ext&) {
      ecrit_sous_champ(a.zone_infos, infos_article::type_fiche, std::string(1, genre));
    }));
  }
  static std::vector<std::string> rangs(const stclass& s) {
    std::vector<std::string> v;
    for (int r = 1; r < s.g1.rows(); ++r) {
      std::string t;
      for (int c = 0; c < s.g1.cols() - 1; ++c) t += s.g1.text_matrix(r, c) + "|";
      if (t.find_first_not_of('|') == std::string::npos) continue;
      v.push_back(t);
    }
    return v;
  }
  static int choisit(ui::ComboBox& c, const std::string& debut) {
    for (int i = 0; i < c.list_count(); ++i)
      if (txt::starts_with(c.list(i), debut)) {
        c.pick(i);
        return i;
      }
    return -1;
  }
};

TEST_F(Stclass, LoadingOffersTheKindsTheZonesAndDefaultPersonalTables) {
  CAIS_INI::ecrit_parametre(2083, "000108");
  ecran([&](stclass& s, ui::Driver&) {
    EXPECT_EQ(s.Combo1.list_count(), 15);
    EXPECT_EQ(s.Combo1.list(0), " 0 - Tableau standard");
    EXPECT_EQ(s.Combo1.list(4), " 4 - Par Catégorie");
    EXPECT_EQ(s.Combo1.list(5), "10 - Personnel 1");
    EXPECT_EQ(s.Combo1.list(14), "19 - Personnel 10");
    EXPECT_EQ(s.Combo1.text(), " 0 - Tableau standard");
    ASSERT_EQ(s.List1.list_count(), 10);
    EXPECT_EQ(s.List1.list(0), std::string("Référence") + std::string(30, ' ') + "01:1800:N:1");
    EXPECT_EQ(s.List1.list(3), "Code Famille" + std::string(27, ' ') + "04:0500:O:4     |Fam");
    EXPECT_EQ(s.g1.text_matrix(0, 2), "Fam");
    EXPECT_EQ(s.List2.list_count(), 6);
    // The hint points at "Analyse".
    EXPECT_EQ(s.souris_clic.left(), s.bt_prog[1].left() - 100);
  });
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(2080)), "0001060709");
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(2083)), "000108");
}

TEST_F(Stclass, APersonalTableIsStoredWhenLeftAndReadBack) {
  ecran([&](stclass& s, ui::Driver&) {
    choisit(s.Combo1, "10 - ");
    ASSERT_EQ(s.List2.list_count(), 5);
    // Edited to Référence, Désignation, Tva.
    while (s.List2.list_count() > 2) {
      s.List2.set_list_index(2);
      s.List2.on_dbl_click();
    }
    s.List1.set_list_index(8);
    s.List1.on_dbl_click();
    choisit(s.Combo1, " 0 - ");
  });
  EXPECT_EQ(CAIS_INI::lit_parametre(2080), "000108" + std::string(14, ' '));
  ecran([&](stclass& s, ui::Driver&) {
    choisit(s.Combo1, "10 - ");
    ASSERT_EQ(s.List2.list_count(), 3);
    EXPECT_EQ(txt::trim(txt::left(s.List2.list(2), 39)), "Tva");
    // Eleven zones: the first ten are kept.
    for (int k = 0; k < 8; ++k) {
      s.List1.set_list_index(k % 10);
      s.List1.on_dbl_click();
    }
  });
  EXPECT_EQ(CAIS_INI::lit_parametre(2080), "00010800010203040506");
  // The movement zones are stored by their places 10 to 12, and passed over outside movement mode.
  const std::vector<std::string> avec = stock_classe::catalogue(true);
  EXPECT_EQ(stock_classe::texte_personnel({avec[0], avec[10], avec[12]}), "001012" + std::string(14, ' '));
  EXPECT_EQ(stock_classe::zones_du_genre(10, "001012", avec).size(), 3u);
  EXPECT_EQ(stock_classe::zones_du_genre(10, "001012", stock_classe::catalogue(false)).size(), 1u);
}

TEST_F(Stclass, TheFilterKeepsWhatTheOptionsAsk) {
  fiche("A1", "Pomme", "A", 2, 1);
  fiche("A2", "(NUL) supprimé", "A", 2, 1);
  fiche("A3", "Menu", "XX", 2, 1);
  fiche("A4", "Négatif", "A", -1, 2);
  fiche("S1", "Service", "A", 0, 0, '0');
  fiche("Z1", "Hors", "Z", 1, 3);
  struct Cas {
    const char* nom;
    std::vector<int> clics;  // options toggled
    std::vector<std::string> references;
  };
  const Cas cas[] = {
      {"articles", {}, {"A1", "A4", "Z1"}},
      {"stocks nuls ignored", {0}, {"A1", "Z1"}},
      // The till's own cards of a new article file are services too.
      {"services only", {2, 3}, {"000000001", "8888880000004", "8888880000005", "8888880000006", "S1"}},
      {"none", {2}, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ecran([&](stclass& s, ui::Driver& d) {
      for (int i : c.clics) d.click("oui", i);
      d.click("bt_prog", 1);
      std::vector<std::string> refs;
      for (int r = 1; r < s.g1.rows() && !s.g1.text_matrix(r, 0).empty(); ++r) refs.push_back(s.g1.text_matrix(r, 0));
      EXPECT_EQ(refs, c.references);
    });
  }
  // A family outside A to T is valued in family A.
  ecran([&](stclass& s, ui::Driver& d) {
    d.click("bt_prog", 1);
    EXPECT_EQ(s.recap()[3], "Famille A Fam0              ...:       3.00");
    EXPECT_EQ(s.Valeur[0].caption(), "3.00");
  });
}

TEST_F(Stclass, ByFamilyEachGroupEndsWithItsSubtotalAndTheRecapSumsTheCells) {
  fiche("A1", "Pomme", "A", 2, 10);
  fiche("A2", "Poire", "A", 1, 25);
  fiche("B1", "Jus", "B", 4, 1.5);
  fiche("C1", "Eau", "C", 1, 2);
  ecran([&](stclass& s, ui::Driver& d) {
    choisit(s.Combo1, " 3 - ");
    d.click("bt_prog", 1);
    EXPECT_EQ(rangs(s), (std::vector<std::string>{
                            "A|A1|Pomme|2.00|10.00|20.00|20.00 %|", "A|A2|Poire|1.00|25.00|25.00|20.00 %|",
                            "||S/T : Famille : A : 3.00 articles pour 45.00 EUR H.T.|||||",
                            "B|B1|Jus|4.00|1.50|6.00|5.50 %|", "||S/T : Famille : B : 4.00 articles pour 6.00 EUR H.T.|||||",
                            "C|C1|Eau|1.00|2.00|2.00|5.50 %|", "||S/T : Famille : C : 1.00 articles pour 2.00 EUR H.T.|||||"}));
    const std::vector<std::string>& r = s.recap();
    ASSERT_GE(r.size(), 31u);
    EXPECT_EQ(r[0], std::string(43, '-'));
    EXPECT_EQ(r[1], "Récapitulatif par code famille :");
    EXPECT_EQ(r[3], "Famille A Fam0              ...:      45.00");
    EXPECT_EQ(r[24], "Récapitulatif par code TVA");
    EXPECT_EQ(r[26], "TVA  20.00 %     Montant........      45.00");
    EXPECT_EQ(r[27], "TVA   5.50 %     Montant........       8.00");
    EXPECT_EQ(r[28], std::string(43, '-'));
    EXPECT_EQ(r[29], "Montant total du stock.......... " + std::string(5, ' ') + "53.00");
    EXPECT_EQ(s.Valeur[0].caption(), "53.00");
    EXPECT_EQ(s.Valeur[1].caption(), "8.00");
    EXPECT_EQ(s.Valeur[2].caption(), "4");
    d.click("bt_prog", 2);
    EXPECT_TRUE(s.Frame1.visible());
    d.click("bt_prog", 5);
    EXPECT_FALSE(s.Frame1.visible());
  });
}

TEST_F(Stclass, VariatOpensItInMovementModeWithThePeriodColumnsAndItExports) {
  fiche("ABC", "Abricot", "A", 3, 1);
  vente("15-01-2024", "ABC", 2);
  mouvement("20-01-2024", "ABC", 5);
  remplace("ch_perio", [] { g.texte_travail = "01-01-202431-01-2024"; });
  std::string cle, nom;
  exporte(cle, nom);
  bool vu = false;
  host->respond("stclass", [&](ui::Driver& d) {
    stclass& s = ui::the<stclass>();
    vu = true;
    EXPECT_TRUE(s.mode_mouvements());
    EXPECT_EQ(s.Combo1.text(), " 0 - Tableau standard");
    ASSERT_EQ(s.List2.list_count(), 9);
    EXPECT_EQ(txt::trim(txt::left(s.List2.list(8), 39)), "Variation");
    d.click("bt_prog", 1);
    EXPECT_EQ(rangs(s), std::vector<std::string>{"ABC|Abricot||A|||5.00|2.00|3.00|"});
    EXPECT_EQ(s.Valeur[0].caption(), "0.00");
    d.click("bt_prog", 4);
    d.click("bt_prog", 0);
  });
  host->respond("menu_invv", [](ui::Driver& d) {
    d.click("bt_prog", 6);
    d.click("bt_prog", 0);
  });
  ui::the<menu_invv>().show_modal();
  EXPECT_TRUE(vu);
  EXPECT_EQ(cle, "REF_EXP_STCK_NOU");
  EXPECT_EQ(nom, "Export_Stocks.txt");
  EXPECT_NE(testsupport::read_all(sorties.file("export_stocks.txt")).find("ABC\tAbricot\t\tA\t\t\t5.00\t2.00\t3.00\t"),
            std::string::npos)
      << testsupport::read_all(sorties.file("export_stocks.txt"));
}

TEST_F(Stclass, ThePrintListsTheGridWithItsTotalsThenTheRecapOnAPageOfItsOwn) {
  fiche("A1", "Pomme", "A", 2, 10);
  print::ensure_application();
  print::set_pdf_folder(sorties.path());
  ASSERT_TRUE(print::select(print::kPdfPrinter));
  print::current().set_recording(true);
  ecran([&](stclass& s, ui::Driver& d) {
    d.click("bt_prog", 1);
    reponses = {"#NON#"};
    d.click("bt_prog", 3);
    EXPECT_TRUE(print::current().recorded().empty());
    reponses = {""};
    d.click("bt_prog", 3);
    EXPECT_EQ(messages.back(), "Confirmez l'impression du tableau ?");
    // Each column starts 0.73 times the width of the one before further.
    const int x2 = 100 + static_cast<int>(std::lround(0.73 * s.g1.col_width(0)));
    EXPECT_EQ(std::stoi(g.colonnes_impression[2].substr(0, 5)), x2);
  });
  const auto& dessin = print::current().recorded();
  auto trouve = [&](const std::string& t, int page) {
    return std::any_of(dessin.begin(), dessin.end(), [&](const print::Drawn& x) {
      return x.kind == print::Drawn::Kind::text && x.text == t && x.page == page;
    });
  };
  EXPECT_TRUE(trouve("Impression du stock", 1));
  EXPECT_TRUE(trouve("Pomme", 1));
  EXPECT_TRUE(trouve("Nb total d'articles : 2.00  pour un total H.T. de : 20.00 EUR", 1));
  EXPECT_TRUE(trouve("Montant total du stock.......... " + std::string(5, ' ') + "20.00", 2));
  print::current().set_recording(false);
}

}  // namespace
