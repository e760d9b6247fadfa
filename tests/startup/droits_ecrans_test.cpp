// Every screen of the till's registry, shown by a user holding no right: each screen that
// declares a right refuses that user at its door, before it loads, with a "C6" event; the list
// of screens and rights is printed. The door is the form host's, so the screens shown directly
// (a key, a button, another screen) ask it too.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "common/base/globals.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/integrity/Modclclry.h"
#include "common/session/CAISSE_session.h"
#include "common/startup/demarrage.h"
#include "common/stores/CAIS_INI.h"
#include "platform/sys/sys.h"
#include "platform/ui/headless.h"
#include "tests/support/fichiers_articles.h"
#include "tests/support/lignes_droits.h"
#include "tests/support/oracle_droits.h"
#include "tests/support/porte_ecrans.h"
#include "tests/support/tempdir.h"
#include "till/article_catalogue/creartrap.h"
#include "till/article_file/Form5.h"
#include "till/article_tools/entsto.h"
#include "till/article_tools/propositions_articles.h"
#include "till/startup/branchements.h"
#include "till/toolbox/Form16.h"
#include "till/toolbox/form2.h"
#include "till/toolbox/menu_outils.h"

namespace {

class PortesCaisse : public ::testing::Test {
 protected:
  testsupport::TempDir prog, donnees, bin;
  ui::HeadlessScope host;

  void SetUp() override {
    g = Globals{};
    g.chemin_programme = prog.path();
    g.chemin_donnees = donnees.path();
    // No program of the suite can start from here (the settings program's screens).
    sys::set_bin_folder(bin.path());
    CAIS_INI::ferme_parametres();
    ASSERT_TRUE(CAIS_INI::ouvre_parametres());
    ASSERT_TRUE(Modclclry::prepare_cle(true));
    demarrage::branche_services();
    g.utilisateur_courant = 3;
  }
  void TearDown() override {
    ui::set_entry_check(nullptr);
    CAIS_INI::ferme_parametres();
  }
};

// The routes: every registered name, every entry of the tools menu (main post and network
// post), every module code the sales screen hands the tools menu.
std::vector<testsupport::Route> routes_caisse() {
  std::vector<testsupport::Route> r = testsupport::routes_du_registre();
  for (int poste : {0, 1})
    for (const menu_outils::Entree& e : menu_outils::entrees(poste, "COMMERCE"))
      r.push_back({"menu " + std::to_string(poste) + " : " + e.libelle, [e] { ui::the<form2>().lance(e); }});
  for (const menu_outils::Code& c : menu_outils::codes())
    r.push_back({"code " + std::string(c.code), [code = std::string(c.code)] { ui::the<form2>().execute_code(code); }});
  return r;
}

// Every name the till registers, and every screen its tools menu names, has its line in the rights
// table: a new screen says what it asks at its door, or that it changes nothing.
TEST_F(PortesCaisse, EveryRegisteredScreenHasItsLineInTheRightsTable) {
  std::vector<std::string> noms = CAISSE::ecrans_enregistres();
  for (int poste : {0, 1})
    for (const menu_outils::Entree& e : menu_outils::entrees(poste, "COMMERCE"))
      if (!e.ecran.empty()) noms.push_back(e.ecran);
  for (const menu_outils::Code& c : menu_outils::codes())
    if (!c.ecran.empty()) noms.emplace_back(c.ecran);
  EXPECT_EQ(testsupport::ecrans_sans_ligne(noms), std::vector<std::string>{});
  // The rights their Parts give the screens that write stock, articles and the users.
  const std::pair<const char*, int> attendus[] = {
      {"entsto", 9},     {"mouvstk", 9}, {"sortis", 9},  {"sairapart", 7}, {"saiassist", 7},
      {"creartrap", 7},  {"Form5", 7},   {"editick", 3}, {"gescais", 2},   {"listic", 12},
      {"ch_utils2", 20}, {"deta_u", 20}, {"Form16", 13}, {"config1", 13},  {"esthetic", 1},
  };
  for (const auto& [ecran, droit] : attendus) EXPECT_EQ(droits_ecrans::droit(ecran), droit) << ecran;
}

TEST_F(PortesCaisse, EveryScreenThatDeclaresARightRefusesAUserWithoutItAtItsDoor) {
  const std::vector<testsupport::PorteEcran> portes = testsupport::parcourt_portes(*host, routes_caisse());
  const std::set<std::string> refuses = testsupport::ecrans_refuses(portes, 3);
  // The screens that change prices, VAT, imports, the server connection and the network posts.
  for (const char* e : {"Form5", "form29", "Form16", "config1", "imporexpor", "gesress", "listpr", "entsto", "mouvstk",
                        "sairapart", "saiassist"})
    EXPECT_TRUE(refuses.count(e)) << e;
}

// A screen shown directly, not by name, stops at the same door; the right held, it opens.
TEST_F(PortesCaisse, AScreenShownDirectlyAsksItsRightAndOpensForAUserHoldingIt) {
  host->respond(
      "form97", [](ui::Driver& d) { d.key(ui::vbKeyReturn); }, -1);
  g.droits_utilisateur = std::string(60, '1');
  g.droits_utilisateur[12] = '0';
  const size_t avant = testsupport::messages_evenements("C6").size();
  ui::the<Form16>().show_modal();
  EXPECT_FALSE(ui::the<Form16>().loaded());
  const std::vector<std::string> c6 = testsupport::messages_evenements("C6");
  ASSERT_EQ(c6.size(), avant + 1);
  EXPECT_EQ(c6.back(), "Droit 13 refusé à l'utilisateur 03 : Configuration des Monnaies et des taux de TVA");

  g.droits_utilisateur[12] = '1';
  bool ouvert = false;
  host->respond("Form16", [&](ui::Driver& d) {
    ouvert = true;
    d.form().unload();
  });
  ui::the<Form16>().show_modal();
  EXPECT_TRUE(ouvert);
}

struct RouteOracle {
  std::string nom;
  std::function<void()> suit;
};

std::vector<RouteOracle> routes_oracle_caisse() {
  std::vector<RouteOracle> r;
  for (const std::string& nom : CAISSE::ecrans_enregistres())
    r.push_back({"registre " + nom, [nom] { CAISSE::montre_ecran_enregistre(nom); }});
  for (int poste : {0, 1})
    for (const menu_outils::Entree& e : menu_outils::entrees(poste, "COMMERCE"))
      r.push_back({"menu " + std::to_string(poste) + " : " + e.libelle, [e] { ui::the<form2>().lance(e); }});
  for (const char* tag :
       {"#CREART#", "#LISART#", "#POINTR#", "#DETAIL#", "#COULEU#", "#REGLAG#", "#LISCLI#", "#PERIPH#", "#FACTUR#",
        "#IMPEXP#", "#CALCAI#", "#SURTIC#", "#COMFOU#", "#ENTSTO#", "#EXPCPT#", "#APERSO#", "#MANQUA#"})
    r.push_back({std::string("favori ") + tag,
                 [t = std::string(tag)] { ui::the<form2>().lance(menu_outils::entree_favori(t)); }});
  for (const menu_outils::Code& c : menu_outils::codes())
    r.push_back({"code " + std::string(c.code), [code = std::string(c.code)] { ui::the<form2>().execute_code(code); }});
  // The quick creation, which the sales screen shows directly on a code no article has.
  r.push_back({"code inconnu ORA99", [] {
                 g.reference_a_creer = "ORA99";
                 g.type_nouvelle_fiche.clear();
                 ui::the<creartrap>().show_modal();
               }});
  return r;
}

// What a user types on the screens that write stock and articles, up to their write: the article
// ORA01 of the oracle's folder and a quantity for the receipt and the movements sheet; "Suite"
// on the proposals; a whole card for the quick creation.
testsupport::Saisies saisies_caisse() {
  return {
      {"entsto",
       [](ui::Driver& d) {
         d.focus("Text1", entsto::reference).type("ORA01").key(ui::vbKeyReturn);
         d.focus("Text1", entsto::quantite).type("3").key(ui::vbKeyReturn);
       }},
      {"mouvstk",
       [](ui::Driver& d) {
         testsupport::textes_a_taper() = {"3"};
         d.focus("Text1").type("ORA01").key(ui::vbKeyReturn);
         d.click("bt_prog", 5);
       }},
      {"saiassist", [](ui::Driver& d) { d.click("bt_prog", 0); }},
      {"creartrap",
       [](ui::Driver& d) {
         const std::pair<const char*, const char*> zones[] = {
             {"Text2", "Article oracle"}, {"Text3", "5"}, {"Text4", "2"}, {"Text5", "2.5"}, {"Text6", "4"}};
         for (const auto& [zone, texte] : zones) d.focus(zone).type(texte);
         d.click("bt_prog", 0);
       }},
  };
}

// The oracle, which does not read the rights table: a user holding no right follows every route to
// the till's screens (every registered name, every entry of the tools menu, every favourite,
// every module code, the quick creation on an unknown code), each screen worked as a user would,
// those that write stock and articles given an article and a quantity, in a child process; every
// file of the data folder and of the program folder is compared before and after. The only writes
// allowed are listed, each with its reason.
TEST_F(PortesCaisse, AUserWithoutAnyRightChangesNoFileThroughAnyRouteToAnyScreen) {
  // The shop's files as a till's start leaves them: the screens find them, never make them.
  CAISSE::ServicesSession& s = CAISSE::services_session();
  for (const auto* f : {&s.ouvre_index_cles, &s.ouvre_fichier_articles, &s.ouvre_editions, &s.ouvre_clients,
                        &s.ouvre_messages_clients, &s.ouvre_touches_famille})
    if (*f) (*f)();
  CAISSE::ouvre_journal();
  // A family, an article in stock and the business style's proposals: the receipt, the movements,
  // the proposals and the quick creation reach their writes.
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(100, "Epicerie"));
  ASSERT_GT(testsupport::article_en_stock("ORA01", "Farine de ble", "A", 10, 1.2, 2.5), 0);
  testsupport::write_all(donnees.file("kq_img_100.gif"), "#N#002 Baguette|A|||A||\r\n");
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(propositions_articles::parametre_style, "#N#002"));
  std::vector<std::string> ecrans = CAISSE::ecrans_enregistres();
  for (const char* e : {"form2", "creartrap", "doubleoui", "infotxt"}) ecrans.emplace_back(e);
  testsupport::repond_a_tout(*host, ecrans, saisies_caisse());
  // The writes a user without a right makes through any screen, each with its reason; besides
  // them, a file of the shop made where there was none (a screen's first opening of it).
  const std::map<std::string, std::string> permis = {
      {Modclclry::nom_journal_evenements, "the refusals and forcings, in the event journal"},
      {"W_intlog.wdo", "the request handed to the settings program, whose screens ask their rights there"},
  };
  // The customer card, which any seller fills in: the customer, its card code in the key index.
  const std::set<std::string> fiche_client = {"W_CAI038.WDO", "W_caiind.WDO", "w86me186.wdo"};
  // In the parameter file, a record past the file's end or blank (a parameter written for the
  // first time on a folder whose file is short); no record that held a value.
  const auto permise = [&](const std::string& route, const testsupport::Essai& e, const std::string& f) {
    if (e.crees.count(f) || permis.count(f)) return true;
    if (f == CAIS_INI::nom_fichier_parametres) return e.enregistrements.count(f) == 0;
    return route == "registre ccli" && fiche_client.count(f) != 0;
  };
  // The style's parameter extended the parameter file: the records it passed, blank, are new.
  testsupport::Oracle oracle({prog.path(), donnees.path()}, {{CAIS_INI::nom_fichier_parametres, 20}}, true);
  // Routes to the screens that write stock and articles: each reaches its screen, whose refusal is
  // journalled (a fixture that no longer leads there would leave them unwatched).
  const std::set<std::string> refusees = {"registre entsto", "registre mouvstk", "registre saiassist",
                                          "favori #ENTSTO#", "code inconnu ORA99"};
  for (const RouteOracle& route : routes_oracle_caisse()) {
    const testsupport::Essai e = oracle.essaie(route.nom, route.suit, std::chrono::milliseconds(3000));
    const std::string ecrits = testsupport::ecrits_de(e);
    if (!ecrits.empty()) std::cout << "  " << route.nom << (e.arrete ? " (arrêté)" : "") << " :" << ecrits << '\n';
    for (const std::string& f : e.ecrits) EXPECT_TRUE(permise(route.nom, e, f)) << route.nom << " écrit " << f;
    if (refusees.count(route.nom))
      EXPECT_TRUE(e.ecrits.count(Modclclry::nom_journal_evenements)) << route.nom << " : aucun refus journalisé";
  }
}

}  // namespace
