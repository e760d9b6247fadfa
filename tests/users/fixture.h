// A program folder and a data folder of their own, the files the users' services keep open
// closed between tests, the headless host, and readers of the records as the files hold them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/integrity/Modclclry.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/users/CAISSE_utilisateur.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"

class UsersTest : public ::testing::Test {
 protected:
  testsupport::TempDir prog, data;
  ui::HeadlessScope host;
  std::vector<std::string> notices;

  void SetUp() override {
    g = Globals{};
    g.chemin_programme = prog.path();
    g.chemin_donnees = data.path();
    ferme();
    CAIS_INI::ouvre_parametres();
    message_systeme_avant = CAISSE::message_systeme;
    CAISSE::message_systeme = [this](const std::string& t) { notices.push_back(t); };
  }
  void TearDown() override {
    ferme();
    CAISSE::message_systeme = message_systeme_avant;  // no later test calls into this fixture
  }
  std::function<void(const std::string&)> message_systeme_avant;
  static void ferme() {
    CAIS_INI::ferme_parametres();
    CAISSE::ferme_fichier_local();
    X_CAIS_22::ferme_index();
  }

  static std::string param(int n) { return CAIS_INI::lit_parametre(n); }
  static void set(int n, const std::string& v) { CAIS_INI::ecrit_parametre(n, v); }
  static std::string p20(const std::string& v) { return txt::pad_right(v, 20); }

  // The protected event journal's messages (code and text, without the stamp).
  static std::vector<std::string> evenements() {
    std::vector<std::string> out;
    if (!Modclclry::ouvre_journal_evenements()) return out;
    long n = Modclclry::nombre_entrees_journal();
    for (long k = 1; k <= n; ++k) {
      std::string e = Modclclry::lit_entree_journal(std::to_string(k));
      out.push_back(txt::left(e, 2) + txt::mid(e, 15));
    }
    return out;
  }
};
