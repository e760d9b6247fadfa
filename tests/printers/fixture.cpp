/*
 * Gives each printer test a post of its own, with stores in temporary folders, a clock held at
 * 10:00 on 5 March 2024 and three callbacks standing in for the printer platform. The code under
 * test reads `installed` and `default_printer` through those callbacks, and the names it makes
 * current pile up in `made_current`. SetUp opens the stores before a test can call set_role or
 * set_redirection, which write to them. TearDown puts the real platform and clock back, since both
 * outlive the fixture object.
 */
#include "tests/printers/fixture.h"

#include <cstdio>
#include <filesystem>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/peripherals/icc.h"
#include "common/printers/choix_printer.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/Module1.h"
#include "common/stores/m_switchi.h"
#include "platform/print/printer.h"

void PrintersTest::SetUp() {
  print::ensure_application();
  // Globals outlive a test, so role indexes left by the previous one are wiped before the paths
  // are filled in.
  g = Globals{};
  g.chemin_programme = program.path();
  g.chemin_donnees = data.path();
  ASSERT_TRUE(CAIS_INI::ouvre_parametres());
  m_switchi::ouvre_switchs();
  m_switchi::charge_switchs();
  ASSERT_TRUE(CAISSE::ouvre_fichier_local());
  dates::set_clock([] { return dates::DateTime{{2024, 3, 5}, 10, 0, 0}; });
  print::set_pdf_folder(pdf.path());
  print::select(print::kPdfPrinter);
  choix_printer::plateforme() = {
      [this] { return installed; },
      [this] { return default_printer; },
      [this](const std::string& name) {
        // Logged before the name is compared, so made-up printers such as "Cuisine" count as made
        // current while printing stays on the PDF printer.
        made_current.push_back(name);
        if (name == print::kPdfPrinter) print::select(name);
        return true;
      }};
  forget_list();
}

void PrintersTest::TearDown() {
  // A responder still queued means an expected window never opened, which fails the test.
  for (const char* form : {"form97", "gesimpr", "redirimp"})
    EXPECT_EQ(host->pending_responders(form), 0) << form << " was not shown";
  choix_printer::plateforme_reelle();
  forget_list();
  CAIS_INI::ferme_parametres();
  CAISSE::ferme_fichier_local();
  dates::set_clock(nullptr);
}

void PrintersTest::install(std::vector<std::string> names, std::string default_name) {
  installed = std::move(names);
  default_printer = std::move(default_name);
}

void PrintersTest::forget_list() { ressources().CbPrinters.clear(); }

void PrintersTest::set_redirection(const std::string& record_99) {
  ASSERT_TRUE(CAISSE::ecrit_parametre_local(choix_printer::fiche_activation, record_99));
}

void PrintersTest::set_role(const std::string& key, const std::string& name) {
  ASSERT_TRUE(Module1::ecrit_reglage_local(key, name));
}

int PrintersTest::pdf_count() const {
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator(pdf.path()))
    if (e.path().extension() == ".pdf") ++n;
  return n;
}

std::string PrintersTest::last_pdf_text() const {
  const std::string file = print::current().output_file();
  if (file.empty()) return "";
  std::string out;
  if (FILE* p = popen(("pdftotext -layout '" + file + "' -").c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
  }
  return out;
}

void answer(ui::Headless& host, const std::string& expected, int button) {
  // Both values are captured by copy because the responder runs after answer() has returned.
  host.respond("form97", [expected, button](ui::Driver& d) {
    if (!expected.empty()) {
      EXPECT_EQ(d.caption("text1"), expected);
    }
    d.click("bt_prog", button);
  });
}
