#include "settings/shell/quarn1_routes.h"

#include <filesystem>

#include "common/base/recfile.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/form97.h"
#include "common/posts/fin_programme.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/inter_logg.h"
#include "common/stores/m_switchi.h"
#include "common/users/droits_ecrans.h"
#include "platform/ui/host.h"
#include "settings/commun/quarn100.h"
#include "settings/options/parmod.h"

namespace quarn1_routes {

namespace {

constexpr const char* kCleAttente = "ATTIN44";

bool fin() {
  fin_programme::termine();
  return true;
}

bool suite(Suite s) {
  if (s == Suite::relance) {
    quarn100::relance_caisse();
    return true;
  }
  return fin();
}

// The wait of the till's first run ends when the key is blank.
void libere_attente() {
  inter_logg::ecrit_message(kCleAttente, "");
  ui::do_events();
}

// 49 and 211: the screen shown again while it leaves its return mark.
bool reouvre(const char* ecran, bool (*encore)()) {
  for (;;) {
    ouvre(ecran);
    if (!encore()) break;
    g.texte_travail.clear();
  }
  return fin();
}

bool plan_de_salle() {
  // Nothing is made for a user whom the page's door refuses.
  if (!droits_ecrans::entree_preparee("quarn6")) {
    libere_attente();
    return fin();
  }
  // The wiring's routine tells its own failure; the page opens all the same.
  if (const auto& cree = cree_plan_standard()) cree();
  ouvre("quarn6");
  libere_attente();
  return fin();
}

bool options_ticket() {
  // A user whom the ticket options' door refuses saves no switch.
  if (!droits_ecrans::entree_preparee("quarn7")) {
    libere_attente();
    return fin();
  }
  ouvre("quarn7");
  quarn100::enregistre_switchs();
  libere_attente();
  return fin();
}

// 8112: the provisional inventory of the stock, shown in the inventory screen.
bool inventaire_provisoire() {
  // The provisional inventory is remade only for a user whom the inventory's door lets by.
  if (!droits_ecrans::entree_preparee("form19")) return fin();
  g.rg_mode_inventaire = "#STTK#";
  g.rg_nom_inventaire = "_prov_";
  quarn100::fichier_inventaire().close();
  std::error_code ec;
  std::filesystem::remove(recfile::resolve(fichier_donnees("w__prov_.wiv")), ec);
  ui::do_events();
  g.rg_compteur_import = 0;
  if (quarn100::ouvre_inventaire()) {
    g.rg_fichier_inventaire = "w__prov_.wiv";
    ouvre("form19");
  }
  quarn100::fichier_inventaire().close();
  g.rg_mode_inventaire.clear();
  return fin();
}

// 4920: the menu's automatic import, then the till restarted.
bool import_articles() {
  // A copy: the store changes under the screen. NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
  const std::string avant = m_switchi::switchs();
  if (!parmod::import_articls()) return false;
  if (m_switchi::switchs() != avant) quarn100::enregistre_switchs();
  if (fin_programme::demande()) return true;
  return suite(Suite::relance);
}

bool statistiques_code_postal() {
  g.texte_travail.clear();
  ouvre("ch_perio");
  if (txt::trim(g.texte_travail).empty()) return false;
  CAIS_INI::ecrit_parametre(40, txt::left(g.texte_travail, 20));
  g.rg_selection_stat.clear();
  g.rg_compteur_import = 15154;
  ouvre("statcli");
  return fin();
}

bool statistiques_vendeurs() {
  g.titre_dialogue = "Répartition par vendeurs pour le mois de...";
  g.texte_travail.clear();
  ouvre("ch_mois");
  if (!txt::trim(g.texte_travail).empty()) {
    g.rg_date_choisie = g.texte_travail;
    ouvre("statvend");
  }
  return fin();
}

}  // namespace

const std::vector<Route>& routes_simples() {
  static const std::vector<Route> r = {
      {6321, "modmulti", Suite::fin},      {5954, "gescaisclo", Suite::fin},  {5860, "comman_enc", Suite::fin},
      {3258, "formbi49", Suite::fin},      {5444, "conffmmoi", Suite::fin},   {5445, "conffmmoi", Suite::fin},
      {62114, "statjour", Suite::fin},     {4724, "conffonc", Suite::fin},    {5928, "gperso", Suite::fin},
      {5925, "quarnon", Suite::fin},       {4928, "multitari", Suite::fin},   {4927, "form49", Suite::fin},
      {4926, "form69", Suite::fin},        {4925, "stclass", Suite::fin},     {4924, "form9", Suite::fin},
      {4923, "form269", Suite::fin},       {4921, "Form25", Suite::relance},  {4919, "CCFOU", Suite::fin},
      {4918, "sstat2", Suite::fin},        {4914, "paradi_cbar", Suite::fin}, {4913, "budget", Suite::fin},
      {4911, "recacli", Suite::fin},       {4912, "cretcpo", Suite::fin},     {51471, "bonctypf", Suite::fin},
      {51472, "edibons", Suite::fin},      {19, "purgart1", Suite::fin},      {1, "techni01", Suite::fin},
      {10, "maiill2", Suite::fin},         {11, "maiill2", Suite::fin},       {256, "gerefidel", Suite::fin},
      {2256, "paradiw", Suite::fin},       {3169, "sttmoy", Suite::fin},      {2259, "modi_rrr", Suite::fin},
      {2356, "visu_ann_cde", Suite::fin},  {2266, "paradi100", Suite::fin},   {4929, "stock_expp", Suite::fin},
  };
  return r;
}

std::vector<int> codes_des_routes() {
  // The codes sert() serves before its simple routes.
  std::vector<int> r = {8111, 8112, 6061, 4920, 4917, 4916, 4915, 49, 211, 1012, 1013};
  for (const Route& route : routes_simples()) r.push_back(route.code);
  return r;
}

std::vector<std::string> ecrans_des_routes() {
  std::vector<std::string> r = {"menu_invv", "form19",  "tc_prog", "Form15",  "ch_perio", "statcli",
                                "ch_mois",   "statvend", "ggbillet", "gesplan", "quarn6",   "quarn7"};
  for (const Route& route : routes_simples()) r.push_back(route.ecran);
  return r;
}

void ouvre(const std::string& ecran) {
  // A copy: the store changes under the screen. NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
  const std::string avant = m_switchi::switchs();
  CAISSE::montre_ecran_enregistre(ecran);
  // A page that validated switches in memory without saving them loses nothing.
  if (m_switchi::switchs() != avant) quarn100::enregistre_switchs();
}

std::string& jeton_programme() {
  static std::string j;
  return j;
}

std::function<bool()>& cree_plan_standard() {
  static std::function<bool()> f;
  return f;
}

bool sert(int code) {
  if (code == 8111) {
    // The menu's own exit ends the program; another close goes on to the hub.
    ouvre("menu_invv");
    if (fin_programme::demande()) return true;
  }
  if (code == 8112) return inventaire_provisoire();
  g.mois_noms = noms_mois;
  switch (code) {
    case 6061:
      // A user whom the function keys' door refuses changes no switch and restarts nothing.
      if (!droits_ecrans::entree_preparee("tc_prog")) return fin();
      ouvre("tc_prog");
      quarn100::enregistre_switchs();
      return suite(Suite::relance);
    case 4920: return import_articles();
    case 4917: return statistiques_code_postal();
    case 4916:
      g.rg_selection_stat.clear();
      g.rg_compteur_import = 0;
      ouvre("statcli");
      return fin();
    case 4915: return statistiques_vendeurs();
    case 49: return reouvre("ggbillet", [] { return txt::instr(g.texte_travail, "#RETOUR#") > 0; });
    case 211: return reouvre("gesplan", [] { return g.texte_travail == "RETOUR:FPLA"; });
    case 1012: return plan_de_salle();
    case 1013: return options_ticket();
    default: break;
  }
  for (const Route& r : routes_simples()) {
    if (r.code != code) continue;
    ouvre(r.ecran);
    // A screen that restarted the till and ended the program (the customer import) is done.
    if (r.suite == Suite::relance && fin_programme::demande()) return true;
    return suite(r.suite);
  }
  return false;
}

}  // namespace quarn1_routes
