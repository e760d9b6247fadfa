// The oracle of the settings program's rights, which does not read the rights table: a user
// holding no right follows every route to its screens (every registered name, every request of
// the till, each served by a whole start of the program with its token), each screen worked as
// a user would, in a child process; the inventory is counted and validated by a user holding the
// toolbox right alone. Every file of the data folder, of the program folder and of the home folder
// (the desktop, where exports go) is compared before and after. The only writes allowed are listed
// below, each with its reason; each route refused is followed again by a user holding every
// right, who must reach a write.
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "common/datafiles/GES_ART.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/gesart.h"
#include "common/integrity/Modclclry.h"
#include "common/session/registre_parametres.h"
#include "common/stores/Module1.h"
#include "common/tillservices/CAISSE_services.h"
#include "common/users/codes.h"
#include "settings/commun/quarn100.h"
#include "settings/options/parmod.h"
#include "tests/settings/fixture.h"
#include "tests/support/fichiers_articles.h"
#include "tests/support/journal_annee.h"
#include "tests/support/oracle_droits.h"

namespace {

// The home folder (and with it the desktop) and the working folder moved to `dossier` for the time
// of a test, then put back.
class MaisonDeplacee {
 public:
  explicit MaisonDeplacee(const std::string& dossier) : travail_(std::filesystem::current_path()) {
    for (auto& [nom, ancien] : anciens_) {
      if (const char* v = std::getenv(nom)) ancien = v;
    }
    setenv("HOME", dossier.c_str(), 1);
    // No user-dirs file there: the desktop is the home folder itself.
    setenv("XDG_CONFIG_HOME", (dossier + ".config").c_str(), 1);
    std::filesystem::current_path(dossier);
  }
  ~MaisonDeplacee() {
    for (const auto& [nom, ancien] : anciens_) {
      if (ancien) {
        setenv(nom, ancien->c_str(), 1);
      } else {
        unsetenv(nom);
      }
    }
    std::error_code ec;
    std::filesystem::current_path(travail_, ec);
  }
  MaisonDeplacee(const MaisonDeplacee&) = delete;
  MaisonDeplacee& operator=(const MaisonDeplacee&) = delete;

 private:
  std::filesystem::path travail_;
  std::map<const char*, std::optional<std::string>> anciens_{{"HOME", std::nullopt}, {"XDG_CONFIG_HOME", std::nullopt}};
};

TEST_F(Quarnet, AUserWithoutAnyRightChangesNoFileThroughAnyRouteToAnyScreen) {
  ASSERT_TRUE(Modclclry::prepare_cle(true));
  // The till's current user, holding no right.
  CAIS_INI::ecrit_parametre(206, "04");
  CAIS_INI::ecrit_parametre(213, "VENDEUR");
  const int droits_du_fichier[] = {253, 904, 944};
  for (int p : droits_du_fichier) CAIS_INI::ecrit_parametre(p, std::string(20, '0'));
  // An article in stock and an inventory counting it: the inventory's validation reaches the card.
  ASSERT_TRUE(gesart::ouvre_fichier_articles());
  const int32_t farine = testsupport::article_en_stock("ORA01", "Farine de ble", "A", 10, 1.2, 2.5);
  ASSERT_GT(farine, 0);
  // An article proper (not a service): the stock's lists and exports take it.
  ASSERT_TRUE(GES_ART::enregistre_article(farine, [](enr_article& a, enr_article_ext&) {
    ecrit_sous_champ(a.zone_infos, infos_article::type_fiche, "1");
  }));
  recfile::File& inventaire = quarn100::fichier_inventaire();
  inventaire.close();
  ASSERT_TRUE(inventaire.open(donnees.file("w_150520.wiv"), 256));
  enr_article tete;
  tete.reference = "#INIT#15-05-2020";
  tete.nb_fiches = 1;
  enr_article compte = quarn100::ligne_inventaire(enr_article::read(gesart::fichier_articles(), farine + 1));
  compte.stock = 7;
  ASSERT_TRUE(tete.write(inventaire, 1) && compte.write(inventaire, 2));
  // The validation shown and asked, past its double confirmation, the held tickets' check and the
  // backup before it.
  // The suppliers' file, as the till's lists make it: the suppliers' screen adds to it.
  ASSERT_TRUE(GES_CLI::ouvre_fournisseurs());
  // A sale of the article on the day, which the remote-stock export writes on the desktop: the home
  // folder is one of the folders compared.
  testsupport::ecrit_journal_annee(donnees.path(), 1, 1, [](long, enr_journal_ventes& l) {
    l.date = "05-03-2024";
    l.heure = "10:00";
    l.type = "L";
    l.code = "A";
    l.reference = "ORA01";
    l.libelle = "Farine de ble";
    l.quantite = 2;
    l.montant = 5;
  });
  // A shop that sold is set up whole by its first run, and has its technical password.
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(registre::p_initialisation, std::string(CAIS_INI::tag_init)));
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(registre::dernier_blanc, " "));
  ASSERT_TRUE(codes::ecrit_mot_passe_technique("4242"));
  testsupport::TempDir maison;
  const MaisonDeplacee bureau(maison.path());
  // The post's local settings, which hold the browser it chose before: the specific options' menu
  // chooses another, the one the desktop opens a page with (asked of a page it writes in the
  // working folder).
  ASSERT_TRUE(Module1::ecrit_reglage_local(CAISSE::cle_navigateur, "/usr/bin/ancien-navigateur"));
  const auto navigateur_du_bureau = parmod::programme_associe();
  parmod::programme_associe() = [](const std::string&) { return std::string("/usr/bin/navigateur-oracle"); };
  const struct RemetNavigateur {
    std::function<std::string(const std::string&)> f;
    ~RemetNavigateur() { parmod::programme_associe() = f; }
  } remet_navigateur{navigateur_du_bureau};
  // A mailing form, which the forms' screen deletes.
  testsupport::write_all(donnees.file("oracle.wdu"), "0\r\n");
  const testsupport::Saisies saisies = {
      {"form19",
       [](ui::Driver& d) {
         d.click("bt_prog", 4);
         d.click("bt_prog", 9);
       }},
      // The first form deleted, confirmed.
      {"maiill2", [](ui::Driver& d) { d.click("bt_prog", 3); }},
      // A supplier created, its name typed in the box that asks it.
      {"CCFOU",
       [this](ui::Driver& d) {
         reponses = {"Fournisseur oracle"};
         d.click("bt_prog", 3);
       }},
      // A new inventory created at the date chosen in the date box.
      {"menu_invv", [](ui::Driver& d) { d.click("bt_prog", 1); }},
      // The inventories' list closed unchosen: the new inventory stays as it was made.
      {"Form6", [](ui::Driver& d) { d.form().unload(); }},
      // The first line printed at the head of the preparation tickets typed, kept at "Fin".
      {"quarn211", [](ui::Driver& d) { d.control("Text1", 0).set_text("Bon oracle"); }},
      // The specific options' menu: another browser chosen, then the preparation tickets' entry.
      {"parmod",
       [](ui::Driver& d) {
         d.click("Image2");
         ui::Grid& menu = dynamic_cast<parmod&>(d.form()).g1;
         menu.set_row(3);
         menu.set_col(0);
         d.click("g1");
       }},
      // The deposits' first label typed, kept at "Fin".
      {"quarn7", [](ui::Driver& d) { d.control("Text1", 0).set_text("Depot oracle"); }},
  };
  // The double confirmation the validation and the other weighty gestures ask, worked as any screen.
  std::vector<std::string> ecrans = CAISSE::ecrans_enregistres();
  ecrans.emplace_back("doubleoui");
  testsupport::repond_a_tout(*host, ecrans, saisies);
  struct RouteQuarnet {
    std::string nom;
    std::function<void()> suit;
    std::string droits = std::string(60, '0');
    std::set<std::string> permis{};  // the files its user's rights let it write
    bool refusee = false;            // reaches a gesture refused, journalled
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
  // The closures' history (request 5954) keeps its period in the post's local settings, for anyone.
  for (RouteQuarnet& r : routes)
    if (r.nom == "registre gescaisclo" || r.nom == "demande 5954") r.permis.insert(Module1::nom_reglages_locaux);
  // The inventory, as a user holding the toolbox right alone opens it: the count is his to keep
  // (the inventory file written back at "Fin"), its validation into the cards asks right 9.
  routes.push_back({"inventaire, droit 1 seul",
                    [] {
                      g.utilisateur_courant = 4;
                      g.rg_mode_inventaire.clear();
                      g.rg_date_choisie = "15-05-2020";
                      g.rg_fichier_inventaire = "w_150520.wiv";
                      m_switchi::ecrit_switch(72, 1);
                      CAISSE::montre_ecran_enregistre("form19");
                    },
                    "1" + std::string(59, '0'),
                    // The count, and the procedures' journals that note its validation asked.
                    {"w_150520.wiv", "w_evn20.wdo", "w_proc88.txt"},
                    true});
  // The writes a user without a right makes, each with its reason (a store opened for the first
  // time and created empty is no write).
  testsupport::Permis permis;
  permis.fichiers = {
      {Modclclry::nom_journal_evenements, "the refusals, in the event journal"},
      {"W_intlog.wdo", "the till's request, read once: \"0\" written back"},
  };
  permis.creations = {
      {"WFICH142\\.WDO|W_Kq4123\\.WDO|WFICP_IA\\.WDO", {}, "the stores a start of the program opens"},
      {"W_CAI028\\.WDO|W_CAI038\\.WDO|W_CSIS28\\.WDO|W_BUD018\\.WDO|W_CAI041\\.WDO|W_CAI064\\.WDO|W_FADMIN\\.WDO|"
       "W_PADMIN\\.WDO|w_cano68\\.wdo|W_CAIREC\\.WDO",
       {},
       "the statistics', lists' and journals' stores (customers, budget, suppliers, payment modes, "
       "addresses, families, movements), made at their first opening"},
      {"derselart\\.txt", {}, "the last article chosen"},
      {"Rebus-\\d\\d-\\d\\d-\\d{4}\\.wtt", {"registre form149"}, "the inventory view's working copy"},
  };
  // In the parameter file, the statistics' period (40) and customer selection (677), which their
  // screens keep for anyone; the start's own records (the post's last start and its screen).
  const std::string par = CAIS_INI::nom_fichier_parametres;
  permis.enregistrements = {
      {par, 40, 40, "the statistics' period"},
      {par, 677, 677, "the statistics' customer selection"},
      {par, 1994, 1994, "the article list's last choice"},
      {par, 1999, 1999, "the program's start"},
      {par, 2042, 2047, "the program's start"},
      {par, 2080, 2089, "the classified stocks' last choices"},
  };
  testsupport::Oracle oracle({prog.path(), donnees.path(), maison.path()}, {{CAIS_INI::nom_fichier_parametres, 20}});
  const std::string tous(60, '1');
  // The routes to the toolbox's files (suppliers, tickets, inventory, staff planning, the remote
  // stock, the vouchers and their codes, the kitchen styles), which the toolbox right opens.
  const std::set<std::string> routes_outils = {
      "registre CCFOU",   "registre ggbillet",   "registre form19",  "registre menu_invv", "registre gperso",
      "registre gperso2", "registre stock_expp", "registre edibons", "registre bonctypf",  "demande 49",
      "demande 5928",     "demande 51471",       "demande 51472",    "demande 8111",       "demande 8112",
      "demande 4919",     "demande 4929",        "registre styyl",
  };
  // The routes that write nothing by design: their doors are watched by the refusal alone.
  const std::set<std::string> sans_ecriture_atteinte = {
      "demande 11",  // the forms printed for the customer the till names, nothing written
      // The staff planning's recaps, shown and printed; only the period chosen is kept (anyone's 40).
      "registre gperso2",
  };
  for (const RouteQuarnet& route : routes) {
    const testsupport::Essai e = oracle.essaie(route.nom, route.suit, std::chrono::milliseconds(3000), route.droits);
    const std::string ecrits = testsupport::ecrits_de(e);
    if (!ecrits.empty()) std::cout << "  " << route.nom << (e.arrete ? " (arrêté)" : "") << " :" << ecrits << '\n';
    std::vector<std::string> hors_liste = permis.hors_liste(e);
    std::erase_if(hors_liste, [&](const std::string& f) { return route.permis.count(f.substr(f[0] == '+')) != 0; });
    EXPECT_EQ(hors_liste, std::vector<std::string>{}) << route.nom;
    if (route.refusee) EXPECT_TRUE(e.refus) << route.nom << " : aucun refus journalisé";
    // A route refused somewhere leads to a screen that writes: followed by a user holding every
    // right, it reaches a write that no line allows (a route that writes nothing, or only what
    // anyone may, would watch nothing).
    if (!e.refus || route.refusee) continue;
    // A whole start reads its user's rights from the parameter file: they are given there too, and
    // their records are no write of the route.
    const auto essaie_avec = [&](const std::string& droits) {
      const auto suit = [&] {
        for (int k = 0; k < 3; ++k) CAIS_INI::ecrit_parametre(droits_du_fichier[k], droits.substr(20 * k, 20));
        route.suit();
      };
      testsupport::Essai t = oracle.essaie(route.nom, suit, std::chrono::milliseconds(3000), droits);
      if (auto p = t.enregistrements.find(CAIS_INI::nom_fichier_parametres); p != t.enregistrements.end()) {
        for (int n : droits_du_fichier) p->second.erase(n);
        if (p->second.empty()) t.enregistrements.erase(p);
      }
      return t;
    };
    const testsupport::Essai t = essaie_avec(tous);
    std::cout << "  tous les droits, " << route.nom << (t.arrete ? " (arrêté)" : "") << " :"
              << testsupport::ecrits_de(t) << '\n';
    // A write no line allows: the one a user without the right would make past an emptied door.
    EXPECT_TRUE(!permis.hors_liste(t).empty() || sans_ecriture_atteinte.count(route.nom))
        << route.nom << " : aucune écriture atteinte avec tous les droits";
    // A user holding the toolbox right alone: a toolbox screen reaches its write as for every
    // right; any other screen refuses him as it refuses a user without a right.
    const testsupport::Essai b = essaie_avec("1" + std::string(59, '0'));
    std::cout << "  droit 1 seul, " << route.nom << (b.arrete ? " (arrêté)" : "") << " :" << testsupport::ecrits_de(b)
              << '\n';
    if (routes_outils.count(route.nom))
      EXPECT_TRUE(!permis.hors_liste(b).empty() || sans_ecriture_atteinte.count(route.nom))
          << route.nom << " : aucune écriture atteinte avec le droit 1";
    else
      EXPECT_EQ(permis.hors_liste(b), std::vector<std::string>{}) << route.nom << " (droit 1 seul)";
  }
}

}  // namespace
