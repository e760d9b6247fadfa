// The till's dialogs in real windows under a window manager: what the manager is told of them
// (a dialog, never minimised nor maximised), where they open (centred on the till), what they
// show, and the keys and clicks they take.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/mm_ficajo.h"
#include "common/stores/CAIS_INI.h"
#include "tests/e2e/dossier_vente.h"
#include "tests/e2e/ecran_x.h"
#include "tests/e2e/plan_x.h"

namespace {

using e2e::read_all;

constexpr const char* code_libre = "3760000000024";     // an article sold at the price typed
constexpr const char* code_location = "3760000000031";  // an article rented out

class Dialogues : public e2e::VenteComplete {
 protected:
  e2e::SessionX session;
  e2e::EcranX& x = session.x;
  const std::string plan = base.file("plan.txt");
  e2e::PlanX vue{x, plan, erreurs};
  int images = 0;

  // The till started in real windows on its sales screen.
  void demarre() {
    session.lance(prog, plan, erreurs);
    ASSERT_TRUE(e2e::attend_que([&] { return vue.fenetres() == std::vector<std::string>{"formcais1"}; },
                                std::chrono::seconds(40)))
        << read_all(erreurs);
  }
  void active_vente() { x.donne_clavier("Brelun Caisse"); }
  // Waits for the screen's window, keeps a picture of it and checks it lies whole on the screen,
  // centred on the till, with the pairs of `apart` not drawn over each other.
  void attend_fenetre(const std::string& ecran, const std::vector<std::array<std::string, 3>>& apart = {}) {
    ASSERT_TRUE(e2e::attend_que([&] { return vue.montre(ecran); }))
        << ecran << "\n" << x.fenetres_visibles() << testsupport::read_all(plan).substr(0, 2000) << read_all(erreurs);
    // Drawn in its place: the plan, written again at each change, still.
    e2e::attend_stable([&] { return e2e::plan_fixe(plan); });
    x.garde_image("dialogues_" + std::to_string(++images) + "_" + ecran);
    EXPECT_EQ(e2e::hors_de_place(vue.vue(), x.taille(), apart), "") << ecran;
  }
  void verifie_dialogue(const std::string& titre, bool titree) { e2e::verifie_dialogue(vue, x, titre, titree); }
};

// The number pad (a price asked for an article sold at the price typed), the change window (a
// cash payment) and the exit dialog (Escape on the sales screen) open centred on the till, and the
// window manager offers to neither minimise nor maximise them.
TEST_F(Dialogues, TheNumberPadTheChangeAndTheExitDialogAreDialogsCentredOnTheTill) {
  if (!x.ouvre(base.path() + "ecran", true, 1280, 1024))
    GTEST_SKIP() << "pas de serveur X (Xvfb), de xdotool ou de gestionnaire de fenêtres (openbox) : test non joué";
  ASSERT_NO_FATAL_FAILURE(prepare({{32, "1"}, {20, "0"}}));  // a change window, no receipt
  g.chemin_programme = prog;
  ASSERT_TRUE(CAIS_INI::ouvre_parametres());
  ASSERT_NO_FATAL_FAILURE(ajoute_article(code_libre, "DIVERS", 0, "A"));
  CAIS_INI::ferme_parametres();
  ASSERT_NO_FATAL_FAILURE(demarre());

  active_vente();
  ASSERT_TRUE(x.tape(code_libre));
  ASSERT_TRUE(x.touche("Return"));
  ASSERT_NO_FATAL_FAILURE(attend_fenetre("clav_num"));
  verifie_dialogue("Pavé numérique", true);
  ASSERT_TRUE(x.tape("2"));
  ASSERT_NO_FATAL_FAILURE(vue.clique_libelle("clav_num", "Valider"));
  ASSERT_TRUE(e2e::attend_que([&] { return vue.texte("formcais1", "ppu2") == "2.00"; })) << vue.texte("formcais1", "ppu2");

  // Under load the sales screen may take the keyboard back a moment after the pad has gone.
  for (int essai = 0; essai < 3 && !vue.montre("Form14"); ++essai) {
    active_vente();
    ASSERT_TRUE(x.touche("F3"));
    e2e::attend_que([&] { return vue.montre("Form14"); }, std::chrono::seconds(4));
  }
  ASSERT_NO_FATAL_FAILURE(attend_fenetre("Form14"));
  verifie_dialogue("Rendu de Monnaie", false);
  ASSERT_TRUE(x.tape("5"));
  ASSERT_TRUE(x.touche("Return"));
  ASSERT_TRUE(e2e::attend_que([&] { return vue.fenetres() == std::vector<std::string>{"formcais1"}; }))
      << read_all(erreurs);

  active_vente();
  ASSERT_TRUE(x.touche("Escape"));
  // The backup's state is written beside its picture, not over it.
  ASSERT_NO_FATAL_FAILURE(attend_fenetre("sortilog", {{"sortilog", "Image12", "Label9"}, {"sortilog", "Image12", "Label10"}}));
  verifie_dialogue("Fermeture", false);
}

// A dress rented out at 20.00 a day, booked for eight days from today with 50.00 cashed on the
// booking: its code typed at the till opens the rental card centred, which shows what was cashed
// and what is left; Escape leaves it selling nothing, and its validate button sells what is left.
TEST_F(Dialogues, TheRentalCardShowsWhatTheBookingCashedAndSellsWhatIsLeft) {
  if (!x.ouvre(base.path() + "ecran", true, 1280, 1024))
    GTEST_SKIP() << "pas de serveur X (Xvfb), de xdotool ou de gestionnaire de fenêtres (openbox) : test non joué";
  ASSERT_NO_FATAL_FAILURE(prepare({{32, "0"}}, {{159, 1}}));  // rentals at the till
  g.chemin_programme = prog;
  ASSERT_TRUE(CAIS_INI::ouvre_parametres());
  ASSERT_NO_FATAL_FAILURE(ajoute_article(code_location, "ROBE DE SOIREE", 20, "B", "location"));
  CAIS_INI::ferme_parametres();
  {
    recfile::File f(donnees + "P_" + std::string(code_location) + ".wdd", enr_memo_court::size);
    enr_memo_court tete;
    tete.texte = "#INIT#";
    tete.numero = 1;
    enr_memo_court l;
    l.texte = std::string(200, ' ');
    const long jour = dates::day_number(dates::now().date);
    l.zone_241 = txt::zeros(jour, 5) + txt::zeros(jour + 7, 5) + "08";
    l.texte.replace(159, 9, txt::pad_right("50.00", 9));  // the amount cashed, characters 160-168
    l.zone_253 = " ";
    l.zone_254 = "\r\n";
    ASSERT_TRUE(tete.write(f, 1));
    ASSERT_TRUE(l.write(f, 2));
  }
  ASSERT_NO_FATAL_FAILURE(demarre());

  for (const bool valide : {false, true}) {
    SCOPED_TRACE(valide ? "validated" : "left by Escape");
    active_vente();
    ASSERT_TRUE(x.tape(code_location));
    ASSERT_TRUE(x.touche("Return"));
    ASSERT_NO_FATAL_FAILURE(attend_fenetre("locadetail"));
    EXPECT_EQ(txt::trim(vue.texte("locadetail", "Label17")), "160.00");
    EXPECT_EQ(txt::trim(vue.texte("locadetail", "Label21")), "50.00");
    EXPECT_EQ(txt::trim(vue.texte("locadetail", "Label23")), "110.00");
    if (valide) {
      ASSERT_NO_FATAL_FAILURE(vue.clique("locadetail", "bt_prog(0)"));
    } else {
      x.donne_clavier("Fiche de location");
      ASSERT_TRUE(x.touche("Escape"));
    }
    ASSERT_TRUE(e2e::attend_que([&] { return !vue.montre("locadetail"); })) << read_all(erreurs);
    const std::string total = valide ? "110.00" : "0.00";
    ASSERT_TRUE(e2e::attend_que([&] { return vue.texte("formcais1", "ppu2") == total; }))
        << vue.texte("formcais1", "ppu2");
  }
}

}  // namespace

// A reversed period refused in "Export Compta": once the message is answered, the field clicked
// takes what is typed next, not the field that had the keyboard before the message.
TEST_F(Dialogues, AfterARefusedPeriodTheFieldClickedTakesTheTyping) {
  if (!x.ouvre(base.path() + "ecran", true, 1280, 1024))
    GTEST_SKIP() << "pas de serveur X (Xvfb), de xdotool ou de gestionnaire de fenêtres (openbox) : test non joué";
  ASSERT_NO_FATAL_FAILURE(prepare({{32, "0"}}));
  ASSERT_NO_FATAL_FAILURE(demarre());
  active_vente();
  ASSERT_TRUE(x.touche("alt+F9"));
  ASSERT_TRUE(e2e::attend_que([&] { return vue.montre("form2"); })) << read_all(erreurs);
  // The menu's group that holds the entry.
  const auto entree = [&] {
    for (const e2e::ElementPlan& e : vue.vue())
      if (e.ecran == "form2" && e.genre == "controle" && txt::trim(e.texte) == "Export Compta") return true;
    return false;
  };
  for (int groupe = 0; groupe < 8 && !entree(); ++groupe) {
    ASSERT_NO_FATAL_FAILURE(vue.clique("form2", "menu_groupe(" + std::to_string(groupe) + ")"));
    e2e::attend_que(entree, std::chrono::milliseconds(1500));
  }
  ASSERT_NO_FATAL_FAILURE(vue.clique_libelle("form2", "Export Compta"));
  ASSERT_NO_FATAL_FAILURE(attend_fenetre("ccompta"));

  // Typed once the window has the keyboard back: a key sent while the window manager still moves
  // it from the closed message box to this window is lost.
  const auto saisit = [&](const std::string& champ, const std::string& texte) {
    ASSERT_NO_FATAL_FAILURE(vue.clique("ccompta", champ));
    const std::optional<e2e::ElementPlan> fenetre = vue.fenetre("ccompta");
    ASSERT_TRUE(fenetre.has_value());
    EXPECT_TRUE(x.attend_clavier(fenetre->nom)) << fenetre->nom << "\n" << x.fenetres_visibles();
    ASSERT_TRUE(x.touche("ctrl+a"));
    ASSERT_TRUE(x.tape(texte));
  };
  // Under load a key may be lost, before the window has the keyboard or even mid-word: the field
  // is typed again until it shows its date (six tries at most).
  const auto saisit_date = [&](const std::string& champ, const std::string& date) {
    for (int essai = 0; essai < 6 && vue.texte("ccompta", champ) != date; ++essai) {
      ASSERT_NO_FATAL_FAILURE(saisit(champ, date));
      e2e::attend_que([&] { return vue.texte("ccompta", champ) == date; }, std::chrono::seconds(4));
    }
  };
  // The period typed the wrong way round.
  for (const auto& saisie : {std::pair{"Text1", "10-12-2026"}, std::pair{"Text2", "01-12-2026"}}) {
    const std::string champ = saisie.first, date = saisie.second;
    ASSERT_NO_FATAL_FAILURE(saisit_date(champ, date));
    ASSERT_EQ(vue.texte("ccompta", champ), date) << vue.texte("ccompta", "Text1") << " / " << vue.texte("ccompta", "Text2");
  }
  ASSERT_NO_FATAL_FAILURE(vue.clique_libelle("ccompta", "Export"));
  ASSERT_NO_FATAL_FAILURE(vue.repond("La période n'est pas valable", "Valider"));
  // Clicked as soon as the message has gone, while the window takes the keyboard back; keys gone
  // to the field that had the keyboard before would still show in that field.
  ASSERT_NO_FATAL_FAILURE(saisit_date("Text1", "01-11-2026"));
  EXPECT_TRUE(e2e::attend_que([&] { return vue.texte("ccompta", "Text1") == "01-11-2026"; }))
      << vue.texte("ccompta", "Text1") << " / " << vue.texte("ccompta", "Text2");
  EXPECT_EQ(vue.texte("ccompta", "Text2"), "01-12-2026");
}

// The day's Z up to its double confirmation, then Escape: the answer is no, the day stays open
// and the till sells on.
TEST_F(Dialogues, EscapeOnTheZsDoubleConfirmationLeavesTheDayOpen) {
  if (!x.ouvre(base.path() + "ecran", true, 1280, 1024))
    GTEST_SKIP() << "pas de serveur X (Xvfb), de xdotool ou de gestionnaire de fenêtres (openbox) : test non joué";
  ASSERT_NO_FATAL_FAILURE(prepare({{32, "0"}}));  // no change window
  ASSERT_NO_FATAL_FAILURE(demarre());
  const auto vend = [&] {
    active_vente();
    ASSERT_TRUE(x.tape(e2e::code_barre));
    ASSERT_TRUE(x.touche("Return"));
    ASSERT_TRUE(e2e::attend_que([&] { return vue.texte("formcais1", "ppu2") == "1.20"; })) << vue.texte("formcais1", "ppu2");
    active_vente();
    ASSERT_TRUE(x.touche("F3"));
  };
  const auto tickets = [&] {
    recfile::File j(recfile::resolve(donnees + "W_CAI028.WDO"), 192);
    return j.is_open() ? j.count() - 1 : -1;
  };
  ASSERT_NO_FATAL_FAILURE(vend());
  ASSERT_TRUE(e2e::attend_que([&] { return tickets() == 2; })) << tickets() << read_all(erreurs);

  ASSERT_TRUE(e2e::attend_que([&] { return vue.fenetres() == std::vector<std::string>{"formcais1"}; }));
  // A key given while the till still ends the sale may be lost: it is given again.
  for (int essai = 0; essai < 3 && !vue.montre("surtick"); ++essai) {
    active_vente();
    ASSERT_TRUE(x.touche("F11"));
    e2e::attend_que([&] { return vue.montre("surtick"); }, std::chrono::seconds(4));
  }
  ASSERT_NO_FATAL_FAILURE(attend_fenetre("surtick"));
  ASSERT_NO_FATAL_FAILURE(vue.clique("surtick", "Image7"));
  ASSERT_TRUE(e2e::attend_que([&] { return vue.montre("clotcaiss"); })) << read_all(erreurs);
  // The checks fill their rows first (a click before is told to wait).
  ASSERT_TRUE(e2e::attend_que([&] {
    const auto tickets = vue.element("clotcaiss", "g1", 1, 1);
    return tickets && !txt::trim(tickets->texte).empty();
  })) << read_all(erreurs);
  ASSERT_NO_FATAL_FAILURE(vue.clique_libelle("clotcaiss", "Valider"));
  // The checks' values, in 16-point type, fit their rows (the screen's scale read off its height).
  x.garde_image("dialogues_" + std::to_string(++images) + "_clotcaiss");
  {
    const auto fenetre = vue.fenetre("clotcaiss");
    ASSERT_TRUE(fenetre.has_value());
    const int chiffres = static_cast<int>(std::lround(16 * 20.0 / 15 * fenetre->zone.h / 738.0));
    for (int ligne = 1; ligne <= 3; ++ligne) {
      const auto cellule = vue.element("clotcaiss", "g1", ligne, 1);
      ASSERT_TRUE(cellule.has_value()) << ligne;
      EXPECT_GE(cellule->zone.h, chiffres) << "ligne " << ligne << " : " << cellule->texte;
    }
  }
  ASSERT_NO_FATAL_FAILURE(attend_fenetre("doubleoui"));
  ASSERT_NO_FATAL_FAILURE(vue.clique("doubleoui", "coche(0)"));
  ASSERT_TRUE(x.touche("Escape"));
  ASSERT_TRUE(e2e::attend_que([&] { return !vue.montre("doubleoui"); })) << read_all(erreurs);
  EXPECT_TRUE(vue.montre("clotcaiss"));

  // Back to the sales screen, which sells on the same day.
  ASSERT_NO_FATAL_FAILURE(vue.clique_libelle("clotcaiss", "Annuler"));
  ASSERT_TRUE(e2e::attend_que([&] { return !vue.montre("clotcaiss"); })) << read_all(erreurs);
  ASSERT_NO_FATAL_FAILURE(vue.clique_libelle("surtick", "Fin"));
  ASSERT_TRUE(e2e::attend_que([&] { return vue.fenetres() == std::vector<std::string>{"formcais1"}; }))
      << read_all(erreurs);
  ASSERT_NO_FATAL_FAILURE(vend());
  EXPECT_TRUE(e2e::attend_que([&] { return tickets() == 4; })) << tickets() << read_all(erreurs);
  EXPECT_EQ(waitpid(session.pid, nullptr, WNOHANG), 0) << "la caisse s'est arrêtée\n" << read_all(erreurs);
}

namespace {

// What the X server holds of the shown window of this caption, as the window manager reads it:
// its type, its transient parent, the Motif hints and the acts the manager allows.
std::string proprietes_x(const e2e::EcranX& x, const std::string& titre) {
  std::string id, p;
  e2e::attend_que([&] {
    id = x.sortie_de("xdotool search --onlyvisible --name '^" + titre + "'");
    id = id.substr(0, id.find('\n'));
    return !id.empty() &&
           (p = x.sortie_de("xprop -id " + id +
                            " _NET_WM_WINDOW_TYPE WM_TRANSIENT_FOR _MOTIF_WM_HINTS _NET_WM_ALLOWED_ACTIONS"))
                   .find("_NET_WM_ALLOWED_ACTIONS(ATOM) = ") != std::string::npos;
  });
  return p;
}

// A modal dialog as the X server holds it: a dialog, transient for the window it opens over, whose
// Motif hints give a title and a close box and neither a minimise nor a maximise box or act, and
// which the window manager offers no maximising (its size is fixed). Openbox 3.6 keeps its own
// minimise act on every dialog, whatever the hints say: that act is shown, not checked.
void verifie_modale(const e2e::EcranX& x, const std::string& titre) {
  const std::string p = proprietes_x(x, titre);
  ASSERT_NE(p.find("_NET_WM_ALLOWED_ACTIONS(ATOM) = "), std::string::npos) << titre << "\n" << x.fenetres_visibles();
  EXPECT_NE(p.find("_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_DIALOG"), std::string::npos) << titre << "\n" << p;
  EXPECT_NE(p.find("WM_TRANSIENT_FOR(WINDOW): window id # 0x"), std::string::npos) << titre << "\n" << p;
  unsigned long drapeaux = 0, actes = 0, decors = 0;
  const size_t m = p.find("_MOTIF_WM_HINTS) = ");
  ASSERT_NE(m, std::string::npos) << titre << "\n" << p;
  ASSERT_EQ(std::sscanf(p.c_str() + m + 19, "%lx, %lx, %lx", &drapeaux, &actes, &decors), 3) << p;
  constexpr unsigned long actes_donnes = 1, decors_donnes = 2, tous = 1, reduire = 0x8, agrandir = 0x10, fermer = 0x20,
                          titre_ = 0x8, boite_reduire = 0x20, boite_agrandir = 0x40;
  EXPECT_EQ(drapeaux & (actes_donnes | decors_donnes), actes_donnes | decors_donnes) << titre << "\n" << p;
  EXPECT_EQ(actes & (tous | reduire | agrandir | fermer), fermer) << titre << "\n" << p;
  EXPECT_EQ(decors & (tous | titre_ | boite_reduire | boite_agrandir), titre_) << titre << "\n" << p;
  EXPECT_EQ(p.find("_NET_WM_ACTION_MAXIMIZE"), std::string::npos) << titre << "\n" << p;
}

// The unknown code's dialog, the new card of the tools menu and the credit dialog of a sale on a
// customer's account, as the X server holds them.
TEST_F(Dialogues, TheUnknownCodeTheNewCardAndTheCreditDialogsAskATitleAndACloseBoxAlone) {
  if (!x.ouvre(base.path() + "ecran", true, 1280, 1024))
    GTEST_SKIP() << "pas de serveur X (Xvfb), de xdotool ou de gestionnaire de fenêtres (openbox) : test non joué";
  ASSERT_NO_FATAL_FAILURE(prepare({{32, "0"}}));
  ASSERT_NO_FATAL_FAILURE(client_martin());
  ASSERT_NO_FATAL_FAILURE(demarre());
  const auto seul_la_vente = [&] { return vue.fenetres() == std::vector<std::string>{"formcais1"}; };

  active_vente();
  ASSERT_TRUE(x.tape("4006381333931"));
  ASSERT_TRUE(x.touche("Return"));
  ASSERT_NO_FATAL_FAILURE(attend_fenetre("ch_crea"));
  ASSERT_NO_FATAL_FAILURE(verifie_modale(x, "Code inconnu"));
  // Minimised by the window manager (its own act), the dialog comes back and takes the keys.
  {
    std::string id = x.sortie_de("xdotool search --onlyvisible --name '^Code inconnu'");
    id = id.substr(0, id.find('\n'));
    ASSERT_FALSE(id.empty());
    ASSERT_TRUE(x.xdotool("windowminimize " + id));
    EXPECT_TRUE(e2e::attend_que([&] {
      return x.sortie_de("xprop -id " + id + " _NET_WM_STATE").find("_NET_WM_STATE_HIDDEN") == std::string::npos &&
             x.fenetres_visibles().find("Code inconnu") != std::string::npos;
    })) << x.sortie_de("xprop -id " + id + " _NET_WM_STATE WM_STATE");
  }
  ASSERT_TRUE(x.touche("Escape"));
  ASSERT_TRUE(e2e::attend_que(seul_la_vente)) << read_all(erreurs);

  active_vente();
  ASSERT_TRUE(x.touche("F9"));
  ASSERT_NO_FATAL_FAILURE(vue.clique_libelle("formcais1", "Outils"));
  ASSERT_NO_FATAL_FAILURE(vue.clique_libelle("form2", "Créer Articles"));
  ASSERT_NO_FATAL_FAILURE(vue.clique_libelle("Form5", "Créer"));
  ASSERT_TRUE(e2e::attend_que([&] {
    return vue.texte("form97", "text1").find("Entrez la référence numérique") != std::string::npos;
  })) << read_all(erreurs);
  ASSERT_TRUE(x.tape("3760000000031"));
  ASSERT_NO_FATAL_FAILURE(vue.clique_libelle("form97", "Valider"));
  ASSERT_NO_FATAL_FAILURE(attend_fenetre("ch_arti"));
  ASSERT_NO_FATAL_FAILURE(verifie_modale(x, "Créer une nouvelle fiche"));
  ASSERT_TRUE(x.touche("Escape"));
  ASSERT_TRUE(e2e::attend_que([&] { return !vue.montre("ch_arti"); })) << read_all(erreurs);
  for (int essai = 0; essai < 4 && !seul_la_vente(); ++essai) {
    ASSERT_TRUE(x.touche("Escape"));
    e2e::attend_que(seul_la_vente, std::chrono::seconds(5));
  }
  ASSERT_TRUE(seul_la_vente()) << x.fenetres_visibles();

  active_vente();
  ASSERT_TRUE(x.tape(e2e::code_barre));
  ASSERT_TRUE(x.touche("Return"));
  ASSERT_TRUE(e2e::attend_que([&] { return vue.texte("formcais1", "ppu2") == "1.20"; }))
      << vue.texte("formcais1", "ppu2");
  ASSERT_TRUE(x.touche("F5"));
  ASSERT_TRUE(e2e::attend_que([&] { return vue.montre("lit_cli") || vue.montre("gescred"); })) << read_all(erreurs);
  if (vue.montre("lit_cli")) {
    e2e::attend_stable([&] { return e2e::plan_fixe(plan); });
    const auto ligne = vue.element("lit_cli", "zlis(1)");
    ASSERT_TRUE(ligne.has_value());
    ASSERT_TRUE(x.clique(ligne->zone.centre_x(), ligne->zone.centre_y(), 2));
  }
  ASSERT_NO_FATAL_FAILURE(attend_fenetre("gescred"));
  ASSERT_NO_FATAL_FAILURE(verifie_modale(x, "Gestion des Crédits / Acomptes"));
}

}  // namespace

// Alt+F4 on the sales screen opens the exit dialog: "Annuler" goes back to the till, and the
// confirmation beside "Je confirme la sortie du Logiciel" ends it.
TEST_F(Dialogues, AltF4ThenTheExitsConfirmationEndsTheTillAndCancelGoesBack) {
  if (!x.ouvre(base.path() + "ecran", true, 1280, 1024))
    GTEST_SKIP() << "pas de serveur X (Xvfb), de xdotool ou de gestionnaire de fenêtres (openbox) : test non joué";
  ASSERT_NO_FATAL_FAILURE(prepare({{32, "0"}}));
  ASSERT_NO_FATAL_FAILURE(demarre());
  const auto ferme_vente = [&] {
    for (int essai = 0; essai < 3 && !vue.montre("sortilog"); ++essai) {
      active_vente();
      ASSERT_TRUE(x.touche("alt+F4"));
      e2e::attend_que([&] { return vue.montre("sortilog"); }, std::chrono::seconds(4));
    }
    ASSERT_NO_FATAL_FAILURE(attend_fenetre("sortilog"));
  };
  ASSERT_NO_FATAL_FAILURE(ferme_vente());
  ASSERT_NO_FATAL_FAILURE(vue.clique("sortilog", "Label14"));
  ASSERT_TRUE(e2e::attend_que([&] { return vue.fenetres() == std::vector<std::string>{"formcais1"}; }))
      << x.fenetres_visibles() << read_all(erreurs);
  // Back on the sales screen, which takes its keys again: the exit is asked once more.
  ASSERT_NO_FATAL_FAILURE(ferme_vente());
  ASSERT_NO_FATAL_FAILURE(vue.clique("sortilog", "Image10"));
  EXPECT_EQ(e2e::attend(session.pid, std::chrono::seconds(20)), 0) << x.fenetres_visibles() << read_all(erreurs);
  session.pid = -1;
}

// On a small till's screen and a large one, in real windows: the exit dialog's backup band shows
// its three lines, and the refusal of a data folder whose locks stay on this post shows whole in
// its box in the till, the settings, the printer tool and the restore tool.
TEST_F(Dialogues, TheBackupBandAndTheShareRefusalShowWholeOnASmallAndALargeScreen) {
  // The day's automatic backup done already: leaving the till starts none.
  ASSERT_NO_FATAL_FAILURE(prepare({{32, "0"}, {2300, dates::today()}}));
  for (const auto& [largeur, hauteur] : {std::pair{1024, 768}, std::pair{1280, 1024}}) {
    const std::string taille = std::to_string(largeur) + "x" + std::to_string(hauteur);
    SCOPED_TRACE(taille);
    e2e::write_all(prog + "dernqzip.txt", "/media/cle/caisse2403041830.zip\r\n");  // the last backup's report
    e2e::EcranX ecran;
    if (!ecran.ouvre(base.path() + "ecran_" + taille, true, largeur, hauteur))
      GTEST_SKIP() << "pas de serveur X (Xvfb), de xdotool ou de gestionnaire de fenêtres (openbox) : test non joué";
    const std::string plan_taille = base.file("plan_" + taille + ".txt");
    e2e::PlanX vue_taille{ecran, plan_taille, erreurs};
    const auto verifie = [&](const std::string& ecran_nom, const std::string& image) {
      ASSERT_TRUE(e2e::attend_que([&] { return vue_taille.montre(ecran_nom); }))
          << ecran_nom << "\n"
          << ecran.fenetres_visibles() << read_all(erreurs);
      e2e::attend_stable([&] { return e2e::plan_fixe(plan_taille); });
      ecran.garde_image("dialogues_" + image + "_" + taille);
      EXPECT_EQ(e2e::coupees(vue_taille.vue(), ecran_nom), "") << image;
      EXPECT_EQ(e2e::hors_de_place(vue_taille.vue(), ecran.taille()), "") << image;
    };
    const std::map<std::string, std::string> sur_ecran = {
        {"DISPLAY", ecran.nom()}, {"QT_QPA_PLATFORM", "xcb"}, {"CAISSE_PLAN_FENETRES", plan_taille}};

    pid_t pid = e2e::lance(prog, sur_ecran, erreurs);
    ASSERT_TRUE(e2e::attend_que([&] { return vue_taille.fenetres() == std::vector<std::string>{"formcais1"}; },
                                std::chrono::seconds(40)))
        << read_all(erreurs);
    for (int essai = 0; essai < 3 && !vue_taille.montre("sortilog"); ++essai) {
      ecran.donne_clavier("Brelun Caisse");
      ASSERT_TRUE(ecran.touche("Escape"));
      e2e::attend_que([&] { return vue_taille.montre("sortilog"); }, std::chrono::seconds(4));
    }
    ASSERT_NO_FATAL_FAILURE(verifie("sortilog", "bande_sauvegarde"));
    EXPECT_NE(vue_taille.texte("sortilog", "Label9").find("04/03/2024"), std::string::npos)
        << vue_taille.texte("sortilog", "Label9");
    ASSERT_NO_FATAL_FAILURE(vue_taille.clique("sortilog", "Image10"));
    EXPECT_EQ(e2e::attend(pid, std::chrono::seconds(30)), 0) << read_all(erreurs);

    std::map<std::string, std::string> verrous = sur_ecran;
    verrous.insert({{"LD_PRELOAD", CAISSE_ECRITURE_ECHOUEE},
                    {"CAISSE_ECHEC_FICHIERS", "W_CAI028.WDO"},
                    {"CAISSE_ECHEC_APPELS", "verrou"}});
    for (const char* programme : {"Brelun_Caisse", "Quarnet", "qzi_serie", "tolv02"}) {
      SCOPED_TRACE(programme);
      e2e::write_all(plan_taille, "");
      pid = e2e::lance(prog, verrous, erreurs, programme);
      ASSERT_NO_FATAL_FAILURE(verifie("form97", std::string("refus_verrous_") + programme));
      EXPECT_NE(vue_taille.texte("form97", "text1").find("ne partage pas ses verrous entre les postes"),
                std::string::npos)
          << vue_taille.texte("form97", "text1");
      const std::optional<e2e::ElementPlan> boite = vue_taille.fenetre("form97");
      ASSERT_TRUE(boite.has_value());
      ASSERT_TRUE(ecran.donne_clavier(boite->nom));
      ASSERT_TRUE(ecran.touche("Return"));
      EXPECT_NE(e2e::attend(pid, std::chrono::seconds(30)), -1) << read_all(erreurs);
    }
  }
}

// The table dialog asked at the ticket's opening, in real windows: the covers of a grid cell stand
// selected, so the key typed next replaces them.
TEST_F(Dialogues, CoversTypedAfterAGridClickReplaceTheCells) {
  if (!x.ouvre(base.path() + "ecran", true, 1280, 1024))
    GTEST_SKIP() << "pas de serveur X (Xvfb), de xdotool ou de gestionnaire de fenêtres (openbox) : test non joué";
  ASSERT_NO_FATAL_FAILURE(prepare({{32, "0"}}, {{15, 1}}));  // a table asked for each ticket
  ASSERT_NO_FATAL_FAILURE(demarre());
  active_vente();
  ASSERT_TRUE(x.tape(e2e::code_barre));
  ASSERT_TRUE(x.touche("Return"));
  ASSERT_NO_FATAL_FAILURE(attend_fenetre("ch_numtab"));
  ASSERT_NO_FATAL_FAILURE(vue.clique("ch_numtab", "Label17(7)"));
  ASSERT_TRUE(e2e::attend_que([&] { return vue.texte("ch_numtab", "Text1") == "7"; }))
      << vue.texte("ch_numtab", "Text1");
  ASSERT_NO_FATAL_FAILURE(vue.clique("ch_numtab", "g1", 2, 4));
  ASSERT_TRUE(e2e::attend_que([&] { return vue.texte("ch_numtab", "Text2") == "15"; }))
      << vue.texte("ch_numtab", "Text2");
  ASSERT_TRUE(x.tape("3"));
  EXPECT_TRUE(e2e::attend_que([&] { return vue.texte("ch_numtab", "Text2") == "3"; }))
      << vue.texte("ch_numtab", "Text2");
}
