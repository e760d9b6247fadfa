// The rules of the currencies and VAT screen: sales marks from the journal, the answers to the
// rate and decimals questions, the preset rates, the validation's records and globals, the copy
// onto the quick selections and the families' export.
#include <gtest/gtest.h>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAIS_INI_fichiers.h"
#include "common/datafiles/datafile_records.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "tests/support/tempdir.h"
#include "tests/toolbox/fixture_devises.h"
#include "till/toolbox/devises_tva.h"

namespace {

namespace dt = devises_tva;
using testsupport::read_all;

// Gives the suite its own name while Dossiers supplies the fresh folders, reset globals and open
// parameter file. The tests declared with TEST further down call functions that need none of
// these.
class DevisesTva : public devises_test::Dossiers {};

// The result has one character per family, in letter order from A to T: an "L" record marks the
// family named by the first character of its code. So "B01" gives an X in second place, whatever
// follows the B.
TEST_F(DevisesTva, SalesMarksComeFromTheArticleLinesOfTheJournal) {
  struct Cas {
    std::vector<devises_test::Ligne> lignes;
    long compte;  // -1: the number of lines
    std::string attendu;
  };
  const std::vector<Cas> cas = {
      {{}, -1, "--------------------"},
      {{{"L", "B01"}}, -1, "-X------------------"},
      {{{"L", "Z"}, {"L", "a"}, {"L", "#M#"}}, -1, "--------------------"},  // outside "A" to "T"
      {{{"T", "A"}, {"L", "T"}, {"L", "A"}}, -1, "X------------------X"},    // payment lines mark nothing
      {{{"L", "C"}, {"L", "D"}}, 1, "--X-----------------"},                 // the count bounds the scan
      {{{"L", "E"}}, 1000000, "----X---------------"},                       // a count past the file's end
  };
  for (const Cas& c : cas) {
    devises_test::ecrit_journal(journal(), c.lignes, c.compte);
    EXPECT_EQ(dt::marques_ventes(journal()), c.attendu) << c.attendu;
    // The expected marks are fed back in, so one table checks both answers: false for twenty
    // dashes, true as soon as one X is there.
    EXPECT_EQ(dt::a_des_ventes(c.attendu), c.attendu.find('X') != std::string::npos);
  }
  // A data folder without a journal reads like one without sales, not as an error.
  EXPECT_EQ(dt::marques_ventes(data.file("absent.wdo")), "--------------------");
}

// An empty optional means the answer is refused, which must stay distinct from 0, a rate that can
// be typed. Blanks around the number are dropped, but the rest must be digits with at most one
// separator: "1e3" is refused, not read as 1000.
TEST(DevisesTvaReponses, RateAnswersAreWholeNumbersWithAPointOrAComma) {
  const std::vector<std::pair<std::string, std::optional<double>>> cas = {
      {"6", 6},          {"19.6", 19.6},          {"5,5", 5.5},         {" 20 ", 20},           {".5", 0.5},
      {"0", 0},          {"abc", std::nullopt},   {"12abc", std::nullopt}, {"5,5,5", std::nullopt},
      {"", std::nullopt}, {"1e3", std::nullopt},  {"-", std::nullopt},
  };
  for (const auto& [reponse, attendu] : cas) {
    const auto lu = dt::lit_taux(reponse);
    // Stops the test here on a mismatch, because the next step dereferences both optionals.
    ASSERT_EQ(lu.has_value(), attendu.has_value()) << reponse;
    if (attendu) {
      EXPECT_DOUBLE_EQ(*lu, *attendu) << reponse;
    }
  }
  // Three decimals and a point, whatever was typed: this is the form the rate records take.
  EXPECT_EQ(dt::texte_taux(5.5), "5.500");
  EXPECT_EQ(dt::texte_taux(19.6), "19.600");
}

// The whole answer must match: "23" is not cut down to its first digit and "2.6" is not rounded to
// 3.
TEST(DevisesTvaReponses, DecimalsAnswersAreZeroTwoOrThree) {
  const std::vector<std::pair<std::string, std::optional<int>>> cas = {
      {"0", 0}, {"2", 2}, {"3", 3}, {" 3 ", 3}, {"1", std::nullopt}, {"4", std::nullopt}, {"5", std::nullopt},
      {"2.6", std::nullopt}, {"23", std::nullopt}, {"", std::nullopt}, {"x", std::nullopt},
  };
  for (const auto& [reponse, attendu] : cas) EXPECT_EQ(dt::lit_decimales(reponse), attendu) << reponse;
  // The option is a position in a list, not the number of decimals: 2 decimals is option 0, 3 is
  // option 1 and none is option 2. Mixing the two up would still give a valid but wrong format.
  for (auto [d, option, format] : {std::tuple{2, 0, "0.00"}, {3, 1, "0.000"}, {0, 2, "0"}}) {
    EXPECT_EQ(dt::option_decimales(d), option);
    EXPECT_STREQ(dt::format_option(option), format);
  }
  // Record 4 is the format behind the tag "#.#". Without the tag, or with a format outside the
  // three known ones, the answer falls back to option 0, so "0.000" alone gives two decimals and
  // not three.
  const std::vector<std::pair<std::string, int>> records = {
      {"#.#0.000", 1}, {"#.#0", 2}, {"#.#0.00", 0}, {"", 0}, {"#.#0.0", 0}, {"0.000", 0}};
  for (const auto& [p4, option] : records) EXPECT_EQ(dt::option_record_4(p4), option) << p4;
}

TEST_F(DevisesTva, APresetRateGoesToEveryFamilyAndEndsTheNoVatMode) {
  CAIS_INI::ecrit_parametre(28, "#NOTVA#");
  g.sans_tva = true;
  // Filled beforehand so that the blanks checked below prove a clearing; records never written
  // would read as blank too.
  for (int i = 0; i < 20; ++i) CAIS_INI::ecrit_parametre(400 + i, "7");
  dt::applique_taux(6);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(parametre(140 + i), "6.000");
    EXPECT_EQ(parametre(400 + i), "");
  }
  EXPECT_EQ(parametre(28), "");
  EXPECT_FALSE(g.sans_tva);
}

// In the first-run assistant the main rate typed fills only the families the chosen style left
// without a rate: a grocery's food stays at 5.5 %.
TEST_F(DevisesTva, TheAssistantKeepsTheRatesTheStyleSet) {
  // Four starting states: blank, a rate without its three decimals, a whole number, and "0.00",
  // which counts as no rate just as a blank does.
  for (int i = 0; i < 20; ++i) CAIS_INI::ecrit_parametre(140 + i, "");
  CAIS_INI::ecrit_parametre(140, "5.5");
  CAIS_INI::ecrit_parametre(141, "20");
  CAIS_INI::ecrit_parametre(159, "0.00");
  // With true, a rate already set keeps its value but is rewritten in the three-decimal form, so
  // "5.5" becomes "5.500" while the blank record 142 and the zero in 159 take 20.
  dt::applique_taux(20, true);
  EXPECT_EQ(parametre(140), "5.500");
  EXPECT_EQ(parametre(141), "20.000");
  EXPECT_EQ(parametre(142), "20.000");
  EXPECT_EQ(parametre(159), "20.000");
  dt::applique_taux(10);  // outside the assistant the preset is for every family
  EXPECT_EQ(parametre(140), "10.000");
}

TEST_F(DevisesTva, NoVatModeAndTaxCode) {
  for (int i = 0; i < 20; ++i) CAIS_INI::ecrit_parametre(140 + i, "20.000");
  // Switching the mode off when it was not on must leave the rates alone; only switching it on
  // sets them to zero.
  dt::regle_sans_tva(false);
  EXPECT_EQ(parametre(28), "");
  EXPECT_EQ(parametre(140), "20.000");
  dt::regle_sans_tva(true);
  EXPECT_EQ(parametre(28), "#NOTVA#");
  EXPECT_TRUE(g.sans_tva);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(parametre(140 + i), "0.000");

  for (auto [reponse, code, record] : {std::tuple{"TV", "TV   ", "TV  "}, {"TVAX", "TVA   ", "TVA "}, {"  t ", "t   ", "t   "}}) {
    // The answer is trimmed, cut to three characters, then given three spaces: "TVAX" becomes
    // "TVA" and three spaces, "TV" ends up five characters long. The record is compared on its
    // first four characters only.
    EXPECT_EQ(dt::code_taxe(reponse), code) << reponse;
    dt::enregistre_code_taxe(dt::code_taxe(reponse));
    EXPECT_EQ(txt::left(CAIS_INI::lit_parametre(62), 4), record) << reponse;
  }
  // A blank answer gives an empty text without the three spaces, so a caller can test it for
  // emptiness.
  EXPECT_EQ(dt::code_taxe("   "), "");
}

TEST_F(DevisesTva, ValidationWritesTheRecordsAndRefreshesTheGlobals) {
  dt::Configuration c;
  c.symbole = "€";
  c.code = "Eur";
  c.symbole_2 = "F";
  c.code_2 = "FB";
  c.coefficient = "40.399";
  c.nom_taxe = " T.V.A. ";
  for (int i = 0; i < 20; ++i) {
    c.noms[i] = " Famille " + std::string(1, char('A' + i));
    c.taux[i] = "6.000";
  }
  c.noms[19] = "Exonéré Avoir/Port";
  c.taux[19] = "0.00";
  c.option_decimales = 1;
  // One letter longer than what record 1915 gives back below, as a parameter record holds 20
  // characters.
  g.fidelite_familles = "ONOOOOOOOOOOOOOOOOOOO";
  g.couleurs_familles = "01234567890123456789";
  dt::valide(c, false);

  // The typed texts are normalised on the way: names lose their outer blanks, the coefficient gets
  // five decimals, and record 65 has the tax name without its points. The rate "0.00" in record
  // 159 is kept as given.
  const std::vector<std::pair<int, std::string>> attendus = {
      {35, "#D#€"},  {36, "#D#Eur"}, {37, "#D#F"},   {38, "#D#FB"},       {11, "40.39900"},
      {63, "T.V.A."}, {65, "TVA"},   {48, "0"},      {78, "-1"},          {4, "#.#0.000"},
      {100, "Famille A"}, {140, "6.000"}, {119, "Exonéré Avoir/Port"}, {159, "0.00"},
      {1915, "ONOOOOOOOOOOOOOOOOOO"}, {1979, "01234567890123456789"}};
  for (const auto& [n, v] : attendus) EXPECT_EQ(parametre(n), v) << n;
  // Reads the raw file, where record n starts at byte (n - 1) * 20, so record 35 is at 34 * 20.
  // Going through the parameter functions would not show how the euro is stored.
  EXPECT_EQ(read_all(data.file("w_cai020.wdo")).substr(34 * 20, 4), "#D#\x80");  // the euro as byte 128
  EXPECT_EQ(g.devise_libelle, "€");
  EXPECT_EQ(g.devise_nom, "Eur");
  EXPECT_EQ(g.devise_2_symbole, "F");
  EXPECT_EQ(g.devise_2_libelle, "FB");
  EXPECT_DOUBLE_EQ(g.taux_devise_2, 40.399);
  EXPECT_EQ(g.option_devise_2, -1);
  EXPECT_EQ(g.format_montant, "0.000");
  EXPECT_DOUBLE_EQ(g.tab_taux_tva[0], 6);
  EXPECT_DOUBLE_EQ(g.tab_taux_tva[19], 0);

  // Switzerland: no second currency, the coefficient field holds the amount format's text.
  c.symbole = "F";
  c.code = "FCH";
  // The first validation filled these records, so this one must blank them: only the tag "#D#" may
  // remain.
  c.symbole_2 = "";
  c.code_2 = "";
  c.coefficient = "0.00";
  // The flag is stored the other way round from what one expects: true writes 0 in record 78 and
  // in the global, while the first validation, with false, wrote -1.
  c.deuxieme_devise = true;
  dt::valide(c, false);
  EXPECT_EQ(parametre(37), "#D#");
  EXPECT_EQ(parametre(38), "#D#");
  EXPECT_EQ(parametre(11), "0.00000");
  EXPECT_EQ(parametre(78), "0");
  EXPECT_EQ(g.option_devise_2, 0);
  EXPECT_EQ(g.devise_libelle, "F");
}

// Unit prices take the decimals validated at once; switch 84 keeps them at three.
TEST_F(DevisesTva, ValidationGivesUnitPricesTheNewDecimals) {
  dt::Configuration c;
  c.symbole = "€";
  struct Cas {
    int option, switch_84;
    const char* format;
  };
  for (const Cas& k : {Cas{2, 0, "0"}, Cas{1, 0, "0.000"}, Cas{0, 0, "0.00"}, Cas{2, 1, "0.000"}}) {
    SCOPED_TRACE(k.format);
    m_switchi::ecrit_switch(84, k.switch_84);
    // A value no format can have, so a match below proves that this validation set the global and
    // that it was not left by the previous case.
    g.format_prix_unitaire = "x";
    c.option_decimales = k.option;
    dt::valide(c, false);
    EXPECT_EQ(g.format_prix_unitaire, k.format);
  }
  m_switchi::ecrit_switch(84, 0);
}

TEST_F(DevisesTva, QuickSelectionsKeepTheirOtherFieldsAndGraphicButtons) {
  ASSERT_TRUE(CAIS_INI::ouvre_touches_rapides());
  recfile::File& f = CAIS_INI::fichier_touches_rapides();
  for (int i = 0; i < 20; ++i) {
    // Button i is record i + 2, so the twenty buttons take records 2 to 21.
    enr_article t;
    t.reference = "REF" + std::to_string(i);
    t.designation = "Ancien";
    t.prix_vente = 1.5 + i;
    // The picture tag "#G#" is looked for at character 71, hence the 70 filler characters in
    // front. Button 3 alone carries it; the others have "abc" there, which the copy must erase.
    t.zone_infos = std::string(70, 'z') + (i == 3 ? "#G#image" : "abc");
    ASSERT_TRUE(t.write(f, i + 2));
  }
  std::array<std::string, 20> noms;
  for (int i = 0; i < 20; ++i) noms[i] = " Nom " + std::to_string(i) + " ";

  // The order matters: the first pass must spare button 3, and the second, run on the same file,
  // must then rename it and remove its picture. Reversed, no graphic button would be left to
  // spare.
  for (bool sauf_graphiques : {true, false}) {
    ASSERT_TRUE(dt::recopie_familles(noms, sauf_graphiques));
    recfile::File lu(recfile::resolve(data.file("w_cano68.wdo")), 256);
    for (int i = 0; i < 20; ++i) {
      const enr_article t = enr_article::read(lu, i + 2);
      EXPECT_EQ(txt::trim(t.reference), "REF" + std::to_string(i)) << i;
      EXPECT_DOUBLE_EQ(t.prix_vente, 1.5 + i) << i;
      EXPECT_EQ(txt::left(t.zone_infos, 70), std::string(70, 'z')) << i;
      if (sauf_graphiques && i == 3) {
        EXPECT_EQ(txt::trim(t.designation), "Ancien");
        EXPECT_EQ(txt::mid(t.zone_infos, 71, 8), "#G#image");
      } else {
        EXPECT_EQ(txt::trim(t.designation), "Nom " + std::to_string(i)) << i;
        EXPECT_EQ(txt::trim(txt::mid(t.zone_infos, 71)), "") << i;
      }
    }
  }
}

TEST_F(DevisesTva, ExportWritesFortyLinesOfNameAndRateRecords) {
  for (int i = 0; i < 20; ++i) {
    CAIS_INI::ecrit_parametre(100 + i, "Famille " + std::string(1, char('A' + i)));
    CAIS_INI::ecrit_parametre(140 + i, "20.000");
  }
  CAIS_INI::ecrit_parametre(100, "Alimentation");
  CAIS_INI::ecrit_parametre(119, "Exonéré Avoir/Port");
  const std::string chemin = prog.file("parfamil.txt");
  // Old content that must be gone afterwards; the exact size checked below would reveal anything
  // appended to it.
  testsupport::write_all(chemin, "ancien contenu plus long que rien");
  ASSERT_TRUE(dt::exporte_familles(chemin));
  const std::string t = read_all(chemin);
  ASSERT_EQ(t.size(), 40u * 27);
  EXPECT_EQ(t.substr(0, 27), "0100:Alimentation        \r\n");
  EXPECT_EQ(t.substr(27, 27), "0140:20.000              \r\n");
  EXPECT_EQ(t.substr(54, 5), "0101:");
  // Accents are written as one byte each: the name takes 18 bytes and two spaces complete the 20.
  // In UTF-8 it would take 20 and the padding would be wrong.
  EXPECT_EQ(t.substr(38 * 27, 27), "0119:Exon\xe9r\xe9 Avoir/Port  \r\n");
  EXPECT_EQ(t.substr(39 * 27, 5), "0159:");

  std::array<std::string, 20> noms;
  noms[0] = " Alimentation ";
  const std::string presse = dt::noms_presse_papiers(noms);
  // Each name is followed by a bar, even the last and the empty ones, so there are twenty bars:
  // one after the first name and 19 more.
  EXPECT_EQ(presse, "Alimentation|" + std::string(19, '|'));
}

}  // namespace
