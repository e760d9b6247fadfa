// The sales by category: references summed over a period and grouped by category with their
// subtotals, the family choice, the period without sales, and the export.
#include "common/reports/form49.h"

#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/gesart.h"
#include "tests/day_closure/dossier_jour.h"

namespace {

// The data holds one known article (COCA, family A, category BOI, bought at 2.00), one category
// and two named families. DIRECT, PAIN and TROIS are sold without being in the article file, so
// the report has to list them as "Ventes directes". Each month of the journal serves a different
// case, and changing a line of January alters the shares expected on every row of that month.
class VentesCategories : public DossierJour {
 protected:
  void SetUp() override {
    // The base goes first: it resets `g` and sets the folders that the stores opened below depend
    // on.
    DossierJour::SetUp();
    // Parameters from 100 on name the families in letter order: 100 is A, 101 is B. In the list
    // they come after "all families", so B is entry 2 and the unnamed T is entry 20.
    CAIS_INI::ecrit_parametre(100, "Boissons");
    CAIS_INI::ecrit_parametre(101, "Boulangerie");
    ASSERT_TRUE(gesart::ouvre_fichier_articles());
    article("COCA", "Coca-Cola 33cl", "A", "BOI", 2.00);
    recfile::File categories;
    ASSERT_TRUE(categories.open(dossier.file(GES_ART::nom_categories), enr_article::size));
    enr_article tete, boissons;
    // Record 1 is a header carrying the number of records; the first category is therefore record
    // 2.
    tete.nb_fiches = 1;
    boissons.reference = "BOI";
    boissons.designation = "Boissons";
    ASSERT_TRUE(tete.write(categories, 1));
    ASSERT_TRUE(boissons.write(categories, 2));
    // Period 01-2024: 200.00 in all, of which 80.00 on a three-letter code.
    std::vector<enr_journal_ventes> lignes = {
        ligne("01-01-2024", "A  ", 30, "COCA", 6), ligne("31-01-2024", "A  ", 20, "COCA", 4),
        ligne("10-01-2024", "A  ", 15, "DIRECT", 3), ligne("10-01-2024", "   ", 35, "", 1),
        ligne("10-01-2024", "B  ", 20, "PAIN", 2), ligne("10-01-2024", "ABC", 80, "TROIS", 1),
        ligne("10-01-2024", "A  ", 999, "COCA", 1, "", "T"), ligne("01-02-2024", "A  ", 999, "COCA"),
        ligne("01-02-2024", "ESP", 999, "", 1, "", "T"),
        // 03-2024: a sale and its refund, each a ticket of its day.
        ligne("05-03-2024", "A  ", 30, "COCA", 1), ligne("05-03-2024", "ESP", 30, "", 1, "", "T"),
        ligne("06-03-2024", "A  ", -30, "COCA", -1), ligne("06-03-2024", "ESP", -30, "", 1, "", "T")};
    // Both ends are included, which makes 5001 different references, one more than 5000, each sold
    // once for 1.00.
    for (int i = 0; i <= 5000; ++i) lignes.push_back(ligne("10-04-2024", "A  ", 1, "R" + std::to_string(i)));
    ecrit_journal(dossier.path(), lignes);
  }
  // The files opened by this fixture are closed before the base closes its own, the reverse of the
  // opening order.
  void TearDown() override {
    gesart::ferme_fichier_articles();
    X_CAIS_22::ferme_index();
    DossierJour::TearDown();
  }
  void article(const std::string& ref, const std::string& nom, const std::string& famille,
               const std::string& categorie, double achat) {
    const int32_t n = GES_ART::cree_article(ref);
    ASSERT_GT(n, 0);
    // Article n sits in record n + 1, after the header. The record just created is read back and
    // completed, so the fields set by `cree_article` are kept.
    enr_article a = enr_article::read(gesart::fichier_articles(), n + 1);
    a.designation = nom;
    a.code_famille = famille;
    a.prix_achat = achat;
    // The category has no field of its own: it is written into a part of `zone_infos`.
    ecrit_sous_champ(a.zone_infos, infos_article::categorie, categorie);
    ASSERT_TRUE(a.write(gesart::fichier_articles(), n + 1));
  }
  // Shows the screen, runs `geste` on it, then closes it with "Fin".
  void etat(const std::function<void(form49&, ui::Driver&)>& geste) {
    host->respond("form49", [&](ui::Driver& d) {
      geste(ui::the<form49>(), d);
      d.click("bt_prog", 0);
    });
    ui::the<form49>().show_modal();
    EXPECT_EQ(host->pending_responders("form49"), 0);
  }
  // `famille` is a position in the family list, not a letter: 0 means all families, 2 means B.
  static void analyse(form49& f, const std::string& debut, const std::string& fin, int famille = 0) {
    f.Text1.set_text(debut);
    f.Text2.set_text(fin);
    f.Combo1.set_list_index(famille);
    f.analyse_ventes();
  }
  // Rows 1 on, columns 0 to 7 joined by "|", up to the "Total" row.
  static std::vector<std::string> rangees(const form49& f) {
    std::vector<std::string> out;
    for (int r = 1; r < f.g1.rows(); ++r) {
      std::string l;
      for (int c = 0; c < 8; ++c) l += (c ? "|" : "") + f.g1.text_matrix(r, c);
      out.push_back(l);
      // Stops at the total, so rows that may follow it in the grid are not compared.
      if (f.g1.text_matrix(r, 1) == "Total") break;
    }
    return out;
  }
};

// The row drawn between the last subtotal and the total: 100 underscores in each of the eight
// columns.
const std::string kSeparateur = [] {
  std::string s;
  for (int c = 0; c < 8; ++c) s += (c ? "|" : "") + std::string(100, '_');
  return s;
}();

TEST_F(VentesCategories, ParCategorieAvecCumuls) {
  etat([](form49& f, ui::Driver&) {
    EXPECT_EQ(f.Combo1.list(0), "- : Toutes les familles");
    EXPECT_EQ(f.Combo1.list(2), "B : Boulangerie");
    EXPECT_EQ(f.Combo1.list(20), "T : ");
    analyse(f, "01-01-2024", "31-01-2024");
    // COCA adds 6 + 4 sold on the first and last day, so both ends of the period count: 50.00,
    // less 10 x 2.00 of purchase, leaves 30.00. Unknown articles are reckoned at 1.00 a piece:
    // DIRECT gives 15.00 - 3 x 1.00 = 12.00. Shares are taken on 200.00, which includes the "ABC"
    // line, so DIRECT is 15 / 200 = 7.50 %. That line has no row here, hence a total of 120.00.
    // The lines of type "T" and those of February are left out.
    EXPECT_EQ(rangees(f), (std::vector<std::string>{
                              "DIRECT|Ventes directes|-||3.00|15.00|7.50 %|12.00",
                              "PAIN|Ventes directes|-||2.00|20.00|10.00 %|18.00",
                              "Sans Code|Ventes directes|-||1.00|35.00|17.50 %|34.00",
                              "|Cumul :  Sans Catégorie    () ||||70.00|35.00 %|64.00",
                              "COCA|Coca-Cola 33cl|A|BOI|10.00|50.00|25.00 %|30.00",
                              "|Cumul : Boissons   (BOI) ||||50.00|25.00 %|30.00",
                              kSeparateur,
                              "|Total||||120.00||94.00",
                          }));
    // Grid row 4 is the first subtotal, after three articles; row 0 is not part of `rangees`, so
    // its index there is 3.
    EXPECT_EQ(f.g1.cell_back_colour(4, 0), ui::rgb(255, 224, 192));

    // One family: the shares stay those of the whole period; "ABC" holds a B.
    analyse(f, "01-01-2024", "31-01-2024", 2);
    EXPECT_EQ(rangees(f)[0], "PAIN|Ventes directes|-||2.00|20.00|10.00 %|18.00");
    EXPECT_EQ(rangees(f)[1], "TROIS|Ventes directes|-||1.00|80.00|40.00 %|79.00");
  });
}

TEST_F(VentesCategories, PeriodesSansVentesEtVentesAnnulees) {
  etat([this](form49& f, ui::Driver&) {
    // A period whose end comes before its start is treated like one with no sales: the same single
    // message and an empty grid.
    for (auto [debut, fin] : {std::pair{"31-01-2024", "01-01-2024"}, std::pair{"01-06-2024", "30-06-2024"}}) {
      messages.clear();
      analyse(f, debut, fin);
      EXPECT_EQ(messages, std::vector<std::string>{"Pas de ventes sur cette période !"}) << debut;
      EXPECT_EQ(f.g1.text_matrix(1, 1), "");
    }
    // A sale and its refund: listed, no share of a zero turnover.
    messages.clear();
    analyse(f, "01-03-2024", "31-03-2024");
    EXPECT_TRUE(messages.empty());
    // 30 - 30 gives a turnover of 0, on which no percentage can be worked out, so the share stays
    // blank instead of dividing by zero.
    EXPECT_EQ(rangees(f)[0], "COCA|Coca-Cola 33cl|A|BOI|0.00|0.00||0.00");
    EXPECT_EQ(rangees(f)[1], "|Cumul : Boissons   (BOI) ||||0.00||0.00");

    analyse(f, "01-04-2024", "30-04-2024");
    // The three extra rows are the subtotal, the separator and the total; no reference is lost
    // past 5000.
    EXPECT_EQ(rangees(f).size(), 5001u + 3);
  });
}

TEST_F(VentesCategories, ExportEtPeriodeGardee) {
  testsupport::TempDir sortie;
  etat([&](form49& f, ui::Driver& d) {
    analyse(f, "01-01-2024", "31-01-2024");
    // Registered before the click on button 1, because the export window opens during that click
    // and is answered from inside it.
    host->respond("Form7", [&](ui::Driver& c) {
      EXPECT_EQ(c.text("Text2"), "Ventes_par_catégories.txt");
      static_cast<ui::TextBox&>(c.control("Text1")).set_text(sortie.path());
      static_cast<ui::ComboBox&>(c.control("Combo1")).pick(2);
      // The "oui" control is clicked only when its box is ticked, so the export runs with the same
      // options whatever was ticked on opening.
      if (static_cast<ui::CheckBox&>(c.control("Check1")).value() == ui::vbChecked) c.click("oui", 0);
      if (static_cast<ui::CheckBox&>(c.control("Check2")).value() == ui::vbChecked) c.click("oui", 1);
      c.click("bt_prog", 1);
    });
    host->respond("editxt", [](ui::Driver& c) { c.key(ui::vbKeyEscape); });
    d.click("bt_prog", 1);
    EXPECT_EQ(g.format_export_ref.substr(0, 3), "#P#");
    f.Text1.set_text("01-01-2024");
    // Three characters too many on purpose: the stored period must keep 10 characters per date, as
    // the last check of the test shows.
    f.Text2.set_text("31-01-2024999");
  });
  // The file name differs from the proposed one: it is in lower case and "é" has become "_".
  const std::string texte = testsupport::read_all(sortie.file("ventes_par_cat_gories.txt"));
  // The family "-" is exported as "'-", and every field, the last included, is followed by ";".
  EXPECT_EQ(texte.substr(0, texte.find("\r\n")), "DIRECT;Ventes directes;'-;;3.00;15.00;7.50 %;12.00;");
  EXPECT_NE(texte.find("\r\n;Total;;;;120.00;;94.00;\r\n"), std::string::npos) << texte;
  size_t lignes = 0;
  // Moves on by 2 to step over the line end just found, or the search would find it again for
  // ever. The 8 lines are four articles, two subtotals, the separator and the total.
  for (size_t p = 0; (p = texte.find("\r\n", p)) != std::string::npos; p += 2) ++lignes;
  EXPECT_EQ(lignes, 8u);
  EXPECT_EQ(messages, std::vector<std::string>{"8 lignes exportées !"});
  EXPECT_EQ(CAIS_INI::lit_parametre(form49::parametre_periode).substr(0, 20), "01-01-202431-01-2024");
}

// The period chooser fills both dates; Escape keeps them, each padded to 10, in parameter 40,
// which the next opening shows.
TEST_F(VentesCategories, PeriodeChoisieEtGardeeParEchap) {
  // `etat` is not used here because it leaves with "Fin", while this test must leave with Escape.
  host->respond("form49", [this](ui::Driver& d) {
    host->respond("ch_perio", [](ui::Driver& c) {
      // The chooser hands back both dates as one string of 20 characters, 10 for the start
      // followed by 10 for the end.
      g.texte_travail = "01-01-202431-01-2024";
      c.form().unload();
    });
    d.click("Text2");
    EXPECT_EQ(d.text("Text1"), "01-01-2024");
    EXPECT_EQ(d.text("Text2"), "31-01-2024");
    static_cast<ui::TextBox&>(d.control("Text2")).set_text("1-2-24");
    d.key(ui::vbKeyEscape);
  });
  ui::the<form49>().show_modal();
  EXPECT_EQ(CAIS_INI::lit_parametre(form49::parametre_periode).substr(0, 20), "01-01-20241-2-24    ");
  // The padding comes back with the date: "1-2-24" is shown again with four trailing blanks.
  etat([](form49& f, ui::Driver&) { EXPECT_EQ(f.Text2.text(), "1-2-24    "); });
}

}  // namespace
