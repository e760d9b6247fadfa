/*
 * Checks the shared parameters of CAIS_INI, the cutting of text to a printed width, and the
 * reading of folder names. Parameters are 20-character records of w_cai020.wdo, and the tests
 * compare what the calls return with the bytes on disk. The width tests need no folder and run
 * without the fixture, but they share the current printer and the measuring function, which is
 * global. The folder tests cover the path forms first, then the file that names the data folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/dossiers.h"
#include "platform/print/printer.h"
#include "tests/stores/fixture.h"

using testsupport::read_all;

using Parametres = Dossiers;

TEST_F(Parametres, WriteReachesTheFileAtOnceCutOrPaddedTo20) {
  ASSERT_TRUE(CAIS_INI::ouvre_parametres());
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(62, "ABC"));
  std::string f = read_all(donnees("w_cai020.wdo"));
  // The file grows only as far as the highest parameter written: 62 records, the last one starting
  // at 61 * 20 = 1220.
  ASSERT_EQ(f.size(), 62u * 20);
  EXPECT_EQ(f.substr(1220, 20), "ABC" + std::string(17, ' '));
  EXPECT_EQ(CAIS_INI::lit_parametre(62), "ABC" + std::string(17, ' '));

  CAIS_INI::ecrit_parametre(62, "0123456789abcdefghijKLMNO");
  EXPECT_EQ(read_all(donnees("w_cai020.wdo")).substr(1220, 20), "0123456789abcdefghij");

  // One byte a character on disk, read back as the same text.
  CAIS_INI::ecrit_parametre(63, "Crêpes é");
  // Cut and padding count characters, not the bytes of the program's own text: "Crêpes é" is 8
  // characters, so 12 blanks follow it.
  EXPECT_EQ(read_all(donnees("w_cai020.wdo")).substr(1240, 8), "Cr\xEApes \xE9");
  EXPECT_EQ(CAIS_INI::lit_parametre(63), "Crêpes é" + std::string(12, ' '));

  // Past the end of the file a parameter reads as blanks.
  EXPECT_EQ(CAIS_INI::lit_parametre(4000), std::string(20, ' '));
}

TEST_F(Parametres, AnotherHandleSeesEachWriteWithoutReopening) {
  ASSERT_TRUE(CAIS_INI::ouvre_parametres());
  recfile::File autre(donnees("W_CAI020.WDO"), 20);  // another post, another spelling
  autre.write(10, "#I#500");
  // The value must come from the file at each read: a copy kept since ouvre_parametres would miss
  // what the other post wrote.
  EXPECT_EQ(CAIS_INI::lit_parametre(10), "#I#500" + std::string(14, ' '));
  CAIS_INI::ecrit_parametre(10, "#I#7");
  EXPECT_EQ(autre.read(10), "#I#7" + std::string(16, ' '));
}

// A tag with nothing after it is a setting left empty on purpose, so the default "9" is not used.
// A blank record or a value without the tag, like "500", counts as not set.
TEST_F(Parametres, TagsTellSetFromNotSet) {
  CAIS_INI::ecrit_parametre(12, "#I#");
  CAIS_INI::ecrit_parametre(13, "");
  CAIS_INI::ecrit_parametre(14, "500");
  ASSERT_TRUE(CAIS_INI::lit_tag(12, CAIS_INI::tag_i).has_value());
  EXPECT_EQ(CAIS_INI::lit_tag_ou_defaut(12, CAIS_INI::tag_i, "9"), "");
  EXPECT_FALSE(CAIS_INI::lit_tag(13, CAIS_INI::tag_i).has_value());
  EXPECT_FALSE(CAIS_INI::lit_tag(14, CAIS_INI::tag_i).has_value());

  // A default that is used is also written back under its tag, so parameter 13 becomes "#L#10".
  // With false as last argument the default is returned and the file keeps its "500".
  EXPECT_EQ(CAIS_INI::lit_tag_ou_defaut(13, CAIS_INI::tag_l, "10"), "10");
  EXPECT_EQ(CAIS_INI::lit_parametre(13), "#L#10" + std::string(15, ' '));
  EXPECT_EQ(CAIS_INI::lit_tag_ou_defaut(14, CAIS_INI::tag_i, "0", false), "0");
  EXPECT_EQ(CAIS_INI::lit_parametre(14), "500" + std::string(17, ' '));
}

// Names come from parameters 100 to 119 and rates from 140 to 159. Each name is trimmed and gets
// the letter of its family in front, from A for 0 to T for 19.
TEST_F(Parametres, FamilyTableFromNamesAndRates) {
  for (int i = 0; i < 20; ++i)
    CAIS_INI::ecrit_parametre(100 + i, std::string("Famille ") + char('A' + i));
  CAIS_INI::ecrit_parametre(100 + 2, "  Boissons  ");
  CAIS_INI::ecrit_parametre(140, "5.5");
  // The decimal sign is the point: reading stops at the comma and gives 5. In the next one the tag
  // stands before the digits, so the rate is 0, as it is for a parameter never written.
  CAIS_INI::ecrit_parametre(141, "5,5");
  CAIS_INI::ecrit_parametre(142, "#I#20");
  CAIS_INI::ecrit_parametre(159, "20");
  // Index 20 lies just past the 20 families; these values show that loading leaves it alone.
  g.tab_noms_taux[20] = "garde";
  g.tab_taux_tva[20] = 99;

  CAIS_INI::charge_familles();
  EXPECT_EQ(g.tab_noms_taux[0], "A Famille A");
  EXPECT_EQ(g.tab_noms_taux[2], "C Boissons");
  EXPECT_EQ(g.tab_noms_taux[19], "T Famille T");
  EXPECT_DOUBLE_EQ(g.tab_taux_tva[0], 5.5);
  EXPECT_DOUBLE_EQ(g.tab_taux_tva[1], 5);
  EXPECT_DOUBLE_EQ(g.tab_taux_tva[2], 0);
  EXPECT_DOUBLE_EQ(g.tab_taux_tva[3], 0);
  EXPECT_DOUBLE_EQ(g.tab_taux_tva[19], 20);
  EXPECT_EQ(g.tab_noms_taux[20], "garde");
  EXPECT_DOUBLE_EQ(g.tab_taux_tva[20], 99);
}

TEST(CoupeLargeur, KeepsWhatFitsTheColumnLess22Units) {
  // 100 units a character.
  CAIS_INI::MesureTexte mesure = [](std::string_view t) { return 100.0 * txt::len(t); };
  struct Cas { const char* texte; double largeur; const char* attendu; };
  // At 422 the room is 400 and four characters fit exactly; at 421 it is 399 and only three do. At
  // 21 the room is negative and the result empty. Accented letters count as one character each,
  // and outer blanks are removed before measuring.
  for (const Cas& c : {Cas{"  abc  ", 400, "abc"},  Cas{"abcdef", 422, "abcd"},
                       Cas{"abcdef", 421, "abc"},   Cas{"éèàùç", 322, "éèà"},
                       Cas{"abc", 21, ""},           Cas{"   ", 1000, ""}})
    EXPECT_EQ(CAIS_INI::coupe_largeur(c.texte, c.largeur, mesure), c.attendu) << c.texte << " " << c.largeur;
}

TEST(CoupeLargeur, MeasuresWithTheCurrentPrinterFont) {
  print::Printer& p = print::current();
  p.set_font_name("Arial");
  p.set_font_size(10);
  double bonjour = p.text_width("Bonjour");
  ASSERT_GT(bonjour, 0);
  // The 22 units added are those taken off again, so the room is exactly the width of "Bonjour".
  EXPECT_EQ(CAIS_INI::coupe_largeur(" Bonjour ", bonjour + 22), "Bonjour");
  EXPECT_EQ(CAIS_INI::coupe_largeur("Bonjour tout le monde", bonjour + 22), "Bonjour");
  // With a measure this large no character fits, which proves that the replacement is used.
  CAIS_INI::regle_mesure_texte([](std::string_view) { return 1e9; });
  EXPECT_EQ(CAIS_INI::coupe_largeur("Bonjour", 1e6), "");
  // nullptr brings back the measure of the printer; without it, later tests would go on with the
  // replacement.
  CAIS_INI::regle_mesure_texte(nullptr);
  EXPECT_EQ(CAIS_INI::coupe_largeur("Bonjour", bonjour + 22), "Bonjour");
}

// The native form is trimmed, uses "/" and ends with one. Writing back follows the form first
// read, so a path with backslashes gets them again. A blank name stays empty: a "/" added to it
// would name the root.
TEST(DossierLu, WindowsOrNativeFormBothWays) {
  struct Cas { const char* lu; const char* natif; const char* reecrit; };
  for (const Cas& c : {Cas{"D:\\Data\\", "D:/Data/", "D:\\Data\\"},
                       Cas{" \\\\serveur\\caisse ", "//serveur/caisse/", "\\\\serveur\\caisse\\"},
                       Cas{"/srv/caisse", "/srv/caisse/", "/srv/caisse/"},
                       Cas{"  ", "", ""}}) {
    std::string n = dossiers::dossier_natif(c.lu);
    EXPECT_EQ(n, c.natif) << c.lu;
    EXPECT_EQ(dossiers::dossier_comme_lu(n, c.lu), c.reecrit) << c.lu;
  }
}

// Line 1 of "wfichdir.wdo", as the till and the other programs read it.
TEST_F(Dossiers, FolderFileNamesTheDataFolderOrAnArchiveBeingConsulted) {
  struct Cas { std::string contenu; bool lu; std::string dossier; bool consultation; std::string apres; };
  const std::string prog = g.chemin_programme;
  // "{F}" after the folder marks an archive being consulted, and the text behind it is kept apart.
  // Only the first line counts, and its bytes are decoded, \xE9 giving "é". A blank line is read
  // but names no folder, while an empty file counts as not read.
  for (const Cas& c : {Cas{"/srv/caisse\r\n", true, "/srv/caisse/", false, ""},
                       Cas{"D:\\Caisse\\Dossier\r\nautre\r\n", true, "D:/Caisse/Dossier/", false, ""},
                       Cas{"/srv/zarch_2013 {F}Clôture 2013\r\n", true, "/srv/zarch_2013/", true, "Clôture 2013"},
                       Cas{"/srv/caf\xE9\r\n", true, "/srv/café/", false, ""},
                       Cas{"   \r\n", true, "", false, ""},
                       Cas{"", false, "", false, ""}}) {
    testsupport::write_all(programme("WFICHDIR.WDO"), c.contenu);
    const dossiers::FichierDossier f = dossiers::lit_fichier_dossier(prog);
    EXPECT_EQ(f.lu, c.lu) << c.contenu;
    EXPECT_EQ(f.dossier, c.dossier) << c.contenu;
    EXPECT_EQ(f.consultation, c.consultation) << c.contenu;
    EXPECT_EQ(f.apres_marque, c.apres) << c.contenu;
    // With no folder named, the data folder is the program folder itself.
    EXPECT_EQ(dossiers::dossier_donnees(prog), c.dossier.empty() ? prog : c.dossier) << c.contenu;
  }
  // A missing file gives the same result as an empty one.
  std::filesystem::remove(programme("WFICHDIR.WDO"));
  EXPECT_FALSE(dossiers::lit_fichier_dossier(prog).lu);
  EXPECT_EQ(dossiers::dossier_donnees(prog), prog);
}
