// The trade pages of the settings program: the articles-and-stock page and its re-index mark,
// the preparation-ticket page and its header lines, and the menu of specific option screens
// with its browser choice and its automatic article import.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "common/stores/Module1.h"
#include "common/tillservices/CAISSE_services.h"
#include "settings/options/ica.h"
#include "settings/options/parmod.h"
#include "settings/options/quarn211.h"
#include "settings/options/quarn55.h"
#include "tests/settings/fixture.h"
#include "tests/support/images.h"

namespace {

namespace fs = std::filesystem;

// The count must not be negative: the cast would turn -1 into an enormous length.
std::string blancs_metier(int n) { return std::string(static_cast<size_t>(n), ' '); }
std::string param_metier(int n) { return CAIS_INI::lit_parametre(n); }

// The pages are single instances shared through ui::the, so what one test leaves loaded would
// still be there for the next. Each test therefore loads its page afresh through ouvre, and
// TearDown unloads the three pages before the base fixture ends.
class PagesMetier : public Quarnet {
 protected:
  void TearDown() override {
    // The casts give the list one element type, without which its type could not be deduced from
    // three different pages.
    for (ui::Form* f : {static_cast<ui::Form*>(&ui::the<quarn55>()), static_cast<ui::Form*>(&ui::the<quarn211>()),
                        static_cast<ui::Form*>(&ui::the<parmod>())})
      if (f->loaded()) f->unload();
    // The browser test puts in a lambda holding a reference to one of its locals; restoring the
    // real lookup here keeps a later test from calling it.
    parmod::programme_associe() = sys::default_program_for;
    Quarnet::TearDown();
  }
  // Unloading first makes load_form read the stores again instead of leaving the old fields in
  // place. The reference returned is to the same object as at any earlier call, so q after p is
  // the same page reloaded.
  template <class P>
  P& ouvre() {
    P& p = ui::the<P>();
    if (p.loaded()) p.unload();
    p.load_form();
    return p;
  }
  // The switch as on disk, whatever memory holds.
  int switch_sur_disque(int n) {
    // Memory is first set to a value that differs from the one it held, then the switches are
    // loaded again. With 1 in memory, 0 is written, so a 1 coming back can only be from the disk.
    // Afterwards memory holds the disk's switches, and changes not saved are lost: call it last.
    const int memoire = m_switchi::lit_switch(n);
    m_switchi::ecrit_switch(n, memoire == 0 ? 5 : 0);
    m_switchi::charge_switchs();
    return m_switchi::lit_switch(n);
  }
};

TEST_F(PagesMetier, ArticlesPageBlanksTheReindexMarkOnlyAfterADistributionClick) {
  struct Cas {
    int clics_4;
    bool marque;  // 2020 blanked at the end button
  };
  // Two clicks bring the option back to where it started and still blank 2020, so the mark follows
  // the click and not a difference in value.
  for (const Cas& c : {Cas{0, false}, Cas{1, true}, Cas{2, true}}) {
    SCOPED_TRACE(c.clics_4);
    // Both records are set again for each case, as the end button of the case before has rewritten
    // them.
    CAIS_INI::ecrit_parametre(2020, "#NOU1#05/03/2024");
    CAIS_INI::ecrit_parametre(2016, "2");
    quarn55& p = ouvre<quarn55>();
    EXPECT_TRUE(testsupport::meme_image(p.sww[4].picture(), p.oui[1].picture()));
    EXPECT_TRUE(testsupport::meme_image(p.oui[1].picture(), images_options().oui[1].picture()));
    for (int k = 0; k < c.clics_4; ++k) ui::Driver(p).click("sww", 4);
    ui::Driver(p).click("bt_fin");
    EXPECT_FALSE(p.loaded());
    // The mark is 16 characters long, so four blanks fill its 20-character record.
    EXPECT_EQ(param_metier(2020), c.marque ? blancs_metier(20) : "#NOU1#05/03/2024" + blancs_metier(4));
    // "2", the first-run default, is read as on and written "1"; one click turns it off.
    EXPECT_EQ(param_metier(2016), (c.clics_4 == 1 ? "0" : "1") + blancs_metier(19));
  }
}

TEST_F(PagesMetier, ArticlesPageWritesTheStockFieldAndPutsItsSwitchesOnDisk) {
  // Parameter 86 holds a field of two characters: "0 " is off and "-1" is on, followed by 18
  // blanks in the record.
  CAIS_INI::ecrit_parametre(86, "0 ");
  quarn55& p = ouvre<quarn55>();
  EXPECT_TRUE(testsupport::meme_image(p.sww[2].picture(), p.oui[0].picture()));
  ui::Driver(p).click("sww", 2).click("sww", 1).click("sww", 15);
  ui::Driver(p).click("bt_fin");
  EXPECT_EQ(param_metier(86), "-1" + blancs_metier(18));
  EXPECT_EQ(switch_sur_disque(41), 1);
  EXPECT_EQ(switch_sur_disque(216), 1);
  // Switch 45 belongs to no picture clicked here, and must come through the save unchanged.
  EXPECT_EQ(switch_sur_disque(45), 0);
  // The second opening has to read "-1" as on, or this single click would not bring the field back
  // to "0 ".
  quarn55& q = ouvre<quarn55>();
  ui::Driver(q).click("sww", 2).click("bt_fin");
  EXPECT_EQ(param_metier(86), "0 " + blancs_metier(18));

  // The hub's tile "Articles Stocks" opens it.
  lance("0");  // the hub handed over by the till
  ASSERT_TRUE(hub());
  // The answer is queued before the tile is pressed, because the page is shown and closed within
  // that call. A count of zero pending answers then proves that the tile did open quarn55.
  host->respond("quarn55", [](ui::Driver& d) { d.click("sww", 6).click("bt_fin"); });
  ui::the<quarn1>().tuile(4);
  EXPECT_EQ(host->pending_responders("quarn55"), 0);
  EXPECT_EQ(switch_sur_disque(71), 1);
}

// A header line is typed in one box and stored in two records ten numbers apart, here 2702 and
// 2712. The cases run in order on the same records, so the short line after the long one also
// proves that an old second half is blanked.
TEST_F(PagesMetier, PreparationHeaderLinesAreSplitOverTheirTwoRecordsAndReadBack) {
  struct Cas {
    std::string saisi;
    std::string debut, suite, relu;
  };
  // Thirty characters, cut inside a word: 2702 gets "Bar du port - 12 qua" and 2712 gets "i Ouest
  // 99" with ten blanks. Reading back must join them without a gap.
  const std::string trente = "Bar du port - 12 quai Ouest 99";
  const Cas cas[] = {
      {trente, trente.substr(0, 20), trente.substr(20) + blancs_metier(10), trente},
      {"  Snack été  ", "Snack été" + blancs_metier(11), blancs_metier(20), "Snack été"},
      {"Vingt caractères pil", "Vingt caractères pil", blancs_metier(20), "Vingt caractères pil"},
      {"", blancs_metier(20), blancs_metier(20), ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.saisi);
    quarn211& p = ouvre<quarn211>();
    // On this page bt_prog 0 is what saves and closes, the usual end button being hidden.
    EXPECT_FALSE(p.bt_fin.visible());
    p.Text1[2].set_text(c.saisi);
    ui::Driver(p).click("bt_prog", 0);
    EXPECT_FALSE(p.loaded());
    EXPECT_EQ(param_metier(2702), c.debut);
    EXPECT_EQ(param_metier(2712), c.suite);
    EXPECT_EQ(ouvre<quarn211>().Text1[2].text(), c.relu);
  }
}

TEST_F(PagesMetier, PreparationDetailsSavesOpensTheEditorInEditModeAndReloads) {
  // The value -1 tells an editor that was not shown from one shown in mode 0.
  int mode = -1;
  std::string ligne_pendant;
  remplace("styyl", [&] {
    mode = g.styles_mode;
    // Reading the record while the editor is up proves that the typed line was saved before the
    // opening, not after it.
    ligne_pendant = param_metier(2700);
    m_switchi::ecrit_switch(94, 1);  // as seen on the reload
  });
  // Starting from 2 means that the 0 seen by the editor was set by the page.
  g.styles_mode = 2;
  quarn211& p = ouvre<quarn211>();
  p.Text1[0].set_text("Kebab de la gare");
  ui::Driver(p).click("sww", 1).click("li_prog", 1);
  EXPECT_EQ(montres, std::vector<std::string>{"styyl"});
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(ligne_pendant, "Kebab de la gare" + blancs_metier(4));
  ASSERT_TRUE(p.loaded());
  EXPECT_EQ(p.Text1[0].text(), "Kebab de la gare");
  EXPECT_EQ(p.etat(1), 1);
  EXPECT_EQ(p.etat(2), 1);

  // Saved and reopened in the same run: on from memory, while the disk still holds 0.
  ui::Driver(p).click("bt_prog", 0);
  EXPECT_EQ(ouvre<quarn211>().etat(1), 1);
  // This check comes last since it replaces the switches in memory, where option 1 lives until
  // then, with those of the disk.
  EXPECT_EQ(switch_sur_disque(93), 0);
}

TEST_F(PagesMetier, MenuOpensTheScreenOfAnIconAndNothingElsewhere) {
  for (const char* n : {"quarn6", "quarn7", "paradiw", "quarn211", "selgabon", "gerefidel", "paradi100"}) remplace(n);
  int onglet = -1;
  remplace("paradiw", [&] { onglet = g.rg_onglet; });
  parmod& m = ouvre<parmod>();
  EXPECT_EQ(m.g1.rows(), 51);
  // Titles, explanations, the spacer and empty rows.
  for (auto [r, c] : {std::pair{0, 1}, {0, 2}, {3, 3}, {1, 5}, {1, 6}, {7, 0}, {2, 4}, {50, 6}}) {
    ui::Driver(m).click_cell("g1", r, c);
  }
  EXPECT_TRUE(montres.empty());
  struct Cas {
    int ligne, colonne;
    const char* ecran;
    int onglet;  // as paradiw sees it
  };
  const Cas cas[] = {{0, 0, "quarn6", -1},   {1, 0, "quarn7", -1},    {2, 0, "paradiw", 0},
                     {3, 0, "quarn211", -1}, {4, 0, "selgabon", -1}, {5, 0, "gerefidel", -1},
                     {6, 0, "paradi100", -1}, {0, 4, "paradiw", 4}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.ecran);
    montres.clear();
    // Both values are reset for each cell, so that tab 4 asked for by one icon cannot pass for the
    // request of another. Screens other than paradiw leave onglet at -1.
    g.rg_onglet = 0;
    onglet = -1;
    ui::Driver(m).click_cell("g1", c.ligne, c.colonne);
    EXPECT_EQ(montres, std::vector<std::string>{c.ecran});
    EXPECT_EQ(onglet, c.onglet);
    EXPECT_TRUE(m.loaded());
  }
  EXPECT_EQ(m.g1.text_matrix(1, 5), "Importation de\r\nFiches Articles");
  EXPECT_NE(m.g1.cell_picture(4, 0), nullptr);

  // The hub's specific-options tile with switch 98 off.
  host->respond("parmod", [](ui::Driver& d) { d.click("Image1"); });
  lance("0");  // the hub handed over by the till
  ui::the<quarn1>().tuile(7);
  EXPECT_EQ(host->pending_responders("parmod"), 0);
}

TEST_F(PagesMetier, ImportRowAsksForTheLastSettingsOnlyWithTheQuickImportSwitch) {
  struct Cas {
    int switch_95;
    std::vector<std::string> reponses;
    bool ouvert;
    int mode;
    const char* travail;  // what the import screen leaves
    bool reindex;
  };
  // With switch 95 on, "#NON#" to the first question opens the import in mode 0 without a second
  // one. Any other first answer here leads to a second question, where "OUI" opens in mode 4546
  // and "NON" or lower-case "oui" opens nothing. The mark is blanked only if the import screen was
  // shown and left "#STOP#".
  const Cas cas[] = {
      {0, {}, true, 0, "", false},
      {0, {}, true, 0, "#STOP#", true},
      {1, {"#NON#"}, true, 0, "", false},
      {1, {"", "OUI"}, true, 4546, "#STOP#", true},
      {1, {"", "NON"}, false, 0, "#STOP#", false},
      {1, {"", "oui"}, false, 0, "#STOP#", false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.switch_95 << " " << c.reponses.size() << " " << c.travail);
    m_switchi::ecrit_switch(95, c.switch_95);
    CAIS_INI::ecrit_parametre(2020, "#NOU1#05/03/2024");
    reponses.assign(c.reponses.begin(), c.reponses.end());
    messages.clear();
    montres.clear();
    int mode = -1;
    const std::string travail = c.travail;
    remplace("Form15", [&mode, travail] {
      mode = g.rg_compteur_import;
      if (!travail.empty()) g.texte_travail = travail;  // an import left early says nothing
    });
    // Where the import leaves nothing, or is not opened at all, this old "#STOP#" must not be
    // taken for a finished import and blank 2020.
    g.texte_travail = "#STOP#";  // left by an earlier screen: not an import
    parmod& m = ouvre<parmod>();
    ui::Driver(m).click_cell("g1", 1, 4);
    // Each question uses up one answer and leaves one message, so the two counts agree.
    EXPECT_EQ(messages.size(), c.switch_95 ? c.reponses.size() : 0u);
    EXPECT_EQ(!montres.empty(), c.ouvert);
    if (c.ouvert) {
      EXPECT_EQ(mode, c.mode);
    }
    EXPECT_EQ(param_metier(2020), c.reindex ? blancs_metier(20) : "#NOU1#05/03/2024" + blancs_metier(4));
    EXPECT_TRUE(m.loaded());
  }
}

TEST_F(PagesMetier, BrowserChoiceStoresTheProgramFoundOrEmptiesTheSetting) {
  const fs::path avant = fs::current_path();
  // The working folder belongs to the whole process, so it is moved to the program folder, where
  // xx.html is looked for, and put back at the end.
  fs::current_path(prog.path());
  // An old value has to be there for the emptying to show.
  Module1::ecrit_reglage_local(CAISSE::cle_navigateur, "/ancien/navigateur");
  std::string demande;
  parmod::programme_associe() = [&demande](const std::string& f) {
    demande = f;
    return std::string();
  };
  parmod& m = ouvre<parmod>();
  ui::Driver(m).click("Image2");
  EXPECT_EQ(testsupport::read_all(prog.file("xx.html")), "test\r\n");
  EXPECT_EQ(fs::path(demande), fs::path(prog.file("xx.html")));
  EXPECT_EQ(messages, std::vector<std::string>{"Le Navigateur n'a pas été trouvé !"});
  EXPECT_EQ(Module1::lit_reglage_local(CAISSE::cle_navigateur), "");

  parmod::programme_associe() = [](const std::string&) { return std::string("/usr/bin/navigo"); };
  messages.clear();
  ui::Driver(m).click("Image2");
  EXPECT_EQ(messages, std::vector<std::string>{"Le navigateur \r\n\r\n/usr/bin/navigo\r\n\r\na été initialisé pour "
                                               "l'acès à internet !"});
  EXPECT_EQ(Module1::lit_reglage_local(CAISSE::cle_navigateur), "/usr/bin/navigo");
  fs::current_path(avant);
}

// The desktop's answer: a stand-in xdg-mime on PATH and a desktop entry of the user's data folder.
TEST_F(PagesMetier, TheDesktopsDefaultProgramIsTheFirstWordOfItsEntrysExecLine) {
  // One folder holds the programs put on PATH, the other serves as the user's data folder.
  testsupport::TempDir outils, partage;
  const std::string navigo = outils.file("navigo");
  testsupport::write_all(navigo, "#!/bin/sh\n");
  ::chmod(navigo.c_str(), 0755);
  const std::string xdg = outils.file("xdg-mime");
  // The script looks at its second argument: "query filetype" gets text/html, and "query default"
  // runs the command given by the case, which may print a name, print an empty line or fail.
  auto pose_xdg = [&](const std::string& defaut) {
    testsupport::write_all(xdg, "#!/bin/sh\ncase \"$2\" in filetype) echo text/html;; default) " + defaut + ";; esac\n");
    ::chmod(xdg.c_str(), 0755);
  };
  fs::create_directories(partage.path() + "/applications");
  // The path is quoted and followed by %u, so the expected result also proves that quotes and
  // placeholder are dropped.
  testsupport::write_all(partage.path() + "/applications/navigo.desktop",
                         "[Desktop Entry]\nName=Navigo\nExec=\"" + navigo + "\" %u\n");
  // The entry exists but its program cannot be found, which must give an empty path.
  testsupport::write_all(partage.path() + "/applications/perdu.desktop", "[Desktop Entry]\nExec=introuvable-xyz %u\n");
  // Both variables are copied into strings, since setenv may invalidate what getenv returned.
  const std::string path_avant = std::getenv("PATH") ? std::getenv("PATH") : "";
  const char* data_avant = std::getenv("XDG_DATA_HOME");
  const std::string data_garde = data_avant ? data_avant : "";
  ::setenv("PATH", (outils.path() + ":/usr/bin:/bin").c_str(), 1);
  ::setenv("XDG_DATA_HOME", partage.path().c_str(), 1);
  struct Cas {
    const char* reponse;  // what xdg-mime's "default" does
    std::string chemin;
  };
  for (const Cas& c : {Cas{"echo navigo.desktop", navigo}, Cas{"echo perdu.desktop", ""}, Cas{"exit 1", ""},
                       Cas{"echo", ""}}) {
    SCOPED_TRACE(c.reponse);
    pose_xdg(c.reponse);
    EXPECT_EQ(sys::default_program_for(prog.file("xx.html")), c.chemin);
  }
  ::setenv("PATH", path_avant.c_str(), 1);
  // The old pointer is only tested for null here: a variable that was not set is removed again,
  // not left set to an empty text.
  if (data_avant) ::setenv("XDG_DATA_HOME", data_garde.c_str(), 1);
  else ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
