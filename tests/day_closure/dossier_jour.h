// A fresh program and data folder with the headless host, and sales journals written record by
// record, for the screens that read the journal of a period.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/journal_records.h"
#include "common/framework/form97.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/CAISSE.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"

class DossierJour : public ::testing::Test {
 protected:
  testsupport::TempDir dossier;
  ui::HeadlessScope host;
  std::vector<std::string> messages;

  void SetUp() override {
    g = Globals{};
    g.chemin_programme = dossier.path();
    g.chemin_donnees = dossier.path();
    g.format_montant = "0.00";
    g.devise_libelle = "EUR";
    host->respond("form97", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      d.key(ui::vbKeyReturn);
    }, -1);
  }
  void TearDown() override {
    dates::set_clock(nullptr);
    CAIS_INI::ferme_parametres();
    CAISSE::ferme_fichier_local();
  }

  // A ticket line ("L") or any other type.
  static enr_journal_ventes ligne(const std::string& date, const std::string& code, double montant,
                                  const std::string& reference = "", double quantite = 1,
                                  const std::string& marques = "", const std::string& type = "L") {
    enr_journal_ventes l;
    l.date = date;
    l.heure = "10:00";
    l.reference = reference;
    l.libelle = "Article";
    l.quantite = static_cast<float>(quantite);
    l.montant = montant;
    l.code = code;
    l.type = type;
    l.marques = marques;
    return l;
  }
  // The journal "W_CAI028.WDO" of `dossier_journal` (ending in "/"): its count, then its lines.
  static void ecrit_journal(const std::string& dossier_journal, const std::vector<enr_journal_ventes>& lignes) {
    recfile::File f;
    ASSERT_TRUE(f.open(dossier_journal + CAISSE::nom_journal, enr_journal_ventes::size));
    enr_journal_ventes tete;
    tete.num_ticket = static_cast<int32_t>(lignes.size());
    ASSERT_TRUE(tete.write(f, 1));
    for (size_t i = 0; i < lignes.size(); ++i) ASSERT_TRUE(lignes[i].write(f, static_cast<long>(i) + 2));
  }
};
