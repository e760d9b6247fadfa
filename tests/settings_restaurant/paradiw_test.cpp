// The orders and deliveries settings: what opening shows and writes, what any "Fin" writes back,
// the tablet test mode and its journal, the communication folder, and the help pages.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "common/integrity/Modclclry.h"
#include "common/stores/Module1.h"
#include "common/tillservices/CAISSE_services.h"
#include "settings/restaurant/paradiw.h"
#include "settings/restaurant/paradiw_regles.h"
#include "tests/settings/fixture.h"

namespace {

// The forms are single instances handed out by ui::the, so one left loaded by a test would carry
// its state into the next; ouvre and TearDown both unload it for that reason.
class Paradiw : public Quarnet {
 protected:
  // Unloading first makes load_form read the parameters again, including those the test has just
  // written. The reference is to the shared instance: two calls in one test give the same object.
  paradiw& ouvre() {
    paradiw& p = ui::the<paradiw>();
    if (p.loaded()) p.unload();
    p.load_form();
    return p;
  }
  void TearDown() override {
    if (ui::the<paradiw>().loaded()) ui::the<paradiw>().unload();
    sys::set_browser("");
    Quarnet::TearDown();
  }
  static std::string param(int n) { return CAIS_INI::lit_parametre(n); }
  // Entries are numbered from 1. Only the first two characters and the text from position 15 on
  // are kept, joined by a bar, so the characters between them play no part in the comparisons.
  std::vector<std::string> evenements() {
    std::vector<std::string> e;
    Modclclry::ouvre_journal_evenements();
    for (long k = 1; k <= Modclclry::nombre_entrees_journal(); ++k)
      e.push_back(txt::left(Modclclry::lit_entree_journal(std::to_string(k)), 2) + "|" +
                  txt::mid(Modclclry::lit_entree_journal(std::to_string(k)), 15));
    return e;
  }
  // The answer of every double confirmation from now on.
  void double_confirmation(bool oui) {
    // The responder is registered once per test. It reads confirme_ when a dialog appears, so a
    // later call only has to change the flag to change the next answer.
    confirme_ = oui;
    if (repond_) return;
    repond_ = true;
    host->respond("doubleoui", [this](ui::Driver& d) {
      g.msg_texte = confirme_ ? "OUI" : "";
      d.form().unload();
    }, -1);
  }
  bool confirme_ = false, repond_ = false;
};

TEST_F(Paradiw, OpeningShowsTheDefaultsAndFinWritesThemBack) {
  // None of these four values is in the form that a save would write, so the test shows both how
  // loading reads them and how "Fin" normalises them.
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(72, "0"));
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(2050, "7x3"));
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(58, "F123456.50"));
  // This is 21 characters, one more than a record keeps. The last 1 is cut, which leaves the text,
  // a blank and a 1 in position 20: Text2[0] shows the text and Check1[8] is ticked.
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(1290, "Exemplaire cuisine 11"));
  paradiw& p = ouvre();
  // Written at once, before any "Fin".
  EXPECT_EQ(param(1995), "saisie        158   ");
  EXPECT_EQ(param(1996), "Facture       096   ");
  // A stored delay of 0 is not shown as it is: the field falls back to 20, and "Fin" then writes
  // that 20.
  EXPECT_EQ(p.Text1.text(), "20");
  EXPECT_EQ(p.Check1[1].value(), 1);  // blank 45: minutes
  EXPECT_EQ(p.Check1[2].value(), 0);
  EXPECT_EQ(p.Text7.text(), "Code");
  // The letter in front of the amount selects the option and the field: F goes with Check1[14] and
  // Text3, P with option 15 and Text4.
  EXPECT_EQ(p.Text3.text(), "123456.50");
  EXPECT_EQ(p.Check1[14].value(), 1);
  EXPECT_EQ(p.Text2[0].text(), "Exemplaire cuisine");
  EXPECT_EQ(p.Check1[8].value(), 1);
  p.Text5.set_text("Commande rapide");  // 15 characters
  EXPECT_EQ(p.li_prog[0].caption(), "Commande rapide");
  p.clic_icone(0, 1);
  p.clic_icone(1, 7);  // no icon there
  EXPECT_EQ(p.Label16.caption(), "161");
  EXPECT_EQ(p.Label17.caption(), "096");
  // Options 1 and 2 are the two readings of parameter 45: blank ticks option 1, and choosing
  // option 2 stores a 1.
  p.bascule_option(2);
  p.sauve_et_quitte();
  EXPECT_FALSE(p.loaded());
  EXPECT_EQ(txt::trim(param(72)), "20");
  EXPECT_EQ(txt::left(param(45), 2), "1 ");
  // The caption on screen keeps its 15 characters, but the record has room for 14 before the icon
  // number, so the final "e" is lost.
  EXPECT_EQ(param(1995), "Commande rapid161   ");
  // Only the digits in positions 1 and 3 count, with a blank written between them: "7x3" becomes
  // "7 3", and "ab" further down becomes "0 0".
  EXPECT_EQ(param(2050), "7 3                 ");
  EXPECT_EQ(param(58), "F123456.50          ");
  EXPECT_EQ(param(1290), "Exemplaire cuisine 1");
  EXPECT_EQ(txt::left(param(2303), 5), "Code ");

  ASSERT_TRUE(CAIS_INI::ecrit_parametre(2050, "ab"));
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(72, "douze"));
  paradiw& q = ouvre();
  // Still ticked because the first "Fin" saved the choice in parameter 45.
  EXPECT_EQ(q.Check1[2].value(), 1);
  EXPECT_EQ(q.Text3.text(), "123456.50");  // a long amount comes back whole
  q.sauve_et_quitte();
  EXPECT_EQ(param(2050), "0 0                 ");
  EXPECT_EQ(txt::trim(param(72)), "20");
}

// A delay typed as no whole number of minutes is refused and nothing is saved; a sound one is.
TEST_F(Paradiw, ADelayThatIsNoNumberOfMinutesIsRefused) {
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(72, "35"));
  for (const char* faux : {"abc", "", "7,5", "0", "-3"}) {
    SCOPED_TRACE(faux);
    // A refused "Fin" leaves the form loaded; ouvre unloads it, so the next bad value starts again
    // from the stored 35.
    paradiw& p = ouvre();
    p.Text1.set_text(faux);
    messages.clear();
    p.sauve_et_quitte();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("n'est pas un nombre entier de minutes"), std::string::npos) << messages[0];
    EXPECT_TRUE(p.loaded());
    EXPECT_EQ(txt::trim(param(72)), "35");
  }
  paradiw& p = ouvre();
  // Blanks around the number are accepted and do not reach the saved value.
  p.Text1.set_text(" 45 ");
  p.sauve_et_quitte();
  EXPECT_FALSE(p.loaded());
  EXPECT_EQ(txt::trim(param(72)), "45");
}

TEST_F(Paradiw, TheFinOfEveryTabSavesAllTabs) {
  for (int fin = 2; fin <= 7; ++fin) {
    SCOPED_TRACE(fin);
    paradiw& p = ouvre();
    // Each round starts from what the previous one saved, so the expected value alternates.
    // Options 0, 17 and 18 must start alike, since this one flag stands for all three.
    const bool avant = p.Check1[0].value() != 0;
    p.bascule_option(0);   // parameter 85, tab 0
    p.bascule_option(18);  // switch 121, tab 4
    p.bascule_option(17);  // parameter 2006, tab 5
    p.Text4.set_text("12");
    // From the second round on P is already the saved choice, and choosing it again still gives
    // P12: this option does not switch itself off.
    p.bascule_option(15);
    p.bt_prog[fin].user_click();
    EXPECT_FALSE(p.loaded());
    EXPECT_EQ(txt::left(param(85), 1), avant ? "0" : "1");
    EXPECT_EQ(txt::left(param(2006), 1), avant ? "0" : "1");
    EXPECT_EQ(param(58), "P12                 ");
    // The switches are loaded again so that the check sees the saved value and not one left in
    // memory.
    m_switchi::charge_switchs();
    EXPECT_EQ(m_switchi::lit_switch(121), avant ? 0 : 1);
  }
}

TEST_F(Paradiw, TheRequestOpensItsTabOnce) {
  int devant = -1;
  host->respond("paradiw", [&](ui::Driver& d) {
    devant = static_cast<paradiw&>(d.form()).onglet_devant();
    d.click("bt_prog", 7);
  });
  // The number after the equals sign is the tab to show. Once used, g.rg_onglet is back at 0, so a
  // later opening is not sent to that tab.
  lance("2256|CLIS2000=5");
  EXPECT_EQ(devant, 5);
  EXPECT_EQ(g.rg_onglet, 0);
}

TEST_F(Paradiw, TheTestModeIsJournalledAtEachChangeAndSavedAtFin) {
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(3028, "0"));
  paradiw& p = ouvre();
  double_confirmation(false);
  p.zone_test.user_click();
  EXPECT_EQ(p.Check1[paradiw::option_mode_test].value(), 0);
  // A refused confirmation leaves no trace in the journal, so the two entries counted below come
  // from the two confirmed clicks.
  EXPECT_TRUE(evenements().empty());
  p.oui[paradiw::option_mode_test].user_click();  // the picture itself takes no click
  EXPECT_EQ(p.Check1[paradiw::option_mode_test].value(), 0);
  double_confirmation(true);
  p.zone_test.user_click();
  EXPECT_EQ(p.Check1[paradiw::option_mode_test].value(), 1);
  p.zone_test.user_click();
  EXPECT_EQ(p.Check1[paradiw::option_mode_test].value(), 0);
  // The newest entry comes first: switching off, done last, is entry 0 and switching on is entry
  // 1.
  const std::vector<std::string> e = evenements();
  ASSERT_EQ(e.size(), 2u);
  EXPECT_NE(e[0].find("G1|"), std::string::npos);
  EXPECT_NE(e[0].find("Désactivation commandes tablettes"), std::string::npos) << e[0];
  EXPECT_NE(e[1].find("Activation commandes tablettes"), std::string::npos) << e[1];
  EXPECT_EQ(txt::left(param(3028), 1), "0");
  p.sauve_et_quitte();
  EXPECT_EQ(txt::left(param(3028), 1), "0");
}

TEST_F(Paradiw, AChangeTheJournalRefusesIsNotMade) {
  paradiw& p = ouvre();
  double_confirmation(true);
  // The protected journal cannot be opened: a folder stands in its place.
  std::filesystem::create_directory(donnees.file(Modclclry::nom_journal_evenements));
  messages.clear();
  p.zone_test.user_click();
  // The confirmation was given, yet the option stays off: a change that cannot be journalled is
  // given up.
  EXPECT_EQ(p.Check1[paradiw::option_mode_test].value(), 0);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("n'a pas été changé"), std::string::npos) << messages[0];
}

TEST_F(Paradiw, RecordsTheParameterFileRefusesAreTold) {
  paradiw& p = ouvre();
  parametres_pleins([&] {
    messages.clear();
    // Saving does not stop at the first refused record. The numbers are gathered in the order of
    // writing and told in a single message.
    EXPECT_FALSE(p.sauve_donnees());
  });
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("n° 85, 72"), std::string::npos) << messages[0];
}

TEST_F(Paradiw, CreerMakesAPrivateFolderAndTheRouterFile) {
  paradiw& p = ouvre();
  EXPECT_NE(p.Label21.caption().find(paradiw::dossier_tablettes()), std::string::npos);
  // The menu export may have made the folder already, readable by everyone.
  std::filesystem::create_directories(paradiw::dossier_tablettes());
  std::filesystem::permissions(paradiw::dossier_tablettes(), std::filesystem::perms(0755));
  // The second pass finds the folder and the router file already there and must end with the same
  // message.
  for (int fois = 0; fois < 2; ++fois) {
    messages.clear();
    p.cree_repertoire_tablettes();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Repertoire de communication standard créé !");
  }
  struct stat st;
  ASSERT_EQ(::stat(paradiw::dossier_tablettes().c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  // The folder started as 0755, so this proves that an existing folder loses its access for other
  // users, not just that a new one is made without it.
  EXPECT_EQ(st.st_mode & 0007, 0u);
  EXPECT_EQ(paradiw::dossier_tablettes(), prog.path() + "tavlix");
  EXPECT_EQ(testsupport::read_all(paradiw::fichier_reglages_tablettes()),
            "#DIR#" + prog.path() + "tavlix\r\n#TMP#5\r\n");

  // A folder that cannot be made is told; the success message is not shown.
  testsupport::write_all(prog.file("bloque"), "x");
  // This setting takes the place of the default folder. Its parent "bloque" is a plain file, so no
  // folder can be made below it.
  ASSERT_TRUE(Module1::ecrit_reglage("tavltdir", prog.file("bloque") + "/tav/"));
  messages.clear();
  p.cree_repertoire_tablettes();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("n'est pas prêt"), std::string::npos) << messages[0];
  EXPECT_NE(messages[0].find("bloque"), std::string::npos) << messages[0];
}

TEST_F(Paradiw, TheHelpPagesOpenUnderTheHelpSite) {
  faux_programme("navigateur");
  sys::set_browser(bin.file("navigateur"));
  Module1::ecrit_reglage(CAISSE::cle_adresse_aide, "https://aide.example.org/Caisse/");
  paradiw& p = ouvre();
  p.affiche_aide_multipass();
  ASSERT_TRUE(a_demarre("navigateur"));
  EXPECT_EQ(testsupport::read_all(sorties.file("navigateur.args")),
            "https://aide.example.org/Caisse/Cartes_MultiPass.pdf\n");
  // The arguments of the first start are removed so that they cannot be mistaken for those of the
  // second.
  std::filesystem::remove(sorties.file("navigateur.args"));
  p.affiche_aide_tablettes();
  ASSERT_TRUE(a_demarre("navigateur"));
  // The tablet help is not below the configured address but beside it: the last folder, Caisse,
  // gives way to Tavlix.
  EXPECT_EQ(testsupport::read_all(sorties.file("navigateur.args")),
            "https://aide.example.org/Tavlix/aide_cai_00001.htm\n");
}

}  // namespace
