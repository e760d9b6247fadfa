// The work order of a service sold at the till: its number, its record, and the screen's
// answers to the sale; the attendance and subscription files' headers.
#include <gtest/gtest.h>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"
#include "till/services/prestati.h"
#include "till/services/verifpassa.h"

namespace {

class Prestati : public ::testing::Test {
 protected:
  testsupport::TempDir donnees;
  ui::HeadlessScope host;

  void SetUp() override {
    g = Globals{};
    g.chemin_donnees = donnees.path();
    g.fiche_article.reference = "RETOUCHE";
    g.fiche_article.designation = "Retouche pantalon";
    g.rang_client_ticket = 7;
    g.numero_ticket = 12;
    host->respond("form97", [](ui::Driver& d) { d.key(ui::vbKeyReturn); }, -1);
  }
  std::string montre(const std::string& entree, const std::function<void(ui::Driver&)>& fait) {
    g.texte_travail = entree;
    host->respond("prestati", fait);
    ui::the<prestati>().show_modal();
    return g.texte_travail;
  }
  enr_prestation bon(int n) {
    recfile::File f(fichier_donnees(prestations::nom_fichier_prestations), 1024);
    return enr_prestation::read(f, n);
  }
};

TEST_F(Prestati, SavingGivesTheNextNumberCancelDropsTheSaleAndTheTryOutSavesNothing) {
  EXPECT_EQ(montre("", [](ui::Driver& d) {
              d.control("Text1").set_text("Ourlet à 80 cm");
              d.click("bt_prog", 0);
            }),
            "{FF}000001");
  EXPECT_EQ(montre("", [](ui::Driver& d) { d.click("bt_prog", 0); }), "{FF}000002");
  EXPECT_EQ(txt::trim(bon(1).zone_tete), "2");
  const enr_prestation b = bon(prestations::premier_bon + 1);
  EXPECT_EQ(txt::trim(b.zone_tete), "7");
  EXPECT_EQ(txt::trim(txt::left(b.zone_texte, 15)), "RETOUCHE");
  EXPECT_EQ(txt::trim(txt::mid(b.zone_texte, 16, 40)), "Retouche pantalon");
  EXPECT_EQ(txt::trim(txt::mid(b.zone_texte, 56)), "Ourlet à 80 cm");
  EXPECT_EQ(b.numero_ticket, 12);

  EXPECT_EQ(montre("", [](ui::Driver& d) { d.click("bt_prog", 1); }), "#ANNU88#");
  EXPECT_EQ(montre("", [](ui::Driver& d) { d.key(ui::vbKeyEscape); }), "#ANNU88#");
  EXPECT_EQ(montre("#88#-1", [](ui::Driver& d) { d.click("bt_prog", 0); }), "");
  EXPECT_EQ(montre("#88#-1", [](ui::Driver& d) { d.click("bt_prog", 1); }), "");
  EXPECT_EQ(txt::trim(bon(1).zone_tete), "2");
}

TEST(Passages, BothFilesGetAnEmptyHeaderOnceAndKeepTheirEntries) {
  testsupport::TempDir donnees;
  g = Globals{};
  g.chemin_donnees = donnees.path();
  ASSERT_TRUE(verifpassa::ouvre_passages());
  EXPECT_EQ(verifpassa::fichier_passages().count(), 1);
  EXPECT_EQ(verifpassa::fichier_abonnements().count(), 1);
  enr_presence a;
  a.code_client = "000004";
  EXPECT_EQ(verifpassa::fichier_abonnements().append_counted(verifpassa::offset_nombre_passages, a.encode()), 1);
  ASSERT_TRUE(verifpassa::ouvre_passages());
  EXPECT_EQ(enr_presence::read(verifpassa::fichier_abonnements(), 1).rang_client, 1);
  EXPECT_EQ(enr_presence::read(verifpassa::fichier_abonnements(), 2).code_client, "000004");
  verifpassa::ferme_passages();
}

}  // namespace
