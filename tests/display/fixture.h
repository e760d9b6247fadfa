// A program folder and a data folder of their own, the stores closed between tests, a fixed
// date, the headless host, and a pseudo-terminal standing for the pole display's port.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "platform/serial/serial.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"

// The display end of a serial line: the port opens the device end, the test reads here.
struct Pty {
  Pty() {
    master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0) device = ptsname(master);
  }
  ~Pty() { ferme(); }
  void ferme() {
    if (master >= 0) close(master);
    master = -1;
  }
  // What arrived within `ms` (returns as soon as something came and the line went quiet).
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

class DisplayTest : public ::testing::Test {
 protected:
  testsupport::TempDir prog, data;
  ui::HeadlessScope host;

  void SetUp() override {
    g = Globals{};
    g.chemin_programme = prog.path();
    g.chemin_donnees = data.path();
    CAIS_INI::ferme_parametres();
    CAISSE::ferme_fichier_local();
    for (int n = 0; n < m_switchi::nombre_switchs; ++n) m_switchi::ecrit_switch(n, 0);
    au(15, 3, 2024);
  }
  void TearDown() override {
    CAIS_INI::ferme_parametres();
    CAISSE::ferme_fichier_local();
    dates::set_clock(nullptr);
  }
  static void au(int jour, int mois, int annee) {
    dates::set_clock([=] { return dates::DateTime{dates::Date{annee, mois, jour}, 10, 0, 0}; });
  }
};
