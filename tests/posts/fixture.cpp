/*
 * Builds and tears down the world in which a post's screens are tested: fresh globals, temporary
 * folders, a fixed clock and scripted answers to message boxes. SetUp installs one handler for the
 * message box form; it notes the text, then plays the next planned answer. Fake programs append to
 * a log in the journal folder, which lances reads and lance polls.
 */
#include "tests/posts/fixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "common/base/globals.h"
#include "common/posts/fin_programme.h"
#include "common/posts/ges_ress.h"
#include "common/posts/modures.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "platform/picture/picture.h"
#include "platform/print/printer.h"
#include "platform/sys/sys.h"
#include "platform/ui/ui.h"
#include "tests/support/images.h"

void PostesTest::SetUp() {
  print::ensure_application();  // button faces are drawn with fonts
  // The globals outlive a test, so they are emptied first; the folder paths set next would be lost
  // if this came later.
  g = Globals{};
  g.chemin_programme = programme.path();
  g.chemin_donnees = donnees.path();
  sys::set_bin_folder(bin.path());
  fin_programme::reinitialise();
  ASSERT_TRUE(CAIS_INI::ouvre_parametres());
  jour(2024, 3, 16, 12, 0);
  host->respond("form97", [this](ui::Driver& d) {
    messages.push_back(g.msg_texte);
    if (reponses_.empty()) {
      d.key(ui::vbKeyReturn);
      return;
    }
    // The answer leaves the queue before it runs, so a message box opened while it runs takes the
    // following answer and not the same one again.
    auto f = std::move(reponses_.front());
    reponses_.pop_front();
    f(d);
  }, -1);
}

void PostesTest::TearDown() {
  EXPECT_TRUE(reponses_.empty()) << "a planned answer found no message box";
  ges_ress::ferme_postes_reseau();
  modures::ferme_postes_moniteur();
  CAIS_INI::ferme_parametres();
  CAISSE::ferme_fichier_local();
  dates::set_clock(nullptr);
}

void PostesTest::faux_programme(const std::string& nom) {
  const std::string chemin = bin.file(nom);
  // The double quotes let the shell expand $(pwd) when the program starts, and >> adds a line per
  // start, so repeated starts can be counted.
  std::ofstream(chemin) << "#!/bin/sh\necho \"" << nom << " $(pwd)\" >> '" << journal.file("lances.txt") << "'\n";
  chmod(chemin.c_str(), 0755);
}

std::vector<std::string> PostesTest::lances() const {
  std::vector<std::string> noms;
  std::ifstream in(journal.file("lances.txt"));
  for (std::string ligne; std::getline(in, ligne);) noms.push_back(ligne.substr(0, ligne.find(' ')));
  return noms;
}

bool PostesTest::lance(const std::string& nom, int fois) {
  // The started program runs on its own, so the log is read afresh at each turn: 500 turns of 10
  // ms make the 5 seconds.
  for (int i = 0; i < 500; ++i) {
    int vus = 0;
    for (const auto& n : lances()) vus += n == nom;
    if (vus >= fois) return true;
    usleep(10000);
  }
  return false;
}

void PostesTest::reponse_saisie(const std::string& valeur) {
  reponse([valeur](ui::Driver& d) {
    static_cast<ui::TextBox&>(d.control("Text2")).set_text(valeur);
    d.click("bt_prog", 6);
  });
}

void PostesTest::reponse_annuler() {
  reponse([](ui::Driver& d) { d.click("bt_prog", 5); });
}

void PostesTest::reponse_oui() {
  reponse([](ui::Driver& d) { d.click("bt_prog", 6); });
}

void PostesTest::reponse_non() {
  reponse([](ui::Driver& d) { d.click("bt_prog", 4); });
}

void PostesTest::jour(int annee, int mois, int j, int h, int m) {
  dates::set_clock([=] { return dates::DateTime{{annee, mois, j}, h, m, 0}; });
}

bool meme_image(const pic::Picture* a, const pic::Picture& b) { return a && testsupport::meme_image(*a, b); }
