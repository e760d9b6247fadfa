// The requests the settings program serves: the request code of the mailbox (g.rg_compteur_import)
// opens its one screen by name, then the program ends, restarts the till, or goes on to the hub.
// Screens of later steps that are not registered are told in French (CAISSE::ecran_absent) and
// the route goes on as after a screen that failed to open.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quarn1_routes {

enum class Suite {
  fin,      // close every file and end
  relance,  // restart the till, then end
};

// The routes that open one screen and need nothing else, in the order they are tested.
struct Route {
  int code;
  const char* ecran;
  Suite suite;
};
const std::vector<Route>& routes_simples();
// Every request code a route serves: the special routes' and the simple ones'.
std::vector<int> codes_des_routes();
// Every screen name a route may show (the simple ones and the special routes'), for the check
// of the registry.
std::vector<std::string> ecrans_des_routes();

// The one-time token the program was started with (its argument); only the request that carries
// it in the mailbox is served.
std::string& jeton_programme();

// Serves the request code; true when the program ends (or the till was restarted), false when
// the start-up goes on (unknown code, a cancelled choice on some routes): the hub then asks who is
// there, since a request opens only the screen it names.
bool sert(int code);

// Shows a screen by name; the switch store is written back when the screen changed it in memory.
void ouvre(const std::string& ecran);

// Route 1012's standard room plan of 50 tables, set by the program's wiring (which tells a
// failure itself); empty, nothing is written.
std::function<bool()>& cree_plan_standard();

// The month table of the settings screens: month m at character 10 m.
inline constexpr const char* noms_mois =
    "xxxxxxxxxJanvier   Février   Mars      Avril     Mai       Juin      juillet   Aout      Septembre Octobre   "
    "Novembre  Décembre  ";

}  // namespace quarn1_routes
