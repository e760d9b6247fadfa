// The oracle of the till's rights, which does not read the rights table: a user holding no right
// follows every route to the till's screens (every registered name, every entry of the tools
// menu, every favourite and every module code), each screen worked as a user would, in a child
// process; every file of the data folder and of the program folder is compared before and after.
// The only writes allowed are the refusals in the event journal and those listed below, each
// with its reason.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "common/base/globals.h"
#include "common/integrity/Modclclry.h"
#include "common/session/CAISSE_session.h"
#include "common/startup/demarrage.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/datafiles/CAISSE_journal.h"
#include "platform/sys/sys.h"
#include "platform/ui/headless.h"
#include "tests/support/oracle_droits.h"
#include "tests/support/tempdir.h"
#include "till/toolbox/form2.h"
#include "till/toolbox/menu_outils.h"

namespace {

class OracleCaisse : public ::testing::Test {
 protected:
  testsupport::TempDir prog, donnees, bin;
  ui::HeadlessScope host;

  void SetUp() override {
    g = Globals{};
    g.chemin_programme = prog.path();
    g.chemin_donnees = donnees.path();
    sys::set_bin_folder(bin.path());
    CAIS_INI::ferme_parametres();
    ASSERT_TRUE(CAIS_INI::ouvre_parametres());
    ASSERT_TRUE(Modclclry::prepare_cle(true));
    demarrage::branche_services();
    g.utilisateur_courant = 3;
    // The shop's files as a till's start leaves them: the screens find them, never make them.
    CAISSE::ServicesSession& s = CAISSE::services_session();
    for (const auto* f : {&s.ouvre_index_cles, &s.ouvre_fichier_articles, &s.ouvre_editions, &s.ouvre_clients,
                          &s.ouvre_messages_clients, &s.ouvre_touches_famille})
      if (*f) (*f)();
    CAISSE::ouvre_journal();
  }
  void TearDown() override {
    ui::set_entry_check(nullptr);
    CAIS_INI::ferme_parametres();
  }
};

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
  return r;
}

TEST_F(OracleCaisse, AUserWithoutAnyRightChangesNoFileThroughAnyRouteToAnyScreen) {
  std::vector<std::string> ecrans = CAISSE::ecrans_enregistres();
  for (const char* e : {"form2", "creartrap", "doubleoui", "infotxt"}) ecrans.emplace_back(e);
  testsupport::repond_a_tout(*host, ecrans);
  // The writes a user without a right makes through any screen, each with its reason; besides
  // them, a file of the shop made where there was none (a screen's first opening of it).
  const std::map<std::string, std::string> permis = {
      {Modclclry::nom_journal_evenements, "the refusals and forcings, in the event journal"},
      {"W_intlog.wdo", "the request handed to the settings program, whose screens ask their rights there"},
  };
  // The parameter file, for the screens that keep their last choice there (a period, a date, a
  // tab, the user chosen) or the counters of what a seller makes (a quote, a work order).
  const std::set<std::string> gardent_leur_choix = {"registre ch_utils",
                                                    "registre depocli",
                                                    "registre devis01",
                                                    "registre devismenu",
                                                    "registre etabon",
                                                    "registre etaprese",
                                                    "registre evenemm",
                                                    "registre fichinfo",
                                                    "registre form59",
                                                    "registre listic2",
                                                    "registre lit_art",
                                                    "registre pointrapide",
                                                    "registre prestati",
                                                    "registre rapattnn",
                                                    "registre sepatic",
                                                    "registre statmm",
                                                    "registre surtick",
                                                    "menu 0 : Point sur les Ventes",
                                                    "menu 1 : Point sur les Ventes",
                                                    "menu 0 : Etat des ventes en Global",
                                                    "menu 1 : Etat des ventes en Global",
                                                    "menu 0 : Bordereau de Prestation",
                                                    "menu 1 : Bordereau de Prestation",
                                                    "menu 0 : Statistiques Mensuelles Programmables",
                                                    "menu 1 : Statistiques Mensuelles Programmables",
                                                    "menu 0 : Contrôle Détaillé",
                                                    "menu 1 : Contrôle Détaillé",
                                                    "menu 0 : Contrôle Regroupé",
                                                    "menu 1 : Contrôle Regroupé",
                                                    "menu 0 : Editions de Caisse",
                                                    "menu 1 : Editions de Caisse",
                                                    "favori #POINTR#",
                                                    "favori #DETAIL#",
                                                    "favori #SURTIC#",
                                                    "favori #APERSO#",
                                                    "code /ETADT/",
                                                    "code /ETARA/",
                                                    "code /STAPROG/"};
  // The customer card, which any seller fills in: the customer, its card code in the key index.
  const std::set<std::string> fiche_client = {"W_CAI038.WDO", "W_caiind.WDO", "w86me186.wdo"};
  const auto permise = [&](const std::string& route, const std::string& f, bool cree) {
    if (cree || permis.count(f)) return true;
    if (f == CAIS_INI::nom_fichier_parametres) return gardent_leur_choix.count(route) != 0;
    return route == "registre ccli" && fiche_client.count(f) != 0;
  };
  testsupport::Oracle oracle({prog.path(), donnees.path()});
  for (const RouteOracle& route : routes_oracle_caisse()) {
    const auto t0 = std::chrono::steady_clock::now();
    const testsupport::Essai e = oracle.essaie(route.nom, route.suit, std::chrono::milliseconds(3000));
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
    std::cout << ms << " ms ";
    std::string ecrits;
    for (const std::string& f : e.ecrits) ecrits += (e.crees.count(f) ? " +" : " ") + f;
    std::cout << "  " << route.nom << (e.arrete ? " (arrêté)" : "") << " :" << ecrits << '\n';
    for (const std::string& f : e.ecrits)
      EXPECT_TRUE(permise(route.nom, f, e.crees.count(f) != 0)) << route.nom << " écrit " << f;
  }
}

}  // namespace
