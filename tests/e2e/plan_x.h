// The program's windows on an X screen as its plan shows them, for the whole-program tests that
// click through the window system: a control found by its name or its caption, what it shows, a
// click on it once in view, a message box answered, and what the window manager was told of a window.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "common/base/text.h"
#include "tests/e2e/ecran_x.h"
#include "tests/support/tempdir.h"

namespace e2e {

class PlanX {
 public:
  PlanX(const EcranX& x, std::string plan, std::string erreurs)
      : x_(x), plan_(std::move(plan)), erreurs_(std::move(erreurs)) {}

  std::vector<ElementPlan> vue() const { return lit_plan(plan_); }
  std::vector<std::string> fenetres() const { return e2e::fenetres(plan_); }
  // The window of this screen, as the plan shows it.
  std::optional<ElementPlan> fenetre(const std::string& ecran) const {
    for (const ElementPlan& e : vue())
      if (e.genre == "fenetre" && e.ecran == ecran) return e;
    return std::nullopt;
  }
  // A control (or, with a row, a grid cell) of a screen, as the plan shows it.
  std::optional<ElementPlan> element(const std::string& ecran, const std::string& nom, int ligne = -1,
                                     int colonne = -1) const {
    for (const ElementPlan& e : vue())
      if (e.ecran == ecran && e.nom == nom && (ligne < 0 ? e.genre == "controle" : e.genre == "cellule") &&
          e.ligne == ligne && e.colonne == colonne)
        return e;
    return std::nullopt;
  }
  std::string texte(const std::string& ecran, const std::string& nom) const {
    const auto e = element(ecran, nom);
    return e ? txt::trim(e->texte) : "(absent)";
  }
  bool montre(const std::string& ecran) const {
    for (const std::string& f : fenetres())
      if (f == ecran) return true;
    return false;
  }
  std::string erreurs() const { return testsupport::read_all(erreurs_); }

  // A click on a control or a grid cell once it is in view.
  void clique(const std::string& ecran, const std::string& nom, int ligne = -1, int colonne = -1) const {
    std::optional<ElementPlan> e;
    ASSERT_TRUE(attend_que([&] { return (e = element(ecran, nom, ligne, colonne)).has_value(); }))
        << ecran << " " << nom << "\n"
        << erreurs();
    ASSERT_TRUE(x_.clique(e->zone.centre_x(), e->zone.centre_y()));
  }
  // A click on the control of the screen that shows this caption.
  void clique_libelle(const std::string& ecran, const std::string& libelle) const {
    std::optional<ElementPlan> e;
    ASSERT_TRUE(attend_que([&] {
      for (const ElementPlan& c : vue())
        if (c.genre == "controle" && c.ecran == ecran && txt::trim(c.texte) == libelle) return (e = c).has_value();
      return false;
    })) << ecran
        << " \"" << libelle << "\"\n"
        << erreurs();
    ASSERT_TRUE(x_.clique(e->zone.centre_x(), e->zone.centre_y()));
  }
  // Answers the message box that shows `question` (a part of it) by its button.
  void repond(const std::string& question, const std::string& bouton) const {
    ASSERT_TRUE(attend_que([&] { return texte("form97", "text1").find(question) != std::string::npos; }))
        << question << "\n"
        << texte("form97", "text1") << erreurs();
    // The box drawn whole before its button is clicked.
    attend_stable([&] { return plan_fixe(plan_); }, std::chrono::milliseconds(150), std::chrono::seconds(3));
    ASSERT_NO_FATAL_FAILURE(clique_libelle("form97", bouton));
    ASSERT_TRUE(attend_que([&] { return texte("form97", "text1").find(question) == std::string::npos; }))
        << question;
  }

  // What the window manager reads of the shown window of this caption: its type, the acts it
  // allows and the Motif hints (xprop's lines), empty when no such window is shown.
  std::string proprietes_fenetre(const std::string& titre) const {
    std::string id = x_.sortie_de("xdotool search --onlyvisible --name '^" + titre + "$'");
    id = id.substr(0, id.find('\n'));
    if (id.empty()) return "";
    return x_.sortie_de("xprop -id " + id + " _NET_WM_WINDOW_TYPE _NET_WM_ALLOWED_ACTIONS _MOTIF_WM_HINTS");
  }

 private:
  const EcranX& x_;
  std::string plan_, erreurs_;
};

// The window of this caption shows the window manager no minimise or maximise box. Titled, it
// is a dialog whose Motif hints list neither box nor act, and the manager offers no maximising
// (a fixed size); frameless, the manager draws nothing on it. (Openbox keeps its own minimise
// act on every window but menus and tool bars, whatever the hints say: that act is not checked.)
inline void verifie_dialogue(const PlanX& vue, const EcranX& x, const std::string& titre, bool titree) {
  std::string p;
  ASSERT_TRUE(e2e::attend_que([&] { return (p = vue.proprietes_fenetre(titre)).find("ALLOWED") != std::string::npos; }))
      << titre << "\n"
      << x.fenetres_visibles();
  unsigned long drapeaux = 0, actes = 0, decors = 0;
  const size_t m = p.find("_MOTIF_WM_HINTS) = ");
  ASSERT_NE(m, std::string::npos) << titre << "\n" << p;
  ASSERT_EQ(std::sscanf(p.c_str() + m + 19, "%lx, %lx, %lx", &drapeaux, &actes, &decors), 3) << p;
  constexpr unsigned long actes_donnes = 1, decors_donnes = 2, tous = 1, reduire = 0x8, agrandir = 0x10,
                          boite_reduire = 0x20, boite_agrandir = 0x40;
  EXPECT_TRUE(drapeaux & decors_donnes) << titre << "\n" << p;
  if (!titree) {
    EXPECT_EQ(decors, 0u) << titre << " : un cadre\n" << p;
    return;
  }
  EXPECT_EQ(decors & (tous | boite_reduire | boite_agrandir), 0u) << titre << "\n" << p;
  EXPECT_TRUE(drapeaux & actes_donnes) << titre << " : tous les actes permis\n" << p;
  EXPECT_EQ(actes & (tous | reduire | agrandir), 0u) << titre << "\n" << p;
  EXPECT_EQ(p.find("_NET_WM_ACTION_MAXIMIZE"), std::string::npos) << titre << "\n" << p;
  EXPECT_NE(p.find("= _NET_WM_WINDOW_TYPE_DIALOG"), std::string::npos) << titre << "\n" << p;
}

}  // namespace e2e
