// The menu card written for the tablet ordering router: the header, the data lines (servers,
// families, articles, set menus, composed articles, tables, colours) and the styles' copy.
#include "common/restaurant/export_tavlix.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/bbignote.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/restaurant/plan_mod.h"
#include "common/restaurant/styyl.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/Module1.h"
#include "platform/ui/headless.h"
#include "tests/payment/lignes.h"
#include "tests/restaurant/plan_fixture.h"
#include "tests/support/tempdir.h"

namespace {

using testsupport::read_all;

// Fills the catalogue, the settings and the table plan in a temporary folder, runs the export and
// reads the files it writes. Accented text is compared after decoding, while the checks on
// separators and copies use the raw bytes.
class ExportTavlix : public ::testing::Test {
 protected:
  lignes::Dossier d;
  ui::HeadlessScope host;

  void SetUp() override {
    host->respond("form97", [](ui::Driver& m) { m.key(ui::vbKeyReturn); }, -1);
    g.format_montant = "0.00";
    g.banniere_version = "2026 v12";
    ASSERT_TRUE(gesart::ouvre_fichier_articles());
    enr_article tete;
    // Starts from an empty catalogue; article() raises this count as it adds records.
    tete.nb_fiches = 0;
    ASSERT_TRUE(tete.write(gesart::fichier_articles(), 1));
  }
  // These files are global and may have been opened by the test or by the export, so they are
  // closed before the folder goes away.
  void TearDown() override {
    gesart::ferme_fichier_articles();
    X_CAIS_22::ferme_index();
    bbignote::ferme_fichiers();
    restomod::fichier_styles().close();
    plan_mod::fichier_plan_salle().close();
  }
  // Article record n + 1 (and its extension): the reference, name, price, family, extension text.
  void article(int n, const std::string& reference, const std::string& nom, double prix, const std::string& famille,
               const std::string& texte = "", const std::string& options = "", int32_t composition = 0) {
    enr_article a;
    a.reference = reference;
    a.designation = nom;
    a.prix_vente = prix;
    a.code_famille = famille;
    a.no_composition = composition;
    ASSERT_TRUE(a.write(gesart::fichier_articles(), n + 1));
    enr_article_ext x;
    x.reference = reference;
    x.zone_complement = texte;
    x.zone_options = options;
    ASSERT_TRUE(x.write(gesart::fichier_articles_ext(), n + 1));
    // The header in record 1 has to count the highest article number, which is why article n is
    // stored in record n + 1.
    enr_article tete = enr_article::read(gesart::fichier_articles(), 1);
    tete.nb_fiches = std::max(tete.nb_fiches, n);
    ASSERT_TRUE(tete.write(gesart::fichier_articles(), 1));
  }
  // Places a value at a position counted from 1: position 201 means 200 blanks in front of it.
  static std::string texte_a(int position, const std::string& valeur) {
    return std::string(position - 1, ' ') + valeur;
  }
  std::string dossier() const { return export_tavlix::dossier_echange(); }
  std::string donnees() const { return cp1252::decode(read_all(dossier() + export_tavlix::nom_donnees)); }
};

TEST_F(ExportTavlix, EmptySettingsWriteTheHeaderDataAndStylesUnderTheProgramFolder) {
  // Opening the styles puts their file in the data folder, where the export finds it to copy.
  ASSERT_TRUE(restomod::ouvre_styles());
  export_tavlix::exporte_carte_tablettes();
  EXPECT_EQ(dossier(), g.chemin_programme + "tavlix/");
  std::string donnees_sans_barre = g.chemin_donnees;
  // The header gives the data folder without its final slash.
  donnees_sans_barre.pop_back();
  EXPECT_EQ(read_all(dossier() + "tavlix.wdo"), cp1252::encode("#LOG#Brelun_Caisse\r\n#VER#2026 v12\r\n#DIR#" +
                                                                  donnees_sans_barre +
                                                                  "\r\n#TYP#0:\r\n#FIC#wtavlix.wdo\r\n"));
  EXPECT_TRUE(std::filesystem::exists(dossier() + export_tavlix::nom_donnees));
  EXPECT_EQ(read_all(dossier() + restomod::nom_styles), read_all(d.fichier(restomod::nom_styles)));

  // A folder and a header name of the settings.
  ASSERT_TRUE(Module1::ecrit_reglage("tavltdir", d.programme.path() + "echange\\"));
  ASSERT_TRUE(Module1::ecrit_reglage("tavltfic", "carte.wdo"));
  export_tavlix::exporte_carte_tablettes();
  // The folder was not created by the test, so the export has to make it, and the backslash that
  // ends the setting has to be taken as a separator.
  EXPECT_TRUE(std::filesystem::exists(d.programme.path() + "echange/carte.wdo"));
}

TEST_F(ExportTavlix, LinesForServersFamiliesArticlesTablesAndColours) {
  // Parameter 212 comes out as server 03, without the blanks around the name.
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(212, " Marie "));
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(101, "Viandes"));
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(1979, "12345678901234567890"));
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(1980, "0000000000"));
  // The tenth character of the options ends the article's line, here 5. "Choix" at position 201
  // gives COM:OUI, while "Normal" on the coffee gives COM:NON.
  article(1, "STK01", " Steak ", 12.5, "B", texte_a(201, "Choix"), "123456789" "5");
  // An article named "(NUL)" counts as deleted and must give no line.
  article(2, "DEL", "(NUL)", 1, "A");
  article(3, "CAFE", "Café", 1.8, "Z", texte_a(201, "Normal"), std::string(9, ' ') + "2");
  ecrit_plan_tables({"Terrasse 1", "12"});
  export_tavlix::exporte_carte_tablettes();
  const std::string t = donnees();
  EXPECT_NE(t.find("#SERV#03|Marie\r\n"), std::string::npos);
  EXPECT_EQ(t.find("#SERV#01"), std::string::npos) << "blank users give no line";
  // Unlike a blank server, a blank family keeps its line, so the numbers stay in step with the
  // family letters.
  EXPECT_NE(t.find("\r\n#FAMI#00|\r\n#FAMI#01|Viandes\r\n"), std::string::npos);
  // The reference is padded to 15 characters and the name is trimmed. Family letter B becomes 1,
  // counting from A as 0; the missing second letter becomes "--", as does the coffee's Z.
  EXPECT_NE(t.find("#ARTI#|REF:STK01          |DES:Steak|PVE:12.50|FA1:1|FA2:--|COM:OUI|NOT:OUI|5|\r\n"),
            std::string::npos);
  EXPECT_NE(t.find("#ARTI#|REF:CAFE           |DES:Café|PVE:1.80|FA1:--|FA2:--|COM:NON|NOT:OUI|2|\r\n"),
            std::string::npos);
  EXPECT_EQ(t.find("REF:DEL"), std::string::npos);
  // Table names are cut to three characters: "Terrasse 1" gives "Ter".
  EXPECT_NE(t.find("#TABL#Ter\r\n#TABL#12"), std::string::npos);
  EXPECT_NE(t.find("#CCOF#12345678901234567890\r\n#CCOU#0000000000"), std::string::npos);
  EXPECT_EQ(t.rfind("\r\n"), t.size() - 2);
}

TEST_F(ExportTavlix, SetMenusAndComposedArticlesCarryTheirContents) {
  // The letter at position 210 is the family used for a menu or a composed article: C gives FA1:2.
  // #MENU# lands at position 220 and makes the article a set menu, written with 98 as second
  // family; a composed article gets 99.
  article(1, "MENU1", "Menu midi", 15, "XX", texte_a(210, "C") + std::string(9, ' ') + "#MENU#");
  article(2, "STK01", "Steak", 12.5, "B");
  X_CAIS_22::ferme_index();
  ASSERT_TRUE(X_CAIS_22::ouvre_index());
  ASSERT_TRUE(enr_index_cle{}.write(X_CAIS_22::fichier_index(), 1));
  // References inside a composed article are looked up in this index, so STK01 needs a key;
  // INCONNU gets none on purpose.
  ASSERT_TRUE(GES_ART::ajoute_cle_index("STK01", "2", "0"));
  // The menu's sections and one item.
  {
    // The current article decides which menu file is opened, so the menu's own record, number 2,
    // is loaded first.
    g.fiche_article = enr_article::read(gesart::fichier_articles(), 2);
    ASSERT_TRUE(GES_ART::ouvre_menu());
    recfile::File& m = GES_ART::fichier_menu();
    enr_article section;
    section.designation = "Entrées";
    // Section headings start at record 102, one for each section.
    ASSERT_TRUE(section.write(m, 102));
    section.designation = "Plats";
    ASSERT_TRUE(section.write(m, 103));
    enr_article item;
    item.reference = "STK01";
    item.designation = "Steak";
    // Items start at record 2 with 16 to a section, so 2 + 16 is the first item of the second
    // section, "Plats".
    ASSERT_TRUE(item.write(m, 2 + 16));
    m.close();
  }
  // A composed article: a choice heading, an article found, a code that no article has.
  {
    ASSERT_TRUE(bbignote::ouvre_compositions());
    recfile::File f(d.fichier(bbignote::nom_compositions), enr_memo_long::size);
    enr_memo_long c;
    // A composition is a row of 40-character slots. A slot starting with #C# is the heading of a
    // choice, the others hold a reference.
    c.texte = txt::pad_right("#C#Cuisson", 40) + txt::pad_right("STK01", 40) + txt::pad_right("INCONNU", 40);
    // Composition 5 is stored in record 6, and the article below points to it by its number 5.
    ASSERT_TRUE(c.write(f, 5 + 1));
  }
  article(3, "FORMULE", "Formule", 20, "XX", texte_a(210, "Z"), "", 5);

  export_tavlix::exporte_carte_tablettes();
  const std::string t = donnees();
  const std::string b = "|¦";
  std::string menu = "#ARTI#|REF:MENU1          |DES:Menu midi|PVE:15.00|FA1:2|FA2:98|{{Entréesµ";
  for (int i = 0; i < 16; ++i) menu += b;
  menu += "PlatsµSTK01|Steak¦";
  for (int i = 0; i < 15; ++i) menu += b;
  // Six sections are written even though only two are named: each unused one is just 16 empty
  // items.
  for (int k = 2; k < 6; ++k) {
    menu += "µ";
    for (int i = 0; i < 16; ++i) menu += b;
  }
  menu += "}}\r\n";
  EXPECT_NE(t.find(menu), std::string::npos) << t;
  std::string compose = "#ARTI#|REF:FORMULE        |DES:Formule|PVE:20.00|FA1:--|FA2:99|{{" +
                        txt::pad_right("#C#Cuisson", 15) + "|Choix : " + txt::pad_right("Cuisson", 12) + "¦" +
                        txt::pad_right("STK01", 15) + "|Steak¦" + txt::pad_right("INCONNU", 15) + "|";
  // Twenty slots are written, of which three are filled. The unknown reference keeps its code with
  // an empty name, and neither it nor the blank slots get the broken bar that closes a found
  // entry.
  for (int k = 3; k < 20; ++k) compose += std::string(15, ' ') + "|";
  compose += "}}\r\n";
  EXPECT_NE(t.find(compose), std::string::npos) << t;
  // One byte each in the file.
  const std::string octets = read_all(dossier() + export_tavlix::nom_donnees);
  // In UTF-8 each of these two separators would take two bytes, so a match on the raw bytes proves
  // that the file is in Windows-1252.
  EXPECT_NE(octets.find("\xB5|\xA6"), std::string::npos);
}

}  // namespace
