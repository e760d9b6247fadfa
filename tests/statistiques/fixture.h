// The statistics screens of the settings program over a fresh data folder, in March 2026: the
// customers and the journal as the account statement's tests write them.
#pragma once

#include <filesystem>
#include <string>

#include "common/base/globals.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/journal_records.h"
#include "common/session/CAISSE_session.h"
#include "tests/customer_accounts/fixture.h"
#include "tests/support/tempdir.h"

// One journal record (192 bytes) with the fields the statistics read.
struct LigneBrute {
  std::string date = "05-03-2026";
  std::string type = "T";
  double montant = 0;
  float quantite = 0;  // on a ticket's total line: the customer
  std::string libelle;
  std::string marques;
  std::string reference;
  std::string code;

  std::string encode() const {
    enr_journal_ventes e;
    e.date = date;
    e.type = type;
    e.montant = montant;
    e.quantite = quantite;
    e.libelle = libelle;
    e.marques = marques;
    e.reference = reference;
    e.code = code;
    return e.encode();
  }
};

class StatistiquesTest : public CompteClientTest {
 protected:
  void SetUp() override {
    CompteClientTest::SetUp();
    dates::set_clock([] { return dates::DateTime{{2026, 3, 20}, 10, 0, 0}; });
    g.chemin_programme = programme.path();
    g.devise_libelle = "EUR";
    CAIS_INI::ecrit_parametre(40, "01-03-202631-03-2026");
  }
  void TearDown() override {
    g.chemin_programme.clear();
    CompteClientTest::TearDown();
  }
  // Answers the next export chooser: folder `dossier`, separator `separateur` (0 tabulation,
  // 1 comma, 2 semicolon), quotes and header as asked; then closes the file viewer, noting it.
  void exporte(const std::string& dossier, int separateur, bool guillemets, bool entete) {
    host->respond("Form7", [=](ui::Driver& c) {
      static_cast<ui::TextBox&>(c.control("Text1")).set_text(dossier);
      static_cast<ui::ComboBox&>(c.control("Combo1")).pick(separateur);
      if ((static_cast<ui::CheckBox&>(c.control("Check1")).value() == ui::vbChecked) != guillemets) c.click("oui", 0);
      if ((static_cast<ui::CheckBox&>(c.control("Check2")).value() == ui::vbChecked) != entete) c.click("oui", 1);
      c.click("bt_prog", 1);
    });
    host->respond("editxt", [this](ui::Driver& c) {
      ++vues;
      c.key(ui::vbKeyEscape);
    });
  }

  // The sales journal replaced by a folder of its name: it can no longer be opened.
  static void journal_illisible() {
    CAISSE::fichier_journal().close();
    const std::string j = fichier_donnees(CAISSE::nom_journal);
    std::filesystem::remove(j);
    std::filesystem::create_directory(j);
  }

  testsupport::TempDir programme;
  int vues = 0;  // files shown by the viewer
};
