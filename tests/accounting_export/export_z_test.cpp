// A day written as the till writes it and closed by a Z: its export matches the Z's figures and
// leaves every file of the data folder as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "common/base/text.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/datafile_records.h"
#include "tests/documents/rapports_fixture.h"
#include "till/accounting_export/ecritures_compta.h"
#include "till/accounting_export/fichiers_compta.h"

namespace {

constexpr const char* kJourZ = "05-01-2025";

class ExportZ : public RapportsTest {
 protected:
  // The amount at the end of the Z's line that holds `texte`.
  static double montant_z(const std::vector<std::string>& z, const std::string& texte) {
    // The first line holding the text wins, and its amount is read from its last ten characters. A
    // text that is absent adds a non-fatal failure and gives 0, so the caller's other checks still
    // run.
    for (const std::string& l : z)
      if (txt::instr(l, texte) > 0) return txt::val(txt::right(l, 10));
    ADD_FAILURE() << texte << " absent du Z";
    return 0;
  }
  // Takes the whole content of each file, read as binary and keyed by file name, so that comparing
  // two snapshots shows a file added, removed or changed by a single byte.
  std::map<std::string, std::string> fichiers_donnees() const {
    std::map<std::string, std::string> m;
    for (const auto& f : std::filesystem::directory_iterator(data.path())) {
      std::ifstream in(f.path(), std::ios::binary);
      std::stringstream s;
      s << in.rdbuf();
      m[f.path().filename().string()] = s.str();
    }
    return m;
  }
};

TEST_F(ExportZ, TheDaysEntryMatchesItsZ) {
  // The number returned must be 1 because ticket 4's total points to this record with
  // "##FICA:000001##". Its two parts, 12.00 by card and 10.00 by cheque, make 22.00 of the
  // ticket's 30.00.
  ASSERT_EQ(mm_ficajo::ajoute_annexe_reglement("Caisse", 4, "CB 12.00|CHQ10.00|"), 1);
  LigneJournal facturee = total(10, "ESP", 24);
  facturee.l.taux_tva = 1;
  LigneJournal retrait = total(9, "SCA", -50);
  retrait.l.libelle = "Retrait banque";
  ASSERT_GT(ecrit_journal({
                vente(1, "Coca", "A", 10), vente(1, "Riz", "B", 5.5), total(1, "ESP", 15.5),
                vente(2, "Coca", "A", 20), total(2, "CB ", 20),
                vente(3, "Coca", "A", 12), total(3, "CHQ", 12),
                vente(4, "Coca", "A", 30), total(4, "#M#", 30, "##FICA:000001##"),
                vente(5, "Coca", "A", -5), total(5, "ESP", -5),
                vente(6, "Coca", "A", 40), total(6, "CRE", 40),
                vente(7, "(Regl:CREDIT:40.00)", "A", 0), total(7, "ESP", 40),
                vente(8, "Riz", "B", 11), vente(8, "Avoir", "A", -6, "", "", "8888880000004"), total(8, "ESP", 5),
                retrait,
                vente(10, "Coca", "A", 24), facturee,
            }),
            0);
  {
    // The invoice sits in record 2, after tete in record 1. Its nb_fiches of 10 is the number of
    // the invoiced ticket and its credit_max holds the day; the label "Facture 10 DUPONT SA"
    // expected below takes its name from here. The inner block ends f's lifetime before the Z and
    // the export run.
    recfile::File f;
    ASSERT_TRUE(f.open(data.path() + CAISSE::nom_factures_periode("0125"), enr_fiche::size));
    enr_fiche tete, fa;
    tete.nb_fiches = 1;
    fa.code = "0042";
    fa.nom = "DUPONT SA";
    fa.nb_fiches = 10;
    fa.credit_max = kJourZ;
    ASSERT_TRUE(tete.write(f, 1) && fa.write(f, 2));
  }
  // The Z comes before the snapshot in avant, so a file it writes is not held against calcule.
  const std::vector<std::string> z = rapport('Z', kJourZ);

  ecritures_compta::Reglages r;
  // Families A and B and both rates get accounts of their own, so that each figure of the Z can be
  // compared with one account.
  r.familles.fill("707000");
  r.familles[0] = "707100";
  r.familles[1] = "707200";
  r.taux["20.00"] = "445712";
  r.taux["5.50"] = "445711";
  const auto avant = fichiers_donnees();
  const auto e = ecritures_compta::calcule(kJourZ, kJourZ, kJourZ, r);
  EXPECT_EQ(fichiers_donnees(), avant);
  ASSERT_EQ(e.ecritures.size(), 1u);
  EXPECT_TRUE(e.messages.empty());

  std::map<std::string, std::pair<double, double>> c;  // debit, credit
  long long solde = 0;
  bool facture = false;
  for (const auto& l : e.ecritures[0].lignes) {
    // Amounts are signed cents, negative for a debit and positive for a credit, so a balanced
    // entry sums to exactly 0. The two sides are kept apart in c, in currency units, because
    // netting them would hide movements that cancel out.
    solde += l.montant;
    (l.montant < 0 ? c[l.compte].first : c[l.compte].second) += std::llabs(l.montant) / 100.0;
    if (l.piece == "10") {
      EXPECT_EQ(l.libelle, "Facture 10 DUPONT SA");
      facture = true;
    }
  }
  EXPECT_EQ(solde, 0);
  EXPECT_TRUE(facture);
  // The credit note used (-6.00 at 20 %) is on 419, not among the sales.
  double base20 = 0, tva20 = 0, base55 = 0, tva55 = 0;
  for (const std::string& l : z) {
    // After trimming, position 4 is the first character behind "HT:", where the base begins; the
    // VAT is in the last nine characters. The 5.50 rate is searched with a blank after the
    // bracket, as the Z pads it to the width of 20.00.
    const std::string t = txt::trim(l);
    if (!txt::starts_with(t, "HT:")) continue;
    const double base = txt::val(txt::mid(t, 4)), tva = txt::val(txt::right(t, 9));
    if (txt::instr(t, "(20.00 %)")) {
      base20 = base;
      tva20 = tva;
    }
    if (txt::instr(t, "( 5.50 %)")) {
      base55 = base;
      tva55 = tva;
    }
  }
  // The 6.00 includes its VAT, so it can be added back only to base and VAT together. At 5.5 % no
  // credit note intervenes, and the two are checked separately.
  EXPECT_NEAR(c["707100"].second + c["445712"].second, base20 + tva20 + 6, 1e-9);
  EXPECT_NEAR(c["707200"].second, base55, 1e-9);
  EXPECT_NEAR(c["445711"].second, tva55, 1e-9);
  EXPECT_NEAR(c["419100"].first, 6, 1e-9);
  EXPECT_NEAR(c["530000"].first, montant_z(z, "x Esp"), 1e-9);
  EXPECT_NEAR(c["511200"].first, montant_z(z, "x Ch"), 1e-9);
  EXPECT_NEAR(c["511000"].first, montant_z(z, "x Carte"), 1e-9);
  // Ticket 6 puts 40.00 on credit and ticket 7 pays 40.00 back, so the account's net is 0 and only
  // its two sides show both movements.
  EXPECT_NEAR(c["411000"].first, montant_z(z, "Crédits accordés"), 1e-9);
  EXPECT_NEAR(c["411000"].second, montant_z(z, "Règlement Crédits"), 1e-9);
  EXPECT_NEAR(c["580000"].first, 50, 1e-9);
}

// Days closed one by one: a ticket across midnight, a card day, a day whose tickets net to zero
// and a cheque day. Each day's entry equals its Z; the period exported at once numbers its
// entries without a gap and adds up to the days exported apart.
TEST_F(ExportZ, DaysExportedApartAddUpToThePeriodAndEachEqualsItsZ) {
  // Ticket 2 starts on the 4th with 17.00 and ends on the 5th with 6.00 and its total of 23.00, so
  // dating it by line or by total gives days that differ by 17.00. On the 6th, the sale of 5.00
  // and the return of 5.00 cancel out.
  ASSERT_GT(ecrit_journal({
                le(vente(1, "Coca", "A", 10), "04-01-2025"), le(total(1, "ESP", 10), "04-01-2025"),
                le(vente(2, "Coca", "A", 17), "04-01-2025"), vente(2, "Riz", "B", 6), total(2, "ESP", 23),
                vente(3, "Coca", "A", 4), total(3, "CB ", 4),
                le(vente(4, "Coca", "A", 5), "06-01-2025"), le(total(4, "ESP", 5), "06-01-2025"),
                le(vente(5, "Coca", "A", -5), "06-01-2025"), le(total(5, "ESP", -5), "06-01-2025"),
                le(vente(6, "Riz", "B", 11), "07-01-2025"), le(total(6, "CHQ", 11), "07-01-2025"),
            }),
            0);
  ecritures_compta::Reglages r;
  struct Cas {
    const char* jour;
    const char* mode;  // the Z's payment line, "" for none
    const char* compte;
  } cas[] = {{"04-01-2025", "x Esp", "530000"},
             {"05-01-2025", "x Carte", "511000"},
             {"06-01-2025", "", ""},
             {"07-01-2025", "x Ch", "511200"}};
  std::map<std::string, long long> jour_par_jour;
  for (const Cas& c : cas) {
    // Each pass closes one day, in date order, and then exports it alone. The 6th is closed like
    // the others, but has no entry to compare.
    const std::vector<std::string> z = rapport('Z', c.jour);
    const auto e = ecritures_compta::calcule(c.jour, c.jour, c.jour, r);
    if (*c.mode == 0) {
      EXPECT_TRUE(e.ecritures.empty()) << c.jour;
      continue;
    }
    ASSERT_EQ(e.ecritures.size(), 1u) << c.jour;
    double ventes = 0, reglement = 0;
    long long solde = 0;
    for (const auto& l : e.ecritures[0].lignes) {
      solde += l.montant;
      jour_par_jour[l.compte] += l.montant;
      // These settings keep their default accounts, so sales are picked by prefix: bases on 7 and
      // VAT on 4457. Together they give the amount with VAT that the Z totals.
      if (txt::starts_with(l.compte, "7") || txt::starts_with(l.compte, "4457")) ventes += l.montant / 100.0;
      // A payment is a debit, hence negative; subtracting it gives the positive figure printed by
      // the Z.
      if (l.compte == c.compte) reglement -= l.montant / 100.0;
    }
    EXPECT_EQ(solde, 0) << c.jour;
    EXPECT_NEAR(ventes, montant_z(z, "Total de la journée"), 1e-9) << c.jour;
    EXPECT_NEAR(reglement, montant_z(z, c.mode), 1e-9) << c.jour;
  }
  const auto periode = ecritures_compta::calcule("04-01-2025", "07-01-2025", "07-01-2025", r);
  // Four days give three entries, as the 6th has none.
  ASSERT_EQ(periode.ecritures.size(), 3u);
  std::map<std::string, long long> ensemble;
  for (const auto& ec : periode.ecritures)
    for (const auto& l : ec.lignes) ensemble[l.compte] += l.montant;
  // The sums are whole cents, so the comparison is exact, and it also requires the same set of
  // accounts on both sides.
  EXPECT_EQ(ensemble, jour_par_jour);
  std::set<std::string> numeros;
  // The test on 18 fields drops the empty piece after the last line end, and the test on the third
  // field drops the header. The set reduces the many lines of an entry to one number.
  for (const std::string& l : txt::split(fichiers_compta::fec(periode, r), "\r\n"))
    if (const auto c = txt::split(l, "|"); c.size() == 18 && c[2] != "EcritureNum") numeros.insert(c[2]);
  EXPECT_EQ(numeros, (std::set<std::string>{"1", "2", "3"}));
}

}  // namespace
