// The receipt header and footer on the direct and the page printer, the VAT accumulator and
// rate merger, and the payment text of a journal line.
#include <cstdio>
#include <set>

#include "common/base/money.h"
#include "common/documents/GES_FACT.h"
#include "common/documents/IMP_LIST.h"
#include "common/peripherals/TIROIR.h"
#include "common/peripherals/ges_usb.h"
#include "fixture.h"
#include "platform/print/printer.h"

namespace {

// Writes receipt parameters, VAT rates or journal lines into the shared state, runs the printing
// and totalling routines on them, and compares the bytes received, the fonts of a PDF or the
// totals left in g. Entete covers the header and footer: its parameters have to be written before
// TIROIR loads them, and parameter 81 decides between direct and page printing. Tva feeds journal
// lines one by one into totals that keep growing until SetUp resets them. The last test resolves
// payment texts kept in the field or in an annex.
const std::string gras_debut("\x1b\x45\x01", 3), gras_fin("\x1b\x45\x00", 3);
// ESC - is the underline command of ESC/POS, so the direct printer gets underlining for this
// style. The explicit length 3 matters for gras_fin, whose last byte is zero and would end a plain
// literal.
const std::string italique_debut("\x1b\x2d\x31", 3), italique_fin("\x1b\x2d\x30", 3);

class Entete : public DocumentsTest {
 protected:
  void SetUp() override {
    DocumentsTest::SetUp();
    // Each code is three decimal byte values: 027069001 is 27, 69, 1, the bytes of gras_debut; 691
    // to 694 follow the order of the four constants.
    for (auto& [n, v] : std::vector<std::pair<int, std::string>>{
             {81, "-1"}, {691, "027069001"}, {692, "027069000"}, {693, "027045049"}, {694, "027045048"}})
      CAIS_INI::ecrit_parametre(n, v);
    TIROIR::charge_parametres_peripheriques();
  }
  // Header or footer line k (1 to 5) of the block starting at parameter `base`.
  static void ecrit_ligne(int base, int k, const std::string& texte, const std::string& drapeaux = " 0 0") {
    const std::string t = txt::pad_right(texte, 30);
    CAIS_INI::ecrit_parametre(base + 2 * (k - 1), txt::left(t, 20));
    CAIS_INI::ecrit_parametre(base + 2 * (k - 1) + 1, txt::mid(t, 21) + drapeaux);
  }
};

// The blanks are (30 - length) / 2 + 2, halves going to the even number: 19 letters give 7.5, so
// 8, and 29 give 2.5, so 2. They come before the style bytes.
TEST_F(Entete, LinesAreCentredOnThirtyColumnsWithTheirStyles) {
  struct Cas {
    std::string texte, drapeaux, octets;
  } cas[] = {
      {std::string(19, 'a'), " 1 0", std::string(8, ' ') + gras_debut + std::string(19, 'a') + gras_fin + "\n"},
      {std::string(28, 'b'), " 0 0", std::string(3, ' ') + std::string(28, 'b') + "\n"},
      {std::string(29, 'c'), " 0 0", std::string(2, ' ') + std::string(29, 'c') + "\n"},
      {std::string(30, 'd'), " 0 0", std::string(2, ' ') + std::string(30, 'd') + "\n"},
      // P = 9.5: 11.5 blanks, a half going to the even number.
      {"Boulangerie", "xx 0", std::string(12, ' ') + "Boulangerie\n"},
      // P = 13.5: 15.5 blanks give 16.
      {"Duo", " 1 1", std::string(16, ' ') + italique_debut + gras_debut + "Duo" + gras_fin + italique_fin + "\n"},
  };
  for (const auto& c : cas) {
    ecrit_ligne(300, 1, c.texte, c.drapeaux);
    GES_FACT::imprime_entete_ticket();
    EXPECT_EQ(recu_usb(), c.octets) << c.texte;
  }
}

TEST_F(Entete, BlankLinesAreSkippedAndTheShiftMovesEveryLine) {
  ecrit_ligne(300, 1, "Un");
  // Text in characters 21 to 30 only: never printed.
  ecrit_ligne(300, 2, std::string(20, ' ') + "cache");
  ecrit_ligne(300, 3, "Trois");
  g.marge_ticket = 4;
  GES_FACT::imprime_entete_ticket();
  // "Un" has 16 blanks of its own plus the shift of 4; "Trois" has 14.5, which ends as 18 with the
  // shift.
  EXPECT_EQ(lignes_recues(), (std::vector<std::string>{std::string(20, ' ') + "Un", std::string(18, ' ') + "Trois"}));

  // Footer with line 5 alone, then with no line at all.
  ecrit_ligne(320, 5, "Merci");
  GES_FACT::imprime_pied_ticket();
  const std::string cadre = "    " + std::string(32, '*');
  EXPECT_EQ(lignes_recues(), (std::vector<std::string>{cadre, std::string(18, ' ') + "Merci", cadre}));
  ecrit_ligne(320, 5, "");
  // With no line to print, the two rows of asterisks are left out too.
  GES_FACT::imprime_pied_ticket();
  EXPECT_EQ(recu_usb(), "");
}

// What a shell command writes to its standard output; empty when it cannot be started.
std::string commande(const std::string& c) {
  std::string out;
  if (FILE* p = popen(c.c_str(), "r")) {
    char b[4096];
    size_t n;
    while ((n = fread(b, 1, sizeof b, p)) > 0) out.append(b, n);
    pclose(p);
  }
  return out;
}

TEST_F(Entete, PagePrinterLineIsBoldAndItalicAndTheNextNeither) {
  testsupport::TempDir pdf;
  print::set_pdf_folder(pdf.path());
  ASSERT_TRUE(print::select(print::kPdfPrinter));
  CAIS_INI::ecrit_parametre(81, "0");
  TIROIR::charge_parametres_peripheriques();
  ASSERT_EQ(ges_usb::canal(), ges_usb::Canal::page);

  ecrit_ligne(300, 1, "Styles", " 1 1");
  ecrit_ligne(300, 2, "Normal");
  ges_usb::debut_impression();
  GES_FACT::imprime_entete_ticket();
  EXPECT_FALSE(print::current().font_italic());
  // The job has to be finished before pdffonts can read the output file.
  ges_usb::fin_impression();

  std::set<std::string> polices;
  const std::string liste = commande("pdffonts '" + print::current().output_file() + "'");
  size_t debut = 0;
  for (size_t p; (p = liste.find('\n', debut)) != std::string::npos; debut = p + 1) {
    std::string nom = liste.substr(debut, liste.find(' ', debut) - debut);
    if (nom.find("Liberation") == std::string::npos) continue;
    // A subset font is listed as "ABCDEF+LiberationMono". Without a '+', find gives npos, and npos
    // + 1 is 0, so the whole name is kept.
    polices.insert(nom.substr(nom.find('+') + 1));
  }
  EXPECT_EQ(polices, (std::set<std::string>{"LiberationMono", "LiberationMono-BoldItalic"})) << liste;
}

// ---- VAT ----

class Tva : public DocumentsTest {
 protected:
  void SetUp() override {
    DocumentsTest::SetUp();
    g.tab_taux_tva = {};
    g.tab_taux_tva[0] = 20;
    g.tab_taux_tva[1] = 5.5;
    g.tab_taux_tva[2] = 10;
    // Same rate as slot 1, so that families B and D have to be merged.
    g.tab_taux_tva[3] = 5.5;
    GES_FACT::remet_slots_tva();
    g.montant_travail = 0;
    g.total_ht_document = 0;
  }
  static void cumule(const std::string& genre, double montant) {
    g.ligne_journal = enr_journal_ventes{};
    g.ligne_journal.code = genre;
    g.ligne_journal.montant = montant;
    GES_FACT::cumule_tva_ligne_journal();
  }
};

TEST_F(Tva, EachLineIsRoundedOnItsOwn) {
  // 1.00 at 20 % gives 0.83 and 0.17 a line, so 2.49 and 0.51 for three; rounding the sum of 3.00
  // would give 2.50 and 0.50.
  for (int i = 0; i < 3; ++i) cumule("A", 1.00);
  ASSERT_EQ(g.nb_taux_presents, 1);
  EXPECT_DOUBLE_EQ(money::round(g.cumul_tva_base[1]), 2.49);
  EXPECT_DOUBLE_EQ(money::round(g.cumul_tva_taxe[1]), 0.51);
  EXPECT_DOUBLE_EQ(money::round(g.total_ht_document), 2.49);
  EXPECT_DOUBLE_EQ(g.montant_travail, 3.00);
}

TEST_F(Tva, KindsOutsideTheFamilyLettersCountAsFamilyA) {
  for (const char* genre : {"1", " ", "a", "#M#", "", "É"}) cumule(genre, 1);
  cumule("C", 4);
  cumule("D", 2);
  cumule("B", 3);
  EXPECT_DOUBLE_EQ(g.tab_montants_list[0], 6);
  EXPECT_DOUBLE_EQ(g.tab_montants_list[2], 4);
  // Rates in order of appearance; B and D share one.
  ASSERT_EQ(g.nb_taux_presents, 3);
  EXPECT_EQ((std::vector<double>{g.taux_presents[1], g.taux_presents[2], g.taux_presents[3]}),
            (std::vector<double>{20, 10, 5.5}));
  EXPECT_DOUBLE_EQ(g.cumul_tva_base[3] + g.cumul_tva_taxe[3], 5);

  IMP_LIST::regroupe_taux_tva();
  // Family order: A, B (with D), C, then the 0 % of the families E to T.
  ASSERT_EQ(g.nb_taux_regroupes, 4);
  EXPECT_EQ((std::vector<double>(g.taux_regroupes.begin() + 1, g.taux_regroupes.begin() + 5)),
            (std::vector<double>{20, 5.5, 10, 0}));
  // Entry 0 of these tables is skipped: the rates count from 1.
  EXPECT_EQ((std::vector<double>(g.montants_regroupes.begin() + 1, g.montants_regroupes.begin() + 5)),
            (std::vector<double>{6, 5, 4, 0}));
}

// ---- Payment text ----

TEST_F(DocumentsTest, PaymentTextFromTheFieldOrTheAnnex) {
  // The annex numbers start at 1; thirteen of them make sure that 000012 is looked up by number
  // and is not just the last one.
  for (int n = 1; n <= 13; ++n)
    ASSERT_EQ(mm_ficajo::ajoute_annexe_reglement("Caisse", n, "  CHQ" + std::to_string(n) + ".00|  "), n);
  struct Cas {
    std::string champ, texte;
  } cas[] = {
      {"ESP", "ESP" + std::string(25, ' ')},
      {"ESP20.00|CB 5.50|", txt::pad_right("ESP20.00|CB 5.50|", 28)},
      {"##FICA:000012##", "CHQ12.00|"},
      {"##FICA:", ""},
      {"##FICA:0##", ""},
  };
  for (const auto& c : cas) {
    g.ligne_journal.detail_reglement = c.champ;
    // A reference without a usable number still returns true and empties the text left by the case
    // before.
    EXPECT_TRUE(IMP_LIST::lit_texte_fica());
    EXPECT_EQ(g.espece_code, c.texte) << c.champ;
  }
}

}  // namespace
