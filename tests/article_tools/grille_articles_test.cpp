// The article list's rules: descriptors and cells, selection, sort keys, the new price of a
// bulk change, the saved editions and the chain walk.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/bbignote.h"
#include "common/stores/m_switchi.h"
#include "tests/article_tools/echange_fixture.h"
#include "till/article_tools/grille_articles.h"

namespace {

namespace ga = grille_articles;

// Runs the list's rules on the exchange fixture with two known VAT rates and freshly built column
// descriptors, so that the tests can compare cells with literal text. The records are built in
// memory by fiche(), and each test changes the one property it is about.
class GrilleArticles : public EchangeTest {
 protected:
  void SetUp() override {
    EchangeTest::SetUp();
    // Set after the base SetUp, so nothing done there can replace them. Family "B " takes the
    // second rate: a price of 12 with tax is 10.00 before tax.
    g.tab_taux_tva[0] = 5.5;
    g.tab_taux_tva[1] = 20;
    ga::construit_descripteurs();
  }
  void TearDown() override {
    // The editions are closed first, while what the base fixture set up is still in place.
    bbignote::ferme_editions();
    EchangeTest::TearDown();
  }
  static enr_article fiche(const std::string& ref, const std::string& nom, const std::string& famille = "A ") {
    enr_article a;
    a.reference = ref;
    a.designation = nom;
    a.code_famille = famille;
    // Must hold 101 characters: indexes 99 and 100 are written directly, and operator[] does not
    // lengthen a string.
    a.zone_infos = std::string(101, ' ');
    // '1' here makes the record pass as an article; SelectionTest writes '0' to turn it into a
    // service.
    a.zone_infos[100] = '1';
    return a;
  }
};

TEST_F(GrilleArticles, DescriptorsAndCells) {
  // The title fills 20 characters before the first colon; titre() gives it back without the
  // padding.
  EXPECT_EQ(g.descripteurs_colonnes[15], "Valeur Stock        :015:00900:7:N:O");
  EXPECT_EQ(g.descripteurs_colonnes[1], "Reference           :001:01000:1:O:X");
  EXPECT_EQ(ga::titre(16), "Taux Tva");
  EXPECT_TRUE(ga::totalise(15));
  EXPECT_FALSE(ga::totalise(14));

  enr_article a = fiche("R1", "Eau", "B ");
  // The amounts expected below follow from these: 3 in stock x purchase price 4 = 12.00 for column
  // 15, and 12 / 1.20 = 10.00 for column 17, which x 3 gives 30.00 for column 26.
  a.prix_vente = 12;
  a.prix_achat = 4;
  a.stock = 3;
  a.cumul_entrees = 5;
  a.cumul_sorties = -2;
  ecrit_sous_champ(a.zone_infos, infos_article::stock_mini, "3");
  enr_article_ext e;
  e.zone_complement = std::string(450, ' ');
  e.zone_options = std::string(47, ' ');
  e.zone_complement[199] = '1';
  struct Cas {
    int code;
    std::string attendu;
  };
  const Cas cas[] = {
      {15, "12.00"},   {16, "20.000 %"}, {17, "10.00 "}, {18, " 5"},  {19, "-2"},
      {25, ""},        // the minimum equals the stock
      {26, "30.00"},   // stock x price before tax
      {37, "Normal"},  {39, "Oui"},      {32, ""},       {41, ""},
  };
  for (const Cas& c : cas) EXPECT_EQ(ga::valeur_cellule(c.code, a, e, ""), c.attendu) << c.code;

  // A family outside "A".."T" takes the rate of index 0.
  for (const char* famille : {"Z ", "  ", "a "}) EXPECT_EQ(ga::taux_famille(famille), 5.5) << famille;
  a.code_famille = "Z ";
  EXPECT_EQ(ga::valeur_cellule(16, a, e, ""), "5.500 %");
  // The notes' lines show only with a notes link.
  a.no_memo_notes = 3;
  // The first line is padded to 40 characters, so the second starts right after it, and that is
  // the one column 33 shows.
  EXPECT_EQ(ga::valeur_cellule(33, a, e, txt::pad_right("ligne 1", 40) + "ligne 2"), "ligne 2");
}

TEST_F(GrilleArticles, SelectionTest) {
  struct Cas {
    const char* nom;
    // Applied to a record that would be listed as it stands, so a refusal comes from this change
    // or from the options.
    std::function<void(enr_article&)> fiche;
    ga::Options options;
    bool liste;
  };
  const ga::Options rupture{.rupture = true};
  // The minimum is passed as text because it is stored in a text zone. The pointer can be captured
  // as it is, since the callers pass string literals.
  auto mini = [](const char* m, float stock) {
    return [m, stock](enr_article& a) {
      ecrit_sous_champ(a.zone_infos, infos_article::stock_mini, m);
      a.stock = stock;
    };
  };
  // The shortage test is strict: 4 against 5 is listed, 5 against 5 is not. A minimum of 0 never
  // lists, even with a stock of -3, while -2 lists a stock of 1 although 1 is above it.
  const Cas cas[] = {
      {"minimum 5, stock 4", mini("5", 4), rupture, true},
      {"minimum 5, stock 5", mini("5", 5), rupture, false},
      {"minimum 0", mini("0", -3), rupture, false},
      {"minimum négatif", mini("-2", 1), rupture, true},
      {"ni articles ni prestations", [](enr_article&) {}, {.articles = false, .prestations = false}, false},
      {"prestation sans prestations", [](enr_article& a) { a.zone_infos[100] = '0'; }, {.prestations = false}, false},
      {"stock non géré", [](enr_article& a) { a.zone_infos[99] = '1'; }, {.sans_stock_non_gere = true}, false},
      {"stock nul", [](enr_article&) {}, {.stock_non_nul = true}, false},
      {"bon 99", [](enr_article& a) { a.reference = "99123"; }, {}, false},
      {"composé", [](enr_article& a) { a.code_famille = "XX"; }, {}, false},
      {"supprimée", [](enr_article& a) { a.designation = "(NUL)"; }, {}, false},
      {"(ND) sans le switch", [](enr_article& a) { a.designation = "Vin (ND)"; }, {}, true},
  };
  for (const Cas& c : cas) {
    enr_article a = fiche("R1", "Eau");
    c.fiche(a);
    EXPECT_EQ(ga::select_art(a, c.options), c.liste) << c.nom;
  }

  // Lets in the "99" reference that the table above saw refused.
  m_switchi::ecrit_switch(23, 1);
  EXPECT_TRUE(ga::select_art(fiche("99123", "Eau"), {}));
  // Only the value 1 hides "(ND)" names here: they are listed with the switch unset and again at
  // 2.
  m_switchi::ecrit_switch(58, 1);
  EXPECT_FALSE(ga::select_art(fiche("R1", "Vin (ND)"), {}));
  m_switchi::ecrit_switch(58, 2);
  EXPECT_TRUE(ga::select_art(fiche("R1", "Vin (ND)"), {}));

  // Filters: family "B" takes any code starting "B"; category and supplier exactly.
  g.colonnes_impression[ga::filtre_famille] = "B";
  EXPECT_TRUE(ga::select_art(fiche("R1", "Eau", "BX"), {}));
  EXPECT_FALSE(ga::select_art(fiche("R1", "Eau", "A "), {}));
  g.colonnes_impression[ga::filtre_categorie] = txt::pad_right("VINS", 15);
  // The family filter is still "B", so this record passes it and is refused for its missing
  // category alone.
  enr_article v = fiche("R1", "Eau", "B ");
  EXPECT_FALSE(ga::select_art(v, {}));
  ecrit_sous_champ(v.zone_infos, infos_article::categorie, "VINS");
  EXPECT_TRUE(ga::select_art(v, {}));
}

TEST_F(GrilleArticles, SearchAndSortOrder) {
  enr_article a = fiche("R1", "Eau Gazeuse");
  ecrit_sous_champ(a.zone_infos, infos_article::code_alpha, "ALPHA9");
  // The name is matched whatever its case, unlike the alpha code tested below.
  EXPECT_TRUE(ga::trouve_par_recherche(a, "GAZ"));
  EXPECT_TRUE(ga::trouve_par_recherche(a, "ALPHA"));
  ecrit_sous_champ(a.zone_infos, infos_article::code_alpha, "alpha9");
  EXPECT_FALSE(ga::trouve_par_recherche(a, "ALPHA")) << "the code as stored";
  // "EAU" is in the name, but the deleted mark at its start excludes the record.
  EXPECT_FALSE(ga::trouve_par_recherche(fiche("R2", "(NUL) Eau"), "EAU"));

  std::vector<std::pair<std::string, int32_t>> liste;
  const enr_article fiches[] = {fiche("1", "zebre", "B "), fiche("2", "Abricot", "B "), fiche("3", "poire", "A "),
                                fiche("4", "Pomme", "A ")};
  // Order 3 sorts by family, then by name without regard to case: poire (3) and Pomme (4) in "A ",
  // then Abricot (2) and zebre (1) in "B ". Plain byte order would put Pomme before poire.
  for (int i = 0; i < 4; ++i) liste.push_back({ga::cle_tri(fiches[i], 3), i + 1});
  ga::trie(liste);
  std::vector<int32_t> ordre;
  for (const auto& [cle, k] : liste) ordre.push_back(k);
  EXPECT_EQ(ordre, (std::vector<int32_t>{3, 4, 2, 1}));
  EXPECT_STREQ(ga::ordres_tri[3], "Code famille + Désignation");
}

TEST_F(GrilleArticles, NewPriceByRoundingRule) {
  struct Cas {
    double ancien, pourcentage;
    int arrondi;
    double attendu;
  };
  // With 12.85, indexes 1 and 2 go down and up to the tenth, 3 and 4 down and up to the unit. A
  // price already on a tenth stays, but 12.00 with index 4 still moves to 13.00. The percentage
  // comes before the rounding: 9.99 + 10% = 10.989, hence 10.99 or 11.00. Index 5 gives the 5
  // passed as fourth argument, not 10.95.
  const Cas cas[] = {
      {12.85, 0, 0, 12.85}, {12.85, 0, 1, 12.80}, {12.85, 0, 2, 12.90}, {12.85, 0, 3, 12.00},
      {12.85, 0, 4, 13.00}, {12.80, 0, 1, 12.80}, {12.90, 0, 2, 12.90}, {12.00, 0, 4, 13.00},
      {9.99, 10, 0, 10.99}, {9.99, 10, 2, 11.00}, {7.30, 50, 5, 5.00},  {20, -100, 0, 0},
  };
  for (const Cas& c : cas)
    EXPECT_DOUBLE_EQ(ga::nouveau_prix(c.ancien, c.pourcentage, c.arrondi, 5, 2), c.attendu)
        << c.ancien << " " << c.pourcentage << "% index " << c.arrondi;
}

TEST_F(GrilleArticles, EditionsStoreStartsWithFourEditions) {
  g.nom_edition = "Edition standard";
  g.nb_colonnes = 8;
  // The current columns become edition 1, read back below as codes 1 to 8.
  for (int i = 1; i <= 8; ++i) g.colonnes_edition[static_cast<size_t>(i)] = i;
  enr_memo_long vieux;
  vieux.texte = "ancien texte";
  // A text left in the store before its first initialisation must be blanked by it, and its count
  // brought back to 0.
  ASSERT_TRUE(bbignote::ecrit_edition(30, vieux));
  ASSERT_TRUE(ga::initialise_editions());
  const enr_memo_long r12 = bbignote::lit_edition(12);
  EXPECT_EQ(txt::left(r12.texte, 20), "#I#Edition de Tarifs");
  EXPECT_EQ(r12.nombre, 8);
  // Two-digit codes ten characters apart: position 170 is the eighth slot, in line with a count of
  // 8.
  EXPECT_EQ(txt::mid(r12.texte, 100, 2) + txt::mid(r12.texte, 110, 2) + txt::mid(r12.texte, 170, 2), "010207");
  EXPECT_EQ(ga::lit_edition(1).codes, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(ga::lit_edition(2).codes, (std::vector<int>{1, 2, 5, 4, 6, 14, 15, 20, 21}));
  EXPECT_EQ(ga::lit_edition(4).nom, "Edition des Critères");
  EXPECT_EQ(ga::lit_edition(4).codes, (std::vector<int>{1, 2, 4, 5, 9, 10, 11, 12, 13}));
  EXPECT_EQ(txt::trim(bbignote::lit_edition(30).texte), "");
  EXPECT_EQ(bbignote::lit_edition(30).nombre, 0);

  // Once there, the store is kept.
  ASSERT_TRUE(ga::ecrit_edition(5, {"Mienne", {7, 1}}));
  ASSERT_TRUE(ga::initialise_editions());
  // The codes come back in the order given, not sorted.
  EXPECT_EQ(ga::lit_edition(5).codes, (std::vector<int>{7, 1}));
}

TEST(GrilleChaine, WalkStopsOnALoop) {
  // 1 leads to 3, 3 to 2, and 2 back to 3, which was already visited: the walk stops there with 1,
  // 3, 2. at() throws for a number outside the map, so a walk that strays fails the test.
  const std::map<int32_t, int32_t> suivants = {{1, 3}, {3, 2}, {2, 3}};
  bool boucle = false;
  EXPECT_EQ(ga::chaine(1, 10, [&](int32_t n) { return suivants.at(n); }, boucle), (std::vector<int32_t>{1, 3, 2}));
  EXPECT_TRUE(boucle);
  // A start of 5 beyond the limit of 4 gives an empty chain, and the flag left true by the
  // previous walk must be set back to false.
  EXPECT_EQ(ga::chaine(5, 4, [](int32_t) { return 0; }, boucle), std::vector<int32_t>{});
  EXPECT_FALSE(boucle);
}

}  // namespace
