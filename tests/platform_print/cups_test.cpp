// The page printer on real CUPS queues of a print service of the test's own: the queue's
// default paper, the printer list and default, a queue that refuses jobs, a service that is gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/print/printer.h"
#include "tests/support/cups_server.h"
#include "tests/support/pdf.h"

namespace {

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class CupsQueues : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    print::ensure_application();
    server = std::make_unique<testsupport::CupsServer>();
    if (!server->why_not().empty()) return;
    ready = server->add_pdf_queue("Caisse80", "Custom.80x297mm") && server->add_pdf_queue("Bureau", "A4") &&
            server->add_pdf_queue("Ferme", "A4") && server->reject("Ferme");
  }
  static void TearDownTestSuite() { server.reset(); }
  void SetUp() override {
    if (!server->why_not().empty()) GTEST_SKIP() << "Pas de service d'impression de test : " << server->why_not();
    ASSERT_TRUE(ready) << "les files d'attente de test n'ont pas pu être créées";
  }

  static std::unique_ptr<testsupport::CupsServer> server;
  static bool ready;
};

std::unique_ptr<testsupport::CupsServer> CupsQueues::server;
bool CupsQueues::ready = false;

TEST_F(CupsQueues, QueuesAreListedAndARollQueuePrintsOnItsRoll) {
  const auto list = print::printers();
  for (const char* q : {"Caisse80", "Bureau", "Ferme", print::kPdfPrinter})
    EXPECT_NE(std::find(list.begin(), list.end(), q), list.end()) << q;

  ASSERT_TRUE(print::select("caisse80"));
  print::Printer& p = print::current();
  // The printable width is the roll's, less the queue's own margins.
  EXPECT_GT(p.page_width(), 60 / 25.4 * 1440);
  EXPECT_LE(p.page_width(), 80 / 25.4 * 1440);
  p.set_font_name("Courier New");
  p.set_font_size(9);
  for (const char* l : {"BOULANGERIE DU COIN", "Pain          1.20", "Clé : 2 - ABCDEF", "Merci, à bientôt"})
    p.print(l);
  ASSERT_TRUE(p.end_doc()) << p.error();
  EXPECT_TRUE(p.sent());

  const std::string pdf = server->pdf("Caisse80", 30);
  ASSERT_NE(pdf, "") << server->log();
  const auto sizes = testsupport::pdf_page_sizes(pdf);
  ASSERT_EQ(sizes.size(), 1u) << "one page";
  const auto [w, h] = sizes[0];
  EXPECT_NEAR(w, 80 / 25.4 * 72, 2) << "80 mm wide";
  EXPECT_LT(h, 40 / 25.4 * 72) << "as long as its four lines, not the 297 mm of the queue's paper";
}

// A queue that refuses jobs: the failure names the printer and the reason, and nothing is
// printed anywhere, neither on another queue nor in a file.
TEST_F(CupsQueues, RefusingQueueIsToldAndNothingGoesElsewhere) {
  testsupport::TempDir pdf_folder;
  print::set_pdf_folder(pdf_folder.path());
  ASSERT_TRUE(print::select("Ferme"));
  print::Printer& p = print::current();
  p.print("Ticket perdu ?");
  EXPECT_FALSE(p.end_doc());
  EXPECT_TRUE(has(p.error(), "« Ferme » refuse les travaux")) << p.error();
  EXPECT_FALSE(p.sent());
  EXPECT_EQ(server->pdf("Ferme", 2), "");
  EXPECT_FALSE(has(server->log(), "Ferme ")) << "no job taken: " << server->log();
  EXPECT_TRUE(std::filesystem::is_empty(pdf_folder.path()));
}

// The service gone: the list holds the PDF printer alone, there is no default printer, and a
// queue chosen before fails with a message instead of printing to a file.
TEST_F(CupsQueues, StoppedServiceLeavesNoDefaultAndFailsTheQueue) {
  ASSERT_TRUE(print::select("Bureau"));
  server->stop();
  const auto list = print::printers();
  EXPECT_EQ(list, std::vector<std::string>{print::kPdfPrinter});
  EXPECT_EQ(print::default_printer(), "");
  print::Printer& p = print::current();
  p.print("Ticket");
  EXPECT_FALSE(p.end_doc());
  EXPECT_TRUE(has(p.error(), "« Bureau »")) << p.error();
  EXPECT_TRUE(has(p.error(), "n'est pas imprimé")) << p.error();
}

}  // namespace
