// The closure history: the closed days of a period from the journal and its tags, many days, a
// journal that cannot be read whole, the remembered period and its 400-day check, the hint, and
// the print and export.
#include <algorithm>
#include <filesystem>

#include "common/base/cp1252.h"
#include "common/base/recfile.h"
#include "common/stores/Module1.h"
#include "platform/print/printer.h"
#include "settings/staff_planning/gescaisclo.h"
#include "tests/staff_planning/journaux_fixture.h"

namespace {

// Builds a sales journal whose closing tags mark the closed days, opens the history form with a
// scripted pilot, and checks the rows produced by the analysis button. The period comes from a
// remembered setting read when the form loads, or from the chooser, so the setting is written
// before opening. Nothing is listed until the analysis is run, and printing and exporting then
// work on the listed days. Other tests damage the journal files and check that the analysis
// reports it without altering them.
class Gescaisclo : public JournauxTest {
 protected:
  void SetUp() override {
    JournauxTest::SetUp();
    // Names are padded to 20 characters, and the grid shows that padding, which is why the
    // expected rows pad them too. Slots 1, 3 and 4 match the user numbers in the tags.
    g.noms_utilisateurs[1] = txt::pad_right("Paul", 20);
    g.noms_utilisateurs[3] = txt::pad_right("Sophie", 20);
    g.noms_utilisateurs[4] = txt::pad_right("Marc", 20);
  }
  void TearDown() override {
    ui::the<gescaisclo>().unload();
    JournauxTest::TearDown();
  }
  void ouvre(const std::function<void(gescaisclo&, ui::Driver&)>& pilote) {
    // A fresh load is needed for the form to take the remembered period written by the test.
    ui::the<gescaisclo>().unload();
    host->respond("gescaisclo", [&](ui::Driver& d) {
      pilote(ui::the<gescaisclo>(), d);
      if (ui::the<gescaisclo>().loaded()) d.click("bt_prog", 0);
    });
    ui::the<gescaisclo>().show_modal();
  }
  // Without a text the line belongs to its day but does not close it; a tag in the text does.
  static LigneJournal ligne(const std::string& date, int32_t ticket, const std::string& texte = "") {
    LigneJournal j = vente(ticket, "Article", "A", 1);
    j.l.date = date;
    j.texte = texte;
    return j;
  }
  static std::string tag(const std::string& date, const std::string& solde, const std::string& util_heure) {
    // The tag runs date, balance, `|`, two-digit user, then time: `0321:45` means user 03 at
    // 21:45.
    return " ~X=SOL" + date + solde + "|" + util_heure + "~";
  }
  static std::string rang(const gescaisclo& f, int r) { return cellules(f.g1, r, 6); }
  static std::vector<std::string> rangs(const gescaisclo& f) {
    std::vector<std::string> v;
    for (int r = 1; r < f.g1.rows() && !f.g1.text_matrix(r, 0).empty(); ++r) v.push_back(rang(f, r));
    return v;
  }
  // A failed ASSERT returns from this helper alone, so the calling test would carry on.
  static void periode_retenue(const std::string& p) { ASSERT_TRUE(Module1::ecrit_reglage_local("DERCLO88", p)); }
  // March 2021 in journal order 07, 05, 06, 04 and a day of February.
  static void mars() {
    // Each day tests one rule. On the 7th the balance `abc` is shown as 0.00. On the 5th the first
    // ticket is 0, shown as "Caisse", and its four lines end at ticket 102. The 6th has no tag and
    // gets no row. The 4th has two tags and the later one wins, giving 200.00 at 19:30 by user 04.
    // The February day lies outside the March period.
    journal({ligne("07-03-2021", 201, tag("07-03-2021", "abc", "0120:00")),
             ligne("05-03-2021", 0), ligne("05-03-2021", 101), ligne("05-03-2021", 102),
             ligne("05-03-2021", 102, tag("05-03-2021", "1234.50", "0321:45")),
             ligne("06-03-2021", 150),
             ligne("04-03-2021", 90, tag("04-03-2021", "100.00", "0118:00")),
             ligne("04-03-2021", 91, tag("04-03-2021", "200.00", "0419:30")),
             ligne("10-02-2021", 80, tag("10-02-2021", "50.00", "0120:00"))});
  }
  const std::vector<std::string> attendus = {
      "07-03-2021|20:00|201|201|1|0.00| 01 : " + txt::pad_right("Paul", 20),
      "05-03-2021|21:45|Caisse|102|4|1234.50| 03 : " + txt::pad_right("Sophie", 20),
      "04-03-2021|19:30|90|91|2|200.00| 04 : " + txt::pad_right("Marc", 20),
  };
};

TEST_F(Gescaisclo, TheAnalysisListsTheClosedDaysNewestFirst) {
  mars();
  periode_retenue("01-03-202131-03-2021");
  ouvre([&](gescaisclo& f, ui::Driver& d) {
    EXPECT_EQ(f.Text1.text() + f.Text2.text(), "01-03-202131-03-2021");
    EXPECT_EQ(cellules(f.g1, 0, 6), "Date|Heure|Premier Ticket|Dernier Ticket|NB de Lignes|Solde|Utilisateur");
    // The remembered period is shown on opening, but the rows wait for the analysis button.
    EXPECT_TRUE(rangs(f).empty());
    d.click("bt_prog", 3);
    EXPECT_EQ(rangs(f), attendus);
    EXPECT_EQ(f.g1.rows(), 51);
  });
  EXPECT_TRUE(messages.empty());
}

TEST_F(Gescaisclo, EveryClosedDayHasItsRow) {
  std::vector<LigneJournal> lignes;
  // Day 0 is 01-01-2021 and day 119 is 30-04-2021 (31 + 28 + 31 + 30 = 120), so the period covers
  // the whole series exactly.
  for (int k = 0; k < 120; ++k) {
    const std::string jour = dates::format(dates::add_days({2021, 1, 1}, k));
    lignes.push_back(ligne(jour, k + 1, tag(jour, "10.00", "0120:00")));
  }
  journal(lignes);
  periode_retenue("01-01-202130-04-2021");
  ouvre([&](gescaisclo& f, ui::Driver& d) {
    d.click("bt_prog", 3);
    // A heading plus 120 days: the grid grows past the 51 rows it has when only three days are
    // listed.
    EXPECT_EQ(f.g1.rows(), 121);
    EXPECT_EQ(f.g1.text_matrix(1, 0), "30-04-2021");
    EXPECT_EQ(f.g1.text_matrix(120, 0), "01-01-2021");
  });
}

TEST_F(Gescaisclo, AJournalThatCannotBeReadWholeIsToldAndKept) {
  mars();
  // Both files are closed first because the test now reads and alters them through handles of its
  // own.
  CAISSE::fichier_journal().close();
  CAISSE::fichier_complement().close();
  const std::string chemin_journal = g.chemin_donnees + CAISSE::nom_journal;
  const std::string complement = g.chemin_donnees + CAISSE::nom_complement;
  const std::string sain = testsupport::read_all(chemin_journal);
  struct Cas {
    const char* nom;
    std::function<void()> abime;
  };
  // The cases must run in this order: the first leaves the journal damaged, and the second
  // restores it from the saved bytes before shortening the other file.
  const Cas cas[] = {
      {"count past the lines",
       [&] {
         recfile::File f(chemin_journal, enr_journal_ventes::size);
         enr_journal_ventes tete = enr_journal_ventes::read(f, 1);
         // Raising this value in record 1 by three announces more lines than the journal holds.
         tete.num_ticket += 3;
         ASSERT_TRUE(tete.write(f, 1));
       }},
      {"short extension",
       [&] {
         testsupport::write_all(chemin_journal, sain);
         // Five records are too few for the nine lines of the journal.
         std::filesystem::resize_file(complement, 5 * enr_journal_ventes_ext::size);
       }},
  };
  periode_retenue("01-03-202131-03-2021");
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    c.abime();
    // The snapshot is taken after the damage, so the later comparison shows that the analysis
    // neither repairs nor rewrites either file.
    const std::string avant = testsupport::read_all(chemin_journal) + testsupport::read_all(complement);
    messages.clear();
    ouvre([&](gescaisclo& f, ui::Driver& d) {
      d.click("bt_prog", 3);
      // No partial list is shown, even though some lines could still be read.
      EXPECT_TRUE(rangs(f).empty());
    });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("l'historique des clôtures ne peut pas être établi"), std::string::npos) << messages[0];
    EXPECT_EQ(testsupport::read_all(chemin_journal) + testsupport::read_all(complement), avant);
  }
}

TEST_F(Gescaisclo, ARememberedYearAndAHalfIsRefusedAndTheSameChosenPeriodKept) {
  mars();
  // From 01-01-2020 to 15-02-2021 is 366 + 45 = 411 days, over the limit, so the form opens on the
  // current day instead.
  periode_retenue("01-01-202015-02-2021");
  ouvre([&](gescaisclo& f, ui::Driver& d) {
    EXPECT_EQ(f.Text1.text() + f.Text2.text(), "20-03-202620-03-2026");
    d.click("bt_prog", 3);
    // The journal has no line for the current day, so the analysis finds nothing.
    EXPECT_TRUE(rangs(f).empty());
    // The hint over "Analyse" blinks on the clock.
    periode("01-01-202015-02-2021");
    d.click("Label3");
    EXPECT_EQ(f.Text1.text() + f.Text2.text(), "01-01-202015-02-2021");
    // The starting state is saved rather than assumed: one 750 ms step must flip the hint and a
    // second must bring it back. The headless clock is advanced, so there is no real waiting.
    const bool visible = f.souris_clic.visible();
    host->advance(750);
    EXPECT_NE(f.souris_clic.visible(), visible);
    host->advance(750);
    EXPECT_EQ(f.souris_clic.visible(), visible);
    EXPECT_GT(f.souris_clic.left(), 0);
    d.click("bt_prog", 3);
    // The period ends on 15-02-2021, which leaves only the February day.
    EXPECT_EQ(rangs(f), std::vector<std::string>{"10-02-2021|20:00|80|80|1|50.00| 01 : " + txt::pad_right("Paul", 20)});
    // Another period chosen: the grid back to its headers; a cancelled one too.
    periode("01-03-202131-03-2021");
    d.click("Text2");
    EXPECT_TRUE(rangs(f).empty());
    // The grid is filled again so that finding it empty after the cancelled chooser proves that it
    // was cleared.
    d.click("bt_prog", 3);
    periode("");
    d.click("Label3");
    EXPECT_TRUE(rangs(f).empty());
    EXPECT_EQ(f.g1.text_matrix(0, 6), "Utilisateur");
  });
  // One message in the whole scenario, although the long period is met twice.
  EXPECT_EQ(messages, std::vector<std::string>{"Vous ne pouvez pas visualiser une periode supérieure a une année !"});
  // The last confirmed period is the one remembered; cancelling does not overwrite it.
  EXPECT_EQ(Module1::lit_reglage_local("DERCLO88"), "01-03-202131-03-2021");
}

TEST_F(Gescaisclo, ThePrintAndTheExportTakeTheListedDays) {
  mars();
  periode_retenue("01-03-202131-03-2021");
  testsupport::TempDir sortie;
  print::ensure_application();
  print::set_pdf_folder(sortie.path());
  ASSERT_TRUE(print::select(print::kPdfPrinter));
  // Recording keeps what is drawn, so the printed texts can be read back without opening the PDF.
  print::current().set_recording(true);
  exporte(sortie.path(), 2, false, false);
  ouvre([&](gescaisclo&, ui::Driver& d) {
    // The analysis comes first, because the print and the export take the days it lists.
    d.click("bt_prog", 3);
    d.click("bt_prog", 1);
    d.click("bt_prog", 2);
  });
  std::vector<std::string> textes;
  for (const auto& d : print::current().recorded())
    if (d.kind == print::Drawn::Kind::text) textes.push_back(d.text);
  // The printer object is shared, so recording is switched off once the texts have been copied.
  print::current().set_recording(false);
  // Only the presence of these texts is checked, not their position or order.
  for (const char* t : {"Historique des Clôtures", "Du : 01-03-2021 au 31-03-2021", "Caisse", "1234.50"})
    EXPECT_NE(std::find(textes.begin(), textes.end(), t), textes.end()) << t;
  // The export asks no question of its own.
  EXPECT_EQ(messages, (std::vector<std::string>{"Confirmez l'impression du tableau ?", "3 lignes exportées !"}));
  // The export trims the user cell at both ends: ` 01 : Paul` with its padding becomes `01 :
  // Paul`.
  EXPECT_EQ(cp1252::decode(testsupport::read_all(sortie.file("historique_clotures.txt"))),
            "07-03-2021;20:00;201;201;1;0.00;01 : Paul;\r\n"
            "05-03-2021;21:45;Caisse;102;4;1234.50;03 : Sophie;\r\n"
            "04-03-2021;19:30;90;91;2;200.00;04 : Marc;\r\n");
}

}  // namespace
