// A data folder and a program folder with the parameter file open, the headless host, the PDF
// printer recording, and the message box answered from a list.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "common/base/globals.h"
#include "common/datafiles/GES_CLI.h"
#include "common/stores/CAIS_INI.h"
#include "platform/print/printer.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"

class DossierEtiquettes : public ::testing::Test {
 protected:
  ui::HeadlessScope host;
  testsupport::TempDir donnees, programme, pdf;
  std::vector<std::string> messages;

  void SetUp() override {
    g = Globals{};
    g.chemin_donnees = donnees.path();
    g.chemin_programme = programme.path();
    ASSERT_TRUE(CAIS_INI::ouvre_parametres());
    print::ensure_application();
    print::set_pdf_folder(pdf.path());
    ASSERT_TRUE(print::select(print::kPdfPrinter));
    print::current().set_recording(true);
  }
  void TearDown() override {
    print::current().set_recording(false);
    print::current().set_orientation(print::Orientation::portrait);
    GES_CLI::fichier_clients().close();
    CAIS_INI::ferme_parametres();
    g = Globals{};
  }

  // Answers the next showings of the message box, keeping their texts: "oui" / "non" press those
  // buttons, any other text is typed into the entry (when shown) and validated.
  void repond(std::vector<std::string> reponses) {
    auto suite = std::make_shared<std::deque<std::string>>(reponses.begin(), reponses.end());
    host->respond("form97", [this, suite](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      const std::string r = suite->empty() ? "" : suite->front();
      if (!suite->empty()) suite->pop_front();
      if (r == "oui") d.click("bt_prog", 6);
      else if (r == "non") d.click("bt_prog", 4);
      else {
        if (d.visible("Text2")) d.control("Text2").set_text(r);
        d.key(ui::vbKeyReturn);
      }
    }, static_cast<int>(reponses.size()));
  }

  static std::vector<print::Drawn> dessins(print::Drawn::Kind k) {
    std::vector<print::Drawn> v;
    for (const print::Drawn& d : print::current().recorded())
      if (d.kind == k) v.push_back(d);
    return v;
  }
};
