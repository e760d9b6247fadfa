// The page printer on real CUPS queues of a print service of the test's own: the queue's
// default paper, the printer list and default, a queue that refuses jobs, a service that is gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <memory>
#include <sstream>
#include <thread>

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
            server->add_pdf_queue("Ferme", "A4") && server->reject("Ferme") &&
            server->add_raw_queue("Brut80", "oe_80x297mm_80x297mm") && server->add_pdf_queue("Arret", "A4") &&
            server->disable("Arret");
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

constexpr double kPointsPerMm = 72 / 25.4;
constexpr double kTwipsPerMm = 1440 / 25.4;

// The documents the service took from `before` on.
std::vector<std::string> jobs_since(const std::vector<std::string>& all, size_t before) {
  return std::vector<std::string>(all.begin() + static_cast<long>(std::min(before, all.size())), all.end());
}

// The paper each job of the queue asked for, from the service's page log (a job is logged once
// printed), waiting up to 30 s for `count` of them.
std::vector<std::string> media_logged(const testsupport::CupsServer& server, const std::string& queue, size_t count) {
  std::vector<std::string> out;
  for (int tries = 0; tries < 300; ++tries) {
    out.clear();
    std::istringstream log(server.log());
    for (std::string line; std::getline(log, line);) {
      if (line.rfind(queue + " ", 0) != 0) continue;
      std::istringstream words(line);
      std::vector<std::string> w{std::istream_iterator<std::string>(words), {}};
      if (w.size() >= 2) out.push_back(w[w.size() - 2]);
    }
    if (out.size() >= count) return out;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return out;
}

// A queue without a driver prints on its media-default, here an 80 mm roll, and its borderless
// sides keep 4 mm; so does an A4 queue whose driver reports no margins.
TEST_F(CupsQueues, RawQueueTakesItsMediaDefaultAndBorderlessSidesKeepFourMillimetres) {
  struct Case {
    const char* queue;
    double width_mm;
    bool roll;
  };
  for (const Case& c : {Case{"Brut80", 80, true}, Case{"Bureau", 210, false}}) {
    SCOPED_TRACE(c.queue);
    ASSERT_TRUE(print::select(c.queue));
    print::Printer& p = print::current();
    EXPECT_NEAR(p.page_width(), (c.width_mm - 8) * kTwipsPerMm, 2);
    p.set_font_name("Courier New");
    p.set_font_size(9);
    const size_t before = server->job_files().size();
    p.print("TICKET");
    p.print("Pain          1.20");
    ASSERT_TRUE(p.end_doc()) << p.error();
    const auto jobs = jobs_since(server->job_files(), before);
    ASSERT_EQ(jobs.size(), 1u);
    const auto sizes = testsupport::pdf_page_sizes(jobs[0]);
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_NEAR(sizes[0].first, c.width_mm * kPointsPerMm, 2);
    if (c.roll) EXPECT_LT(sizes[0].second, 40 * kPointsPerMm) << "a roll's page is as long as its text";
    else EXPECT_NEAR(sizes[0].second, 297 * kPointsPerMm, 2);
    const auto words = testsupport::pdf_words(jobs[0], 1);
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(words[0].text, "TICKET");
    EXPECT_NEAR(words[0].x_min, 4 * kPointsPerMm, 1) << "4 mm from the left edge";
    EXPECT_NEAR(words[0].y_min, 4 * kPointsPerMm, 2) << "4 mm from the top edge";
  }
}

// A document longer than the roll's paper: each page goes as a job as long as its own text and
// ends 5 mm below its last ink, where the printer cuts; no page is stretched to another's length.
TEST_F(CupsQueues, RollPagesGoAsJobsOfTheirOwnLengthEachWithItsFeed) {
  ASSERT_TRUE(print::select("Caisse80"));
  print::Printer& p = print::current();
  p.set_font_name("Courier New");
  p.set_font_size(9);
  const size_t before = server->job_files().size();
  for (int b = 1; b <= 40; ++b) {
    for (int l = 1; l <= 3 + b % 4; ++l) p.print("Ticket " + std::to_string(b) + " ligne " + std::to_string(l));
    p.allow_break();
  }
  const int pages = p.page();
  ASSERT_GT(pages, 2);
  const size_t logged = media_logged(*server, "Caisse80", 0).size();
  ASSERT_TRUE(p.end_doc()) << p.error();
  const auto jobs = jobs_since(server->job_files(), before);
  const auto media = media_logged(*server, "Caisse80", logged + jobs.size());
  ASSERT_EQ(media.size(), logged + jobs.size()) << server->log();
  int pages_sent = 0;
  double last_length = 0;
  for (size_t j = 0; j < jobs.size(); ++j) {
    const std::string& job = jobs[j];
    const auto sizes = testsupport::pdf_page_sizes(job);
    // The job asks for paper as long as its pages, all of one length.
    double w = 0, h = 0;
    ASSERT_EQ(std::sscanf(media[logged + j].c_str(), "Custom.%lfx%lfmm", &w, &h), 2) << media[logged + j];
    for (size_t k = 0; k < sizes.size(); ++k) {
      EXPECT_NEAR(sizes[k].second, h * kPointsPerMm, 1) << media[logged + j];
      ++pages_sent;
      EXPECT_NEAR(sizes[k].first, 80 * kPointsPerMm, 2);
      EXPECT_LE(sizes[k].second, 297 * kPointsPerMm + 1);
      double ink = 0;
      for (const auto& w : testsupport::pdf_words(job, static_cast<int>(k) + 1)) ink = std::max(ink, w.y_max);
      EXPECT_NEAR(sizes[k].second - ink, 5 * kPointsPerMm, 3) << job << " page " << k + 1;
      last_length = sizes[k].second;
    }
  }
  EXPECT_EQ(pages_sent, pages);
  EXPECT_LT(last_length, 200 * kPointsPerMm) << "the last page is as long as its own text";
  EXPECT_NE(server->pdf("Caisse80", 30), "") << server->log();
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

// A stopped (disabled) queue would take the job and print it only once started again: the
// failure is told and no job is left waiting there.
TEST_F(CupsQueues, StoppedQueueIsToldAndTakesNoJob) {
  ASSERT_TRUE(print::select("Arret"));
  print::Printer& p = print::current();
  p.print("Ticket en attente ?");
  EXPECT_FALSE(p.end_doc());
  EXPECT_TRUE(has(p.error(), "L'imprimante « Arret » est arrêtée")) << p.error();
  EXPECT_TRUE(has(p.error(), "n'est pas imprimé")) << p.error();
  EXPECT_FALSE(p.sent());
  EXPECT_FALSE(has(server->log(), "Arret ")) << server->log();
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
  // A printer taken at a start without the service (no default): the service is named, not
  // "no printer installed".
  print::Printer sans_service("");
  sans_service.print("Ticket");
  EXPECT_FALSE(sans_service.end_doc());
  EXPECT_TRUE(has(sans_service.error(), "Le service d'impression (CUPS) ne répond pas")) << sans_service.error();
}

}  // namespace
