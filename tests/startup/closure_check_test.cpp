// The late-closure check of the start-up: the last-closure mark, the scan of the latest 8001
// journal lines, the reminder and its answers, and the daily advice before 2018.
#include <filesystem>
#include <string>
#include <vector>

#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/integrity/Modclclry.h"
#include "fixture.h"

namespace {

class DerniereCloture : public Demarrage {
 protected:
  void SetUp() override {
    Demarrage::SetUp();
    CAIS_INI::ouvre_parametres();
    Modclclry::ouvre_magasin_cache();
    g.clotures_en_retard = 0;
  }

  // A journal whose line k is dated jours[k - 1].
  void journal(const std::vector<std::string>& jours) {
    recfile::File f(donnees.file(CAISSE::nom_journal), enr_journal_ventes::size);
    f.truncate(0);
    enr_journal_ventes tete;
    tete.num_ticket = static_cast<int32_t>(jours.size());
    tete.write(f, 1);
    enr_journal_ventes l;
    l.type = "T";
    for (size_t k = 0; k < jours.size(); ++k) {
      l.date = jours[k];
      l.write(f, static_cast<long>(k) + 2);
    }
  }
  void marque(const std::string& m) { ASSERT_TRUE(Modclclry::ecrit_valeur_cachee(17, 5, 35, m)); }
  // The reminders shown by one check.
  std::vector<std::string> verifie() {
    vus.clear();
    ui::the<Form1>().verifie_dern_clott();
    std::vector<std::string> codes;
    for (const Vu& v : vus)
      if (v.ecran == "infotxt") codes.push_back(v.texte);
    return codes;
  }
  static void horloge(dates::Date d, int h = 10, int m = 0, int s = 0) {
    dates::set_clock([=] { return dates::DateTime{d, h, m, s}; });
  }
  using Codes = std::vector<std::string>;
};

TEST_F(DerniereCloture, WhichMarksAndJournalsGiveTheReminder) {
  struct Cas {
    const char* nom;
    const char* marque;  // "" for none
    std::vector<std::string> jours;
    bool rappel;
  } cas[] = {
      {"closed yesterday", "---04-03-2024", {"01-03-2024", "02-03-2024", "05-03-2024", "03-03-2024"}, false},
      {"closed two days ago", "---03-03-2024", {"01-03-2024", "02-03-2024", "04-03-2024", "05-03-2024"}, false},
      {"closed three days ago, two later days", "---02-03-2024", {"02-03-2024", "03-03-2024", "05-03-2024"}, true},
      {"one later day only", "---02-03-2024", {"01-03-2024", "05-03-2024", "05-03-2024", "05-03-2024"}, false},
      {"no mark, two days", "", {"03-01-2001", "05-03-2024", "05-03-2024"}, true},
      {"no mark, only days up to 2000", "", {"31-12-1999", "01-01-2000", "01-01-2000"}, false},
      {"a mark that is no date", "---32-13-2024", {"01-03-2024", "02-03-2024", "05-03-2024"}, false},
      {"two lines", "", {"01-03-2024", "05-03-2024"}, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    marque(c.marque);
    journal(c.jours);
    g.clotures_en_retard = 0;
    EXPECT_EQ(verifie(), c.rappel ? Codes{"998"} : Codes{});
    EXPECT_EQ(g.clotures_en_retard, c.rappel ? -1 : 0);
  }
}

TEST_F(DerniereCloture, TheReminderAnswerTellsTheSalesScreenWhatToDo) {
  marque("---02-03-2024");
  journal({"03-03-2024", "04-03-2024", "05-03-2024"});
  struct Cas {
    const char* nom;
    bool developpeur;
    std::function<void(ui::Driver&)> reponse;
    int attendu;
  } cas[] = {
      {"end button", false, [](ui::Driver& d) { d.click("Command1"); }, -1},
      {"padlock", false, [](ui::Driver& d) { d.click("Image1"); }, -2},
      {"developer double click", true, [](ui::Driver& d) { d.dbl_click("Image3"); }, 0},
      // Outside developer mode the double click does nothing; the end button closes.
      {"double click, no developer", false, [](ui::Driver& d) { d.dbl_click("Image3").click("Command1"); }, -1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    g.mode_programmeur = c.developpeur ? -1 : 0;
    g.clotures_en_retard = 5;
    reponse_infotxt = c.reponse;
    EXPECT_EQ(verifie(), Codes{"998"});
    EXPECT_EQ(g.clotures_en_retard, c.attendu);
  }
}

TEST_F(DerniereCloture, OnlyTheLatest8001LinesAreRead) {
  marque("---01-02-2024");
  // 20000 lines: late days in lines 1 to 11000 only, every later line on a closed day.
  std::vector<std::string> jours(20000, "15-01-2024");
  for (int k = 0; k < 11000; ++k) jours[k] = k % 2 ? "10-02-2024" : "11-02-2024";
  journal(jours);
  EXPECT_EQ(verifie(), Codes{});

  // The scan reads lines 20000 down to 12000: line 11999 is not seen, line 12000 is.
  jours[11998] = "12-02-2024";
  jours[11999] = "13-02-2024";
  journal(jours);
  EXPECT_EQ(verifie(), Codes{});
  jours[19999] = "14-02-2024";
  journal(jours);
  EXPECT_EQ(verifie(), Codes{"998"});
}

TEST_F(DerniereCloture, BeforeTheRuleOf2018TheAdviceComesOnceADay) {
  journal({"01-06-2017", "02-06-2017", "03-06-2017"});
  horloge({2017, 6, 15});
  EXPECT_EQ(verifie(), Codes{"999"});
  EXPECT_EQ(param(3018), p20("15-06-2017"));
  EXPECT_EQ(verifie(), Codes{});
  EXPECT_EQ(g.clotures_en_retard, 0);

  horloge({2017, 6, 16});
  EXPECT_EQ(verifie(), Codes{"999"});
  EXPECT_EQ(param(3018), p20("16-06-2017"));

  // Midnight of 1 January 2018 is still before the rule; a second later is not.
  horloge({2018, 1, 1}, 0, 0, 0);
  EXPECT_EQ(verifie(), Codes{"999"});
  horloge({2018, 1, 1}, 0, 0, 1);
  EXPECT_EQ(verifie(), Codes{"998"});
  EXPECT_EQ(g.clotures_en_retard, -1);
  EXPECT_EQ(param(3018), p20("01-01-2018"));
}

TEST_F(DerniereCloture, ACheckWritesNothingButTheDayOfTheAdvice) {
  marque("---02-03-2024");
  journal({"03-03-2024", "04-03-2024", "05-03-2024"});
  EXPECT_EQ(verifie(), Codes{"998"});
  // No extension was made up for the journal's lines, no event written.
  EXPECT_LE(testsupport::read_all(donnees.file(CAISSE::nom_complement)).size(), 384u);
  EXPECT_FALSE(std::filesystem::exists(donnees.file(Modclclry::nom_journal_evenements)));
  EXPECT_EQ(param(3018), p20(""));
}

}  // namespace
