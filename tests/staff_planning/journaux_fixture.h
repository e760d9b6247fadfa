// The journal viewers of the settings program over a fresh data folder, on 20-03-2026: protected
// entries written by the integrity module at chosen moments, the period chooser answered, and the
// export chooser of the statistics screens' fixture.
#pragma once

#include <string>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/integrity/Modclclry.h"
#include "tests/statistiques/fixture.h"

class JournauxTest : public StatistiquesTest {
 protected:
  void TearDown() override {
    dates::set_clock(nullptr);
    StatistiquesTest::TearDown();
  }
  // One protected entry written at `quand` by user `utilisateur` on post `poste`: `texte` is the
  // two-character code and the message ("#MM#" or "#AA#" first for the closure journals).
  static void entree(const dates::DateTime& quand, const std::string& texte, int utilisateur = 0, int poste = 0) {
    dates::set_clock([quand] { return quand; });
    g.utilisateur_fichier = utilisateur;
    g.num_poste = poste;
    ASSERT_TRUE(Modclclry::journalise_evenement(texte)) << Modclclry::erreur();
    dates::set_clock([] { return dates::DateTime{{2026, 3, 20}, 10, 0, 0}; });
    g.utilisateur_fichier = 0;
    g.num_poste = 0;
  }
  // The next period chooser returns `periode` (20 characters), or is cancelled when empty.
  void periode(const std::string& p) {
    host->respond("ch_perio", [p](ui::Driver& c) {
      g.texte_travail = p;
      c.form().unload();
    });
  }
};
