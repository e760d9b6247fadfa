// A program folder and a data folder of their own, a fixed day (05-03-2024), the headless host
// answering the message box as each test says, and the sales screen's calls to the sale entry
// and the payment watched.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/framework/bbignote_commandes.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"
#include "till/sales_screen/branche_ecran_vente.h"
#include "till/sales_screen/formcais1.h"
#include "till/toolbox/form2.h"

struct Message {
  std::string texte;
  int mode;
  bool image;   // the picture beside the text is shown
  bool masque;  // the entry hides what is typed
};

class EcranVente : public ::testing::Test {
 protected:
  testsupport::TempDir prog, donnees;
  ui::HeadlessScope host;
  std::vector<Message> messages;
  // How the message box answers: by default its first button (Enter).
  std::function<void(ui::Driver&)> reponse = [](ui::Driver& d) { d.key(ui::vbKeyReturn); };
  // What the sales screen asked of the sale entry and the payment, in order.
  std::vector<std::string> appels;
  formcais1& f = ui::the<formcais1>();

  void SetUp() override {
    g = Globals{};
    g.chemin_programme = prog.path();
    g.chemin_donnees = donnees.path();
    dates::set_clock([] { return dates::DateTime{dates::Date{2024, 3, 5}, 10, 20, 30}; });
    CAIS_INI::ferme_parametres();
    CAISSE::ferme_fichier_local();
    for (int n = 0; n < m_switchi::nombre_switchs; ++n) m_switchi::ecrit_switch(n, 0);
    CAISSE::services_session() = {};
    host->respond("form97", [this](ui::Driver& d) {
      messages.push_back({g.msg_texte, g.msg_reponse, d.visible("Image4"),
                          !static_cast<ui::TextBox&>(d.control("Text2")).password_char().empty()});
      reponse(d);
    }, -1);
    branche_ecran_vente();
    formcais1::services() = {
        [this] { appels.push_back("analyse:" + g.saisie); },
        [this] { appels.push_back("totaux"); },
        [this] { appels.push_back("valide"); },
        [this] { appels.push_back("fidelite"); },
        [this] { appels.push_back("afficheur:" + g.montant_affiche); },
    };
  }

  void TearDown() override {
    ui::the<form2>().unload();
    f.unload();
    bbignote::ferme_commandes_programmables();
    CAIS_INI::ferme_parametres();
    CAISSE::ferme_fichier_local();
    dates::set_clock(nullptr);
  }

  // Shows the sales screen; `preparer` false skips the one-time preparation.
  void ouvre(bool preparer = true) {
    g.preparation_faite = preparer ? 0 : -1;
    f.unload();
    f.show();
  }

  std::string param(int n) { return CAIS_INI::lit_parametre(n); }
  static std::string p20(const std::string& v) { return v + std::string(20 - v.size(), ' '); }
  void touches(std::initializer_list<int> codes) {
    for (int c : codes) f.traite_touche_saisie(c);
  }
};

// The display end of a serial line: the port opens the device end, the test reads here.
struct Pty {
  Pty() {
    master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0) device = ptsname(master);
  }
  ~Pty() {
    if (master >= 0) close(master);
  }
  std::string lit(int ms = 300) {
    std::string out;
    for (;;) {
      pollfd p{master, POLLIN, 0};
      if (poll(&p, 1, out.empty() ? ms : 30) <= 0) break;
      char buf[256];
      const ssize_t n = ::read(master, buf, sizeof buf);
      if (n <= 0) break;
      out.append(buf, static_cast<size_t>(n));
    }
    return out;
  }
  int master = -1;
  std::string device;
};
