// The article exchange between shops: the file written from a list, the quick keys and
// categories beside it, and their import into another till (creations, modifications, special
// prices reusing their chain, page names the import refuses).
#include <gtest/gtest.h>

#include <filesystem>

#include "common/base/cp1252.h"
#include "tests/article_tools/echange_fixture.h"
#include "till/article_tools/echange_articles.h"

namespace {

namespace ea = echange_articles;

// Checks the article exchange from both ends: the text and bytes that the export functions write,
// then what the import does to articles, the key index, special-price chains and page files. The
// format tests work on records in memory, while the Echange tests run in the fixture's folders,
// where article() and prix_special() must first create what the import is to meet. A Bilan is
// handed from one imported line to the next and adds up their results. lignes() splits at CR LF
// and drops the empty piece after the last line end, so a header and two articles give three
// entries.
std::vector<std::string> lignes(const std::string& chemin) {
  std::vector<std::string> v = txt::split(testsupport::read_all(chemin), "\r\n");
  if (!v.empty() && v.back().empty()) v.pop_back();
  return v;
}

TEST(EchangeFormat, HeaderItemAndLineAtTheirWidths) {
  const std::string tete = ea::entete({{2024, 3, 5}, 9, 7, 30});
  // The tag, the date and the time follow each other without separators: 8 + 10 + 8 = 26
  // characters.
  EXPECT_EQ(tete, "#INTERC#03-05-202409:07:30");
  EXPECT_EQ(tete.size(), 26u);

  enr_tarif_article t;
  t.nom_tarif = "Tarif Jour";
  t.prix = 2.5;
  t.famille = 2;
  const std::string item = ea::item_prix(t);
  // 6 characters of tag and 55 of content. The bar positions below count from 1 within the
  // content, hence item[5 + p]; the field after a bar at p starts at index 6 + p, so the price
  // after bar 36 starts at 42.
  ASSERT_EQ(item.size(), 61u);
  EXPECT_EQ(item.substr(0, 6), "#SUPP#");
  for (int p : {11, 17, 33, 36, 52, 55}) EXPECT_EQ(item[5 + p], '|') << p;
  // The price is aligned to the right in its 15 characters, the name below to the left.
  EXPECT_EQ(item.substr(6 + 36, 15), std::string(11, ' ') + "2.50");
  EXPECT_EQ(item.substr(6 + 17, 15), "Tarif Jour     ");
  EXPECT_EQ(item.substr(6 + 52, 2), "02");

  enr_article a;
  a.reference = "REF1";
  a.designation = "Eau";
  a.prix_vente = 1.5;
  a.code_famille = "B ";
  a.zone_infos = std::string(101, ' ');
  enr_article_ext e;
  const std::string sans = ea::ligne_article(a, e, {});
  const std::vector<std::string> c = txt::split(sans, "\t");
  ASSERT_EQ(c.size(), 12u) << "eleven fields, each ended by a Tab";
  EXPECT_EQ(c.back(), "");
  // -1 marks fields 4 and 5, amounts without a fixed width, whose text is checked after the loop.
  const int largeurs[] = {15, 40, 15, -1, -1, 2, 2, 40, 15, 450, 47};
  for (int i = 0; i < 11; ++i) {
    if (largeurs[i] > 0) {
      EXPECT_EQ(static_cast<int>(c[i].size()), largeurs[i]) << "field " << i + 1;
    }
  }
  EXPECT_EQ(c[3], "1.50");
  EXPECT_EQ(c[4], "0.00");
  // The items follow the last Tab directly, so a line without special prices is the exact
  // beginning of the same line with them.
  EXPECT_EQ(ea::ligne_article(a, e, {t, t}), sans + ea::item_prix(t) + ea::item_prix(t));
}

TEST(EchangeFormat, PageNamesTheImportMayWrite) {
  // Case does not matter. Standard pages run from letter a to t, twenty in all; w_caix takes a
  // free name, here with letters, digits, "_" and "-".
  for (const char* oui : {"w_caia48.wdo", "w_cait48.wdo", "W_CAIB48.WDO", "w_caixmenu.wdo", "w_caix2_b-c.WDO"})
    EXPECT_TRUE(ea::page_acceptee(oui)) << oui;
  // u is the first letter past the standard pages, and w_caix needs at least one character before
  // ".wdo". Dots, slashes, colons and accented letters are refused in the free part, as are data
  // files whose names merely resemble a page.
  for (const char* non : {"w_caiu48.wdo", "w_caix.wdo", "w_caix..wdo", "w_caix/../a.wdo", "../w_caia48.wdo",
                          "w_caixa:b.wdo", "w_caiar4.wdo", "w_cai020.wdo", "w_caia48.wdo/x", "", "w_caixé.wdo"})
    EXPECT_FALSE(ea::page_acceptee(non)) << non;
}

class Echange : public EchangeTest {};

TEST_F(Echange, TheListGivesOneLinePerKnownReferenceAndAtMostFiftySpecialPrices) {
  const int32_t eau = article("EAU", "Eau minérale", 1.5);
  article("JUS", "Jus", 2);
  // Each price goes to the head of the chain, so T60 comes first and the limit of fifty leaves out
  // T10 to T1.
  for (int i = 1; i <= 60; ++i) prix_special(eau, "T" + std::to_string(i), i);
  const std::string chemin = maison.file("x.dax");
  int fiches = 0;
  // The blank and the unknown reference are passed over without making the export fail or being
  // counted.
  ASSERT_TRUE(ea::ecrit_articles(chemin, {"EAU", " ", "INCONNU", "JUS"}, fiches));
  EXPECT_EQ(fiches, 2);
  const std::vector<std::string> l = lignes(chemin);
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0], "#INTERC#03-05-202409:07:30");
  EXPECT_EQ(txt::left(l[1], 15), "EAU            ");
  // Decoded first because the accented letter is a single byte on disk. Position 16 is after the
  // 15 characters of the reference and its Tab.
  EXPECT_EQ(cp1252::decode(l[1]).find("Eau minérale"), 16u) << "Windows-1252 on disk";
  // The chain is walked from its head, the last created first: T60 down to T11.
  const std::vector<std::string> items = txt::split(l[1], "#SUPP#");
  // 51 pieces: the article's own fields before the first tag, then fifty items.
  ASSERT_EQ(items.size(), 51u);
  EXPECT_EQ(txt::trim(items[1].substr(17, 15)), "T60");
  EXPECT_EQ(txt::trim(items[50].substr(17, 15)), "T11");
  EXPECT_EQ(l[2].back(), '\t') << "no special price: the line ends after field 11";
}

TEST_F(Echange, QuickKeysGoAsMarkedPagesWithoutCreatingAnyAndCategoriesAsACopy) {
  // Page b holds keys; an extra page of the data folder follows the twenty standard ones.
  recfile::File b;
  ASSERT_TRUE(b.open(fichier_donnees("w_caib48.wdo"), 256));
  enr_article touche;
  touche.designation = "Café";
  ASSERT_TRUE(touche.write(b, 3));
  b.close();
  const std::string chemin = maison.file("export_touches.dax");
  ASSERT_TRUE(ea::ecrit_touches(chemin));
  // Each page takes 52 records, its marker and 51 keys, whether its file exists or not: 1 + 20 *
  // 52 = 1041 records with the header.
  EXPECT_EQ(testsupport::read_all(chemin).size(), (1 + 20 * 52) * 256u) << "no extra page: 1040 after the header";
  EXPECT_EQ(enr_article::decode(testsupport::read_all(chemin).substr(0, 256)).nb_fiches, 1040);
  // An extra page of two records still takes a full block of 52, which brings the count to 21 *
  // 52.
  testsupport::write_all(donnees.file("W_CAIXSOIR.WDO"), std::string(256 * 2, 'x'));
  ASSERT_TRUE(ea::ecrit_touches(chemin));

  const std::string octets = testsupport::read_all(chemin);
  ASSERT_EQ(octets.size() % 256, 0u);
  const long n = static_cast<long>(octets.size() / 256) - 1;
  EXPECT_EQ(n, 21 * 52);
  // Records are counted from 1, as in the files, so record r starts at byte (r - 1) * 256.
  auto rec = [&](long r) { return enr_article::decode(std::string_view(octets).substr((r - 1) * 256, 256)); };
  EXPECT_EQ(rec(1).nb_fiches, n);
  EXPECT_EQ(txt::trim(rec(2).designation), "#NOUVTTT#w_caia48.wdo");
  EXPECT_EQ(txt::trim(rec(54).designation), "#NOUVTTT#w_caib48.wdo");
  // The marker of page b is record 54, so record 3 of that page is 54 + 3 = 57.
  EXPECT_EQ(octets.substr((57 - 1) * 256, 256), touche.encode()) << "record 3 of page b, byte for byte";
  EXPECT_EQ(txt::trim(rec(2 + 20 * 52).designation), "#NOUVTTT#W_CAIXSOIR.WDO");
  EXPECT_EQ(octets.substr((2 + 20 * 52) * 256, 256), std::string(256, 'x'));
  EXPECT_FALSE(std::filesystem::exists(donnees.file("w_caia48.wdo"))) << "a missing page is not created";

  ASSERT_TRUE(ea::ecrit_categories(maison.file("export_categories.dax")));
  EXPECT_EQ(testsupport::read_all(maison.file("export_categories.dax")),
            testsupport::read_all(donnees.file("w_mulc93.wdo")));
  // Keeps two empty results from passing as an equal copy.
  EXPECT_FALSE(testsupport::read_all(maison.file("export_categories.dax")).empty());
}

TEST_F(Echange, ImportCreatesUpdatesAndReusesTheSpecialPriceChain) {
  // The sending shop's lines.
  enr_tarif_article jour, nuit, vip;
  jour.nom_tarif = "Jour";
  jour.prix = 2.5;
  nuit.nom_tarif = "Nuit";
  nuit.prix = 3;
  vip.nom_tarif = "VIP";
  vip.prix = 1;
  // Lines are built with the export's own function, so the import is tested on what the export
  // writes.
  auto ligne = [](const std::string& ref, const std::string& nom, double prix, std::vector<enr_tarif_article> p) {
    enr_article a;
    a.reference = ref;
    a.designation = nom;
    a.prix_vente = prix;
    a.code_famille = "C ";
    a.zone_infos = std::string(101, ' ');
    ecrit_sous_champ(a.zone_infos, infos_article::categorie, "FRAIS");
    enr_article_ext e;
    e.zone_complement = "critère";
    return ea::ligne_article(a, e, p);
  };

  // The receiving till already knows "EAU", with its stock and three special prices.
  const int32_t eau = article("EAU", "Ancienne eau", 1, 42);
  for (const char* nom : {"A", "B", "C"}) prix_special(eau, nom, 9);
  const long tarifs_avant = lignes_tarifs();

  ea::Bilan bilan;
  // The last line has a blank reference: it is accepted and changes no count.
  for (const std::string& l : {ligne("EAU", "Eau minérale", 1.5, {jour}), ligne("JUS", "Jus", 2, {jour, nuit}),
                               ligne("SODA", "Soda", 2.2, {}), std::string("   \tsans référence\t")})
    ASSERT_TRUE(ea::importe_ligne(l, bilan)) << l;
  EXPECT_EQ(bilan.creations, 2);
  EXPECT_EQ(bilan.modifications, 1);
  const enr_article a = lit_article(eau);
  EXPECT_EQ(txt::trim(a.designation), "Eau minérale");
  EXPECT_EQ(a.prix_vente, 1.5);
  EXPECT_EQ(a.stock, 42) << "the exchange carries no stock";
  EXPECT_EQ(txt::trim(lit_sous_champ(a.zone_infos, infos_article::categorie)), "FRAIS");
  EXPECT_EQ(a.code_famille, "C ");
  // A freed row stays in the chain with a blank name, ready for a later import, so the price file
  // does not grow for EAU.
  EXPECT_EQ(prix_de(eau), (std::vector<std::string>{"Jour=2.5", "", ""})) << "one filled row, two freed";
  EXPECT_EQ(lignes_tarifs(), tarifs_avant + 2) << "JUS took two new rows, EAU none";
  const int32_t jus = GES_ART::cherche_article("JUS");
  ASSERT_GT(jus, 0) << "a created article is found through the key index at once";
  EXPECT_EQ(prix_de(jus), (std::vector<std::string>{"Jour=2.5", "Nuit=3"})) << "in the line's order";

  // The same lines again: nothing created, every special price back in its own row.
  ea::Bilan encore;
  for (const std::string& l : {ligne("EAU", "Eau minérale", 1.5, {jour}), ligne("JUS", "Jus", 2, {jour, nuit}),
                               ligne("SODA", "Soda", 2.2, {})})
    ASSERT_TRUE(ea::importe_ligne(l, encore));
  EXPECT_EQ(encore.creations, 0);
  EXPECT_EQ(encore.modifications, 3);
  EXPECT_EQ(lignes_tarifs(), tarifs_avant + 2);
  EXPECT_EQ(gesart::fichier_articles().count(), 4) << "header and three articles";
  EXPECT_EQ(prix_de(jus), (std::vector<std::string>{"Jour=2.5", "Nuit=3"}));

  // More prices than free rows: new rows at the head of the chain, the prices in their order.
  ASSERT_TRUE(ea::importe_ligne(ligne("SODA", "Soda", 2.2, {jour, nuit, vip}), encore));
  // Rows added at the head one by one in the line's order would read VIP, Nuit, Jour; the prices
  // must still come out as sent.
  EXPECT_EQ(prix_de(GES_ART::cherche_article("SODA")), (std::vector<std::string>{"Jour=2.5", "Nuit=3", "VIP=1"}));
  EXPECT_EQ(lignes_tarifs(), tarifs_avant + 5);
}

// A reference the index holds for a customer card, a consignment item or a badge is not an
// article: its line is set aside, and the article whose number the entry holds is left alone.
TEST_F(Echange, ReferencesOfOtherKindsOfCodesAreSetAside) {
  const int32_t eau = article("EAU", "Eau", 1, 5);
  const std::string avant = gesart::fichier_articles().read(eau + 1);
  const std::pair<const char*, const char*> codes[] = {
      {"CARTE9", "1"}, {"DEP01", "2"}, {"BADGE5", "6"}, {"2990000000024", "-99"}};
  // Every entry carries the number of EAU, so an import that ignored the type would overwrite that
  // article.
  for (const auto& [code, type] : codes) ASSERT_TRUE(GES_ART::ajoute_cle_index(code, std::to_string(eau), type));
  ea::Bilan bilan;
  for (const auto& [code, type] : codes)
    ASSERT_TRUE(ea::importe_ligne(std::string(code) + "\tArticle importe\t\t1\t1\tA \t  \t\t\t\t\t", bilan));
  EXPECT_EQ(bilan.creations + bilan.modifications, 0);
  EXPECT_EQ(bilan.refusees, (std::vector<std::string>{"CARTE9", "DEP01", "BADGE5", "2990000000024"}));
  // Compared as a raw record, so that a change in any field shows.
  EXPECT_EQ(gesart::fichier_articles().read(eau + 1), avant);
  EXPECT_EQ(gesart::fichier_articles().count(), 2);

  // A new code of thirteen digits with a wrong check digit is set aside too; the next line is read.
  ASSERT_TRUE(ea::importe_ligne("3000000000017\tArticle importe\t\t1\t1\tA \t  \t\t\t\t\t", bilan));
  // The right check digit: 3 * 1 + 1 * 3 = 6 and 10 - 6 = 4, so the code ends in 4 and the one
  // ending in 7 is refused.
  ASSERT_TRUE(ea::importe_ligne("3000000000014\tArticle importe\t\t1\t1\tA \t  \t\t\t\t\t", bilan));
  EXPECT_EQ(bilan.cles_refusees, (std::vector<std::string>{"3000000000017"}));
  EXPECT_EQ(bilan.creations, 1);
  // -1 means that the index has no such article: the refused code left no entry behind.
  EXPECT_EQ(GES_ART::cherche_article("3000000000017"), -1);
}

TEST_F(Echange, ALoopingChainIsFreedOnce) {
  const int32_t eau = article("EAU", "Eau", 1);
  const int32_t k1 = prix_special(eau, "A", 1);
  const int32_t k2 = prix_special(eau, "B", 2);
  // The head k2 already leads to k1; sending k1 back to k2 closes the loop. The import must stop
  // at a row it has met, or it would never end.
  ASSERT_TRUE(modiutarffi::change_ligne(k1, [&](enr_tarif_article& t) { t.suivant = k2; }));
  ea::Bilan bilan;
  // An item of 55 blanks has the full width but no name or price.
  ASSERT_TRUE(ea::importe_ligne("EAU\tEau\t\t1\t1\tA \t  \t\t\t\t\t#SUPP#" + std::string(55, ' '), bilan));
  EXPECT_EQ(lignes_tarifs(), 2);
}

TEST_F(Echange, ImportedPagesOnlyUnderAcceptedNames) {
  auto marque = [](const std::string& nom) {
    enr_article m;
    m.designation = "#NOUVTTT#" + nom;
    return m.encode();
  };
  auto touche = [](const std::string& nom) {
    enr_article t;
    t.designation = nom;
    return t.encode();
  };
  const std::string avant = testsupport::read_all(donnees.file("w_caiar4.wdo"));
  // Records go to the page named by the last marker. One before the first marker has no page, and
  // those after a refused marker are dropped until the next accepted one.
  std::string octets = touche("avant toute page") + marque("w_caia48.wdo") + touche("a1") + touche("a2") +
                       marque("../../w_caiar4.wdo") + touche("perdue") + marque("w_caiar4.wdo") + touche("perdue") +
                       marque("W_CAIXSOIR.wdo") + touche("s1");
  enr_article tete;
  // The header counts the records after it, here 10: four markers and six keys.
  tete.nb_fiches = static_cast<int32_t>(octets.size() / 256);
  octets = tete.encode() + octets;
  testsupport::write_all(maison.file("export_touches.dax"), octets);

  std::vector<std::string> refusees;
  ASSERT_TRUE(ea::importe_touches(maison.file("export_touches.dax"), refusees));
  EXPECT_EQ(refusees, (std::vector<std::string>{"../../w_caiar4.wdo", "w_caiar4.wdo"}));
  // The page holds the two imported records and nothing more; it is not filled up to 51.
  EXPECT_EQ(testsupport::read_all(donnees.file("w_caia48.wdo")), touche("a1") + touche("a2"));
  EXPECT_EQ(testsupport::read_all(donnees.file("W_CAIXSOIR.wdo")), touche("s1"));
  EXPECT_EQ(testsupport::read_all(donnees.file("w_caiar4.wdo")), avant);

  // A file cut short changes no page.
  testsupport::write_all(maison.file("export_touches.dax"), octets.substr(0, octets.size() - 256));
  testsupport::write_all(donnees.file("w_caia48.wdo"), "garde");
  EXPECT_FALSE(ea::importe_touches(maison.file("export_touches.dax"), refusees));
  EXPECT_EQ(testsupport::read_all(donnees.file("w_caia48.wdo")), "garde");

  // Categories: replaced by the file beside, left alone when there is none.
  testsupport::write_all(donnees.file("w_mulc93.wdo"), "ancien");
  // A missing categories file counts as success, so an exchange can come without one.
  ASSERT_TRUE(ea::importe_categories(maison.file("export_categories.dax")));
  EXPECT_EQ(testsupport::read_all(donnees.file("w_mulc93.wdo")), "ancien");
  testsupport::write_all(maison.file("export_categories.dax"), "nouveau");
  ASSERT_TRUE(ea::importe_categories(maison.file("export_categories.dax")));
  EXPECT_EQ(testsupport::read_all(donnees.file("w_mulc93.wdo")), "nouveau");
}

}  // namespace
