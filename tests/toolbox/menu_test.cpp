// The toolbox's menus: every screen registered with a group has its entry and opens, the entries
// the toolbox names stay disabled until their screen exists, the closed-day way out, the expert
// menu's guard and the chart entries.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <utility>

#include "common/articles/reindex.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/gesart.h"
#include "common/session/ecran_absent.h"
#include "common/stores/CAISSE.h"
#include "common/stores/inter_logg.h"
#include "till/held_tickets/secoupure.h"
#include "till/startup/branchements.h"
#include "common/peripherals/icc.h"
#include "common/users/CAISSE_utilisateur.h"
#include "common/users/ch_utils.h"
#include "common/users/codes.h"
#include "common/users/deta_u.h"
#include "common/stores/m_switchi.h"
#include "common/users/utilisateurs.h"
#include "till/look_and_setup/ges_touc.h"
#include "till/sale_entry/saipas.h"
#include "till/sales_screen/touches_rapides.h"
#include "till/article_tools/ch_utils2.h"
#include "fixture.h"

namespace {

using CAISSE::GroupeMenu;

TEST_F(Outils, EveryScreenRegisteredWithAGroupHasItsEntryAndOpensIt) {
  demarrage::branche_services();
  enregistre("dialogue_sans_menu");
  // Registered after the toolbox was built: it joins its group without a change there.
  enregistre("ecran_tardif", "Fiche de suivi des colis", GroupeMenu::clients);
  const auto menu = CAISSE::ecrans_du_menu();
  ASSERT_GE(menu.size(), 6u);
  const auto utilisateurs = std::find_if(menu.begin(), menu.end(), [](const auto& m) { return m.nom == "ch_utils2"; });
  ASSERT_NE(utilisateurs, menu.end());
  EXPECT_EQ(utilisateurs->libelle, "Gestion des Utilisateurs");
  EXPECT_EQ(utilisateurs->groupe, GroupeMenu::configuration);
  for (const auto& m : menu) enregistre(m.nom, m.libelle, m.groupe);
  ouvre_outils();
  for (const auto& m : menu) {
    outils.montre_groupe(rang_groupe(m.groupe));
    const int k = bouton_entree(m.libelle);
    ASSERT_GE(k, 0) << m.nom;
    EXPECT_TRUE(outils.entree[k].enabled()) << m.nom;
    montres.clear();
    outils.entree[k].user_click();
    ASSERT_EQ(montres.size(), 1u) << m.nom;
    EXPECT_EQ(montres[0].substr(0, m.nom.size() + 1), m.nom + "|");
  }
  std::set<std::string> noms;
  for (const auto& e : menu_outils::entrees(0, "")) noms.insert(e.ecran);
  for (const char* dialogue : {"form97", "ch_utils", "dialogue_sans_menu", "sorticais"})
    EXPECT_EQ(noms.count(dialogue), 0u) << dialogue;
  CAISSE::ecran_absent() = nullptr;  // the till's word for absent screens stays out of later tests
}

// "Supprime la liste des factures dans la fenêtre outils" (switch 182) leaves the invoice lists
// out of the menu; off, they are there.
TEST_F(Outils, TheInvoiceOptionLeavesTheInvoiceListsOutOfTheMenu) {
  demarrage::branche_services();
  const auto factures = [] {
    int n = 0;
    for (const auto& e : menu_outils::entrees(0, "")) n += txt::starts_with(e.ecran, "lisfac14");
    return n;
  };
  m_switchi::ecrit_switch(menu_outils::switch_sans_factures, 0);
  EXPECT_GT(factures(), 0);
  m_switchi::ecrit_switch(menu_outils::switch_sans_factures, 1);
  EXPECT_EQ(factures(), 0);
  m_switchi::ecrit_switch(menu_outils::switch_sans_factures, 0);
}

// The till's wiring registers the file checks: the maintenance group of the server post opens them.
// A group with more entries than buttons shows them a page at a time: the last button turns the
// page, and the last page goes back to the first.
TEST_F(Outils, AGroupLongerThanItsButtonsTurnsItsPages) {
  for (int n = 0; n < 40; ++n)
    enregistre("ecran_" + std::to_string(n), "Ecran supplémentaire " + std::to_string(n), GroupeMenu::clients);
  ouvre_outils();
  outils.montre_groupe(rang_groupe(GroupeMenu::clients));
  const int total = static_cast<int>(outils.entrees_montrees().size());
  ASSERT_GT(total, 2 * (form2::nombre_entrees - 1));
  ui::Button& suite = outils.entree[form2::nombre_entrees - 1];
  EXPECT_EQ(suite.caption(), form2::suite_entrees);
  std::set<std::string> vues;
  for (int page = 0; page * (form2::nombre_entrees - 1) < total; ++page) {
    for (int k = 0; k < form2::nombre_entrees - 1; ++k)
      if (outils.entree[k].visible()) vues.insert(outils.entree[k].caption());
    suite.user_click();
  }
  EXPECT_EQ(static_cast<int>(vues.size()), total);
  EXPECT_EQ(outils.entree[0].caption(), outils.entrees_montrees()[0].libelle);  // back on the first page
  // An entry of the last page runs that entry.
  const int k = bouton_entree("Ecran supplémentaire 39");
  ASSERT_GE(k, 0);
  montres.clear();
  outils.entree[k].user_click();
  ASSERT_EQ(montres.size(), 1u);
  EXPECT_EQ(montres[0].substr(0, 9), "ecran_39|");
}

TEST_F(Outils, TheFileChecksOpenFromTheMaintenanceGroupOfTheServerPost) {
  demarrage::branche_services();
  ASSERT_TRUE(CAISSE::ecran_enregistre("verif_i"));
  enregistre("verif_i");
  g.num_poste = 0;
  ouvre_outils();
  outils.montre_groupe(rang_groupe(GroupeMenu::maintenance));
  const int k = bouton_entree("Vérification des Fichiers");
  ASSERT_GE(k, 0);
  ASSERT_TRUE(outils.entree[k].enabled());
  outils.entree[k].user_click();
  ASSERT_EQ(montres.size(), 1u);
  EXPECT_EQ(montres[0].substr(0, 8), "verif_i|");
  CAISSE::ecran_absent() = nullptr;
}

TEST_F(Outils, EntriesNamedByTheToolboxAreThereAndWaitForTheirScreen) {
  struct Cas {
    const char* libelle;
    GroupeMenu groupe;
  };
  const Cas attendues[] = {
      {"Création-Modifications Articles/Prestations", GroupeMenu::articles_stock},
      {"Impression de cartes MultiPass", GroupeMenu::bons_cartes},
      {"Bordereau de Prestation", GroupeMenu::clients},
      {"Module SMS (Anniversaires / Pubs)", GroupeMenu::clients},
      {"Analyse horaire / Moyenne", GroupeMenu::rapports_statistiques},
      {"Par Mois / Famille", GroupeMenu::rapports_statistiques},
      {"Impressions en Attente", GroupeMenu::ventes_journaux},
      {"Mises à jour / Dernières Modifications", GroupeMenu::configuration},
      {"Clôturer un mois", GroupeMenu::clotures},
      {"Clôturer une année", GroupeMenu::clotures},
      {"Vérification des Fichiers", GroupeMenu::maintenance},
      {"Mouvements de Caisse", GroupeMenu::ventes_journaux},
      {"Exportation des ecritures de test avant purge", GroupeMenu::maintenance},
      {"Archives des Dossiers", GroupeMenu::maintenance},
      {"Génération automatique d'articles standards", GroupeMenu::articles_stock},
      {"Fichier des catégories", GroupeMenu::articles_stock},
      {"Catégories sur période", GroupeMenu::articles_stock},
      {"Menu expert", GroupeMenu::maintenance},
      {"Configuration des Monnaies et des taux de TVA", GroupeMenu::configuration},
      {"Configuration Générale", GroupeMenu::configuration},
      {"Esthetique de la caisse", GroupeMenu::configuration},
      {"Parametrage Entête", GroupeMenu::configuration},
      {"Parametrage Assisté", GroupeMenu::configuration},
  };
  for (const auto& e : menu_outils::entrees(0, "#N#004")) CAISSE::enregistre_ecran(e.ecran, nullptr);
  CAISSE::enregistre_ecran("creartico", nullptr);
  CAIS_INI::ecrit_parametre(2362, "#N#004");
  ouvre_outils();
  for (const Cas& c : attendues) {
    outils.montre_groupe(rang_groupe(c.groupe));
    const int k = bouton_entree(c.libelle);
    ASSERT_GE(k, 0) << c.libelle;
    const std::string l = c.libelle;
    const bool propre = l.starts_with("Clôturer") || l.starts_with("Archives") || l.starts_with("Impressions");
    EXPECT_EQ(outils.entree[k].enabled(), propre) << c.libelle;
    EXPECT_EQ(outils.entree[k].tooltip(), propre ? "" : "Bientôt disponible") << c.libelle;
  }
  EXPECT_TRUE(outils.bt_prog[9].visible());
  EXPECT_EQ(outils.li_prog[9].caption(), "Compos");
  EXPECT_EQ(outils.bt_prog[9].tooltip(), "Bientôt disponible");
  // With its chooser the composed codes' button works.
  enregistre("creartico");
  ouvre_outils();
  EXPECT_TRUE(outils.bt_prog[9].enabled());
  EXPECT_EQ(outils.bt_prog[9].tooltip(), "");
  CAISSE::enregistre_ecran("creartico", nullptr);

  // A client post has no file check; no business style, no standard articles.
  CAIS_INI::ecrit_parametre(2362, "");
  g.num_poste = 2;
  ouvre_outils();
  outils.montre_groupe(rang_groupe(GroupeMenu::maintenance));
  EXPECT_LT(bouton_entree("Vérification des Fichiers"), 0);
  outils.montre_groupe(rang_groupe(GroupeMenu::articles_stock));
  EXPECT_LT(bouton_entree("Génération automatique d'articles standards"), 0);

  // Once its screens exist, the article card opens, then the re-index on the server post only.
  enregistre("Form5");
  enregistre("reindex");
  ouvre_outils();
  outils.montre_groupe(rang_groupe(GroupeMenu::articles_stock));
  const int k = bouton_entree("Création-Modifications Articles/Prestations");
  ASSERT_TRUE(outils.entree[k].enabled());
  outils.entree[k].user_click();
  EXPECT_EQ(montres, (std::vector<std::string>{"Form5|||0"}));
  g.num_poste = 0;
  montres.clear();
  outils.entree[k].user_click();
  EXPECT_EQ(montres, (std::vector<std::string>{"Form5|||0", "reindex|||0"}));
  // The re-index button hands its request.
  montres.clear();
  ASSERT_TRUE(outils.bt_prog[3].enabled());
  outils.li_prog[3].user_click();
  EXPECT_EQ(montres, (std::vector<std::string>{"reindex|#REIND#||0"}));
  // Done, it says what it rebuilt; a rebuild that failed told its own reason.
  for (const std::string bilan :
       {"Index des codes reconstruit : 3 entrée(s) (articles 3, clients 0, dépôt 0, badges 0).", ""}) {
    CAISSE::enregistre_ecran("reindex", [bilan] { reindex::bilan() = bilan; });
    messages.clear();
    outils.li_prog[3].user_click();
    EXPECT_EQ(messages.size(), bilan.empty() ? 0u : 1u);
    if (!messages.empty()) EXPECT_EQ(messages[0].texte, bilan);
  }
}

TEST_F(Outils, TheDetailZoneEntriesOpenTheStylesEditor) {
  enregistre("styyl");
  ouvre_outils();
  outils.montre_groupe(rang_groupe(GroupeMenu::articles_stock));
  for (const char* libelle : {"Zones de détail", "Détail complément Articles"}) {
    g.styles_mode = 1;
    montres.clear();
    const int k = bouton_entree(libelle);
    ASSERT_GE(k, 0) << libelle;
    outils.entree[k].user_click();
    EXPECT_EQ(montres, std::vector<std::string>{"styyl|||0"}) << libelle;
    EXPECT_EQ(g.styles_mode, 0) << libelle;
  }
}

// The loyalty rules are the settings program's: the entry hands it request 256.
TEST_F(Outils, TheLoyaltyRulesEntryStartsTheSettingsProgramOnItsRequest) {
  ouvre_outils();
  outils.montre_groupe(rang_groupe(GroupeMenu::clients));
  const int k = bouton_entree("Gestion de la fidèlité");
  ASSERT_GE(k, 0);
  EXPECT_TRUE(outils.entree[k].enabled());
  outils.entree[k].user_click();
  EXPECT_EQ(txt::trim(inter_logg::lit_message("GRAPH:BOUT")), "256");
  EXPECT_TRUE(montres.empty());
}

// The journal entries export of the menu asks its question first, as its code does.
TEST_F(Outils, TheJournalEntriesExportAsksBeforeItOpens) {
  enregistre("contoool");
  ouvre_outils();
  outils.montre_groupe(rang_groupe(GroupeMenu::ventes_journaux));
  const int k = bouton_entree("Exportation d'écritures");
  ASSERT_GE(k, 0);
  for (const auto& [touche, ouvert] : {std::pair{ui::vbKeyEscape, false}, {ui::vbKeyReturn, true}}) {
    montres.clear();
    messages.clear();
    reponse = [touche = touche](ui::Driver& d) { d.key(touche); };
    outils.entree[k].user_click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].texte, "ON|Ce module vous permet d'exporter toutes les ecritures de la caisse dans un fichier "
                                 "texte ou excel, voulez vous continuer ?");
    EXPECT_EQ(montres.size(), ouvert ? 1u : 0u);
  }
}

// The multi-stock settings open the detail chooser in its settings mode; the request is gone
// once it closes.
TEST_F(Outils, MultiStockSettingsOpenTheChooserInItsSettingsMode) {
  std::string demande;
  CAISSE::enregistre_ecran("multiss", [&] { demande = g.choix_stock; });
  ouvre_outils();
  outils.montre_groupe(rang_groupe(GroupeMenu::articles_stock));
  const int k = bouton_entree("Parametrage multi-stocks");
  ASSERT_GE(k, 0);
  outils.entree[k].user_click();
  EXPECT_EQ(demande, "PARA");
  EXPECT_EQ(g.choix_stock, "");
  CAISSE::enregistre_ecran("multiss", nullptr);
}

TEST_F(Outils, ChartEntriesHandTheirModeAndTheFamilyChartItsLetter) {
  enregistre("qzistat");
  std::string famille;
  CAISSE::enregistre_ecran("ch_fam", [&] { g.msg_texte = famille; });
  ouvre_outils();
  outils.montre_groupe(rang_groupe(GroupeMenu::rapports_statistiques));
  const std::pair<const char*, const char*> cas[] = {
      {"Analyse horaire / Moyenne", "qzistat|||4589"}, {"Répartition des Ventes", "qzistat|||4590"},
      {"Par jour de la semaine", "qzistat|||25451"},   {"Par jour du mois", "qzistat|||25452"},
      {"Par mois", "qzistat|||25453"},
  };
  for (const auto& [libelle, attendu] : cas) {
    montres.clear();
    outils.entree[bouton_entree(libelle)].user_click();
    EXPECT_EQ(montres, std::vector<std::string>{attendu}) << libelle;
  }
  const int k = bouton_entree("Par Mois / Famille");
  for (const auto& [choix, attendu] : {std::pair{"2", "qzistat||#CH#C|25453"}, {"*", "qzistat||#CH#*|25453"}}) {
    montres.clear();
    famille = choix;
    outils.entree[k].user_click();
    EXPECT_EQ(montres, std::vector<std::string>{attendu});
  }
  montres.clear();
  famille = "";
  outils.entree[k].user_click();
  EXPECT_TRUE(montres.empty());
  CAISSE::enregistre_ecran("ch_fam", nullptr);
}

// "Mouvements de Caisse": the payment-mode chooser in its choice mode, then the till management
// on the chosen mode's code and label; nothing after a cancelled choice.
TEST_F(Outils, CashMovementsHandTheChosenModeToTheTillManagement) {
  std::string reponse, vu;
  CAISSE::enregistre_ecran("sel_typr", [&] {
    vu = std::to_string(g.mode_reglements);
    g.texte_travail = reponse;
  });
  CAISSE::enregistre_ecran("gescais", [&] { vu += "|" + g.code_reglement_caisse + "|" + g.libelle_reglement_caisse; });
  ouvre_outils();
  outils.montre_groupe(rang_groupe(GroupeMenu::ventes_journaux));
  const int k = bouton_entree("Mouvements de Caisse");
  ASSERT_GE(k, 0);
  for (const auto& [choix, attendu] : {std::pair{"CB :Carte Bleue", "0|CB |Carte Bleue"}, {"ESP:Espèces", "0|ESP|Espèces"},
                                        {"", "0"}}) {
    g.mode_reglements = 5;
    reponse = choix;
    outils.entree[k].user_click();
    EXPECT_EQ(vu, attendu) << choix;
  }
  CAISSE::enregistre_ecran("sel_typr", nullptr);
  CAISSE::enregistre_ecran("gescais", nullptr);
}

// The expert menu asks right 13 or the technical password itself (its own test): the entry
// shows it whatever the operator's rights.
TEST_F(Outils, TheExpertMenuEntryShowsTheExpertMenu) {
  enregistre("menuexp");
  ouvre_outils();
  outils.montre_groupe(rang_groupe(GroupeMenu::maintenance));
  const int k = bouton_entree("Menu expert");
  ASSERT_TRUE(outils.entree[k].enabled());
  for (char droit : {'1', '0'}) {
    g.droits_utilisateur[12] = droit;
    outils.entree[k].user_click();
  }
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(montres.size(), 2u);
}

// A journal whose last counted line was cut inside its record: the maintenance entry, behind
// right 13, keeps the cut bytes beside, cuts the pair back to the whole lines, lowers the count
// and names the line in a "G8" event; on a whole journal it has nothing to do.
TEST_F(Outils, TheRepairOfATornLastJournalLineCutsItBackWithItsCopyAndEvent) {
  const std::string journal = donnees.file("W_CAI028.WDO"), extension = donnees.file("W_CSIS28.WDO");
  std::string tete(192, ' ');
  recfile::put_i32(tete, CAISSE::offset_nombre_lignes, 2);
  // Line 1 closes an earlier ticket: only the torn line goes.
  enr_journal_ventes total;
  total.type = "T";
  total.code = "ESP";
  total.num_ticket = 1;
  total.date = "05-03-2024";
  const std::string ligne = total.encode(), coupee(50, 'T');
  testsupport::write_all(journal, tete + ligne + coupee);
  testsupport::write_all(extension, std::string(3 * 384, ' '));
  ouvre_outils();
  outils.montre_groupe(rang_groupe(GroupeMenu::maintenance));
  const int k = bouton_entree("Réparation de la dernière ligne du journal");
  ASSERT_GE(k, 0);
  ASSERT_TRUE(outils.entree[k].enabled());
  // Every right held, the technical password is still asked: a wrong one repairs nothing.
  tape_mot_technique("Faux1234");
  outils.entree[k].user_click();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1].texte,
            "Vous n'avez pas l'autorisation d'accéder à ce module !\r\nMot de passe technique requis");
  EXPECT_EQ(testsupport::read_all(journal), tete + ligne + coupee);
  Modclclry::ouvre_journal_evenements();
  EXPECT_EQ(txt::mid(Modclclry::lit_entree_journal("0"), 15), "Mot de passe technique refusé à l'utilisateur " +
                                                                  txt::zeros(g.utilisateur_courant, 2) +
                                                                  " : Réparation du journal");
  messages.clear();
  tape_mot_technique("Secret42");
  outils.entree[k].user_click();
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[1].mode, 4);
  messages.erase(messages.begin());
  EXPECT_NE(messages[1].texte.find("La ligne 2 du journal des ventes, coupée pendant son écriture, a été retirée"),
            std::string::npos)
      << messages[1].texte;
  const std::string repare = testsupport::read_all(journal);
  ASSERT_EQ(repare.size(), 2u * 192);
  EXPECT_EQ(recfile::get_i32(repare, CAISSE::offset_nombre_lignes), 1);
  EXPECT_EQ(repare.substr(192), ligne);
  EXPECT_EQ(std::filesystem::file_size(extension), 2u * 384);
  std::vector<std::string> copies;
  for (const auto& e : std::filesystem::directory_iterator(donnees.path()))
    if (e.path().filename().string().find("ligne-coupee") != std::string::npos)
      copies.push_back(testsupport::read_all(e.path().string()));
  EXPECT_EQ(copies.size(), 2u);
  EXPECT_NE(std::find(copies.begin(), copies.end(), coupee), copies.end());
  Modclclry::ouvre_journal_evenements();
  const std::string evenement = Modclclry::lit_entree_journal("0");
  EXPECT_TRUE(evenement.starts_with(Modclclry::code_ecriture_interrompue)) << evenement;
  EXPECT_NE(evenement.find("Ligne 2 du journal"), std::string::npos) << evenement;

  messages.clear();
  outils.entree[k].user_click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte, "La dernière ligne du journal des ventes n'est pas coupée : rien à réparer.");
  EXPECT_EQ(testsupport::read_all(journal), repare);
}

// A ticket whose total line was torn: the repair takes it out and names it with its amount, and
// its entries of the power-cut journal open again so that the next start offers it back.
TEST_F(Outils, TheRepairOfATornTicketOffersItBackAtTheNextStart) {
  const std::string journal = donnees.file("W_CAI028.WDO"), extension = donnees.file("W_CSIS28.WDO");
  std::string tete(192, ' ');
  recfile::put_i32(tete, CAISSE::offset_nombre_lignes, 3);
  enr_journal_ventes vente, total;
  vente.type = "L";
  vente.montant = 3.60;
  vente.num_ticket = 42;
  vente.date = "05-03-2024";
  total = vente;
  total.type = "T";
  total.code = "ESP";
  enr_journal_ventes autre = total;
  autre.num_ticket = 41;
  testsupport::write_all(journal, tete + autre.encode() + vente.encode() + total.encode().substr(0, 50));
  testsupport::write_all(extension, std::string(4 * 384, ' '));
  CAISSE::fichier_journal().close();
  CAISSE::fichier_complement().close();
  g.suspend_coupure = 0;
  secoupure::ajoute_ligne_coupure("00042", "E", "05-03-2024 - N° : 00042: #U:03 #P:00 #R:");
  secoupure::ajoute_ligne_coupure("00042", "L", "Pain");
  secoupure::marque_ticket_coupure("00042", "V");
  ouvre_outils();
  outils.montre_groupe(rang_groupe(GroupeMenu::maintenance));
  const int k = bouton_entree("Réparation de la dernière ligne du journal");
  ASSERT_GE(k, 0);
  tape_mot_technique("Secret42");
  outils.entree[k].user_click();
  ASSERT_EQ(messages.size(), 3u) << messages.back().texte;
  messages.erase(messages.begin());
  EXPECT_NE(messages[1].texte.find("Le ticket n° 42 du 05-03-2024, 3.60 n'est plus compté"), std::string::npos)
      << messages[1].texte;
  EXPECT_NE(messages[1].texte.find("Le ticket n° 42 sera proposé à nouveau au prochain démarrage"), std::string::npos)
      << messages[1].texte;
  EXPECT_EQ(secoupure::etat_ticket("00042"), " ");
  EXPECT_EQ(recfile::get_i32(testsupport::read_all(journal), CAISSE::offset_nombre_lignes), 1);
}

// The entries that move money or start the settings program ask their own right, not only the
// menu's: a user without it is refused with the sign, the right named and a "C6" event, unless
// the technical password forces it ("C5").
TEST_F(Outils, MoneyAndSettingsProgramEntriesAskTheirOwnRight) {
  for (const char* e : {"sel_typr", "gescais", "form29", "config1", "quarn1"}) enregistre(e);
  ASSERT_TRUE(codes::installe_mots_passe_defaut("|Secret42|"));
  codes::charge_mots_passe_techniques();
  g.utilisateur_courant = 2;
  auto evenements = [] {
    std::vector<std::string> out;
    if (!Modclclry::ouvre_journal_evenements()) return out;
    for (long k = 1, n = Modclclry::nombre_entrees_journal(); k <= n; ++k) {
      const std::string e = Modclclry::lit_entree_journal(std::to_string(k));
      out.push_back(txt::left(e, 2) + txt::mid(e, 15));
    }
    return out;
  };
  struct Cas {
    GroupeMenu groupe;
    const char* libelle;
    int droit;
    const char* ecran;  // the first screen shown once allowed
    const char* nom_droit;
  } cas[] = {
      // The screens' own rights are asked at their door (the till's screen walk tests them).
      {GroupeMenu::ventes_journaux, "Mouvements de Caisse", 2, "sel_typr",
       "Autorisation de faire des sorties de caisse"},
      {GroupeMenu::configuration, "Parametrage Assisté", 13, "quarn1", "Autorisation d'acceder au menu Expert"},
  };
  std::string tape;
  reponse = [&](ui::Driver& d) {
    if (d.visible("Text2")) d.control("Text2").set_text(tape);
    d.key(ui::vbKeyReturn);
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.libelle);
    ouvre_outils();
    outils.montre_groupe(rang_groupe(c.groupe));
    const int k = bouton_entree(c.libelle);
    ASSERT_GE(k, 0);
    // Every right but this one.
    g.droits_utilisateur = std::string(60, '1');
    g.droits_utilisateur[size_t(c.droit - 1)] = '0';
    montres.clear();
    messages.clear();
    tape = "Faux1234";
    const size_t avant = evenements().size();
    outils.entree[k].user_click();
    EXPECT_TRUE(montres.empty());
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_TRUE(messages[0].masque);
    EXPECT_EQ(messages[1].texte, "Vous n'avez pas l'autorisation d'accéder à ce module !\r\nDroit " +
                                     std::to_string(c.droit) + " : " + c.nom_droit);
    EXPECT_TRUE(outils.siginter.visible());
    auto ev = evenements();
    ASSERT_EQ(ev.size(), avant + 1);
    EXPECT_EQ(ev.back(), "C6Droit " + std::to_string(c.droit) + " refusé à l'utilisateur 02 : " + c.libelle);

    // The technical password forces it.
    messages.clear();
    tape = "secret42";
    outils.entree[k].user_click();
    ASSERT_FALSE(montres.empty());
    EXPECT_EQ(montres[0].substr(0, montres[0].find('|')), c.ecran);
    EXPECT_EQ(evenements().back(), std::string("C5Forcage d'autorisation : ") + c.libelle);

    // With the right: nothing asked.
    g.droits_utilisateur[size_t(c.droit - 1)] = '1';
    montres.clear();
    messages.clear();
    outils.entree[k].user_click();
    EXPECT_TRUE(messages.empty());
    ASSERT_FALSE(montres.empty());
    EXPECT_EQ(montres[0].substr(0, montres[0].find('|')), c.ecran);
  }
}

// The users list wired as the program wires it: right 20 opens it; without the right the
// technical password is asked and a wrong one refuses. A code and rights given there to user 2
// are asked and put in force at the next operator choice.
TEST_F(Outils, TheUsersListBehindRight20AndWhatItGivesHoldsAtTheNextChoice) {
  enregistre("ch_utils");
  enregistre("deta_u");
  utilisateurs::raccorde_session();  // the chooser and the rights editor, as the program wires them
  enregistre("ch_utils2", "Gestion des Utilisateurs", GroupeMenu::configuration);
  CAISSE::enregistre_ecran("ch_utils2", ch_utils2::ouvre, "Gestion des Utilisateurs", GroupeMenu::configuration);
  const auto saisie_avant = ch_utils::saisie_code;
  ch_utils::saisie_code = saipas::demande_code;
  ASSERT_TRUE(codes::installe_mots_passe_defaut("|Secret42|"));
  codes::charge_mots_passe_techniques();
  CAIS_INI::ecrit_parametre(211, "PAUL");
  int ouvertures = 0;
  bool marque = false;
  host->respond("ch_utils2", [&](ui::Driver& d) {
    ++ouvertures;
    auto& liste = static_cast<ch_utils2&>(d.form());
    liste.g1.click_cell(1, 0);  // user 2
    marque = liste.g1.cell_picture(1, 0) != nullptr;
    d.click("bt_prog", 0);
  }, -1);
  host->respond("deta_u", [](ui::Driver& d) {
    auto& detail = static_cast<deta_u&>(d.form());
    EXPECT_EQ(detail.Text1.text(), "PAUL");
    d.focus("Text2").type("4321");
    for (int r = 1; r <= 99; ++r)  // rights 1 and 21 granted
      if (detail.g1.text_matrix(r, 4) == "1" || detail.g1.text_matrix(r, 4) == "21") detail.g1.click_cell(r, 1);
    d.click("bt_prog", 0);
  }, -1);
  ouvre_outils();
  outils.montre_groupe(rang_groupe(GroupeMenu::configuration));
  const int k = bouton_entree("Gestion des Utilisateurs");
  ASSERT_GE(k, 0);
  ASSERT_TRUE(outils.entree[k].enabled());

  g.droits_utilisateur[19] = '0';
  reponse = [](ui::Driver& d) {
    if (d.visible("Text2")) d.control("Text2").set_text("Secret4");
    d.key(ui::vbKeyReturn);
  };
  outils.entree[k].user_click();
  EXPECT_EQ(ouvertures, 0);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_TRUE(messages[0].masque);
  EXPECT_EQ(messages[1].texte,
            "Vous n'avez pas l'autorisation d'accéder à ce module !\r\nDroit 20 : Autorisation d'acceder au controles "
            "utilisateurs");

  g.droits_utilisateur[19] = '1';
  messages.clear();
  outils.entree[k].user_click();
  EXPECT_EQ(ouvertures, 1);
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(marque) << "the marker of a user with a code";

  // The next choice of the operator: user 2's code is asked, a wrong one refused, then its rights.
  std::vector<std::string> tapes = {"1111", "4321"};
  host->respond("saipas", [&](ui::Driver& d) {
    d.control("Text2").set_text(tapes.front());
    tapes.erase(tapes.begin());
    d.click("li_prog", 0);
  }, 2);
  host->respond("ch_utils", [](ui::Driver& d) {
    auto& choix = static_cast<ch_utils&>(d.form());
    choix.g1.click_cell(1, 0);
    EXPECT_TRUE(choix.siginter.visible());
    choix.g1.click_cell(1, 0);
  });
  g.choix_operateur_fait = 0;
  CAIS_INI::ecrit_parametre(206, "02");
  g.utilisateur_courant = 2;
  CAISSE::confirme_utilisateur();
  EXPECT_TRUE(tapes.empty());
  EXPECT_EQ(g.utilisateur_courant, 2);
  EXPECT_EQ(CAISSE::droit_utilisateur(1), 1);
  EXPECT_EQ(CAISSE::droit_utilisateur(21), 1);
  EXPECT_EQ(CAISSE::droit_utilisateur(20), 0);
  ch_utils::saisie_code = saisie_avant;
  CAISSE::services_session() = {};
}

TEST_F(Outils, OnAClosedDayTheToolboxOffersLeavingTheProgram) {
  ASSERT_TRUE(Modclclry::ecrit_valeur_cachee(17, 5, 35, "---05-03-2024"));
  ouvre(false);
  ASSERT_TRUE(outils.loaded());
  EXPECT_FALSE(outils.bt_prog[0].visible());
  EXPECT_TRUE(outils.bt_prog[1].visible());
  EXPECT_EQ(outils.li_prog[1].caption(), "Quitter");
  host->advance(500);
  EXPECT_FALSE(f.loaded());
  // Leaving from here after the Z makes the day's backup, as the sales screen's exit does.
  int sauvegardes = 0;
  formcais1::voisins_actions().lance_sauvegarde_quotidienne = [&] { return ++sauvegardes > 0; };
  outils.li_prog[1].user_click();
  formcais1::voisins_actions().lance_sauvegarde_quotidienne = nullptr;
  EXPECT_EQ(sauvegardes, 1);
  EXPECT_EQ(testsupport::read_all(fichier_programme("Vaultra.ini")), "#DIR#" + g.chemin_donnees + "\r\n");
  EXPECT_TRUE(fin_programme::demande());
  EXPECT_FALSE(outils.loaded());
  EXPECT_FALSE(f.loaded());

  // An open day: back to the sales screen, no way out from here.
  fin_programme::reinitialise();
  ASSERT_TRUE(Modclclry::ecrit_valeur_cachee(17, 5, 35, ""));
  g.jour_cloture = 0;
  ouvre_outils();
  EXPECT_TRUE(outils.bt_prog[0].visible());
  EXPECT_FALSE(outils.bt_prog[1].visible());
  EXPECT_EQ(g.preparation_faite, 0);
  g.preparation_faite = -1;
  outils.li_prog[0].user_click();
  EXPECT_FALSE(outils.loaded());
  EXPECT_TRUE(f.loaded());
}

}  // namespace

namespace {

TEST_F(Outils, WaitingPrintsComeOutOneReceiptEachAndGoOnceRight) {
  ouvre_outils();
  outils.montre_groupe(rang_groupe(CAISSE::GroupeMenu::ventes_journaux));
  const int k = bouton_entree("Impressions en Attente");
  ASSERT_GE(k, 0);
  messages.clear();
  outils.entree[k].user_click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte, "Vous n'avez pas de document ticket en attente d'impression !");

  {
    std::ofstream a(prog.file("pertes1.wtt"), std::ios::binary);
    a << "Pertes du jour\r\nTotal \xe9gal 12\r\n";  // Windows-1252, as the settings program writes
    std::ofstream b(prog.file("pertes2.WTT"), std::ios::binary);
    b << "Second\r\n";
  }
  g.ticket_virtuelle = -1;
  std::vector<std::vector<std::string>> recus;
  host->respond("ticv", [&](ui::Driver& d) {
    std::vector<std::string> lignes;
    for (int i = 0; i < ui::the<icc>().listvirt.list_count(); ++i) lignes.push_back(ui::the<icc>().listvirt.list(i));
    recus.push_back(lignes);
    d.form().unload();
  }, -1);
  // Printed, but not right: the files stay for another try.
  int reponses = 0;
  reponse = [&](ui::Driver& d) { d.key(++reponses == 2 ? ui::vbKeyEscape : ui::vbKeyReturn); };
  messages.clear();
  outils.entree[k].user_click();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].texte, "Vous avez 2 Document(s) tickets en attente, voulez vous les imprimer maintenant ?");
  EXPECT_EQ(messages[1].texte, "Les documents sont ils imprimés correctement ?");
  ASSERT_EQ(recus.size(), 2u);
  EXPECT_NE(recus[0].size(), 0u);
  std::string tout;
  for (const auto& l : recus[0]) tout += l + "\n";
  EXPECT_NE(tout.find("Total égal 12"), std::string::npos) << tout;
  EXPECT_TRUE(std::filesystem::exists(prog.file("pertes1.wtt")));
  reponse = [](ui::Driver& d) { d.key(ui::vbKeyReturn); };
  outils.entree[k].user_click();
  EXPECT_EQ(recus.size(), 4u);
  EXPECT_FALSE(std::filesystem::exists(prog.file("pertes1.wtt")));
  EXPECT_FALSE(std::filesystem::exists(prog.file("pertes2.WTT")));
  g.ticket_virtuelle = 0;
}

}  // namespace

namespace {

TEST_F(Outils, TheQuickKeyEditorOnlyInManualDistributionAndAgainWhenItAsks) {
  int ouvertures = 0;
  CAISSE::enregistre_ecran("ges_touc", [&] {
    if (++ouvertures == 1) {
      EXPECT_EQ(g.decalage_page_touches, 0);
    }
    g.decalage_page_touches = 24;
    g.etat_touches[4] = ouvertures < 3 ? 98 : 0;
  });
  enregistre("exptcc");
  g.decalage_page_touches = 24;
  ouvre_outils();
  ASSERT_TRUE(outils.bt_prog[2].enabled());
  outils.li_prog[2].user_click();
  EXPECT_EQ(ouvertures, 3);
  EXPECT_EQ(g.decalage_page_touches, 0);
  EXPECT_TRUE(montres.empty());

  // Automatic distribution kept after its mode screen: no editor.
  CAIS_INI::ecrit_parametre(2016, "1");
  messages.clear();
  outils.li_prog[2].user_click();
  EXPECT_EQ(ouvertures, 3);
  EXPECT_EQ(montres, std::vector<std::string>{"exptcc|||0"});
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1].texte,
            "ON|Vous êtes en repartition automatique, vous ne pouvez pas modifier les boutons manuellement !");
  CAISSE::enregistre_ecran("ges_touc", nullptr);
}

}  // namespace

namespace {

// The entries served by the settings program (barcode settings, macro keys, staff planning, mailing
// forms, room plan, orders settings, statistics, customers' credit statement, cancelled orders
// journal and the others below) leave its request in the mailbox and start
// it; here none can start, which is told.
TEST_F(Outils, SettingsProgramEntriesSendTheirRequestToIt) {
  ouvre_outils();
  struct Cas {
    CAISSE::GroupeMenu groupe;
    const char* libelle;
    const char* code;
  };
  const Cas cas[] = {
      {CAISSE::GroupeMenu::configuration, "Paramètrage Code-Barres", "4914"},
      {CAISSE::GroupeMenu::configuration, "Macros Commandes", "4912"},
      {CAISSE::GroupeMenu::configuration, "Planning du personnel", "5928"},
      {CAISSE::GroupeMenu::configuration, "Formulaires / Enveloppes", "10"},
      {CAISSE::GroupeMenu::configuration, "Gestion du plan de la Salle", "211"},
      {CAISSE::GroupeMenu::configuration, "Parametrage commandes", "2256"},
      {CAISSE::GroupeMenu::clients, "Dù CLients - Suivi des Crédits", "4911"},
      {CAISSE::GroupeMenu::ventes_journaux, "Journal des annulations de commandes", "2356"},
      {CAISSE::GroupeMenu::rapports_statistiques, "Horaires sur période", "4923"},
      {CAISSE::GroupeMenu::rapports_statistiques, "Hit Parade des ventes", "4924"},
      {CAISSE::GroupeMenu::articles_stock, "Fichier Fournisseurs", "4919"},
      {CAISSE::GroupeMenu::articles_stock, "Inventaires et valorisation du stock", "8111"},
      {CAISSE::GroupeMenu::articles_stock, "Stocks Classés", "4925"},
      {CAISSE::GroupeMenu::rapports_statistiques, "Comparaison du C.A. Annuel", "4918"},
      {CAISSE::GroupeMenu::rapports_statistiques, "Panier Moyen", "3169"},
      {CAISSE::GroupeMenu::rapports_statistiques, "Controle de Budget", "4913"},
      {CAISSE::GroupeMenu::rapports_statistiques, "Statistiques Clients", "4916"},
      {CAISSE::GroupeMenu::rapports_statistiques, "Statistiques par code postal / Pays", "4917"},
      {CAISSE::GroupeMenu::rapports_statistiques, "Comparaison du C.A. d'une journée", "62114"},
      {CAISSE::GroupeMenu::rapports_statistiques, "Vendeurs / Période", "4915"},
      {CAISSE::GroupeMenu::rapports_statistiques, "Récapitulatif des Livraisons", "4926"},
      {CAISSE::GroupeMenu::rapports_statistiques, "Contrôle de la Billetterie", "3258"},
      {CAISSE::GroupeMenu::articles_stock, "Exportation Stock Déporté", "4929"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.libelle);
    outils.montre_groupe(rang_groupe(c.groupe));
    const int k = bouton_entree(c.libelle);
    ASSERT_GE(k, 0);
    ASSERT_TRUE(outils.entree[k].enabled());
    inter_logg::ecrit_message("GRAPH:BOUT", "");
    messages.clear();
    outils.entree[k].user_click();
    EXPECT_EQ(txt::trim(inter_logg::lit_message("GRAPH:BOUT")), c.code);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].texte.find("Impossible de lancer le programme de paramétrage"), std::string::npos);
    EXPECT_TRUE(outils.loaded());
  }
}

TEST_F(Outils, ArchivesStartTheirToolOutsideAnArchivedFolderOnly) {
  ouvre_outils();
  outils.montre_groupe(rang_groupe(CAISSE::GroupeMenu::maintenance));
  const int k = bouton_entree("Archives des Dossiers");
  const std::string programme = g.chemin_programme;
  g.chemin_programme = programme + "ZARCH_2024/";
  messages.clear();
  outils.entree[k].user_click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte,
            "Vous êtes déjà en consultation d'un dossier archivé, sortez du logiciel pour revenir au dossier actuel !");
  EXPECT_FALSE(fin_programme::demande());
  // Elsewhere the tool starts; one that cannot is told, and the till goes on.
  g.chemin_programme = programme;
  messages.clear();
  outils.entree[k].user_click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].texte.starts_with("L'archivage des dossiers (tolv05) n'a pas pu être démarré."));
  EXPECT_FALSE(fin_programme::demande());
  EXPECT_TRUE(outils.loaded());
}

}  // namespace

// The imports and exports menu closes asking for the sales export of a period, which the toolbox
// runs once the menu is gone; it tells that it is not in this version yet.
TEST_F(Outils, TheImportsAndExportsMenuHandsTheSalesExportBackToTheToolbox) {
  std::string reponse;
  CAISSE::enregistre_ecran("imporexpor", [&] {
    montres.push_back("imporexpor|" + g.texte_travail);
    g.texte_travail = reponse;
  }, "Imports / Exports", GroupeMenu::articles_stock);
  ouvre_outils();
  outils.montre_groupe(rang_groupe(GroupeMenu::articles_stock));
  const int k = bouton_entree("Imports / Exports");
  ASSERT_GE(k, 0);
  g.texte_travail = "reste";
  outils.entree[k].user_click();
  EXPECT_EQ(montres, std::vector<std::string>{"imporexpor|"});
  EXPECT_TRUE(messages.empty());
  reponse = "#EXPV#";
  outils.entree[k].user_click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte, "Ce module n'est pas encore disponible dans cette version.");
  EXPECT_EQ(g.texte_travail, "");
  CAISSE::enregistre_ecran("imporexpor", nullptr);
}

namespace {

// The article list's three entries and its favourite open it in their modes; the list entry
// clears its filters.
TEST_F(Outils, ArticleListEntriesOpenTheListInTheirMode) {
  enregistre("form29");
  struct Cas {
    const char* libelle;
    const char* montre;
    bool filtres_effaces;
  };
  const Cas cas[] = {
      {"Liste des articles (Modification/Export/Impression)", "form29|||0", true},
      {"Analyse des Manquants (Rupture)", "form29|#ALERTART#||0", false},
      {"Modification rapide des tarifs", "form29|#TABTAR#||0", false},
  };
  ouvre_outils();
  outils.montre_groupe(rang_groupe(GroupeMenu::articles_stock));
  for (const Cas& c : cas) {
    montres.clear();
    g.texte_travail.clear();
    g.colonnes_impression[489] = "B";
    const int k = bouton_entree(c.libelle);
    ASSERT_GE(k, 0) << c.libelle;
    outils.entree[k].user_click();
    EXPECT_EQ(montres, std::vector<std::string>{c.montre}) << c.libelle;
    EXPECT_EQ(g.colonnes_impression[489].empty(), c.filtres_effaces) << c.libelle;
  }
  const menu_outils::Entree favori = menu_outils::entree_favori("#LISART#");
  EXPECT_EQ(favori.ecran, "form29");
  EXPECT_EQ(favori.operation, menu_outils::Operation::liste_articles);
}

TEST_F(Outils, TicketControlEntriesOpenTheListInTheirMode) {
  enregistre("listic2");
  ouvre_outils();
  outils.montre_groupe(rang_groupe(GroupeMenu::rapports_statistiques));
  const std::pair<const char*, const char*> cas[] = {{"Contrôle Détaillé", "listic2|||9999"},
                                                     {"Contrôle Regroupé", "listic2|||9998"}};
  for (const auto& [libelle, attendu] : cas) {
    montres.clear();
    const int k = bouton_entree(libelle);
    ASSERT_GE(k, 0) << libelle;
    outils.entree[k].user_click();
    EXPECT_EQ(montres, std::vector<std::string>{attendu}) << libelle;
  }
}

// The settings program's keys designer and payment keys from the configuration group: the first
// asks for the restart and ends the till once the settings program is started; the second only
// leaves its request.
TEST_F(Outils, FunctionKeysAndPaymentKeysAreAskedOfTheSettingsProgram) {
  const std::string quarnet = sys::bin_folder() + "/Quarnet";
  testsupport::write_all(quarnet, "#!/bin/sh\nexit 0\n");
  std::filesystem::permissions(quarnet, std::filesystem::perms::owner_all);
  struct Cas {
    const char* libelle;
    std::function<void(ui::Driver&)> reponse;
    const char* requete;
    size_t questions;
    bool fin;
  };
  const Cas cas[] = {
      {"Modules accessibles de la caisse", [](ui::Driver& d) { d.key(ui::vbKeyEscape); }, "", 1, false},
      {"Modules accessibles de la caisse", [](ui::Driver& d) { d.key(ui::vbKeyReturn); }, "6061", 1, true},
      {"Boutons règlements sur la caisse", [](ui::Driver& d) { d.key(ui::vbKeyReturn); }, "2259", 0, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.libelle) + " " + c.requete);
    fin_programme::reinitialise();
    inter_logg::ecrit_message("GRAPH:BOUT", "");
    messages.clear();
    reponse = c.reponse;
    ouvre_outils();
    outils.montre_groupe(rang_groupe(GroupeMenu::configuration));
    const int k = bouton_entree(c.libelle);
    ASSERT_GE(k, 0);
    ASSERT_TRUE(outils.entree[k].enabled());
    outils.entree[k].user_click();
    ASSERT_EQ(messages.size(), c.questions);
    if (c.questions) {
      EXPECT_EQ(messages[0].texte,
                "ON|Vous devrez relancer le logiciel aprés la modification des touches, confirmer ?");
    }
    EXPECT_EQ(txt::trim(inter_logg::lit_message("GRAPH:BOUT")), c.requete);
    EXPECT_EQ(fin_programme::demande(), c.fin);
  }
}

}  // namespace

namespace {

// Stands for the key detail screen of another part of the till.
class DetailToucheOutils : public ui::Form {
 public:
  DetailToucheOutils() : ui::Form("detabout") {}
};

// A new shop in manual distribution: from the toolbox to the editor, an article put on key 2 of
// family A with a forced price given on the detail screen, then pressed on the sales screen.
TEST_F(Outils, AnArticlePutOnAKeyInTheEditorIsSoldByThatKey) {
  ASSERT_TRUE(gesart::ouvre_fichier_articles());
  enr_article a;
  a.reference = "3760001234561";
  a.designation = "Croissant";
  a.prix_vente = 1.10;
  ASSERT_TRUE(a.write(gesart::fichier_articles(), 6));
  enr_article h = enr_article::read(gesart::fichier_articles(), 1);
  h.nb_fiches = 5;
  ASSERT_TRUE(h.write(gesart::fichier_articles(), 1));
  CAISSE::enregistre_ecran("ges_touc", [] { ui::the<ges_touc>().show_modal(); });
  CAISSE::enregistre_ecran("detabout", [] { ui::the<DetailToucheOutils>().show_modal(); });
  host->respond("detabout", [](ui::Driver& d) {
    g.fiche_article.date_entree = "[0.90";
    d.form().unload();
  });
  host->respond("ges_touc", [](ui::Driver& d) {
    ges_touc& e = ui::the<ges_touc>();
    for (int i = 0; i < e.List1.list_count(); ++i)
      if (e.List1.item_data(i) == 5) e.List1.set_list_index(i);
    d.click("btrap", 2);
    d.click("bt_prog", 2);
  });
  ouvre();
  // The first start chose automatic distribution; the shop goes manual.
  CAIS_INI::ecrit_parametre(2016, "0");
  ouvre_outils();
  outils.li_prog[2].user_click();
  EXPECT_EQ(host->pending_responders("ges_touc"), 0);
  EXPECT_EQ(host->pending_responders("detabout"), 0);
  outils.unload();

  double prix = 0;
  formcais1::services().analyse_code_saisi = [&] {
    appels.push_back("analyse:" + g.saisie);
    prix = g.prix_touche_rapide;
  };
  vente::Command2_Click(0);
  EXPECT_EQ(f.btrap[2].caption(), "Croissant");
  appels.clear();
  vente::btrap_Click(2);
  EXPECT_EQ(appels, std::vector<std::string>{"analyse:3760001234561"});
  EXPECT_DOUBLE_EQ(prix, 0.90);
  CAISSE::enregistre_ecran("ges_touc", nullptr);
  CAISSE::enregistre_ecran("detabout", nullptr);
  gesart::ferme_fichier_articles();
}

}  // namespace

namespace {

TEST_F(Outils, TheTicketDesignerAndTheVoucherCodesAreRequestsOfTheSettingsProgram) {
  struct Cas {
    GroupeMenu groupe;
    const char* libelle;
    const char* requete;
  };
  const Cas cas[] = {
      {GroupeMenu::articles_stock, "Impression de Billets ou Autocollants", "49"},
      {GroupeMenu::bons_cartes, "Génération de codes Barres Bons et cartes", "51472"},
      {GroupeMenu::articles_stock, "Gestion des Tarifs multiples", "4928"},
      {GroupeMenu::articles_stock, "Modification Multi-Tarifs / Préparation des Soldes", "6321"},
  };
  ouvre_outils();
  for (const Cas& c : cas) {
    outils.montre_groupe(rang_groupe(c.groupe));
    const int k = bouton_entree(c.libelle);
    ASSERT_GE(k, 0) << c.libelle;
    EXPECT_TRUE(outils.entree[k].enabled()) << c.libelle;
    ASSERT_TRUE(inter_logg::ecrit_message("GRAPH:BOUT", ""));
    montres.clear();
    outils.entree[k].user_click();
    EXPECT_EQ(txt::trim(inter_logg::lit_message("GRAPH:BOUT")), c.requete) << c.libelle;
    EXPECT_TRUE(montres.empty());
  }
}

}  // namespace

namespace {

// The protected journals are requests of the settings program: the action log's entries leave
// their preset in record 45 of the per-post file first, a blank one included.
TEST_F(Outils, TheActionLogAndTheClosureHistoriesAreRequestsOfTheSettingsProgram) {
  const std::string quarnet = sys::bin_folder() + "/Quarnet";
  testsupport::write_all(quarnet, "#!/bin/sh\nexit 0\n");
  std::filesystem::permissions(quarnet, std::filesystem::perms::owner_all);
  struct Cas {
    GroupeMenu groupe;
    const char* libelle;
    const char* requete;
    const char* filtre;
  };
  const Cas cas[] = {
      {GroupeMenu::ventes_journaux, "Articles sur Tickets", "4724", "F2"},
      {GroupeMenu::ventes_journaux, "Contrôle des procédures", "4724", ""},
      {GroupeMenu::ventes_journaux, "Articles sur commandes", "4724", "F1"},
      {GroupeMenu::clotures, "Historique des Clôtures de caisse", "5954", "F1"},
      {GroupeMenu::clotures, "Historique des Clôtures Mensuelles", "5444", "F1"},
      {GroupeMenu::clotures, "Historique des Clôtures Annuelles", "5445", "F1"},
  };
  ouvre_outils();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.libelle);
    outils.montre_groupe(rang_groupe(c.groupe));
    const int k = bouton_entree(c.libelle);
    ASSERT_GE(k, 0);
    EXPECT_TRUE(outils.entree[k].enabled());
    ASSERT_TRUE(inter_logg::ecrit_message("GRAPH:BOUT", ""));
    messages.clear();
    outils.entree[k].user_click();
    EXPECT_EQ(txt::trim(inter_logg::lit_message("GRAPH:BOUT")), c.requete);
    EXPECT_EQ(txt::trim(CAISSE::lit_parametre_local(45)), c.filtre);
    EXPECT_TRUE(messages.empty());
  }
}

}  // namespace
