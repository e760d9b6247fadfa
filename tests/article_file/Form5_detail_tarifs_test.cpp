// The card's locations page (list, creation, minimum and prices) and its tariffs page (quantity
// lines and special-tariff lines of "W_mta73z.WDO").
#include "tests/article_file/stock_fixture.h"
#include "till/sale_entry/prix_article.h"

namespace {

// Record 1 of this file holds the number of details at byte 48, and detail k is stored in record k
// + 1. The 64-byte records reuse the stock movement layout.
constexpr const char* kDetailsDt = "W_MULTS7.WDO";
// Tariff lines are numbered the same way: the count is in record 1 and line k is in record k + 1.
constexpr const char* kTarifsDt = "W_mta73z.WDO";

class Detail : public FicheStock {
 protected:
  int n = 0, autre = 0;
  void SetUp() override {
    FicheStock::SetUp();
    // 1601 to 1603 name the three axes, and 161x, 171x and 181x list their values as "code:label".
    // A detail's code has two characters per axis, so "0201  " reads as M, bleu, with no value on
    // the third axis.
    const char* parametres[][2] = {{"1601", " Taille  "}, {"1602", "Couleurs "}, {"1603", "Modèle"},
                                   {"1611", "01:XL"},     {"1612", "02:M"},       {"1711", "01:bleu"},
                                   {"1712", "02:Rouge"},  {"1811", "01:court"}};
    for (const auto& p : parametres) CAIS_INI::ecrit_parametre(std::stoi(p[0]), p[1]);
    n = ajoute({.reference = "PULL", .mode_stock = '2'});
    autre = ajoute({.reference = "GILET", .mode_stock = '2'});
  }
  // A detail of article `a`, put at the head of its chain.
  void detail(int a, const std::string& code, float quantite, const std::string& minimum = "3") {
    recfile::File fichier(fichier_donnees(kDetailsDt), 64);
    const int32_t k = recfile::get_i32(fichier.read(1), 48) + 1;
    enr_mouvement_stock d;
    // The movement fields take other meanings in a detail: this one holds the minimum stock, motif
    // the purchase price as text, and poste_ou_suivant the number of the next detail.
    d.heure_mouvement = minimum;
    d.reference_article = article(a).reference;
    d.emplacement = code;
    d.quantite_mouvement = quantite;
    d.prix_mouvement = 9.5;
    d.motif = "4.00";
    // The old head must be read here, before the article is pointed at the new detail below;
    // otherwise the detail would link to itself and the rest of the chain would be lost.
    d.poste_ou_suivant = article(a).premier_multistock;
    ASSERT_TRUE(d.write(fichier, k + 1));
    ecrit_compte(kDetailsDt, k);
    change_article(a, [&](enr_article& x) { x.premier_multistock = k; });
  }
  std::vector<std::string> rang(int r) const {
    std::vector<std::string> v;
    for (int c = 0; c < 9; ++c) v.push_back(f.g5.text_matrix(r, c));
    return v;
  }
};

TEST_F(Detail, PageListsTheNamedDetailsInAlphabeticalOrder) {
  ouvre();
  montre(n);
  EXPECT_EQ(rang(0), (std::vector<std::string>{"Taille", "Couleurs", "Modèle", "Mini", "Stock", "P.V.", "P.A.", "", ""}));
  EXPECT_EQ(rang(1)[0], "");  // no detail: the titles only
  // The last grid column shows the detail's number, which follows the order of creation. The
  // article gets 1, 2, 3 and 5, while 4 goes to the other article.
  detail(n, "0201  ", 5);
  detail(n, "      ", 7);      // no value on any axis: not listed
  detail(n, "  02  ", 2, "x");  // axis 2 alone: under the axis-1 title
  detail(autre, "0101  ", 1);
  detail(n, "010101", 4);
  montre(n);
  EXPECT_EQ(rang(1), (std::vector<std::string>{"M", "bleu", "", "3", "5", "9.50", "4.00", "", "1"}));
  // Detail 3 has a value on the second axis alone, and its label moves to the first column. Its
  // minimum "x" is not a number and shows as 0.
  EXPECT_EQ(rang(2), (std::vector<std::string>{"Rouge", "", "", "0", "2", "9.50", "4.00", "", "3"}));
  EXPECT_EQ(rang(3), (std::vector<std::string>{"XL", "bleu", "court", "3", "4", "9.50", "4.00", "", "5"}));
  EXPECT_EQ(rang(4)[8], "");
}

TEST_F(Detail, MultiStockButtonShowsForMultiStockModeOnly) {
  ouvre();
  montre(n);
  for (int mode : {0, 1, 2}) {
    SCOPED_TRACE(mode);
    f.Combo4.set_list_index(mode);
    f.test_multi_stk();
    EXPECT_EQ(f.bt_prog[18].visible(), mode == 2);
    if (mode == 2) {
      EXPECT_EQ(f.li_prog[18].caption(), "Multi.Stk");
    }
  }
}

TEST_F(Detail, CreationFromAFreeRowRefusesACodeTheArticleHasAndAcceptsAnotherArticlesOne) {
  detail(n, "0101  ", 5);
  detail(autre, "0201  ", 1);
  ouvre();
  montre(n);
  // The count record and the article's existing detail are kept as bytes, to prove that a refused
  // creation writes to neither.
  const std::string avant = octets_fichier(kDetailsDt, 1) + octets_fichier(kDetailsDt, 2);
  struct Cas {
    std::string code;
    std::string reponse_question;
    std::string message;
    int32_t compte;
  };
  // The code is checked within the article's own chain: "0101  " is taken there, whereas "0201  "
  // exists for the other article alone and is accepted once the question is confirmed. The count
  // of 2 covers both articles.
  const Cas cas[] = {
      {"0101  ", "", "Ce détail existe déja !", 2},
      {"0201  ", "<non>", "", 2},
      {"0201  ", "", "", 3},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.code + c.reponse_question);
    messages.clear();
    demandes_multiss.clear();
    reponses = {c.reponse_question};
    reponse_multiss = reponse_detail(c.code, "12.346", "7.6", "3");
    // The article has one detail, so row 3 is free, and a double click there offers a creation
    // instead of an edit.
    f.g5.click_cell(3, 4);
    f.g5.on_dbl_click();
    ASSERT_GE(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Voulez vous créer un nouveau détail ?");
    EXPECT_EQ(messages.size() > 1 ? messages[1] : "", c.message);
    EXPECT_EQ(compte(octets_fichier(kDetailsDt, 1)), c.compte);
    // The entry screen opens after a confirmed question, even when the code entered is then
    // refused.
    if (c.reponse_question.empty()) {
      EXPECT_EQ(demandes_multiss, std::vector<std::string>{"SAIS"});
    }
    if (c.compte == 2) {
      EXPECT_EQ(octets_fichier(kDetailsDt, 1) + octets_fichier(kDetailsDt, 2), avant);
    }
  }
  // The third detail is in record 4. The typed 12.346 is rounded to 12.35, the minimum stays as
  // typed, the purchase price is stored as text with two decimals, and the stock starts at 0. It
  // links to detail 1, the former head.
  const enr_mouvement_stock d = enr_mouvement_stock::decode(octets_fichier(kDetailsDt, 4));
  EXPECT_EQ(d.heure_mouvement, "7.6  ");
  EXPECT_EQ(d.reference_article, txt::pad_right("PULL", 15));
  EXPECT_EQ(d.quantite_mouvement, 0);
  EXPECT_EQ(d.prix_mouvement, 12.35);
  EXPECT_EQ(d.motif, "3.00      ");
  EXPECT_EQ(d.poste_ou_suivant, 1);
  EXPECT_EQ(article(n).premier_multistock, 3);
  EXPECT_EQ(rang(1)[8], "3");  // the list shown again: "M bleu" before "XL"
}

TEST_F(Detail, DoubleClickEditsMinimumAndPricesByColumn) {
  detail(n, "0101  ", 5);
  ouvre();
  montre(n);
  struct Cas {
    int colonne;
    std::string reponse;
    std::string question;
    std::string cellule;
  };
  // The cases share one row and run in order: the third is offered the 12.50 set by the second
  // and, being declined, keeps it. Column 4, the stock, asks nothing because it is not edited
  // here.
  const Cas cas[] = {
      {3, "12", "Entrez la quantité mini souhaitée en stock ?|3    ", "12"},
      {5, "12.5", "Entrez le prix de vente de cet article ?|9.50", "12.5"},
      {5, "<non>", "Entrez le prix de vente de cet article ?|12.50", "12.5"},
      {6, "2,456", "Entrez le prix d'achat de cet article ?|4.00", "2,456"},
      {4, "", "", "5"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.colonne);
    messages.clear();
    reponses = {c.reponse};
    f.g5.click_cell(1, c.colonne);
    f.g5.on_dbl_click();
    EXPECT_EQ(messages.empty() ? "" : messages[0], c.question);
    EXPECT_EQ(f.g5.text_matrix(1, c.colonne), c.cellule);
  }
  const enr_mouvement_stock d = enr_mouvement_stock::decode(octets_fichier(kDetailsDt, 2));
  EXPECT_EQ(d.heure_mouvement, "12   ");
  EXPECT_EQ(d.prix_mouvement, 12.5);
  // The cell keeps "2,456" as typed, while the record gets it rounded, with a decimal point and
  // padded to 10 characters.
  EXPECT_EQ(d.motif, "2.46      ");
  EXPECT_EQ(d.quantite_mouvement, 5);
}

class Tarifs : public FicheStock {
 protected:
  int n = 0;
  void SetUp() override {
    FicheStock::SetUp();
    n = ajoute({.reference = "CAFE", .prix = 3});
  }
  void ecrit_ligne(long k, const enr_tarif_article& t) { ecrit_rang(kTarifsDt, k + 1, t.encode()); }
  enr_tarif_article ligne(long k) const { return enr_tarif_article::decode(octets_fichier(kTarifsDt, k + 1)); }
  // Double click on g0's row r, the message box answered in order.
  void clique_g0(int r, std::vector<std::string> r_) {
    reponses.assign(r_.begin(), r_.end());
    f.g0.click_cell(r, 0);
    f.g0.on_dbl_click();
  }
  std::vector<std::string> colonne(int c, int rangs) const {
    std::vector<std::string> v;
    for (int r = 1; r <= rangs; ++r) v.push_back(f.g0.text_matrix(r, c));
    return v;
  }
};

TEST_F(Tarifs, NewQuantityLineGoesAtTheHeadWithItsBoundsAndPrice) {
  // Six lines, the article's chain starting at 4.
  ecrit_compte(kTarifsDt, 6);
  for (int k = 1; k <= 6; ++k) {
    enr_tarif_article t;
    t.nom_tarif = "AUTRE";
    ecrit_ligne(k, t);
  }
  change_article(n, [](enr_article& a) { a.premier_tarif = 4; });
  ouvre();
  montre(n);
  f.select_onglet(7);
  // The empty answer confirms the creation; the three others are the lower bound, the upper bound
  // and the price.
  clique_g0(1, {"", "10", "20", "2.50"});
  EXPECT_EQ(messages, (std::vector<std::string>{"ON|Voulez vous créer un nouveau tarif par quantité ?",
                                                "Entrez la quantité minimum ?|0    ",
                                                "Entrez la quantité maximum ?|0    ",
                                                "Entrez la tarif pour ces quantités ?|0.00"}));
  const std::string r = octets_fichier(kTarifsDt, 8);
  EXPECT_EQ(r.substr(0, 36), "10   20   " + std::string(5, ' ') + "*NB*" + std::string(17, ' '));
  EXPECT_EQ(recfile::get_f32(r, 36), 0.0f);
  EXPECT_EQ(recfile::get_f64(r, 40), 2.5);
  EXPECT_EQ(recfile::get_i32(r, 48), 4);
  EXPECT_EQ(recfile::get_i16(r, 52), 0);
  EXPECT_EQ(r.substr(54), std::string(10, ' '));
  EXPECT_EQ(compte(octets_fichier(kTarifsDt, 1)), 7);
  // The 16-bit number at byte 226 of the article's record is the head of its tariff chain, now the
  // new line.
  EXPECT_EQ(recfile::get_i16(gesart::fichier_articles().read(n + 1), 226), 7);
  EXPECT_EQ(f.g0.text_matrix(1, 0) + "|" + f.g0.text_matrix(1, 1) + "|" + f.g0.text_matrix(1, 2) + "|" +
                f.g0.text_matrix(1, 5),
            "10|20|2.50|7");
  EXPECT_EQ(f.g0.text_matrix(2, 5), "");  // the other article's lines are not shown
}

TEST_F(Tarifs, BoundsAreRoundedAndCutAndRowsOrderedByMinimumWithCancelledLast) {
  ouvre();
  montre(n);
  f.select_onglet(7);
  clique_g0(1, {"", "100", "200", "1"});
  // 7.5 is rounded to 8, and 123456 is cut to the 5 characters of its field, giving 12345.
  clique_g0(2, {"", "7.5", "123456", "2"});
  clique_g0(3, {"", "5", "9", "3"});
  // A price of 0 cancels the line: its bounds are blanked and it sorts last, but it keeps its
  // number, 4, and its place in the file.
  clique_g0(4, {"", "10", "12", "0"});
  EXPECT_EQ(colonne(0, 5), (std::vector<std::string>{"5", "8", "100", "", ""}));
  EXPECT_EQ(colonne(1, 5), (std::vector<std::string>{"9", "12345", "200", "", ""}));
  EXPECT_EQ(colonne(2, 5), (std::vector<std::string>{"3.00", "2.00", "1.00", "", ""}));
  EXPECT_EQ(colonne(5, 5), (std::vector<std::string>{"3", "2", "1", "4", ""}));
  EXPECT_EQ(ligne(4).bornes, std::string(10, ' '));
  EXPECT_EQ(ligne(2).bornes, "8    12345");
  // Changing an existing line: the shown values are offered, a price again revives it.
  messages.clear();
  // Row 4 is the cancelled line, so there is no creation question and three answers are enough.
  // With 6 as its minimum it moves between 5 and 8, and the count stays at 4 because the line is
  // reused.
  clique_g0(4, {"6", "6", "4"});
  EXPECT_EQ(messages[0], "Entrez la quantité minimum ?|     ");
  EXPECT_EQ(colonne(5, 5), (std::vector<std::string>{"3", "4", "2", "1", ""}));
  EXPECT_EQ(compte(octets_fichier(kTarifsDt, 1)), 4);
}

TEST_F(Tarifs, FiftyOneLinesShowFiftyRowsAndTheNewerLineWinsAtTheSale) {
  ecrit_compte(kTarifsDt, 51);
  for (int k = 1; k <= 51; ++k) {
    enr_tarif_article t;
    // The minimums run from 101 to 151 and the chain starts at the highest. Row 50 showing 150
    // means that the lines are sorted before the list is cut to fifty, so the newest one is
    // dropped.
    t.bornes = txt::pad_right(std::to_string(k + 100), 5) + "999  ";
    t.nom_tarif = "*NB*";
    t.prix = 1;
    t.suivant = k - 1;
    ecrit_ligne(k, t);
  }
  change_article(n, [](enr_article& a) { a.premier_tarif = 51; });
  ouvre();
  montre(n);
  f.select_onglet(7);
  EXPECT_EQ(f.g0.rows(), 51);
  EXPECT_EQ(f.g0.text_matrix(50, 0), "150");

  const int m = ajoute({.reference = "THE", .prix = 3});
  montre(m);
  clique_g0(1, {"", "1", "10", "2"});
  clique_g0(2, {"", "5", "20", "1.50"});
  g.fiche_article = article(m);
  vente::VenteEnCours v;
  // A quantity of 7 fits both 1 to 10 at 2 and 5 to 20 at 1.50. The second line was created last
  // and heads the chain, so its price replaces the article's 3 in g.fiche_article, which has to be
  // loaded first.
  v.quantite = 7;
  vente::tarifs_article(v);
  EXPECT_EQ(g.fiche_article.prix_vente, 1.5);
}

TEST_F(Tarifs, MultiTariffLinesNeedTheSettingAndAreEditedInTheLineEditor) {
  const int m = ajoute({.reference = "ABCDEFGHIJKLMNO", .famille = "C "});
  ouvre();
  montre(m);
  f.select_onglet(7);
  messages.clear();
  // With the setting off, a double click on g9 gives a message and writes nothing: the tariff file
  // still has no record and the line editor is not opened.
  g.multi_tarif = 0;
  f.g9.on_dbl_click();
  EXPECT_EQ(messages, std::vector<std::string>{"Vous devez activer le multi-tarifs dans les outils pour utiliser cette fonction !"});
  EXPECT_EQ(rangs_fichier(kTarifsDt), 0);
  EXPECT_TRUE(lignes_tarspe.empty());
  clique_g0(1, {"", "1", "2", "3"});  // the quantity grid still works
  EXPECT_EQ(compte(octets_fichier(kTarifsDt, 1)), 1);

  g.multi_tarif = 1;
  CAIS_INI::ecrit_parametre(207, "01");
  // The editor names the line; then its "Effacer" blanks the name again.
  editeur_tarif = [this] {
    enr_tarif_article t = ligne(g.index_tarif);
    t.nom_tarif = "Tarif Nuit";
    t.prix = 4;
    ecrit_ligne(g.index_tarif, t);
  };
  messages.clear();
  reponses = {""};
  f.g9.on_dbl_click();
  EXPECT_EQ(messages, std::vector<std::string>{"ON|Voulez vous créer un nouveau tarif pour cet article ?"});
  EXPECT_EQ(lignes_tarspe, std::vector<int32_t>{2});
  const enr_tarif_article t = ligne(2);
  // In a special-tariff line the bytes of the bounds hold the first 10 characters of the article's
  // reference, and reference_fin the last 5. Code that reads bounds must therefore check the
  // line's name first.
  EXPECT_EQ(t.bornes, "ABCDEFGHIJ");
  EXPECT_EQ(t.reference_fin, "KLMNO");
  EXPECT_EQ(t.famille_origine, 2.0f);
  EXPECT_EQ(t.suivant, 1);
  EXPECT_EQ(article(m).premier_tarif, 2);
  EXPECT_EQ(f.g9.text_matrix(1, 0), txt::pad_right("Tarif Nuit", 15));
  EXPECT_EQ(f.g9.text_matrix(1, 5), "2");

  editeur_tarif = [this] {
    enr_tarif_article x = ligne(g.index_tarif);
    x.nom_tarif = "";
    ecrit_ligne(g.index_tarif, x);
  };
  f.g9.click_cell(1, 0);
  f.g9.on_dbl_click();
  EXPECT_EQ(lignes_tarspe, (std::vector<int32_t>{2, 2}));
  // A line with a blank name disappears from the grid, leaving the title row, but it is neither
  // unlinked nor removed: the article still points to it and the count stays at 2.
  EXPECT_EQ(f.g9.rows(), 1);
  EXPECT_EQ(article(m).premier_tarif, 2);
  EXPECT_EQ(compte(octets_fichier(kTarifsDt, 1)), 2);
}

TEST_F(Tarifs, AChainLoopingOnItselfIsWalkedOnce) {
  ecrit_compte(kTarifsDt, 2);
  enr_tarif_article a;
  a.bornes = "1    5    ";
  a.nom_tarif = "*NB*";
  a.prix = 2;
  a.suivant = 2;
  ecrit_ligne(1, a);
  a.bornes = "6    9    ";
  a.suivant = 1;
  ecrit_ligne(2, a);
  change_article(n, [](enr_article& x) { x.premier_tarif = 1; });
  ouvre();
  montre(n);
  f.select_onglet(7);
  EXPECT_EQ(colonne(5, 3), (std::vector<std::string>{"1", "2", ""}));
}

}  // namespace
