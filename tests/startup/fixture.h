// A program folder whose "wfichdir.wdo" names a data folder holding only its check file, the
// headless host answering every start-up screen (and noting it), a fixed day.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/base/cp1252.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "till/startup/Form1.h"
#include "common/startup/demarrage.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "common/stores/reparation.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"
#include "till/sales_screen/formcais1.h"

struct Vu {
  std::string ecran;
  std::string texte;  // visible text, or g.texte_travail for infotxt and gesress
  bool image_clignotante = false;
};

class Demarrage : public ::testing::Test {
 protected:
  testsupport::TempDir prog, donnees;
  ui::HeadlessScope host;
  std::vector<Vu> vus;
  std::vector<std::string> reparations;
  // How form97 is answered (Enter by default).
  std::function<void(ui::Driver&)> reponse_form97 = [](ui::Driver& d) { d.key(ui::vbKeyReturn); };
  // How infotxt is answered (its end button by default).
  std::function<void(ui::Driver&)> reponse_infotxt = [](ui::Driver& d) { d.click("Command1"); };
  // How the connection screen is answered (its cancel by default).
  std::function<void(ui::Driver&)> reponse_gesress = [](ui::Driver& d) { d.click("bt_prog", 1); };
  static constexpr dates::Date jour{2024, 3, 5};

  void SetUp() override {
    g = Globals{};
    g.chemin_programme = prog.path();
    g.chemin_donnees = donnees.path();
    g.preparation_faite = -1;  // the sales screen's preparation is the session's, tested there
    dates::set_clock([] { return dates::DateTime{jour, 10, 20, 30}; });
    for (int n = 0; n < m_switchi::nombre_switchs; ++n) m_switchi::ecrit_switch(n, 0);
    regle_signale_reparation([this](const std::string& t) { reparations.push_back(t); });
    demarrage::services() = {};
    demarrage::dossier_donnees_defaut().clear();
    host->respond("form97", [this](ui::Driver& d) {
      vus.push_back({"form97", g.msg_texte, d.visible("Image4")});
      reponse_form97(d);
    }, -1);
    for (const char* nom : {"infotxt", "gesress"})
      host->respond(nom, [this, nom](ui::Driver& d) {
        vus.push_back({nom, g.texte_travail});
        (std::string(nom) == "infotxt" ? reponse_infotxt : reponse_gesress)(d);
      }, -1);
    host->respond("xtransit", [this](ui::Driver& d) {
      vus.push_back({"xtransit", g.texte_travail});
      d.click("bt_prog", 0);
    }, -1);
    recfile::File(donnees.file("W_Kq4123.WDO"), 20).write(1, "#INTY#0");
    testsupport::write_all(prog.file("wfichdir.wdo"), donnees.path() + "\r\n");
  }

  void TearDown() override {
    ui::the<formcais1>().unload();
    demarrage::ferme_fichiers();
    regle_signale_reparation(nullptr);
    dates::set_clock(nullptr);
  }

  // Runs the start-up; true when it reached the sales screen.
  bool demarre() {
    vus.clear();
    ui::the<formcais1>().unload();
    ui::the<Form1>().load_form();
    return !ui::the<Form1>().arrete() && ui::the<formcais1>().loaded();
  }

  std::string param(int n) { return CAIS_INI::lit_parametre(n); }
  static std::string p20(const std::string& v) { return v + std::string(20 - v.size(), ' '); }
  int vus_de(const std::string& ecran) const {
    int n = 0;
    for (auto& v : vus) n += v.ecran == ecran;
    return n;
  }
};
