// The settings program in a test: a program folder whose "wfichdir.wdo" names a data folder of
// its own, a bin folder of fake programs that note their starts, a fixed day, the program's
// wiring, and every message box answered in order (6 yes, 7 no, or a typed text).
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/posts/fin_programme.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/demande_parametrage.h"
#include "common/stores/inter_logg.h"
#include "common/stores/m_switchi.h"
#include "platform/sys/sys.h"
#include "platform/ui/headless.h"
#include "settings/shell/branchements_quarnet.h"
#include "settings/shell/ccache.h"
#include "settings/shell/quarn1.h"
#include "settings/shell/quarn1_routes.h"
#include "tests/support/tempdir.h"

class Quarnet : public ::testing::Test {
 protected:
  testsupport::TempDir prog, donnees, bin, sorties;
  ui::HeadlessScope host;
  // Message boxes: texts seen, and the answers to give (mode 129 and 1129: a typed text).
  std::vector<std::string> messages;
  std::deque<std::string> reponses;
  // Screens shown by name, in order.
  std::vector<std::string> montres;

  void SetUp() override {
    g = Globals{};
    // A user holding every right: the rights the screens ask at their door are tested apart.
    g.droits_utilisateur = std::string(60, '1');
    g.chemin_programme = prog.path();
    fin_programme::reinitialise();
    testsupport::write_all(prog.file("wfichdir.wdo"), donnees.path() + "\r\n");
    g.chemin_donnees = donnees.path();
    CAIS_INI::ferme_parametres();
    CAIS_INI::ouvre_parametres();
    CAISSE::ferme_fichier_local();
    for (int n = 0; n < m_switchi::nombre_switchs; ++n) m_switchi::ecrit_switch(n, 0);
    m_switchi::sauve_switchs();
    sys::set_bin_folder(bin.path());
    dates::set_clock([] { return dates::DateTime{dates::Date{2024, 3, 5}, 10, 20, 30}; });
    quarnet::branche_services();
    // Answers in order: "\x1b" Escape, "#NON#" the "Non" button, "#TAPE#" + text typed key by key,
    // else the text put in the entry when it shows, then Enter (yes).
    host->respond("form97", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      const std::string r = reponses.empty() ? "" : reponses.front();
      if (!reponses.empty()) reponses.pop_front();
      if (r == "\x1b") {
        d.key(ui::vbKeyEscape);
      } else if (r == "#NON#") {
        d.click("bt_prog", 4);
      } else if (txt::starts_with(r, "#TAPE#")) {
        // Typed key by key into the emptied entry, as a person types it (the entry's filters apply).
        d.control("Text2").set_text("");
        d.type(txt::mid(r, 7));
        d.key(ui::vbKeyReturn);
      } else {
        if (d.visible("Text2")) d.control("Text2").set_text(r);
        d.key(ui::vbKeyReturn);
      }
    }, -1);
  }
  void TearDown() override {
    // Stand-ins hold this test's state: none outlives it.
    for (const std::string& nom : remplaces_) CAISSE::enregistre_ecran(nom, nullptr);
    for (ui::Form* f : {static_cast<ui::Form*>(&ui::the<quarn1>()), static_cast<ui::Form*>(&ui::the<ccache>())})
      if (f->loaded()) f->unload();
    CAIS_INI::ferme_parametres();
    CAISSE::ferme_fichier_local();
    dates::set_clock(nullptr);
    quarn1_routes::jeton_programme().clear();
    quarn1_routes::cree_plan_standard() = nullptr;
  }

  // A stand-in for a screen of a later step: notes its showing, then runs `geste`.
  void remplace(const std::string& nom, std::function<void()> geste = {}) {
    remplaces_.push_back(nom);
    CAISSE::enregistre_ecran(nom, [this, nom, geste] {
      montres.push_back(nom);
      if (geste) geste();
    });
  }

  // A fake program of the bin folder that writes its arguments beside it.
  void faux_programme(const std::string& nom) {
    const std::string chemin = bin.file(nom);
    testsupport::write_all(chemin, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + sorties.file(nom + ".args") + "\"\n");
    ::chmod(chemin.c_str(), 0755);
  }
  // True once the fake program ran (waits at most 5 seconds).
  bool a_demarre(const std::string& nom) {
    for (int i = 0; i < 100; ++i) {
      if (!testsupport::read_all(sorties.file(nom + ".args")).empty()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  // The program started on `requete` written by the till's writer, with its token.
  void lance(const std::string& requete) {
    quarn1_routes::jeton_programme() = demande_parametrage::ecrit(requete);
    ui::the<quarn1>().load_form();
  }

  bool hub() const { return !fin_programme::demande() && ui::the<quarn1>().loaded(); }

  // Runs `geste` while the parameter file takes no write (a full disk), then puts it back.
  void parametres_pleins(const std::function<void()>& geste) {
    const std::string fichier = donnees.file(CAIS_INI::nom_fichier_parametres);
    CAIS_INI::ferme_parametres();
    std::filesystem::rename(fichier, fichier + ".bak");
    std::filesystem::create_symlink("/dev/full", fichier);
    ASSERT_TRUE(CAIS_INI::ouvre_parametres());
    geste();
    CAIS_INI::ferme_parametres();
    std::filesystem::remove(fichier);
    std::filesystem::rename(fichier + ".bak", fichier);
    ASSERT_TRUE(CAIS_INI::ouvre_parametres());
  }
  std::string boite(const std::string& cle) const { return txt::trim(inter_logg::lit_message(cle)); }

 private:
  std::vector<std::string> remplaces_;
};
