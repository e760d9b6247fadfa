// The four files of an export: the FEC's fields and encoding, the comma-separated and journal
// forms giving the same totals per account, and a journal left as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "common/base/text.h"
#include "tests/accounting_export/fixture.h"
#include "till/accounting_export/fichiers_compta.h"

namespace {

namespace fc = fichiers_compta;
constexpr const char* kJourF = "15-03-2026";

// Binary mode keeps line ends and accented bytes as they are on disk. A file that can't be opened
// gives an empty string.
std::string lit(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The last line ends with CR LF too, so the split leaves one empty piece at the end, which is
// dropped; empty lines elsewhere stay and would fail the field counts.
std::vector<std::string> lignes(const std::string& texte) {
  std::vector<std::string> v = txt::split(texte, "\r\n");
  if (!v.empty() && v.back().empty()) v.pop_back();
  return v;
}

class FichiersCompta : public ComptaTest {
 protected:
  ecritures_compta::Export e;
  // The base class must run first, since it fills r and g, which are then changed here. These
  // changes must in turn come before calcule, which takes r and builds the entry that the tests
  // write out. The labels hold a separator, line ends, an accent and a euro sign, to show what
  // each format makes of them.
  void SetUp() override {
    ComptaTest::SetUp();
    r.journal_libelle = "Ventes | caisse\r\n€";
    g.tab_noms_taux[1] = "B Bar à 2€";
    // The return of 12.00 at 20 % splits into 10.00 of sales and 2.00 of VAT, which leaves family
    // B with a balance on the debit side.
    journal({vente(kJourF, "A", 1481.4), total(kJourF, 1, "CB ", 1481.4),
             vente(kJourF, "B", -12), total(kJourF, 2, "ESP", -12),
             total(kJourF, 3, "SCA", 100, "", "Fond de caisse\r|")});
    e = ecritures_compta::calcule(kJourF, kJourF, kJourF, r);
    ASSERT_EQ(e.ecritures.size(), 1u);
  }
};

TEST(MontantsCompta, DecimalsOfTheAmountFormat) {
  // Globals are shared by the tests of the program, so they are reset before the amount format is
  // set.
  g = Globals{};
  g.format_montant = "0.00";
  EXPECT_EQ(fc::montant_fec(123450), "1234,50");
  // montant_fec drops the sign, because the column, debit or credit, carries it; montant_point
  // keeps it. With the format "0" there are no cents: 17 stays 17 and does not become 0,17.
  EXPECT_EQ(fc::montant_fec(-5), "0,05");
  EXPECT_EQ(fc::montant_point(-123405), "-1234.05");
  g.format_montant = "0";
  EXPECT_EQ(fc::montant_fec(17), "17");
  // In ISO 8859-15 the byte A4 is the euro sign, so the currency sign ¤ has no place there and
  // becomes a question mark.
  EXPECT_EQ(fc::iso8859_15("€ Œuvre ¤"), "\xA4 \xBCuvre ?");
}

TEST_F(FichiersCompta, TheFecHoldsEighteenFieldsPerLineInIso885915) {
  const std::vector<std::string> l = lignes(fc::fec(e, r));
  ASSERT_GE(l.size(), 2u);
  EXPECT_EQ(l[0],
            "JournalCode|JournalLib|EcritureNum|EcritureDate|CompteNum|CompteLib|CompAuxNum|CompAuxLib|PieceRef|"
            "PieceDate|EcritureLib|Debit|Credit|EcritureLet|DateLet|ValidDate|Montantdevise|Idevise");
  bool debit_famille = false;
  for (size_t i = 1; i < l.size(); ++i) {
    const std::vector<std::string> c = txt::split(l[i], "|");
    ASSERT_EQ(c.size(), 18u) << l[i];
    EXPECT_EQ(c[0], "VE");
    // The bar, the CR and the LF each become one blank, so that no label can add a field or a
    // line: " | " gives three blanks and the line end two.
    EXPECT_EQ(c[1], "Ventes   caisse  \xA4");
    EXPECT_EQ(c[2], "1");
    EXPECT_EQ(c[3], "20260315");
    EXPECT_EQ(c[8], "Z20260315");
    EXPECT_EQ(c[9], "20260315");
    EXPECT_EQ(c[15], "20260315");
    EXPECT_TRUE(c[11] == "0,00" || c[12] == "0,00") << l[i];
    if (c[4] == "707200") {
      EXPECT_EQ(c[5], "Ventes Bar \xE0 2\xA4");
      EXPECT_EQ(c[11], "10,00");  // a negative family balance goes to the debit
      debit_famille = true;
    }
    if (c[4] == "580000") {
      // Here the replaced characters are at the end of the label, and the blanks they leave are
      // trimmed.
      EXPECT_EQ(c[10], "Fond de caisse");
    }
    if (c[4] == "511000") {
      EXPECT_EQ(c[11], "1481,40");
    }
  }
  // Without this flag the checks on 707200 would pass unnoticed if the account had no line at all.
  EXPECT_TRUE(debit_famille);
}

TEST_F(FichiersCompta, EveryFileGivesTheFecsTotalsPerAccount) {
  std::map<std::string, std::pair<std::string, std::string>> fec;
  std::map<std::string, std::pair<long long, long long>> m = comptes(e.ecritures[0]);
  // The reference comes from the entry's own lines, not from the text of the FEC, and is put in
  // the decimal form of the comma-separated files.
  for (const auto& [compte, dc] : m) fec[compte] = {fc::montant_point(dc.first), fc::montant_point(dc.second)};

  std::map<std::string, std::pair<std::string, std::string>> detail, resume;
  const std::vector<std::string> d = lignes(fc::csv_detail(e, r));
  // The literals are cut after \xE9 because a hexadecimal escape takes every hex digit that
  // follows, and the b or d would be read as part of it.
  EXPECT_EQ(d[0], "Date,Journal,Compte,Libell\xE9 du compte,D\xE9" "bit,Cr\xE9" "dit");
  for (size_t i = 1; i < d.size(); ++i) {
    const auto c = txt::split(d[i], ",");
    ASSERT_EQ(c.size(), 6u) << d[i];
    EXPECT_EQ(c[0], kJourF);
    // This is an assignment, not a sum: a second line for the same account would replace the
    // first.
    detail[c[2]] = {c[4], c[5]};
  }
  const std::vector<std::string> s = lignes(fc::csv_resume(e));
  for (size_t i = 1; i < s.size(); ++i) {
    const auto c = txt::split(s[i], ",");
    ASSERT_EQ(c.size(), 4u) << s[i];
    resume[c[0]] = {c[2], c[3]};
  }
  std::map<std::string, std::pair<long long, long long>> journal;
  for (const std::string& l : lignes(fc::journal(e, r))) {
    // The journal has fixed columns: the account in 20 characters from offset 11, D or C at offset
    // 143, then the amount up to the end. Amounts are rounded back to cents, since a product such
    // as 1481.40 * 100 may fall just beside the whole number.
    ASSERT_EQ(l.size(), 159u) << l;
    const std::string compte = txt::trim(l.substr(11, 20));
    const long long x = std::llround(txt::val(l.substr(144)) * 100);
    (l[143] == 'D' ? journal[compte].first : journal[compte].second) += x;
  }
  EXPECT_EQ(detail, fec);
  EXPECT_EQ(resume, fec);
  EXPECT_EQ(journal, m);
}

// Families and rates sharing one account still have a line each, under their own names in the
// comma-separated files and in each FEC line's label; the FEC names the account once.
TEST_F(FichiersCompta, FamiliesAndRatesOnOneAccountKeepALineEachUnderTheirOwnNames) {
  ecritures_compta::Reglages commun;
  // With VAT taken out, 43.22 at 5.5 % gives 40.97 and 2.25, 18.08 at 20 % gives 15.07 and 3.01,
  // and 1.20 gives 1.00 and 0.20. The two amounts at 20 % share one VAT line of 3.21. The 16th, at
  // zero, yields no entry.
  journal({vente(kJourF, "C", 43.22), vente(kJourF, "B", 18.08), vente(kJourF, "A", 1.2), total(kJourF, 1, "ESP", 62.5),
           total("16-03-2026", 2, "ESP", 0), vente("17-03-2026", "A", 2), total("17-03-2026", 3, "ESP", 2)});
  const auto ex = ecritures_compta::calcule(kJourF, "17-03-2026", "17-03-2026", commun);
  ASSERT_EQ(ex.ecritures.size(), 2u);
  std::map<std::string, std::string> detail;  // label -> credit
  for (const std::string& l : lignes(fc::csv_detail(ex, commun))) {
    const auto c = txt::split(l, ",");
    if (c[0] == kJourF) detail[c[2] + " " + c[3]] = c[5];
  }
  EXPECT_EQ(detail["707000 Ventes Livres"], "40.97");
  // The comma-separated files write the euro sign as 80, its Windows-1252 byte, where the FEC has
  // A4.
  EXPECT_EQ(detail["707000 Ventes Bar \xE0 2\x80"], "15.07");
  EXPECT_EQ(detail["707000 Ventes Epicerie"], "1.00");
  EXPECT_EQ(detail["445710 TVA collect\xE9" "e 5.50 %"], "2.25");  // a comma would split the cell
  EXPECT_EQ(detail["445710 TVA collect\xE9" "e 20.00 %"], "3.21");

  // The FEC as an accountant's tool reads it: one label per account, entries numbered without a
  // gap, each balanced; the family of each sales line in its EcritureLib.
  std::vector<std::string> numeros;
  std::set<std::string> ventes;
  std::map<std::string, std::set<std::string>> libelles;
  std::map<std::string, long long> soldes;
  for (const std::string& l : lignes(fc::fec(ex, commun))) {
    const auto c = txt::split(l, "|");
    if (c[2] == "EcritureNum") continue;
    if (c[4] == "707000" && c[3] == "20260315") ventes.insert(c[5] + " | " + c[10] + " " + c[12]);
    // A number is added only when it differs from the previous line's, so an entry whose lines
    // were not together would appear twice.
    if (numeros.empty() || numeros.back() != c[2]) numeros.push_back(c[2]);
    libelles[c[4]].insert(c[5]);
    // The FEC's decimal comma becomes a point before val reads it. Credit less debit must come to
    // 0 for each entry number.
    soldes[c[2]] += std::llround(txt::val(txt::replace(c[12], ",", ".")) * 100) -
                    std::llround(txt::val(txt::replace(c[11], ",", ".")) * 100);
  }
  EXPECT_EQ(ventes, (std::set<std::string>{"Ventes | Caisse du 15/03/2026 - Ventes Livres 40,97",
                                           "Ventes | Caisse du 15/03/2026 - Ventes Bar \xE0 2\xA4 15,07",
                                           "Ventes | Caisse du 15/03/2026 - Ventes Epicerie 1,00"}));
  for (const auto& [compte, l] : libelles) EXPECT_EQ(l.size(), 1u) << compte;
  EXPECT_EQ(*libelles["445710"].begin(),
            "TVA collect\xE9"
            "e");
  EXPECT_EQ(numeros, (std::vector<std::string>{"1", "2"}));
  for (const auto& [numero, solde] : soldes) EXPECT_EQ(solde, 0) << numero;
  // Labels have a limited width in the journal, and a VAT line must still show its rate.
  for (const std::string& l : lignes(fc::journal(ex, commun)))
    if (txt::instr(l, "TVA") > 0) EXPECT_NE(txt::instr(l, " %"), 0) << l;
}

TEST_F(FichiersCompta, FilesAreWrittenTheFecOnlyWithASiren) {
  const std::string sortie = dossier.path() + "export";
  std::filesystem::create_directory(sortie);
  const auto avant = lit(g.chemin_donnees + CAISSE::nom_journal);
  fc::Ecrits w = fc::ecrit(sortie, kJourF, e, r);
  EXPECT_TRUE(w.erreurs.empty());
  EXPECT_EQ(w.fichiers.back(), "123456789FEC20260315.txt");
  EXPECT_EQ(w.fichiers.size(), 4u);
  EXPECT_NE(lit(sortie + "/" + w.fichiers[0]).find("Ventes Bar \xE0 2\x80"), std::string::npos);
  // The FEC comes last in the list, and on disk it equals the text of fec byte for byte.
  EXPECT_EQ(lit(sortie + "/" + w.fichiers[3]), fc::fec(e, r));
  EXPECT_EQ(lit(g.chemin_donnees + CAISSE::nom_journal), avant);

  r.siren = "12345678A";
  // The file from the first call is deleted so that the check below tells whether the second call
  // creates it. The other three files are still written.
  std::filesystem::remove(sortie + "/123456789FEC20260315.txt");
  w = fc::ecrit(sortie, kJourF, e, r);
  EXPECT_EQ(w.fichiers.size(), 3u);
  EXPECT_EQ(w.erreurs, std::vector<std::string>{"Le numéro SIREN doit compter 9 chiffres : le fichier FEC n'est pas créé."});
  EXPECT_FALSE(std::filesystem::exists(sortie + "/123456789FEC20260315.txt"));

  w = fc::ecrit(dossier.path() + "absent", kJourF, e, r);
  EXPECT_EQ(w.fichiers.size(), 0u);
  // The SIREN is still invalid here, so its message makes one of the four errors and the three
  // other files the rest.
  EXPECT_EQ(w.erreurs.size(), 4u);
}

}  // namespace
