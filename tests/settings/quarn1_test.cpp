// The settings program's start-up on a request of the till: the request served once and only with
// its token, each route with stand-ins for the screens of later steps, the start-up's globals,
// and the hub.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>

#include "common/base/recfile.h"
#include "common/datafiles/gesart.h"
#include "common/framework/barret.h"
#include "common/integrity/Modclclry.h"
#include "common/maintenance/Module5.h"
#include "common/stores/inter_logg.h"
#include "common/users/CAISSE_utilisateur.h"
#include "common/users/droits_ecrans.h"
#include "common/users/codes.h"
#include "platform/print/printer.h"
#include "settings/commun/quarn100.h"
#include "settings/options/parmod.h"
#include "tests/settings/fixture.h"
#include "tests/support/evenements.h"
#include "tests/support/lignes_droits.h"
#include "tests/support/porte_ecrans.h"

namespace {

// The protected event journal's messages (code and text, without the stamp).
std::vector<std::string> evenements_proteges() {
  std::vector<std::string> out;
  if (!Modclclry::ouvre_journal_evenements()) return out;
  const long n = Modclclry::nombre_entrees_journal();
  for (long k = 1; k <= n; ++k) {
    const std::string e = Modclclry::lit_entree_journal(std::to_string(k));
    out.push_back(txt::left(e, 2) + txt::mid(e, 15));
  }
  return out;
}

// The question of a start without the till's hand-over, which the hub asks before it shows.
const std::string question_code =
    "Entrez votre code d'utilisateur ou le mot de passe technique pour ouvrir "
    "Parametrage Assisté :";

TEST_F(Quarnet, TheRequestIsReadOnceAndPicksItsScreen) {
  struct Cas {
    std::string requete;
    const char* ecran;  // "" : the hub, or its code question for a code that names no screen
    int code;
    int onglet;
  };
  const Cas cas[] = {
      {"2266|CLIS2000=5", "paradi100", 2266, 5},
      {"2266", "paradi100", 2266, 0},
      {"011:123" + std::string(11, ' '), "maiill2", 11, 0},
      {"", "", 0, 0},
      {"0", "", 0, 0},
      {"abc", "", 0, 0},
      {"7777", "", 7777, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.requete);
    fin_programme::reinitialise();
    montres.clear();
    std::string boite_pendant;
    for (const char* e : {"paradi100", "maiill2"}) remplace(e, [&] { boite_pendant = boite("GRAPH:BOUT"); });
    lance(c.requete);
    EXPECT_EQ(boite("GRAPH:BOUT"), "0");
    EXPECT_EQ(g.rg_compteur_import, c.code);
    EXPECT_EQ(g.rg_onglet, c.onglet);
    if (*c.ecran) {
      EXPECT_EQ(montres, std::vector<std::string>{c.ecran});
      EXPECT_EQ(boite_pendant, "0") << "the key is reset before the screen shows";
      EXPECT_TRUE(fin_programme::demande());
      EXPECT_EQ(txt::left(g.rg_demande, txt::len(c.requete)), c.requete);
    } else {
      EXPECT_TRUE(montres.empty());
      // The hub's own request opens it; a code that names no screen asks who is there.
      EXPECT_EQ(hub(), c.code == 0);
      EXPECT_EQ(std::find(messages.begin(), messages.end(), question_code) != messages.end(), c.code != 0);
    }
    ui::the<quarn1>().unload();
  }
}

// A request left in the mailbox without the token the program was given is not served; started
// so (by hand, a desktop icon), the hub opens only for a user's code holding the settings right
// or the technical password.
TEST_F(Quarnet, ARequestWithoutItsTokenIsNotServedAndTheHubAsksWhoIsThere) {
  remplace("quarn6");
  bool plan = false;
  quarn1_routes::cree_plan_standard() = [&] { return plan = true; };
  ASSERT_TRUE(codes::installe_mots_passe_defaut("Technique42"));  // loaded by the program's start
  g.mots_passe_techniques.clear();
  CAIS_INI::ecrit_parametre(212, "CAISSIER");
  CAIS_INI::ecrit_parametre(252, "1111111111110111111");  // every right but 13
  ASSERT_TRUE(codes::ecrit_code_utilisateur(3, "4444"));
  CAIS_INI::ecrit_parametre(214, "GERANT");
  CAIS_INI::ecrit_parametre(254, "0000000000001");  // right 13 only
  ASSERT_TRUE(codes::ecrit_code_utilisateur(5, "5555"));
  const std::string& demande = question_code;
  struct Cas {
    const char* nom;
    std::deque<std::string> reponses;
    bool hub;
    std::vector<std::string> evenements;  // "C5" / "C6" events journalled
    int utilisateur;                       // current user after, 0: unchanged
    std::string refus = "Code incorrect";  // the notice after each refused entry
  } cas[] = {
      {"nothing typed", {""}, false, {}, 0},
      {"cancelled", {"\x1b"}, false, {}, 0},
      // The code is right: the refusal names the user and the right.
      {"a user without the right",
       {"4444", "", "\x1b"},
       false,
       {"C6Droit 13 refusé à l'utilisateur 03 : Parametrage Assisté"},
       0,
       "Vous n'avez pas l'autorisation d'accéder à ce module !\r\nDroit 13 : Autorisation d'acceder au menu Expert"},
      {"three wrong codes",
       {"1", "", "2", "", "3", ""},
       false,
       std::vector<std::string>(3, "C6Code refusé pour l'accès à Parametrage Assisté"),
       0},
      {"the old shared codes",
       {"60519937", "", "72046081", "", "90817263", ""},
       false,
       std::vector<std::string>(3, "C6Code refusé pour l'accès à Parametrage Assisté"),
       0},
      {"a user holding the right", {"5555"}, true, {}, 5},
      {"the technical password", {"technique42"}, true, {"C5Forcage d'autorisation : Parametrage Assisté"}, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    fin_programme::reinitialise();
    if (ui::the<quarn1>().loaded()) ui::the<quarn1>().unload();
    const size_t avant = evenements_proteges().size();
    messages.clear();
    reponses = c.reponses;
    ASSERT_TRUE(inter_logg::ecrit_message("GRAPH:BOUT", "1012"));
    quarn1_routes::jeton_programme().clear();
    ui::the<quarn1>().load_form();
    EXPECT_EQ(hub(), c.hub);
    EXPECT_FALSE(plan);
    EXPECT_TRUE(montres.empty());
    EXPECT_EQ(boite("GRAPH:BOUT"), "0");
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages[0], demande);
    for (size_t i = 1; i < messages.size(); i += 2)
      if (i < c.reponses.size() && c.reponses[i - 1] != "\x1b") EXPECT_EQ(messages[i], c.refus) << i;
    std::vector<std::string> ev;
    const std::vector<std::string> tous = evenements_proteges();
    for (size_t k = avant; k < tous.size(); ++k)
      if (const std::string& e = tous[k]; txt::left(e, 2) == "C5" || txt::left(e, 2) == "C6") ev.push_back(e);
    EXPECT_EQ(ev, c.evenements);
    if (c.utilisateur) EXPECT_EQ(g.utilisateur_courant, c.utilisateur);
  }

  // A token of an earlier request is refused as well: the same question.
  ui::the<quarn1>().unload();
  fin_programme::reinitialise();
  messages.clear();
  reponses = {"5555"};
  demande_parametrage::ecrit("1012");
  quarn1_routes::jeton_programme() = "0123456789abcdef0123456789abcdef";
  ui::the<quarn1>().load_form();
  EXPECT_TRUE(hub());
  EXPECT_FALSE(plan);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], demande);
}

TEST_F(Quarnet, FirstRunRoutesWriteThePlanOrTheSwitchesThenFreeTheWait) {
  inter_logg::ecrit_message("ATTIN44", "AUTO");
  int tables = 0;
  quarn1_routes::cree_plan_standard() = [&] { return (tables = 50) > 0; };
  remplace("quarn6");
  lance("1012");
  EXPECT_EQ(tables, 50);
  EXPECT_EQ(montres, std::vector<std::string>{"quarn6"});
  EXPECT_EQ(boite("ATTIN44"), "");
  EXPECT_TRUE(fin_programme::demande());

  // 1013: a switch the page set in memory reaches the store.
  ui::the<quarn1>().unload();
  fin_programme::reinitialise();
  inter_logg::ecrit_message("ATTIN44", "AUTO");
  remplace("quarn7", [] { m_switchi::ecrit_switch(163, 1); });
  lance("1013|05");
  EXPECT_EQ(montres.back(), "quarn7");
  for (int n = 0; n < m_switchi::nombre_switchs; ++n) m_switchi::ecrit_switch(n, 0);
  m_switchi::charge_switchs();
  EXPECT_EQ(m_switchi::lit_switch(163), 1);
  EXPECT_EQ(boite("ATTIN44"), "");
}

// A standard plan that cannot be written is told in French; the page opens all the same.
TEST_F(Quarnet, AStandardPlanThatCannotBeWrittenIsToldByRoute1012) {
  std::filesystem::create_directory(donnees.file("W_Fpla076.WDO"));
  remplace("quarn6");
  lance("1012");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("plan de salle standard n'a pas pu être créé"), std::string::npos) << messages[0];
  EXPECT_EQ(montres, std::vector<std::string>{"quarn6"});
  EXPECT_TRUE(fin_programme::demande());
}

TEST_F(Quarnet, ProgrammableKeysSaveTheStoreAndRestartTheTill) {
  faux_programme("Brelun_Caisse");
  remplace("tc_prog", [] { m_switchi::ecrit_switch(12, 1); });
  lance("6061");
  EXPECT_EQ(montres, std::vector<std::string>{"tc_prog"});
  EXPECT_TRUE(a_demarre("Brelun_Caisse"));
  EXPECT_TRUE(fin_programme::demande());
  m_switchi::ecrit_switch(12, 0);
  m_switchi::charge_switchs();
  EXPECT_EQ(m_switchi::lit_switch(12), 1);
}

// A request whose screen's door refuses its user prepares nothing before it: no standard plan made,
// no provisional inventory removed, no switch saved (the function keys', the ticket options') nor
// the till started again.
TEST_F(Quarnet, ARequestRefusedAtItsScreensDoorPreparesNothing) {
  ASSERT_TRUE(Modclclry::prepare_cle(true));
  CAIS_INI::ecrit_parametre(206, "04");
  for (int p : {253, 904, 944}) CAIS_INI::ecrit_parametre(p, std::string(20, '0'));
  g.droits_utilisateur = std::string(60, '0');
  faux_programme("Brelun_Caisse");
  bool plan = false;
  quarn1_routes::cree_plan_standard() = [&] { return plan = true; };
  testsupport::write_all(donnees.file("w__prov_.wiv"), "compte en cours");
  const auto lance_refuse = [this](const char* requete) {
    ui::the<quarn1>().unload();
    fin_programme::reinitialise();
    const size_t avant = testsupport::messages_evenements("C6").size();
    lance(requete);
    EXPECT_EQ(testsupport::messages_evenements("C6").size(), avant + 1) << requete;
    EXPECT_TRUE(fin_programme::demande()) << requete;
  };
  lance_refuse("1012");
  EXPECT_FALSE(plan);
  lance_refuse("8112");
  EXPECT_EQ(testsupport::read_all(donnees.file("w__prov_.wiv")), "compte en cours");
  m_switchi::ecrit_switch(12, 1);
  lance_refuse("6061");
  // A till started would have written its arguments well within this.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(testsupport::read_all(sorties.file("Brelun_Caisse.args")), "");
  m_switchi::charge_switchs();
  EXPECT_EQ(m_switchi::lit_switch(12), 0);
  // The ticket options' store saved again, even with the same bytes, is a write: its time shows it.
  const std::string switchs = recfile::resolve(donnees.file(m_switchi::nom_fichier_switchs));
  ASSERT_TRUE(std::filesystem::exists(switchs));
  const auto ancienne = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
  std::filesystem::last_write_time(switchs, ancienne);
  lance_refuse("1013");
  EXPECT_EQ(std::filesystem::last_write_time(switchs), ancienne) << "1013";
  EXPECT_TRUE(montres.empty());
}

TEST_F(Quarnet, DesignersComeBackWhileTheyLeaveTheirReturnMark) {
  struct Cas {
    const char* requete;
    const char* ecran;
    const char* marque;
  };
  for (const Cas& c : {Cas{"49", "ggbillet", "xx#RETOUR#"}, Cas{"211", "gesplan", "RETOUR:FPLA"}}) {
    SCOPED_TRACE(c.requete);
    fin_programme::reinitialise();
    montres.clear();
    int fois = 0;
    remplace(c.ecran, [&] { g.texte_travail = ++fois < 3 ? c.marque : "FIN"; });
    lance(c.requete);
    EXPECT_EQ(fois, 3);
    EXPECT_TRUE(fin_programme::demande());
    ui::the<quarn1>().unload();
  }
}

TEST_F(Quarnet, StatisticsRoutesEndOrAskTheCodeBeforeTheHubWhenCancelled) {
  int code_statcli = -1;
  remplace("statcli", [&] { code_statcli = g.rg_compteur_import; });
  remplace("ch_perio", [] { g.texte_travail = ""; });
  reponses = {"\x1b"};
  lance("4917");
  EXPECT_FALSE(hub());
  EXPECT_EQ(messages, std::vector<std::string>{question_code});
  EXPECT_EQ(code_statcli, -1);

  ui::the<quarn1>().unload();
  remplace("ch_perio", [] { g.texte_travail = "01-03-202431-03-2024"; });
  lance("4917");
  EXPECT_EQ(CAIS_INI::lit_parametre(40), "01-03-202431-03-2024");
  EXPECT_EQ(code_statcli, 15154);
  EXPECT_TRUE(fin_programme::demande());

  ui::the<quarn1>().unload();
  fin_programme::reinitialise();
  remplace("ch_mois", [] { g.texte_travail = ""; });
  montres.clear();
  lance("4915");
  EXPECT_EQ(montres, std::vector<std::string>{"ch_mois"});
  EXPECT_TRUE(fin_programme::demande());
}

// Every route, its screens left every way they can be (closed with nothing chosen, closed with
// an answer, the program ended by the screen): the program ends, or the hub asks who is there
// before it shows. Nobody gives a code here, so the hub never shows.
TEST_F(Quarnet, NoRouteLeadsToTheHubWithoutACode) {
  faux_programme("Brelun_Caisse");
  struct Sortie {
    const char* nom;
    std::function<void()> geste;
  };
  const Sortie sorties_ecran[] = {
      {"fermé sans choix", [] { g.texte_travail.clear(); }},
      {"fermé sur une réponse", [] { g.texte_travail = "01-03-202431-03-2024"; }},
      {"programme terminé", [] { fin_programme::termine(); }},
  };
  for (const Sortie& s : sorties_ecran) {
    for (const std::string& ecran : quarn1_routes::ecrans_des_routes()) remplace(ecran, s.geste);
    for (const int code : quarn1_routes::codes_des_routes()) {
      SCOPED_TRACE(std::string(s.nom) + ", demande " + std::to_string(code));
      if (ui::the<quarn1>().loaded()) ui::the<quarn1>().unload();
      fin_programme::reinitialise();
      messages.clear();
      reponses = {"\x1b", "\x1b", "\x1b"};
      montres.clear();
      lance(std::to_string(code));
      EXPECT_FALSE(hub());
      const bool question = std::find(messages.begin(), messages.end(), question_code) != messages.end();
      // A route that went on without ending the program asked the code.
      if (!question) EXPECT_TRUE(fin_programme::demande());
    }
  }
}

// Every name the settings program registers and every screen its routes open has its line; the
// settings screens the till's requests open ask the hub's right 13.
TEST_F(Quarnet, EveryRegisteredScreenHasItsLineInTheRightsTable) {
  std::vector<std::string> noms = CAISSE::ecrans_enregistres();
  for (const std::string& e : quarn1_routes::ecrans_des_routes()) noms.push_back(e);
  EXPECT_EQ(testsupport::ecrans_sans_ligne(noms), std::vector<std::string>{});
  for (const char* e : {"modi_rrr", "gerefidel", "paradi_cbar", "cretcpo", "paradiw", "gesplan", "tc_prog", "maiill2"})
    EXPECT_EQ(droits_ecrans::droit(e), 13) << e;
}

// Every screen of the settings program's registry, shown by a user holding no right: each that
// declares one refuses that user at its door with a "C6" event; the list is printed.
TEST_F(Quarnet, EveryScreenThatDeclaresARightRefusesAUserWithoutItAtItsDoor) {
  g.utilisateur_courant = 4;
  const std::vector<testsupport::PorteEcran> portes =
      testsupport::parcourt_portes(*host, testsupport::routes_du_registre());
  const std::set<std::string> refuses = testsupport::ecrans_refuses(portes, 4);
  // Multi-tariffs and their prices, the imports, the articles' purge.
  for (const char* e : {"multitari", "modmulti", "quarn8", "Form15", "Form25", "uti001", "purgart1", "modi_rrr",
                        "gerefidel", "paradi_cbar", "cretcpo", "paradiw", "gesplan", "tc_prog", "maiill2"})
    EXPECT_TRUE(refuses.count(e)) << e;
  g.droits_utilisateur = std::string(60, '1');
}

TEST_F(Quarnet, ArticleImportAsksTheTypedConfirmationThenRestartsTheTill) {
  struct Cas {
    const char* nom;
    std::deque<std::string> reponses;
    bool import;       // Form15 shown, the till restarted
    int code_import;   // the request code while Form15 shows
  };
  const Cas cas[] = {
      {"oui en minuscules", {"", "oui"}, false, 0},
      {"OUI", {"", "OUI"}, true, 4546},
      {"Non", {"#NON#"}, true, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    fin_programme::reinitialise();
    std::filesystem::remove(sorties.file("Brelun_Caisse.args"));
    faux_programme("Brelun_Caisse");
    m_switchi::ecrit_switch(95, 1);
    m_switchi::sauve_switchs();
    CAIS_INI::ecrit_parametre(2020, "#NOU1#05-03-2024");
    reponses = c.reponses;
    int code = -1;
    remplace("Form15", [&] {
      code = g.rg_compteur_import;
      g.texte_travail = "#STOP#";
    });
    lance("4920");
    EXPECT_EQ(code, c.import ? c.code_import : -1);
    // An import refused leads to the hub only through the code, which nobody gives here.
    EXPECT_FALSE(hub());
    EXPECT_EQ(messages.back() == question_code, !c.import);
    EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(2020)).empty(), c.import);
    if (c.import) {
      EXPECT_TRUE(a_demarre("Brelun_Caisse"));
    }
    ui::the<quarn1>().unload();
  }
}

TEST_F(Quarnet, AScreenNotBuiltYetIsToldInFrenchAndTheRouteGoesOn) {
  // 4915 with no month chooser registered: told, and the route ends as when a screen fails.
  CAISSE::enregistre_ecran("ch_mois", nullptr);
  lance("4915");
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages[0], "Ce module n'est pas encore disponible dans cette version.");
  EXPECT_TRUE(fin_programme::demande());
}

TEST_F(Quarnet, ProvisionalInventoryOfTheStockOpensInTheInventoryScreen) {
  ASSERT_TRUE(gesart::ouvre_fichier_articles());
  enr_article a;
  a.reference = "REF1";
  a.designation = "Café";
  a.code_famille = "A";
  a.stock = 7;
  a.zone_infos = std::string(99, ' ') + "01";
  a.write(gesart::fichier_articles(), 2);
  enr_article tete;
  tete.nb_fiches = 1;
  tete.write(gesart::fichier_articles(), 1);
  testsupport::write_all(donnees.file("w__prov_.wiv"), std::string(256, 'Z'));
  long lignes = -1;
  float stock = -1;
  bool ouvert = false;
  remplace("form19", [&] {
    ouvert = quarn100::fichier_inventaire().is_open();
    lignes = enr_article::decode(quarn100::fichier_inventaire().read(1)).nb_fiches;
    stock = enr_article::decode(quarn100::fichier_inventaire().read(2)).stock;
    EXPECT_EQ(g.rg_fichier_inventaire, "w__prov_.wiv");
    EXPECT_EQ(g.rg_mode_inventaire, "#STTK#");
  });
  lance("8112");
  EXPECT_TRUE(ouvert);
  EXPECT_EQ(lignes, 1);
  EXPECT_EQ(stock, 7);
  EXPECT_TRUE(g.rg_mode_inventaire.empty());
  EXPECT_TRUE(fin_programme::demande());
}

TEST_F(Quarnet, StartUpReadsItsFolderAndSettings) {
  testsupport::write_all(prog.file("wfichdir.wdo"), donnees.path() + "   {F}archive du 03-2024\r\n");
  CAIS_INI::ecrit_parametre(62, "TVAX");
  CAIS_INI::ecrit_parametre(4, "#.#0.000");
  CAIS_INI::ecrit_parametre(35, "#I#€");
  CAIS_INI::ecrit_parametre(211, "Marie");
  CAIS_INI::ecrit_parametre(206, "2");
  CAIS_INI::ecrit_parametre(101, "Boissons");
  CAIS_INI::ecrit_parametre(141, "5.5");
  g.chemin_donnees = "ailleurs/";
  lance("0");
  EXPECT_EQ(g.chemin_donnees, donnees.path());
  EXPECT_EQ(g.libelle_taxe, "TVA");
  EXPECT_EQ(g.format_montant, "0.000");
  EXPECT_EQ(g.devise_libelle, "€");
  EXPECT_EQ(txt::trim(g.noms_utilisateurs[2]), "Marie");
  EXPECT_EQ(g.utilisateur_courant, 2);
  EXPECT_EQ(g.tab_noms_taux[1], "B Boissons");
  EXPECT_EQ(g.tab_taux_tva[1], 5.5);
  EXPECT_EQ(txt::trim(txt::mid(g.mois_noms, 50, 10)), "Mai");

  ui::the<quarn1>().unload();
  CAIS_INI::ecrit_parametre(62, "");
  CAIS_INI::ecrit_parametre(4, "");
  lance("0");
  EXPECT_EQ(g.libelle_taxe, "Tva");
  EXPECT_EQ(g.format_montant, "0.00");
}

TEST_F(Quarnet, TheWideFormatMovesTheHubAndTheSwitchTurnsTheWaitWindowOff) {
  lance("0");
  quarn1& q = ui::the<quarn1>();
  const int fin = q.bt_prog[0].left();
  const int factures = q.cadre_tuile[2].left();
  const int comptes = q.cadre_tuile[0].left();
  // The wait window covered the loading, then made way for the hub.
  EXPECT_TRUE(ui::the<ccache>().loaded());
  EXPECT_FALSE(ui::the<ccache>().visible());
  q.unload();
  ui::the<ccache>().unload();

  CAIS_INI::ecrit_parametre(92, "1");
  m_switchi::ecrit_switch(187, 1);
  m_switchi::sauve_switchs();
  host->set_screen(21000, 11520);
  lance("0");
  EXPECT_EQ(q.width(), 20490);
  EXPECT_EQ(q.bt_prog[0].left(), fin + 5130);
  EXPECT_EQ(q.cadre_tuile[2].left(), factures + 5130);
  EXPECT_EQ(q.cadre_tuile[0].left(), comptes);
  EXPECT_TRUE(q.Personel.visible());
  EXPECT_FALSE(ui::the<ccache>().loaded());

  // A narrower screen keeps the whole hub on it; the moves shrink in the same ratio.
  q.unload();
  host->set_screen(17925, 11520);
  lance("0");
  EXPECT_EQ(q.width(), 17925);
  EXPECT_EQ(q.bt_prog[0].left(), fin + 2565);
  EXPECT_LE(q.bt_prog[0].left() + q.bt_prog[0].width(), q.width());
}

TEST_F(Quarnet, HubTilesButtonsAndCorner) {
  lance("0");
  quarn1& q = ui::the<quarn1>();
  int onglet = -1;
  remplace("paradi100", [&] { onglet = g.rg_onglet; });
  remplace("parmod");
  q.tuile(7);
  EXPECT_EQ(montres, std::vector<std::string>{"parmod"});
  m_switchi::ecrit_switch(98, 1);
  q.tuile(7);
  EXPECT_EQ(montres.back(), "paradi100");
  EXPECT_EQ(onglet, 3);
  EXPECT_FALSE(fin_programme::demande());

  // A page that validated a switch in memory: the store is written when it closes.
  remplace("quarn4", [] { m_switchi::ecrit_switch(77, 1); });
  q.tuile(1);
  m_switchi::ecrit_switch(77, 0);
  m_switchi::charge_switchs();
  EXPECT_EQ(m_switchi::lit_switch(77), 1);

  // The corner zone ends without saving the store.
  m_switchi::ecrit_switch(78, 1);
  q.coin.on_dbl_click();
  EXPECT_TRUE(fin_programme::demande());
  m_switchi::charge_switchs();
  EXPECT_EQ(m_switchi::lit_switch(78), 0);
}

// Escape on each screen of the hub and of the specific options menu leaves it by its own close,
// cancel or "Fin" (a screen still shown after the key is a ModalError of the headless host).
TEST_F(Quarnet, EscapeLeavesEveryScreenOfTheHub) {
  faux_programme("Brelun_Caisse");
  lance("0");
  std::vector<std::string> ecrans = quarn1::ecrans_du_hub();
  for (const std::string& n : parmod::ecrans()) ecrans.push_back(n);
  for (const std::string& nom : ecrans) {
    if (!CAISSE::ecran_enregistre(nom)) continue;
    SCOPED_TRACE(nom);
    host->respond(nom, [](ui::Driver& d) { d.key(ui::vbKeyEscape); });
    try {
      quarn1_routes::ouvre(nom);
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
    EXPECT_EQ(host->pending_responders(nom), 0) << nom << " ne s'est pas montré";
    fin_programme::reinitialise();
  }
}

TEST_F(Quarnet, FinSavesTheStoreThenRestartsTheTill) {
  faux_programme("Brelun_Caisse");
  lance("0");
  m_switchi::ecrit_switch(79, 1);
  ui::the<quarn1>().bt_prog[0].on_click();
  EXPECT_TRUE(a_demarre("Brelun_Caisse"));
  EXPECT_TRUE(fin_programme::demande());
  m_switchi::ecrit_switch(79, 0);
  m_switchi::charge_switchs();
  EXPECT_EQ(m_switchi::lit_switch(79), 1);
}

TEST_F(Quarnet, TestModuleDirectServesItsCodeHere) {
  lance("0");
  quarn1& q = ui::the<quarn1>();
  EXPECT_FALSE(q.Command5.visible());
  // Developer mode of the post: the developer buttons show.
  q.unload();
  ASSERT_TRUE(codes::installe_mots_passe_defaut("31415926"));
  codes::charge_mots_passe_techniques();
  ASSERT_TRUE(codes::active_mode_programmeur("31415926"));
  lance("0");
  EXPECT_TRUE(q.Command5.visible());
  EXPECT_EQ(q.Command5.caption(), "Test module direct");
  messages.clear();
  CAIS_INI::ecrit_parametre(quarn1::parametre_module_direct, "  4927");
  remplace("paradi100");
  reponses = {"\x1b"};
  q.test_module_direct();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Entre le code du module a appeler ?|4927");
  EXPECT_TRUE(montres.empty());
  EXPECT_FALSE(fin_programme::demande());
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(quarn1::parametre_module_direct)), "4927");

  // Another program's request in the mailbox is not what is served.
  inter_logg::ecrit_message("GRAPH:BOUT", "1013");
  reponses = {"2266"};
  q.test_module_direct();
  EXPECT_EQ(montres, std::vector<std::string>{"paradi100"});
  EXPECT_TRUE(fin_programme::demande());
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(quarn1::parametre_module_direct)), "2266");
}

TEST_F(Quarnet, ButtonSheetStartsRowsAndPages) {
  print::set_pdf_folder(sorties.path());
  ASSERT_TRUE(print::select("Fichier PDF"));
  print::Printer& p = print::current();
  p.set_recording(true);
  g.rg_colonne_bouton = g.rg_ligne_bouton = g.rg_compte_boutons = g.rg_saute_bouton = 0;
  std::vector<int> nouvelles_lignes;
  int page = 0;
  for (int i = 1; i <= 36; ++i) {
    const int ligne = g.rg_ligne_bouton;
    feuille_boutons::increm_bout();
    if (g.rg_ligne_bouton != ligne) nouvelles_lignes.push_back(i);
    if (g.rg_compte_boutons == 0) page = i;
  }
  EXPECT_EQ(nouvelles_lignes, (std::vector<int>{12, 24, 36}));
  EXPECT_EQ(page, 36);
  int horizontales = 0, verticales = 0;
  for (const auto& e : p.recorded()) {
    if (e.kind != print::Drawn::Kind::line) continue;
    if (e.y1 == e.y2) ++horizontales;
    if (e.x1 == e.x2) ++verticales;
  }
  EXPECT_EQ(horizontales, 4);
  EXPECT_EQ(verticales, 13);
  // The skip flag holds one step and is cleared.
  g.rg_saute_bouton = 1;
  feuille_boutons::increm_bout();
  EXPECT_EQ(g.rg_compte_boutons, 0);
  EXPECT_EQ(g.rg_saute_bouton, 0);
  p.abort_doc();
  p.set_recording(false);
}

// The settings program files the user at work: the post's current user (parameter 206), or the
// user whose code opened the hub, in its events' user letter and its procedures' log, where the
// post stays blank.
TEST_F(Quarnet, EventsAndTheProceduresLogNameTheUserAtWork) {
  CAIS_INI::ecrit_parametre(206, "02");
  CAIS_INI::ecrit_parametre(251, "1111111111110111111");  // user 2: every right but 13
  CAIS_INI::ecrit_parametre(255, "0000000000001");        // user 6: right 13 only
  ASSERT_TRUE(codes::ecrit_code_utilisateur(6, "6666"));
  struct Cas {
    const char* nom;
    bool jeton;  // started by the till's hand-over, else the hub asks a code
    std::deque<std::string> reponses;
    std::function<void()> refus;  // what is refused once the hub is open
    std::string evenement;
    int utilisateur;
  } cas[] = {
      {"the post's user",
       true,
       {""},
       [] { quarn1_routes::ouvre("gerefidel"); },
       "C6Droit 13 refusé à l'utilisateur 02 : Gestion de la fidèlité",
       2},
      {"the user whose code opened the hub",
       false,
       {"6666"},
       [] { CAISSE::journalise_refus(2, "Sorties de caisse"); },
       "C6Droit 2 refusé à l'utilisateur 06 : Sorties de caisse",
       6},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    fin_programme::reinitialise();
    if (ui::the<quarn1>().loaded()) ui::the<quarn1>().unload();
    reponses = c.reponses;
    if (c.jeton) {
      lance("0");
    } else {
      ASSERT_TRUE(inter_logg::ecrit_message("GRAPH:BOUT", "0"));
      quarn1_routes::jeton_programme().clear();
      ui::the<quarn1>().load_form();
    }
    ASSERT_TRUE(hub());
    const long avant = Modclclry::ouvre_journal_evenements() ? Modclclry::nombre_entrees_journal() : 0;
    c.refus();
    ASSERT_TRUE(Modclclry::ouvre_journal_evenements());
    ASSERT_EQ(Modclclry::nombre_entrees_journal(), avant + 1);
    const std::string e = Modclclry::lit_entree_journal("0");
    EXPECT_EQ(txt::left(e, 2) + txt::mid(e, 15), c.evenement);
    EXPECT_EQ(e.substr(12, 1), std::string(1, static_cast<char>('A' + c.utilisateur))) << e;
    ASSERT_TRUE(Module5::journalise_procedure(c.nom));
    const std::string log = testsupport::read_all(donnees.file("w_proc88.txt"));
    EXPECT_NE(log.find("Util/Poste " + txt::zeros(c.utilisateur, 2) + "/   - " + c.nom), std::string::npos) << log;
  }
}

// A till already open on this post is told to be restarted only for a change: the hub left with
// nothing changed ends and says nothing of a restart.
TEST_F(Quarnet, TheHubsExitAsksTheOpenTillToRestartOnlyAfterAChange) {
  const int verrou = ::open(prog.file("brelun_caisse.lock").c_str(), O_RDWR | O_CREAT, 0644);
  ASSERT_EQ(flock(verrou, LOCK_EX | LOCK_NB), 0);
  struct Cas {
    const char* nom;
    std::function<void()> change;
    bool dit;
  } cas[] = {
      {"nothing changed", [] {}, false},
      {"an option", [] { m_switchi::ecrit_switch(79, 1); }, true},
      {"a setting", [] { CAIS_INI::ecrit_parametre(62, "TVAX"); }, true},
      {"nothing changed again", [] {}, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    fin_programme::reinitialise();
    if (ui::the<quarn1>().loaded()) ui::the<quarn1>().unload();
    lance("0");
    ASSERT_TRUE(hub());
    messages.clear();
    c.change();
    ui::the<quarn1>().show();
    ui::Driver(ui::the<quarn1>()).key(ui::vbKeyEscape);
    EXPECT_TRUE(fin_programme::demande());
    const bool dit = std::any_of(messages.begin(), messages.end(), [](const std::string& m) {
      return m.find("La caisse est déjà ouverte") != std::string::npos;
    });
    EXPECT_EQ(dit, c.dit);
  }
  ::close(verrou);
}

}  // namespace
