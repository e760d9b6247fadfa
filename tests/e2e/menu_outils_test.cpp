// Every entry of the tools menu opened once in real windows from an empty sales screen: the window
// it opens is checked on the screen (inside it, centred on the till), then closed (Escape, or its
// close box), back to the menu; no entry ends the till or lets a screen's fault through (the
// program writes each one it caught on standard error). The month and year ends are left out.
// The menu is walked in parts, each its own CTest entry with its own screen and folder. Over a
// ticket being rung up the menu does not open. The keys of the function panel (F9), with and
// without a ticket, and the entries of the imports and exports menu and of the articles menu are
// walked the same way.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "common/framework/bbignote_commandes.h"
#include "common/framework/ligne_commande.h"
#include "tests/e2e/dossier_vente.h"
#include "tests/e2e/ecran_x.h"

namespace {

using e2e::ElementPlan;
using testsupport::read_all;

// A slice of a group's entries, in the menu's order: [debut, fin).
struct Partie {
  const char* nom;
  int groupe;
  int debut, fin;
};

constexpr Partie parties[] = {
    {"VentesJournaux", 0, 0, 99},  {"ArticlesStock1", 1, 0, 9}, {"ArticlesStock2", 1, 9, 17},
    {"ArticlesStock3", 1, 17, 99}, {"Clients", 2, 0, 99},       {"BonsCartes", 3, 0, 99},
    {"Rapports1", 4, 0, 11},       {"Rapports2", 4, 11, 99},    {"Configuration1", 6, 0, 8},
    {"Configuration2", 6, 8, 99},  {"Clotures", 5, 0, 99},      {"Maintenance", 7, 0, 99},
};

// Left out: the month and year ends, which close the period, and "Archives des Dossiers", which
// hands the till over to the archiving program and ends it by design.
bool laissee(const std::string& entree) {
  return entree == "Clôturer un mois" || entree == "Clôturer une année" || entree == "Archives des Dossiers";
}

constexpr const char* suite_entrees = "Suite de la liste >>>";

// The till in real windows and the helpers of a walk through its menus.
class MenuReel : public e2e::VenteComplete {
 protected:
  e2e::SessionX session;
  e2e::EcranX& x = session.x;
  pid_t& pid = session.pid;
  const std::string plan = base.file("plan.txt");

  std::vector<std::string> fenetres() const { return e2e::fenetres(plan); }
  std::string liste_fenetres() const {
    std::string f;
    for (const std::string& e : fenetres()) f += e + " ";
    return f;
  }
  std::string texte(const std::string& ecran, const std::string& nom) const {
    for (const ElementPlan& e : e2e::lit_plan(plan))
      if (e.genre == "controle" && e.ecran == ecran && e.nom == nom) return txt::trim(e.texte);
    return "(absent)";
  }
  bool en_vie() const { return waitpid(pid, nullptr, WNOHANG) == 0; }
  bool seul_ecran_vente() const { return fenetres() == std::vector<std::string>{"formcais1"}; }
  bool menu() const {
    std::vector<std::string> f = fenetres();
    std::sort(f.begin(), f.end());
    return f == std::vector<std::string>{"form2"} || f == std::vector<std::string>{"form2", "formcais1"};
  }
  bool lance_caisse() {
    session.lance(prog, plan, erreurs);
    return e2e::attend_que([&] { return seul_ecran_vente(); }, std::chrono::seconds(40));
  }
  void active_vente() { x.donne_clavier("Brelun Caisse"); }
  bool clique(const std::string& ecran, const std::string& nom) const {
    for (const ElementPlan& e : e2e::lit_plan(plan))
      if (e.genre == "controle" && e.ecran == ecran && e.nom == nom)
        return x.clique(e.zone.centre_x(), e.zone.centre_y());
    return false;
  }
  // The button of the menu showing this caption, if the menu shows it.
  std::string bouton_nomme(const std::string& libelle) const {
    for (const ElementPlan& e : e2e::lit_plan(plan))
      if (e.genre == "controle" && e.ecran == "form2" && e.nom.rfind("entree(", 0) == 0 &&
          txt::trim(e.texte) == libelle)
        return e.nom;
    return "";
  }
  // The entries' captions of the group's page shown, the page arrow left out.
  std::vector<std::string> entrees_montrees() const {
    std::vector<std::string> out;
    for (int i = 0; i < 18; ++i) {
      const std::string t = texte("form2", "entree(" + std::to_string(i) + ")");
      if (t == "(absent)") break;
      if (t != suite_entrees) out.push_back(t);
    }
    return out;
  }

  // The tools menu shown on the group given.
  void ouvre_groupe(int groupe) {
    if (!menu()) {
      active_vente();
      ASSERT_TRUE(x.touche("alt+F9"));
      ASSERT_TRUE(e2e::attend_que([&] { return menu() && texte("form2", "entree(0)") != "(absent)"; }))
          << liste_fenetres() << texte("form97", "text1") << read_all(erreurs);
    }
    const std::string groupe_nom = "menu_groupe(" + std::to_string(groupe) + ")";
    ASSERT_TRUE(clique("form2", groupe_nom));
  }
  // Clicks the entry of that caption, turning the group's pages until it shows.
  void clique_entree(int groupe, const std::string& libelle) {
    ASSERT_NO_FATAL_FAILURE(ouvre_groupe(groupe));
    for (int page = 0; page < 4; ++page) {
      // The page is drawn once it shows the entry or its arrow to the next page (a slow machine
      // may take seconds to draw the menu back).
      ASSERT_TRUE(
          e2e::attend_que([&] { return !bouton_nomme(libelle).empty() || !bouton_nomme(suite_entrees).empty(); },
                          std::chrono::seconds(10)))
          << libelle << " absent du menu : " << liste_fenetres();
      if (!bouton_nomme(libelle).empty()) {
        ASSERT_TRUE(clique("form2", bouton_nomme(libelle)));
        return;
      }
      const std::string premiere = texte("form2", "entree(0)");
      ASSERT_TRUE(clique("form2", bouton_nomme(suite_entrees)));
      e2e::attend_que([&] { return texte("form2", "entree(0)") != premiere; }, std::chrono::seconds(3));
    }
    FAIL() << libelle << " absent du menu";
  }
  // Every caption of the group, over its pages.
  std::vector<std::string> entrees_du_groupe(int groupe) {
    std::vector<std::string> toutes;
    [&] {
      ASSERT_NO_FATAL_FAILURE(ouvre_groupe(groupe));
      std::string page_avant;
      for (int page = 0; page < 4; ++page) {
        std::vector<std::string> vues;
        // The page is drawn once two readings agree and it is no longer the page turned.
        ASSERT_TRUE(e2e::attend_que(
            [&] {
              std::vector<std::string> a = entrees_montrees();
              if (a.empty() || a.front() == page_avant || a != vues) {
                vues = a;
                return false;
              }
              return true;
            },
            std::chrono::seconds(5)))
            << liste_fenetres();
        if (std::find(toutes.begin(), toutes.end(), vues.front()) != toutes.end()) break;
        toutes.insert(toutes.end(), vues.begin(), vues.end());
        const std::string suite = bouton_nomme(suite_entrees);
        if (suite.empty()) break;
        page_avant = vues.front();
        ASSERT_TRUE(clique("form2", suite));
      }
    }();
    return toutes;
  }

  // The programs of the suite the till started on this screen (the settings program), still
  // running; those that stood too long without a window, or outlived a till ended, left aside.
  std::vector<pid_t> laisses;
  std::vector<pid_t> autres_programmes() const {
    std::vector<pid_t> out;
    for (const pid_t p : e2e::lances_avec("CAISSE_PLAN_FENETRES", plan))
      if (p != pid && std::find(laisses.begin(), laisses.end(), p) == laisses.end()) out.push_back(p);
    return out;
  }
  bool autre_programme() const { return !autres_programmes().empty(); }
  // A program the till started is on its way: it runs and its window is not shown yet (its plan
  // is empty until then), or the till's plan stands while it comes up or goes.
  bool en_attente_d_un_autre(const std::function<bool()>& revenu) const {
    return autre_programme() && (fenetres().empty() || revenu());
  }
  // The window shown over the others that the keys are for: the one highest in the window
  // manager's stack among the plan's windows other than `socle` (those left once closed), or
  // among all of the plan's when only those stand; a window is known by its caption or by its
  // place. The manager may take a moment to take in a window just shown: it is waited for. 0 when
  // the manager shows none of them.
  unsigned long fenetre_du_dessus(const std::vector<std::string>& socle) const {
    unsigned long id = 0;
    e2e::attend_que(
        [&] {
          std::vector<ElementPlan> visees, toutes;
          for (const ElementPlan& e : e2e::lit_plan(plan))
            if (e.genre == "fenetre") {
              toutes.push_back(e);
              if (std::find(socle.begin(), socle.end(), e.ecran) == socle.end()) visees.push_back(e);
            }
          if (visees.empty()) visees = toutes;
          const auto est = [](const e2e::EcranX::FenetreX& f, const ElementPlan& e) {
            return f.nom == e.nom || (f.zone.l == e.zone.l && f.zone.h == e.zone.h &&
                                      std::abs(f.zone.x - e.zone.x) <= 2 && std::abs(f.zone.y - e.zone.y) <= 2);
          };
          id = 0;
          for (const e2e::EcranX::FenetreX& f : x.fenetres_empilees())
            if (std::any_of(visees.begin(), visees.end(), [&](const ElementPlan& e) { return est(f, e); })) id = f.id;
          return id != 0;
        },
        std::chrono::seconds(5));
    return id;
  }

  // Closes what the entry opened: Escape on each window in turn, or its close box (through the
  // window manager) for the screens that give Escape no meaning, back to the menu (or on to the
  // sales screen when `jusqu_a_la_vente`). Each key goes to the window on top, given the keyboard
  // first: the manager may not have given it yet. A screen of the settings program leaves its
  // last plan (no window) when it ends: the till writes its own again once one of its windows is
  // active. While that program starts or ends, no key is sent: it is waited for.
  void revient_menu(bool jusqu_a_la_vente = false) {
    revient_a([&] { return seul_ecran_vente() || (!jusqu_a_la_vente && menu()); }, {"formcais1", "form2"});
  }
  void revient_a(const std::function<bool()>& revenu, const std::vector<std::string>& socle) {
    const auto fini = [&] { return revenu() && !autre_programme(); };
    for (int essai = 0; essai < 8 && en_vie() && !fini(); ++essai) {
      if (en_attente_d_un_autre(revenu)) {
        if (!e2e::attend_que([&] { return !en_attente_d_un_autre(revenu); }, std::chrono::seconds(20)))
          for (const pid_t p : autres_programmes()) laisses.push_back(p);
        continue;
      }
      if (fenetres().empty()) {
        x.xdotool("search --onlyvisible --pid " + std::to_string(pid) + " windowactivate");
        e2e::attend_que([&] { return !fenetres().empty(); }, std::chrono::seconds(2));
        continue;
      }
      if (const unsigned long dessus = fenetre_du_dessus(socle)) x.donne_clavier_a(dessus, std::chrono::seconds(5));
      if (fini()) break;
      ASSERT_TRUE(x.touche(essai % 4 < 2 ? "Escape" : "alt+F4"));
      e2e::attend_que([&] { return fini() || fenetres().empty(); }, std::chrono::milliseconds(1500));
    }
  }
  // Closes what `nom` opened, the till alive and no screen's fault let through; a window that
  // does not close is noted in `bloques` and the till started again for the next one.
  void ferme(const std::string& nom, bool jusqu_a_la_vente, std::string& bloques) {
    ASSERT_NO_FATAL_FAILURE(revient_menu(jusqu_a_la_vente));
    ASSERT_TRUE(en_vie()) << nom << "\n" << read_all(erreurs);
    EXPECT_EQ(read_all(erreurs).find("Erreur dans un écran"), std::string::npos) << nom << "\n" << read_all(erreurs);
    if (seul_ecran_vente() || (!jusqu_a_la_vente && menu())) return;
    bloques += nom + " : " + liste_fenetres() + "\n";
    kill(pid, SIGTERM);
    e2e::attend(pid, std::chrono::seconds(10));
    for (const pid_t p : autres_programmes()) laisses.push_back(p);
    ASSERT_TRUE(lance_caisse()) << read_all(erreurs);
  }
  // Whatever the plan shows out of place, the sales screen's own controls aside (its function
  // panel's pages slide out of view by design), the parked pointer hints aside.
  std::string hors_de_place_sauf_vente() const {
    std::vector<ElementPlan> vu;
    for (const ElementPlan& e : e2e::plan_vu(plan))
      if (e.ecran != "formcais1" || e.genre == "fenetre") vu.push_back(e);
    return e2e::hors_de_place(vu, x.taille());
  }
  // A baguette rung up on the sales screen, unless it shows one.
  void sonne_baguette() {
    if (texte("formcais1", "ppu2") == "1.20") return;
    active_vente();
    ASSERT_TRUE(x.tape(e2e::code_barre));
    ASSERT_TRUE(x.touche("Return"));
    ASSERT_TRUE(e2e::attend_que([&] { return texte("formcais1", "ppu2") == "1.20"; })) << texte("formcais1", "ppu2");
  }
};

class MenuOutils : public MenuReel, public ::testing::WithParamInterface<Partie> {};

TEST_P(MenuOutils, EachEntryOpensInPlaceAndCloses) {
  const Partie& partie = GetParam();
  if (!x.ouvre(base.path() + "ecran"))
    GTEST_SKIP() << "pas de serveur X (Xvfb), de xdotool ou de gestionnaire de fenêtres (openbox) : test non joué";
  ASSERT_NO_FATAL_FAILURE(prepare({{32, "0"}}));
  ASSERT_TRUE(lance_caisse()) << read_all(erreurs);
  const std::vector<std::string> toutes = entrees_du_groupe(partie.groupe);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_FALSE(toutes.empty()) << liste_fenetres();
  std::string bloques, deplaces, muets;
  for (int n = partie.debut; n < partie.fin && n < static_cast<int>(toutes.size()); ++n) {
    const std::string& nom = toutes[static_cast<size_t>(n)];
    if (laissee(nom)) continue;
    SCOPED_TRACE(nom);
    const std::string avant = e2e::plan_brut(plan);
    ASSERT_NO_FATAL_FAILURE(clique_entree(partie.groupe, nom));
    // The entry's window, or a message, stands over the menu, read once it stops moving. An entry
    // that starts the settings program may take long on a loaded machine: a window shown after the
    // wait would cover the next entry.
    const bool ouvert =
        e2e::attend_que([&] { return (!menu() && !en_attente_d_un_autre([&] { return menu(); })) || !en_vie(); },
                        std::chrono::seconds(30)) &&
        e2e::attend_nouveau_plan(plan, avant, std::chrono::seconds(1));
    ASSERT_TRUE(en_vie()) << nom << "\n" << read_all(erreurs);
    if (ouvert) {
      const std::string defauts = e2e::hors_de_place(e2e::plan_vu(plan), x.taille());
      if (!defauts.empty()) deplaces += nom + " :\n" + defauts;
    } else {
      muets += nom + "\n";
    }
    ASSERT_NO_FATAL_FAILURE(ferme(nom, false, bloques));
  }
  EXPECT_EQ(bloques, "");
  EXPECT_EQ(deplaces, "");
  EXPECT_EQ(muets, "") << "ces entrées n'ont rien montré";
}

// Over a ticket the menu is refused with a message in place, and the ticket stays as it was.
TEST_F(MenuReel, OverATicketTheToolsMenuIsRefusedAndTheTicketKept) {
  if (!x.ouvre(base.path() + "ecran"))
    GTEST_SKIP() << "pas de serveur X (Xvfb), de xdotool ou de gestionnaire de fenêtres (openbox) : test non joué";
  ASSERT_NO_FATAL_FAILURE(prepare({{32, "0"}}));
  ASSERT_TRUE(lance_caisse()) << read_all(erreurs);
  ASSERT_NO_FATAL_FAILURE(sonne_baguette());
  ASSERT_TRUE(x.touche("alt+F9"));
  ASSERT_TRUE(e2e::attend_que([&] {
    return texte("form97", "text1").find("Fonction interdite avec un ticket en cours") != std::string::npos;
  })) << liste_fenetres()
      << read_all(erreurs);
  EXPECT_EQ(e2e::hors_de_place(e2e::plan_vu(plan), x.taille()), "");
  ASSERT_TRUE(x.touche("Return"));
  ASSERT_TRUE(e2e::attend_que([&] { return seul_ecran_vente(); })) << liste_fenetres();
  EXPECT_EQ(texte("formcais1", "ppu2"), "1.20");
  EXPECT_TRUE(en_vie()) << read_all(erreurs);
}

INSTANTIATE_TEST_SUITE_P(Parties, MenuOutils, ::testing::ValuesIn(parties),
                         [](const ::testing::TestParamInfo<Partie>& i) { return std::string(i.param.nom); });

// The function panel (F9): each key of a page pressed once, on an empty sales screen or over a
// ticket being rung up (rung up again when a key took it). Its window is checked on the screen,
// then closed, back to the sales screen. "Prog Touches" and "Sauvegarde" end the till by design
// (each says so first) and "Utilisateurs" asks for a user until one is chosen: they are left out;
// so are, over a ticket, the credit keys, which take it on to its payment.
// The function panel's helpers.
class Panneau : public MenuReel {
 protected:
  // The page's keys: 0 to 20 on the first page, 50 to 70 on the second (shown first).
  static bool de_la_page(int i, bool premiere) { return premiere ? i <= 20 : i >= 50 && i <= 70; }
  std::optional<e2e::Zone> zone(const std::string& nom) const {
    for (const ElementPlan& e : e2e::lit_plan(plan))
      if (e.genre == "controle" && e.ecran == "formcais1" && e.nom == nom) return e.zone;
    return std::nullopt;
  }
  bool dans_l_ecran(const std::string& nom) const {
    const std::optional<e2e::Zone> z = zone(nom);
    return z && z->x >= 0 && z->x + z->l <= x.largeur_ecran();
  }
  // The captions of the page's keys in view: index, caption.
  std::vector<std::pair<int, std::string>> touches(bool premiere) const {
    std::vector<std::pair<int, std::string>> out;
    for (const ElementPlan& e : e2e::lit_plan(plan)) {
      int i = -1;
      if (e.genre != "controle" || e.ecran != "formcais1" || std::sscanf(e.nom.c_str(), "li_prog2(%d)", &i) != 1)
        continue;
      if (de_la_page(i, premiere) && !txt::trim(e.texte).empty() && dans_l_ecran(e.nom))
        out.push_back({i, txt::trim(e.texte)});
    }
    std::sort(out.begin(), out.end());
    return out;
  }
  // The panel shown on its page.
  void ouvre_page(bool premiere) {
    if (touches(premiere).empty()) {
      active_vente();
      if (!dans_l_ecran("etadd2")) {
        ASSERT_TRUE(x.touche("F9"));
        ASSERT_TRUE(e2e::attend_que([&] { return zone("etadd2").has_value(); })) << liste_fenetres();
      }
      if (premiere && !touches(false).empty() && touches(true).empty()) {
        const std::optional<e2e::Zone> fleche = zone("Image27");
        ASSERT_TRUE(fleche.has_value());
        ASSERT_TRUE(x.clique(fleche->centre_x(), fleche->centre_y()));
      }
    }
    ASSERT_TRUE(e2e::attend_que([&] { return !touches(premiere).empty(); })) << liste_fenetres();
  }
};

class PanneauFonctions : public Panneau, public ::testing::WithParamInterface<std::tuple<bool, bool>> {
 protected:
  // Keys 7 to 10 of the first page, blank in a new folder, given the screens a shop programs on
  // them: the events, the day's information page, the subscriptions and the quotes.
  void programme_touches_libres() {
    g = Globals{};
    g.chemin_donnees = donnees;
    ASSERT_TRUE(bbignote::ouvre_commandes_programmables());
    const ligne_commande lignes[] = {{"179", "Evènements", "", "", "/EVENEMNN/", "Evènements"},
                                     {"003", "Ephéméride", "", "", "/EPHEMERI/", "Ephéméride"},
                                     {"037", "Abonnements", "", "", "/ETABONMM/", "Abonnements"},
                                     {"096", "Devis", "", "", "/ADEVIS/", "Devis"}};
    int touche = 7;
    for (const ligne_commande& l : lignes) {
      enr_article r = enr_article::read(bbignote::commandes_programmables(), touche + 1);
      r.zone_infos = l.texte();
      ASSERT_TRUE(r.write(bbignote::commandes_programmables(), touche + 1));
      ++touche;
    }
    bbignote::ferme_commandes_programmables();
  }
};

TEST_P(PanneauFonctions, EachKeyOpensInPlaceAndCloses) {
  const auto& [premiere, ticket] = GetParam();
  if (!x.ouvre(base.path() + "ecran"))
    GTEST_SKIP() << "pas de serveur X (Xvfb), de xdotool ou de gestionnaire de fenêtres (openbox) : test non joué";
  ASSERT_NO_FATAL_FAILURE(prepare({{32, "0"}}));
  ASSERT_NO_FATAL_FAILURE(programme_touches_libres());
  ASSERT_TRUE(lance_caisse()) << read_all(erreurs);
  ASSERT_NO_FATAL_FAILURE(ouvre_page(premiere));
  const std::vector<std::pair<int, std::string>> liste = touches(premiere);
  ASSERT_GE(liste.size(), 5u) << liste_fenetres();
  std::string bloques, deplaces;
  for (const auto& [i, nom] : liste) {
    if (nom == "Prog Touches" || nom == "Sauvegarde" || nom == "Utilisateurs") continue;
    if (ticket && (nom == "Crédit Client" || nom == "Règle.Crédit")) continue;
    SCOPED_TRACE(nom);
    if (ticket) {
      ASSERT_NO_FATAL_FAILURE(sonne_baguette());
    }
    ASSERT_NO_FATAL_FAILURE(ouvre_page(premiere));
    const std::string avant = e2e::plan_brut(plan);
    const std::optional<e2e::Zone> z = zone("bt_prog2(" + std::to_string(i) + ")");
    ASSERT_TRUE(z.has_value()) << nom;
    ASSERT_TRUE(x.clique(z->centre_x(), z->centre_y()));
    const bool ouvert = e2e::attend_que([&] { return !seul_ecran_vente() || !en_vie(); }, std::chrono::seconds(4)) &&
                        e2e::attend_nouveau_plan(plan, avant, std::chrono::seconds(1));
    ASSERT_TRUE(en_vie()) << nom << "\n" << read_all(erreurs);
    if (ouvert && !fenetres().empty())
      if (const std::string defauts = hors_de_place_sauf_vente(); !defauts.empty()) deplaces += nom + " :\n" + defauts;
    ASSERT_NO_FATAL_FAILURE(ferme(nom, true, bloques));
  }
  EXPECT_EQ(bloques, "");
  EXPECT_EQ(deplaces, "");
}

INSTANTIATE_TEST_SUITE_P(Pages, PanneauFonctions, ::testing::Combine(::testing::Bool(), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<bool, bool>>& i) {
                           return std::string(std::get<0>(i.param) ? "FirstPage" : "SecondPage") +
                                  (std::get<1>(i.param) ? "WithATicket" : "WithoutATicket");
                         });

// Over a ticket, the panel's "Crédit Client" opens the customer list; Escape there gives up the
// payment, and Escape leaves the several-modes payment window: each time the sales screen comes
// back alone with the ticket as it was.
TEST_F(Panneau, EscapeGivesUpACreditOrASeveralModesPaymentAndKeepsTheTicket) {
  if (!x.ouvre(base.path() + "ecran"))
    GTEST_SKIP() << "pas de serveur X (Xvfb), de xdotool ou de gestionnaire de fenêtres (openbox) : test non joué";
  ASSERT_NO_FATAL_FAILURE(prepare({{32, "0"}}));
  ASSERT_TRUE(lance_caisse()) << read_all(erreurs);
  ASSERT_NO_FATAL_FAILURE(sonne_baguette());
  const auto montre = [&](const std::string& ecran) {
    const std::vector<std::string> f = fenetres();
    return std::find(f.begin(), f.end(), ecran) != f.end();
  };
  bool premiere = true;
  std::optional<int> credit;
  for (const bool page : {false, true}) {
    ASSERT_NO_FATAL_FAILURE(ouvre_page(page));
    for (const auto& [i, nom] : touches(page))
      if (nom == "Crédit Client") credit = i, premiere = page;
    if (credit) break;
  }
  ASSERT_TRUE(credit.has_value()) << liste_fenetres();
  ASSERT_NO_FATAL_FAILURE(ouvre_page(premiere));
  const std::optional<e2e::Zone> z = zone("bt_prog2(" + std::to_string(*credit) + ")");
  ASSERT_TRUE(z.has_value());
  ASSERT_TRUE(x.clique(z->centre_x(), z->centre_y()));
  ASSERT_TRUE(e2e::attend_que([&] { return montre("lit_cli"); }, std::chrono::seconds(10))) << liste_fenetres();
  ASSERT_TRUE(x.touche("Escape"));
  EXPECT_TRUE(e2e::attend_que([&] { return seul_ecran_vente(); }, std::chrono::seconds(10))) << liste_fenetres();
  ASSERT_TRUE(en_vie()) << read_all(erreurs);
  EXPECT_EQ(texte("formcais1", "ppu2"), "1.20");

  active_vente();
  ASSERT_TRUE(x.touche("F4"));
  ASSERT_TRUE(e2e::attend_que([&] { return montre("multi_regl"); }, std::chrono::seconds(10))) << liste_fenetres();
  ASSERT_TRUE(x.touche("Escape"));
  EXPECT_TRUE(e2e::attend_que([&] { return seul_ecran_vente(); }, std::chrono::seconds(10))) << liste_fenetres();
  ASSERT_TRUE(en_vie()) << read_all(erreurs);
  EXPECT_EQ(texte("formcais1", "ppu2"), "1.20");
}

// A menu of its own opened from the tools menu or the function panel: each of its entries opened
// once, checked on the screen, then closed back to that menu.
struct SousMenu {
  const char* nom;
  const char* ecran;
  int groupe;            // the tools-menu group, or -1: a key of the panel's second page
  const char* entree;    // the tools-menu entry or the panel key's caption
  const char* controle;  // the entries' control array
  std::vector<int> indices;
};

const SousMenu sous_menus[] = {
    // Entry 1 (an article file import) ends the till for the settings program by design.
    {"ImportsExports", "imporexpor", 1, "Imports / Exports", "entree", {0, 2, 3, 4, 5, 6, 7}},
    {"MenuArticles", "chmodar", -1, "Menu Articles", "Label7", {0, 1, 2, 3, 4, 5, 6, 7, 8}},
};

class SousMenus : public Panneau, public ::testing::WithParamInterface<SousMenu> {
 protected:
  bool montre(const std::string& ecran) const {
    const std::vector<std::string> f = fenetres();
    return std::find(f.begin(), f.end(), ecran) != f.end();
  }
  // Only the sales screen, the tools menu and this menu shown.
  bool sur_le_menu(const std::string& ecran) const {
    const std::vector<std::string> f = fenetres();
    if (std::find(f.begin(), f.end(), ecran) == f.end()) return false;
    return std::all_of(f.begin(), f.end(),
                       [&](const std::string& n) { return n == ecran || n == "formcais1" || n == "form2"; });
  }
  void ouvre(const SousMenu& m) {
    if (sur_le_menu(m.ecran)) return;
    if (m.groupe >= 0) {
      ASSERT_NO_FATAL_FAILURE(clique_entree(m.groupe, m.entree));
    } else {
      ASSERT_NO_FATAL_FAILURE(ouvre_page(false));
      for (const auto& [i, nom] : touches(false))
        if (nom == m.entree) {
          const std::optional<e2e::Zone> z = zone("bt_prog2(" + std::to_string(i) + ")");
          ASSERT_TRUE(z.has_value());
          ASSERT_TRUE(x.clique(z->centre_x(), z->centre_y()));
        }
    }
    ASSERT_TRUE(e2e::attend_que([&] { return sur_le_menu(m.ecran); }, std::chrono::seconds(10))) << liste_fenetres();
  }
  // Escape, then the close box, until this menu alone stands over the sales screen again (or it
  // closed too, back to the sales screen or the tools menu).
  void revient(const std::string& ecran) {
    revient_a([&] { return sur_le_menu(ecran) || seul_ecran_vente() || menu(); }, {ecran, "formcais1", "form2"});
  }
};

TEST_P(SousMenus, EachEntryOpensInPlaceAndCloses) {
  const SousMenu& m = GetParam();
  if (!x.ouvre(base.path() + "ecran"))
    GTEST_SKIP() << "pas de serveur X (Xvfb), de xdotool ou de gestionnaire de fenêtres (openbox) : test non joué";
  ASSERT_NO_FATAL_FAILURE(prepare({{32, "0"}}));
  ASSERT_TRUE(lance_caisse()) << read_all(erreurs);
  std::string bloques, deplaces;
  for (int i : m.indices) {
    const std::string nom = m.controle + std::string("(") + std::to_string(i) + ")";
    ASSERT_NO_FATAL_FAILURE(ouvre(m));
    const std::string libelle = texte(m.ecran, nom);
    SCOPED_TRACE(libelle);
    const std::string avant = e2e::plan_brut(plan);
    ASSERT_TRUE(clique(m.ecran, nom)) << nom;
    // The entry's window (some leave the menu first and open theirs a moment later).
    const auto autre = [&] {
      const std::vector<std::string> f = fenetres();
      return std::any_of(f.begin(), f.end(),
                         [&](const std::string& n) { return n != m.ecran && n != "formcais1" && n != "form2"; });
    };
    const bool ouvert = e2e::attend_que([&] { return autre() || !en_vie(); }, std::chrono::seconds(6)) &&
                        e2e::attend_nouveau_plan(plan, avant, std::chrono::seconds(1));
    ASSERT_TRUE(en_vie()) << libelle << "\n" << read_all(erreurs);
    if (ouvert && !fenetres().empty())
      if (const std::string defauts = hors_de_place_sauf_vente(); !defauts.empty())
        deplaces += libelle + " :\n" + defauts;
    ASSERT_NO_FATAL_FAILURE(revient(m.ecran));
    ASSERT_TRUE(en_vie()) << libelle << "\n" << read_all(erreurs);
    EXPECT_EQ(read_all(erreurs).find("Erreur dans un écran"), std::string::npos) << libelle << "\n"
                                                                                 << read_all(erreurs);
    if (!sur_le_menu(m.ecran) && !seul_ecran_vente() && !menu()) {
      bloques += libelle + " : " + liste_fenetres() + "\n";
      kill(pid, SIGTERM);
      e2e::attend(pid, std::chrono::seconds(10));
      for (const pid_t p : autres_programmes()) laisses.push_back(p);
      ASSERT_TRUE(lance_caisse()) << read_all(erreurs);
    }
  }
  EXPECT_EQ(bloques, "");
  EXPECT_EQ(deplaces, "");
}

INSTANTIATE_TEST_SUITE_P(Menus, SousMenus, ::testing::ValuesIn(sous_menus),
                         [](const ::testing::TestParamInfo<SousMenu>& i) { return std::string(i.param.nom); });

}  // namespace
