// Month and year closures over a small journal: the record, the parameter, the trace, the
// periods that count, and a journal that cannot be read leaving the period unclosed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/closures/CAISSE_clotures.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/framework/form97.h"
#include "common/integrity/Modclclry.h"
#include "common/stores/CAIS_INI.h"
#include "platform/ui/headless.h"
#include "tests/support/sous_defauts.h"
#include "tests/support/tempdir.h"

namespace {

namespace fs = std::filesystem;

// One journal line as a test writes it. In the expected totals below, lines of type "T" with a
// ticket number count, while the "L" lines and the "SCA" lines with ticket 0 stay out.
struct Ligne {
  const char* date;
  const char* type;
  const char* code;
  double montant;
  int32_t ticket;
};

// In journal order: a sale line, a cash movement and lines on both sides of March 2024.
const std::vector<Ligne> echantillon = {
    {"28-02-2024", "T", "ESP", 10.00, 5}, {"01-03-2024", "L", "A", 20.00, 6},
    {"01-03-2024", "T", "CB ", 20.00, 6}, {"15-03-2024", "T", "SCA", 100.00, 0},
    {"31-03-2024", "T", "ESP", 5.50, 7},  {"01-04-2024", "T", "ESP", 3.00, 8},
};

// Gives each test its own data and program folders, a fixed clock and an answered message box. A
// test writes a journal, runs a closure, then compares the closure journals, the parameters, the
// trace file and the messages.
class Clotures : public ::testing::Test {
 protected:
  testsupport::TempDir donnees, programme;
  ui::HeadlessScope host;
  std::vector<std::string> messages;

  void SetUp() override {
    // The globals outlive a test, so they are reset before the folders and formats are set;
    // otherwise a value left by the test before could change the result.
    g = Globals{};
    g.chemin_donnees = donnees.path();
    g.chemin_programme = programme.path();
    g.format_montant = "0.00";
    g.utilisateur_courant = 1;
    dates::set_clock([] { return dates::DateTime{{2024, 5, 2}, 9, 30, 0}; });
    ASSERT_TRUE(CAIS_INI::ouvre_parametres());
    // The text is copied before Return is pressed, so messages keeps the boxes in the order they
    // appeared. The same handler serves later boxes too: a month closure shows two.
    host->respond("form97", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      d.key(ui::vbKeyReturn);
    }, -1);
  }
  // The files are closed here because the temporary folders are members, destroyed after TearDown
  // has run. The clock is shared by the whole process and must not stay fixed for other tests.
  void TearDown() override {
    CAIS_INI::ferme_parametres();
    CAISSE::fichier_journal().close();
    CAISSE::fichier_complement().close();
    dates::set_clock(nullptr);
  }

  // The journal as the till leaves it: record 1 counts `annonce` lines (the lines by default).
  void ecrit_journal(const std::vector<Ligne>& lignes, long annonce = -1) {
    recfile::File f(donnees.file(CAISSE::nom_journal), enr_journal_ventes::size);
    enr_journal_ventes entete;
    // Record 1 reuses the ticket number field for the count of lines. With the default of -1 it is
    // the real count, 6 for the sample; a test can announce 40 to make the count disagree with the
    // file.
    entete.num_ticket = static_cast<int32_t>(annonce < 0 ? static_cast<long>(lignes.size()) : annonce);
    entete.write(f, 1);
    // Lines start at record 2, so line n sits in record n + 1.
    long k = 2;
    for (const Ligne& l : lignes) {
      enr_journal_ventes e;
      e.date = l.date;
      e.type = l.type;
      e.code = l.code;
      e.montant = l.montant;
      e.num_ticket = l.ticket;
      e.libelle = std::string("Ligne ") + l.date;
      e.write(f, k++);
    }
  }

  // Code and message of each entry of a closure journal.
  static std::vector<std::pair<std::string, std::string>> entrees(bool (*ouvre)()) {
    // The calls that count and read entries name no journal: they work on the one opened last, so
    // the opening must come just before them. Characters 3 to 14 of an entry are left out of the
    // result.
    std::vector<std::pair<std::string, std::string>> out;
    ouvre();
    for (long k = 1; k <= Modclclry::nombre_entrees_journal(); ++k) {
      const std::string e = Modclclry::lit_entree_journal(std::to_string(k));
      out.emplace_back(txt::left(e, 2), txt::mid(e, 15));
    }
    return out;
  }
  // A parameter is read back filled with blanks to 20 characters, so expected values are filled
  // the same way.
  static std::string p20(const std::string& v) { return txt::pad_right(v, 20); }
};

TEST_F(Clotures, MonthClosureRecordsTheMonthAndItsTrace) {
  ecrit_journal(echantillon);
  std::string mois = "03-2024";
  CAISSE::cloture_mensuelle(mois);

  // After the period come the total and count before it (10.00, 1), the count, first and last
  // ticket within it (2, 6, 7), its total (20.00 + 5.50 = 25.50) and the running total (10.00 +
  // 25.50 = 35.50).
  const std::string attendu = "03-2024|10.00|1|2|6|7|25.50|35.50|Ut:01|";
  auto m = entrees(Modclclry::ouvre_journal_mensuel);
  // The size is asserted first because m[0] on an empty vector is undefined.
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].first, "AA");
  EXPECT_EQ(m[0].second, attendu);
  EXPECT_TRUE(entrees(Modclclry::ouvre_journal_annuel).empty());
  EXPECT_EQ(CAIS_INI::lit_parametre(CAISSE::p_dernier_mois_clos), p20("#V#03-2024"));
  // The sample's lines carry no seal: every line, of any day, is named.
  const std::string sceaux = "sceaux invalides, 6 ligne(s) : 1, 2, 3, 4, 5, 6";
  EXPECT_EQ(messages, (std::vector<std::string>{"La clôture a été effectuée !",
                                                "Contrôle des sceaux du journal des ventes : " + sceaux + "."}));
  Modclclry::ouvre_journal_evenements();
  EXPECT_EQ(txt::mid(Modclclry::lit_entree_journal("0"), 15), "Clôture mensuelle 03-2024 : " + sceaux);

  // One trace line per counted line of the month: first, last, count, ticket, label, line, date.
  const std::string trace = testsupport::read_all(donnees.file(CAISSE::nom_trace_cloture));
  const std::string libelle = txt::pad_right("Ligne 01-03-2024", 40);
  EXPECT_EQ(trace, "6 6 1 6 " + libelle + " 3 01-03-2024\r\n"
                   "6 7 2 7 " + txt::pad_right("Ligne 31-03-2024", 40) + " 5 31-03-2024\r\n"
                   "ATTENTION : " + sceaux + "\r\n"
                   "----\r\n#MM#AA" + attendu + "\r\n");

  // A second run of the same month appends a second record.
  CAISSE::cloture_mensuelle(mois);
  EXPECT_EQ(entrees(Modclclry::ouvre_journal_mensuel).size(), 2u);
}

TEST_F(Clotures, YearClosureRecordsTheYearWithoutTrace) {
  ecrit_journal(echantillon);
  std::string annee = "2024";
  CAISSE::cloture_annuelle(annee);

  auto a = entrees(Modclclry::ouvre_journal_annuel);
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0].first, "AA");
  // All four counted lines fall in 2024: 10.00 + 20.00 + 5.50 + 3.00 = 38.50, with nothing before
  // them. The line of April, outside the month closed in the test above, counts here.
  EXPECT_EQ(a[0].second, "2024|0.00|0|4|5|8|38.50|38.50|Ut:01|");
  EXPECT_TRUE(entrees(Modclclry::ouvre_journal_mensuel).empty());
  EXPECT_EQ(CAIS_INI::lit_parametre(CAISSE::p_derniere_annee_close), p20("#V#2024"));
  EXPECT_EQ(CAIS_INI::lit_parametre(CAISSE::p_dernier_mois_clos), p20(""));
  EXPECT_FALSE(fs::exists(donnees.file(CAISSE::nom_trace_cloture)));
  EXPECT_EQ(messages, std::vector<std::string>{"La clôture a été effectuée !"});
}

TEST_F(Clotures, WhichLinesFallBeforeInOrOutsideThePeriod) {
  // The dates sit on both sides of each year's end, to show that the first and last days belong to
  // their period. The last line is older than those before it, but its type keeps it out.
  std::vector<Ligne> lignes = {
      {"31-12-2021", "T", "ESP", 1.00, 1}, {"15-06-2022", "T", "CB ", 2.00, 2},
      {"01-01-2023", "T", "ESP", 4.00, 3}, {"31-12-2023", "T", "SCA", 50.00, 0},
      {"31-12-2023", "T", "CHQ", 8.00, 4}, {"01-01-2024", "T", "ESP", 16.00, 5},
      {"30-11-2023", "L", "A", 99.00, 3},
  };
  ecrit_journal(lignes);
  struct Cas {
    const char* periode;
    const char* attendu;
  } cas[] = {
      {"2023", "#AA#AA2023|3.00|2|2|3|4|12.00|15.00|Ut:01|"},
      {"2022", "#AA#AA2022|1.00|1|1|2|2|2.00|3.00|Ut:01|"},
      {"12-2023", "#MM#AA12-2023|7.00|3|1|4|4|8.00|15.00|Ut:01|"},
      {"02-2023", "#MM#AA02-2023|7.00|3|0|0|0|0.00|7.00|Ut:01|"},  // a month without tickets
  };
  for (const Cas& c : cas) {
    // The totals start afresh for each case, so nothing adds up from one period to the next.
    CAISSE::TotauxCloture t;
    std::string erreur;
    const std::string periode = c.periode;
    // Seven characters make a month such as "12-2023", four make a year. For that month, 1.00 +
    // 2.00 + 4.00 = 7.00 comes before and 8.00 falls within, which gives 15.00.
    const bool mois = periode.size() == 7;
    ASSERT_TRUE(mois ? CAISSE::calcule_cloture_mensuelle(periode, t, erreur)
                     : CAISSE::calcule_cloture_annuelle(periode, t, erreur))
        << erreur;
    EXPECT_EQ(CAISSE::texte_cloture(mois ? "#MM#" : "#AA#", periode, t), c.attendu) << periode;
  }
}

TEST_F(Clotures, AMonthWithoutTicketIsStillRecorded) {
  ecrit_journal(echantillon);
  std::string mois = "06-2024";
  CAISSE::cloture_mensuelle(mois);
  auto m = entrees(Modclclry::ouvre_journal_mensuel);
  ASSERT_EQ(m.size(), 1u);
  // The four counted lines all come before June, so they make up the earlier total and the running
  // total alike, and the month's own fields are zero.
  EXPECT_EQ(m[0].second, "06-2024|38.50|4|0|0|0|0.00|38.50|Ut:01|");
  EXPECT_EQ(CAIS_INI::lit_parametre(CAISSE::p_dernier_mois_clos), p20("#V#06-2024"));
}

TEST_F(Clotures, AJournalThatCannotBeReadLeavesThePeriodUnclosed) {
  // When the helper answers false the test returns here and passes without checking anything.
  if (!testsupport::poursuit_aux_lectures_refusees(CAISSE_ECRITURE_ECHOUEE)) return;
  // Earlier periods are stored first, so that a parameter left alone can be told from one that was
  // blanked or moved on.
  CAIS_INI::ecrit_parametre(CAISSE::p_dernier_mois_clos, "#V#02-2024");
  CAIS_INI::ecrit_parametre(CAISSE::p_derniere_annee_close, "#V#2023");
  // Three ways for the reading to fail. In the last, the limit of three record sizes leaves the
  // header and two lines readable.
  struct Cas {
    const char* nom;
    std::function<void()> prepare;
  } cas[] = {
      {"count beyond the records", [&] { ecrit_journal(echantillon, 40); }},
      {"not a file", [&] { fs::create_directory(donnees.file(CAISSE::nom_journal)); }},
      // The share stops answering past the second line: the lines after it would count as none.
      {"reads refused",
       [&] {
         ecrit_journal(echantillon);
         ::setenv("CAISSE_ECHEC_DES", std::to_string(3 * enr_journal_ventes::size).c_str(), 1);
         ::setenv("CAISSE_ECHEC_FICHIERS", CAISSE::nom_journal, 1);
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The case before may have left a folder under the journal's name, so whatever stands there is
    // removed, file or folder.
    fs::remove_all(donnees.file(CAISSE::nom_journal));
    c.prepare();
    messages.clear();
    std::string mois = "03-2024", annee = "2024";
    CAISSE::cloture_mensuelle(mois);
    CAISSE::cloture_annuelle(annee);
    ::unsetenv("CAISSE_ECHEC_FICHIERS");
    // One message for the month and one for the year: the first failure does not stop the second
    // attempt.
    ASSERT_EQ(messages.size(), 2u);
    for (const std::string& m : messages)
      EXPECT_TRUE(txt::starts_with(m, "La clôture n'a pas été effectuée : le journal des ventes")) << m;
    EXPECT_TRUE(entrees(Modclclry::ouvre_journal_mensuel).empty());
    EXPECT_TRUE(entrees(Modclclry::ouvre_journal_annuel).empty());
    EXPECT_EQ(CAIS_INI::lit_parametre(CAISSE::p_dernier_mois_clos), p20("#V#02-2024"));
    EXPECT_EQ(CAIS_INI::lit_parametre(CAISSE::p_derniere_annee_close), p20("#V#2023"));
    EXPECT_FALSE(fs::exists(donnees.file(CAISSE::nom_trace_cloture)));
  }
}

TEST_F(Clotures, APeriodThatIsNoneIsRefused) {
  ecrit_journal(echantillon);
  // A month over 12, a missing leading zero, a wrong separator and an empty text. The journal
  // itself is good, so the refusal comes from the period alone.
  for (std::string mois : {"13-2024", "3-2024", "03/2024", ""}) {
    messages.clear();
    CAISSE::cloture_mensuelle(mois);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(txt::starts_with(messages[0], "La clôture n'a pas été effectuée : le mois")) << messages[0];
  }
  std::string annee = "24";
  CAISSE::cloture_annuelle(annee);
  EXPECT_TRUE(entrees(Modclclry::ouvre_journal_mensuel).empty());
  EXPECT_TRUE(entrees(Modclclry::ouvre_journal_annuel).empty());
}

}  // namespace
