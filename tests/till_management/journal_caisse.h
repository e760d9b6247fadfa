// A data folder whose sales journal, companion, payment annex, manual movements, customers and
// articles are written by the test, for the money views of the till management.
#pragma once

#include <string>
#include <vector>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/datafiles/mm_ficajo.h"
#include "common/tillservices/CAISSE_services.h"
#include <deque>
#include <functional>
#include <gtest/gtest.h>

#include "common/base/dates.h"
#include "common/framework/form97.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"
#include "till/journals/autres_caisses.h"

class JournalCaisse : public ::testing::Test {
 protected:
  testsupport::TempDir dossier;
  ui::HeadlessScope host;
  // The message box's texts; each showing is answered by the next of `reponses`, else Enter.
  std::vector<std::string> messages;
  std::deque<std::function<void(ui::Driver&)>> reponses;

  // One journal line and the text of its companion record.
  struct Ligne {
    enr_journal_ventes l;
    std::string complement;
  };

  void SetUp() override {
    g = Globals{};
    g.chemin_programme = dossier.path();
    g.chemin_donnees = dossier.path();
    g.format_montant = "0.00";
    g.devise_libelle = "EUR";
    host->respond("form97", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      if (reponses.empty()) {
        d.key(ui::vbKeyReturn);
        return;
      }
      const auto reponse = reponses.front();
      reponses.pop_front();
      reponse(d);
    }, -1);
    ASSERT_TRUE(CAISSE::ouvre_modes_reglement().ok);
    ASSERT_TRUE(CAISSE::charge_codes_reglement().ok);
  }
  void TearDown() override {
    gesart::ferme_fichier_articles();
    X_CAIS_22::ferme_index();
    dates::set_clock(nullptr);
    CAIS_INI::ferme_parametres();
    CAISSE::ferme_fichier_local();
  }

  static enr_journal_ventes ligne(const std::string& date, const std::string& code, double montant,
                                  const std::string& reference = "", double quantite = 1,
                                  const std::string& type = "L") {
    enr_journal_ventes l;
    l.date = date;
    l.heure = "10:00";
    l.reference = reference;
    l.libelle = "Article";
    l.quantite = static_cast<float>(quantite);
    l.montant = montant;
    l.code = code;
    l.type = type;
    return l;
  }

  // A ticket total ("T") of kind `genre`; `client` the customer's record number.
  static Ligne total(const std::string& date, const std::string& genre, double montant, int32_t ticket = 0,
                     const std::string& heure = "10:00", float client = 0, const std::string& codes = "") {
    Ligne t{ligne(date, genre, montant, "", 0, "T"), ""};
    t.l.heure = heure;
    t.l.num_ticket = ticket;
    t.l.quantite = client;
    t.l.detail_reglement = codes;
    return t;
  }
  // A cash movement: a lone "SCA" total with its reason.
  static Ligne caisse(const std::string& date, const std::string& texte, double montant) {
    Ligne t = total(date, "SCA", montant);
    t.l.reference = " -CAISSE-";
    t.l.libelle = texte;
    return t;
  }
  // A sold line of family `genre`, with its article reference and quantity.
  static Ligne vente(const std::string& date, const std::string& heure, const std::string& genre, double montant,
                     const std::string& reference, double quantite) {
    Ligne t{ligne(date, genre, montant, reference, quantite), ""};
    t.l.heure = heure;
    return t;
  }

  // The journal and its companion, record for record.
  void journal(const std::vector<Ligne>& lignes) {
    recfile::File j, c;
    ASSERT_TRUE(j.open(dossier.file(CAISSE::nom_journal), enr_journal_ventes::size));
    ASSERT_TRUE(c.open(dossier.file(CAISSE::nom_complement), enr_journal_ventes_ext::size));
    enr_journal_ventes tete;
    tete.num_ticket = static_cast<int32_t>(lignes.size());
    ASSERT_TRUE(tete.write(j, 1));
    ASSERT_TRUE(enr_journal_ventes_ext{}.write(c, 1));
    for (size_t i = 0; i < lignes.size(); ++i) {
      ASSERT_TRUE(lignes[i].l.write(j, static_cast<long>(i) + 2));
      enr_journal_ventes_ext e;
      e.texte = lignes[i].complement;
      ASSERT_TRUE(e.write(c, static_cast<long>(i) + 2));
    }
  }

  static void mouvement(const std::string& date, const std::string& code, const std::string& texte, double montant) {
    ASSERT_GT(autres_caisses::ajoute_mouvement_manuel({date, "11:00", texte, montant, code}), 0);
  }

  // Customer n (record n + 1) named `nom`.
  void client(long n, const std::string& nom) {
    ASSERT_TRUE(GES_CLI::ouvre_clients());
    enr_fiche f;
    f.code = std::to_string(n);
    f.nom = nom;
    ASSERT_TRUE(f.write(GES_CLI::fichier_clients(), n + 1));
  }

  // An article ("1") or a service ("0").
  void article(const std::string& reference, const std::string& type) {
    ASSERT_TRUE(gesart::ouvre_fichier_articles());
    const int32_t n = GES_ART::cree_article(reference);
    ASSERT_GT(n, 0);
    enr_article a = enr_article::read(gesart::fichier_articles(), n + 1);
    ecrit_sous_champ(a.zone_infos, infos_article::type_fiche, type);
    ASSERT_TRUE(a.write(gesart::fichier_articles(), n + 1));
  }
};
