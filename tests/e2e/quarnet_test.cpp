// The built settings program, headless, started as the till starts it: the request and its
// one-time token written by the till's writer, the token as the program's argument; and in real
// windows, started by hand, its hub's tiles opened and left.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/gesart.h"
#include "common/integrity/Modclclry.h"
#include "common/stores/m_switchi.h"
#include "common/stores/demande_parametrage.h"
#include "common/stores/inter_logg.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/sys/sys.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/CAISSE.h"
#include "common/stores/Module1.h"
#include "common/printers/choix_printer.h"
#include "platform/print/printer.h"
#include "common/users/codes.h"
#include "common/users/utilisateurs.h"
#include "tests/e2e/dossier_vente.h"
#include "tests/e2e/ecran_x.h"
#include "tests/e2e/ligne_serie.h"
#include "tests/e2e/programme.h"
#include "tests/support/tempdir.h"

namespace {

namespace fs = std::filesystem;
using testsupport::read_all;

class QuarnetE2e : public ::testing::Test {
 protected:
  testsupport::TempDir base;
  std::string prog = base.path() + "programme/";
  std::string donnees = base.path() + "donnees/";
  std::string erreurs = base.file("stderr.txt");
  void SetUp() override {
    fs::create_directories(prog);
    fs::create_directories(donnees);
    testsupport::write_all(prog + "wfichdir.wdo", donnees + "\r\n");
    g.chemin_programme = prog;
    // The till hands over with its current user, user 1, who holds every right.
    g.chemin_donnees = donnees;
    ASSERT_TRUE(CAIS_INI::ouvre_parametres());
    CAIS_INI::ecrit_parametre(utilisateurs::p_utilisateur_courant, "01");
    CAIS_INI::ecrit_parametre(utilisateurs::p_droits_1 + 1, std::string(20, '1'));
    CAIS_INI::ferme_parametres();
    inter_logg::ferme_boite();
  }
  void TearDown() override { inter_logg::ferme_boite(); }
  // Runs the program on the mailbox as it stands; its exit status (-1 past the time limit).
  // The program started with the request's token (in its environment, as the till gives it), or
  // none.
  int lance(const std::vector<std::string>& jeton, std::map<std::string, std::string> variables = {}) {
    inter_logg::ferme_boite();
    variables["CAISSE_SANS_ECRAN"] = "1";
    if (!jeton.empty()) variables[demande_parametrage::variable_jeton] = jeton.front();
    const int statut = e2e::attend(e2e::lance(prog, variables, erreurs, "Quarnet", {}), std::chrono::seconds(60));
    inter_logg::ferme_boite();
    return statut;
  }
};

TEST_F(QuarnetE2e, ARequestWithItsTokenIsServedOnceThenTheProgramEnds) {
  const std::string jeton = demande_parametrage::ecrit("2266");
  ASSERT_EQ(jeton.size(), 32u);
  ASSERT_EQ(lance({jeton}), 0) << read_all(erreurs);
  EXPECT_EQ(txt::trim(inter_logg::lit_message("GRAPH:BOUT")), "0");
  EXPECT_EQ(txt::trim(inter_logg::lit_message("GRAPH:JETON")), "");
  // The miscellaneous parameters, closed by their "Fin", which writes every page.
  EXPECT_EQ(read_all(erreurs).find("Ce module"), std::string::npos) << read_all(erreurs);
  const std::string parametres = read_all(donnees + "w_cai020.wdo");
  ASSERT_GE(parametres.size(), 76u * 20);
  EXPECT_EQ(parametres.substr(75 * 20, 20), "00000" + std::string(15, ' '));
  EXPECT_EQ(read_all(erreurs).find("[quarn1] hub"), std::string::npos);

  // Started again with the same token: nothing left to serve, and no hand-over of the till.
  ASSERT_EQ(lance({jeton}), 0);
  EXPECT_NE(read_all(erreurs).find("Entrez votre code d'utilisateur ou le mot de passe technique"), std::string::npos)
      << read_all(erreurs);
  EXPECT_EQ(read_all(erreurs).find("[quarn1] hub"), std::string::npos);
}

// Started by hand: the request is not served, and the hub does not open without a code.
TEST_F(QuarnetE2e, TheSameRequestWithoutItsTokenAsksWhoIsThereBeforeTheHub) {
  ASSERT_TRUE(inter_logg::ecrit_message("GRAPH:BOUT", "2266"));
  ASSERT_EQ(lance({}), 0) << read_all(erreurs);
  EXPECT_NE(read_all(erreurs).find("Entrez votre code d'utilisateur ou le mot de passe technique"), std::string::npos)
      << read_all(erreurs);
  EXPECT_EQ(read_all(erreurs).find("[quarn1] hub"), std::string::npos) << read_all(erreurs);
  EXPECT_EQ(read_all(erreurs).find("Ce module"), std::string::npos);
  EXPECT_EQ(txt::trim(inter_logg::lit_message("GRAPH:BOUT")), "0");
}

// The article import of request 4920, ended by its "Fin": the zones saved, the till restarted
// once (here a line 3 that names no program of the suite, so nothing starts and that is told).
TEST_F(QuarnetE2e, TheArticleImportIsShownAndItsFinRestartsTheTillOnce) {
  testsupport::write_all(prog + "Qzi-Zip.ini", "\r\n\r\n#L#caisse_absente\r\n");
  ASSERT_EQ(lance({demande_parametrage::ecrit("4920")}), 0) << read_all(erreurs);
  const std::string sortie = read_all(erreurs);
  EXPECT_NE(sortie.find("[Form15]"), std::string::npos) << sortie;
  const std::string relancee = "ne nomme aucun programme de la suite";
  const size_t relance = sortie.find(relancee);
  ASSERT_NE(relance, std::string::npos) << sortie;
  EXPECT_EQ(sortie.find(relancee, relance + relancee.size()), std::string::npos) << sortie;
  EXPECT_TRUE(fs::exists(prog + "formexpo.wdo"));
  EXPECT_EQ(sortie.find("[quarn1] hub"), std::string::npos);
}

TEST_F(QuarnetE2e, TheSupplierFileIsShownAndSavedByFin) {
  ASSERT_EQ(lance({demande_parametrage::ecrit("4919")}), 0) << read_all(erreurs);
  const std::string sortie = read_all(erreurs);
  EXPECT_NE(sortie.find("[CCFOU]"), std::string::npos) << sortie;
  EXPECT_EQ(read_all(donnees + "W_CAI041.WDO").substr(1024 + 15, 11), "Fournisseur");
  EXPECT_EQ(sortie.find("[quarn1] hub"), std::string::npos);
}

// Started by hand with the technical password: an option of the till's page turned off, then the
// hub's "Fin". The switches reach their file and the till is restarted; a switch file that
// refuses the write is told, the hub stays open and the till is not restarted on old options.
TEST_F(QuarnetE2e, TheHubsFinSavesTheSwitchesOrSaysItCouldNot) {
  g.chemin_donnees = donnees;
  ASSERT_TRUE(CAIS_INI::ouvre_parametres());
  ASSERT_TRUE(codes::ecrit_mot_passe_technique("REGLAGE13"));
  CAIS_INI::ferme_parametres();
  testsupport::write_all(prog + "Qzi-Zip.ini", "\r\n\r\n#L#caisse_absente\r\n");
  // "Ouverture du tiroir en cas de paiement espèces" (switch 92), picture 17 of "Caisse".
  testsupport::write_all(base.file("touches.txt"),
                         "fenetre form97 texte REGLAGE13\n"
                         "fenetre form97 touche Enter\n"
                         "fenetre quarn3 clic sww 17\n"
                         "fenetre quarn3 clic bt_fin\n"
                         "clic clic_tuile 5\n"
                         "clic bt_prog 0\n");
  const std::string refuse = "Les options n'ont pas pu être enregistrées";
  const std::string relancee = "ne nomme aucun programme de la suite";
  for (const bool panne : {true, false}) {
    SCOPED_TRACE(panne ? "écriture refusée" : "écriture faite");
    ASSERT_TRUE(m_switchi::ouvre_switchs());
    m_switchi::ecrit_switch(92, 1);
    ASSERT_TRUE(m_switchi::sauve_switchs());
    std::map<std::string, std::string> variables = {{"CAISSE_TOUCHES", base.file("touches.txt")}};
    if (panne) {
      variables["LD_PRELOAD"] = CAISSE_ECRITURE_ECHOUEE;
      variables["CAISSE_ECHEC_FICHIERS"] = m_switchi::nom_fichier_switchs;
    }
    ASSERT_EQ(lance({}, variables), 0) << read_all(erreurs);
    const std::string sortie = read_all(erreurs);
    ASSERT_NE(sortie.find("[quarn1] hub"), std::string::npos) << sortie;
    ASSERT_NE(sortie.find("[quarn3]"), std::string::npos) << sortie;
    EXPECT_EQ(sortie.find(refuse) != std::string::npos, panne) << sortie;
    EXPECT_EQ(sortie.find(relancee) != std::string::npos, !panne) << sortie;
    ASSERT_TRUE(m_switchi::charge_switchs());
    EXPECT_EQ(m_switchi::lit_switch(92), panne ? 1 : 0);
  }
  g.chemin_donnees.clear();
}

TEST_F(QuarnetE2e, SalesByCategoryIsShown) {
  const std::string jeton = demande_parametrage::ecrit("4927");
  ASSERT_EQ(lance({jeton}), 0) << read_all(erreurs);
  EXPECT_NE(read_all(erreurs).find("[form49]"), std::string::npos) << read_all(erreurs);
  EXPECT_EQ(read_all(erreurs).find("[quarn1] hub"), std::string::npos);
}

// The credit statement and the cancelled orders journal, each on its request, shown and left.
TEST_F(QuarnetE2e, CreditStatementAndCancelledOrdersAreShown) {
  for (const auto& [code, ecran] : {std::pair{"4911", "[recacli]"}, std::pair{"2356", "[visu_ann_cde]"}}) {
    SCOPED_TRACE(code);
    ASSERT_EQ(lance({demande_parametrage::ecrit(code)}), 0) << read_all(erreurs);
    EXPECT_NE(read_all(erreurs).find(ecran), std::string::npos) << read_all(erreurs);
    EXPECT_EQ(read_all(erreurs).find("[quarn1] hub"), std::string::npos);
    // A data folder without sales has nothing to report.
    EXPECT_EQ(read_all(erreurs).find("[form97]"), std::string::npos) << read_all(erreurs);
  }
}

// The hourly statistics, the hit parade, the day comparison, the deliveries recap and the
// ticketing coherence check, each on its request, shown and ended by its "Fin".
TEST_F(QuarnetE2e, HourlyStatisticsAndHitParadeAreShown) {
  for (const auto& [code, ecran] : {std::pair{"4923", "[form269]"}, std::pair{"4924", "[form9]"},
                                    std::pair{"62114", "[statjour]"}, std::pair{"4926", "[form69]"},
                                    std::pair{"3258", "[formbi49]"}}) {
    SCOPED_TRACE(code);
    ASSERT_EQ(lance({demande_parametrage::ecrit(code)}), 0) << read_all(erreurs);
    EXPECT_NE(read_all(erreurs).find(ecran), std::string::npos) << read_all(erreurs);
    EXPECT_EQ(read_all(erreurs).find("[quarn1] hub"), std::string::npos);
    EXPECT_EQ(read_all(erreurs).find("Ce module"), std::string::npos) << read_all(erreurs);
  }
  EXPECT_EQ(read_all(donnees + "w_cai020.wdo").substr(39 * 20, 20), std::string(20, ' '));
}

// The average basket and the financial analysis, each on its request, shown and left; the
// analysis' "Fin" stores the new budget file.
TEST_F(QuarnetE2e, AverageBasketAndFinancialAnalysisAreShown) {
  for (const auto& [code, ecran] : {std::pair{"3169", "[sttmoy]"}, std::pair{"4913", "[budget]"}}) {
    SCOPED_TRACE(code);
    ASSERT_EQ(lance({demande_parametrage::ecrit(code)}), 0) << read_all(erreurs);
    EXPECT_NE(read_all(erreurs).find(ecran), std::string::npos) << read_all(erreurs);
    EXPECT_EQ(read_all(erreurs).find("[quarn1] hub"), std::string::npos);
  }
  EXPECT_EQ(fs::file_size(donnees + "W_BUD018.WDO"), 38400u);
  EXPECT_EQ(read_all(donnees + "w_cai020.wdo").substr(676 * 20, 7), "#V#1:15");
}

// The stock of the day on the till's request 8112: the inventory screen shown and left, its
// provisional file gone at the end.
TEST_F(QuarnetE2e, TheStockOfTheDayIsShownInTheInventoryScreen) {
  ASSERT_EQ(lance({demande_parametrage::ecrit("8112")}), 0) << read_all(erreurs);
  EXPECT_NE(read_all(erreurs).find("[form19]"), std::string::npos) << read_all(erreurs);
  EXPECT_EQ(read_all(erreurs).find("[quarn1] hub"), std::string::npos);
  EXPECT_EQ(read_all(erreurs).find("Ce module"), std::string::npos);
  EXPECT_FALSE(fs::exists(donnees + "w__prov_.wiv"));
}

// An inventory created today from the current stock, after the day's receipts and exits, then
// validated at once from the inventory menu: every card keeps the stock it had.
TEST_F(QuarnetE2e, AnInventoryCreatedAndValidatedTheSameDayKeepsTheStock) {
  g.chemin_donnees = donnees;
  ASSERT_TRUE(gesart::ouvre_fichier_articles());
  struct Carte {
    const char* reference;
    float stock;
    std::vector<float> mouvements;  // of today
  };
  const Carte cartes[] = {{"3256", 42, {30, 2}}, {"4410", 33.8f, {-1.2f}}, {"7777", 24, {}}};
  std::vector<int32_t> numeros;
  for (const Carte& c : cartes) {
    const int32_t n = GES_ART::cree_article(c.reference);
    ASSERT_GT(n, 0);
    numeros.push_back(n);
    ASSERT_TRUE(GES_ART::enregistre_article(n, [&](enr_article& a, enr_article_ext&) {
      a.designation = std::string("Article ") + c.reference;
      a.code_famille = "A ";
      a.stock = c.stock;
    }));
    for (float q : c.mouvements)
      ASSERT_GT(CAISSE::ajoute_mouvement_stock(CAISSE::mouvement_du_poste(c.reference, q, 1, {}, "BL")), 0);
  }
  gesart::ferme_fichier_articles();
  CAISSE::ferme_receptions();
  ASSERT_TRUE(m_switchi::ouvre_switchs());
  m_switchi::ecrit_switch(72, 1);  // no backup tool here: the backup counts as made

  // "Créer" on today's date, the stock imported, the new inventory picked in the list; the
  // screen's "Valider", both boxes of the double confirmation ticked.
  testsupport::write_all(base.file("touches.txt"),
                         "fenetre menu_invv clic bt_prog 1\n"
                         "fenetre ch_date clic bt_prog 0\n"
                         "fenetre Form6 clic bt_prog 0\n"
                         "fenetre form19 clic bt_prog 4\n"
                         "fenetre form19 clic bt_prog 9\n"
                         "fenetre doubleoui clic coche 0\n"
                         "fenetre doubleoui clic coche 1\n"
                         "fenetre doubleoui clic bt_prog 0\n");
  inter_logg::ferme_boite();
  const int statut = e2e::attend(e2e::lance(prog,
                                            {{"CAISSE_SANS_ECRAN", "1"},
                                             {"CAISSE_TOUCHES", base.file("touches.txt")},
                                             {demande_parametrage::variable_jeton, demande_parametrage::ecrit("8111")}},
                                            erreurs, "Quarnet", {}),
                                 std::chrono::seconds(60));
  inter_logg::ferme_boite();
  ASSERT_EQ(statut, 0) << read_all(erreurs);
  ASSERT_NE(read_all(erreurs).find("Mise-à-jour terminée !"), std::string::npos) << read_all(erreurs);

  recfile::File articles(recfile::resolve(donnees + "w_caiar4.wdo"), 256);
  for (size_t i = 0; i < numeros.size(); ++i) {
    SCOPED_TRACE(cartes[i].reference);
    EXPECT_FLOAT_EQ(enr_article::decode(articles.read(numeros[i] + 1)).stock, cartes[i].stock);
  }
}

// The inventory menu on request 8111, left by its "Fin", which ends the program.
TEST_F(QuarnetE2e, TheInventoryMenuIsShown) {
  ASSERT_EQ(lance({demande_parametrage::ecrit("8111")}), 0) << read_all(erreurs);
  EXPECT_NE(read_all(erreurs).find("[menu_invv]"), std::string::npos) << read_all(erreurs);
  EXPECT_EQ(read_all(erreurs).find("[quarn1] hub"), std::string::npos);
}

// The turnover comparisons, drawn at once on their four years, then ended by "Fin".
TEST_F(QuarnetE2e, TurnoverComparisonsAreShown) {
  ASSERT_EQ(lance({demande_parametrage::ecrit("4918")}), 0) << read_all(erreurs);
  EXPECT_NE(read_all(erreurs).find("[sstat2]"), std::string::npos) << read_all(erreurs);
  EXPECT_EQ(read_all(erreurs).find("[quarn1] hub"), std::string::npos);
  EXPECT_EQ(read_all(erreurs).find("Ce module"), std::string::npos) << read_all(erreurs);
}

// The customer statistics by customer and by postal code (the period chooser cancelled: the
// program ends), shown and left by "Fin".
TEST_F(QuarnetE2e, TheCustomerStatisticsAreShown) {
  ASSERT_EQ(lance({demande_parametrage::ecrit("4916")}), 0) << read_all(erreurs);
  EXPECT_NE(read_all(erreurs).find("[statcli]"), std::string::npos) << read_all(erreurs);
  EXPECT_EQ(read_all(erreurs).find("[quarn1] hub"), std::string::npos);
  ASSERT_EQ(lance({demande_parametrage::ecrit("4917")}), 0) << read_all(erreurs);
  EXPECT_NE(read_all(erreurs).find("[ch_perio]"), std::string::npos) << read_all(erreurs);
}

// The classified stock on request 4925, left by its "Fin".
TEST_F(QuarnetE2e, TheClassifiedStockIsShown) {
  ASSERT_EQ(lance({demande_parametrage::ecrit("4925")}), 0) << read_all(erreurs);
  EXPECT_NE(read_all(erreurs).find("[stclass]"), std::string::npos) << read_all(erreurs);
  EXPECT_EQ(read_all(erreurs).find("[quarn1] hub"), std::string::npos);
  EXPECT_EQ(read_all(erreurs).find("Ce module"), std::string::npos);
}

// The remote-stock export on request 4929, sent by the toolbox's "Exportation Stock Déporté".
TEST_F(QuarnetE2e, TheRemoteStockExportIsShown) {
  ASSERT_EQ(lance({demande_parametrage::ecrit("4929")}), 0) << read_all(erreurs);
  EXPECT_NE(read_all(erreurs).find("[stock_expp]"), std::string::npos) << read_all(erreurs);
  EXPECT_EQ(read_all(erreurs).find("[quarn1] hub"), std::string::npos);
}

// The barcode settings and the macro keys, each ended by its "Fin": the defaults they write on a
// new data folder reach the files.
TEST_F(QuarnetE2e, BarcodeSettingsAndMacroKeysAreShownAndSaved) {
  ASSERT_EQ(lance({demande_parametrage::ecrit("4914")}), 0) << read_all(erreurs);
  EXPECT_NE(read_all(erreurs).find("[paradi_cbar]"), std::string::npos) << read_all(erreurs);
  const std::string parametres = read_all(donnees + "w_cai020.wdo");
  ASSERT_GE(parametres.size(), 75u * 20u);
  EXPECT_EQ(parametres.substr(58 * 20, 5), "#L#10");
  EXPECT_EQ(parametres.substr(73 * 20, 4), "#C#1");
  EXPECT_TRUE(fs::exists(donnees + "w_cbspe99.wdo"));

  ASSERT_EQ(lance({demande_parametrage::ecrit("4912")}), 0) << read_all(erreurs);
  EXPECT_NE(read_all(erreurs).find("[cretcpo]"), std::string::npos) << read_all(erreurs);
  EXPECT_EQ(fs::file_size(donnees + "tcfpp6599.wdo"), 64000u);
  EXPECT_EQ(read_all(donnees + "w_cai020.wdo").substr(1964 * 20, 9), "#I#885000");
  EXPECT_EQ(read_all(erreurs).find("[quarn1] hub"), std::string::npos);
}

TEST_F(QuarnetE2e, TheTicketDesignerAndTheVoucherCodesAreShown) {
  for (const auto& [requete, ecran] : {std::pair{"49", "[ggbillet]"}, {"51472", "[edibons]"}}) {
    const std::string jeton = demande_parametrage::ecrit(requete);
    ASSERT_EQ(lance({jeton}), 0) << read_all(erreurs);
    EXPECT_NE(read_all(erreurs).find(ecran), std::string::npos) << read_all(erreurs);
    EXPECT_EQ(read_all(erreurs).find("[quarn1] hub"), std::string::npos);
    EXPECT_EQ(read_all(erreurs).find("Ce module"), std::string::npos);
  }
}

// Started as the till's tools menu starts it: the request through CAISSE::lance_parametrage,
// from the program folder; the program runs detached, so its work is waited for in its files.
TEST_F(QuarnetE2e, TheLoyaltyRulesStartedByTheTillAreShownAndSavedByFin) {
  const fs::path avant = fs::current_path();
  fs::current_path(prog);
  setenv("CAISSE_SANS_ECRAN", "1", 1);
  sys::set_bin_folder(fs::path(e2e::programme("Quarnet")).parent_path().string());
  const CAISSE::Lancement l = CAISSE::lance_parametrage("256");
  std::string parametres;
  if (l.ok)
    e2e::attend_que([&] {
      parametres = read_all(donnees + "w_cai020.wdo");
      if (parametres.size() >= 43 * 20 && parametres.substr(42 * 20, 5) != "4:01 ") parametres.clear();
      return parametres.size() >= 43 * 20;
    });
  unsetenv("CAISSE_SANS_ECRAN");
  sys::set_bin_folder("");
  fs::current_path(avant);
  ASSERT_TRUE(l.ok) << l.message;
  // "Fin" wrote the box rules repaired at opening, in the amount format.
  ASSERT_GE(parametres.size(), 43u * 20) << "Quarnet n'a rien enregistré en 30 secondes";
  EXPECT_EQ(parametres.substr(42 * 20, 20), "4:01 :0:5.00        ");
  EXPECT_EQ(txt::trim(inter_logg::lit_message("GRAPH:BOUT")), "0");
}

// The mailing print as the till's tools menu (10) and the customer card's "Formul." (11) start it.
TEST_F(QuarnetE2e, TheMailingPrintIsShownForBothRequests) {
  for (const char* demande : {"10", "011:57           "}) {
    ASSERT_EQ(lance({demande_parametrage::ecrit(demande)}), 0) << read_all(erreurs);
    EXPECT_NE(read_all(erreurs).find("[maiill2]"), std::string::npos) << read_all(erreurs);
    EXPECT_EQ(read_all(erreurs).find("[quarn1] hub"), std::string::npos);
  }
}

// The restaurant kit of a first run: 1012 writes the standard plan on the new folder, shows the
// kit page and frees the till's wait; the plan editor (211) and the orders settings (2256) are
// shown and closed by their Fin.
TEST_F(QuarnetE2e, TheRestaurantKitRequestsAreServed) {
  inter_logg::ecrit_message("ATTIN44", "AUTO");
  ASSERT_EQ(lance({demande_parametrage::ecrit("1012")}), 0) << read_all(erreurs);
  EXPECT_NE(read_all(erreurs).find("[quarn6]"), std::string::npos) << read_all(erreurs);
  EXPECT_EQ(txt::trim(inter_logg::lit_message("ATTIN44")), "");
  const std::string plan = read_all(donnees + "W_Fpla076.WDO");
  ASSERT_GE(plan.size(), 51u * 316);
  EXPECT_EQ(recfile::get_i32(plan.substr(0, 316), 102), 50);

  ASSERT_EQ(lance({demande_parametrage::ecrit("211")}), 0) << read_all(erreurs);
  EXPECT_NE(read_all(erreurs).find("[gesplan]"), std::string::npos) << read_all(erreurs);
  EXPECT_EQ(recfile::get_i32(read_all(donnees + "W_Fpla076.WDO").substr(0, 316), 102), 50);

  ASSERT_EQ(lance({demande_parametrage::ecrit("2256|CLIS2000=5")}), 0) << read_all(erreurs);
  EXPECT_NE(read_all(erreurs).find("[paradiw]"), std::string::npos) << read_all(erreurs);
  EXPECT_EQ(read_all(donnees + "w_cai020.wdo").substr(1994 * 20, 20), "saisie        158   ");
  EXPECT_EQ(read_all(erreurs).find("[quarn1] hub"), std::string::npos);
  EXPECT_EQ(read_all(erreurs).find("Ce module"), std::string::npos);
}

}  // namespace

namespace {

// The protected journals, as the till's integrity module wrote them, read by their viewers on the
// request and its token, and left as they were; without the token no journal is shown.
TEST_F(QuarnetE2e, TheJournalViewersReadTheProtectedJournalsOnTheirRequestOnly) {
  g.chemin_donnees = donnees;
  ASSERT_TRUE(Modclclry::journalise_evenement("C5Forçage de l'accès au tiroir"));
  ASSERT_TRUE(Modclclry::journalise_evenement("#MM#AA01-2026|1500.00|350|351|1001|1350|12345.67|13845.67|Ut:03|"));
  const std::string evenements = read_all(donnees + Modclclry::nom_journal_evenements);
  const std::string mois = read_all(donnees + Modclclry::nom_journal_mensuel);
  ASSERT_EQ(evenements.size(), 128u);
  for (const auto& [code, ecran] : {std::pair{"4724", "[conffonc]"}, std::pair{"5444", "[conffmmoi]"},
                                    std::pair{"5445", "[conffmmoi]"}, std::pair{"5954", "[gescaisclo]"}}) {
    SCOPED_TRACE(code);
    ASSERT_EQ(lance({demande_parametrage::ecrit(code)}), 0) << read_all(erreurs);
    EXPECT_NE(read_all(erreurs).find(ecran), std::string::npos) << read_all(erreurs);
    EXPECT_EQ(read_all(erreurs).find("[quarn1] hub"), std::string::npos);
    EXPECT_EQ(read_all(erreurs).find("[form97]"), std::string::npos) << read_all(erreurs);
  }
  EXPECT_EQ(read_all(donnees + Modclclry::nom_journal_evenements), evenements);
  EXPECT_EQ(read_all(donnees + Modclclry::nom_journal_mensuel), mois);
  EXPECT_FALSE(fs::exists(donnees + Modclclry::nom_journal_annuel));

  // Without its token the request is not served, nor the hub opened without a code.
  ASSERT_TRUE(inter_logg::ecrit_message("GRAPH:BOUT", "4724"));
  ASSERT_EQ(lance({}), 0) << read_all(erreurs);
  EXPECT_EQ(read_all(erreurs).find("[quarn1] hub"), std::string::npos) << read_all(erreurs);
  EXPECT_EQ(read_all(erreurs).find("[conffonc]"), std::string::npos);
  g.chemin_donnees.clear();
}

}  // namespace

namespace {

TEST_F(QuarnetE2e, ThePurgeOfArticlesTheTariffCodesAndTheTariffPricesAreShown) {
  ASSERT_EQ(lance({demande_parametrage::ecrit("19")}), 0) << read_all(erreurs);
  EXPECT_NE(read_all(erreurs).find("[purgart1]"), std::string::npos) << read_all(erreurs);
  EXPECT_EQ(read_all(erreurs).find("[quarn1] hub"), std::string::npos);
  EXPECT_FALSE(fs::exists(donnees + "w_sav_art4.wd1"));
  // "Valider" writes the new list's codes.
  ASSERT_EQ(lance({demande_parametrage::ecrit("4928")}), 0) << read_all(erreurs);
  EXPECT_NE(read_all(erreurs).find("[multitari]"), std::string::npos) << read_all(erreurs);
  EXPECT_EQ(read_all(erreurs).find("[quarn1] hub"), std::string::npos);
  EXPECT_EQ(read_all(donnees + "Wntari71.WDO").substr(64 + 15, 10), "Tarif Jour");
  ASSERT_EQ(lance({demande_parametrage::ecrit("6321")}), 0) << read_all(erreurs);
  EXPECT_NE(read_all(erreurs).find("[modmulti]"), std::string::npos) << read_all(erreurs);
  EXPECT_EQ(read_all(erreurs).find("[quarn1] hub"), std::string::npos);
}

// Real windows for the settings program and the till: a screen of its own, the plan of windows
// the programs write, clicks and keys on their controls, and a picture of the screen at each
// step kept beside the test program (ecrans_x/).
template <class Base>
class FenetresX : public Base {
 protected:
  std::string plan = this->base.file("plan.txt");
  e2e::EcranX x;
  pid_t pid = -1;

  void TearDown() override {
    e2e::arrete(pid);
    x.arrete();
    Base::TearDown();
  }
  std::map<std::string, std::string> variables() const {
    return {{"DISPLAY", x.nom()}, {"QT_QPA_PLATFORM", "xcb"}, {"CAISSE_PLAN_FENETRES", plan}};
  }
  std::vector<e2e::ElementPlan> vue() const { return e2e::lit_plan(plan); }
  std::vector<std::string> fenetres() const { return e2e::fenetres(plan); }
  bool montre(const std::string& ecran) const {
    const auto f = fenetres();
    return std::find(f.begin(), f.end(), ecran) != f.end();
  }
  std::string contexte() const {
    std::string f = "fenêtres :";
    for (const std::string& e : fenetres()) f += " " + e;
    return f + "\nvisibles : " + x.fenetres_visibles() + "\n" + read_all(plan).substr(0, 2000) + "\n" +
           read_all(this->erreurs);
  }
  std::optional<e2e::ElementPlan> element(const std::string& ecran, const std::string& nom) const {
    for (const e2e::ElementPlan& e : vue())
      if (e.genre == "controle" && e.ecran == ecran && e.nom == nom) return e;
    return std::nullopt;
  }
  // The windows drawn after what was done last: the plan, written again at each change, still.
  void pause() const {
    e2e::attend_stable([&] { return e2e::plan_fixe(plan); }, std::chrono::milliseconds(150), std::chrono::seconds(3));
  }
  void clique(const std::string& ecran, const std::string& nom) {
    std::optional<e2e::ElementPlan> e;
    ASSERT_TRUE(e2e::attend_que([&] { return (e = element(ecran, nom)).has_value(); })) << ecran << " " << nom << "\n"
                                                                                         << contexte();
    pause();
    ASSERT_TRUE(x.clique(e->zone.centre_x(), e->zone.centre_y()));
  }
  // Escape typed in the window of `ecran` once it has the keyboard.
  void echap(const std::string& ecran) {
    ASSERT_NO_FATAL_FAILURE(active(ecran));
    ASSERT_TRUE(x.touche("Escape"));
  }
  // The window of `ecran` given the keyboard.
  void active(const std::string& ecran) {
    std::string titre;
    for (const e2e::ElementPlan& e : vue())
      if (e.genre == "fenetre" && e.ecran == ecran) titre = e.nom;
    // The title is a pattern between single quotes for the shell: its own quotes and pattern signs
    // stand for any character.
    for (char& c : titre)
      if (c == '\'' || c == '(' || c == ')' || c == '.' || c == '*' || c == '[' || c == '+' || c == '?') c = '.';
    pause();
    if (!titre.empty()) x.xdotool("search --onlyvisible --name '^" + titre + "' windowactivate");
    pause();
  }
  // The texts of the message box shown.
  std::string message_montre() const {
    std::string r = "message :";
    for (const e2e::ElementPlan& e : vue())
      if (e.genre == "controle" && e.ecran == "form97" && !e.texte.empty()) r += " " + e.texte;
    return r;
  }
  // The message box showing a text that holds `texte`, answered with `frappe` then Enter.
  void repond_message(const std::string& texte, const std::string& frappe = "") {
    auto montre_texte = [&] {
      for (const e2e::ElementPlan& e : vue())
        if (e.genre == "controle" && e.ecran == "form97" && e.texte.find(texte) != std::string::npos) return true;
      return false;
    };
    ASSERT_TRUE(e2e::attend_que(montre_texte)) << texte << "\n" << message_montre();
    ASSERT_NO_FATAL_FAILURE(active("form97"));
    if (!frappe.empty()) {
      ASSERT_TRUE(x.tape(frappe));
    }
    ASSERT_TRUE(x.touche("Return"));
    ASSERT_TRUE(e2e::attend_que([&] { return !montre_texte(); })) << texte << "\n" << contexte();
  }
  // The settings program started by hand: the technical password typed in the code box, then
  // Enter, up to its hub.
  void entre_au_hub() {
    g.chemin_donnees = this->donnees;
    ASSERT_TRUE(CAIS_INI::ouvre_parametres());
    // The manager's code: a user holding the settings right and the rights its screens ask.
    ASSERT_TRUE(codes::ecrit_code_utilisateur(5, "13131313"));
    CAIS_INI::ecrit_parametre(utilisateurs::p_droits_1 + 5, std::string(20, '1'));
    CAIS_INI::ferme_parametres();
    pid = e2e::lance(this->prog, variables(), this->erreurs, "Quarnet");
    ASSERT_TRUE(e2e::attend_que([&] { return montre("form97"); }, std::chrono::seconds(30))) << contexte();
    pause();
    ASSERT_TRUE(x.tape("13131313"));
    ASSERT_TRUE(x.touche("Return"));
    ASSERT_TRUE(e2e::attend_que([&] { return montre("quarn1") && !montre("form97"); })) << contexte();
  }
  // The screen as it stands, kept as ecrans_x/<nom>_<width>x<height>.png.
  void photo(const std::string& nom) const {
    const fs::path dossier = fs::read_symlink("/proc/self/exe").parent_path() / "ecrans_x";
    fs::create_directories(dossier);
    pause();
    EXPECT_TRUE(x.photo(
        (dossier / (nom + "_" + std::to_string(x.largeur_ecran()) + "x" + std::to_string(x.hauteur_ecran()) + ".png"))
            .string()))
        << nom;
  }
  // No two controls of `ecran` that cross without one holding the other (a caption on its face,
  // a picture in its frame); with `parmi`, no control that crosses one of those.
  void sans_chevauchement(const std::string& ecran, const std::set<std::string>& parmi = {}) const {
    std::vector<e2e::ElementPlan> c;
    for (const e2e::ElementPlan& e : vue())
      // (The option pages' picture 0 stands for no option and shows nothing.)
      if (e.genre == "controle" && e.ecran == ecran && e.zone.l > 0 && e.zone.h > 0 && e.nom != "sww(0)")
        c.push_back(e);
    auto contient = [](const e2e::Zone& a, const e2e::Zone& b) {
      return b.x >= a.x && b.y >= a.y && b.x + b.l <= a.x + a.l && b.y + b.h <= a.y + a.h;
    };
    for (size_t i = 0; i < c.size(); ++i)
      for (size_t j = i + 1; j < c.size(); ++j) {
        const e2e::Zone& a = c[i].zone;
        const e2e::Zone& b = c[j].zone;
        const int l = std::min(a.x + a.l, b.x + b.l) - std::max(a.x, b.x);
        const int h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
        const bool suivi = parmi.empty() || parmi.count(c[i].nom) != 0 || parmi.count(c[j].nom) != 0;
        if (suivi && l > 1 && h > 1 && !contient(a, b) && !contient(b, a))
          ADD_FAILURE() << ecran << " : " << c[i].nom << " et " << c[j].nom << " se chevauchent";
      }
  }

  // Every window and every control the plan shows inside the screen.
  void tout_sur_l_ecran(const std::string& ecran) const {
    for (const e2e::ElementPlan& e : vue()) {
      if (e.genre == "cellule" || e.zone.l <= 0 || e.zone.h <= 0) continue;
      EXPECT_TRUE(e.zone.x >= 0 && e.zone.y >= 0 && e.zone.x + e.zone.l <= x.largeur_ecran() &&
                  e.zone.y + e.zone.h <= x.hauteur_ecran())
          << ecran << " : " << e.ecran << " " << e.nom << " " << e.zone.x << "," << e.zone.y << " " << e.zone.l << "x"
          << e.zone.h;
    }
  }
};

// The settings program in real windows at 1280 x 1024 and 1920 x 1080, started by hand: each
// tile of the hub and the bar's tools and keys screens opened by a click and left with Escape,
// the tiles again and left by their own end picture; every window and control on the screen.
class QuarnetX : public FenetresX<QuarnetE2e>, public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  QuarnetX() { x = e2e::EcranX(GetParam().first, GetParam().second); }
};

TEST_P(QuarnetX, EveryTileOfTheHubOpensAndEscapeOrItsEndPictureLeavesIt) {
  if (!x.ouvre(base.path() + "ecran"))
    GTEST_SKIP() << "pas de serveur X (Xvfb), de xdotool ou de gestionnaire de fenêtres (openbox) : test non joué";
  ASSERT_NO_FATAL_FAILURE(entre_au_hub());
  photo("quarn1");
  tout_sur_l_ecran("quarn1");
  sans_chevauchement("quarn1");

  const char* const pages[] = {"quarn2", "quarn4", "quarn41", "quarn5", "quarn55", "quarn3", "quarn21", "parmod", "quarn48"};
  // The tiles, then the bar's "Outils" and "Boutons".
  std::vector<std::pair<std::string, std::string>> ouvertures;
  for (int i = 0; i < 9; ++i) ouvertures.emplace_back("clic_tuile(" + std::to_string(i) + ")", pages[i]);
  ouvertures.emplace_back("bt_prog(1)", "quarn8");
  ouvertures.emplace_back("bt_prog(3)", "tc_prog");
  for (const auto& ouverture : ouvertures) {
    const std::string& bouton = ouverture.first;
    const std::string& ecran = ouverture.second;
    SCOPED_TRACE(ecran);
    ASSERT_NO_FATAL_FAILURE(clique("quarn1", bouton));
    ASSERT_TRUE(e2e::attend_que([&] { return montre(ecran); })) << contexte();
    photo(ecran);
    tout_sur_l_ecran(ecran);
    sans_chevauchement(ecran);
    ASSERT_NO_FATAL_FAILURE(echap(ecran));
    EXPECT_TRUE(e2e::attend_que([&] { return !montre(ecran); })) << "Échap n'a pas fermé " << ecran << "\n"
                                                                  << contexte();
    ASSERT_TRUE(e2e::attend_que([&] { return montre("quarn1"); })) << contexte();
  }
  // The same tiles left by their own end picture (the menu by its close picture).
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(pages[i]);
    ASSERT_NO_FATAL_FAILURE(clique("quarn1", "clic_tuile(" + std::to_string(i) + ")"));
    ASSERT_TRUE(e2e::attend_que([&] { return montre(pages[i]); })) << contexte();
    ASSERT_NO_FATAL_FAILURE(clique(pages[i], std::string(pages[i]) == "parmod" ? "Image1" : "bt_fin"));
    EXPECT_TRUE(e2e::attend_que([&] { return !montre(pages[i]); })) << contexte();
    ASSERT_TRUE(e2e::attend_que([&] { return montre("quarn1"); })) << contexte();
  }
}

INSTANTIATE_TEST_SUITE_P(Ecrans, QuarnetX, ::testing::Values(std::pair{1280, 1024}, std::pair{1920, 1080}),
                         [](const ::testing::TestParamInfo<std::pair<int, int>>& i) {
                           return std::to_string(i.param.first) + "x" + std::to_string(i.param.second);
                         });

// A shop's folder made by the till's first run, its ticket printer and its baguette; the settings
// program started by hand in real windows, an option changed on its pages and its hub's "Fin",
// which restarts the till: the till shows and prints as the options now say.
class QuarnetCaisseX : public FenetresX<e2e::VenteComplete> {
 protected:
  // The pid of the till's window, once shown.
  pid_t pid_caisse() const {
    return static_cast<pid_t>(
        std::atoi(x.sortie_de("xdotool search --onlyvisible --name '^Brelun Caisse' getwindowpid").c_str()));
  }
  bool texte_montre(const std::string& ecran, const std::string& texte) const {
    for (const e2e::ElementPlan& e : vue())
      if (e.genre == "controle" && e.ecran == ecran && txt::trim(e.texte) == texte) return true;
    return false;
  }
  // From the hub, the specific options menu's row whose title ends with `titre`, opened by its
  // icon, left of the title, up to the screen `ecran`.
  void ouvre_option_specifique(const std::string& titre, const std::string& ecran) {
    ASSERT_NO_FATAL_FAILURE(clique("quarn1", "clic_tuile(7)"));
    ASSERT_TRUE(e2e::attend_que([&] { return montre("parmod"); })) << contexte();
    std::optional<e2e::ElementPlan> cellule, icone;
    for (const e2e::ElementPlan& e : vue())
      if (e.genre == "cellule" && e.ecran == "parmod" && e.texte.ends_with(titre)) cellule = e;
    ASSERT_TRUE(cellule) << contexte();
    for (const e2e::ElementPlan& e : vue())
      if (e.genre == "cellule" && e.ecran == "parmod" && e.ligne == cellule->ligne && e.colonne == cellule->colonne - 1)
        icone = e;
    ASSERT_TRUE(icone) << contexte();
    pause();
    ASSERT_TRUE(x.clique(icone->zone.centre_x(), icone->zone.centre_y()));
    ASSERT_TRUE(e2e::attend_que([&] { return montre(ecran); })) << contexte();
  }
};

TEST_F(QuarnetCaisseX, TheOptionsChangedOnThePagesReachTheTillTheHubRestarts) {
  if (!x.ouvre(base.path() + "ecran"))
    GTEST_SKIP() << "pas de serveur X (Xvfb), de xdotool ou de gestionnaire de fenêtres (openbox) : test non joué";
  // Off at the start: "Affiche attente et recup attente sur les mini-touches" (switch 201),
  // "Supprime l'impression en écriture large du TTC" (switch 44), "Imposer la saisie de
  // l'utilisateur au démarrage de la caisse" (parameter 7), "Imprimer une facture à chaque vente"
  // (parameter 66), "Autorise la vente d'article à prix zéro" (switch 45), "Active le module Devis"
  // (switch 129), the keypad as a calculator's, 123 at the bottom (switch 10). The text receipt
  // printed at each sale, through the change window (switch 160 off); an article at 0; "Imprime
  // le nb total d'articles en fin de 'X' et 'Z'" (switch 109).
  ASSERT_NO_FATAL_FAILURE(prepare({{32, "1"}, {20, "-1"}, {70, "01 01"}, {7, "0"}, {66, "0"}},
                                  {{160, 0}, {201, 0}, {44, 0}, {45, 0}, {129, 0}, {10, 1}, {109, 0}}));
  const std::string offert = "3760000000024";
  g.chemin_donnees = donnees;
  ASSERT_TRUE(CAIS_INI::ouvre_parametres());
  ASSERT_NO_FATAL_FAILURE(ajoute_article(offert, "ECHANTILLON", 0, "B"));
  CAIS_INI::ferme_parametres();
  ASSERT_NO_FATAL_FAILURE(entre_au_hub());
  // Each page by its tile, its option's picture clicked, then its end picture.
  struct Option {
    int tuile;
    const char* page;
    const char* image;
  };
  for (const Option& o : {Option{5, "quarn3", "sww(22)"}, Option{1, "quarn4", "sww(6)"}, Option{6, "quarn21", "sww(1)"},
                          Option{2, "quarn41", "sww(1)"}, Option{4, "quarn55", "sww(3)"},
                          Option{0, "quarn2", "sww(14)"}, Option{8, "quarn48", "sww(6)"}}) {
    const std::string page = o.page;
    SCOPED_TRACE(page);
    ASSERT_NO_FATAL_FAILURE(clique("quarn1", "clic_tuile(" + std::to_string(o.tuile) + ")"));
    ASSERT_TRUE(e2e::attend_que([&] { return montre(page); })) << contexte();
    ASSERT_NO_FATAL_FAILURE(clique(page, o.image));
    photo(page + "_option");
    ASSERT_NO_FATAL_FAILURE(clique(page, "bt_fin"));
    ASSERT_TRUE(e2e::attend_que([&] { return !montre(page) && montre("quarn1"); })) << contexte();
  }
  // "Claviers et Touches" (tile 3): the keypad list set to the telephone's, 123 at the top.
  ASSERT_NO_FATAL_FAILURE(clique("quarn1", "clic_tuile(3)"));
  ASSERT_TRUE(e2e::attend_que([&] { return montre("quarn5"); })) << contexte();
  ASSERT_NO_FATAL_FAILURE(clique("quarn5", "Combo2"));
  pause();
  ASSERT_TRUE(x.touche("Up Return"));
  EXPECT_TRUE(e2e::attend_que([&] { return texte_montre("quarn5", "Clavier style téléphone, 123 en haut"); }))
      << contexte();
  photo("quarn5_option");
  ASSERT_NO_FATAL_FAILURE(clique("quarn5", "bt_fin"));
  ASSERT_TRUE(e2e::attend_que([&] { return !montre("quarn5") && montre("quarn1"); })) << contexte();
  // The specific options menu's "Paramètres Divers", its "Devis" tab: the name on the icon.
  ASSERT_NO_FATAL_FAILURE(ouvre_option_specifique("Divers", "paradi100"));
  ASSERT_NO_FATAL_FAILURE(clique("paradi100", "onglet(4)"));
  ASSERT_NO_FATAL_FAILURE(clique("paradi100", "Text8(1)"));
  pause();
  ASSERT_TRUE(x.touche("ctrl+a"));
  ASSERT_TRUE(x.tape("Proforma"));
  photo("paradi100_option");
  ASSERT_NO_FATAL_FAILURE(clique("paradi100", "bt_prog(4)"));
  ASSERT_TRUE(e2e::attend_que([&] { return !montre("paradi100") && montre("parmod"); })) << contexte();
  ASSERT_NO_FATAL_FAILURE(clique("parmod", "Image1"));
  ASSERT_TRUE(e2e::attend_que([&] { return !montre("parmod") && montre("quarn1"); })) << contexte();
  ASSERT_NO_FATAL_FAILURE(clique("quarn1", "bt_prog(0)"));
  ASSERT_EQ(e2e::attend(pid, std::chrono::seconds(30)), 0) << contexte();
  pid = -1;

  // The till started again by the hub, on the same screen, asks who sells first (the letter A
  // picks the first user); its mini-keys hold the tickets, its bar the quotes under their name; a ticket opened
  // shows "FACTURE".
  // (The chooser opens during the start-up, before the till writes its plan: it is found by its title.)
  ASSERT_TRUE(e2e::attend_que([&] { return x.fenetres_visibles().find("Choix d'un utilisateur") != std::string::npos; },
                              std::chrono::seconds(40)))
      << contexte();
  photo("ch_utils_relancee");
  ASSERT_TRUE(e2e::attend_que([&] {
    x.xdotool("search --onlyvisible --name '^Choix d.un utilisateur' windowactivate");
    return x.attend_clavier("Choix d'un utilisateur", std::chrono::seconds(1));
  })) << "le choix de l'utilisateur n'a pas le clavier\n"
      << contexte();
  ASSERT_TRUE(x.touche("a"));
  ASSERT_TRUE(e2e::attend_que([&] { return montre("formcais1") && !montre("ch_utils"); })) << contexte();
  EXPECT_TRUE(e2e::attend_que([&] {
    return texte_montre("formcais1", "Attente") && texte_montre("formcais1", "Récup") &&
           texte_montre("formcais1", "Proforma");
  })) << contexte();
  EXPECT_FALSE(element("formcais1", "Label6")) << contexte();
  // The keypad's 1 above its 7.
  std::optional<e2e::ElementPlan> un, sept;
  for (const e2e::ElementPlan& e : vue())
    if (e.genre == "controle" && e.ecran == "formcais1") {
      if (txt::trim(e.texte) == "1") un = e;
      if (txt::trim(e.texte) == "7") sept = e;
    }
  ASSERT_TRUE(un && sept) << contexte();
  EXPECT_LT(un->zone.y, sept->zone.y);
  ASSERT_NO_FATAL_FAILURE(active("formcais1"));
  ASSERT_TRUE(x.tape(e2e::code_barre));
  ASSERT_TRUE(x.touche("Return"));
  EXPECT_TRUE(e2e::attend_que([&] { return element("formcais1", "Label6").has_value(); })) << contexte();
  // The article at 0 is sold without its price asked: no window opens over the sales screen.
  ASSERT_NO_FATAL_FAILURE(active("formcais1"));
  ASSERT_TRUE(x.tape(offert));
  ASSERT_TRUE(x.touche("Return"));
  // Once its line shows on the ticket, nothing stands over the sales screen.
  EXPECT_TRUE(e2e::attend_que([&] {
    for (const e2e::ElementPlan& e : vue())
      if (e.ecran == "formcais1" && e.texte.find("ECHANTILLON") != std::string::npos) return true;
    return false;
  })) << "la ligne de l'article offert n'est pas sur le ticket\n"
      << contexte();
  pause();
  EXPECT_EQ(fenetres(), std::vector<std::string>{"formcais1"}) << contexte();
  photo("formcais1_relancee");
  // What the options show, the quotes button and the invoice mark, lies under no other control.
  sans_chevauchement("formcais1", {"bt_prog(0)", "im_prog(0)", "li_prog(0)", "Label6", "Label6_inv"});
  const pid_t caisse = pid_caisse();
  ASSERT_GT(caisse, 0) << contexte();
  kill(caisse, SIGTERM);
  EXPECT_TRUE(e2e::attend_que([&] { return kill(caisse, 0) != 0; }, std::chrono::seconds(10)));

  // The run without screen asks no user and prints no invoice.
  g.chemin_donnees = donnees;
  ASSERT_TRUE(CAIS_INI::ouvre_parametres());
  for (const int n : {7, 66}) ASSERT_TRUE(CAIS_INI::ecrit_parametre(n, "0"));
  CAIS_INI::ferme_parametres();
  // A sale: its ticket prints the total in the normal size and the article at 0. Then the day's
  // 'X' printed from the closing screen (F11) ends with the count of articles.
  e2e::Pty imprimante;
  ASSERT_FALSE(imprimante.chemin.empty());
  const std::string touches = base.file("touches.txt");
  testsupport::write_all(
      touches, "port COM1 " + imprimante.chemin + "\ntexte " + e2e::code_barre + "\ntouche Enter\ntexte " + offert +
                   "\ntouche Enter\nfenetre Form14 texte 50\ntouche F3\n"
                   "fenetre surtick clic Image8\nfenetre surtick clic bt_prog 0\ntouche F11\necran\n");
  ASSERT_EQ(e2e::execute(prog, {{"CAISSE_TOUCHES", touches}}, erreurs), 0) << read_all(erreurs);
  const std::string ticket = cp1252::decode(imprimante.arrete());
  EXPECT_NE(ticket.find("\nTotal TTC à régler   "), std::string::npos) << ticket;
  EXPECT_EQ(ticket.find("\x1b!\x20Total"), std::string::npos) << ticket;
  EXPECT_NE(ticket.find("\nECHANTILLON          +    0.00 B\n"), std::string::npos) << ticket;
  EXPECT_NE(ticket.find("Nb d'articles       :      2.00"), std::string::npos) << ticket;
}

// The article import reached from the specific options menu, on the file "Import.txt" of the
// program folder with the zones of the ART format: a file with a family line cut short is refused
// with its line named and nothing written; a good file, confirmed with "OUI", creates its card.
TEST_F(QuarnetCaisseX, TheArticleImportRefusesABadFileAndImportsAGoodOne) {
  if (!x.ouvre(base.path() + "ecran"))
    GTEST_SKIP() << "pas de serveur X (Xvfb), de xdotool ou de gestionnaire de fenêtres (openbox) : test non joué";
  ASSERT_NO_FATAL_FAILURE(prepare({}));
  ASSERT_NO_FATAL_FAILURE(entre_au_hub());
  ASSERT_NO_FATAL_FAILURE(ouvre_option_specifique("Fiches Articles", "Form15"));
  // The ART format's zones, the file "Import.txt", no backup before the import (no backup tool).
  ASSERT_NO_FATAL_FAILURE(clique("Form15", "bt_prog(5)"));
  ASSERT_NO_FATAL_FAILURE(repond_message("le format 'ART'"));
  ASSERT_NO_FATAL_FAILURE(clique("Form15", "bt_prog(2)"));
  // The file's name typed after a double click on it: the zones chosen stay the ART format's.
  {
    std::optional<e2e::ElementPlan> nom;
    ASSERT_TRUE(e2e::attend_que([&] { return (nom = element("Form15", "Label33")).has_value(); })) << contexte();
    pause();
    ASSERT_TRUE(x.clique(nom->zone.centre_x(), nom->zone.centre_y(), 2));
    ASSERT_NO_FATAL_FAILURE(repond_message("Entrez le nom du fichier à importer"));  // the name shown
    ASSERT_TRUE(e2e::attend_que([&] { return element("Form15", "Label33").has_value(); })) << contexte();
    pause();
    std::vector<std::string> choisies;
    for (const e2e::ElementPlan& e : vue())
      if (e.genre == "item" && e.ecran == "Form15" && e.nom == "List2") choisies.push_back(txt::trim(e.texte));
    ASSERT_GE(choisies.size(), 2u) << contexte();
    EXPECT_EQ(choisies[0], "A - Référence");
    EXPECT_EQ(choisies[1], "B - Désignation") << contexte();
  }
  ASSERT_NO_FATAL_FAILURE(clique("Form15", "Check6"));
  photo("Form15");

  const std::string fichier = prog + "Import.txt";
  const auto cartes = [&] { return read_all(donnees + "w_caiar4.wdo"); };
  const std::string avant = cartes();
  testsupport::write_all(fichier, "4001\tCHAISE\t5\t10,50\r\n#F#B Boissons\r\n");
  ASSERT_NO_FATAL_FAILURE(clique("Form15", "bt_prog(8)"));
  ASSERT_NO_FATAL_FAILURE(repond_message("Ligne 2 du fichier d'importation"));
  EXPECT_EQ(cartes(), avant);
  EXPECT_TRUE(montre("Form15")) << contexte();

  testsupport::write_all(fichier, "4001\tCHAISE\t5\t10,50\r\n");
  ASSERT_NO_FATAL_FAILURE(clique("Form15", "bt_prog(8)"));
  ASSERT_NO_FATAL_FAILURE(repond_message("tapez 'OUI'", "OUI"));
  ASSERT_NO_FATAL_FAILURE(repond_message("1 fiche crées"));
  ASSERT_TRUE(e2e::attend_que([&] { return !montre("Form15"); })) << contexte();
  e2e::arrete(pid);

  g.chemin_donnees = donnees;
  ASSERT_TRUE(X_CAIS_22::ouvre_index());
  ASSERT_TRUE(gesart::ouvre_fichier_articles());
  const int32_t n = GES_ART::cherche_article("4001");
  ASSERT_GT(n, 0);
  const enr_article a = enr_article::read(gesart::fichier_articles(), n + 1);
  EXPECT_EQ(txt::trim(a.designation), "CHAISE");
  EXPECT_DOUBLE_EQ(a.prix_achat, 5);
  EXPECT_DOUBLE_EQ(a.prix_vente, 10.5);
  gesart::ferme_fichier_articles();
  X_CAIS_22::ferme_index();
}

// The staff planning on the till's request 5928 in real windows: a day of the first employee
// entered (times and hours typed, "Valider"), then the board printed on the A4 printer, here the
// PDF printer, which writes its file in the home folder.
class PlanningX : public FenetresX<QuarnetE2e> {};

TEST_F(PlanningX, ADayEnteredIsStoredAndTheBoardPrintedToThePdfPrinter) {
  if (!x.ouvre(base.path() + "ecran"))
    GTEST_SKIP() << "pas de serveur X (Xvfb), de xdotool ou de gestionnaire de fenêtres (openbox) : test non joué";
  g.chemin_donnees = donnees;
  ASSERT_TRUE(CAIS_INI::ouvre_parametres());
  CAIS_INI::ecrit_parametre(210, "MARTIN Paul");
  CAIS_INI::ferme_parametres();
  // The post's A4 printer is the PDF printer, as the printer setup writes it.
  ASSERT_TRUE(CAISSE::ecrit_parametre_local(choix_printer::fiche_activation, "1"));
  ASSERT_TRUE(Module1::ecrit_reglage_local("IMP_FORM_A4", print::kPdfPrinter));
  CAISSE::ferme_fichier_local();
  const std::string maison = base.path() + "maison";
  fs::create_directories(maison);
  std::map<std::string, std::string> v = variables();
  v["HOME"] = maison;
  v["XDG_CONFIG_HOME"] = maison + "/.config";
  v["CUPS_SERVER"] = base.path() + "sans_cups";  // the PDF printer alone
  inter_logg::ferme_boite();
  v[demande_parametrage::variable_jeton] = demande_parametrage::ecrit("5928");
  pid = e2e::lance(prog, v, erreurs, "Quarnet", {});
  inter_logg::ferme_boite();
  ASSERT_TRUE(e2e::attend_que([&] { return montre("gperso"); }, std::chrono::seconds(30))) << contexte();
  photo("gperso");

  // The first day cell in view of the employee's row.
  std::optional<e2e::ElementPlan> jour;
  for (const e2e::ElementPlan& e : vue())
    if (!jour && e.genre == "cellule" && e.ecran == "gperso" && e.nom == "g1" && e.ligne == 3 && e.colonne >= 1)
      jour = e;
  ASSERT_TRUE(jour) << contexte();
  pause();
  ASSERT_TRUE(x.clique(jour->zone.centre_x(), jour->zone.centre_y()));
  // A day without a standard week asks its hours done first.
  ASSERT_TRUE(e2e::attend_que([&] { return montre("gperso1") || montre("form97"); })) << contexte();
  if (montre("form97")) {
    ASSERT_NO_FATAL_FAILURE(repond_message("heures effectuées"));
  }
  ASSERT_TRUE(e2e::attend_que([&] { return montre("gperso1"); })) << contexte();
  for (const auto& [boite, texte] :
       {std::pair{"Text10", "08:00"}, std::pair{"Text13", "17:00"}, std::pair{"Text2", "8.00"}}) {
    ASSERT_NO_FATAL_FAILURE(clique("gperso1", boite));
    ASSERT_TRUE(x.touche("ctrl+a BackSpace"));
    ASSERT_TRUE(x.tape(texte));
  }
  photo("gperso1");
  ASSERT_NO_FATAL_FAILURE(clique("gperso1", "bt_prog(0)"));
  ASSERT_TRUE(e2e::attend_que([&] { return !montre("gperso1"); })) << contexte();
  bool ecrit = false;
  for (const auto& f : fs::directory_iterator(donnees))
    if (f.path().filename().string().rfind("W_pers64.W", 0) == 0)
      ecrit = ecrit || read_all(f.path().string()).find("08:00          17:00") != std::string::npos;
  EXPECT_TRUE(ecrit) << contexte();

  ASSERT_NO_FATAL_FAILURE(clique("gperso", "bt_prog(3)"));
  ASSERT_NO_FATAL_FAILURE(repond_message("Confirmez l'impression du planning"));
  std::string pdf;
  EXPECT_TRUE(e2e::attend_que([&] {
    std::error_code ec;
    for (const auto& f : fs::directory_iterator(e2e::dossier_documents(maison), ec))
      if (f.path().extension() == ".pdf" && fs::file_size(f.path()) > 0) pdf = read_all(f.path().string());
    return !pdf.empty();
  })) << message_montre();
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
}

}  // namespace
