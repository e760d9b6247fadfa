// The walk of a program's screen registry at the door: every registered name shown by a user
// holding no right, each screen stopped at its door before it loads (nothing of it runs), the
// right it declares asked of that user, who types a wrong technical password. For each name: the
// first screen it reaches, the right asked, whether the door refused it, and the refusal
// events ("C6") it wrote.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "common/base/globals.h"
#include "common/session/CAISSE_session.h"
#include "common/users/droits_ecrans.h"
#include "platform/ui/entry.h"
#include "platform/ui/headless.h"
#include "tests/support/evenements.h"

namespace testsupport {

struct PorteEcran {
  std::string nom;                 // the registered name
  std::string ecran;               // the first screen it reaches at the door, "" for none
  int droit = 0;                   // the right that screen declares
  bool refuse = false;             // the door kept it closed
  bool charge = false;             // the screen loaded all the same
  std::vector<std::string> refus;  // the "C6" events written meanwhile
};

// The walk; `host` answers the technical password's question with a wrong one. The program's own
// check must be installed (its wiring does it; without one every screen opens); it is given
// back afterwards.
// A route to screens: its name, and what it does (shows a registered name, runs a menu entry...).
struct Route {
  std::string nom;
  std::function<void()> suit;
};

inline std::vector<PorteEcran> parcourt_portes(ui::Headless& host, const std::vector<Route>& routes) {
  struct Arret {};
  const auto porte = ui::entry_check();
  PorteEcran* courant = nullptr;
  ui::Form* atteint = nullptr;
  bool question = false;  // the door asks its question: the dialogs it shows open
  ui::set_entry_check([&](ui::Form& f) {
    if (question || courant == nullptr) return true;
    if (courant->ecran.empty()) {
      courant->ecran = f.name();
      courant->droit = droits_ecrans::droit(f.name());
      atteint = &f;
    }
    // A screen without a right would open: the walk stops it here, unloaded.
    if (droits_ecrans::droit(f.name()) == 0) throw Arret{};
    question = true;
    const bool ouvre = !porte || porte(f);
    question = false;
    if (&f == atteint) courant->refuse = !ouvre;
    return ouvre;
  });
  host.respond(
      "form97",
      [](ui::Driver& d) {
        if (d.visible("Text2")) d.control("Text2").set_text("Faux1234");
        d.key(ui::vbKeyReturn);
      },
      -1);
  std::vector<PorteEcran> r;
  for (const Route& route : routes) {
    PorteEcran p;
    p.nom = route.nom;
    courant = &p;
    atteint = nullptr;
    const size_t avant = messages_evenements("C6").size();
    g.droits_utilisateur = std::string(60, '0');
    try {
      route.suit();
    } catch (...) {
      // Stopped at a door without a right, or a screen that needs more than this walk gives.
    }
    courant = nullptr;
    question = false;
    if (atteint) p.charge = atteint->loaded();
    if (atteint && atteint->loaded()) atteint->unload();
    const std::vector<std::string> c6 = messages_evenements("C6");
    p.refus.assign(c6.begin() + static_cast<long>(std::min(avant, c6.size())), c6.end());
    r.push_back(p);
  }
  ui::set_entry_check(porte);
  // The list, so that a new screen that changes prices or settings without a right is seen.
  for (const PorteEcran& p : r)
    std::cout << "  " << p.nom << " -> " << (p.ecran.empty() ? "(aucun écran)" : p.ecran) << " : "
              << (p.droit ? "droit " + std::to_string(p.droit) : std::string("aucun droit")) << '\n';
  return r;
}

// Every name of the program's registry, shown by name.
inline std::vector<Route> routes_du_registre() {
  std::vector<Route> r;
  for (const std::string& nom : CAISSE::ecrans_enregistres())
    r.push_back({nom, [nom] { CAISSE::montre_ecran_enregistre(nom); }});
  return r;
}

// The screens the walk found declaring a right, each checked: refused at its door, never loaded,
// with the event "C6" naming its right and user `u`.
inline std::set<std::string> ecrans_refuses(const std::vector<PorteEcran>& portes, int u) {
  std::set<std::string> refuses;
  for (const PorteEcran& p : portes) {
    if (p.droit == 0) continue;
    SCOPED_TRACE(p.nom + " -> " + p.ecran);
    EXPECT_TRUE(p.refuse);
    EXPECT_FALSE(p.charge);
    const std::string attendu = "Droit " + std::to_string(p.droit) + " refusé à l'utilisateur " + (u < 10 ? "0" : "") +
                                std::to_string(u) + " : ";
    EXPECT_TRUE(!p.refus.empty() && p.refus.back().rfind(attendu, 0) == 0) << attendu;
    refuses.insert(p.ecran);
  }
  return refuses;
}

}  // namespace testsupport
