// Every function key of the sales screen pressed once in real windows, on an empty screen and
// over a ticket being rung up: each window it opens is checked on the screen (inside it, centred
// on the till) and closed by Escape, and no key ends the till
// or lets a screen's fault through (the program writes each one it caught on standard error).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "common/base/recfile.h"
#include "common/datafiles/journal_records.h"
#include "common/printers/choix_printer.h"
#include "common/stores/CAISSE.h"
#include "common/stores/Module1.h"
#include "platform/print/printer.h"
#include "tests/e2e/dossier_vente.h"
#include "tests/e2e/ecran_x.h"
#include "tests/e2e/ligne_serie.h"

namespace {

using e2e::ElementPlan;
using testsupport::read_all;

class TouchesVente : public e2e::VenteComplete {
 protected:
  e2e::SessionX session;
  e2e::EcranX& x = session.x;
  pid_t& pid = session.pid;
  const std::string plan = base.file("plan.txt");

  std::vector<std::string> fenetres() const { return e2e::fenetres(plan); }
  std::string texte(const std::string& ecran, const std::string& nom) const {
    for (const ElementPlan& e : e2e::lit_plan(plan))
      if (e.genre == "controle" && e.ecran == ecran && e.nom == nom) return txt::trim(e.texte);
    return "(absent)";
  }
  // A shop without receipts, its till started and showing its sales screen alone.
  void demarre() {
    ASSERT_NO_FATAL_FAILURE(prepare({{32, "0"}}));
    session.lance(prog, plan, erreurs);
    ASSERT_TRUE(e2e::attend_que([&] { return seul_ecran_vente(); }, std::chrono::seconds(40))) << read_all(erreurs);
  }
  bool seul_ecran_vente() const { return fenetres() == std::vector<std::string>{"formcais1"}; }
  bool en_vie() const { return waitpid(pid, nullptr, WNOHANG) == 0; }
  // Waits until the window of `ecran` has the keyboard (given it by the program or the window
  // manager), then until the screens are still: keys and clicks then reach it.
  bool pret(const std::string& ecran) const {
    std::string titre;
    e2e::attend_que([&] {
      for (const ElementPlan& e : e2e::lit_plan(plan))
        if (e.genre == "fenetre" && e.ecran == ecran) titre = e.nom;
      return !titre.empty();
    });
    const bool clavier = !titre.empty() && x.attend_clavier(titre);
    e2e::attend_stable([&] { return e2e::plan_fixe(plan); });
    return clavier;
  }
  void active_vente() { x.donne_clavier("Brelun Caisse"); }
  // Closes what the key opened: Escape on each window in turn, or its close box (through the
  // window manager) for the windows that give Escape no meaning, back to the sales screen alone.
  void revient_vente(const std::string& touche) {
    for (int essai = 0; essai < 10 && en_vie() && !seul_ecran_vente(); ++essai) {
      ASSERT_TRUE(x.touche(essai % 3 < 2 ? "Escape" : "alt+F4"));
      e2e::attend_que([&] { return seul_ecran_vente(); }, std::chrono::milliseconds(1200));
    }
    ASSERT_TRUE(en_vie()) << touche << "\n" << read_all(erreurs);
    std::string restes;
    for (const std::string& f : fenetres()) restes += f + " ";
    ASSERT_TRUE(seul_ecran_vente()) << touche << " laisse : " << restes;
  }
};

TEST_F(TouchesVente, EveryFunctionKeyOpensAndClosesWithAndWithoutATicket) {
  if (!x.ouvre(base.path() + "ecran"))
    GTEST_SKIP() << "pas de serveur X (Xvfb), de xdotool ou de gestionnaire de fenêtres (openbox) : test non joué";
  ASSERT_NO_FATAL_FAILURE(demarre());
  for (const bool ticket : {false, true}) {
    for (int f = 1; f <= 12; ++f) {
      const std::string touche = "F" + std::to_string(f) + (ticket ? " sur un ticket" : " sans ticket");
      SCOPED_TRACE(touche);
      active_vente();
      if (ticket && texte("formcais1", "ppu2") != "1.20") {
        // Under load a key may be lost before the screen has the keyboard back: the code is typed
        // again, over what reached the field, until the field shows it whole (six tries at most).
        std::string efface;
        for (size_t i = 0; i < std::string(e2e::code_barre).size(); ++i) efface += " BackSpace";
        for (int essai = 0; essai < 6 && texte("formcais1", "contro") != e2e::code_barre; ++essai) {
          active_vente();
          if (!texte("formcais1", "contro").empty()) ASSERT_TRUE(x.touche(efface.substr(1)));
          ASSERT_TRUE(x.tape(e2e::code_barre));
          e2e::attend_que([&] { return texte("formcais1", "contro") == e2e::code_barre; }, std::chrono::seconds(4));
        }
        ASSERT_TRUE(x.touche("Return"));
        ASSERT_TRUE(e2e::attend_que([&] { return texte("formcais1", "ppu2") == "1.20"; })) << texte("formcais1", "ppu2");
        active_vente();
      }
      const std::string avant = e2e::plan_brut(plan);
      ASSERT_TRUE(x.touche("F" + std::to_string(f)));
      // The key's window drawn; a key that shows nothing leaves the plan as it was.
      e2e::attend_nouveau_plan(plan, avant, std::chrono::milliseconds(1500));
      // The window the key opened, checked against the sales screen (its panel's pages slide out
      // of view by design).
      std::vector<ElementPlan> vu;
      for (const ElementPlan& e : e2e::plan_vu(plan))
        if (e.ecran != "formcais1" || e.genre == "fenetre") vu.push_back(e);
      if (!seul_ecran_vente()) {
        EXPECT_EQ(e2e::hors_de_place(vu, x.taille()), "") << touche;
      }
      ASSERT_NO_FATAL_FAILURE(revient_vente(touche));
      EXPECT_EQ(read_all(erreurs).find("Erreur dans un écran"), std::string::npos) << touche << "\n" << read_all(erreurs);
    }
  }
}

// In family-key mode, in real windows: an amount typed before an on-screen family key is refused
// and cleared; typed again then the family's letter on the keyboard, as the hint says, it is sold
// on that family; then "2*" and the code typed on the keyboard sell two units.
TEST_F(TouchesVente, AnAmountBeforeAFamilyKeyIsRefusedAndTwoStarSellsTwo) {
  if (!x.ouvre(base.path() + "ecran"))
    GTEST_SKIP() << "pas de serveur X (Xvfb), de xdotool ou de gestionnaire de fenêtres (openbox) : test non joué";
  ASSERT_NO_FATAL_FAILURE(prepare({{32, "0"}, {88, "1"}}));
  pid = e2e::lance(prog, {{"DISPLAY", x.nom()}, {"QT_QPA_PLATFORM", "xcb"}, {"CAISSE_PLAN_FENETRES", plan}}, erreurs);
  ASSERT_TRUE(e2e::attend_que([&] { return seul_ecran_vente(); }, std::chrono::seconds(40))) << read_all(erreurs);
  ASSERT_EQ(texte("formcais1", "li_fonccc"), "Tch>Familles");
  active_vente();
  ASSERT_TRUE(x.tape("4.50"));
  ASSERT_TRUE(e2e::attend_que([&] { return texte("formcais1", "contro") == "4.50"; })) << texte("formcais1", "contro");
  const auto touche = [&]() -> std::optional<ElementPlan> {
    for (const ElementPlan& e : e2e::lit_plan(plan))
      if (e.genre == "controle" && e.ecran == "formcais1" && e.nom == "btt_rap(3)") return e;
    return std::nullopt;
  }();
  ASSERT_TRUE(touche);
  ASSERT_TRUE(x.clique(touche->zone.centre_x(), touche->zone.centre_y()));
  ASSERT_TRUE(e2e::attend_que([&] {
    return texte("form97", "text1").find("Une touche de famille ne vend pas le montant tapé") != std::string::npos;
  })) << texte("form97", "text1");
  ASSERT_TRUE(x.touche("Return"));
  ASSERT_TRUE(e2e::attend_que([&] { return seul_ecran_vente(); })) << read_all(erreurs);
  EXPECT_EQ(texte("formcais1", "contro"), "");
  // The hint's way: the amount typed, then the family's letter on the keyboard, sells it there.
  active_vente();
  ASSERT_TRUE(x.tape("4.50"));
  ASSERT_TRUE(e2e::attend_que([&] { return texte("formcais1", "contro") == "4.50"; })) << texte("formcais1", "contro");
  ASSERT_TRUE(x.tape("b"));
  ASSERT_TRUE(e2e::attend_que([&] { return texte("formcais1", "ppu2") == "4.50"; })) << texte("formcais1", "ppu2");
  active_vente();
  ASSERT_TRUE(x.tape("2*"));
  ASSERT_TRUE(x.tape(e2e::code_barre));
  ASSERT_TRUE(x.touche("Return"));
  ASSERT_TRUE(e2e::attend_que([&] { return texte("formcais1", "ppu2") == "6.90"; })) << texte("formcais1", "ppu2");
  active_vente();
  ASSERT_TRUE(x.touche("F3"));  // in cash, without the change window (parameter 32)
  ASSERT_TRUE(e2e::attend_que([&] {
    recfile::File j(recfile::resolve(donnees + "W_CAI028.WDO"), 192);
    return j.is_open() && j.count() >= 4;
  }));
  recfile::File j(recfile::resolve(donnees + "W_CAI028.WDO"), 192);
  const enr_journal_ventes famille = enr_journal_ventes::decode(j.read(2));
  EXPECT_DOUBLE_EQ(famille.montant, 4.50);
  EXPECT_EQ(txt::left(famille.code, 1), "B");
  const enr_journal_ventes vente = enr_journal_ventes::decode(j.read(3));
  EXPECT_FLOAT_EQ(vente.quantite, 2);
  EXPECT_DOUBLE_EQ(vente.montant, 2.40);
  EXPECT_DOUBLE_EQ(enr_journal_ventes::decode(j.read(4)).montant, 6.90);
}

// A double click on the ticket list hides it and shows the paper image of the ticket in its
// place, its lines drawn; a click on the paper opens the ticket's correction.
TEST_F(TouchesVente, TheTicketListGivesWayToThePaperImageThatOpensTheCorrection) {
  if (!x.ouvre(base.path() + "ecran"))
    GTEST_SKIP() << "pas de serveur X (Xvfb), de xdotool ou de gestionnaire de fenêtres (openbox) : test non joué";
  ASSERT_NO_FATAL_FAILURE(demarre());
  active_vente();
  ASSERT_TRUE(x.tape(e2e::code_barre));
  ASSERT_TRUE(x.touche("Return"));
  ASSERT_TRUE(e2e::attend_que([&] { return texte("formcais1", "ppu2") == "1.20"; })) << texte("formcais1", "ppu2");
  const auto zone = [&](const std::string& nom) -> std::optional<e2e::Zone> {
    for (const ElementPlan& e : e2e::lit_plan(plan))
      if (e.genre == "controle" && e.ecran == "formcais1" && e.nom == nom) return e.zone;
    return std::nullopt;
  };
  const std::optional<e2e::Zone> liste = zone("ticket");
  ASSERT_TRUE(liste.has_value());
  ASSERT_TRUE(x.clique(liste->centre_x(), liste->y + 8, 2));
  ASSERT_TRUE(e2e::attend_que([&] { return !zone("ticket"); })) << "la liste reste";
  ASSERT_TRUE(e2e::attend_que([&] {
    return zone("ticket2") && texte("formcais1", "Label2").find("BAGUETTE") != std::string::npos;
  })) << "papier : "
      << texte("formcais1", "Label2");
  x.garde_image("epicerie_papier");
  const std::optional<e2e::Zone> papier = zone("Label2");
  ASSERT_TRUE(papier.has_value());
  ASSERT_TRUE(x.clique(papier->centre_x(), papier->centre_y()));
  EXPECT_TRUE(e2e::attend_que([&] {
    const std::vector<std::string> f = fenetres();
    return std::find(f.begin(), f.end(), "editick") != f.end();
  })) << read_all(erreurs);
}

// Receipts printed to PDF: after each sale the notice "Le document est enregistré dans le
// fichier …" stands over the sales screen for a few seconds. A code scanned meanwhile (typed, then
// Enter) is rung up on the next ticket: the notice leaves the keyboard to the sales screen.
TEST_F(TouchesVente, ACodeScannedWhileThePdfNoticeIsShownRingsUp) {
  if (!x.ouvre(base.path() + "ecran"))
    GTEST_SKIP() << "pas de serveur X (Xvfb), de xdotool ou de gestionnaire de fenêtres (openbox) : test non joué";
  // No serial nor USB receipt printer: the post's ticket printer is the PDF printer, writing into
  // the documents folder named here.
  ASSERT_NO_FATAL_FAILURE(prepare({{32, "0"}, {70, ""}, {81, "0"}}));
  ASSERT_TRUE(CAISSE::ecrit_parametre_local(choix_printer::fiche_activation, "1"));
  CAISSE::ferme_fichier_local();
  ASSERT_TRUE(Module1::ecrit_reglage_local(choix_printer::roles[0].cle, print::kPdfPrinter));
  const std::string config = base.path() + "config/", documents = base.path() + "documents/";
  std::filesystem::create_directories(config);
  std::filesystem::create_directories(documents);
  testsupport::write_all(config + "user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"" + documents + "\"\n");
  pid = e2e::lance(
      prog,
      {{"DISPLAY", x.nom()}, {"QT_QPA_PLATFORM", "xcb"}, {"CAISSE_PLAN_FENETRES", plan}, {"XDG_CONFIG_HOME", config}},
      erreurs);
  ASSERT_TRUE(e2e::attend_que([&] { return seul_ecran_vente(); }, std::chrono::seconds(40))) << read_all(erreurs);
  const auto notice = [&] {
    const std::vector<std::string> f = fenetres();
    return std::find(f.begin(), f.end(), "infoobulle") != f.end();
  };
  active_vente();
  ASSERT_TRUE(x.tape(e2e::code_barre));
  ASSERT_TRUE(x.touche("Return"));
  ASSERT_TRUE(e2e::attend_que([&] { return texte("formcais1", "ppu2") == "1.20"; })) << texte("formcais1", "ppu2");
  ASSERT_TRUE(x.touche("F3"));
  ASSERT_TRUE(e2e::attend_que(notice)) << read_all(erreurs);
  EXPECT_NE(texte("infoobulle", "Label1").find("Le document est enregistré dans le fichier « " + documents),
            std::string::npos)
      << texte("infoobulle", "Label1");

  // The scan, while the notice is up.
  ASSERT_TRUE(x.tape(e2e::code_barre));
  ASSERT_TRUE(x.touche("Return"));
  const bool encore_affichee = notice();
  // The scanned line opens the next ticket.
  const auto ticket_2 = [&] { return texte("formcais1", "Label1").find("N° : 00002") != std::string::npos; };
  EXPECT_TRUE(e2e::attend_que(ticket_2, std::chrono::seconds(5)))
      << "le code tapé sous l'avis du fichier PDF est perdu : " << texte("formcais1", "Label1");
  EXPECT_EQ(texte("formcais1", "ppu2"), "1.20");
  EXPECT_TRUE(encore_affichee) << "l'avis s'est fermé avant la fin du code : le test ne montre rien";
  EXPECT_EQ(x.sortie_de("xdotool getactivewindow getwindowname").rfind("Brelun Caisse", 0), 0u);

  // The notice still closes at a click, long before its seconds are out.
  ASSERT_TRUE(e2e::attend_que([&] { return !notice(); }, std::chrono::seconds(5)));
  ASSERT_TRUE(x.touche("F3"));
  ASSERT_TRUE(e2e::attend_que(notice)) << read_all(erreurs);
  // The notice lies whole on the screen, and a click on its "Cliquez pour fermer" band closes it
  // and nothing else: the sales screen under it (its keypad, its ticket) is left as it stands.
  e2e::attend_stable([&] { return e2e::plan_fixe(plan); });
  std::optional<ElementPlan> fenetre, bande;
  for (const ElementPlan& e : e2e::lit_plan(plan)) {
    if (e.genre == "fenetre" && e.ecran == "infoobulle") fenetre = e;
    if (e.genre == "controle" && e.ecran == "infoobulle" && e.nom == "Label2") bande = e;
  }
  ASSERT_TRUE(fenetre && bande);
  x.garde_image("epicerie_avis_pdf");
  const e2e::Zone z = fenetre->zone, ecran = x.taille();
  EXPECT_TRUE(z.x >= 0 && z.y >= 0 && z.x + z.l <= ecran.l && z.y + z.h <= ecran.h)
      << z.x << "," << z.y << " " << z.l << "x" << z.h;
  // Its frame drawn on both sides: the dark orange border within a few pixels of each edge, at
  // mid-height (the message's white box stands inside it).
  const auto bordure = [&](int de_x) {
    const std::vector<uint32_t> p = x.pixels({de_x, z.y + z.h / 2, 12, 1});
    return std::count(p.begin(), p.end(), uint32_t{0xC04000}) > 0;
  };
  EXPECT_TRUE(bordure(z.x)) << "bord gauche de l'avis coupé";
  EXPECT_TRUE(bordure(z.x + z.l - 12)) << "bord droit de l'avis coupé";
  const auto vente = [&] {
    std::string v;
    for (const ElementPlan& e : e2e::lit_plan(plan))
      if (e.genre != "fenetre" && e.ecran == "formcais1") v += e.nom + "=" + e.texte + "\n";
    return v;
  };
  const std::string avant = vente();
  // Where the band lies over the keypad's "." key, the click is on both.
  const e2e::Zone b = bande->zone;
  int cx = b.centre_x(), cy = b.centre_y();
  for (const ElementPlan& e : e2e::lit_plan(plan))
    if (e.genre == "controle" && e.ecran == "formcais1" && e.nom == "ifondc(11)") {
      const int haut = std::max(b.y, e.zone.y), bas = std::min(b.y + b.h, e.zone.y + e.zone.h);
      if (haut < bas && e.zone.x < b.x + b.l && b.x < e.zone.x + e.zone.l)
        cx = e.zone.centre_x(), cy = (haut + bas) / 2;
    }
  ASSERT_TRUE(x.clique(cx, cy));
  EXPECT_TRUE(e2e::attend_que([&] { return !notice(); }, std::chrono::milliseconds(1500)));
  e2e::attend_stable([&] { return e2e::plan_fixe(plan); });
  EXPECT_EQ(vente(), avant);
  EXPECT_TRUE(en_vie()) << read_all(erreurs);
}

// The detailed sales report in a real window, after a sale of the day: opened from the tools
// menu ("Etat des ventes en Global"), then from the function panel's "Etat détaillé" (today's
// report computed at opening); Escape closes it each time.
TEST_F(TouchesVente, EscapeClosesTheDetailedSalesReport) {
  if (!x.ouvre(base.path() + "ecran"))
    GTEST_SKIP() << "pas de serveur X (Xvfb), de xdotool ou de gestionnaire de fenêtres (openbox) : test non joué";
  ASSERT_NO_FATAL_FAILURE(prepare({{32, "0"}}));
  pid = e2e::lance(prog, {{"DISPLAY", x.nom()}, {"QT_QPA_PLATFORM", "xcb"}, {"CAISSE_PLAN_FENETRES", plan}}, erreurs);
  ASSERT_TRUE(e2e::attend_que([&] { return seul_ecran_vente(); }, std::chrono::seconds(40))) << read_all(erreurs);
  const auto ouverte = [&](const std::string& ecran) {
    const std::vector<std::string> f = fenetres();
    return std::find(f.begin(), f.end(), ecran) != f.end();
  };
  const auto clique = [&](const std::function<bool(const ElementPlan&)>& quoi) {
    for (const ElementPlan& e : e2e::lit_plan(plan))
      if (e.genre == "controle" && e.ecran == "form2" && quoi(e)) return x.clique(e.zone.centre_x(), e.zone.centre_y());
    return false;
  };
  const auto liste = [&] {
    std::string f;
    for (const std::string& e : fenetres()) f += e + " ";
    return f;
  };
  const auto ferme_par_echap = [&] {
    ASSERT_TRUE(x.touche("Escape"));
    EXPECT_TRUE(e2e::attend_que([&] { return !ouverte("form59"); }, std::chrono::milliseconds(3000))) << liste();
    EXPECT_TRUE(en_vie()) << read_all(erreurs);
  };
  // A sale of the day, paid in cash by F3 (no payment window in this folder), for the report.
  active_vente();
  ASSERT_TRUE(x.tape(e2e::code_barre));
  ASSERT_TRUE(x.touche("Return"));
  ASSERT_TRUE(e2e::attend_que([&] { return texte("formcais1", "ppu2") == "1.20"; })) << texte("formcais1", "ppu2");
  ASSERT_TRUE(x.touche("F3"));
  ASSERT_TRUE(e2e::attend_que([&] {
    recfile::File j(recfile::resolve(donnees + "W_CAI028.WDO"), 192);
    return j.is_open() && j.count() >= 3;
  })) << "la vente n'est pas au journal\n"
      << read_all(erreurs);
  ASSERT_TRUE(e2e::attend_que([&] { return seul_ecran_vente(); }, std::chrono::seconds(10))) << liste();
  active_vente();
  ASSERT_TRUE(x.touche("alt+F9"));
  ASSERT_TRUE(e2e::attend_que([&] { return ouverte("form2"); })) << read_all(erreurs);
  ASSERT_TRUE(pret("form2")) << "le menu des outils n'a pas le clavier";
  ASSERT_TRUE(clique([](const ElementPlan& e) { return e.nom == "menu_groupe(0)"; }));
  const auto entree = [](const ElementPlan& e) {
    return e.nom.rfind("entree(", 0) == 0 && txt::trim(e.texte) == "Etat des ventes en Global";
  };
  // The group's entries shown in the menu, drawn in their places.
  ASSERT_TRUE(e2e::attend_que([&] {
    for (const ElementPlan& e : e2e::lit_plan(plan))
      if (e.genre == "controle" && e.ecran == "form2" && entree(e)) return true;
    return false;
  })) << read_all(plan);
  e2e::attend_stable([&] { return e2e::plan_fixe(plan); });
  ASSERT_TRUE(clique(entree));
  ASSERT_TRUE(e2e::attend_que([&] { return ouverte("form59"); })) << read_all(erreurs);
  EXPECT_TRUE(pret("form59")) << "l'état des ventes n'a pas le clavier";
  ASSERT_NO_FATAL_FAILURE(ferme_par_echap());

  // The sales screen's "Etat détaillé" key of the F9 panel: today's report computed at opening.
  ASSERT_TRUE(clique([](const ElementPlan& e) { return e.nom == "bt_prog(0)"; }));
  ASSERT_TRUE(e2e::attend_que([&] { return seul_ecran_vente(); })) << read_all(erreurs);
  active_vente();
  ASSERT_TRUE(x.touche("F9"));
  const auto sur_ecran = [&](const std::function<bool(const ElementPlan&)>& quoi) -> std::optional<ElementPlan> {
    for (const ElementPlan& e : e2e::lit_plan(plan))
      if (e.genre == "controle" && e.ecran == "formcais1" && quoi(e) && e.zone.x < e2e::EcranX::largeur) return e;
    return std::nullopt;
  };
  const auto cle_etat = [&] {
    return sur_ecran([](const ElementPlan& e) { return txt::trim(e.texte) == "Etat détaillé"; });
  };
  const auto fleche = [&] { return sur_ecran([](const ElementPlan& e) { return e.nom == "Image27"; }); };
  // The panel shown: its key in view, or (in 4/3) the arrow that turns its first page into view.
  ASSERT_TRUE(e2e::attend_que([&] { return cle_etat() || fleche(); })) << read_all(erreurs);
  if (!cle_etat()) {
    const ElementPlan f = *fleche();
    ASSERT_TRUE(x.clique(f.zone.centre_x(), f.zone.centre_y()));
    ASSERT_TRUE(e2e::attend_que([&] { return cle_etat().has_value(); })) << read_all(erreurs);
  }
  const ElementPlan cle = *cle_etat();
  ASSERT_TRUE(x.clique(cle.zone.centre_x(), cle.zone.centre_y()));
  ASSERT_TRUE(e2e::attend_que([&] { return ouverte("form59"); })) << read_all(erreurs);
  EXPECT_TRUE(pret("form59")) << "l'état détaillé n'a pas le clavier";
  ASSERT_NO_FATAL_FAILURE(ferme_par_echap());
}

}  // namespace

namespace {

// A receipt printer on COM1 (a serial line here), then the printer tool's A4 route passed twice
// (a framed invoice, "Fin", no invoice at each sale), then a sale: its receipt reaches the serial
// printer, or the cashier is told it did not (here no print service answers the A4 route's
// Windows printer) and it is not counted as printed. Never printed nowhere, unsaid.
TEST_F(TouchesVente, AfterTheA4RouteTwiceAReceiptIsPrintedOrTheCashierIsTold) {
  if (!x.ouvre(base.path() + "ecran"))
    GTEST_SKIP() << "pas de serveur X (Xvfb), de xdotool ou de gestionnaire de fenêtres (openbox) : test non joué";
  ASSERT_NO_FATAL_FAILURE(prepare({{32, "0"}, {20, "-1"}}));
  e2e::Pty imprimante;
  ASSERT_FALSE(imprimante.chemin.empty());
  ASSERT_TRUE(Module1::ecrit_reglage_local("PORT_COM1", imprimante.chemin));
  const std::string sans_cups = base.path() + "cups.sock";  // no print service answers there
  for (int passe = 1; passe <= 2; ++passe) {
    SCOPED_TRACE(passe);
    testsupport::write_all(base.file("touches.txt"),
                           "fenetre selimp1 clic Label5\nfenetre bienvenu015 clic Image3\n"
                           "fenetre bienvenu015 clic bt_prog 0\nfenetre form97 clic bt_prog 4\n"
                           "fenetre Form2 clic bt_prog 0\nclic bt_prog 3\n");
    ASSERT_EQ(e2e::attend(e2e::lance(prog,
                                     {{"CAISSE_SANS_ECRAN", "1"},
                                      {"CAISSE_TOUCHES", base.file("touches.txt")},
                                      {"CUPS_SERVER", sans_cups}},
                                     erreurs, "qzi_serie"),
                          std::chrono::seconds(60)),
              0)
        << read_all(erreurs);
    ASSERT_NE(read_all(erreurs).find("Voulez-vous imprimer une facture à chaque vente ?"), std::string::npos)
        << read_all(erreurs);
  }
  pid = e2e::lance(
      prog,
      {{"DISPLAY", x.nom()}, {"QT_QPA_PLATFORM", "xcb"}, {"CAISSE_PLAN_FENETRES", plan}, {"CUPS_SERVER", sans_cups}},
      erreurs);
  ASSERT_TRUE(e2e::attend_que([&] { return seul_ecran_vente(); }, std::chrono::seconds(40))) << read_all(erreurs);
  active_vente();
  ASSERT_TRUE(x.tape(e2e::code_barre));
  ASSERT_TRUE(x.touche("Return"));
  ASSERT_TRUE(e2e::attend_que([&] { return texte("formcais1", "ppu2") == "1.20"; })) << texte("formcais1", "ppu2");
  ASSERT_TRUE(x.touche("F3"));
  const auto journalise = [&] {
    recfile::File j(recfile::resolve(donnees + "W_CAI028.WDO"), 192);
    return j.is_open() && recfile::get_i32(j.read(1), 118) == 2;
  };
  ASSERT_TRUE(e2e::attend_que(journalise, std::chrono::seconds(20))) << read_all(erreurs);
  const auto recu = [&] { return imprimante.lu().find("BAGUETTE") != std::string::npos; };
  const auto dit = [&] { return texte("infoobulle", "Label1").find("n'est pas imprimé") != std::string::npos; };
  ASSERT_TRUE(e2e::attend_que([&] { return recu() || dit(); }, std::chrono::seconds(20)))
      << "le ticket n'est allé nulle part, sans un mot : " << texte("infoobulle", "Label1") << "\n"
      << read_all(erreurs);
  if (!recu()) {
    recfile::File ext(recfile::resolve(donnees + "W_CSIS28.WDO"), enr_journal_ventes_ext::size);
    EXPECT_EQ(enr_journal_ventes_ext::decode(ext.read(3)).nombre_impressions, 0) << "not counted as printed";
  }
}

}  // namespace
