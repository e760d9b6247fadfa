// The staff planning over a new data folder on 15-03-2024: the parameter file with a few
// operators, every message box answered in order (a typed text, "\x1b" Escape, "#NON#" the "Non"
// button), and the repairs told noted.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/reparation.h"
#include "platform/ui/headless.h"
#include "settings/staff_planning/Module4.h"
#include "settings/staff_planning/geperso0.h"
#include "settings/staff_planning/gperso.h"
#include "settings/staff_planning/gperso1.h"
#include "settings/staff_planning/gperso2.h"
#include "platform/print/printer.h"
#include "tests/support/tempdir.h"

class Planning : public ::testing::Test {
 protected:
  testsupport::TempDir donnees, programme;
  ui::HeadlessScope host;
  std::vector<std::string> messages;
  std::deque<std::string> reponses;
  std::vector<std::string> reparations;

  void SetUp() override {
    g = Globals{};
    g.chemin_donnees = donnees.path();
    g.chemin_programme = programme.path();
    CAIS_INI::ferme_parametres();
    CAIS_INI::ouvre_parametres();
    CAIS_INI::ecrit_parametre(210, "MARTIN Paul");
    CAIS_INI::ecrit_parametre(211, "DUPONT Jean");
    horloge(dates::Date{2024, 3, 15});
    regle_signale_reparation([this](const std::string& t) { reparations.push_back(t); });
    CAISSE::enregistre_ecran("gperso2", [] { ui::the<gperso2>().show_modal(); });
    host->respond("form97", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      const std::string r = reponses.empty() ? "" : reponses.front();
      if (!reponses.empty()) reponses.pop_front();
      if (r == "\x1b") {
        d.key(ui::vbKeyEscape);
      } else if (r == "#NON#") {
        d.click("bt_prog", 4);
      } else {
        if (d.visible("Text2")) d.control("Text2").set_text(r);
        d.key(ui::vbKeyReturn);
      }
    }, -1);
  }
  void TearDown() override {
    CAISSE::enregistre_ecran("gperso2", nullptr);
    print::current().set_recording(false);
    print::current().set_orientation(print::Orientation::portrait);
    for (ui::Form* f : {static_cast<ui::Form*>(&ui::the<gperso1>()), static_cast<ui::Form*>(&ui::the<gperso2>()),
                        static_cast<ui::Form*>(&ui::the<gperso>())})
      if (f->loaded()) f->unload();
    geperso0::ferme_fichiers_planning();
    Module4::fichier_personnel().close();
    CAIS_INI::ferme_parametres();
    dates::set_clock(nullptr);
    regle_signale_reparation(nullptr);
  }

  static void horloge(dates::Date jour) {
    dates::set_clock([jour] { return dates::DateTime{jour, 10, 0, 0}; });
  }

  // The board shown as the program shows it; `geste` runs on it while it waits, then "Fin".
  void planning(const std::function<void(gperso&)>& geste) {
    host->respond("gperso", [geste](ui::Driver& d) {
      gperso& p = static_cast<gperso&>(d.form());
      geste(p);
      if (p.loaded()) d.click("bt_prog", 0);
    });
    ui::the<gperso>().show_modal();
  }
  // The day entry opened from a click on `row`, `col`, with `geste` run on it (which closes it).
  void ouvre_jour(gperso& p, int row, int col, const std::function<void(gperso1&)>& geste) {
    host->respond("gperso1", [geste](ui::Driver& d) {
      gperso1& j = static_cast<gperso1&>(d.form());
      geste(j);
      if (j.loaded()) j.unload();
    });
    p.g1.click_cell(row, col);
  }

  // Documents go to the PDF printer, recorded.
  void imprimante() {
    print::ensure_application();
    print::set_pdf_folder(programme.path());
    ASSERT_TRUE(print::select(print::kPdfPrinter));
    print::current().set_recording(true);
  }
  // A day of employee k written into the year file of 2024.
  void jour(int k, int d, const std::function<void(enr_planning_personnel&)>& change) {
    recfile::File f(donnees.file("W_pers64.W24"), 1024);
    enr_planning_personnel j = enr_planning_personnel::read(f, 400L * k + d);
    change(j);
    j.write(f, 400L * k + d);
  }

  std::string fichier(const std::string& nom) const { return testsupport::read_all(donnees.file(nom)); }
  // Record n of a file of the data folder.
  std::string enregistrement(const std::string& nom, int longueur, long n) const {
    recfile::File f(donnees.file(nom), longueur);
    return f.read(n);
  }
  std::string parametre(int n) const { return recfile::get_text(enregistrement("W_pepar9.wdo", 20, n), 0, 20); }
};
