// Restaurant tables through the real till program: a ticket opened on a table of the plan and
// paid, then a new ticket and the tables command. The new ticket is held under a name, not parked
// on the table of the paid one, and another table's held ticket is left as it was.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>

#include <chrono>
#include <filesystem>
#include <thread>
#include <string>
#include <vector>

#include "common/base/cp1252.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/journal_records.h"
#include "common/stores/Module1.h"
#include "tests/e2e/dossier_vente.h"
#include "tests/e2e/ecran_x.h"
#include "tests/e2e/ligne_serie.h"
#include "till/restaurant/plan_mod.h"

namespace {

using namespace e2e;  // the sale tests' folder, program runs and file helpers

class Tables : public VenteComplete {
 protected:
  // The room plan with tables 5 and 6.
  void ecrit_plan() {
    g.chemin_donnees = donnees;
    ASSERT_TRUE(plan_mod::ouvre_plan_salle());
    recfile::File& f = plan_mod::fichier_plan_salle();
    enr_plan_table tete = enr_plan_table::read(f, 1);
    tete.couleur_texte = 2;
    ASSERT_TRUE(tete.write(f, 1));
    int k = 0;
    for (const char* libelle : {"5", "6"}) {
      enr_plan_table t;
      t.libelle = libelle;
      t.gauche = 300 + 1500 * k;
      t.haut = 500;
      t.largeur = t.hauteur = 1142;
      t.taille_police = 18;
      t.police = "arial";
      ASSERT_TRUE(t.write(f, ++k + 1));
    }
    f.close();
  }
  std::string contenu() const {
    std::string t;
    for (const auto& e : fs::directory_iterator(donnees)) t += e.path().filename().string() + " ";
    return t;
  }
  std::vector<std::string> attentes() const {
    std::vector<std::string> v;
    for (const auto& e : fs::directory_iterator(donnees)) {
      const std::string nom = e.path().filename().string();
      if (txt::ucase(txt::right(nom, 4)) == ".WTA") v.push_back(nom);
    }
    return v;
  }
};

TEST_F(Tables, ANewTicketAfterAPaidTableTicketIsNotParkedOnThatTable) {
  // No receipt, no drawer, no change window.
  ASSERT_NO_FATAL_FAILURE(prepare({{32, "0"}, {20, "0"}}, {{92, 0}}));
  ASSERT_NO_FATAL_FAILURE(ecrit_plan());
  // Table 5 holds a ticket of another post.
  const std::string table_5 = cp1252::encode("#numti:05-01-2025 - N° : 00077\r\n#total:3.00\r\n#mmres:#N0052 \r\n"
                                             "#okpli:Ok pour les lignes\r\nEAU\r\n");
  write_all(donnees + "W_AT_005.xxx", table_5);

  const std::string touches = base.file("touches.txt");
  write_all(touches,
            // Table 6 opened on the plan for 1 cover, a baguette sold on it and paid in cash.
            "fenetre plant clic g1\nfenetre plant clic nmpp 2\nclic bt_prog 7\n"
            "texte " + std::string(code_barre) + "\ntouche Enter\ntouche F3\n"
            // A new ticket, then the tables command; the plan left by "Fin".
            "texte " + std::string(code_barre) + "\ntouche Enter\nfenetre plant clic bt_prog 0\nclic bt_prog 7\n");
  ASSERT_EQ(execute(prog, {{"CAISSE_TOUCHES", touches}}, erreurs), 0) << read_all(erreurs);

  recfile::File journal(recfile::resolve(donnees + "W_CAI028.WDO"), 192);
  EXPECT_EQ(recfile::get_i32(journal.read(1), 118), 2) << read_all(erreurs);
  EXPECT_FALSE(fs::exists(donnees + "W_AT_006.xxx")) << contenu();
  EXPECT_EQ(read_all(donnees + "W_AT_005.xxx"), table_5);
  const std::vector<std::string> tenus = attentes();
  ASSERT_EQ(tenus.size(), 1u) << contenu() << read_all(erreurs);
  EXPECT_NE(read_all(donnees + tenus[0]).find("BAGUETTE"), std::string::npos);
}

// A baguette sold on table 6 and the ticket parked on it, then "Cuisine" on the plan: the
// kitchen ticket printed on the receipt printer holds the dish, and the table's ticket notes it
// as sent.
TEST_F(Tables, TheKitchenTicketOfATableHoldsItsDishes) {
  ASSERT_NO_FATAL_FAILURE(prepare({{32, "1"}, {20, "0"}, {70, "01 01"}}, {{92, 0}, {160, 0}}));
  ASSERT_NO_FATAL_FAILURE(ecrit_plan());
  Pty imprimante;
  ASSERT_FALSE(imprimante.chemin.empty());
  const std::string touches = base.file("touches.txt");
  write_all(touches, "port COM1 " + imprimante.chemin +
                         "\nfenetre plant clic g1\nfenetre plant clic nmpp 2\nclic bt_prog 7\n"
                         "texte " +
                         std::string(code_barre) +
                         "\ntouche Enter\n"
                         // Parked on its table; "Cuisine", the table, every dish, sent, the panel
                         // closed and the plan left.
                         "fenetre plant clic bt_prog 1\nfenetre plant clic nmpp 2\nfenetre plant clic bt_prog 12\n"
                         "fenetre plant clic bt_prog 10\nfenetre plant clic bt_prog 9\nfenetre plant clic bt_prog 0\n"
                         "clic bt_prog 7\necran\n");
  ASSERT_EQ(execute(prog, {{"CAISSE_TOUCHES", touches}}, erreurs), 0) << read_all(erreurs);
  const std::string cuisine = cp1252::decode(imprimante.arrete());
  EXPECT_NE(cuisine.find("Table:"), std::string::npos) << cuisine << read_all(erreurs);
  EXPECT_NE(cuisine.find("BAGUETTE"), std::string::npos) << cuisine << read_all(erreurs);
  const std::string table_6 = read_all(donnees + "W_AT_006.xxx");
  EXPECT_NE(table_6.find("#X"), std::string::npos) << table_6 << contenu();
}

// The restaurant evening in real windows at 1920x1080: the plan, a table opened for its covers,
// a dish sold and parked on it, sent to the kitchen from the plan's panel by a click on its
// status (the kitchen ticket comes out on the receipt printer with the dish), then the bill split
// between two persons and a sub-receipt printed. Before each click every window and control
// lies inside the screen and every dialog is centred; the screens are kept as artefacts.
class SoireeRestaurant : public Tables {
 protected:
  e2e::SessionX session;
  e2e::EcranX& x = session.x;
  pid_t& pid = session.pid;
  const std::string plan = base.file("plan.txt");
  std::string prefixe = "restaurant_";  // the kept screenshots' names begin so
  int images = 0;

  std::vector<std::string> fenetres() const { return e2e::fenetres(plan); }
  bool seul(const std::string& ecran) const { return fenetres() == std::vector<std::string>{ecran}; }
  std::optional<e2e::ElementPlan> element(const std::string& ecran, const std::string& nom, int ligne = -1,
                                          int colonne = -1) const {
    for (const e2e::ElementPlan& e : e2e::lit_plan(plan))
      if (e.ecran == ecran && e.nom == nom && (ligne < 0 ? e.genre == "controle" : e.genre == "cellule") &&
          e.ligne == ligne && e.colonne == colonne)
        return e;
    return std::nullopt;
  }
  std::string texte(const std::string& ecran, const std::string& nom) const {
    const auto e = element(ecran, nom);
    return e ? txt::trim(e->texte) : "(absent)";
  }
  // A click on a control or a grid cell once it is in view.
  void clique(const std::string& ecran, const std::string& nom, int ligne = -1, int colonne = -1) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    x.garde_image(prefixe + std::to_string(++images) + "_" + ecran);
    const std::string defauts = e2e::hors_de_place(e2e::lit_plan(plan), x.taille());
    EXPECT_EQ(defauts, "") << "avant le clic sur " << ecran << " " << nom;
    std::optional<e2e::ElementPlan> e;
    ASSERT_TRUE(e2e::attend_que([&] { return (e = element(ecran, nom, ligne, colonne)).has_value(); }))
        << ecran << " " << nom << " " << ligne << " " << colonne << "\n"
        << read_all(erreurs);
    ASSERT_TRUE(x.clique(e->zone.centre_x(), e->zone.centre_y()));
  }
  // A click on the control that shows this caption.
  void clique_libelle(const std::string& ecran, const std::string& libelle) {
    std::optional<e2e::ElementPlan> e;
    ASSERT_TRUE(e2e::attend_que([&] {
      for (const e2e::ElementPlan& c : e2e::lit_plan(plan))
        if (c.genre == "controle" && c.ecran == ecran && txt::trim(c.texte) == libelle) return (e = c).has_value();
      return false;
    })) << ecran
        << " \"" << libelle << "\"\n"
        << read_all(erreurs);
    ASSERT_NO_FATAL_FAILURE(clique(ecran, e->nom));
  }
  // Answers the message box that asks `question` (a part of it) by its button, the answer
  // typed first when given.
  void repond(const std::string& question, const std::string& bouton, const std::string& saisie = "") {
    ASSERT_TRUE(e2e::attend_que([&] { return texte("form97", "text1").find(question) != std::string::npos; }))
        << question << "\n"
        << texte("form97", "text1") << read_all(erreurs);
    if (!saisie.empty()) {
      ASSERT_TRUE(x.touche("ctrl+a"));
      ASSERT_TRUE(x.tape(saisie));
      ASSERT_TRUE(e2e::attend_que([&] { return texte("form97", "Text2") == saisie; })) << texte("form97", "Text2");
    }
    ASSERT_NO_FATAL_FAILURE(clique_libelle("form97", bouton));
    ASSERT_TRUE(e2e::attend_que([&] { return texte("form97", "text1").find(question) == std::string::npos; }))
        << question;
  }
};

TEST_F(SoireeRestaurant, ATableFromItsCoversToTheKitchenAndASplitBill) {
  if (!x.ouvre(base.path() + "ecran", true, 1920, 1080))
    GTEST_SKIP() << "pas de serveur X (Xvfb), de xdotool ou de gestionnaire de fenêtres (openbox) : test non joué";
  ASSERT_NO_FATAL_FAILURE(prepare({{32, "1"}, {20, "0"}, {70, "01 01"}}, {{92, 0}, {160, 0}}));
  ASSERT_NO_FATAL_FAILURE(ecrit_plan());
  Pty imprimante;
  ASSERT_FALSE(imprimante.chemin.empty());
  g.chemin_programme = prog;
  ASSERT_TRUE(Module1::ecrit_reglage_local("PORT_COM1", imprimante.chemin));
  session.lance(prog, plan, erreurs);
  ASSERT_TRUE(e2e::attend_que([&] { return seul("formcais1"); }, std::chrono::seconds(40))) << read_all(erreurs);

  // Table 6 opened for one cover.
  ASSERT_NO_FATAL_FAILURE(clique("formcais1", "bt_prog(7)"));
  // The covers 1 to 8 in view whole, no scroll bar over them.
  for (int c = 0; c < 8; ++c) {
    const auto couvert = element("plant", "g1", 0, c);
    ASSERT_TRUE(couvert.has_value()) << c;
    EXPECT_EQ(couvert->texte, std::to_string(c + 1));
    EXPECT_GE(couvert->zone.h, 20) << "couvert " << c + 1 << " coupé";
  }
  ASSERT_NO_FATAL_FAILURE(clique("plant", "g1", 0, 0));
  ASSERT_TRUE(e2e::attend_que([&] { return texte("plant", "couverts") == "1"; })) << texte("plant", "couverts");
  ASSERT_NO_FATAL_FAILURE(clique("plant", "nmpp(2)"));
  ASSERT_TRUE(e2e::attend_que([&] { return seul("formcais1"); })) << read_all(erreurs);
  ASSERT_TRUE(x.tape(e2e::code_barre));
  ASSERT_TRUE(x.touche("Return"));
  ASSERT_TRUE(e2e::attend_que([&] { return texte("formcais1", "ppu2") == "1.20"; })) << texte("formcais1", "ppu2");

  // Parked on its table, then sent to the kitchen from the plan.
  ASSERT_NO_FATAL_FAILURE(clique("formcais1", "bt_prog(7)"));
  ASSERT_TRUE(e2e::attend_que([&] { return fs::exists(donnees + "W_AT_006.xxx"); })) << contenu();
  ASSERT_NO_FATAL_FAILURE(clique("plant", "bt_prog(1)"));
  ASSERT_NO_FATAL_FAILURE(clique("plant", "nmpp(2)"));
  ASSERT_TRUE(e2e::attend_que([&] {
    const auto plat = element("plant", "g2", 1, 0);
    return plat && plat->texte.find("BAGUETTE") != std::string::npos;
  })) << read_all(plan);
  ASSERT_NO_FATAL_FAILURE(clique("plant", "g2", 1, 3));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  ASSERT_NO_FATAL_FAILURE(clique("plant", "bt_prog(10)"));
  ASSERT_TRUE(e2e::attend_que([&] { return imprimante.recu.find("Table:") != std::string::npos; }))
      << read_all(erreurs);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  ASSERT_NO_FATAL_FAILURE(clique("plant", "bt_prog(9)"));
  ASSERT_NO_FATAL_FAILURE(clique("plant", "bt_prog(0)"));
  ASSERT_TRUE(e2e::attend_que([&] { return seul("formcais1"); })) << read_all(erreurs);
  const std::string cuisine = cp1252::decode(imprimante.recu);
  EXPECT_NE(cuisine.find("BAGUETTE"), std::string::npos) << cuisine;
  const std::string table_6 = read_all(donnees + "W_AT_006.xxx");
  EXPECT_NE(table_6.find("#X"), std::string::npos) << table_6;

  // The bill split between two persons from the plan: each person's share prints on a
  // sub-receipt of its own.
  ASSERT_NO_FATAL_FAILURE(clique("formcais1", "bt_prog(7)"));
  ASSERT_NO_FATAL_FAILURE(clique("plant", "bt_prog(2)"));
  ASSERT_NO_FATAL_FAILURE(clique("plant", "nmpp(2)"));
  ASSERT_NO_FATAL_FAILURE(repond("répartition du ticket pour la table 006", "Oui"));
  ASSERT_TRUE(e2e::attend_que([&] { return element("sepatic", "bt_prog(4)").has_value(); })) << read_all(erreurs);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const size_t apres_note = imprimante.recu.size();
  ASSERT_NO_FATAL_FAILURE(clique("sepatic", "bt_prog(4)"));
  ASSERT_NO_FATAL_FAILURE(repond("Nombre de personnes", "Valider"));
  ASSERT_TRUE(e2e::attend_que([&] {
    return element("sepatic", "g2", 2, 1) && txt::trim(element("sepatic", "g2", 2, 1)->texte) == "0.60";
  })) << (element("sepatic", "g2", 2, 1) ? element("sepatic", "g2", 2, 1)->texte : "(absent)");
  ASSERT_NO_FATAL_FAILURE(clique("sepatic", "g2", 1, 6));
  ASSERT_NO_FATAL_FAILURE(repond("impression du ticket divisé", "Oui"));
  ASSERT_TRUE(e2e::attend_que([&] { return imprimante.recu.size() > apres_note; })) << "pas de sous-ticket imprimé";
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  const std::string sous_ticket = cp1252::decode(imprimante.arrete().substr(apres_note));
  EXPECT_NE(sous_ticket.find("1 Repas Complet           0.60"), std::string::npos) << sous_ticket;
  EXPECT_EQ(sous_ticket.find("1.20"), std::string::npos) << sous_ticket;
}

// The grocery's day in real windows at 1280x1024, after its first sales: a ticket held under a
// name, recalled from the held tickets' list and paid in cash, then the closing screen (F11) and
// the day's Z through its checks and its double confirmation, which ends the till; started again,
// the till keeps the closed day shut. Before every click and on every
// window a key opens, the windows and controls lie inside the screen and every dialog is centred; the screens are kept
// as artefacts.
class JourneeEpicerie : public SoireeRestaurant {
 protected:
  JourneeEpicerie() { prefixe = "epicerie_"; }

  void active_vente() { x.donne_clavier("Brelun Caisse"); }
  // A key of the sales screen that opens a window: that window in place, kept as an artefact.
  void ouvre(const std::string& touche, const std::string& ecran) {
    active_vente();
    ASSERT_TRUE(x.touche(touche));
    // An empty `ecran`: whichever window the key opens over the sales screen.
    ASSERT_TRUE(e2e::attend_que([&] {
      const std::vector<std::string> f = fenetres();
      return ecran.empty() ? !f.empty() && !seul("formcais1") : std::find(f.begin(), f.end(), ecran) != f.end();
    })) << touche
        << " n'ouvre pas " << ecran << "\n"
        << read_all(erreurs);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    x.garde_image(prefixe + std::to_string(++images) + "_" + (ecran.empty() ? fenetres().back() : ecran));
    EXPECT_EQ(e2e::hors_de_place(e2e::lit_plan(plan), x.taille()), "") << touche << " : " << ecran;
  }
  void vend_baguette(const std::string& total) {
    active_vente();
    ASSERT_TRUE(x.tape(e2e::code_barre));
    ASSERT_TRUE(x.touche("Return"));
    ASSERT_TRUE(e2e::attend_que([&] { return texte("formcais1", "ppu2") == total; })) << texte("formcais1", "ppu2");
  }
  std::vector<enr_journal_ventes> journal(size_t au_moins) const {
    std::vector<enr_journal_ventes> lignes;
    e2e::attend_que([&] {
      recfile::File j(recfile::resolve(donnees + "W_CAI028.WDO"), 192);
      return j.is_open() && j.count() >= static_cast<long>(au_moins) + 1;
    });
    recfile::File j(recfile::resolve(donnees + "W_CAI028.WDO"), 192);
    for (long i = 2; j.is_open() && i <= j.count(); ++i) lignes.push_back(enr_journal_ventes::decode(j.read(i)));
    return lignes;
  }
};

TEST_F(JourneeEpicerie, AHeldTicketRecalledAndPaidThenTheDaysXAndZ) {
  if (!x.ouvre(base.path() + "ecran", true, 1280, 1024))
    GTEST_SKIP() << "pas de serveur X (Xvfb), de xdotool ou de gestionnaire de fenêtres (openbox) : test non joué";
  // No receipt, no change window.
  ASSERT_NO_FATAL_FAILURE(prepare({{32, "0"}}));
  session.lance(prog, plan, erreurs);
  ASSERT_TRUE(e2e::attend_que([&] { return seul("formcais1"); }, std::chrono::seconds(40))) << read_all(erreurs);

  // A baguette held under a name: the ticket leaves the screen, its file is written.
  ASSERT_NO_FATAL_FAILURE(vend_baguette("1.20"));
  ASSERT_NO_FATAL_FAILURE(ouvre("alt+F10", "form97"));
  ASSERT_NO_FATAL_FAILURE(repond("Entrez un nom pour mettre ce ticket en attente", "Valider", "DUPONT"));
  ASSERT_TRUE(e2e::attend_que([&] { return attentes().size() == 1; })) << contenu() << read_all(erreurs);
  ASSERT_TRUE(e2e::attend_que([&] { return seul("formcais1") && texte("formcais1", "ppu2") != "1.20"; }))
      << texte("formcais1", "ppu2");
  EXPECT_NE(read_all(donnees + attentes()[0]).find("BAGUETTE"), std::string::npos);

  // Recalled from the list, its line chosen and validated, then paid in cash.
  ASSERT_NO_FATAL_FAILURE(ouvre("alt+F11", "rapatt"));
  ASSERT_NO_FATAL_FAILURE(clique("rapatt", "g1", 1, 0));
  ASSERT_NO_FATAL_FAILURE(clique_libelle("rapatt", "Valider"));
  ASSERT_TRUE(e2e::attend_que([&] { return seul("formcais1") && texte("formcais1", "ppu2") == "1.20"; }))
      << texte("formcais1", "ppu2") << read_all(erreurs);
  EXPECT_TRUE(e2e::attend_que([&] { return attentes().empty(); })) << contenu();
  active_vente();
  ASSERT_TRUE(x.touche("F3"));
  std::vector<enr_journal_ventes> lignes = journal(2);
  ASSERT_EQ(lignes.size(), 2u) << read_all(erreurs);
  EXPECT_EQ(txt::trim(lignes[0].reference), e2e::code_barre);
  EXPECT_DOUBLE_EQ(lignes[0].montant, 1.20);
  EXPECT_EQ(lignes[1].type, "T");
  EXPECT_DOUBLE_EQ(lignes[1].montant, 1.20);

  // The closing screen, then the Z.
  ASSERT_TRUE(e2e::attend_que([&] { return seul("formcais1"); })) << read_all(erreurs);
  ASSERT_NO_FATAL_FAILURE(ouvre("F11", "surtick"));

  // The Z: the day's checks, the double confirmation with both its boxes ticked, then the till
  // ends (here without its launcher, which this build does not hold, and says so).
  ASSERT_NO_FATAL_FAILURE(clique("surtick", "Image7"));
  ASSERT_TRUE(e2e::attend_que([&] { return fenetres().back() == "clotcaiss"; })) << read_all(erreurs);
  // The checks fill their rows first: a click before they are done is not taken, so once more.
  const auto double_confirmation = [&] { return fenetres().back() == "doubleoui"; };
  for (int essai = 0; essai < 4 && !double_confirmation(); ++essai) {
    ASSERT_NO_FATAL_FAILURE(clique_libelle("clotcaiss", "Valider"));
    e2e::attend_que(double_confirmation, std::chrono::milliseconds(2000));
  }
  ASSERT_TRUE(double_confirmation()) << read_all(erreurs);
  const std::string jour = dates::format(dates::now().date);
  EXPECT_NE(texte("doubleoui", "Label2").find("Confirmez la cloture de la journée du " + jour), std::string::npos)
      << texte("doubleoui", "Label2");
  ASSERT_NO_FATAL_FAILURE(clique("doubleoui", "coche(0)"));
  ASSERT_NO_FATAL_FAILURE(clique("doubleoui", "coche(1)"));
  ASSERT_NO_FATAL_FAILURE(clique_libelle("doubleoui", "Valider"));
  // Where the build holds the launcher, it starts the till again itself; otherwise the till says
  // it could not.
  const bool lanceur = std::filesystem::exists(e2e::programme("qzilien"));
  if (!lanceur) {
    ASSERT_TRUE(e2e::attend_que([&] {
      return texte("form97", "text1").find("Le lanceur qzilien") != std::string::npos;
    })) << texte("form97", "text1")
        << read_all(erreurs);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    x.garde_image(prefixe + std::to_string(++images) + "_fin_du_z");
    EXPECT_EQ(e2e::hors_de_place(e2e::lit_plan(plan), x.taille()), "") << "après le Z";
    ASSERT_NO_FATAL_FAILURE(clique_libelle("form97", "Valider"));
  }
  EXPECT_EQ(e2e::attend(pid, std::chrono::seconds(15)), 0) << read_all(erreurs);
  pid = -1;
  EXPECT_EQ(read_all(erreurs).find("Erreur dans un écran"), std::string::npos) << read_all(erreurs);

  // Started again on the day closed (by the launcher, or here): the till says so and leaves only
  // its tools menu, in place; the journal holds the day's one ticket.
  if (!lanceur) session.lance(prog, plan, erreurs);
  ASSERT_TRUE(e2e::attend_que(
      [&] {
        return texte("form97", "text1")
                   .find("La caisse a été clôturée à la date du " + jour +
                         ", vous ne pouvez plus utiliser votre caisse avant le lendemain.") != std::string::npos;
      },
      std::chrono::seconds(40)))
      << texte("form97", "text1") << read_all(erreurs);
  ASSERT_NO_FATAL_FAILURE(clique_libelle("form97", "Valider"));
  ASSERT_TRUE(e2e::attend_que([&] { return seul("form2"); })) << read_all(erreurs);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  x.garde_image(prefixe + std::to_string(++images) + "_jour_clos");
  EXPECT_EQ(e2e::hors_de_place(e2e::lit_plan(plan), x.taille()), "") << "le menu des outils du jour clos";
  EXPECT_EQ(journal(2).size(), 2u);
}

}  // namespace
