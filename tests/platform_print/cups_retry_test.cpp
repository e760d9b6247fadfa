// The default printer when the print service was down at the program's first print: a later
// document asks the service again and prints on its default queue, without a restart. A program
// of its own, so that the printing layer's default printer is first made here.
#include <gtest/gtest.h>

#include "platform/print/printer.h"
#include "tests/support/cups_server.h"
#include "tests/support/pdf.h"

TEST(CupsRetry, ServiceDownAtTheFirstPrintIsAskedAgainAtTheNext) {
  print::ensure_application();
  testsupport::CupsServer server;
  if (!server.why_not().empty()) GTEST_SKIP() << "Pas de service d'impression de test : " << server.why_not();
  ASSERT_TRUE(server.add_raw_queue("Brut80", "oe_80x297mm_80x297mm"));
  ASSERT_TRUE(server.set_default("Brut80"));
  server.stop();

  print::Printer& p = print::current();
  EXPECT_EQ(p.device_name(), "");
  p.print("Ticket 1");
  EXPECT_FALSE(p.end_doc());
  // The service is named, not "no printer installed", which would send a technician the wrong way.
  EXPECT_NE(p.error().find("Le service d'impression (CUPS) ne répond pas"), std::string::npos) << p.error();

  ASSERT_TRUE(server.restart());
  p.print("Ticket 2");
  ASSERT_TRUE(p.end_doc()) << p.error();
  EXPECT_EQ(p.device_name(), "Brut80");
  const auto jobs = server.job_files();
  ASSERT_EQ(jobs.size(), 1u);
  const auto sizes = testsupport::pdf_page_sizes(jobs[0]);
  ASSERT_EQ(sizes.size(), 1u);
  EXPECT_NEAR(sizes[0].first, 80 / 25.4 * 72, 2) << "on the queue's own paper";
}
