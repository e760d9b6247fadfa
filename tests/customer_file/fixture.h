// The customer card over a fresh data folder: customers written straight into "W_CAI038.WDO",
// the message box answered from a queue (or with Enter), and the card opened on a customer with
// a responder that drives it.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/customers/Module6.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/gesart.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"
#include "till/customer_file/ccli.h"

class CarteClient : public ::testing::Test {
 protected:
  void SetUp() override {
    g = Globals{};
    g.chemin_programme = prog.path();
    g.chemin_donnees = donnees.path();
    g.format_montant = "0.00";
    g.devise_libelle = "€";
    dates::set_clock([] { return dates::DateTime{dates::Date{2026, 12, 17}, 10, 0, 0}; });
    CAIS_INI::ferme_parametres();
    ASSERT_TRUE(CAIS_INI::ouvre_parametres());
    for (int n = 0; n < m_switchi::nombre_switchs; ++n) m_switchi::ecrit_switch(n, 0);
    Module6::ferme_zones_adresse();
    Module6::ferme_fiches_adresse();
    X_CAIS_22::ferme_index();
    gesart::ferme_fichier_articles();
    ASSERT_TRUE(gesart::ouvre_fichier_articles());
    enr_index_cle tete;
    ASSERT_TRUE(tete.write(X_CAIS_22::fichier_index(), 1));
    ASSERT_TRUE(GES_CLI::ouvre_clients());
    host->respond("form97", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      champs.push_back(d.visible("Text2") ? "[" + d.text("Text2") + "]" : "");
      if (!reponses.empty()) {
        const std::string r = reponses.front();
        reponses.pop_front();
        if (r == annule) {
          d.key(ui::vbKeyEscape);
          return;
        }
        d.control("Text2").set_text(r);
      }
      d.key(ui::vbKeyReturn);
    }, -1);
  }
  void TearDown() override {
    ui::the<ccli>().unload();
    Module6::ferme_zones_adresse();
    Module6::ferme_fiches_adresse();
    X_CAIS_22::ferme_index();
    gesart::ferme_fichier_articles();
    CAIS_INI::ferme_parametres();
    dates::set_clock(nullptr);
  }

  // Customer n (record n + 1) with its code and name; the header's count covers it.
  enr_fiche client(int32_t n, const std::string& code, const std::string& nom) {
    enr_fiche fiche;
    fiche.code = code;
    fiche.nom = nom;
    fiche.zone_compte = std::string(126, ' ');
    fiche.zone_longue = std::string(280, ' ');
    ecrit(n, fiche);
    return fiche;
  }
  void ecrit(int32_t n, const enr_fiche& fiche) {
    recfile::File& f = GES_CLI::fichier_clients();
    EXPECT_TRUE(fiche.write(f, n + 1));
    enr_fiche tete = enr_fiche::read(f, 1);
    if (tete.nb_fiches < n) tete.nb_fiches = n;
    EXPECT_TRUE(tete.write(f, 1));
  }
  enr_fiche lit(int32_t n) { return GES_CLI::lit_fiche_client(n); }
  // The record's bytes as stored.
  std::string brut(int32_t n) { return GES_CLI::fichier_clients().read(n + 1); }
  // The header's count of customers, as stored.
  int32_t compte() { return recfile::get_i32(GES_CLI::fichier_clients().read(1), 254); }
  void fixe_compte(int32_t n) {
    std::string tete = GES_CLI::fichier_clients().read(1);
    recfile::put_i32(tete, 254, n);
    EXPECT_TRUE(GES_CLI::fichier_clients().write(1, tete));
  }

  // Key index entries: appended as "A" + code (kind 1: customer card) or as given; read back.
  long indexe(const std::string& cle, int32_t numero, int32_t type) {
    enr_index_cle e;
    e.cle = cle;
    e.numero = numero;
    e.type = type;
    return X_CAIS_22::fichier_index().append_counted(X_CAIS_22::offset_nb_entrees, e.encode());
  }
  static long nb_entrees() { return recfile::get_i32(X_CAIS_22::fichier_index().read(1), X_CAIS_22::offset_nb_entrees); }
  static enr_index_cle entree(long i) { return enr_index_cle::decode(X_CAIS_22::fichier_index().read(i + 1)); }
  // The newest entry under `cle` (16 characters as the index holds it): its position, or 0.
  static long position_cle(const std::string& cle) {
    for (long i = nb_entrees(); i >= 1; --i)
      if (entree(i).cle == cle) return i;
    return 0;
  }

  // Shows the card on customer n; `pilote` drives it and must close it.
  void ouvre(int32_t n, const std::function<void(ccli&, ui::Driver&)>& pilote) {
    g.nb_clients = n;
    host->respond("ccli", [&](ui::Driver& d) { pilote(ui::the<ccli>(), d); });
    ui::the<ccli>().show_modal();
  }
  static void fin(ui::Driver& d) { d.click("bt_prog", 2); }
  // Opens a locked card for editing (a card never saved is open already).
  static void cle(ui::Driver& d) {
    if (d.visible("clecle")) d.click("clecle");
  }

  testsupport::TempDir prog, donnees;
  ui::HeadlessScope host;
  std::vector<std::string> messages;
  std::vector<std::string> champs;  // the entry box of each message as shown: "[text]", "" without one
  std::deque<std::string> reponses;
  // A queued answer that closes the box by Escape.
  static inline const std::string annule = "\x1b";
};
