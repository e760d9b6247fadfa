// A data folder with two families, three articles (one with a supplier and a category) and a
// sales journal written record by record, for the detailed sales report. Message boxes are
// noted in `messages` and answered with Enter, or with the keys queued in `touches`.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/datafiles/journal_records.h"
#include "common/framework/form97.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/CAISSE.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"

// Gives a report test its own data folder and fills the global state that the program's modules
// work from. SetUp points the globals at the folder before the first parameter or article is
// written, since those calls take no path. A test then builds records with `vente`, `total` or
// `ligne`, hands them to `journal` and runs the report on the file this leaves. The modules hold
// their files outside this object, so TearDown closes them while the folder still exists.
class DossierEtatVentes : public ::testing::Test {
 protected:
  testsupport::TempDir dossier;
  ui::HeadlessScope host;
  std::vector<std::string> messages;
  std::deque<int> touches;

  void SetUp() override {
    g = Globals{};
    g.chemin_programme = dossier.path();
    g.chemin_donnees = dossier.path();
    g.format_montant = "0.00";
    g.devise_libelle = "EUR";
    // Registered with -1 so that it goes on answering for the whole test. A test that expects
    // several boxes queues one key per box, in order; once the queue is empty, Enter is sent.
    host->respond("form97", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      int touche = ui::vbKeyReturn;
      if (!touches.empty()) {
        touche = touches.front();
        touches.pop_front();
      }
      d.key(touche);
    }, -1);
    // Parameters 100 and 101 name families A and B, and tax slots 0 and 1 hold their rates: 24.00
    // in family A is 20.00 before tax, 10.00 in family B is 9.48.
    CAIS_INI::ecrit_parametre(100, "Boissons");
    CAIS_INI::ecrit_parametre(101, "Boulangerie");
    g.tab_taux_tva[0] = 20;
    g.tab_taux_tva[1] = 5.5;
    ASSERT_TRUE(gesart::ouvre_fichier_articles());
    article("COCA", "Coca-Cola 33cl", "A", 6.00, "Fournisseur Un", "BOI");
    article("EAU", "Eau plate", "A", 0.20);
    article("PAIN", "Pain de campagne", "B", 0.50);
  }
  void TearDown() override {
    gesart::ferme_fichier_articles();
    X_CAIS_22::ferme_index();
    dates::set_clock(nullptr);
    CAIS_INI::ferme_parametres();
    CAISSE::ferme_fichier_local();
  }
  // `montant` is the amount of the whole line, not of one unit. The unit price keeps its default,
  // so a test about discounts sets it itself.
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
  // The fatal checks need a void function and leave only this one: the caller goes on after a
  // failure.
  void article(const std::string& ref, const std::string& nom, const std::string& famille, double achat,
               const std::string& fournisseur = "", const std::string& categorie = "") {
    const int32_t n = GES_ART::cree_article(ref);
    ASSERT_GT(n, 0);
    // Article n lies in record n + 1, because record 1 is the header. The record is read back
    // first so that the fields not set here keep what `cree_article` stored.
    enr_article a = enr_article::read(gesart::fichier_articles(), n + 1);
    a.designation = nom;
    a.code_famille = famille;
    a.prix_achat = achat;
    ecrit_sous_champ(a.zone_infos, infos_article::fournisseur, fournisseur);
    ecrit_sous_champ(a.zone_infos, infos_article::categorie, categorie);
    ASSERT_TRUE(a.write(gesart::fichier_articles(), n + 1));
  }
  // A sold line of a user and post ("0102" = user 01 on post 02).
  static enr_journal_ventes vente(const std::string& date, const std::string& code, double montant,
                                  const std::string& reference = "", double quantite = 1,
                                  const std::string& marques = "0102:000001") {
    // The marks can go on after the ticket number: "0102:000001#_010203" adds the multi-stock code
    // 010203.
    return ligne(date, code, montant, reference, quantite, marques);
  }
  // A ticket's total line; its quantity is the ticket's customer.
  static enr_journal_ventes total(const std::string& date, double montant, int32_t client = 0) {
    return ligne(date, "ESP", montant, "", static_cast<double>(client), "0102:000001", "T");
  }
  // The journal of the data folder; `compte` lines counted when not -1 (the others lie past it).
  void journal(const std::vector<enr_journal_ventes>& lignes, long compte = -1) {
    // An earlier, longer journal would otherwise leave its last records behind the new ones.
    std::remove(chemin_journal().c_str());
    recfile::File f;
    ASSERT_TRUE(f.open(chemin_journal(), enr_journal_ventes::size));
    enr_journal_ventes tete;
    // The header's `num_ticket` carries the line count, and the line at index i goes to record i +
    // 2. With seven lines and `compte` 6, the seventh is still written, to record 8, but lies past
    // the count.
    tete.num_ticket = static_cast<int32_t>(compte < 0 ? static_cast<long>(lignes.size()) : compte);
    ASSERT_TRUE(tete.write(f, 1));
    for (size_t i = 0; i < lignes.size(); ++i) ASSERT_TRUE(lignes[i].write(f, static_cast<long>(i) + 2));
  }
  std::string chemin_journal() const { return dossier.file(CAISSE::nom_journal); }
};
