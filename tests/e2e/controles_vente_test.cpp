// The sales screen's controls as a cashier finds them, in real windows: the quick-key mode switch
// is a control one sees, clicked on its caption or its face, and its choice is still there after
// a restart; a quick key's long name stands inside its key, and an empty key shows its plain face.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "common/base/text.h"
#include "tests/e2e/dossier_vente.h"
#include "tests/e2e/ecran_x.h"
#include "tests/e2e/plan_x.h"

namespace {

using testsupport::read_all;

class ControlesVente : public e2e::VenteComplete {
 protected:
  e2e::SessionX session;
  e2e::EcranX& x = session.x;
  pid_t& pid = session.pid;
  const std::string plan = base.file("plan.txt");
  e2e::PlanX vue{x, plan, erreurs};

  bool seul_ecran_vente() const { return vue.fenetres() == std::vector<std::string>{"formcais1"}; }
  void lance() {
    session.lance(prog, plan, erreurs);
    ASSERT_TRUE(e2e::attend_que([&] { return seul_ecran_vente(); }, std::chrono::seconds(40))) << read_all(erreurs);
  }
};

TEST_F(ControlesVente, TheQuickKeyModeSwitchIsSeenClickedOnItsCaptionAndKeptAfterARestart) {
  if (!x.ouvre(base.path() + "ecran"))
    GTEST_SKIP() << "pas de serveur X (Xvfb), de xdotool ou de gestionnaire de fenêtres (openbox) : test non joué";
  ASSERT_NO_FATAL_FAILURE(prepare({{32, "0"}, {88, "1"}}));
  ASSERT_NO_FATAL_FAILURE(lance());
  ASSERT_EQ(vue.texte("formcais1", "li_fonccc"), "Tch>Familles");
  // The switch's face is drawn where it takes clicks.
  const auto face = vue.element("formcais1", "Image1");
  const auto zone = vue.element("formcais1", "Label3");
  ASSERT_TRUE(face) << "la face du changement de mode n'est pas dessinée";
  ASSERT_TRUE(zone);
  EXPECT_TRUE(face->zone.x <= zone->zone.centre_x() && zone->zone.centre_x() < face->zone.x + face->zone.l &&
              face->zone.y <= zone->zone.centre_y() && zone->zone.centre_y() < face->zone.y + face->zone.h);
  // The mode's face above its caption (the caption's own change aside).
  const auto face_mode = [&] {
    const auto e = vue.element("formcais1", "Image_fonc"), legende = vue.element("formcais1", "li_fonccc");
    if (!e || !legende || legende->zone.y <= e->zone.y) return std::vector<uint32_t>{};
    return x.pixels({e->zone.x, e->zone.y, e->zone.l, legende->zone.y - e->zone.y});
  };
  // A click on what reads "Tch>Familles", then one on the switch's face: each switches, and the
  // next start shows the mode chosen (the window given the keyboard first: a click that only
  // activates it is lost).
  for (const auto& [cible, mode] : {std::pair{"li_fonccc", "Tch>Rapides"}, {"Label3", "Tch>Familles"}}) {
    SCOPED_TRACE(cible);
    x.donne_clavier("Brelun Caisse");
    const std::vector<uint32_t> avant = face_mode();
    ASSERT_FALSE(avant.empty());
    ASSERT_NO_FATAL_FAILURE(vue.clique("formcais1", cible));
    ASSERT_TRUE(e2e::attend_que([&, m = mode] { return vue.texte("formcais1", "li_fonccc") == m; }))
        << vue.texte("formcais1", "li_fonccc");
    // The mode's face under the caption shows it too: its picture changes with the mode.
    EXPECT_TRUE(e2e::attend_que([&] { return face_mode() != avant; })) << "la face du mode ne change pas";
    x.garde_image(std::string("mode_touches_") + mode);
    e2e::arrete(pid);
    ASSERT_NO_FATAL_FAILURE(lance());
    EXPECT_EQ(vue.texte("formcais1", "li_fonccc"), mode);
  }
}

// A quick key whose name takes more lines than its key holds at the keys' size: on the family's
// page its name stands inside its key (smaller, wrapped at its words).
TEST_F(ControlesVente, AQuickKeysLongNameStandsInsideItsKey) {
  if (!x.ouvre(base.path() + "ecran"))
    GTEST_SKIP() << "pas de serveur X (Xvfb), de xdotool ou de gestionnaire de fenêtres (openbox) : test non joué";
  ASSERT_NO_FATAL_FAILURE(prepare({{32, "0"}, {88, "1"}}));
  const std::string nom_long = "PAIN AUX CEREALES ET GRAINES DE LIN";
  ASSERT_NO_FATAL_FAILURE(e2e::ecrit_touche_rapide(donnees, "a", 1, "X1234", nom_long));
  ASSERT_NO_FATAL_FAILURE(lance());
  x.donne_clavier("Brelun Caisse");
  ASSERT_NO_FATAL_FAILURE(vue.clique("formcais1", "btt_rap(0)"));
  ASSERT_TRUE(e2e::attend_que([&] { return vue.texte("formcais1", "btrap(0)") == nom_long; }))
      << vue.texte("formcais1", "btrap(0)");
  e2e::attend_stable([&] { return e2e::plan_fixe(plan); });
  x.garde_image("touche_rapide_longue");
  const auto face = vue.element("formcais1", "btraf(0)"), nom = vue.element("formcais1", "btrap(0)");
  ASSERT_TRUE(face && nom);
  const e2e::Zone a = face->zone, b = nom->zone;
  EXPECT_TRUE(b.x >= a.x && b.y >= a.y && b.x + b.l <= a.x + a.l && b.y + b.h <= a.y + a.h)
      << "le nom déborde de sa touche : " << b.x << "," << b.y << " " << b.l << "x" << b.h << " dans " << a.x << ","
      << a.y << " " << a.l << "x" << a.h;
  // The keys after it are empty: each shows its plain face, with no box for a name inside it (no
  // white, no frame line within its raised edges).
  for (int k = 1; k <= 2; ++k) {
    const auto vide = vue.element("formcais1", "btraf(" + std::to_string(k) + ")");
    ASSERT_TRUE(vide) << k;
    const e2e::Zone z = vide->zone;
    const std::vector<uint32_t> p = x.pixels({z.x + 6, z.y + 6, z.l - 12, z.h - 12});
    ASSERT_FALSE(p.empty());
    const long marques = std::count_if(p.begin(), p.end(), [](uint32_t v) {
      const int r = v >> 16 & 0xFF, g = v >> 8 & 0xFF, b = v & 0xFF;
      return (r > 245 && g > 245 && b > 245) || r + g + b < 3 * 170;
    });
    EXPECT_EQ(marques, 0) << "la touche vide " << k << " montre une case de nom";
  }
}

}  // namespace
