// The shop-export conversion: fields of a shop line, the work file, the export of "import.txt"
// and "FORMEXPO.WDO" read by the article import, refused shop files and the saved assignments.

#include <filesystem>

#include "settings/imports/conversion_boutique.h"
#include "settings/imports/uti001.h"
#include "tests/settings_imports/import_fixture.h"

namespace {

// Takes a shop file from the program folder through the conversion screen: it is written and
// analysed, its columns are tied to targets, then the result is exported or the assignments are
// saved. The line splitter is also checked directly, without the screen. The other cases work on
// the one shared uti001 form, so what one call sets on it is still there for the next, and an
// analysis has to come before an export.
class Conversion : public ImportFixture {
 protected:
  // The form is a shared object, so it is closed here, before the base teardown, or the next case
  // would find it loaded.
  void TearDown() override {
    uti001& u = ui::the<uti001>();
    if (u.loaded()) u.unload();
    ImportFixture::TearDown();
  }
  // The screen on the shop file `nom` of the program folder, analysed.
  uti001& analyse(const std::string& nom, const std::string& contenu) {
    testsupport::write_all(prog.file(nom), contenu);
    uti001& u = ui::the<uti001>();
    if (!u.loaded()) u.load_form();
    // The file has just been written, so the list is refreshed before it is searched by name.
    u.File1.refresh();
    for (int i = 0; i < u.File1.list_count(); ++i)
      if (u.File1.list(i) == nom) u.File1.set_list_index(i);
    u.analyse_fichier();
    return u;
  }
  // Both numbers count from 0 and the column is picked first: relie(u, 2, 3) sends the third shop
  // column to the fourth target, D.
  static void relie(uti001& u, int source, int cible) {
    u.choisit_source(source);
    u.pose_cible(cible);
  }
  std::string lu(const std::string& nom) const { return testsupport::read_all(prog.file(nom)); }
};

TEST(ChampsBoutique, ALineIsCutAtItsSeparatorWithCsvQuoting) {
  // A tab anywhere makes the tab the separator, so semicolons stay text. A closing separator
  // yields a last empty field, and an empty line one empty field.
  const std::pair<std::string, std::vector<std::string>> cas[] = {
      {"12;Tee-shirt;9.90;", {"12", "Tee-shirt", "9.90", ""}},
      {"12;Tee-shirt;9.90", {"12", "Tee-shirt", "9.90"}},
      {"\"a;b\";c", {"a;b", "c"}},
      {"\"dit \"\"oui\"\"\";x", {"dit \"oui\"", "x"}},
      {"a;b\tc;d", {"a;b", "c;d"}},
      {"", {""}},
  };
  for (const auto& [ligne, attendu] : cas) {
    std::vector<std::string> champs;
    std::string erreur;
    EXPECT_TRUE(conversion_boutique::champs(ligne, champs, erreur)) << ligne;
    EXPECT_EQ(champs, attendu) << ligne;
  }
  std::vector<std::string> champs;
  std::string erreur;
  EXPECT_TRUE(conversion_boutique::champs(std::string(100, ';'), champs, erreur));
  // 100 semicolons make 101 fields; this passes while the last is empty, and is refused once it
  // holds "x".
  EXPECT_FALSE(conversion_boutique::champs(std::string(100, ';') + "x", champs, erreur));
  EXPECT_NE(erreur.find("101 zones"), std::string::npos);
}

TEST_F(Conversion, AnExportWritesTheImportFileAndTheZonesTheImportScreenReads) {
  testsupport::write_all(prog.file("formexpo.wdo"), "2A - Référence\r\n");
  uti001& u = analyse("boutique.csv", "id;nom;prix;\r\n12;Tee-shirt;9.90;\r\n13;\"Pull \"\"laine\"\"\r\nbleu\"\r\n");
  EXPECT_EQ(u.g1.text_matrix(0, 1), "nom");
  // The line break inside the quotes becomes "||", which keeps the record on one line in the work
  // file.
  EXPECT_EQ(u.g1.text_matrix(2, 1), "Pull \"laine\"||bleu");
  EXPECT_EQ(lu("fictemp.txt"), "id;nom;prix;\r\n12;Tee-shirt;9.90;\r\n13;\"Pull \"\"laine\"\"||bleu\"\r\n");
  relie(u, 0, 0);
  relie(u, 1, 1);
  relie(u, 2, 3);
  EXPECT_EQ(u.g2.text_matrix(2, 3), "9.90");
  reponses = {""};
  u.exporte_fichier();
  EXPECT_EQ(messages.back(),
            "3 fiches préparées à ^étre importées dans Brelun_Caisse dans Outils, menu technique et imprts fiches articles ");
  // Row 13 has no price, yet gets an empty column. The header is exported too, hence 3 in the
  // message.
  EXPECT_EQ(lu("import.txt"), "id\tnom\tprix\t\r\n12\tTee-shirt\t9.90\t\r\n13\tPull \"laine\"||bleu\t\t\r\n");
  // The leading 2 marks a selected zone. Target 2 was never tied, so no C appears.
  EXPECT_EQ(lu("FORMEXPO.WDO"), "2A -Ref\r\n2B -D\xe9signation\r\n2D -Px Vente\r\n");
  EXPECT_FALSE(std::filesystem::exists(prog.file("formexpo.wdo")));

  Form15& f = ecran();
  ASSERT_EQ(f.List2.list_count(), 3);
  EXPECT_EQ(f.List2.list(0), "A -Ref");
  EXPECT_EQ(f.List2.list(2), "D -Px Vente");
  EXPECT_EQ(f.List1.list_count(), 0);
  EXPECT_EQ(import_articles::lettres({f.List2.list(0), f.List2.list(1), f.List2.list(2)}), (std::vector<char>{'A', 'B', 'D'}));
}

TEST_F(Conversion, AMalformedShopFileIsToldAndChangesNoFile) {
  uti001& u = analyse("bon.csv", "1;a\r\n");
  reponses = {""};
  u.exporte_fichier();
  const std::string travail = lu("fictemp.txt"), import = lu("import.txt");
  const std::pair<std::string, const char*> cas[] = {
      {std::string("1;a") + '\0' + "\r\n", "caractère nul"},
      {"1;\"a\r\n2;b\r\n", "guillemets"},
      {std::string(120, ';') + "x\r\n", "121 zones"},
  };
  for (const auto& [contenu, raison] : cas) {
    SCOPED_TRACE(raison);
    messages.clear();
    analyse("mauvais.csv", contenu);
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.back().find(raison), std::string::npos) << messages.back();
    EXPECT_EQ(lu("fictemp.txt"), travail);
    EXPECT_EQ(lu("import.txt"), import);
  }
}

TEST_F(Conversion, AnExportBeforeAnyAnalysisSaysSo) {
  uti001& u = ui::the<uti001>();
  u.load_form();
  u.exporte_fichier();
  ASSERT_FALSE(messages.empty());
  EXPECT_NE(messages.back().find("Analyse"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(prog.file("import.txt")));
  EXPECT_FALSE(std::filesystem::exists(prog.file("FORMEXPO.WDO")));
}

TEST_F(Conversion, AssignmentsAreKeptByFinAndClearedByAnnuler) {
  uti001& u = analyse("b.txt", "r\tn\tp\r\n");
  relie(u, 2, 3);
  relie(u, 0, 0);
  u.sauve_correspondances();
  EXPECT_FALSE(u.loaded());
  // One line per target, holding its source column: 0, blank, blank, 2, blank.
  EXPECT_EQ(lu("prestaimp.wdo").substr(0, 12), "0\r\n\r\n\r\n2\r\n\r\n");
  u.load_form();
  EXPECT_EQ(u.correspondances()[0], "0");
  EXPECT_EQ(u.correspondances()[3], "2");
  // A click on the targets with no column picked changes nothing.
  u.pose_cible(5);
  EXPECT_EQ(u.correspondances()[5], "");

  reponses = {"#NON#"};
  u.efface_correspondances();
  EXPECT_EQ(u.correspondances()[3], "2");
  reponses = {""};
  u.efface_correspondances();
  EXPECT_EQ(u.correspondances()[3], "");
  // Clearing empties the screen's assignments; the saved file still begins with target 0's column.
  EXPECT_EQ(lu("prestaimp.wdo").substr(0, 3), "0\r\n");
}

}  // namespace
