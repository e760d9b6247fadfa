// The oracle of the settings program's rights, which does not read the rights table: a user
// holding no right follows every route to its screens (every registered name, every request of
// the till, each served by a whole start of the program with its token), each screen worked as
// a user would, in a child process; every file of the data folder and of the program folder is
// compared before and after. The only writes allowed are listed below, each with its reason.
#include <map>
#include <set>

#include "common/integrity/Modclclry.h"
#include "tests/settings/fixture.h"
#include "tests/support/oracle_droits.h"

namespace {

TEST_F(Quarnet, AUserWithoutAnyRightChangesNoFileThroughAnyRouteToAnyScreen) {
  ASSERT_TRUE(Modclclry::prepare_cle(true));
  // The till's current user, holding no right.
  CAIS_INI::ecrit_parametre(206, "04");
  CAIS_INI::ecrit_parametre(213, "VENDEUR");
  for (int p : {253, 904, 944}) CAIS_INI::ecrit_parametre(p, std::string(20, '0'));
  testsupport::repond_a_tout(*host, CAISSE::ecrans_enregistres());
  struct RouteQuarnet {
    std::string nom;
    std::function<void()> suit;
  };
  std::vector<RouteQuarnet> routes;
  for (const std::string& nom : CAISSE::ecrans_enregistres())
    routes.push_back({"registre " + nom, [nom] {
                        g.utilisateur_courant = 4;
                        CAISSE::montre_ecran_enregistre(nom);
                      }});
  std::set<int> codes;
  for (const int code : quarn1_routes::codes_des_routes()) codes.insert(code);
  for (const int code : codes)
    routes.push_back({"demande " + std::to_string(code), [this, code] { lance(std::to_string(code)); }});
  // The writes a user without a right makes, each with its reason; besides them, a file made
  // where there was none (a screen's first opening of it).
  const std::map<std::string, std::string> permis = {
      {Modclclry::nom_journal_evenements, "the refusals, in the event journal"},
      {"W_intlog.wdo", "the till's request, read once: \"0\" written back"},
  };
  testsupport::Oracle oracle({prog.path(), donnees.path()}, {{CAIS_INI::nom_fichier_parametres, 20}});
  for (const RouteQuarnet& route : routes) {
    const testsupport::Essai e = oracle.essaie(route.nom, route.suit, std::chrono::milliseconds(3000));
    const std::string ecrits = testsupport::ecrits_de(e);
    if (!ecrits.empty()) std::cout << "  " << route.nom << (e.arrete ? " (arrêté)" : "") << " :" << ecrits << '\n';
    for (const std::string& f : e.ecrits) {
      if (f == CAIS_INI::nom_fichier_parametres) continue;
      EXPECT_TRUE(e.crees.count(f) || permis.count(f)) << route.nom << " écrit " << f;
    }
    // In the parameter file, the statistics' period (40) and customer selection (677), which their
    // screens keep for anyone; a record past the file's end is one written for the first time.
    const auto p = e.enregistrements.find(CAIS_INI::nom_fichier_parametres);
    for (long n : p == e.enregistrements.end() ? std::set<long>{} : p->second)
      EXPECT_TRUE(n == 40 || n == 677) << route.nom << " écrit le paramètre " << n;
  }
}

}  // namespace
