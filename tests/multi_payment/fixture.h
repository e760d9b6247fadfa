// A data folder with its parameter file, the three special articles "8888880000004",
// "8888880000005" and "8888880000006" in the article file and its key index, the default
// payment modes, a card file, the message box and the excess choice answered as each test says.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/gesart.h"
#include "common/peripherals/icc.h"
#include "common/stores/m_switchi.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/ui/headless.h"
#include "tests/payment/lignes.h"
#include "till/payment/multi_regl.h"
#include "till/payment/reglement.h"
#include "till/sale_entry/vente.h"
#include "till/sales_screen/branche_ecran_vente.h"
#include "till/sales_screen/formcais1.h"
#include "common/vouchers/boncadomod.h"
#include "common/datafiles/enr_bon.h"

struct Carte {
  std::string code;
  double solde = 0;
  std::string fin = "31-12-2026";  // last day of validity
  int32_t etat = 1;
  std::string module = "#CP#";
  int16_t client = 0;
  std::string nom = "Carte Cadeau 50";
};

class Paiement : public ::testing::Test {
 protected:
  lignes::Dossier d;
  ui::HeadlessScope host;
  std::vector<std::string> messages;
  // Answers of the message box in order: "" presses its first button (Enter), "oui" answers yes,
  // any other text is typed into the field and validated. When empty: Enter.
  std::deque<std::string> reponses;
  // What the excess choice answers: its button 0 to 3.
  int choix_trop_percu = 1;
  int nb_articles = 0;
  int nb_cartes = 0;

  void SetUp() override {
    branche_ecran_vente();
    g.format_montant = "0.00";
    g.format_prix_unitaire = "0.00";
    g.devise_libelle = "€";
    g.ticket_virtuelle = -1;
    host->respond("form97", [this](ui::Driver& m) {
      messages.push_back(g.msg_texte);
      std::string r;
      if (!reponses.empty()) {
        r = reponses.front();
        reponses.pop_front();
      }
      if (r.empty()) m.key(ui::vbKeyReturn);
      else if (r == "oui") m.click("bt_prog", 6);
      else {
        m.control("Text2").set_text(r == "<vide>" ? "" : r);
        m.click("bt_prog", 6);
      }
    }, -1);
    host->respond("ch_mon", [this](ui::Driver& m) { m.click("bt_prog", choix_trop_percu); }, -1);
    host->respond("ticv", [](ui::Driver& m) { m.form().unload(); }, -1);
    X_CAIS_22::ferme_index();
    gesart::ferme_fichier_articles();
    ASSERT_TRUE(gesart::ouvre_fichier_articles());
    ASSERT_TRUE(enr_index_cle{}.write(X_CAIS_22::fichier_index(), 1));
    ajoute_article("8888880000004", "Avoir");
    ajoute_article("8888880000005", "Remise carte de paiement");
    ajoute_article("8888880000006", "Trop perçu");
    ASSERT_TRUE(CAISSE::ouvre_modes_reglement().ok);
    ASSERT_TRUE(boncadomod::ouvre_bons_cadeaux());
  }
  void TearDown() override {
    X_CAIS_22::ferme_index();
    gesart::ferme_fichier_articles();
    CAISSE::fichier_modes_reglement().close();
    boncadomod::fichier_bons().close();
    boncadomod::fichier_types_bons().close();
  }

  void ajoute_article(const std::string& reference, const std::string& designation) {
    const int n = ++nb_articles;
    enr_article a;
    a.reference = reference;
    a.designation = designation;
    a.code_famille = "A";
    a.zone_infos = std::string(101, ' ');
    ASSERT_TRUE(a.write(gesart::fichier_articles(), n + 1));
    enr_article_ext e;
    e.reference = reference;
    ASSERT_TRUE(e.write(gesart::fichier_articles_ext(), n + 1));
    recfile::File& index = X_CAIS_22::fichier_index();
    enr_index_cle tete = enr_index_cle::read(index, 1);
    enr_index_cle cle;
    cle.cle = X_CAIS_22::cle_normalisee("A" + reference);
    cle.numero = n;
    ++tete.numero;
    ASSERT_TRUE(cle.write(index, tete.numero + 1));
    ASSERT_TRUE(tete.write(index, 1));
  }
  // Removes a special article from the key index (the entry no longer finds it).
  void retire_article(const std::string& reference) {
    recfile::File& index = X_CAIS_22::fichier_index();
    const enr_index_cle tete = enr_index_cle::read(index, 1);
    for (int32_t r = 2; r <= tete.numero + 1; ++r) {
      enr_index_cle e = enr_index_cle::read(index, r);
      if (txt::trim(e.cle) == "A" + reference) {
        e.cle = "A#RETIRE#" + std::to_string(r);
        ASSERT_TRUE(e.write(index, r));
      }
    }
  }

  // A card of the card file; returns its index.
  int32_t ajoute_carte(const Carte& c) {
    recfile::File& f = boncadomod::fichier_bons();
    enr_bon b;
    b.code = c.code;
    b.nom = c.nom;
    b.solde = c.solde;
    b.date_echeance = c.fin;
    b.etat = c.etat;
    b.numero_client = c.client;
    b.zone_bon = std::string(101, ' ');
    ecrit_sous_champ(b.zone_bon, zone_bon::module, c.module);
    const int32_t k = ++nb_cartes;
    EXPECT_TRUE(b.write(f, k + 1));
    enr_bon tete = enr_bon::read(f, 1);
    tete.nb_fiches = k;
    EXPECT_TRUE(tete.write(f, 1));
    return k;
  }
  enr_bon carte(int32_t k) {
    boncadomod::ouvre_bons_cadeaux();
    return enr_bon::read(boncadomod::fichier_bons(), k + 1);
  }

  // Shows the payment window for a ticket of `du`; `actions` works it and must leave it closed
  // (a window left open is closed after the actions, so that tests can look at it first).
  void paie(double du, const std::function<void(multi_regl&, ui::Driver&)>& actions) {
    g.total_ticket = du;
    host->respond("multi_regl", [&](ui::Driver& m) {
      actions(ui::the<multi_regl>(), m);
      if (m.form().loaded()) m.form().unload();
    });
    reglement::suites().multi_regl();
  }
  // Types an amount into a slot as the cashier does: click the slot, then the keys.
  static void saisit(ui::Driver& m, int slot, const std::string& montant) {
    m.click("Text1", slot);
    m.type(montant);
  }
};
