// The till reports' fixture with what a closure needs: users with their names, the program
// starts recorded instead of made, the backup wait answered by the test, and readers of the
// journal, its extension, the day index and the closure slot.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/datafiles/index_jour.h"
#include "common/framework/form97.h"
#include "common/maintenance/Module5.h"
#include "common/posts/fin_programme.h"
#include "tests/documents/rapports_fixture.h"

class ClotureTest : public RapportsTest {
 protected:
  std::vector<std::string> lances;  // programs asked to start

  void SetUp() override {
    RapportsTest::SetUp();
    g.droits_utilisateur = std::string(60, '1');
    g.utilisateur_fichier = 3;
    g.num_poste = 2;
    CAIS_INI::ecrit_parametre(212, "Martine");
    ASSERT_TRUE(Modclclry::ecrit_valeur_cachee(17, 5, 35, ""));
    CAIS_INI::ecrit_parametre(5, "");
    fin_programme::reinitialise();
    Module5::demarreur() = [this](const std::string& p) {
      lances.push_back(p);
      return true;
    };
    Module5::pause() = [](int) { ADD_FAILURE() << "attente de sauvegarde non prévue"; };
  }
  void TearDown() override {
    Module5::demarreur() = [](const std::string&) { return false; };
    Module5::pause() = [](int) {};
    fin_programme::reinitialise();
    RapportsTest::TearDown();
  }
  void horloge(int jour, int h, int m) {
    dates::set_clock([=] { return dates::DateTime{{2024, 3, jour}, h, m, 0}; });
  }
  // Rights of the current user: '1' at each number given, '0' elsewhere.
  static void droits(std::initializer_list<int> accordes) {
    g.droits_utilisateur = std::string(60, '0');
    for (int n : accordes) g.droits_utilisateur[n - 1] = '1';
  }
  // The message box answered with `bouton` (6 yes/validate), checking its text when given.
  void repond(const std::string& attendu, int reponse = 6, const std::string& saisie = "") {
    host->respond("form97", [=](ui::Driver& d) {
      if (!attendu.empty()) {
        EXPECT_EQ(g.msg_texte, attendu);
      }
      g.msg_texte = saisie;
      g.msg_reponse = reponse;
      d.form().unload();
    });
  }
  // The text of the last double confirmation shown.
  std::string confirmation;
  void confirme_double(bool oui = true) {
    host->respond("doubleoui", [=, this](ui::Driver& d) {
      confirmation = g.msg_texte;
      g.msg_texte = oui ? "OUI" : "";
      d.form().unload();
    });
  }
  static long lignes_journal() {
    CAISSE::ouvre_journal();
    return CAISSE::nombre_lignes_journal();
  }
  static enr_journal_ventes ligne(long n) {
    CAISSE::ouvre_journal();
    return enr_journal_ventes::read(CAISSE::fichier_journal(), n + 1);
  }
  static std::string brut_journal(long n) {
    CAISSE::ouvre_journal();
    return CAISSE::fichier_journal().read(n + 1);
  }
  static std::string brut_complement(long n) {
    CAISSE::ouvre_journal();
    return CAISSE::fichier_complement().read(n + 1);
  }
  static std::string slot() { return Modclclry::lit_valeur_cachee(17, 5, 35); }
  // The day-index record of `date` ("" when absent), as bytes.
  std::string jour_indexe(const std::string& date) {
    const std::string f = testsupport::read_all(data.file(index_jour::nom_index_jours));
    for (size_t off = 384; off + 384 <= f.size(); off += 384)
      if (f.compare(off + 356, 10, date) == 0) return f.substr(off, 384);
    return "";
  }
};
