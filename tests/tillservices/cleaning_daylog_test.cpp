#include <gtest/gtest.h>

#include "common/base/cp1252.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/tillservices/CAISSE_services.h"
#include "tests/support/tempdir.h"

using testsupport::TempDir;

namespace {

TEST(AccentSubstitution, EachTypeUsesItsTable) {
  struct Case {
    int type;
    std::string in, table, out;
  } cases[] = {
      {0, "Crème brûlée à 5€", "", "Crème brûlée à 5€"},
      {1, "Crème brûlée", "", "Creme brulee"},
      {1, "Noël à 5€ çà", "", "Noël a 5E ca"},
      {3, "éèë", "123456789ABCDEFGHIJK", "12E"},
      {3, "éèë", "1 ", "1 ë"},  // a blank replaces; beyond the table's end nothing changes
  };
  for (const Case& c : cases) {
    std::string t = c.in;
    CAISSE::substitue_accents(t, c.type, c.table);
    EXPECT_EQ(t, c.out) << c.type << " " << c.in;
  }
}

TEST(AccentSubstitution, Type2GivesThePrinterCodesAsSingleBytes) {
  std::string t = "éèêïîçà°€ûùôöë";
  CAISSE::substitue_accents(t, 2, "");
  std::string bytes = cp1252::encode(t);
  const unsigned char expected[] = {130, 138, 136, 139, 140, 135, 133, 248, 238, 150, 151, 147, 148, 0xEB};
  ASSERT_EQ(bytes.size(), sizeof expected);
  for (size_t i = 0; i < bytes.size(); ++i) EXPECT_EQ(static_cast<unsigned char>(bytes[i]), expected[i]) << i;
}

TEST(TextCleaning, LabelsSeparatorsAndPercent) {
  std::string l = "--*/\\Total des remises";
  EXPECT_EQ(CAISSE::nettoie_libelle(l), "Total xxxxxxxxxxx");
  EXPECT_EQ(l, "Total xxxxxxxxxxx");
  std::string m = "*-Menu {NO} des remises {NO}";
  EXPECT_EQ(CAISSE::nettoie_libelle(m), "-Menu xxxx xxxxxxxxxxx xxxx");  // "-" only before "*"

  std::string cell = "1,5;2\t3";
  EXPECT_EQ(CAISSE::remplace_separateurs(cell), "1.5.2.3");

  g.texte_travail = "Remise 10% %";
  CAISSE::retire_pourcent();
  EXPECT_EQ(g.texte_travail, "Remise 10   ");
}

TEST(TextCleaning, ArticleNameMasksAndSetsTheChangeFlag) {
  std::string nom = txt::pad_right("Vin \"Maison\" {NO}", 40);
  EXPECT_TRUE(CAISSE::nettoie_nom_article(nom));
  EXPECT_EQ(nom, txt::pad_right("Vin 'Maison' xxxx", 40));

  std::string marques = txt::pad_right("-*Crêpe\tsucre", 40);
  EXPECT_FALSE(CAISSE::nettoie_nom_article(marques));
  EXPECT_EQ(marques, txt::pad_right("Crêpe sucre", 40));
  EXPECT_EQ(txt::len(marques), 40);
}

TEST(TextCleaning, ArticleBufferNameRaisesTheSharedFlagOnlyOnAChange) {
  g.drapeau_modification = 0;
  g.fiche_article.designation = "Menu \"du jour\" {NO}";
  CAISSE::nettoie_nom_article();
  EXPECT_EQ(g.fiche_article.designation, txt::pad_right("Menu 'du jour' xxxx", 40));
  EXPECT_EQ(g.drapeau_modification, -1);

  g.fiche_article.designation = "Eau plate";
  CAISSE::nettoie_nom_article();
  EXPECT_EQ(g.drapeau_modification, -1) << "the caller clears the flag, not the cleaner";
  g.drapeau_modification = 0;
  CAISSE::nettoie_nom_article();
  EXPECT_EQ(g.drapeau_modification, 0);
}

TEST(RestaurantTable, NumberAndCoversComeFromTheTableString) {
  g.table_courante = "#N012 4";
  CAISSE::TableAffichee t = CAISSE::table_affichee();
  EXPECT_EQ(t.table, "012");
  EXPECT_EQ(t.couverts, "4");
  g.table_courante = CAISSE::table_vide();
  EXPECT_EQ(g.table_courante, "#N     ");
  t = CAISSE::table_affichee();
  EXPECT_EQ(t.table, "");
  EXPECT_EQ(t.couverts, "");
}

class DayLog : public ::testing::Test {
 protected:
  void SetUp() override {
    g.chemin_donnees = dir.path();
    g.num_poste = 0;
    g.utilisateur_courant = 1;
    dates::set_clock([] { return dates::DateTime{{2024, 3, 5}, 14, 7, 30}; });
  }
  void TearDown() override { dates::set_clock(nullptr); }
  TempDir dir;
};

TEST_F(DayLog, LinesArePaddedOrCutTo50AndStampedWithTimeAndUser) {
  ASSERT_TRUE(CAISSE::ecrit_journal_jour("Table 12 en attente"));
  ASSERT_TRUE(CAISSE::ecrit_journal_jour(std::string(60, 'a')));
  ASSERT_TRUE(CAISSE::ecrit_journal_jour(""));
  ASSERT_TRUE(CAISSE::ecrit_journal_jour("Crêpes servies"));
  EXPECT_EQ(testsupport::read_all(dir.file("h_00_050324.log")),
            "Table 12 en attente" + std::string(31, ' ') + ":14:07-Util:01\r\n" +  //
                std::string(50, 'a') + ":14:07-Util:01\r\n" +                        //
                std::string(50, ' ') + ":14:07-Util:01\r\n" +                        //
                "Cr\xEApes servies" + std::string(36, ' ') + ":14:07-Util:01\r\n");
}

TEST_F(DayLog, EachPostWritesItsOwnFile) {
  g.num_poste = 12;
  g.utilisateur_courant = 7;
  ASSERT_TRUE(CAISSE::ecrit_journal_jour("x"));
  EXPECT_EQ(CAISSE::nom_journal_jour(), "h_12_050324.log");
  EXPECT_EQ(testsupport::read_all(dir.file("h_12_050324.log")), "x" + std::string(49, ' ') + ":14:07-Util:07\r\n");
  EXPECT_EQ(testsupport::read_all(dir.file("h_00_050324.log")), "");
}

TEST_F(DayLog, UnwritableFolderIsReportedToTheCaller) {
  g.chemin_donnees = dir.file("absent/");
  EXPECT_FALSE(CAISSE::ecrit_journal_jour("x"));
}

}  // namespace

#include "platform/ui/headless.h"
#include "platform/ui/ui.h"

namespace {

// The sales screen's labels, and a stand-in for the table-number dialog.
struct SalesLabels : ui::Form {
  SalesLabels() : ui::Form("formcais1") {}
  ui::Label inforesto{*this, "inforesto"}, inforesto1{*this, "inforesto1"}, Label10{*this, "Label10"};
};
struct TableDialog : ui::Form {
  TableDialog() : ui::Form("ch_numtab") {}
};

TEST(RestaurantTable, DialogOpensOnTheEmptyStringAndTheLabelsFollowIt) {
  ui::HeadlessScope host;
  SalesLabels screen;
  TableDialog dialog;
  g.table_courante = "";
  std::string seen;
  host->respond("ch_numtab", [&](ui::Driver& d) {
    seen = g.table_courante;
    d.form().unload();
  });
  CAISSE::demande_numero_table(dialog, screen.inforesto, screen.inforesto1);
  EXPECT_EQ(seen, "#N     ");
  EXPECT_EQ(screen.inforesto.caption(), "");
  EXPECT_EQ(screen.inforesto1.caption(), "");

  host->respond("ch_numtab", [&](ui::Driver& d) {
    g.table_courante = "#N012 4";
    d.form().unload();
  });
  CAISSE::demande_numero_table(dialog, screen.inforesto, screen.inforesto1);
  EXPECT_EQ(screen.inforesto.caption(), "012");
  EXPECT_EQ(screen.inforesto1.caption(), "4");

  screen.Label10.set_caption("avant");
  CAISSE::affiche_table_client(screen.inforesto, screen.inforesto1, screen.Label10, std::string(47, ' '));
  EXPECT_EQ(screen.Label10.caption(), "avant");  // a blank name leaves the label
  CAISSE::affiche_table_client(screen.inforesto, screen.inforesto1, screen.Label10,
                               " Terrasse 3" + std::string(25, ' ') + "suite cachée");
  EXPECT_EQ(screen.Label10.caption(), "Terrasse 3");
}

}  // namespace
