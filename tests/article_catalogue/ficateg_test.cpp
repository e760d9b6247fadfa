// The category file through its screen: codes stored as typed, the file sorted after a creation
// only, deletion of every record of a code, the choice mode's answer, the grid's rows, and the
// turnover of each category over a period.
#include <functional>

#include "common/base/recfile.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/journal_records.h"
#include "tests/article_catalogue/saisies_fixture.h"
#include "tests/support/arret.h"
#include "till/article_catalogue/categories.h"
#include "till/article_catalogue/ficateg.h"

namespace {

// Opens the category screen in a given mode and reads the file behind it directly. Checking the
// file apart from the grid matters because their orders can differ: the grid is always shown
// sorted, the file is sorted by a creation but not by a renaming.
class Categories : public SaisiesVente {
 protected:
  // Opens the screen in `mode`, runs `actions`, then leaves it by its "Fin" when still open.
  void ouvre(int mode, const std::function<void(ficateg&, ui::Driver&)>& actions) {
    g.mode_appel = mode;
    host->respond("ficateg", [&](ui::Driver& d) {
      actions(ui::the<ficateg>(), d);
      // The leaving button depends on the mode: 3 in analysis, 0 elsewhere. Leaving the choice
      // mode this way also empties `g.texte_travail`.
      if (ui::the<ficateg>().loaded()) d.click("bt_prog", mode == ficateg::mode_analyse ? 3 : 0);
    });
    ui::the<ficateg>().show_modal();
  }
  // Codes are stored padded to 15 characters, so an expected code must be padded the same way to
  // compare equal.
  static std::string code(const std::string& c) { return txt::pad_right(c, 15); }
  // Opens the file on each call, because a test may have closed it, as the preparation of the
  // deletion test does.
  static recfile::File& fichier() {
    GES_ART::ouvre_categories();
    return GES_ART::fichier_categories();
  }
  // Gives the codes in file order, which is not necessarily the order on screen.
  static std::vector<std::string> codes_fichier() {
    std::vector<std::string> v;
    for (const categories::Categorie& c : categories::lit()) v.push_back(c.code);
    return v;
  }
  // Record 1 is the header; the number of categories is the integer at offset 105.
  static int32_t nombre() { return recfile::get_i32(fichier().read(1), 105); }
};

// A deletion stopped at any moment leaves the file with or without the category, each other
// category listed once.
TEST_F(Categories, ADeletionKilledAtAnyMomentListsEachCategoryOnce) {
  constexpr int kNombre = 2000;
  const auto prepare = [] {
    // Closed first, because the whole file is about to be rewritten beneath this handle.
    GES_ART::fichier_categories().close();
    std::string octets;
    {
      enr_article tete;
      tete.nb_fiches = kNombre;
      octets = tete.encode();
    }
    // The codes are generated in ascending order, so the file starts out sorted.
    for (int i = 0; i < kNombre; ++i) {
      enr_article c;
      c.reference = "C" + txt::zeros(i, 5);
      c.designation = "Catégorie";
      c.zone_infos = std::string(101, ' ');
      octets += c.encode();
    }
    testsupport::write_all(g.chemin_donnees + GES_ART::nom_categories, octets);
  };
  // C00010 stands near the start, with 1989 categories after it, which gives a stopped deletion
  // many records to leave half done.
  testsupport::tue_au_hasard(12, 208, 0, 12000, prepare, [] { categories::efface(code("C00010")); }, [] {
    const std::vector<std::string> v = codes_fichier();
    ASSERT_TRUE(v.size() == kNombre || v.size() == kNombre - 1) << v.size();
    // In a sorted file a category listed twice would be next to itself, so comparing neighbours is
    // enough.
    for (size_t i = 1; i < v.size(); ++i) ASSERT_NE(v[i], v[i - 1]) << i;
  });
}

TEST_F(Categories, CreationStoresTheTypedCodeAndSortsTheFile) {
  // Answers go in pairs, code then label, for four creations. "  abc " is trimmed and put in
  // capitals, and the 20-letter code is cut to 15.
  saisies = {"  abc ", "Boissons", "ZZ", "Zèdes", "AA", "As", "ABCDEFGHIJKLMNOPQRST", "Long"};
  ouvre(0, [](ficateg&, ui::Driver& d) {
    for (int i = 0; i < 4; ++i) d.click("bt_prog", 2);
  });
  ASSERT_GE(messages.size(), 2u);
  EXPECT_EQ(messages[1].texte, "Entrez un libellé pour le code catégorie ABC ?|Libellé : " + code("ABC"));
  // Created as ABC, ZZ, AA and the long one, they are in code order in the file.
  EXPECT_EQ(codes_fichier(), (std::vector<std::string>{code("AA"), code("ABC"), "ABCDEFGHIJKLMNO", code("ZZ")}));
  EXPECT_EQ(nombre(), 4);
  // The other fields as a blank article of family "00".
  const enr_article r = enr_article::read(fichier(), 2);
  EXPECT_EQ(r.designation, txt::pad_right("As", 40));
  EXPECT_EQ(r.code_famille, "00");
  EXPECT_EQ(r.zone_infos, std::string(101, ' '));
  EXPECT_EQ(r.nb_fiches, 0);
  EXPECT_DOUBLE_EQ(r.prix_vente, 0);
}

TEST_F(Categories, RenamingKeepsTheRecordInPlaceWhileTheGridIsSorted) {
  ASSERT_TRUE(categories::cree(code("ZZ"), "Zèdes"));
  ASSERT_TRUE(categories::cree(code("AA"), "As"));
  EXPECT_EQ(codes_fichier(), (std::vector<std::string>{code("AA"), code("ZZ")}));
  // Renaming AA to ZZZ leaves it in the first record, before ZZ, while the grid shows ZZ first.
  // Row 0 of the grid is the heading.
  saisies = {"zzz", "Triple"};
  std::vector<std::string> grille;
  ouvre(0, [&](ficateg& f, ui::Driver& d) {
    d.click_cell("g1", 1, 0);  // AA
    grille = {f.g1.text_matrix(1, 0), f.g1.text_matrix(2, 0)};
  });
  EXPECT_EQ(codes_fichier(), (std::vector<std::string>{code("ZZZ"), code("ZZ")}));
  EXPECT_EQ(grille, (std::vector<std::string>{code("ZZ"), code("ZZZ")}));
  EXPECT_EQ(messages[0].texte, "Entrez le code catégorie ?|" + code("AA"));
}

TEST_F(Categories, DeleteModeRemovesEveryRecordOfTheCode) {
  // Creation accepts a code that already exists, so ABC is there twice; one click and one
  // confirmation must remove both and bring the count to 1.
  for (const char* c : {"ABC", "MER", "ABC"}) ASSERT_TRUE(categories::cree(code(c), "x"));
  ouvre(0, [](ficateg& f, ui::Driver& d) {
    d.click("bt_prog", 1);
    EXPECT_TRUE(f.mode_effacement());
    d.click_cell("g1", 1, 0);
  });
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte, "Confirmez l'effacement du code catégorie 'ABC' ?");
  EXPECT_EQ(codes_fichier(), std::vector<std::string>{code("MER")});
  EXPECT_EQ(nombre(), 1);
}

TEST_F(Categories, ChoiceAnswersTheCodeOrNothing) {
  ASSERT_TRUE(categories::cree(code("VIN"), "Vins"));
  // Row 2 lies below the single category: clicking it answers an empty code rather than keeping
  // the old text.
  for (const auto& [ligne, attendu] : {std::pair{1, code("VIN")}, {2, std::string()}}) {
    g.texte_travail = "avant";
    // Lambdas could not capture structured bindings before C++20, so `ligne` is captured under an
    // alias.
    ouvre(ficateg::mode_choix, [&, &ligne = ligne](ficateg&, ui::Driver& d) { d.click_cell("g1", ligne, 1); });
    EXPECT_EQ(g.texte_travail, attendu) << ligne;
  }
  g.texte_travail = "avant";
  // Leaving without a choice also empties the answer. Button 2, which creates categories, is
  // hidden in this mode.
  ouvre(ficateg::mode_choix, [](ficateg& f, ui::Driver&) { EXPECT_FALSE(f.bt_prog[2].visible()); });
  EXPECT_EQ(g.texte_travail, "");
}

TEST_F(Categories, GridGrowsPastAHundredCategories) {
  // 100 categories fit in the 501 rows; with 150 the grid has the heading, the categories and one
  // spare row, 152 in all.
  for (const auto& [n, rangees] : {std::pair{100, 501}, {150, 152}}) {
    recfile::File& f = fichier();
    // Starts at the number already in the file, so the second round adds categories 100 to 149.
    // Index i goes to record i + 2, after the header.
    for (int i = static_cast<int>(categories::lit().size()); i < n; ++i) {
      enr_article c;
      c.reference = "C" + txt::zeros(i, 3);
      ASSERT_TRUE(c.write(f, i + 2));
    }
    enr_article tete;
    tete.nb_fiches = n;
    ASSERT_TRUE(tete.write(f, 1));
    int vues = 0;
    ouvre(0, [&](ficateg& e, ui::Driver&) { vues = e.g1.rows(); });
    EXPECT_EQ(vues, rangees) << n;
  }
}

TEST_F(Categories, AnalysisAddsTheArticleLinesOfThePeriodByCategory) {
  auto article = [this](const std::string& ref, const std::string& categorie) {
    const int n = ajoute({.reference = ref, .designation = ref});
    enr_article a = enr_article::read(gesart::fichier_articles(), n + 1);
    // The category is a sub-field of the article's information zone, separate from its family
    // code.
    ecrit_sous_champ(a.zone_infos, infos_article::categorie, categorie);
    EXPECT_TRUE(a.write(gesart::fichier_articles(), n + 1));
  };
  article("VIN1", "VIN");
  article("VIN2", "VIN");
  article("PAIN", "BOULANGERIE");
  article("SANS", "");
  ASSERT_TRUE(categories::cree(code("VIN"), "Vins"));
  ASSERT_TRUE(categories::cree(code("BOULANGERIE"), "Pains"));
  ASSERT_TRUE(categories::cree(code("VIDE"), "Rien"));
  struct L {
    const char* date;
    const char* reference;
    double montant;
    const char* type;
  };
  // For VIN, the first and last days of the period count: 10.50 + 4.25 = 14.75. The line of type T
  // and the two dates just outside are left out, as are the article without a category and the
  // unknown reference.
  const std::vector<L> lignes = {
      {"01-03-2024", "VIN1", 10.5, "L"},  {"31-03-2024", "VIN2", 4.25, "L"}, {"15-03-2024", "VIN1", 99, "T"},
      {"29-02-2024", "VIN1", 50, "L"},    {"01-04-2024", "VIN1", 50, "L"},   {"10-03-2024", "PAIN", 1.2, "L"},
      {"10-03-2024", "SANS", 7, "L"},     {"10-03-2024", "INCONNU", 7, "L"}};
  {
    // Declared in its own block so that the journal is closed before the screen reads it.
    recfile::File j(donnees.path() + "/W_CAI028.WDO", enr_journal_ventes::size);
    for (size_t i = 0; i < lignes.size(); ++i) {
      enr_journal_ventes l;
      l.date = lignes[i].date;
      l.reference = lignes[i].reference;
      l.montant = lignes[i].montant;
      l.type = lignes[i].type;
      ASSERT_TRUE(l.write(j, static_cast<long>(i) + 2));
    }
    enr_journal_ventes tete;
    // In the journal's header record this field carries the number of lines.
    tete.num_ticket = static_cast<int32_t>(lignes.size());
    ASSERT_TRUE(tete.write(j, 1));
  }
  // The period is two ten-character dates joined without a separator, first day then last day.
  CAIS_INI::ecrit_parametre(40, "01-03-202431-03-2024");
  std::vector<std::string> montants;
  ouvre(ficateg::mode_analyse, [&](ficateg& f, ui::Driver& d) {
    d.click("bt_prog", 4);
    for (int r = 1; r <= 3; ++r) montants.push_back(txt::trim(f.g1.text_matrix(r, 0)) + "=" + f.g1.text_matrix(r, 2));
  });
  // A category with no sales shows an empty amount, not 0.00.
  EXPECT_EQ(montants, (std::vector<std::string>{"BOULANGERIE=1.20", "VIDE=", "VIN=14.75"}));
  // Leaving the analysis puts the calling mode back to 0, so the next opening does not inherit it.
  EXPECT_EQ(g.mode_appel, 0);
}

}  // namespace
