// The built settings program, headless, started as the till starts it: the request and its
// one-time token written by the till's writer, the token as the program's argument.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/stores/demande_parametrage.h"
#include "common/stores/inter_logg.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/sys/sys.h"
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
    inter_logg::ferme_boite();
  }
  void TearDown() override { inter_logg::ferme_boite(); }
  // Runs the program on the mailbox as it stands; its exit status (-1 past the time limit).
  int lance(const std::vector<std::string>& arguments) {
    inter_logg::ferme_boite();
    const int statut = e2e::attend(e2e::lance(prog, {{"CAISSE_SANS_ECRAN", "1"}}, erreurs, "Quarnet", arguments),
                                   std::chrono::seconds(60));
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

  // Started again with the same token: nothing left to serve.
  ASSERT_EQ(lance({jeton}), 0);
  EXPECT_NE(read_all(erreurs).find("[quarn1] hub"), std::string::npos);
}

TEST_F(QuarnetE2e, TheSameRequestWithoutItsTokenShowsTheHub) {
  ASSERT_TRUE(inter_logg::ecrit_message("GRAPH:BOUT", "2266"));
  ASSERT_EQ(lance({}), 0) << read_all(erreurs);
  EXPECT_NE(read_all(erreurs).find("[quarn1] hub"), std::string::npos) << read_all(erreurs);
  EXPECT_EQ(read_all(erreurs).find("Ce module"), std::string::npos);
  EXPECT_EQ(txt::trim(inter_logg::lit_message("GRAPH:BOUT")), "0");
}

// The article import of request 4920, ended by its "Fin": the zones saved, the till restarted
// once (here a program that is not there, so the restart is told).
TEST_F(QuarnetE2e, TheArticleImportIsShownAndItsFinRestartsTheTillOnce) {
  testsupport::write_all(prog + "Qzi-Zip.ini", "\r\n\r\n#L#caisse_absente\r\n");
  ASSERT_EQ(lance({demande_parametrage::ecrit("4920")}), 0) << read_all(erreurs);
  const std::string sortie = read_all(erreurs);
  EXPECT_NE(sortie.find("[Form15]"), std::string::npos) << sortie;
  const std::string relancee = "« caisse_absente » n'a pas pu être relancée";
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

// The hourly statistics and the hit parade, each on its request, shown and ended by its "Fin",
// which keeps the period.
TEST_F(QuarnetE2e, HourlyStatisticsAndHitParadeAreShown) {
  for (const auto& [code, ecran] : {std::pair{"4923", "[form269]"}, std::pair{"4924", "[form9]"}}) {
    SCOPED_TRACE(code);
    ASSERT_EQ(lance({demande_parametrage::ecrit(code)}), 0) << read_all(erreurs);
    EXPECT_NE(read_all(erreurs).find(ecran), std::string::npos) << read_all(erreurs);
    EXPECT_EQ(read_all(erreurs).find("[quarn1] hub"), std::string::npos);
    EXPECT_EQ(read_all(erreurs).find("Ce module"), std::string::npos) << read_all(erreurs);
  }
  EXPECT_EQ(read_all(donnees + "w_cai020.wdo").substr(39 * 20, 20), std::string(20, ' '));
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

// The inventory menu on request 8111, left by its "Fin", which ends the program.
TEST_F(QuarnetE2e, TheInventoryMenuIsShown) {
  ASSERT_EQ(lance({demande_parametrage::ecrit("8111")}), 0) << read_all(erreurs);
  EXPECT_NE(read_all(erreurs).find("[menu_invv]"), std::string::npos) << read_all(erreurs);
  EXPECT_EQ(read_all(erreurs).find("[quarn1] hub"), std::string::npos);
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
  for (int i = 0; l.ok && i < 600 && parametres.size() < 43 * 20; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    parametres = read_all(donnees + "w_cai020.wdo");
    if (parametres.size() >= 43 * 20 && parametres.substr(42 * 20, 5) != "4:01 ") parametres.clear();
  }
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

}  // namespace
