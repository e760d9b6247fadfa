// A post for the printer roles' tests: program and data folders, the stores open, the headless
// host, a fixed clock, and a printer list of the test's own in place of the installed printers.
// Making a printer current is logged; the PDF printer is also really selected, and it is the
// printer every document ends on, so what is printed can be read back from its files.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/picture/picture.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"
#include "tests/support/images.h"

class PrintersTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The printers "installed" from now on (the list itself is built once per run, as the till
  // builds it, unless forget_list() is called).
  void install(std::vector<std::string> names, std::string default_name = "");
  void forget_list();
  // The printer made current last ("" when none was).
  std::string current() const { return made_current.empty() ? "" : made_current.back(); }
  // Per-post record 99 and the per-post store.
  void set_redirection(const std::string& record_99);
  void set_role(const std::string& key, const std::string& name);

  // PDF files printed so far and the text of the last one (pdftotext -layout).
  int pdf_count() const;
  std::string last_pdf_text() const;

  testsupport::TempDir program, data, pdf;
  ui::HeadlessScope host;
  std::vector<std::string> installed;
  std::string default_printer;
  std::vector<std::string> made_current;
};

// Answers the next message box: checks its text when `expected` is not empty, then clicks
// button `button` (6 Oui, 4 Non).
void answer(ui::Headless& host, const std::string& expected, int button);
