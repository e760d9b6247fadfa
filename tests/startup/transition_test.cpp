// The passage of a data folder to data version 3: the transition date and the old event
// journal, the day index built from the sales journal, "Suite", the help picture, and the
// start-up that shows the screen.
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/index_jour.h"
#include "common/framework/barret.h"
#include "common/integrity/Modclclry.h"
#include "common/peripherals/icc.h"
#include "common/startup/xtransit.h"
#include "common/stores/Module1.h"
#include "common/tillservices/CAISSE_services.h"
#include "fixture.h"
#include "platform/sys/sys.h"
#include "tests/support/images.h"

namespace {

namespace fs = std::filesystem;
using testsupport::read_all;

using testsupport::meme_image;

// Drives the version 3 transition screen on a temporary data folder, with a headless host and a
// clock the tests set. A test writes a small sales journal, opens the screen modeless, moves the
// host's time forward to let the delayed indexing run, then reads the result from the step
// pictures, the day index file, the hidden values and the event journal. Parameters, hidden store
// and switches have to be opened before the screen, in the order SetUp gives. The screen is one
// shared instance, so it is unloaded before each opening and again at the end.
class Transition : public Demarrage {
 protected:
  void SetUp() override {
    Demarrage::SetUp();
    CAIS_INI::ouvre_parametres();
    Modclclry::ouvre_magasin_cache();
    // The folder's stores come before its lines, as at a first run.
    m_switchi::charge_switchs();
    dates::set_clock([] { return dates::DateTime{{2018, 1, 1}, 9, 0, 0}; });
  }
  void TearDown() override {
    ecran().unload();
    Demarrage::TearDown();
  }
  static xtransit& ecran() { return ui::the<xtransit>(); }

  // Loads the screen modeless, as the test drives it itself.
  xtransit& ouvre() {
    ecran().unload();
    ecran().show();
    return ecran();
  }
  // The state of a step is read from its picture: image 67 of the resource form marks a step done,
  // image 68 one still waiting.
  bool etape_faite(int k) { return meme_image(ecran().p11[k].picture(), ressources().p11[67].picture()); }
  bool etape_en_attente(int k) { return meme_image(ecran().p11[k].picture(), ressources().p11[68].picture()); }

  // Record 1 is the head and carries the number of lines in num_ticket; line n sits in record n +
  // 1. A negative `annonce` writes the true count, another value makes the head announce a count
  // the file need not hold.
  void journal(const std::vector<std::string>& jours, long annonce = -1) {
    recfile::File f(donnees.file(CAISSE::nom_journal), enr_journal_ventes::size);
    f.truncate(0);
    enr_journal_ventes tete;
    tete.num_ticket = static_cast<int32_t>(annonce < 0 ? static_cast<long>(jours.size()) : annonce);
    tete.write(f, 1);
    enr_journal_ventes l;
    for (size_t k = 0; k < jours.size(); ++k) {
      l.date = jours[k];
      l.write(f, static_cast<long>(k) + 2);
    }
  }
  std::string jour(long n) {
    return recfile::File(donnees.file(index_jour::nom_index_jours), enr_index_jour::size).read(n);
  }
  // Numbers in an index record are read by byte offset: 332 for a day's first journal line, 336
  // for its latest, while the date text starts at 356.
  static int32_t entier(const std::string& r, int offset) { return recfile::get_i32(r, offset); }
  std::vector<std::string> evenements() {
    std::vector<std::string> e;
    Modclclry::ouvre_journal_evenements();
    for (long k = 1; k <= Modclclry::nombre_entrees_journal(); ++k)
      e.push_back(Modclclry::lit_entree_journal(std::to_string(k)));
    return e;
  }
};

TEST_F(Transition, TheDateIsRecordedOnceWithTheOldEventJournalGone) {
  ASSERT_TRUE(Modclclry::journalise_evenement("A1Ancien événement"));
  journal({});
  xtransit& x = ouvre();
  // 43101 is 1 January 2018 as a day number counted from 30 December 1899, the date the test clock
  // gives.
  EXPECT_EQ(Modclclry::lit_valeur_cachee(21, 7, 12), "#-Dat-#43101");
  EXPECT_EQ(x.Label2.caption(), "01-01-2018");
  EXPECT_FALSE(fs::exists(donnees.file(Modclclry::nom_journal_evenements)));
  EXPECT_EQ(x.caption(), "Transition Version 3");
  EXPECT_TRUE(x.bt_prog[0].visible());
  EXPECT_EQ(x.li_prog[0].caption(), "Suite");
  EXPECT_TRUE(etape_faite(0));
  EXPECT_TRUE(etape_en_attente(1));

  // The indexing waits one second after the loading.
  host->advance(999);
  EXPECT_TRUE(etape_en_attente(1));
  host->advance(1);
  EXPECT_TRUE(etape_faite(1));  // an empty journal: nothing to index, the step is done
  EXPECT_FALSE(fs::exists(donnees.file(index_jour::nom_index_jours)));

  // A later pass, the transition still pending: the first date stays, the journal too.
  ASSERT_TRUE(Modclclry::journalise_evenement("A1Après la transition"));
  x.unload();
  // Were the date recorded again on this pass, the hidden value would become 43134, the number of
  // 3 February 2018.
  dates::set_clock([] { return dates::DateTime{{2018, 2, 3}, 9, 0, 0}; });
  ouvre();
  EXPECT_EQ(Modclclry::lit_valeur_cachee(21, 7, 12), "#-Dat-#43101");
  EXPECT_EQ(ecran().Label2.caption(), "01-01-2018");
  ASSERT_EQ(evenements().size(), 1u);
  EXPECT_EQ(txt::mid(evenements()[0], 15), "Après la transition");
}

TEST_F(Transition, EveryDateGetsItsFirstAndLatestLine) {
  journal({"02-01-2024", "02-01-2024", "03-01-2024", "02-01-2024"});
  ouvre();
  host->advance(1000);
  EXPECT_TRUE(etape_faite(1));
  EXPECT_EQ(ui::the<barret>().width(), 0);  // a closed bar is a window of width 0
  EXPECT_EQ(ui::the<barret>().qzibbl.caption(), "100 %");

  EXPECT_EQ(entier(jour(1), index_jour::offset_nombre_jours), 2);
  const std::string j2 = jour(2);
  EXPECT_EQ(entier(j2, 332), 1);
  EXPECT_EQ(entier(j2, 336), 4);
  EXPECT_EQ(j2.substr(356, 10), "02-01-2024");
  // The text part repeats the numbers: date, colon, first line padded to 8 columns, then the
  // latest line, the whole padded to 332 bytes.
  EXPECT_EQ(j2.substr(0, 332), txt::pad_right("02-01-2024:1" + std::string(7, ' ') + "4", 332));
  const std::string j3 = jour(3);
  EXPECT_EQ(entier(j3, 332), 3);
  EXPECT_EQ(entier(j3, 336), 3);
  EXPECT_EQ(j3.substr(0, 30), "03-01-2024:3       3          ");
}

TEST_F(Transition, ADayAlreadyIndexedIsUpdatedInPlace) {
  // The day's old range, 70 to 90, must give way to 2 to 3 in the same record 2. The date not yet
  // known goes after it in record 3 although it is earlier, so the index is not sorted by date.
  ASSERT_TRUE(index_jour::note_jour("03-01-2024", 70, 90, "Z"));
  journal({"02-01-2024", "03-01-2024", "03-01-2024"});
  ecran().reindex_jours();
  EXPECT_EQ(entier(jour(1), index_jour::offset_nombre_jours), 2);
  EXPECT_EQ(jour(2).substr(356, 10), "03-01-2024");
  EXPECT_EQ(entier(jour(2), 332), 2);
  EXPECT_EQ(entier(jour(2), 336), 3);
  EXPECT_EQ(jour(2).substr(0, 30), "03-01-2024:2       3          ");
  EXPECT_EQ(jour(3).substr(356, 10), "02-01-2024");
}

TEST_F(Transition, AJournalThatCannotBeReadLeavesTheIndexingPending) {
  // The head announces 5 lines where the file holds one, which makes the reading fail.
  journal({"02-01-2024"}, 5);
  ouvre();
  host->advance(1000);
  EXPECT_TRUE(etape_en_attente(1));
  ASSERT_EQ(vus_de("form97"), 1);
  EXPECT_TRUE(txt::starts_with(vus[0].texte, "L'indexation des écritures n'a pas pu être faite : ")) << vus[0].texte;
  EXPECT_FALSE(fs::exists(donnees.file(index_jour::nom_index_jours)));
}

TEST_F(Transition, SuiteEndsTheTransitionWithItsFirstEvent) {
  journal({"02-01-2024"});
  ouvre();
  // The click comes without advancing the host's time, so ending the transition does not depend on
  // the indexing having run.
  ui::Driver(ecran()).click("li_prog", 0);
  EXPECT_FALSE(ecran().loaded());
  m_switchi::charge_switchs();
  EXPECT_EQ(m_switchi::lit_switch(21), 3);
  const auto e = evenements();
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(txt::left(e[0], 2), "M9");
  EXPECT_EQ(txt::mid(e[0], 15), "Validation Version 10.2 (Normes 2018)");
}

TEST_F(Transition, TheHelpPictureOpensTheTransitionPage) {
  testsupport::TempDir bin;
  const std::string navigateur = bin.file("navigateur");
  const std::string sortie = bin.file("adresse.txt");
  // The script that plays the browser writes its argument to a temporary name and then renames it,
  // so the polling below cannot read a half-written address.
  testsupport::write_all(navigateur, "#!/bin/sh\nprintf '%s\\n' \"$1\" > \"" + sortie + ".tmp\" && mv \"" + sortie +
                                         ".tmp\" \"" + sortie + "\"\n");
  ::chmod(navigateur.c_str(), 0755);
  Module1::ecrit_reglage(CAISSE::cle_adresse_aide, "https://aide.example.org/Caisse/");
  Module1::ecrit_reglage_local(CAISSE::cle_navigateur, navigateur);
  ouvre();
  ui::Driver(ecran()).click("Image2");
  std::string adresse;
  // The browser is another process and runs in real time, which the host's clock does not govern:
  // the wait is at most 100 times 50 ms, about 5 seconds.
  for (int i = 0; i < 100 && adresse.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    adresse = read_all(sortie);
  }
  EXPECT_EQ(adresse, "https://aide.example.org/Caisse/aide_cai_transit.htm\n");
  EXPECT_TRUE(ecran().loaded());
}

TEST_F(Transition, TheServerPostShowsItOnAFolderInUse) {
  ASSERT_TRUE(demarre());  // a new folder: the transition is done without the screen
  EXPECT_EQ(vus_de("xtransit"), 0);
  // The same folder once in use, passed by an earlier version.
  CAIS_INI::ouvre_parametres();
  CAIS_INI::ecrit_parametre(1, "#INIT#01-01-2017");
  // Switch 21 holds 3 once the transition is done; putting it back to 0 makes the next start show
  // the screen.
  m_switchi::ecrit_switch(21, 0);
  m_switchi::sauve_switchs();
  ASSERT_TRUE(demarre());
  EXPECT_EQ(vus_de("xtransit"), 1);
  m_switchi::charge_switchs();
  EXPECT_EQ(m_switchi::lit_switch(21), 3);
}

}  // namespace
