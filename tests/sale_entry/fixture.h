// A program folder and a data folder of their own with a small article file and its key index,
// the sales screen shown headless without its one-time preparation, the message box answered
// as each test says, and the relays of later steps watched.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/gesart.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "common/users/CAISSE_utilisateur.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"
#include "till/sale_entry/vente.h"
#include "till/sales_screen/branche_ecran_vente.h"
#include "till/sales_screen/formcais1.h"

struct Article {
  std::string reference{};
  std::string designation{};
  double prix = 0;
  std::string famille = "A";
  std::string unite{};          // characters 201-209 of the extension
  float stock = 0;
  std::string mode_stock{};     // character 100 of the free text
  std::string confirmation{};   // character 196 of the extension
  std::string lie{};            // linked reference, characters 230-244
  std::string mode_lie{};       // character 245
  int16_t points = 0;
};

class VenteTest : public ::testing::Test {
 protected:
  testsupport::TempDir prog, donnees;
  ui::HeadlessScope host;
  struct Message {
    std::string texte;
    int mode;
    bool image;
  };
  std::vector<Message> messages;
  // How the message box answers: by default its first button (Enter).
  std::function<void(ui::Driver&)> reponse = [](ui::Driver& d) { d.key(ui::vbKeyReturn); };
  std::vector<std::string> appels;  // relays and screen services reached, in order
  formcais1& f = ui::the<formcais1>();
  int nb_articles = 0;
  // The hooks SetUp points at this fixture, given back at TearDown: a later test must not call
  // into a fixture that is gone.
  formcais1::Services services_avant = formcais1::services();
  std::function<void(const std::string&)> message_systeme_avant = CAISSE::message_systeme;

  void SetUp() override {
    branche_ecran_vente();
    g = Globals{};
    g.chemin_programme = prog.path();
    g.chemin_donnees = donnees.path();
    g.format_montant = "0.00";
    g.format_prix_unitaire = "0.00";
    g.longueur_code = 10;
    g.devise_libelle = "€";
    g.droits_utilisateur = std::string(60, '1');
    g.ticket_vide = 0;
    for (int i = 0; i < 20; ++i) g.tab_taux_tva[i] = i == 0 ? 20 : 5.5;
    dates::set_clock([] { return dates::DateTime{dates::Date{2024, 3, 5}, 10, 20, 30}; });
    CAIS_INI::ferme_parametres();
    CAISSE::ferme_fichier_local();
    for (int n = 0; n < m_switchi::nombre_switchs; ++n) m_switchi::ecrit_switch(n, 0);
    host->respond("form97", [this](ui::Driver& d) {
      messages.push_back({g.msg_texte, g.msg_reponse, d.visible("Image4")});
      reponse(d);
    }, -1);
    CAISSE::message_systeme = [this](const std::string& t) { messages.push_back({t, -1, false}); };

    X_CAIS_22::ferme_index();
    gesart::ferme_fichier_articles();
    ASSERT_TRUE(gesart::ouvre_fichier_articles());
    enr_index_cle tete;
    ASSERT_TRUE(tete.write(X_CAIS_22::fichier_index(), 1));

    vente::relais() = vente::relais_par_defaut();
    vente::relais().ouvre_ticket = [this] { appels.push_back("ouvre_ticket"); };
    vente::relais().article_compose = [this] { appels.push_back("compose:" + txt::trim(g.fiche_article.reference)); };
    formcais1::services() = {
        vente::analyse_code_saisi,
        [this] { appels.push_back("totaux:" + g.montant_affiche + ":" + g.marque_remise_ligne); },
        [this] { appels.push_back("valide"); },
        [] {},
        [this] { appels.push_back("afficheur:" + g.montant_affiche); },
    };
    g.preparation_faite = -1;
    f.unload();
    f.show();
    f.initialise_ticket();
    appels.clear();
  }

  void TearDown() override {
    f.unload();
    vente::relais() = vente::relais_par_defaut();
    formcais1::services() = services_avant;
    CAISSE::message_systeme = message_systeme_avant;
    X_CAIS_22::ferme_index();
    gesart::ferme_fichier_articles();
    CAIS_INI::ferme_parametres();
    CAISSE::ferme_fichier_local();
    dates::set_clock(nullptr);
  }

  // The free menu "MENU1" (15.00, family letter B in its extension) and the two articles it can
  // hold, "PIZ01" and "COCA"; returns the menu's number.
  int ajoute_menu_midi() {
    const int menu = ajoute({.reference = "MENU1", .designation = "Menu midi", .prix = 15, .famille = "XX"});
    enr_article_ext e = enr_article_ext::read(gesart::fichier_articles_ext(), menu + 1);
    e.zone_complement[209] = 'B';  // the menu's family letter
    EXPECT_TRUE(e.write(gesart::fichier_articles_ext(), menu + 1));
    ajoute({.reference = "PIZ01", .designation = "Pizza reine", .prix = 9});
    ajoute({.reference = "COCA", .designation = "Coca", .prix = 2.5, .famille = "B"});
    return menu;
  }

  // Adds an article to the files and the key index (kind 0 unless told); returns its number.
  int ajoute(const Article& a, int32_t type = 0) {
    const int n = ++nb_articles;
    enr_article art;
    art.reference = a.reference;
    art.designation = a.designation;
    art.prix_vente = a.prix;
    art.code_famille = a.famille;
    art.stock = a.stock;
    art.points_fidelite = a.points;
    art.zone_infos = std::string(101, ' ');
    if (!a.mode_stock.empty()) art.zone_infos[99] = a.mode_stock[0];
    EXPECT_TRUE(art.write(gesart::fichier_articles(), n + 1));
    enr_article_ext e;
    e.reference = a.reference;
    e.zone_complement = std::string(450, ' ');
    e.zone_options = std::string(47, ' ');
    ecrit_sous_champ(e.zone_complement, complement_article::unite, a.unite);
    ecrit_sous_champ(e.zone_complement, complement_article::alerte_vente, a.confirmation);
    ecrit_sous_champ(e.zone_complement, complement_article::reference_liee, a.lie);
    ecrit_sous_champ(e.zone_complement, complement_article::mode_liee, a.mode_lie);
    EXPECT_TRUE(e.write(gesart::fichier_articles_ext(), n + 1));
    indexe(a.reference, n, type);
    return n;
  }

  // An index entry "A" + code pointing at `numero` with that kind.
  void indexe(const std::string& code, int32_t numero, int32_t type) {
    recfile::File& index = X_CAIS_22::fichier_index();
    enr_index_cle tete = enr_index_cle::read(index, 1);
    enr_index_cle e;
    e.cle = X_CAIS_22::cle_normalisee("A" + code);
    e.numero = numero;
    e.type = type;
    ++tete.numero;
    EXPECT_TRUE(e.write(index, tete.numero + 1));
    EXPECT_TRUE(tete.write(index, 1));
  }

  // Customer card n (record n + 1) with its code, name and loyalty points; the count of record 1
  // covers it.
  void client(int32_t n, const std::string& code, const std::string& nom, const std::string& points = "") {
    recfile::File& fichier = GES_CLI::fichier_clients();
    enr_fiche fiche;
    fiche.code = code;
    fiche.nom = nom;
    fiche.zone_compte = std::string(126, ' ');
    ecrit_sous_champ(fiche.zone_compte, compte_fiche::points_client, points);
    EXPECT_TRUE(fiche.write(fichier, n + 1));
    enr_fiche tete = enr_fiche::read(fichier, 1);
    if (tete.nb_fiches < n) tete.nb_fiches = n;
    EXPECT_TRUE(tete.write(fichier, 1));
  }

  // Types a code (and a quantity first when given) and presses Enter.
  void scanne(const std::string& code, double quantite = 0) {
    g.quantite_saisie = quantite;
    g.saisie = code;
    f.traite_touche_saisie(10);
  }

  std::vector<std::string> lignes() const {
    std::vector<std::string> l;
    for (int i = 0; i < f.ticket.list_count(); ++i) l.push_back(f.ticket.list(i));
    return l;
  }
};
