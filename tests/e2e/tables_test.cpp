// Restaurant tables through the real till program: a ticket opened on a table of the plan and
// paid, then a new ticket and the tables command. The new ticket is held under a name, not parked
// on the table of the paid one, and another table's held ticket is left as it was.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <array>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/base/cp1252.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/journal_records.h"
#include "common/restaurant/plan_mod.h"
#include "common/stores/Module1.h"
#include "tests/e2e/dossier_vente.h"
#include "tests/e2e/ecran_x.h"
#include "tests/e2e/journee_x.h"
#include "tests/e2e/ligne_serie.h"

namespace {

using namespace e2e;  // the sale tests' folder, program runs and file helpers

class Tables : public e2e::JourneeX {
 protected:
  // The pixels of `z` out of the whole screen's, row by row as EcranX::pixels gives them.
  std::vector<uint32_t> dans(const std::vector<uint32_t>& ecran, const e2e::Zone& z) const {
    std::vector<uint32_t> out;
    const e2e::Zone t = x.taille();
    if (ecran.size() != static_cast<size_t>(t.l) * static_cast<size_t>(t.h)) return out;
    for (int y = std::max(z.y, 0); y < std::min(z.y + z.h, t.h); ++y)
      for (int c = std::max(z.x, 0); c < std::min(z.x + z.l, t.l); ++c)
        out.push_back(ecran[static_cast<size_t>(y) * static_cast<size_t>(t.l) + static_cast<size_t>(c)]);
    return out;
  }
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
  SoireeRestaurant() { prefixe = "restaurant_"; }
  // The split screen's count of its receipts printed, read before one is asked.
  std::string imprimes() const { return texte("sepatic", "nb_imprimes"); }
  // After a sub-receipt confirmed: the split screen counts it once the printer has been sent it
  // whole (what the line's reader has not taken yet follows at once).
  void attend_impression(const Pty& imprimante, const std::string& avant) {
    ASSERT_TRUE(e2e::attend_que([&] { return imprimes() != avant; })) << "ticket divisé non compté : " << avant;
    e2e::attend_stable([&] { return imprimante.lu(); }, std::chrono::milliseconds(150), std::chrono::seconds(5));
  }
  // On the split screen just opened: the 1.20 ticket divided between two persons, then the first
  // one's share printed once its 0.60 shows. `apres_division`: what the printer had received
  // once the division was made.
  void divise_en_deux_et_imprime(Pty& imprimante, size_t& apres_division) {
    ASSERT_TRUE(e2e::attend_que([&] { return element("sepatic", "bt_prog(4)").has_value(); })) << read_all(erreurs);
    ASSERT_NO_FATAL_FAILURE(pret("sepatic"));
    ASSERT_NO_FATAL_FAILURE(clique("sepatic", "bt_prog(4)"));
    ASSERT_NO_FATAL_FAILURE(repond("Nombre de personnes", "Valider"));
    ASSERT_TRUE(e2e::attend_que([&] {
      return element("sepatic", "g2", 2, 1) && txt::trim(element("sepatic", "g2", 2, 1)->texte) == "0.60";
    })) << (element("sepatic", "g2", 2, 1) ? element("sepatic", "g2", 2, 1)->texte : "(absent)");
    apres_division = imprimante.lu().size();
    const std::string imprimes_avant = imprimes();
    ASSERT_NO_FATAL_FAILURE(clique("sepatic", "g2", 1, 6));
    ASSERT_NO_FATAL_FAILURE(repond("impression du ticket divisé", "Oui"));
    ASSERT_TRUE(e2e::attend_que([&] { return imprimante.lu().size() > apres_division; }))
        << "pas de sous-ticket imprimé";
    ASSERT_NO_FATAL_FAILURE(attend_impression(imprimante, imprimes_avant));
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

  // A counter sale paid in cash: the change window closed by the window manager (Alt+F4) pays
  // nothing, the ticket stays on the screen; paid again and validated, it is journalled once.
  const auto lignes_journal = [&] {
    recfile::File j(recfile::resolve(donnees + "W_CAI028.WDO"), 192);
    return j.is_open() ? j.count() - 1 : 0L;
  };
  active_vente();
  ASSERT_TRUE(x.tape(e2e::code_barre));
  ASSERT_TRUE(x.touche("Return"));
  ASSERT_TRUE(e2e::attend_que([&] { return texte("formcais1", "ppu2") == "1.20"; })) << texte("formcais1", "ppu2");
  active_vente();
  ASSERT_TRUE(x.touche("F3"));
  ASSERT_TRUE(e2e::attend_que([&] { return montre("Form14"); })) << read_all(erreurs);
  ASSERT_TRUE(a_le_clavier("Form14")) << "la fenêtre du rendu n'a pas le clavier";
  ASSERT_TRUE(x.touche("alt+F4"));
  ASSERT_TRUE(e2e::attend_que([&] { return seul("formcais1"); })) << read_all(erreurs);
  calme();
  controle("rendu_ferme");
  // F3 again: the till takes it once it has done with the close, so that once the change window
  // shows again a payment from the close would be in the journal.
  active_vente();
  ASSERT_TRUE(x.touche("F3"));
  const bool rendu_rouvert = e2e::attend_que([&] { return montre("Form14"); });
  EXPECT_EQ(lignes_journal(), 0) << "payé sans règlement";
  EXPECT_EQ(texte("formcais1", "ppu2"), "1.20");
  ASSERT_TRUE(rendu_rouvert) << read_all(erreurs);
  ASSERT_TRUE(a_le_clavier("Form14")) << "la fenêtre du rendu n'a pas le clavier";
  ASSERT_TRUE(x.tape("5"));
  ASSERT_TRUE(x.touche("Return"));
  ASSERT_TRUE(e2e::attend_que([&] { return lignes_journal() == 2; })) << lignes_journal() << read_all(erreurs);
  const std::vector<enr_journal_ventes> vente = journal(2);
  ASSERT_EQ(vente.size(), 2u);
  EXPECT_EQ(vente[1].type, "T");
  EXPECT_EQ(txt::trim(vente[1].code), "ESP");
  EXPECT_DOUBLE_EQ(vente[1].montant, 1.20);
  ASSERT_TRUE(e2e::attend_que([&] { return seul("formcais1"); })) << read_all(erreurs);
  // The paid ticket's lines, as wide as the list is at this size, show their text alone.
  EXPECT_EQ(tags_a_l_ecran("BAGUETTE"), "") << "après le paiement en espèces";

  // Table 6 opened for one cover.
  ASSERT_NO_FATAL_FAILURE(clique("formcais1", "bt_prog(7)"));
  // The covers 1 to 8 in view whole, no scroll bar over them, once the covers window shows them.
  ASSERT_TRUE(e2e::attend_que([&] { return element("plant", "g1", 0, 7).has_value(); })) << read_all(erreurs);
  // The till took the click once done with the sale: its receipt has been sent whole, and what
  // the printer gets from now on is the kitchen's.
  e2e::attend_stable([&] { return imprimante.lu(); }, std::chrono::milliseconds(150), std::chrono::seconds(5));
  const size_t avant_cuisine = imprimante.lu().size();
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
  ASSERT_TRUE(a_le_clavier("formcais1")) << "l'écran de vente n'a pas le clavier";
  ASSERT_TRUE(x.tape(e2e::code_barre));
  ASSERT_TRUE(x.touche("Return"));
  ASSERT_TRUE(e2e::attend_que([&] { return texte("formcais1", "ppu2") == "1.20"; })) << texte("formcais1", "ppu2");
  // The table and its covers shown in the top strip, "Dossiers" beside them, neither over the other.
  const auto bandeau = [&] { return texte("formcais1", "inforesto") + " " + texte("formcais1", "inforesto1"); };
  EXPECT_TRUE(e2e::attend_que([&] { return bandeau() == "006 1"; })) << bandeau();
  EXPECT_EQ(e2e::hors_de_place(e2e::lit_plan(plan), x.taille(),
                               {{"formcais1", "inforesto", "Label19"},
                                {"formcais1", "inforesto1", "Label19"},
                                {"formcais1", "numtabb", "Label19"}}),
            "");

  // Parked on its table, then sent to the kitchen from the plan.
  ASSERT_NO_FATAL_FAILURE(clique("formcais1", "bt_prog(7)"));
  ASSERT_TRUE(e2e::attend_que([&] { return fs::exists(donnees + "W_AT_006.xxx"); })) << contenu();
  ASSERT_NO_FATAL_FAILURE(clique("plant", "bt_prog(1)"));
  ASSERT_NO_FATAL_FAILURE(clique("plant", "nmpp(2)"));
  ASSERT_TRUE(e2e::attend_que([&] {
    const auto plat = element("plant", "g2", 1, 0);
    return plat && plat->texte.find("BAGUETTE") != std::string::npos;
  })) << read_all(plan);
  // The dish's comment asked for: the panel shows what was rung, not the line's tags.
  ASSERT_NO_FATAL_FAILURE(pret("plant"));
  ASSERT_NO_FATAL_FAILURE(clique("plant", "g2", 1, 1));
  ASSERT_TRUE(e2e::attend_que([&] { return texte("form97", "text1").find("Commentaire") != std::string::npos; }))
      << texte("form97", "text1");
  EXPECT_EQ(texte("plant", "detail"), "1 x BAGUETTE  1.20");
  ASSERT_NO_FATAL_FAILURE(repond("Commentaire", "Annuler"));
  // "Imprime" before any dish is chosen: no kitchen ticket, the waiter is told how to choose.
  ASSERT_NO_FATAL_FAILURE(pret("plant"));
  ASSERT_NO_FATAL_FAILURE(clique("plant", "bt_prog(10)"));
  ASSERT_NO_FATAL_FAILURE(repond("Aucun plat n'est sélectionné", "Valider"));
  EXPECT_EQ(imprimante.lu().find("Table:"), std::string::npos) << "ticket cuisine sans plat";
  // The dish chosen by its status (a picture, not in the plan): the till takes "Imprime" after
  // that click, and a choice it missed shows as the message above instead of a kitchen ticket.
  ASSERT_NO_FATAL_FAILURE(pret("plant"));
  ASSERT_NO_FATAL_FAILURE(clique("plant", "g2", 1, 3));
  ASSERT_NO_FATAL_FAILURE(clique("plant", "bt_prog(10)"));
  ASSERT_TRUE(e2e::attend_que([&] { return imprimante.lu().find("Table:") != std::string::npos; }))
      << read_all(erreurs);
  e2e::attend_stable([&] { return imprimante.lu(); }, std::chrono::milliseconds(150), std::chrono::seconds(5));
  ASSERT_NO_FATAL_FAILURE(pret("plant"));
  ASSERT_NO_FATAL_FAILURE(clique("plant", "bt_prog(9)"));
  ASSERT_NO_FATAL_FAILURE(clique("plant", "bt_prog(0)"));
  ASSERT_TRUE(e2e::attend_que([&] { return seul("formcais1"); })) << read_all(erreurs);
  const std::string cuisine = cp1252::decode(imprimante.lu().substr(avant_cuisine));
  EXPECT_NE(cuisine.find("BAGUETTE"), std::string::npos) << cuisine;
  const std::string table_6 = read_all(donnees + "W_AT_006.xxx");
  EXPECT_NE(table_6.find("#X"), std::string::npos) << table_6;

  // The bill split between two persons from the plan: each person's share prints on a
  // sub-receipt of its own.
  ASSERT_NO_FATAL_FAILURE(clique("formcais1", "bt_prog(7)"));
  ASSERT_NO_FATAL_FAILURE(clique("plant", "bt_prog(2)"));
  ASSERT_NO_FATAL_FAILURE(clique("plant", "nmpp(2)"));
  ASSERT_NO_FATAL_FAILURE(repond("répartition du ticket pour la table 006", "Oui"));
  size_t apres_note = 0;
  ASSERT_NO_FATAL_FAILURE(divise_en_deux_et_imprime(imprimante, apres_note));
  const std::string sous_ticket = cp1252::decode(imprimante.lu().substr(apres_note));
  EXPECT_NE(sous_ticket.find("1 Repas Complet           0.60"), std::string::npos) << sous_ticket;
  EXPECT_EQ(sous_ticket.find("1.20"), std::string::npos) << sous_ticket;

  // The first person's share to pay: its payment frame stands under the ticket's header, its
  // first mode (the card) in view with nothing over it.
  ASSERT_NO_FATAL_FAILURE(clique("sepatic", "g2", 1, 2));
  ASSERT_TRUE(e2e::attend_que([&] { return element("sepatic", "Frame2") && element("sepatic", "g3", 0, 1); }))
      << read_all(plan);
  ASSERT_NO_FATAL_FAILURE(pret("sepatic"));
  x.garde_image(prefixe + std::to_string(++images) + "_sepatic_reglement");
  std::vector<std::array<std::string, 3>> apart;
  for (const char* entete : {"Label1(2)", "montant_ticket", "Label1(3)", "num_table", "Label1(4)", "nb_couverts"})
    apart.push_back({"sepatic", "Frame2", entete});
  EXPECT_EQ(e2e::hors_de_place(e2e::lit_plan(plan), x.taille(), apart), "");
  const auto cb = element("sepatic", "g3", 0, 1);
  EXPECT_EQ(txt::trim(cb->texte), "CB");
  EXPECT_GE(cb->zone.h, 20);
  for (const e2e::ElementPlan& e : e2e::lit_plan(plan)) {
    if (e.genre != "controle" || e.ecran != "sepatic" || e.nom == "Frame2" || e.nom == "g3") continue;
    const e2e::Zone& z = e.zone;
    EXPECT_FALSE(z.x < cb->zone.x + cb->zone.l && cb->zone.x < z.x + z.l && z.y < cb->zone.y + cb->zone.h &&
                 cb->zone.y < z.y + z.h)
        << e.nom << " sur la ligne CB";
  }

  // The first share paid by card, the second in cash; each sub-receipt then names its share's mode.
  const auto paie = [&](int personne, const std::string& mode) {
    if (personne > 1) {
      ASSERT_NO_FATAL_FAILURE(clique("sepatic", "g2", personne, 2));
      ASSERT_TRUE(e2e::attend_que([&] { return element("sepatic", "Frame2") && element("sepatic", "g3", 0, 1); }))
          << read_all(plan);
      ASSERT_NO_FATAL_FAILURE(pret("sepatic"));
    }
    int rang = -1, colonne = -1;
    for (const e2e::ElementPlan& e : e2e::lit_plan(plan))
      if (e.genre == "cellule" && e.ecran == "sepatic" && e.nom == "g3" && txt::trim(e.texte) == mode) {
        rang = e.ligne;
        colonne = e.colonne;
      }
    ASSERT_GE(rang, 0) << mode;
    ASSERT_NO_FATAL_FAILURE(clique("sepatic", "g3", rang, colonne));
    ASSERT_TRUE(e2e::attend_que([&] {
      const auto m = element("sepatic", "g3", rang, colonne + 1);
      return m && txt::trim(m->texte) == "0.60";
    })) << mode;
    ASSERT_NO_FATAL_FAILURE(clique("sepatic", "bt_prog(5)"));
    ASSERT_TRUE(e2e::attend_que([&] { return !element("sepatic", "Frame2"); })) << mode;
    ASSERT_NO_FATAL_FAILURE(pret("sepatic"));
    e2e::attend_stable([&] { return imprimante.lu(); }, std::chrono::milliseconds(150), std::chrono::seconds(5));
    const size_t avant = imprimante.lu().size();
    const std::string imprimes_avant = imprimes();
    ASSERT_NO_FATAL_FAILURE(clique("sepatic", "g2", personne, 6));
    ASSERT_NO_FATAL_FAILURE(repond("impression du ticket divisé", "Oui"));
    ASSERT_TRUE(e2e::attend_que([&] {
      return cp1252::decode(imprimante.lu().substr(avant)).find("Réglé par : " + mode) != std::string::npos;
    })) << mode
        << "\n"
        << cp1252::decode(imprimante.lu().substr(avant));
    ASSERT_NO_FATAL_FAILURE(attend_impression(imprimante, imprimes_avant));
    EXPECT_EQ(cp1252::decode(imprimante.lu().substr(avant)).find("XXX"), std::string::npos) << mode;
  };
  ASSERT_NO_FATAL_FAILURE(paie(1, "CB"));
  ASSERT_NO_FATAL_FAILURE(paie(2, "ESP"));
  x.garde_image(prefixe + std::to_string(++images) + "_sepatic_paye");

  // ---- The split's table, a share paid in two modes, the screen after the split ----
  // The split screen shows the table and its covers; the bill's total line carries them.
  EXPECT_EQ(texte("sepatic", "num_table"), "006");
  EXPECT_EQ(texte("sepatic", "nb_couverts"), "1");
  // The second share paid again, 0.20 by card and the rest in cash: its sub-receipt names both
  // modes with their amounts, as the bill's own receipt does, and the table with its covers.
  ASSERT_NO_FATAL_FAILURE(clique("sepatic", "g2", 2, 2));
  ASSERT_TRUE(e2e::attend_que([&] { return element("sepatic", "Frame2") && element("sepatic", "g3", 0, 1); }))
      << read_all(plan);
  ASSERT_NO_FATAL_FAILURE(pret("sepatic"));
  const std::string avant_effacer = e2e::plan_fixe(plan);
  ASSERT_NO_FATAL_FAILURE(clique("sepatic", "bt_prog(6)"));  // "Effacer": the share's payment cleared
  ASSERT_TRUE(change(avant_effacer)) << "« Effacer » ne change rien";
  const auto cellule_mode = [&](const std::string& mode) {
    for (const e2e::ElementPlan& e : e2e::lit_plan(plan))
      if (e.genre == "cellule" && e.ecran == "sepatic" && e.nom == "g3" && txt::trim(e.texte) == mode)
        return std::optional<std::pair<int, int>>({e.ligne, e.colonne});
    return std::optional<std::pair<int, int>>();
  };
  const auto carte = cellule_mode("CB"), especes = cellule_mode("ESP");
  ASSERT_TRUE(carte && especes);
  ASSERT_NO_FATAL_FAILURE(clique("sepatic", "Label29"));
  ASSERT_TRUE(e2e::attend_que([&] { return montre("clav_num"); })) << read_all(erreurs);
  ASSERT_TRUE(a_le_clavier("clav_num")) << "le clavier numérique n'a pas le clavier";
  ASSERT_TRUE(x.tape("0.20"));
  ASSERT_TRUE(e2e::attend_que([&] { return texte("clav_num", "Label2").find("0.2") != std::string::npos; }))
      << texte("clav_num", "Label2");
  // On a loaded machine a click may come before the keypad takes it: it is given again.
  for (int essai = 0; essai < 3 && montre("clav_num"); ++essai) {
    ASSERT_NO_FATAL_FAILURE(clique_libelle("clav_num", "Valider"));
    e2e::attend_que([&] { return !montre("clav_num"); }, std::chrono::seconds(15));
  }
  ASSERT_FALSE(montre("clav_num")) << read_all(erreurs);
  ASSERT_NO_FATAL_FAILURE(pret("sepatic"));
  ASSERT_NO_FATAL_FAILURE(clique("sepatic", "g3", carte->first, carte->second));
  ASSERT_TRUE(e2e::attend_que([&] {
    const auto m = element("sepatic", "g3", carte->first, carte->second + 1);
    return m && txt::trim(m->texte) == "0.20";
  }));
  ASSERT_NO_FATAL_FAILURE(pret("sepatic"));
  ASSERT_NO_FATAL_FAILURE(clique("sepatic", "g3", especes->first, especes->second));
  ASSERT_TRUE(e2e::attend_que([&] {
    const auto m = element("sepatic", "g3", especes->first, especes->second + 1);
    return m && txt::trim(m->texte) == "0.40";
  }));
  ASSERT_NO_FATAL_FAILURE(clique("sepatic", "bt_prog(5)"));
  ASSERT_TRUE(e2e::attend_que([&] { return !element("sepatic", "Frame2"); }));
  ASSERT_NO_FATAL_FAILURE(pret("sepatic"));
  e2e::attend_stable([&] { return imprimante.lu(); }, std::chrono::milliseconds(150), std::chrono::seconds(5));
  const size_t avant_deux_modes = imprimante.lu().size();
  const std::string imprimes_avant = imprimes();
  ASSERT_NO_FATAL_FAILURE(clique("sepatic", "g2", 2, 6));
  ASSERT_NO_FATAL_FAILURE(repond("impression du ticket divisé", "Oui"));
  ASSERT_TRUE(e2e::attend_que([&] {
    return cp1252::decode(imprimante.lu().substr(avant_deux_modes)).find("réglé en ESP") != std::string::npos;
  })) << cp1252::decode(imprimante.lu().substr(avant_deux_modes));
  ASSERT_NO_FATAL_FAILURE(attend_impression(imprimante, imprimes_avant));
  const std::string deux_modes = cp1252::decode(imprimante.lu().substr(avant_deux_modes));
  EXPECT_NE(deux_modes.find("      0.20 réglé en CB"), std::string::npos) << deux_modes;
  EXPECT_NE(deux_modes.find("      0.40 réglé en ESP"), std::string::npos) << deux_modes;
  EXPECT_EQ(deux_modes.find("XXX"), std::string::npos) << deux_modes;
  EXPECT_NE(deux_modes.find("006  / 1   couvert(s)"), std::string::npos) << deux_modes;

  // The split recorded ("Valider"): the sales screen is as before the table came back, without
  // the bill's pending total.
  ASSERT_NO_FATAL_FAILURE(clique("sepatic", "bt_prog(0)"));
  ASSERT_TRUE(e2e::attend_que([&] { return seul("formcais1"); })) << read_all(erreurs);
  ASSERT_NO_FATAL_FAILURE(pret("formcais1"));
  controle("apres_repartition");
  EXPECT_TRUE(e2e::attend_que([&] { return texte("formcais1", "ppu2") == "0.00"; })) << texte("formcais1", "ppu2");
  EXPECT_EQ(texte("formcais1", "Label2").find("XXX"), std::string::npos) << texte("formcais1", "Label2");
  const std::vector<enr_journal_ventes> note = journal(4);
  ASSERT_FALSE(note.empty());
  EXPECT_EQ(note.back().code, "#M#");
  EXPECT_NE(txt::instr(note.back().marques, "#N0061"), 0) << note.back().marques;
}

// A ticket paid at the till and split afterwards from the latest tickets' list ("Diviser", then
// a double click on the ticket), table and covers left off as a restaurant's first run leaves
// them: each person's share prints on a sub-receipt of its own, not the whole note.
TEST_F(SoireeRestaurant, APaidTicketSplitFromTheTicketListPrintsEachShare) {
  if (!x.ouvre(base.path() + "ecran", true, 1920, 1080))
    GTEST_SKIP() << "pas de serveur X (Xvfb), de xdotool ou de gestionnaire de fenêtres (openbox) : test non joué";
  ASSERT_NO_FATAL_FAILURE(prepare({{32, "1"}, {20, "0"}, {70, "01 01"}}, {{92, 0}, {160, 0}, {15, 0}, {136, 0}}));
  Pty imprimante;
  ASSERT_FALSE(imprimante.chemin.empty());
  g.chemin_programme = prog;
  ASSERT_TRUE(Module1::ecrit_reglage_local("PORT_COM1", imprimante.chemin));
  session.lance(prog, plan, erreurs);
  ASSERT_TRUE(e2e::attend_que([&] { return seul("formcais1"); }, std::chrono::seconds(40))) << read_all(erreurs);
  ASSERT_TRUE(x.tape(e2e::code_barre));
  ASSERT_TRUE(x.touche("Return"));
  ASSERT_TRUE(e2e::attend_que([&] { return texte("formcais1", "ppu2") == "1.20"; })) << texte("formcais1", "ppu2");
  // Paid in cash with 2.00.
  ASSERT_TRUE(x.touche("F3"));
  ASSERT_TRUE(e2e::attend_que([&] {
    const std::vector<std::string> f = fenetres();
    return std::find(f.begin(), f.end(), "Form14") != f.end();
  })) << read_all(erreurs);
  ASSERT_TRUE(a_le_clavier("Form14")) << "la fenêtre du rendu n'a pas le clavier";
  ASSERT_TRUE(x.tape("2"));
  ASSERT_TRUE(x.touche("Return"));
  ASSERT_TRUE(e2e::attend_que([&] {
    recfile::File j(recfile::resolve(donnees + "W_CAI028.WDO"), 192);
    return j.is_open() && j.count() >= 3;
  })) << read_all(erreurs);
  ASSERT_TRUE(e2e::attend_que([&] { return seul("formcais1"); })) << read_all(erreurs);

  // The function menu (its other page waits beside the screen), then its "Liste Tickets".
  ASSERT_NO_FATAL_FAILURE(clique("formcais1", "li_prog2(101)"));
  verifie_disposition = false;
  ASSERT_NO_FATAL_FAILURE(clique_libelle("formcais1", "Liste Tickets"));
  verifie_disposition = true;
  ASSERT_TRUE(e2e::attend_que([&] { return element("listic", "g1", 1, 2).has_value(); })) << read_all(plan);
  ASSERT_NO_FATAL_FAILURE(clique_libelle("listic", "Diviser"));
  ASSERT_TRUE(calme()) << "la liste des tickets ne cesse de changer";
  const auto ticket = element("listic", "g1", 1, 2);
  ASSERT_TRUE(ticket.has_value());
  ASSERT_TRUE(x.clique(ticket->zone.centre_x(), ticket->zone.centre_y(), 2));
  const size_t avant = imprimante.lu().size();
  size_t apres_division = 0;
  ASSERT_NO_FATAL_FAILURE(divise_en_deux_et_imprime(imprimante, apres_division));
  const std::string tout = cp1252::decode(imprimante.arrete());
  EXPECT_EQ(apres_division, avant) << "la division imprime : " << tout.substr(avant);
  const std::string sous_ticket = tout.substr(apres_division);
  EXPECT_NE(sous_ticket.find("0.60"), std::string::npos) << sous_ticket;
  EXPECT_EQ(sous_ticket.find("1.20"), std::string::npos) << sous_ticket;
}

// A new restaurant set up in real windows at 1920x1080 as its owner would: the restaurant style,
// its family keys as pictures with their names, the kit's page left as it comes. On the sales
// screen, and again after a restart, each of the 20 family keys shows its own picture (the pale
// band under its icon), its caption over it hiding nothing.
class PremierSoir : public SoireeRestaurant {
 protected:
  // The first run's screens are passed by, not checked.
  PremierSoir() {
    prefixe = "premier_soir_";
    verifie_disposition = false;
  }

  // The pixels of a family key's pale name band (red 255, green 224, blue 192), in the screen's
  // pixels when given (read once for the twenty keys), else as the screen shows them now.
  size_t bande(int i, const std::vector<uint32_t>* ecran = nullptr) const {
    const auto e = element("formcais1", "btb(" + std::to_string(i) + ")");
    if (!e) return 0;
    size_t n = 0;
    for (uint32_t p : ecran ? dans(*ecran, e->zone) : x.pixels(e->zone)) {
      const int r = p >> 16 & 255, v = p >> 8 & 255, b = p & 255;
      n += r > 245 && std::abs(v - 224) < 12 && std::abs(b - 192) < 12;
    }
    return n;
  }
  // Every family key shows its picture's band over a good part of its width.
  void touches_familles_en_images(const std::string& quand) {
    attend_que(
        [&] {
          const std::vector<uint32_t> ecran = x.pixels(x.taille());
          for (int i = 0; i < 20; ++i) {
            const auto e = element("formcais1", "btb(" + std::to_string(i) + ")");
            if (!e || bande(i, &ecran) <= static_cast<size_t>(e->zone.l) * 4) return false;
          }
          return true;
        },
        std::chrono::seconds(10));
    x.garde_image(prefixe + std::to_string(++images) + "_touches_familles");
    for (int i = 0; i < 20; ++i) {
      const auto e = element("formcais1", "btb(" + std::to_string(i) + ")");
      ASSERT_TRUE(e.has_value()) << i;
      EXPECT_GT(bande(i), static_cast<size_t>(e->zone.l) * 4) << "touche famille " << i << " sans son image, " << quand;
    }
  }
};

TEST_F(PremierSoir, TheFamilyKeysShowTheirPicturesFromTheFirstRunOn) {
  if (!x.ouvre(base.path() + "ecran", true, 1920, 1080))
    GTEST_SKIP() << "pas de serveur X (Xvfb), de xdotool ou de gestionnaire de fenêtres (openbox) : test non joué";
  fs::create_directories(prog);
  pid = e2e::lance(prog,
                   {{"DISPLAY", x.nom()}, {"QT_QPA_PLATFORM", "xcb"}, {"CAISSE_DONNEES_DEFAUT", donnees},
                    {"CAISSE_PLAN_FENETRES", plan}},
                   erreurs);
  ASSERT_NO_FATAL_FAILURE(clique_libelle("bienvenu010", "Suite"));
  ASSERT_NO_FATAL_FAILURE(repond("Choisissez le mot de passe technique de cette installation", "Valider"));
  ASSERT_NO_FATAL_FAILURE(repond("Le mot de passe technique de cette installation est : ", "Valider"));
  std::optional<e2e::ElementPlan> style;
  ASSERT_TRUE(e2e::attend_que([&] {
    for (const e2e::ElementPlan& e : e2e::lit_plan(plan))
      if (e.genre == "cellule" && e.ecran == "init_00" && txt::trim(e.texte) == "Restaurant - Bar") return (style = e).has_value();
    return false;
  })) << read_all(plan);
  ASSERT_NO_FATAL_FAILURE(clique("init_00", style->nom, style->ligne, style->colonne));
  ASSERT_NO_FATAL_FAILURE(clique_libelle("init_00", "Valider"));
  ASSERT_NO_FATAL_FAILURE(repond("Restaurant - Bar", "Valider"));
  // The family keys as pictures with the family's name.
  ASSERT_NO_FATAL_FAILURE(clique("quarnsi", "pp11"));
  ASSERT_NO_FATAL_FAILURE(clique("init_1001", "Image2"));
  ASSERT_NO_FATAL_FAILURE(repond("Vérifiez bien les taux de tva", "Valider"));
  ASSERT_NO_FATAL_FAILURE(clique_libelle("Form16", "Taxes Françaises par défaut (20 %, 5,5 % ou 10 %)"));
  ASSERT_NO_FATAL_FAILURE(repond("caisse Française", "Oui"));
  ASSERT_NO_FATAL_FAILURE(repond("taux de TVA le plus utilisé", "Valider", "10.00"));
  ASSERT_NO_FATAL_FAILURE(clique_libelle("Form16", "Suite"));
  ASSERT_NO_FATAL_FAILURE(clique_libelle("quarn6", "Fin"));
  ASSERT_NO_FATAL_FAILURE(repond("Ticket resto", "Oui"));
  ASSERT_NO_FATAL_FAILURE(clique_libelle("esthetic", "Suite"));
  ASSERT_NO_FATAL_FAILURE(clique_libelle("bienvenue16", "Suite"));
  ASSERT_NO_FATAL_FAILURE(repond("parametrer votre imprimante maintenant", "Non"));
  ASSERT_NO_FATAL_FAILURE(clique_libelle("aide_inst", "Suite"));
  ASSERT_NO_FATAL_FAILURE(repond("Votre logiciel est désormais configuré", "Valider"));
  ASSERT_TRUE(e2e::attend_que([&] { return seul("formcais1"); }, std::chrono::seconds(40))) << read_all(erreurs);
  ASSERT_TRUE(fs::exists(donnees + "rbt_x01.bmp"));
  ASSERT_NO_FATAL_FAILURE(touches_familles_en_images("après la première mise en route"));

  e2e::arrete(pid);
  fs::remove(plan);
  session.lance(prog, plan, erreurs);
  ASSERT_TRUE(e2e::attend_que([&] { return seul("formcais1"); }, std::chrono::seconds(40))) << read_all(erreurs);
  ASSERT_NO_FATAL_FAILURE(touches_familles_en_images("après un redémarrage"));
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

  void vend_baguette(const std::string& total) {
    active_vente();
    ASSERT_TRUE(x.tape(e2e::code_barre));
    ASSERT_TRUE(x.touche("Return"));
    ASSERT_TRUE(e2e::attend_que([&] { return texte("formcais1", "ppu2") == total; })) << texte("formcais1", "ppu2");
  }
};

// The grocery's letter keys: each family's name reads dark on its pale key, the longest
// ("Electroménager") whole inside its key; the touch keyboard's key keeps its caption inside it;
// the quotes button (switch 129) stands whole in the bar, clear of the keypad.
TEST_F(JourneeEpicerie, TheLetterKeysCaptionsReadWholeOnTheirKeys) {
  if (!x.ouvre(base.path() + "ecran", true, 1280, 1024))
    GTEST_SKIP() << "pas de serveur X (Xvfb), de xdotool ou de gestionnaire de fenêtres (openbox) : test non joué";
  ASSERT_NO_FATAL_FAILURE(prepare({{32, "0"}}, {{129, 1}}));
  session.lance(prog, plan, erreurs);
  ASSERT_TRUE(
      e2e::attend_que([&] { return seul("formcais1") && texte("formcais1", "btt_rap(13)") == "Electroménager"; },
                      std::chrono::seconds(40)))
      << texte("formcais1", "btt_rap(13)") << read_all(erreurs);
  const auto sombre = [](uint32_t p) { return (p >> 16 & 255) + (p >> 8 & 255) + (p & 255) < 3 * 110; };
  // The keys drawn: each caption's ink on the screen.
  attend_que(
      [&] {
        const std::vector<uint32_t> ecran = x.pixels(x.taille());
        for (int i = 0; i < 20; ++i) {
          const auto e = element("formcais1", "btt_rap(" + std::to_string(i) + ")");
          if (!e) return false;
          const std::vector<uint32_t> p = dans(ecran, e->zone);
          if (std::count_if(p.begin(), p.end(), sombre) <= 20) return false;
        }
        return true;
      },
      std::chrono::seconds(10));
  x.garde_image(prefixe + std::to_string(++images) + "_touches_lettres");
  for (int i = 0; i < 20; ++i) {
    const auto e = element("formcais1", "btt_rap(" + std::to_string(i) + ")");
    ASSERT_TRUE(e.has_value()) << i;
    const std::vector<uint32_t> p = x.pixels(e->zone);
    const size_t encre = static_cast<size_t>(std::count_if(p.begin(), p.end(), sombre));
    EXPECT_GT(encre, 20u) << e->texte;
    EXPECT_LT(encre, p.size() / 3) << e->texte << " : le fond de la touche est sombre comme son texte";
    // A word longer than the key is cut at its sides (a caption of several words wraps).
    if (e->texte.find(' ') != std::string::npos) continue;
    for (const int colonne : {e->zone.x, e->zone.x + 1, e->zone.x + e->zone.l - 2, e->zone.x + e->zone.l - 1}) {
      const std::vector<uint32_t> bord = x.pixels({colonne, e->zone.y, 1, e->zone.h});
      EXPECT_EQ(std::count_if(bord.begin(), bord.end(), sombre), 0) << e->texte << " coupé";
    }
  }
  const auto touche = element("formcais1", "ifondc(10)"), legende = element("formcais1", "Label17(10)");
  ASSERT_TRUE(touche && legende);
  EXPECT_TRUE(legende->zone.y >= touche->zone.y && legende->zone.y + legende->zone.h <= touche->zone.y + touche->zone.h &&
              legende->zone.x >= touche->zone.x && legende->zone.x + legende->zone.l <= touche->zone.x + touche->zone.l)
      << legende->texte << " déborde de sa touche";
  EXPECT_EQ(texte("formcais1", "li_prog(0)"), "Devis");
  EXPECT_EQ(e2e::hors_de_place(e2e::lit_plan(plan), x.taille(),
                               {{"formcais1", "bt_prog(0)", "Picture2"}, {"formcais1", "li_prog(0)", "Picture2"}}),
            "");
}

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
  // The checks fill their rows first (a click before is told to wait).
  const auto double_confirmation = [&] { return fenetres().back() == "doubleoui"; };
  ASSERT_TRUE(e2e::attend_que([&] {
    const auto tickets = element("clotcaiss", "g1", 1, 1);
    return tickets && !txt::trim(tickets->texte).empty();
  })) << read_all(erreurs);
  ASSERT_NO_FATAL_FAILURE(clique_libelle("clotcaiss", "Valider"));
  ASSERT_TRUE(e2e::attend_que(double_confirmation)) << read_all(erreurs);
  const std::string jour = dates::format(dates::now().date);
  EXPECT_NE(texte("doubleoui", "Label2").find("Confirmez la cloture de la journée du " + jour), std::string::npos)
      << texte("doubleoui", "Label2");
  ASSERT_NO_FATAL_FAILURE(clique("doubleoui", "coche(0)"));
  ASSERT_NO_FATAL_FAILURE(clique("doubleoui", "coche(1)"));
  ASSERT_NO_FATAL_FAILURE(clique_libelle("doubleoui", "Valider"));
  // A Z that no printer took (a post without one) says so first, and how to print its duplicate.
  const auto non_imprime = [&] { return texte("form97", "text1").find("n'a pas été imprimé") != std::string::npos; };
  // (Waited on alone: the plan may still show an earlier message's text while the Z prints.)
  if (e2e::attend_que(non_imprime, std::chrono::seconds(30)))
    ASSERT_NO_FATAL_FAILURE(clique_libelle("form97", "Valider"));
  // Where the build holds the launcher, it starts the till again itself; otherwise the till says
  // it could not.
  const bool lanceur = std::filesystem::exists(e2e::programme("qzilien"));
  if (!lanceur) {
    ASSERT_TRUE(e2e::attend_que([&] {
      return texte("form97", "text1").find("Le lanceur qzilien") != std::string::npos;
    })) << texte("form97", "text1")
        << read_all(erreurs);
    calme();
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
  calme();
  x.garde_image(prefixe + std::to_string(++images) + "_jour_clos");
  EXPECT_EQ(e2e::hors_de_place(e2e::lit_plan(plan), x.taille()), "") << "le menu des outils du jour clos";
  EXPECT_EQ(journal(2).size(), 2u);
}

}  // namespace
