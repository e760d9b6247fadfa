// The receipt on a page printer: a cash sale with the drawer makes one job, a print that fails
// is told and not counted, and on real CUPS queues the roll's width and a queue that refuses.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "common/documents/GESENTE.h"
#include "common/peripherals/TIROIR.h"
#include "common/peripherals/ges_usb.h"
#include "platform/print/printer.h"
#include "tests/receipt/fixture.h"
#include "tests/support/cups_server.h"
#include "tests/support/pdf.h"

namespace {

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::vector<std::string> files_in(const std::string& folder) {
  std::vector<std::string> out;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(folder, ec)) out.push_back(e.path().string());
  return out;
}

class RecuPage : public RecuTest {
 protected:
  testsupport::TempDir pdf;
  void SetUp() override {
    RecuTest::SetUp();
    CAIS_INI::ecrit_parametre(90, ".");
    CAIS_INI::ecrit_parametre(22, "2");
    imprimante_page(pdf.path());
    ASSERT_EQ(ges_usb::canal(), ges_usb::Canal::page);
  }
};

// The drawer of a cash sale follows the receipt's own job: no second sheet with a ".".
TEST_F(RecuPage, CashSaleWithTheDrawerMakesOneJob) {
  CAIS_INI::ecrit_parametre(700, "1");
  TIROIR::charge_parametres_peripheriques();
  valide_especes({article("Pain de campagne", "12.15"), ligne_total("12.15", "ESP")}, "12.15", [] { return true; });

  const auto jobs = files_in(pdf.path());
  ASSERT_EQ(jobs.size(), 1u) << "the receipt, and no sheet for the drawer";
  const std::string text = testsupport::pdf_text(jobs[0], 0, 0, true);
  EXPECT_TRUE(has(text, "Pain de campagne")) << text;
  EXPECT_TRUE(has(text, "Clé : " + std::to_string(g.derniere_ligne_journal))) << text;
  EXPECT_EQ(complement().nombre_impressions, 1);
  EXPECT_EQ(bulle(), bulle_fichier_pdf()) << "no failure told";

  // A page of the receipt as a picture, kept in the build folder for the eye.
  if (const char* bin = std::getenv("CAISSE_BIN_DIR"))
    testsupport::output_of({"pdftoppm", "-png", "-r", "150", "-f", "1", "-l", "1", jobs[0], std::string(bin) + "/../recu_page"});

  // The drawer key follows no document: its "." job goes out on its own.
  g.texte_travail = "#OKT-IT#";
  GESENTE::ouvre_tiroir_caisse();
  EXPECT_EQ(files_in(pdf.path()).size(), 2u);
}

// A receipt the page printer cannot print: the balloon names the printer's failure, the copy
// is not counted, and nothing is written anywhere else.
TEST_F(RecuPage, FailedPrintIsToldAndNotCounted) {
  ecrit_ticket();
  print::set_pdf_folder(pdf.file("absent"));
  recu_texte::imprime({article("Pain", "1.20"), ligne_total("1.20", "ESP")});
  EXPECT_TRUE(has(bulle(), "Impossible d'écrire le fichier PDF")) << bulle();
  EXPECT_EQ(complement().nombre_impressions, 0);
  EXPECT_TRUE(files_in(pdf.path()).empty());

  // The same receipt printed once the printer works again is counted once.
  remet_bulle();
  print::set_pdf_folder(pdf.path());
  recu_texte::imprime({article("Pain", "1.20"), ligne_total("1.20", "ESP")});
  EXPECT_EQ(bulle(), bulle_fichier_pdf()) << "no failure told";
  EXPECT_EQ(complement().nombre_impressions, 1);
}

// The till's receipt on real CUPS queues of a print service of the test's own.
class RecuCups : public RecuPage {
 protected:
  static void SetUpTestSuite() {
    print::ensure_application();
    server = std::make_unique<testsupport::CupsServer>();
    if (server->why_not().empty())
      ready = server->add_pdf_queue("Ticket80", "Custom.80x297mm") && server->add_pdf_queue("Refus", "A4") &&
              server->reject("Refus") && server->add_pdf_queue("Suspendue", "A4") && server->disable("Suspendue");
  }
  static void TearDownTestSuite() {
    print::select(print::kPdfPrinter);
    server.reset();
  }
  void SetUp() override {
    if (!server->why_not().empty()) GTEST_SKIP() << "Pas de service d'impression de test : " << server->why_not();
    ASSERT_TRUE(ready);
    RecuPage::SetUp();
  }
  static std::unique_ptr<testsupport::CupsServer> server;
  static bool ready;
};

std::unique_ptr<testsupport::CupsServer> RecuCups::server;
bool RecuCups::ready = false;

TEST_F(RecuCups, ReceiptOnARollQueueIsTheRollsWidth) {
  ecrit_ticket();
  ASSERT_TRUE(print::select("Ticket80"));
  recu_texte::imprime({article("Pain", "1.20"), ligne_total("1.20", "ESP")});
  EXPECT_EQ(bulle(), "");
  const std::string job = server->pdf("Ticket80", 30);
  ASSERT_NE(job, "") << server->log();
  const auto sizes = testsupport::pdf_page_sizes(job);
  ASSERT_EQ(sizes.size(), 1u);
  const auto [w, h] = sizes[0];
  EXPECT_NEAR(w, 80 / 25.4 * 72, 2) << "80 mm";
  EXPECT_LT(h, 297 / 25.4 * 72 - 20) << "cut under the receipt";
  EXPECT_EQ(complement().nombre_impressions, 1);
}

TEST_F(RecuCups, RefusingQueueIsToldNotCountedNotSentElsewhere) {
  ecrit_ticket();
  ASSERT_TRUE(print::select("Refus"));
  recu_texte::imprime({article("Pain", "1.20"), ligne_total("1.20", "ESP")});
  EXPECT_TRUE(has(bulle(), "L'imprimante « Refus » refuse les travaux")) << bulle();
  EXPECT_EQ(complement().nombre_impressions, 0);
  EXPECT_TRUE(files_in(pdf.path()).empty());
  EXPECT_FALSE(has(server->log(), "Refus ")) << server->log();
  EXPECT_EQ(server->pdf("Refus", 1), "");
}

// A stopped queue: the cashier is told the printer is stopped, the copy is not counted and no
// job waits there to come out later.
TEST_F(RecuCups, StoppedQueueIsToldAndNotCounted) {
  ecrit_ticket();
  ASSERT_TRUE(print::select("Suspendue"));
  recu_texte::imprime({article("Pain", "1.20"), ligne_total("1.20", "ESP")});
  EXPECT_TRUE(has(bulle(), "L'imprimante « Suspendue » est arrêtée")) << bulle();
  EXPECT_EQ(complement().nombre_impressions, 0);
  EXPECT_FALSE(has(server->log(), "Suspendue ")) << server->log();
}

}  // namespace

// With graphic tickets (switch 160) the validated sale prints the graphic ticket on the page
// printer, once, and counts it.
TEST_F(RecuPage, GraphicTicketOfAValidatedSale) {
  m_switchi::ecrit_switch(160, 1);
  valide_especes({article("Pain de campagne", "12.15"), ligne_total("12.15", "ESP")}, "12.15", [] { return true; });
  const auto jobs = files_in(pdf.path());
  ASSERT_EQ(jobs.size(), 1u);
  const std::string text = testsupport::pdf_text(jobs[0]);
  EXPECT_TRUE(has(text, "Pain de campagne")) << text;
  EXPECT_TRUE(has(text, "Clé d'enregistrement : " + std::to_string(g.derniere_ligne_journal))) << text;
  EXPECT_EQ(complement().nombre_impressions, 1);
}
