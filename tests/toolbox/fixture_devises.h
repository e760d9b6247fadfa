// Fixture of the currencies and VAT tests: a program folder and a data folder with the
// parameter file open, and journals written line by line.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/CAIS_INI_fichiers.h"
#include "common/datafiles/journal_records.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "tests/support/tempdir.h"

namespace devises_test {

struct Ligne {
  std::string type, code;
};

// The journal at `chemin`: record 1 with the count (`compte`, or the number of lines when -1),
// then one record a line.
inline void ecrit_journal(const std::string& chemin, const std::vector<Ligne>& lignes, long compte = -1) {
  std::string octets;
  enr_journal_ventes entete;
  entete.num_ticket = static_cast<int32_t>(compte < 0 ? static_cast<long>(lignes.size()) : compte);
  octets += entete.encode();
  for (const Ligne& l : lignes) {
    enr_journal_ventes r;
    r.date = "01-02-2026";
    r.type = l.type;
    r.code = l.code;
    r.montant = 1.2;
    octets += r.encode();
  }
  testsupport::write_all(chemin, octets);
}

class Dossiers : public ::testing::Test {
 protected:
  testsupport::TempDir prog, data;
  std::vector<std::string> evenements;

  void SetUp() override {
    g = Globals{};
    g.chemin_programme = prog.path();
    g.chemin_donnees = data.path();
    CAIS_INI::ferme_parametres();
    ASSERT_TRUE(CAIS_INI::ouvre_parametres());
    CAISSE::services_session().journalise_evenement = [this](const std::string& e) { evenements.push_back(e); };
  }
  void TearDown() override {
    CAISSE::services_session().journalise_evenement = CAISSE::journal_protege;
    CAIS_INI::fichier_touches_rapides().close();
    CAIS_INI::ferme_parametres();
  }
  std::string journal() const { return data.file(CAISSE::nom_journal); }
  static std::string parametre(int n) { return txt::trim(CAIS_INI::lit_parametre(n)); }
};

}  // namespace devises_test
