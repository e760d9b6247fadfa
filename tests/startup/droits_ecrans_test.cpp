// Every screen of the till's registry, shown by a user holding no right: each screen that
// declares a right refuses that user at its door, before it loads, with a "C6" event; the list
// of screens and rights is printed. The door is the form host's, so the screens shown directly
// (a key, a button, another screen) ask it too.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/fic_selection_codes.h"
#include "common/datafiles/gesart.h"
#include "common/datafiles/mm_ficajo.h"
#include "common/dialogs/DATE2000.h"
#include "common/documents/entete_document.h"
#include "common/integrity/Modclclry.h"
#include "common/peripherals/icc.h"
#include "common/posts/ges_ress.h"
#include "common/session/CAISSE_session.h"
#include "common/startup/demarrage.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/Module1.h"
#include "common/stores/m_switchi.h"
#include "platform/sys/sys.h"
#include "platform/ui/headless.h"
#include "tests/documents/fixture.h"
#include "tests/support/fichiers_articles.h"
#include "tests/support/lignes_droits.h"
#include "tests/support/oracle_droits.h"
#include "tests/support/porte_ecrans.h"
#include "tests/support/tempdir.h"
#include "till/article_catalogue/creartrap.h"
#include "till/article_file/Form5.h"
#include "till/article_tools/echange_articles.h"
#include "till/article_tools/entsto.h"
#include "till/article_tools/propositions_articles.h"
#include "till/customer_accounts/histocli.h"
#include "till/journals/autres_caisses.h"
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
    testsupport::reponses_aux_boites().clear();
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

// Every window the sources define (a form class, whatever it derives from) has its line in the table
// of each program that holds its folder, and each program's window its own line.
TEST(LignesDesFenetres, EveryWindowOfTheSourcesHasItsLineForEachProgramThatHoldsIt) {
  namespace fs = std::filesystem;
  using P = droits_ecrans::Programme;
  const std::pair<const char*, unsigned> dossiers[] = {
      {"till", P::caisse},
      {"settings", P::quarnet},
      {"common", P::caisse | P::quarnet},
      {"printer_setup", P::qzi_serie},
      {"backup/tolv02", P::tolv02},
      {"backup/tolv07", P::tolv07},
      {"companions/dispeno", P::dispeno},
      {"companions/jepster", P::jepster},
      {"companions/qzilien", P::qzilien},
      {"companions/tolv05", P::tolv05},
      {"companions/formulaires", P::dispeno | P::jepster | P::qzilien | P::tolv05 | P::tolv07},
  };
  // A constructor handing its window's name to the form (or to a base that hands it on).
  const std::regex fenetre(
      R"re((?:ui::)?(?:Form|page_options|ecran_onglets|editeur_plan|page_serie|FormeReglages)\("(\w+)"[,)])re");
  std::vector<std::string> sans_ligne;
  size_t fenetres = 0;
  for (const auto& [dossier, programmes] : dossiers) {
    for (const fs::directory_entry& f : fs::recursive_directory_iterator(fs::path(CAISSE_SOURCE_DIR) / dossier)) {
      if (f.path().extension() != ".cpp" && f.path().extension() != ".h") continue;
      const std::string texte = testsupport::lit_octets(f.path());
      for (std::sregex_iterator it(texte.begin(), texte.end(), fenetre), fin; it != fin; ++it) {
        ++fenetres;
        for (unsigned p = 1; p <= P::tolv05; p <<= 1)
          if ((programmes & p) != 0 && !droits_ecrans::ligne((*it)[1].str(), static_cast<P>(p)))
            sans_ligne.push_back(std::string(dossier) + " " + (*it)[1].str() + " (" + std::to_string(p) + ")");
      }
    }
  }
  EXPECT_GT(fenetres, 250u);
  EXPECT_EQ(sans_ligne, std::vector<std::string>{});
  // Two windows of one name in two programs: each its own line and right.
  const auto module = [](const char* ecran, P p) { return std::string(droits_ecrans::ligne(ecran, p)->module); };
  EXPECT_EQ(module("edibons", P::caisse), "Impression des Bons / Cartes");
  EXPECT_EQ(module("edibons", P::quarnet), "Génération de codes Barres Bons et cartes");
  EXPECT_EQ(droits_ecrans::droit("edibons", P::quarnet), 1);
  EXPECT_EQ(droits_ecrans::droit("genprogg", P::quarnet), 13);
  EXPECT_EQ(droits_ecrans::droit("genprogg", P::caisse), 1);
  EXPECT_EQ(droits_ecrans::droit("carteprep", P::caisse), droits_ecrans::droit("bonctypf", P::caisse));
  EXPECT_EQ(module("Form1", P::tolv05), "Cloture et Archivage de Caisse");
  EXPECT_EQ(droits_ecrans::droit("qzizipf1", P::tolv02), 11);
  EXPECT_EQ(droits_ecrans::droit("qzizipf1", P::tolv07), 0);
  EXPECT_FALSE(droits_ecrans::ligne("ccache", P::caisse));
}

// A window without a line stays closed at the door, its refusal journalled; a registered name
// that runs a function rather than a window asks its line as a window does.
TEST_F(PortesCaisse, AWindowWithoutALineStaysClosedAndARegisteredFunctionAsksItsLine) {
  host->respond(
      "form97", [](ui::Driver& d) { d.key(ui::vbKeyReturn); }, -1);
  g.droits_utilisateur = std::string(60, '1');
  class sans_ligne : public ui::Form {
   public:
    sans_ligne() : ui::Form("fenetre_inconnue") {}
    bool charge = false;
    void load() override { charge = true; }
  } f;
  f.show_modal();
  EXPECT_FALSE(f.charge);
  const std::vector<std::string> c6 = testsupport::messages_evenements("C6");
  ASSERT_FALSE(c6.empty());
  EXPECT_EQ(c6.back(), "Ecran sans droit déclaré refusé à l'utilisateur 03 : fenetre_inconnue");

  // The journal entries export run by name as a user without the toolbox right: refused, no
  // period asked.
  g.droits_utilisateur = std::string(60, '0');
  bool periode = false;
  host->respond("ch_perio", [&](ui::Driver& d) {
    periode = true;
    d.form().unload();
  });
  for (const char* nom : {"contoool", "contoool_jour"}) {
    const size_t avant = testsupport::messages_evenements("C6").size();
    CAISSE::montre_ecran_enregistre(nom);
    EXPECT_EQ(testsupport::messages_evenements("C6").size(), avant + 1) << nom;
  }
  EXPECT_FALSE(periode);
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
  // The header set-up with the graphic ticket on: the graphic ticket's own lines.
  r.push_back({"registre form95g graphique", [] {
                 m_switchi::ecrit_switch(160, 1);
                 CAISSE::montre_ecran_enregistre("form95g");
               }});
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
      // The currency chosen, the configuration validated: the currencies and rates recorded.
      {"Form16",
       [](ui::Driver& d) {
         d.control("Combo1").set_text("€");
         d.click("bt_prog", 0);
       }},
      // The first network post marked connected, the table saved.
      {"listpr",
       [](ui::Driver& d) {
         d.click_cell("g1", 1, 3).dbl_click("g1");
         d.click("command1");
       }},
      // The cheques' movements analysed, the label of the cheque taken out corrected.
      {"gescais",
       [](ui::Driver& d) {
         g.code_reglement_caisse = "CHQ";
         d.click("bt_prog", 3);
         testsupport::textes_a_taper() = {"Sortie corrigee"};
         d.click_cell("g1", 2, 1).dbl_click("g1");
       }},
      // The exchange file imported (the file chooser gives it), the backup before it left to the
      // developer's mode: the card changed.
      {"imporexpor",
       [](ui::Driver& d) {
         g.mode_programmeur = 1;
         d.click("entree", 2);
         g.mode_programmeur = 0;
       }},
      // A cash exit of 12 chosen in the first mode, typed, validated and confirmed.
      {"sorticais",
       [](ui::Driver& d) {
         d.click_cell("g2", 0, 3);  // the cash, when its mode exists
         d.click_cell("g1", 0, 1);  // the first other mode, when there is one
         testsupport::textes_a_taper() = {"12"};
         d.click("Label18");
         d.click("bt_prog", 1);
       }},
      // The ticket's line of ORA01 deleted, confirmed, the correction validated: its stock returned.
      {"editick",
       [](ui::Driver& d) {
         d.click_cell("g1", 1, 4);
         d.click("bt_prog", 1);
       }},
      // The supplier's order exported (the export's chooser names its file).
      {"comfou", [](ui::Driver& d) { d.click("bt_prog", 3); }},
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
  ASSERT_TRUE(m_switchi::sauve_switchs());
  // The network posts' table, which the main post's management rewrites.
  ASSERT_TRUE(ges_ress::ouvre_postes_reseau());
  // A cheque taken out of the till today, whose label the movements' screen corrects.
  autres_caisses::Mouvement sortie;
  sortie.date = DATE2000::normalise_date(dates::today());
  sortie.heure = "10:00";
  sortie.texte = "Sortie oracle";
  sortie.montant = -5;
  sortie.genre = "CHQ";
  ASSERT_GT(autres_caisses::ajoute_mouvement_manuel(sortie), 0);
  // A family, an article in stock and the business style's proposals: the receipt, the movements,
  // the proposals and the quick creation reach their writes.
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(100, "Epicerie"));
  ASSERT_GT(testsupport::article_en_stock("ORA01", "Farine de ble", "A", 10, 1.2, 2.5), 0);
  testsupport::write_all(donnees.file("kq_img_100.gif"), "#N#002 Baguette|A|||A||\r\n");
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(propositions_articles::parametre_style, "#N#002"));
  // A composed article, which the sales screen names to the composition screen.
  const int32_t compose = testsupport::article_en_stock("ORA02", "Panier oracle", "A", 0, 4, 9);
  ASSERT_GT(compose, 0);
  enr_article panier = enr_article::read(gesart::fichier_articles(), compose + 1);
  panier.no_composition = 1;
  ASSERT_TRUE(panier.write(gesart::fichier_articles(), compose + 1));
  g.no_article = compose;
  // An exchange file outside the folders watched, its article renamed: the import changes the card.
  const std::string echange = bin.file("echange.txt");
  int fiches = 0;
  ASSERT_TRUE(echange_articles::ecrit_articles(echange, {"ORA01"}, fiches));
  std::string texte = testsupport::lit_octets(echange);
  ASSERT_NE(texte.find("Farine de ble"), std::string::npos);
  texte.replace(texte.find("Farine de ble"), 13, "Farine de bla");
  testsupport::write_all(echange, texte);
  // A ticket in progress selling one ORA01, which the correction screen is handed.
  ui::ListBox& en_cours = ressources().List1;
  en_cours.clear();
  for (const std::string& l :
       {std::string("#numti:Ticket en cours - N° : 00042"), std::string("#total:2.50"),
        std::string("#okpli:Ok pour les lignes"),
        txt::pad_right("Farine de ble", 20) + "+    2.50 A" + std::string(10, ' ') + "#U2.50 #Q1 #RORA01"})
    en_cours.add_item(l);
  // A ticket of today sold and recorded, which the credit note's screen is handed by its date and number.
  const std::string jour = DATE2000::normalise_date(dates::today());
  std::vector<LigneJournal> vendu = {vente(41, "Farine de ble", "A", 2.50, "", "", "ORA01"), total(41, "ESP", 2.50)};
  for (LigneJournal& l : vendu) l.l.date = jour;
  const long total_vendu = ecrit_journal(vendu);
  ASSERT_GT(total_vendu, 0);
  g.titre_dialogue = jour + "|000041";
  // Its line's special zones in the line annex, which the customer's history hands the zones'
  // screen by the line's reference.
  const long zones =
      mm_ficajo::ajoute_annexe_ligne("ORA01", static_cast<int32_t>(total_vendu - 1), "{C1}=Zone oracle{}}}");
  ASSERT_GT(zones, 0);
  g.texte_travail = histocli::reference_ligne(0, total_vendu - 1, zones, "ORA01");
  // The base name of a quick key's picture, which the quick-key editor hands the key's screen.
  g.texte_travail_2 = "oracle";
  // The graphic ticket's lines, set up once as a shop using the graphic ticket has them.
  ASSERT_TRUE(GESENTE::ouvre_entete_graphique());
  // The base set-ups shipped with the programs: one style, which keeps the stock.
  testsupport::write_all(bin.file("stylepar.txt"),
                         "###Commerces|S:/001 001/\r\n#N#001 001 Epicerie\r\n"
                         "#T#Epicerie oracle\r\n#S#0168 01     Gerer les stocks\r\n#F#\r\n");
  std::vector<std::string> ecrans = CAISSE::ecrans_enregistres();
  for (const char* e : {"form2", "creartrap", "doubleoui", "infotxt", "ch_perio", "Form7"}) ecrans.emplace_back(e);
  testsupport::Saisies saisies = saisies_caisse();
  // The file chooser gives the exchange file.
  saisies["selfict"] = [echange](ui::Driver& d) {
    g.texte_travail = echange;
    d.form().unload();
  };
  // A period asked is the one shown, validated; the accounting entries' export and the supplier's
  // order are saved in the data folder, any other export given up.
  saisies["ch_perio"] = [](ui::Driver& d) { d.key(ui::vbKeyReturn); };
  saisies["Form7"] = [this](ui::Driver& d) {
    if (g.format_export_ref != "REF_EXP_COPMPP" && g.format_export_ref != "REF_COM_FOU") {
      d.click("bt_prog", 2);
      return;
    }
    d.control("Text1").set_text(donnees.path());
    d.control("Text2").set_text(g.format_export_ref == "REF_COM_FOU" ? "commande_oracle.txt" : "export_oracle.txt");
    d.click("bt_prog", 1);
  };
  // The toolbox's settings screens, each given the change a user makes there before leaving it.
  // The printers' redirection switched on and kept ("Fin"): the preparation printers' names and copies.
  saisies["redirimp"] = [](ui::Driver& d) {
    d.click("coche", 0);
    d.click("bt_prog", 1);
  };
  // The colours a user chose kept in use, validated: the colours' switch.
  saisies["ggcoul"] = [](ui::Driver& d) {
    d.click("oui");
    d.click("command3d1");
  };
  // An edition created under the name typed: the editions' file.
  saisies["parame"] = [](ui::Driver& d) {
    testsupport::textes_a_taper() = {"Edition oracle"};
    d.click("bt_prog", 3);
  };
  // The customers exported to a file of the data folder (the export's chooser names it), the file
  // then shown.
  saisies["edicli"] = [](ui::Driver& d) { d.click("bt_prog", 5); };
  saisies["Form7"] = [this, autre = saisies["Form7"]](ui::Driver& d) {
    if (g.format_export_ref != "REF_EXP_LISCLI") return autre(d);
    d.control("Text1").set_text(donnees.path());
    d.control("Text2").set_text("clients_oracle.txt");
    d.click("bt_prog", 1);
  };
  ecrans.emplace_back("editxt");
  // The barcode labels' list holding ORA01 once, as the selection screen keeps it: its number of
  // labels changed to 4 and the list kept ("Fin").
  std::string erreur;
  ASSERT_TRUE(fic_selection_codes::ecrit(
      fic_selection_codes::chemin(),
      {{txt::pad_right("ORA01", 15), "Farine de ble", std::to_string(GES_ART::cherche_article_seul("ORA01")), "1"}},
      erreur))
      << erreur;
  saisies["edicbchoix"] = [](ui::Driver& d) {
    testsupport::textes_a_taper() = {"4"};
    d.click_cell("g1", 1, 2).dbl_click("g1");
    d.click("bt_prog", 2);
  };
  // The files' check confirmed twice, the backup before it turned off in the shop's switches (the
  // backup tool is not in this folder): the internal codes' counter set from the articles.
  saisies["verif_i"] = [](ui::Driver& d) {
    m_switchi::ecrit_switch(72, 1);
    d.click("bt_prog", 1);
  };
  // The routes brought to their write: what a seller ticks, types and validates on each screen.
  // The recorded ticket's line ticked for the credit note, validated and doubly confirmed.
  saisies["editavoo"] = [](ui::Driver& d) {
    d.click_cell("g1", 1, 2);
    d.click("bt_prog", 0);
  };
  // The graphic ticket's first header line typed, kept at "Fin".
  saisies["form95g"] = [](ui::Driver& d) {
    testsupport::textes_a_taper() = {"Boulangerie oracle"};
    d.click("Etiquette1", 0);
    d.click("bt_prog", 4);
  };
  // The first run's colours: the classic scheme chosen, validated.
  saisies["init_1001"] = [](ui::Driver& d) {
    d.click("Label2", 1);
    d.click("Image2");
  };
  // The first run's base set-up: the shop's style chosen, validated and confirmed.
  saisies["init_00"] = [](ui::Driver& d) {
    d.click_cell("g1", 0, 0);
    d.click("bt_prog", 0);
  };
  // The points of the ticket's customer (the first card, as the sales screen names it) set to 25,
  // doubly confirmed.
  saisies["ptscado"] = [](ui::Driver& d) {
    g.rang_client_ticket = 1;
    testsupport::textes_a_taper() = {"25"};
    d.click("Label3");
  };
  // The recorded ticket's seller given, the operator chooser's first user taken.
  saisies["anavent"] = [](ui::Driver& d) { d.click_cell("g1", 1, 4); };
  // The sold line's zones unlocked, the first one corrected, kept at "Fin".
  saisies["deta_zones"] = [](ui::Driver& d) {
    d.click("bt_prog", 1);
    d.control("Text1", 1).set_text("Zone corrigee");
    d.click("bt_prog", 0);
  };
  // The quick key drawn as a graphic key with its caption, validated.
  saisies["detabout"] = [](ui::Driver& d) {
    d.click("onglet", 2);
    d.control("Text6").set_text("Oracle");
    d.click("bt_prog", 1);
  };
  testsupport::repond_a_tout(*host, ecrans, saisies);
  // The day's export: today chosen in its day menu with the zones explained (the export holds their
  // description on a day without a sale), saved in the file the post's settings name.
  testsupport::reponses_aux_boites() = {{"Exportation des écritures de la journée", [](ui::Driver& d) {
                                           d.click("oui", 0);
                                           d.click("bt_prog", 7);
                                         }}};
  ASSERT_TRUE(Module1::ecrit_reglage_local("REF_EXP_COPMPP", donnees.file("export_jour.txt")));
  // The writes a user without a right makes through any screen, each with its reason (a store
  // opened for the first time and created empty is no write).
  testsupport::Permis permis;
  permis.fichiers = {
      {Modclclry::nom_journal_evenements, "the refusals and forcings, in the event journal"},
      {"W_intlog.wdo", "the request handed to the settings program, whose screens ask their rights there"},
  };
  // The files a route's screen changes for any seller: the customer card (the customer, its card
  // code in the key index), the credit notes' print options (their switches).
  const std::map<std::string, std::set<std::string>> propres = {
      {"registre ccli", {"W_CAI038.WDO", "W_caiind.WDO", "w86me186.wdo"}},
      {"registre ticketr", {m_switchi::nom_fichier_switchs}},
      {"menu 0 : Gestion des Avoirs / trop percu", {m_switchi::nom_fichier_switchs}},
      {"menu 1 : Gestion des Avoirs / trop percu", {m_switchi::nom_fichier_switchs}},
      // A quote turned into a ticket takes the next document number, kept in the protected store.
      {"registre devis01", {Modclclry::nom_magasin_cache}},
      {"registre devismenu", {Modclclry::nom_magasin_cache}},
  };
  permis.creations = {
      {"WFICH142\\.WDO|W_CAI041\\.WDO|W_CAI064\\.WDO|W_FADMIN\\.WDO|W_PADMIN\\.WDO|w_cano68\\.wdo|W_FIC032\\.WDO",
       {},
       "the lists', reports' and cards' stores (sales by article, suppliers, payment modes, addresses, "
       "families, accounts), made at their first opening"},
      {"w_posd86\\.wdo|WggytrE23\\.wdo|W_MULTS7\\.WDO", {}, "the monitors' and stock places' stores"},
      {"w_form\\d\\d\\.wx8", {}, "the programmable monthly tables, made blank at their first opening"},
      {"W_FE1032\\.WDO|wprst3T3\\.wdo|xpa[sx]\\d+mouv\\.wdo|W_seco99se\\.wdo|wdev\\d*\\.wdo|W_FS\\d*\\.WDO|"
       "W_Fpla076\\.WDO|w_grop99\\.wdo|prss26\\d\\d\\.wdo|hitan826\\.wdo|WFICT331\\.WDO|E_\\d+_\\d+_\\.wfv|"
       "W_CAIREC\\.WDO|P_ORA0[12]\\.wdd",
       {},
       "the stores of a sale's steps (services, presences, quotes, split payments, tables, planning, "
       "pressing, the day's notes, events, movements, a customer's bookings), made at their first use"},
      {"derselart\\.txt|lis-prog_dos\\.txt", {}, "the last article chosen, the list of the data folders"},
      {"export\\.txt", {"registre ccli"}, "the customer card's export"},
      {"rbt_x\\d\\d\\.bmp", {"registre quarnsi"}, "the entry keypad's pictures, drawn at its first showing"},
      {"w_tcppr-f93\\.wdo", {}, "the standard favourites' store"},
      {"w_bkd15[45]\\.wdo",
       {"registre Form11", "registre histocli"},
       "the vouchers and their kinds, which the discounts and the customer's history read"},
  };
  // In the parameter file, the choices screens remember for anyone.
  const std::string par = CAIS_INI::nom_fichier_parametres;
  permis.enregistrements = {
      {par, 40, 40, "the last period chosen"},
      {par, 210, 210, "the operator chooser's last user"},
      {par, 1100, 1190, "the programmable monthly tables' layout"},
      {par, 1601, 1603, "the stock places shown"},
      {par, 1961, 1964, "the ticket lists' and split payments' last choices"},
      {par, 1986, 1997, "the reports', lists' and held tickets' last choices"},
      {par, 2018, 2018, "the customer's deposits' last choice"},
      {par, 2200, 2215, "the ticket discounts' last values"},
      {par, 2301, 2302, "the day's notes' last choice"},
      {par, 2361, 2369, "the credit notes' and quotes' last choices"},
      {par, 3000, 3002, "the quick sales point's and events' period"},
      {par, 3015, 3016, "the services' period"},
  };
  testsupport::Oracle oracle({prog.path(), donnees.path()}, {{CAIS_INI::nom_fichier_parametres, 20}});
  // Routes to the screens that write stock and articles: each reaches its screen, whose refusal is
  // journalled (a fixture that no longer leads there would leave them unwatched).
  const std::set<std::string> refusees = {"registre entsto", "registre mouvstk", "registre saiassist",
                                          "favori #ENTSTO#", "code inconnu ORA99"};
  // The writes of a route that no line allows, its own files aside.
  const auto hors_liste = [&](const testsupport::Essai& e) {
    std::vector<std::string> r = permis.hors_liste(e);
    if (const auto p = propres.find(e.route); p != propres.end())
      std::erase_if(r, [&](const std::string& f) { return p->second.count(f.substr(f[0] == '+')) != 0; });
    return r;
  };
  const std::string tous(60, '1');
  const std::string outils_seul = "1" + std::string(59, '0');
  // The screens of the toolbox's settings and files, which the toolbox right opens.
  const std::set<std::string> ecrans_outils = {
      "Form12",    "aide_inst",  "anavent",  "bonctypf",  "ccompta", "comfou",     "contoool", "contoool_jour",
      "crecado",   "deta_zones", "detabout", "edibons",   "edicb",   "edicbchoix", "edicbcli", "edicli",
      "edimultii", "esthetic",   "etabons",  "etiqrapid", "exptcc",  "ficateg",    "form95",   "form95g",
      "genprogg",  "ges_touc",   "gesetic",  "gesplaq",   "ggcoul",  "ini_tt",     "mmaj",     "parame",
      "raprap",    "redirimp",   "remch",    "smsann",    "styyl",   "verif_i",
  };
  // The routes whose write needs what this walk does not give yet: their doors are watched by the
  // refusal alone. Some write nothing by design.
  const std::set<std::string> sans_ecriture_atteinte = {
      // The royalties' statement, which is printed, never exported.
      "code /REDEVAA/",
      "menu 0 : Redevances et Commisions",
      "menu 1 : Redevances et Commisions",
      // The first-run assistant's welcome page, which only explains the assistant and closes.
      "registre bienvenu010",
      // Nothing written by design: the articles' list, whose screens ask their own doors; the
      // request handed to the settings program, whose screens ask their rights there.
      "menu 0 : Liste des articles / Prestations",
      "menu 1 : Liste des articles / Prestations",
      "registre lisar2",
      "menu 0 : Parametrage Assisté",
      "menu 1 : Parametrage Assisté",
      // Nothing written by design: the updates' screen opens the editor's update page in the browser
      // and closes the till (an edition without that page says so and stays).
      "menu 0 : Mises à jour / Dernières Modifications",
      "menu 1 : Mises à jour / Dernières Modifications",
      "registre mmaj",
  };
  for (const RouteOracle& route : routes_oracle_caisse()) {
    const testsupport::Essai e = oracle.essaie(route.nom, route.suit, std::chrono::milliseconds(3000));
    const std::string ecrits = testsupport::ecrits_de(e);
    if (!ecrits.empty()) std::cout << "  " << route.nom << (e.arrete ? " (arrêté)" : "") << " :" << ecrits << '\n';
    EXPECT_EQ(hors_liste(e), std::vector<std::string>{}) << route.nom;
    if (refusees.count(route.nom)) EXPECT_TRUE(e.refus) << route.nom << " : aucun refus journalisé";
    // A route refused somewhere leads to a screen that writes: followed by a user holding every
    // right, it reaches a write that no line allows (a route that writes nothing, or only what
    // anyone may, would watch nothing).
    if (!e.refus) continue;
    const testsupport::Essai t = oracle.essaie(route.nom, route.suit, std::chrono::milliseconds(3000), tous);
    std::cout << "  tous les droits, " << route.nom << (t.arrete ? " (arrêté)" : "") << " :"
              << testsupport::ecrits_de(t) << '\n';
    // A write no line allows: the one a user without the right would make past an emptied door.
    EXPECT_TRUE(!permis.hors_liste(t).empty() || sans_ecriture_atteinte.count(route.nom))
        << route.nom << " : aucune écriture atteinte avec tous les droits";
    // A user holding the toolbox right alone: a toolbox screen reaches its write as for every
    // right; any other screen refuses him as it refuses a user without a right.
    if (route.nom.rfind("registre ", 0) != 0) continue;
    const testsupport::Essai b = oracle.essaie(route.nom, route.suit, std::chrono::milliseconds(3000), outils_seul);
    std::cout << "  droit 1 seul, " << route.nom << (b.arrete ? " (arrêté)" : "") << " :" << testsupport::ecrits_de(b)
              << '\n';
    // The sold line's zones open with the toolbox right, but their correction asks right 3: with
    // the toolbox right alone they write nothing.
    const std::string ecran = route.nom.substr(9, route.nom.find(' ', 9) - 9);
    if (ecrans_outils.count(ecran) && ecran != "deta_zones") {
      EXPECT_TRUE(!permis.hors_liste(b).empty() || sans_ecriture_atteinte.count(route.nom))
          << route.nom << " : aucune écriture atteinte avec le droit 1";
    } else {
      EXPECT_EQ(hors_liste(b), std::vector<std::string>{}) << route.nom << " (droit 1 seul)";
    }
  }
}

}  // namespace
