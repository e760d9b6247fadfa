// A data folder with its parameter file and the integrity secret, a fixed day (15-03-2026), the
// message box and the double confirmation answered as each test says, and the sales screen's
// calls to the validation and its neighbours watched.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_CLI.h"
#include "common/integrity/Modclclry.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"
#include "till/payment/multi_regl.h"
#include "till/sale_entry/vente.h"
#include "till/sales_screen/formcais1.h"
#include "till/ticket/courant.h"

class Touches : public ::testing::Test {
 protected:
  testsupport::TempDir donnees, programme;
  ui::HeadlessScope host;
  formcais1& f = ui::the<formcais1>();
  std::vector<std::string> messages;  // every text shown by the message box or doubleoui
  std::vector<std::string> appels;    // the neighbours and the validation, in order
  bool oui = true;                    // the answer to questions and double confirmations
  bool pressing_enregistre = true;    // the deposit recording succeeds
  bool commande_enregistree = true;   // what the order recording answers
  std::function<bool(const std::string&)> reponse_a;  // when set, the answer to each question
  formcais1::Services services_avant = formcais1::services();
  formcais1::Voisins voisins_avant = formcais1::voisins();
  vente::Relais relais_avant = vente::relais();

  void SetUp() override {
    g = Globals{};
    g.chemin_donnees = donnees.path();
    g.chemin_programme = programme.path();
    g.utilisateur_fichier = 3;
    g.devise_libelle = "€";
    g.tab_taux_tva[0] = 5.5;
    g.tab_taux_tva[1] = 20;
    g.codes_touches_reglement = "CB :CHQ:ESP:";
    dates::set_clock([] { return dates::DateTime{{2026, 3, 15}, 14, 5, 0}; });
    CAIS_INI::ferme_parametres();
    CAIS_INI::ouvre_parametres();
    CAISSE::ferme_fichier_local();
    for (int n = 0; n < m_switchi::nombre_switchs; ++n) m_switchi::ecrit_switch(n, 0);
    Modclclry::prepare_cle(true);

    host->respond("form97", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      if (g.msg_reponse == 4) g.msg_reponse = (reponse_a ? reponse_a(g.msg_texte) : oui) ? 6 : 7;
      d.form().unload();
    }, -1);
    host->respond("doubleoui", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      g.msg_texte = oui ? "OUI" : "";
      d.form().unload();
    }, -1);
    formcais1::services() = {
        [this] { appels.push_back("analyse:" + g.saisie); },
        [this] { appels.push_back("totaux"); },
        [this] { appels.push_back("valide:" + g.code_reglement_special + ":" + g.code_reglement_ticket); },
        [] {},
        [this] { appels.push_back("afficheur:" + g.montant_affiche); },
    };
    formcais1::Voisins& v = formcais1::voisins();
    auto note = [this](const char* nom) { return [this, nom] { appels.push_back(nom); }; };
    v.verifie_si_fidelite_immediate = [] {};
    v.multi_regl = [this] {
      appels.push_back("multi_regl:" + g.demande_ticket_resto + ":" + std::to_string(g.credit_interdit));
      g.code_reglement_special = "ESP";
    };
    v.ajoute_liste_commande = [this] {
      appels.push_back("commande");
      return commande_enregistree;
    };
    v.ajoute_liste_pressing = [this] {
      appels.push_back("pressing");
      return pressing_enregistre;
    };
    v.fin_de_commande = note("fin_de_commande");
    v.annulation_commande_annulation = note("annulation");
    v.apelle_autres_modules = [this] { appels.push_back("modules:" + g.texte_travail); };
    v.apelle_autres_modules_libres = [this] { appels.push_back("libres:" + g.texte_travail); };
    v.affiche_remise = note("affiche_remise");
    v.monica2 = note("monica2");
    v.lance_programme = [this](const std::string& p, bool) {
      appels.push_back("lance:" + p);
      return true;
    };
    vente::relais().journal_coupure = [](const std::string&) {};
    vente::relais().second_ecran = [](const std::string&) {};
    ticket::courant().vide_lignes();
    f.initialise_ticket();
    // The screen outlives each test: its markers start hidden and its entry empty.
    ticket::courant().retire_carte();
    ticket::courant().marque_gratuit(false);
    f.cuisino.set_visible(false);
    f.contro.set_caption("");
  }

  void TearDown() override {
    formcais1::services() = services_avant;
    formcais1::voisins() = voisins_avant;
    vente::relais() = relais_avant;
    f.Timer1.set_interval(0);
    f.unload();
    GES_CLI::fichier_clients().close();
    CAIS_INI::ferme_parametres();
    CAISSE::ferme_fichier_local();
    CAISSE::fichier_journal().close();
    CAISSE::fichier_complement().close();
    dates::set_clock(nullptr);
  }

  // A ticket open on screen with one line and its total.
  void ticket_ouvert(double total) {
    g.ticket_vide = 0;
    g.total_ticket = total;
    ticket::courant().ajoute_ligne("Article");
  }

  // Customer 1 of the customer file with these account, loyalty base and long-zone texts,
  // attached to the ticket.
  void client(const std::string& compte, const std::string& base, const std::string& zone_longue) {
    ASSERT_TRUE(GES_CLI::ouvre_clients());
    enr_fiche c = enr_fiche::read(GES_CLI::fichier_clients(), 2);
    std::string notes = txt::pad_right(compte, 60) + txt::pad_right(base, 10);
    c.zone_compte = notes;
    c.zone_longue = zone_longue;
    c.nom = "MARTIN";
    ASSERT_TRUE(c.write(GES_CLI::fichier_clients(), 2));
    g.fiche_client = c;
    g.rang_client_ticket = 1;
  }
  enr_fiche fiche_sur_disque() {
    GES_CLI::ouvre_clients();
    return enr_fiche::read(GES_CLI::fichier_clients(), 2);
  }
  std::vector<std::string> lignes() const {
    std::vector<std::string> out;
    for (int i = 0; i < f.ticket.list_count(); ++i) out.push_back(f.ticket.list(i));
    return out;
  }
};
