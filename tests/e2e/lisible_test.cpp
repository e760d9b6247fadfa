// What the till shows stays readable in real windows: the amount display keeps its lit segments
// across a visit to the tools menu, and the plan of the windows tells a picture shown as the
// generic stand-in, so that every whole-day test catches one.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "common/base/recfile.h"
#include "common/base/text.h"
#include "tests/e2e/dossier_vente.h"
#include "tests/e2e/ecran_x.h"

namespace {

using namespace e2e;  // the sale tests' folder, program runs and file helpers

// The plan's line of a picture drawn as the stand-in is reported with its window, its control
// and the picture it stands for; a control drawn with its own picture is not.
TEST(PlanDesFenetres, APictureShownAsTheStandInIsReported) {
  testsupport::TempDir dossier;
  const std::string plan = dossier.file("plan.txt");
  write_all(plan,
            "fenetre\tformcais1\tBrelun Caisse\t0\t0\t1280\t1024\n"
            "controle\tformcais1\tImage3\t10\t10\t32\t32\t\n"
            "controle\tclotcaiss\tg1\t100\t100\t600\t400\t\n"
            "remplacee\tclotcaiss\tg1\t110\t130\t40\t30\ticone 89\n");
  EXPECT_EQ(hors_de_place(lit_plan(plan), {0, 0, 1280, 1024}), "image de remplacement clotcaiss g1 (icone 89)\n");
}

// The grocery's till in real windows at 1280x1024, without receipts nor change window.
class Lisible : public VenteComplete {
 protected:
  SessionX session;
  EcranX& x = session.x;
  const std::string plan = base.file("plan.txt");
  int images = 0;

  std::vector<std::string> ecrans() const { return fenetres(plan); }
  bool seul(const std::string& ecran) const { return ecrans() == std::vector<std::string>{ecran}; }
  std::optional<ElementPlan> controle(const std::string& ecran, const std::string& nom) const {
    for (const ElementPlan& e : lit_plan(plan))
      if (e.genre == "controle" && e.ecran == ecran && e.nom == nom) return e;
    return std::nullopt;
  }
  std::string texte(const std::string& ecran, const std::string& nom) const {
    const auto e = controle(ecran, nom);
    return e ? txt::trim(e->texte) : "(absent)";
  }
  void garde(const std::string& nom) {
    // Drawn in its place: the plan, written again at each change, still.
    attend_stable([&] { return plan_fixe(plan); });
    x.garde_image("lisible_" + std::to_string(++images) + "_" + nom);
    std::string lignes;
    for (const ElementPlan& e : lit_plan(plan))
      if (e.genre == "fenetre" || e.nom.rfind("ccb", 0) == 0)
        lignes += e.ecran + " " + e.nom + " " + std::to_string(e.zone.x) + "," + std::to_string(e.zone.y) + " " +
                  std::to_string(e.zone.l) + "x" + std::to_string(e.zone.h) + "\n";
    EXPECT_EQ(hors_de_place(lit_plan(plan), x.taille()), "") << nom << "\n" << lignes;
  }
  void active_vente() { x.donne_clavier("Brelun Caisse"); }
  void vend_baguette() {
    active_vente();
    ASSERT_TRUE(x.tape(code_barre));
    ASSERT_TRUE(x.touche("Return"));
    ASSERT_TRUE(attend_que([&] { return texte("formcais1", "ppu2") == "1.20"; })) << texte("formcais1", "ppu2");
  }
  long lignes_journal() const {
    recfile::File j(recfile::resolve(donnees + "W_CAI028.WDO"), 192);
    return j.is_open() ? j.count() - 1 : 0;
  }
  // The points of the amount display lit in the segments' green, inside its green edge.
  long points_verts() const {
    const auto e = controle("formcais1", "affiledd");
    if (!e) return 0;
    const Zone dedans{e->zone.x + 5, e->zone.y + 5, e->zone.l - 10, e->zone.h - 10};
    const std::vector<uint32_t> p = x.pixels(dedans);
    return std::count_if(p.begin(), p.end(), [](uint32_t v) {
      const int r = v >> 16 & 0xFF, g = v >> 8 & 0xFF, b = v & 0xFF;
      return g > 200 && r < 180 && b < 200;
    });
  }
};

// One sale paid, the tools menu opened (Alt+F9) and left (Escape): the next ticket's amount is lit
// on the display as the first one was, not a black box.
TEST_F(Lisible, TheAmountDisplayStaysLitAfterTheToolsMenu) {
  if (!x.ouvre(base.path() + "ecran", true, 1280, 1024))
    GTEST_SKIP() << "pas de serveur X (Xvfb), de xdotool ou de gestionnaire de fenêtres (openbox) : test non joué";
  ASSERT_NO_FATAL_FAILURE(prepare({{32, "0"}}));
  session.lance(prog, plan, erreurs);
  ASSERT_TRUE(attend_que([&] { return seul("formcais1"); }, std::chrono::seconds(40))) << read_all(erreurs);

  ASSERT_NO_FATAL_FAILURE(vend_baguette());
  ASSERT_TRUE(attend_que([&] { return points_verts() > 0; })) << "le premier montant n'est pas affiché";
  garde("premiere_vente");
  ASSERT_TRUE(x.touche("F3"));
  ASSERT_TRUE(attend_que([&] { return lignes_journal() >= 2; })) << read_all(erreurs);
  ASSERT_TRUE(attend_que([&] { return seul("formcais1"); })) << read_all(erreurs);

  active_vente();
  ASSERT_TRUE(x.touche("alt+F9"));
  ASSERT_TRUE(attend_que([&] { return seul("form2"); })) << read_all(erreurs);
  garde("outils");
  ASSERT_TRUE(x.touche("Escape"));
  ASSERT_TRUE(attend_que([&] { return seul("formcais1"); }, std::chrono::seconds(20))) << read_all(erreurs);

  ASSERT_NO_FATAL_FAILURE(vend_baguette());
  EXPECT_TRUE(attend_que([&] { return points_verts() > 0; })) << "l'afficheur reste noir après le menu des outils";
  garde("deuxieme_vente");
}

// The tools menu opened and left while the window manager, slowed down, has not yet shown it: the
// program shows the menu in place of the sales screen, the keyboard is on no window until the
// manager maps the menu. The Escape sent then waits for the menu to hold the keyboard, and
// closes it.
TEST_F(Lisible, AKeyForAWindowTheManagerHasNotShownYetWaitsForIt) {
  if (!x.ouvre(base.path() + "ecran", true, 1280, 1024))
    GTEST_SKIP() << "pas de serveur X (Xvfb), de xdotool ou de gestionnaire de fenêtres (openbox) : test non joué";
  ASSERT_NO_FATAL_FAILURE(prepare({{32, "0"}}));
  session.lance(prog, plan, erreurs);
  ASSERT_TRUE(attend_que([&] { return seul("formcais1"); }, std::chrono::seconds(40))) << read_all(erreurs);
  active_vente();
  const pid_t gestionnaire = x.gestionnaire();
  ASSERT_GT(gestionnaire, 0);
  ASSERT_EQ(kill(gestionnaire, SIGSTOP), 0);
  ASSERT_TRUE(x.touche("alt+F9"));
  ASSERT_TRUE(attend_que([&] { return seul("form2"); })) << read_all(erreurs);
  // The manager goes on half a second after the key is on its way: that lag is the fault's, not
  // a wait.
  std::atomic<bool> envoi{false};
  std::thread reprise([&envoi, gestionnaire] {
    attend_que([&envoi] { return envoi.load(); });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    kill(gestionnaire, SIGCONT);
  });
  envoi = true;
  const bool envoyee = x.touche("Escape");
  reprise.join();
  ASSERT_TRUE(envoyee);
  EXPECT_TRUE(attend_que([&] { return seul("formcais1"); }, std::chrono::seconds(20)))
      << "l'Échap envoyé au menu des outils s'est perdu\n"
      << x.fenetres_visibles() << read_all(erreurs);
}

// The till at the shop's screen size, 1280x1024 or 1920x1080: the sales screen and the tools
// menu cover the whole screen as the X server places them, the change window of a cash payment
// and the exit dialog stand whole and centred over it; each picture is kept.
class LisibleTaille : public Lisible, public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  const int l = GetParam().first, h = GetParam().second;
  std::string taille() const { return std::to_string(l) + "x" + std::to_string(h); }
  // The X server's place of the shown window whose caption starts with `titre`.
  std::optional<Zone> place_x(const std::string& titre) const {
    for (const EcranX::FenetreX& f : x.fenetres_empilees())
      if (f.nom.rfind(titre, 0) == 0) return f.zone;
    return std::nullopt;
  }
  void couvre_l_ecran(const std::string& titre) const {
    std::optional<Zone> z;
    EXPECT_TRUE(attend_que([&] {
      z = place_x(titre);
      return z && z->x == 0 && z->y == 0 && z->l == l && z->h == h;
    })) << titre
        << " : "
        << (z ? std::to_string(z->x) + "," + std::to_string(z->y) + " " + std::to_string(z->l) + "x" +
                    std::to_string(z->h)
              : std::string("absente"))
        << " sur un écran " << taille();
  }
};

TEST_P(LisibleTaille, TheSalesScreenAndTheToolsMenuCoverTheScreen) {
  if (!x.ouvre(base.path() + "ecran", true, l, h))
    GTEST_SKIP() << "pas de serveur X (Xvfb), de xdotool ou de gestionnaire de fenêtres (openbox) : test non joué";
  ASSERT_NO_FATAL_FAILURE(prepare({{32, "1"}, {20, "0"}}));  // a change window, no receipt
  session.lance(prog, plan, erreurs);
  ASSERT_TRUE(attend_que([&] { return seul("formcais1"); }, std::chrono::seconds(40))) << read_all(erreurs);
  couvre_l_ecran("Brelun Caisse");
  garde("vente_" + taille());

  ASSERT_NO_FATAL_FAILURE(vend_baguette());
  ASSERT_TRUE(x.touche("F3"));
  ASSERT_TRUE(attend_que([&] {
    return ecrans() == std::vector<std::string>{"formcais1", "Form14"};
  })) << read_all(erreurs);
  ASSERT_TRUE(x.attend_clavier("Rendu de Monnaie"));
  garde("rendu_" + taille());
  ASSERT_TRUE(x.tape("5"));
  ASSERT_TRUE(x.touche("Return"));
  ASSERT_TRUE(attend_que([&] { return lignes_journal() >= 2; })) << read_all(erreurs);
  ASSERT_TRUE(attend_que([&] { return seul("formcais1"); })) << read_all(erreurs);
  garde("apres_especes_" + taille());

  active_vente();
  ASSERT_TRUE(x.touche("alt+F9"));
  ASSERT_TRUE(attend_que([&] { return seul("form2"); })) << read_all(erreurs);
  couvre_l_ecran("Menu Outils");
  garde("outils_" + taille());
  ASSERT_TRUE(x.touche("Escape"));
  ASSERT_TRUE(attend_que([&] { return seul("formcais1"); }, std::chrono::seconds(20))) << read_all(erreurs);

  // The exit dialog (Escape on the sales screen), centred over it at one factor.
  active_vente();
  ASSERT_TRUE(x.touche("Escape"));
  ASSERT_TRUE(attend_que([&] {
    return ecrans() == std::vector<std::string>{"formcais1", "sortilog"};
  })) << read_all(erreurs);
  garde("sortie_" + taille());
  ASSERT_TRUE(x.touche("Escape"));
  ASSERT_TRUE(attend_que([&] { return seul("formcais1"); }, std::chrono::seconds(20))) << read_all(erreurs);
}

INSTANTIATE_TEST_SUITE_P(Ecrans, LisibleTaille, ::testing::Values(std::pair{1280, 1024}, std::pair{1920, 1080}),
                         [](const auto& i) {
                           return std::to_string(i.param.first) + "x" + std::to_string(i.param.second);
                         });

}  // namespace
