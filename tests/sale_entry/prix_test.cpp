// The price of a sold article beyond its record: tariff rows and levels, the refund, the price
// asked, the printed discount texts; and the numeric keypad they ask through.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/integrity/Modclclry.h"
#include "fixture.h"
#include "platform/ui/grid.h"
#include "common/session/registre_parametres.h"
#include "common/articles/modiutarffi.h"
#include "till/sale_entry/clav_num.h"

namespace {

// Builds a quantity row: the "*NB*" name marks it, and the bounds are two left-aligned fields of
// five characters, so 10 and 99999 give "10   99999". `suivant` is the number of the next row in
// the article's chain, 0 at the end.
enr_tarif_article quantite(int mini, int maxi, double prix, int32_t suivant) {
  enr_tarif_article t;
  t.bornes = txt::pad_right(std::to_string(mini), 5) + txt::pad_right(std::to_string(maxi), 5);
  t.nom_tarif = "*NB*";
  t.prix = prix;
  t.suivant = suivant;
  return t;
}

// Builds a level row, chosen by its name instead of by bounds. `famille` counts from 0, so 1 sells
// on family B whatever the article's own letter.
enr_tarif_article niveau(const std::string& nom, double prix, int16_t famille, int32_t suivant) {
  enr_tarif_article t;
  t.nom_tarif = nom;
  t.prix = prix;
  t.famille = famille;
  t.suivant = suivant;
  return t;
}

// Adds the tariff file to the sale fixture. An article points to its first tariff row and each row
// to the next, so tests write the rows with tarifs(), attach them with article_tarife(), sell with
// scanne() and read the price back from the line.
class Prix : public VenteTest {
 protected:
  void SetUp() override {
    VenteTest::SetUp();
    modiutarffi::fichier_tarifs_articles().close();
  }
  void TearDown() override {
    // Closed before the base TearDown, while the test's data folder still exists, so that the next
    // test opens the file in its own folder.
    modiutarffi::fichier_tarifs_articles().close();
    VenteTest::TearDown();
  }

  // Rows 1..n of "W_mta73z.WDO" (row k at record k + 1).
  void tarifs(const std::vector<enr_tarif_article>& rangs) {
    ASSERT_TRUE(modiutarffi::ouvre_tarifs_articles());
    // Record 1 holds the number of rows, which puts row k at record k + 1; the loop counts from 0,
    // hence k + 2. A second call with fewer rows leaves the old ones in the file, so the new rows
    // must not link to them.
    enr_tarif_article tete;
    tete.suivant = static_cast<int32_t>(rangs.size());
    ASSERT_TRUE(tete.write(modiutarffi::fichier_tarifs_articles(), 1));
    for (size_t k = 0; k < rangs.size(); ++k) ASSERT_TRUE(rangs[k].write(modiutarffi::fichier_tarifs_articles(), long(k) + 2));
  }
  // Changes the record of article n.
  void modifie(int n, const std::function<void(enr_article&)>& change) {
    // Reading the whole record first keeps the fields that `change` does not touch.
    enr_article a = enr_article::read(gesart::fichier_articles(), n + 1);
    change(a);
    ASSERT_TRUE(a.write(gesart::fichier_articles(), n + 1));
  }
  int article_tarife(double prix, int16_t premier, const std::string& famille = "A") {
    const int n = ajoute({"TARIF1", "Croissant", prix, famille});
    // ajoute() does not set the first tariff row, so it is patched in afterwards.
    modifie(n, [premier](enr_article& a) { a.premier_tarif = premier; });
    return n;
  }
  // The amount column and family letter of a line: characters 21-32.
  static std::string montant(const std::string& ligne) { return txt::mid(ligne, 21, 12); }
};

TEST_F(Prix, QuantityRowsHoldTheirBoundsBothIncluded) {
  struct Cas {
    enr_tarif_article rang;
    double q;
    bool retenu;
  };
  // A row with empty bounds holds no quantity at all, not every quantity.
  enr_tarif_article vide = quantite(0, 0, 0, 0);
  vide.bornes = "";
  // 9 and 10 fall on the bounds and are kept. 2.5 is outside 1 to 2, which shows that the quantity
  // is not cut to a whole number before the comparison.
  const Cas cas[] = {
      {quantite(1, 9, 2, 0), 9, true},       {quantite(10, 99999, 1.5, 0), 10, true},
      {quantite(1, 9, 2, 0), 10, false},     {quantite(1, 2, 2, 0), 2.5, false},
      {vide, 1, false},                      {niveau("*NB* niveau", 2, 0, 0), 1, false},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(modiutarffi::ligne_quantite_pour(c.rang, c.q), c.retenu) << c.rang.bornes << " q=" << c.q;
}

TEST_F(Prix, ChainWalkStopsOnALoopAndOnALinkOutsideTheFile) {
  tarifs({quantite(1, 9, 2, 2), quantite(10, 99, 1.5, 1), quantite(1, 1, 1, 7)});
  // Without a limit the walk would never end on this loop. A start of 0 means no tariff, and 9
  // lies beyond the three rows; both give an empty chain.
  EXPECT_EQ(modiutarffi::chaine(1).size(), 3u);  // 1 -> 2 -> 1 ... cut after the file's 3 rows
  EXPECT_EQ(modiutarffi::chaine(3).size(), 1u);  // row 3 links to 7, past the end
  EXPECT_TRUE(modiutarffi::chaine(0).empty());
  EXPECT_TRUE(modiutarffi::chaine(9).empty());
}

TEST_F(Prix, QuantityTariffSetsTheUnitPrice) {
  // 10 at 1.50 makes 15.00 and 9 at 2.00 makes 18.00, 33 in all. The article's own price of 3
  // plays no part once a row holds the quantity.
  tarifs({quantite(1, 9, 2, 2), quantite(10, 99999, 1.5, 0)});
  article_tarife(3, 1);
  scanne("XTARIF1", 10);
  scanne("XTARIF1", 9);
  const auto l = lignes();
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(montant(l[0]), "+   15.00 A ");
  EXPECT_NE(l[0].find("#U1.50"), std::string::npos) << l[0];
  EXPECT_EQ(montant(l[1]), "+   18.00 A ");
  EXPECT_DOUBLE_EQ(g.total_ticket, 33);
}

TEST_F(Prix, PostLevelThenCustomerLevelDecide) {
  tarifs({niveau("Tarif Jour", 3, 0, 2), niveau("Tarif Nuit", 3.5, 1, 0)});
  article_tarife(5, 1, "C");
  g.multi_tarif = 1;
  // The level names carry a trailing blank that the rows do not have, and still match. The
  // customer's level wins over the current one when both are set, and with multi_tarif at 0
  // neither counts, so the article's own 5.00 and family C return.
  g.tarif_courant = "Tarif Nuit ";
  scanne("XTARIF1");
  g.tarif_client = "Tarif Jour ";
  scanne("XTARIF1");
  g.multi_tarif = 0;
  scanne("XTARIF1");
  const auto l = lignes();
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(montant(l[0]), "+    3.50 B ");
  EXPECT_EQ(montant(l[1]), "+    3.00 A ");
  EXPECT_EQ(montant(l[2]), "+    5.00 C ");  // levels not in use
  // The family taken from a level row must not stay behind, or the next article would be sold on
  // it.
  EXPECT_TRUE(g.famille_imposee.empty());
}

TEST_F(Prix, LevelChoiceOpensOnceForAnArticleWithALevelRow) {
  // "Standard" shows 2.00, the price of the quantity row for one item, not the article's 5.00.
  // Choosing row 1 takes Emporter's price and family B, and adds its name to the label, which then
  // fills the 20 columns exactly.
  tarifs({quantite(1, 9, 2, 2), niveau("Emporter", 4, 1, 3), niveau("Sur place", 6, 0, 0)});
  article_tarife(5, 1);
  g.multi_tarif = 1;
  g.niveaux_tarif = 1;
  // Each entry is "#", the name on 11 characters, the colour on nine digits and ":".
  g.liste_tarifs = "#Emporter   012648384:#Sur place  012632319:";
  std::vector<std::string> lignes_choix;
  host->respond("chtardii", [&](ui::Driver& d) {
    auto& g1 = static_cast<ui::Grid&>(d.control("g1"));
    for (int r = 0; r < g1.rows(); ++r) lignes_choix.push_back(g1.text_matrix(r, 0) + "|" + g1.text_matrix(r, 1));
    g1.click_cell(1, 0);
  });
  scanne("XTARIF1");
  // Proves the dialog really opened: its one-time answer has been used.
  EXPECT_EQ(host->pending_responders("chtardii"), 0);
  EXPECT_EQ(lignes_choix, (std::vector<std::string>{"Standard|2.00 ", "Emporter   |4.00 ", "Sur place  |6.00 "}));
  ASSERT_EQ(lignes().size(), 1u);
  EXPECT_EQ(montant(lignes()[0]), "+    4.00 B ");
  EXPECT_EQ(txt::left(lignes()[0], 20), "Croissant (Emporter)");

  tarifs({quantite(1, 9, 2, 0)});  // quantity rows only: no dialog
  scanne("XTARIF1");
  EXPECT_EQ(montant(lignes().at(1)), "+    2.00 A ");
}

TEST_F(Prix, LevelListFromTheFileOrItsDefaults) {
  // The name of the current level starts at character 8 and is read on 11 characters, trailing
  // blank included.
  const std::string p207 = "0101   Tarif Nuit  ";
  g.multi_tarif = 1;
  modiutarffi::charge_tarifs_speciaux(p207);
  EXPECT_EQ(g.tarif_courant, "Tarif Nuit ");
  EXPECT_EQ(g.liste_tarifs, "#Tarif Jour 012648384:#Tarif Nuit 012632319:");
  // 101 records of 64 bytes: 101 x 64 = 6464.
  EXPECT_EQ(std::filesystem::file_size(donnees.file(modiutarffi::nom_niveaux)), 6464u);  // set up on first reading

  recfile::File f(donnees.file(modiutarffi::nom_niveaux), 64);
  auto slot = [&](long r, const std::string& nom, int32_t couleur) {
    std::string b(64, ' ');
    recfile::put_text(b, 0, 10, r == 1 ? "#INIT#" : "");
    recfile::put_text(b, 15, 15, nom);
    recfile::put_i32(b, 48, couleur);
    ASSERT_TRUE(f.write(r, b));
  };
  // Record 1 is a head and the slots follow, slot n at record n + 1. The blank slot 2 is skipped,
  // the long name is cut to 11 characters in the list, and slot 51 at record 52 is not listed.
  slot(1, "", 0);
  slot(2, "Sur place longue", 255);
  slot(3, "", 0);
  slot(4, "Emporter", 65280);
  slot(52, "Slot 51", 1);
  modiutarffi::charge_tarifs_speciaux(p207);
  EXPECT_EQ(g.liste_tarifs, "#Sur place l000000255:#Emporter   000065280:");

  // With no level in use nothing is loaded: the emptied list stays empty and the current level is
  // cleared.
  g.multi_tarif = 0;
  g.liste_tarifs.clear();
  modiutarffi::charge_tarifs_speciaux("00");
  EXPECT_TRUE(g.liste_tarifs.empty());
  EXPECT_EQ(g.tarif_courant, "");
}

// Any non-zero number of levels in parameter 207 puts them in use: the list is loaded, the level
// label shows and the level's price is applied.
TEST_F(Prix, LevelsInUseForAnyNonZeroSetting) {
  tarifs({niveau("Tarif Jour", 3, 0, 2), niveau("Tarif Nuit", 3.5, 1, 0)});
  article_tarife(5, 1, "C");
  for (const char* p207 : {"01     Tarif Nuit ", "02     Tarif Nuit "}) {
    SCOPED_TRACE(p207);
    g.multi_tarif = *registre::multi_tarif(p207);
    // The list is emptied and the label hidden on each pass, so that the second value cannot
    // succeed on what the first one left.
    g.liste_tarifs.clear();
    modiutarffi::charge_tarifs_speciaux(p207);
    EXPECT_EQ(g.liste_tarifs, "#Tarif Jour 012648384:#Tarif Nuit 012632319:");
    ui::the<formcais1>().chtarif.set_visible(false);
    ui::the<formcais1>().niveau_tarif();
    EXPECT_TRUE(ui::the<formcais1>().chtarif.visible());
    scanne("XTARIF1");
    EXPECT_EQ(montant(lignes().back()), "+    3.50 B ");
  }
}

TEST_F(Prix, QuickKeyPriceWinsOverTariffs) {
  tarifs({quantite(1, 9, 4, 0)});
  article_tarife(5, 1);
  // Three prices compete: 5 on the article, 4 on its tariff row and 2 on the quick key, which is
  // the one used.
  g.prix_touche_rapide = 2;
  scanne("XTARIF1");
  EXPECT_EQ(montant(lignes().at(0)), "+    2.00 A ");
}

TEST_F(Prix, ArticleWithoutPriceAsksItOnTheKeypad) {
  ajoute({"DIV", "Divers", 0});
  std::vector<std::string> invites;
  // Registers one keypad answer per call. The touches are captured by value because the answer
  // runs later, during the sale, when this call has already returned.
  auto tape = [&](std::string touches) {
    host->respond("clav_num", [&invites, touches](ui::Driver& d) {
      invites.push_back(d.caption("Label1"));
      d.type(touches).key(ui::vbKeyReturn);
    });
  };
  tape("3.456");
  scanne("XDIV");
  // Validating an empty entry still sells the article, at 0.00. With switch 45 on, the third sale
  // does the same without opening the keypad, so `invites` holds two texts only.
  tape("");
  scanne("XDIV");
  m_switchi::ecrit_switch(45, 1);
  scanne("XDIV");  // no question
  const auto l = lignes();
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(invites, (std::vector<std::string>{"Veuillez entrer le montant pour l'article Divers ?",
                                               "Veuillez entrer le montant pour l'article Divers ?"}));
  EXPECT_EQ(montant(l[0]), "+    3.46 A ");
  EXPECT_EQ(montant(l[1]), "+    0.00 A ");
  EXPECT_EQ(montant(l[2]), "+    0.00 A ");
}

TEST_F(Prix, DiscountTextsPrintAfterTheLineWithSwitch77) {
  ajoute({"PAIN01", "Pain", 9.99});
  g.remise_client = 10;
  // The coefficient must agree with the 10 % above it. 9.99 x 0.9 = 8.991, a difference of 0.999,
  // which prints as -1.00.
  g.coef_remise = 0.9;
  scanne("XPAIN01");
  m_switchi::ecrit_switch(77, 1);
  scanne("XPAIN01");
  const auto l = lignes();
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].find("~P~"), std::string::npos) << l[0];
  EXPECT_NE(l[1].find("  ~P~(Montant:      9.99 €)~   ~P~(Remise :     10.00 %)~   ~P~(Soit   :     -1.00 €)~ "),
            std::string::npos)
      << l[1];
}

TEST_F(Prix, RefundIsANegativeLineOnTheChosenFamily) {
  // The "Rembours" unit is what makes this article a refund.
  const int n = ajoute({"REMB", "Remboursement", 0, "A", "Rembours"});
  // Characters 90 to 92 of the free text list the families offered on the keypad. Row 1 is
  // therefore B, named by parameter 101, and the refund goes there instead of on the article's
  // family A.
  modifie(n, [](enr_article& a) { a.zone_infos.replace(89, 3, "ABC"); });
  CAIS_INI::ecrit_parametre(101, "Boissons");
  g.total_ticket = 50;
  std::string invite;
  host->respond("clav_num", [&](ui::Driver& d) {
    invite = d.caption("Label6");
    auto& g1 = static_cast<ui::Grid&>(d.control("g1"));
    EXPECT_EQ(g1.text_matrix(1, 1), "Boissons");
    g1.click_cell(1, 0);
    d.type("20").key(ui::vbKeyReturn);
  });
  scanne("XREMB");
  // Unlike an ordinary article without a price, a refund validated empty writes no line, and
  // neither does a cancelled one. The total stays at 50 - 20 = 30.
  host->respond("clav_num", [](ui::Driver& d) { d.key(ui::vbKeyReturn); });  // nothing typed
  scanne("XREMB");
  host->respond("clav_num", [](ui::Driver& d) { d.key(ui::vbKeyEscape); });
  scanne("XREMB");
  EXPECT_EQ(invite,
            "Entrez le montant du remboursement, choisissez la famille. (Le montant sera enregistré en négatif dans "
            "la caisse)");
  const auto l = lignes();
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(montant(l[0]), "-   20.00 B ");
  EXPECT_DOUBLE_EQ(g.total_ticket, 30);
  EXPECT_DOUBLE_EQ(g.prix_impose, 0);

  // Money out of the drawer: without the cash-out right 2 (and no technical password) no
  // amount is asked, no line written, the refusal journalled.
  ASSERT_TRUE(Modclclry::prepare_cle(true));
  // Rights are counted from 1 and the string from 0, so index 1 is right 2.
  g.droits_utilisateur[1] = '0';
  g.utilisateur_courant = 4;
  // Cleared so that the count and the index below cover this sale alone.
  messages.clear();
  scanne("XREMB");
  EXPECT_EQ(lignes().size(), 1u);
  EXPECT_DOUBLE_EQ(g.total_ticket, 30);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1].texte,
            "Vous n'avez pas l'autorisation d'accéder à ce module !\r\nDroit 2 : Autorisation de faire des sorties de "
            "caisse");
  EXPECT_TRUE(f.siginter.visible());
  ASSERT_TRUE(Modclclry::ouvre_journal_evenements());
  const std::string e = Modclclry::lit_entree_journal("0");
  // Compares the first two characters of the entry and its text from character 15; what lies
  // between is left out.
  EXPECT_EQ(txt::left(e, 2) + txt::mid(e, 15), "C6Droit 2 refusé à l'utilisateur 04 : Remboursement Remboursement");
}

// The keypad alone: what a series of touches validates to.
class Clavier : public VenteTest {
 protected:
  // The prompt and the result share g.msg_texte, so it is set before the keypad opens and read
  // once it has closed. An accepted entry comes back as a formatted number, a cancelled one as an
  // empty string.
  std::string resultat(const std::string& invite, const std::function<void(ui::Driver&)>& touches) {
    g.msg_texte = invite;
    host->respond("clav_num", touches);
    ui::the<clav_num>().show_modal();
    return g.msg_texte;
  }
};

TEST_F(Clavier, EntriesAndTheirNumbers) {
  struct Cas {
    const char* nom;
    std::string invite;
    std::function<void(ui::Driver&)> touches;
    std::string attendu;
  };
  // An empty entry or a lone sign validates to 0.00, which differs from cancelling. "1.2.3" counts
  // as 1.2, a second "-" takes the first away, and clearing the digits keeps the sign, so the 7
  // that follows gives -7.00. In "123c" the letter c removes the 3 and Backspace the 2. Text after
  // "|" in the prompt is the starting entry: 12 then 5 makes 125.
  const Cas cas[] = {
      {"vide", "Prix", [](ui::Driver& d) { d.key(ui::vbKeyReturn); }, "0.00"},
      {"deux points", "Prix", [](ui::Driver& d) { d.type("1.2.3").key(ui::vbKeyReturn); }, "1.20"},
      {"signe seul", "Prix", [](ui::Driver& d) { d.type("-").key(ui::vbKeyReturn); }, "0.00"},
      {"signe deux fois", "Prix", [](ui::Driver& d) { d.type("-5-").key(ui::vbKeyReturn); }, "5.00"},
      {"effacer tout garde le signe", "Prix",
       [](ui::Driver& d) {
         d.type("-5").click("Label17", 10).click("ifondc", 7);
         d.click("bt_prog", 0);
       },
       "-7.00"},
      {"touches C et retour", "Prix", [](ui::Driver& d) { d.type("123c").key(ui::vbKeyBack).key(ui::vbKeyReturn); },
       "1.00"},
      {"annuler", "Prix", [](ui::Driver& d) { d.type("9").key(ui::vbKeyEscape); }, ""},
      {"bouton annuler", "Prix", [](ui::Driver& d) { d.type("9").click("li_prog", 1); }, ""},
      {"entrée initiale", "Prix|12", [](ui::Driver& d) {
         EXPECT_EQ(d.caption("Label1"), "Prix");
         d.type("5").key(ui::vbKeyReturn);
       }, "125.00"},
      {"touches sans effet", "Prix", [](ui::Driver& d) { d.type("4").click("Label17", 14).click("Label17", 15).key(ui::vbKeyReturn); },
       "4.00"},
  };
  for (const Cas& c : cas) EXPECT_EQ(resultat(c.invite, c.touches), c.attendu) << c.nom;
}

TEST_F(Clavier, FamilyModeListsTheOfferedFamilies) {
  CAIS_INI::ecrit_parametre(100, "Alimentation");
  CAIS_INI::ecrit_parametre(102, "Droguerie");
  g.texte_travail = "#RLO%:Z:     AC Z  x";  // offered: A, C, Z, x (columns 14-20)
  g.famille_imposee = "Q";
  std::vector<std::string> familles;
  EXPECT_EQ(resultat("Montant", [&](ui::Driver& d) {
              auto& g1 = static_cast<ui::Grid&>(d.control("g1"));
              for (int r = 0; r < g1.rows(); ++r) familles.push_back(g1.text_matrix(r, 0) + g1.text_matrix(r, 1));
              d.type("8").key(ui::vbKeyEscape);
            }),
            "");
  // The blanks between the letters are closed up, leaving the empty rows at the end of the seven.
  // A takes its name from parameter 100 and C from 102, while Z and x show the same name as A.
  EXPECT_EQ(familles, (std::vector<std::string>{"AAlimentation", "CDroguerie", "ZAlimentation", "xAlimentation", "",
                                                "", ""}));
  EXPECT_EQ(g.famille_imposee, "Q");  // cancelled

  // No row is clicked here, so the family returned is the one at character 7 of the request.
  EXPECT_EQ(resultat("Montant", [](ui::Driver& d) { d.type("8").key(ui::vbKeyReturn); }), "8.00");
  EXPECT_EQ(g.famille_imposee, "Z");  // the proposed family, not offered, still returned
}

}  // namespace
