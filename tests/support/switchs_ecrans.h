// Every screen of a program's registry left by its way out while another program saved the
// switches: each screen opens on a data folder, another process then changes every switch of
// "switch63.wdo" and saves it, this program reads a switch (as every program does at use), and
// Escape presses the screen's way out, which saves what the screen holds. A screen that writes
// back a switch as it showed it at opening undoes the other program's save.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <exception>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/posts/fin_programme.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAISSE.h"
#include "common/stores/m_switchi.h"
#include "platform/ui/headless.h"

namespace testsupport {

// The 1000 characters of switches of the data folder's file.
inline std::string zone_switchs() {
  std::ifstream in(fichier_donnees(m_switchi::nom_fichier_switchs), std::ios::binary);
  std::string r(enr_switchs::size, '\0');
  in.read(r.data(), static_cast<std::streamsize>(r.size()));
  return r.substr(24, 1000);
}

// Another program's save of every switch changed (0 or blank to 1, any other value to 0); the
// switches it wrote.
inline std::string autre_programme_change_tout() {
  const pid_t autre = fork();
  if (autre == 0) {
    bool ok = m_switchi::charge_switchs();
    for (int n = 0; n < m_switchi::nombre_switchs; ++n)
      m_switchi::ecrit_switch(n, m_switchi::lit_switch(n) != 0 ? 0 : 1);
    ok = m_switchi::sauve_switchs() && ok;
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  waitpid(autre, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const std::string zone = zone_switchs();
  // This program reads its switches at use: it takes the other's save in within its look-again
  // interval.
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  const int attendu = static_cast<int>(txt::val(zone.substr(0, 2)));
  while (m_switchi::lit_switch(0) != attendu && std::chrono::steady_clock::now() < limite)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(m_switchi::lit_switch(0), attendu) << "the other program's save is not read within 5 s";
  return zone;
}

// For each screen of the registry shown modally and left by Escape: the switches its end put back
// over the other program's save ("" for none), by number. Screens that are not shown modally, or
// that stop on something the walk does not give, are not in the result.
inline std::map<std::string, std::string> switchs_defaits_par_les_ecrans(ui::Headless& host) {
  std::map<std::string, std::string> defaits;
  // A message is acknowledged by its default button, a question without one by Escape.
  host.respond(
      "form97",
      [](ui::Driver& d) {
        d.key(ui::vbKeyReturn);
        if (d.form().loaded()) d.key(ui::vbKeyEscape);
      },
      -1);
  for (const std::string& nom : CAISSE::ecrans_enregistres()) {
    if (!m_switchi::charge_switchs()) {
      ADD_FAILURE() << "switch63.wdo cannot be read before " << nom;
      break;
    }
    // Shared with the responder: one left unused (the screen not shown modally) may answer a
    // later showing of that screen.
    const auto ecrits = std::make_shared<std::string>();
    host.respond(nom, [ecrits](ui::Driver& d) {
      *ecrits = autre_programme_change_tout();
      d.key(ui::vbKeyEscape);
    });
    fin_programme::reinitialise();
    bool vu = true;
    try {
      CAISSE::montre_ecran_enregistre(nom);
    } catch (const std::exception&) {
      vu = false;
    }
    if (!vu || ecrits->empty()) continue;
    const std::string apres = zone_switchs();
    std::string liste;
    for (int n = 0; n < m_switchi::nombre_switchs; ++n)
      if (txt::val(apres.substr(2 * static_cast<size_t>(n), 2)) !=
          txt::val(ecrits->substr(2 * static_cast<size_t>(n), 2)))
        liste += " " + std::to_string(n);
    defaits[nom] = liste;
  }
  fin_programme::reinitialise();
  return defaits;
}

}  // namespace testsupport
