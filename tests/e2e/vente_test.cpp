// One sale through the real till program: a barcode typed on the sales screen, Enter, then F3
// (cash); the journal, its seals and the next ticket's number are read back from the data folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <algorithm>
#include <atomic>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/gesart.h"
#include "common/datafiles/journal_records.h"
#include "common/integrity/Modclclry.h"
#include "common/posts/ges_ress.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "tests/e2e/dossier_vente.h"
#include "tests/e2e/ecran_x.h"
#include "tests/e2e/ligne_serie.h"
#include "tests/e2e/programme.h"
#include "tests/support/postes.h"
#include "tests/support/tempdir.h"

namespace {

namespace fs = std::filesystem;
using testsupport::read_all;
using testsupport::write_all;
using e2e::VenteComplete;
using e2e::code_barre;
using e2e::execute;

using e2e::Pty;

TEST_F(VenteComplete, ABarcodeEnterAndCashWriteOneSealedTicket) {
  ASSERT_NO_FATAL_FAILURE(prepare({{32, "0"}}));

  // The sale, then the first line of the next ticket.
  Pty imprimante;
  ASSERT_FALSE(imprimante.chemin.empty());
  const std::string touches = base.file("touches.txt");
  write_all(touches, "port COM1 " + imprimante.chemin + "\ntexte " + code_barre + "\ntouche Enter\ntouche F3\ntexte " + code_barre +
                         "\ntouche Enter\n");
  ASSERT_EQ(execute(prog, {{"CAISSE_TOUCHES", touches}}, erreurs), 0) << read_all(erreurs);
  EXPECT_NE(imprimante.arrete().find("\x1bp\x00\x19\xfa", 0, 5), std::string::npos);
  // The sale day's files, the journal and its seals among them, are the shop's alone.
  EXPECT_EQ(e2e::ouverts_aux_autres(donnees), std::vector<std::string>{});

  recfile::File journal(recfile::resolve(donnees + "W_CAI028.WDO"), 192);
  recfile::File extension(recfile::resolve(donnees + "W_CSIS28.WDO"), 384);
  ASSERT_TRUE(journal.is_open());
  EXPECT_EQ(recfile::get_i32(journal.read(1), 118), 2) << read_all(erreurs);
  ASSERT_GE(journal.count(), 3);
  const enr_journal_ventes ligne = enr_journal_ventes::decode(journal.read(2));
  const enr_journal_ventes total = enr_journal_ventes::decode(journal.read(3));
  EXPECT_EQ(ligne.type, "L");
  EXPECT_EQ(txt::trim(ligne.reference), code_barre);
  EXPECT_FLOAT_EQ(ligne.quantite, 1);
  EXPECT_DOUBLE_EQ(ligne.montant, 1.20);
  EXPECT_FLOAT_EQ(ligne.taux_tva, 20);
  EXPECT_GT(ligne.num_ticket, 0);
  EXPECT_EQ(total.type, "T");
  EXPECT_EQ(txt::trim(total.code), "ESP");
  EXPECT_DOUBLE_EQ(total.montant, 1.20);
  EXPECT_EQ(total.lien, 0);
  EXPECT_EQ(total.num_ticket, ligne.num_ticket);

  // The seals are those the integrity module gives again from the stored lines.
  ASSERT_TRUE(Modclclry::prepare_cle(false)) << Modclclry::erreur();
  for (long n = 1; n <= 2; ++n) {
    const enr_journal_ventes l = enr_journal_ventes::decode(journal.read(n + 1));
    const enr_journal_ventes_ext e = enr_journal_ventes_ext::decode(extension.read(n + 1));
    EXPECT_EQ(e.sceau, txt::pad_right(Modclclry::sceau_ligne(l, e, n), 27))
        << "ligne " << n;
  }

  // The power-cut journal of the post: the ticket's header and line entries, all validated.
  const std::string coupure = recfile::resolve(prog + "W_seco99se.wdo");
  if (fs::exists(coupure)) {
    const std::string octets = read_all(coupure);
    char numero[16];
    std::snprintf(numero, sizeof numero, "%05d", ligne.num_ticket);
    std::string types, etats;
    for (size_t r = 256; r + 256 <= octets.size(); r += 256)
      if (octets.compare(r, 5, numero) == 0) {
        types += octets[r + 5];
        etats += octets[r + 6];
      }
    EXPECT_NE(types.find('E'), std::string::npos);
    EXPECT_NE(types.find('L'), std::string::npos);
    EXPECT_EQ(etats, std::string(etats.size(), 'V'));
  }

  // The next article took the next number.
  char suivant[16];
  std::snprintf(suivant, sizeof suivant, "--%05d", ligne.num_ticket + 1);
  EXPECT_EQ(Modclclry::lit_valeur_cachee(9, 2, 7), suivant);
}

// A till started on the shop's folder without the join procedure takes station 0, the server's:
// while the server post runs (here a process holding its station, as a running till does), the
// till is refused at start, names it and sells nothing; once the server is gone it starts.
TEST_F(VenteComplete, ASecondTillWithTheServersNumberIsRefusedAtStart) {
  ASSERT_NO_FATAL_FAILURE(prepare({{32, "0"}}));
  const std::string touches = base.file("touches.txt");
  write_all(touches, std::string("texte ") + code_barre + "\ntouche Enter\ntouche F3\n");
  recfile::File journal(recfile::resolve(donnees + "W_CAI028.WDO"), 192);
  const int32_t avant = recfile::get_i32(journal.read(1), 118);
  {
    testsupport::PosteTenant serveur([&] {
      g.chemin_donnees = donnees;
      g.chemin_programme = "/magasin/serveur";
      std::string autre;
      return ges_ress::prend_numero_poste(0, autre);
    });
    ASSERT_TRUE(serveur.pret());
    EXPECT_EQ(execute(prog, {{"CAISSE_TOUCHES", touches}}, erreurs), 1);
    const std::string sortie = read_all(erreurs);
    EXPECT_NE(sortie.find("Le N° de poste 00 est déjà utilisé par le poste 00 sur l'ordinateur"), std::string::npos)
        << sortie;
    EXPECT_NE(sortie.find("/magasin/serveur"), std::string::npos) << sortie;
    EXPECT_EQ(recfile::get_i32(journal.read(1), 118), avant);
  }
  ASSERT_EQ(execute(prog, {{"CAISSE_TOUCHES", touches}}, erreurs), 0) << read_all(erreurs);
  EXPECT_EQ(recfile::get_i32(journal.read(1), 118), avant + 2);
}

// The same sale with the change-due window (50.00 tendered) and the receipt printed on COM1:
// the receipt's date, article, payment and key lines reach the printer, the total record counts
// one print and keeps the tendered sum, and the change lines stay on the screen only.
TEST_F(VenteComplete, CashWithChangeWindowPrintsTheSealedReceipt) {
  // The first run turns the graphic receipt (switch 160) on; the text receipt needs it off.
  ASSERT_NO_FATAL_FAILURE(prepare({{32, "1"}, {20, "-1"}, {70, "01 01"}}, {{160, 0}}));

  Pty imprimante;
  ASSERT_FALSE(imprimante.chemin.empty());
  const std::string touches = base.file("touches.txt");
  write_all(touches, "port COM1 " + imprimante.chemin + "\ntexte " + code_barre +
                         "\ntouche Enter\nfenetre Form14 texte 50\ntouche F3\necran\n");
  ASSERT_EQ(execute(prog, {{"CAISSE_TOUCHES", touches}}, erreurs), 0) << read_all(erreurs);
  // The printer takes Windows-1252 as it is (no accent table set).
  const std::string recu = cp1252::decode(imprimante.arrete());
  const std::string sortie = read_all(erreurs);

  recfile::File journal(recfile::resolve(donnees + "W_CAI028.WDO"), 192);
  recfile::File extension(recfile::resolve(donnees + "W_CSIS28.WDO"), 384);
  ASSERT_TRUE(journal.is_open());
  ASSERT_EQ(journal.count(), 3) << "the change lines are not journalled\n" << sortie;
  const enr_journal_ventes total = enr_journal_ventes::decode(journal.read(3));
  const enr_journal_ventes_ext e = enr_journal_ventes_ext::decode(extension.read(3));
  ASSERT_EQ(total.type, "T");
  EXPECT_EQ(txt::len(txt::trim(e.sceau)), 10) << e.sceau;
  EXPECT_EQ(e.nombre_impressions, 1) << sortie;
  EXPECT_NE(txt::instr(e.texte, " ~X=RDM~50.00~"), 0) << e.texte;

  char numero[16];
  std::snprintf(numero, sizeof numero, "%06d", total.num_ticket);
  const std::regex date_ligne("\n" + total.date + "  -  [0-9]{2}:[0-9]{2}  N°: " + numero + "\n");
  EXPECT_TRUE(std::regex_search(recu, date_ligne)) << recu;
  for (const std::string& attendu : {std::string("\nBAGUETTE             +    1.20 B\n"), std::string("\nRéglé par :  ESP \n"),
                                     "\nClé : " + std::to_string(journal.count() - 1) + " - " + txt::pad_right(e.sceau, 27) + "\n"})
    EXPECT_NE(recu.find(attendu), std::string::npos) << attendu << "\n" << recu;

  // The change window's column shows the currency's short name.
  EXPECT_NE(sortie.find("[Form14] Rendu de Monnaie | "), std::string::npos) << sortie;
  EXPECT_NE(sortie.find(" | Eur |  Somme due | "), std::string::npos) << sortie;
  for (const std::string& attendu : {txt::pad_right("Paiement espèces        50.00", 80) + "{NO}",
                                     txt::pad_right("A rendre                48.80", 80) + "{NO}"})
    EXPECT_NE(sortie.find("[ticket] " + attendu + "\n"), std::string::npos) << attendu << "\n" << sortie;
}

// A user holding no right, on the whole program: the tools menu (Alt+F9) stays closed, the
// refund article (money out of the drawer) is refused naming its right, no line is rung
// up, and the event journal holds a "C6" for each.
TEST_F(VenteComplete, AUserWithoutRightsIsRefusedTheToolsMenuAndTheRefundArticle) {
  ASSERT_NO_FATAL_FAILURE(prepare({{250, std::string(20, '0')}}));
  g = Globals{};
  g.chemin_donnees = donnees;
  g.chemin_programme = prog;
  ASSERT_TRUE(CAIS_INI::ouvre_parametres());
  ASSERT_NO_FATAL_FAILURE(ajoute_article("3760000000024", "GAINS JEUX", 0, "A", "Rembours"));
  CAIS_INI::ferme_parametres();

  const std::string touches = base.file("touches.txt");
  write_all(touches, "alt F9\ntexte 3760000000024\ntouche Enter\necran\n");
  ASSERT_EQ(execute(prog, {{"CAISSE_TOUCHES", touches}}, erreurs), 0) << read_all(erreurs);
  const std::string sortie = read_all(erreurs);
  EXPECT_NE(
      sortie.find("Vous n'avez pas l'autorisation d'accéder à ce module !\r\nDroit 1 : Accès à la boite à outils"),
      std::string::npos)
      << sortie;
  EXPECT_EQ(sortie.find("[form2]"), std::string::npos) << sortie;
  EXPECT_NE(sortie.find("Vous n'avez pas l'autorisation d'accéder à ce module !\r\nDroit 2 : Autorisation de faire des "
                        "sorties de caisse"),
            std::string::npos)
      << sortie;
  EXPECT_EQ(sortie.find("[clav_num]"), std::string::npos) << sortie;
  EXPECT_EQ(sortie.find("[ticket] "), std::string::npos) << sortie;
  g.chemin_donnees = donnees;
  ASSERT_TRUE(Modclclry::ouvre_journal_evenements());
  std::string refus;
  for (long k = 1, total = Modclclry::nombre_entrees_journal(); k <= total; ++k) {
    const std::string e = Modclclry::lit_entree_journal(std::to_string(k));
    if (txt::left(e, 2) == "C6") refus += txt::mid(e, 15) + "\n";
  }
  EXPECT_EQ(refus, "Droit 1 refusé à l'utilisateur 01 : Boite à outils\n"
                   "Droit 2 refusé à l'utilisateur 01 : Remboursement GAINS JEUX\n");
}

// The same sale typed by a person through a real X server: the program runs on its Qt windows
// (not the headless host), the keys go through the X server (xdotool), and the journal holds the
// ticket. Without Xvfb or xdotool on the machine, the test is skipped.
class VenteSousX : public VenteComplete {
 protected:
  e2e::EcranX x;

  bool xdotool(const std::string& arguments) { return x.xdotool(arguments); }
  std::string sortie_de(const std::string& c) { return x.sortie_de(c); }
  std::string fenetres_visibles() { return x.fenetres_visibles(); }

  // The till started on this X server, a barcode typed and paid in cash (F3); `sur_ecran` runs
  // once the sales screen is shown alone, before the keys.
  void vend_en_especes(const std::function<void()>& sur_ecran = {}) {
    ASSERT_NO_FATAL_FAILURE(prepare({{32, "0"}}));
    std::map<std::string, std::string> variables = {{"DISPLAY", x.nom()}, {"QT_QPA_PLATFORM", "xcb"}};
    const pid_t pid = e2e::lance(prog, variables, erreurs);
    // The sales screen (its title names the program: "Brelun Caisse - ..."), given the keyboard.
    const std::string ecran_vente = "search --onlyvisible --name '^Brelun Caisse'";
    const bool pret = e2e::attend_que([&] { return xdotool(ecran_vente); }, e2e::limite_x);
    if (!pret) kill(pid, SIGTERM);
    ASSERT_TRUE(pret) << read_all(erreurs);
    // The windows in their places: what is shown, and where, unchanged a moment.
    e2e::attend_stable(
        [&] { return fenetres_visibles() + sortie_de("xdotool " + ecran_vente + " getwindowgeometry"); });
    // One screen: the sales screen alone is shown, no customer display standing over it (after
    // the sale, the notice of its printed document aside).
    const auto un_ecran = [&](const char* quand) {
      std::string vues;
      std::istringstream lignes(fenetres_visibles());
      for (std::string l; std::getline(lignes, l);)
        if (l != "Information !") vues += l + "\n";
      EXPECT_EQ(vues.find("Brelun Caisse"), 0u) << quand << "\n" << vues;
      EXPECT_EQ(std::count(vues.begin(), vues.end(), '\n'), 1) << quand << "\n" << vues;
    };
    un_ecran("au démarrage");
    if (sur_ecran) sur_ecran();
    const bool clavier = x.donne_clavier("Brelun Caisse");
    const std::string sans_clavier = clavier ? ""
                                             : fenetres_visibles() +
                                                   "active : " + sortie_de("xdotool getactivewindow getwindowname") +
                                                   "focus : " + sortie_de("xdotool getwindowfocus -f getwindowname");
    const bool tape =
        clavier && x.frappe(std::string("type --delay 30 ") + code_barre) && x.frappe("key --delay 100 Return F3");

    // The ticket reaches the journal (written and flushed before the screen clears).
    long lignes = 0;
    e2e::attend_que([&] {
      recfile::File j(recfile::resolve(donnees + "W_CAI028.WDO"), 192);
      lignes = j.is_open() ? j.count() : 0;
      return !tape || lignes >= 3;
    });
    // The till has long done with its start once it has sold: still no other window.
    un_ecran("après la vente");
    kill(pid, SIGTERM);
    e2e::attend(pid, std::chrono::seconds(10));
    ASSERT_TRUE(clavier) << sans_clavier;
    ASSERT_TRUE(tape);
    ASSERT_GE(lignes, 3) << read_all(erreurs);
    recfile::File j(recfile::resolve(donnees + "W_CAI028.WDO"), 192);
    const enr_journal_ventes ligne = enr_journal_ventes::decode(j.read(2));
    const enr_journal_ventes total = enr_journal_ventes::decode(j.read(3));
    EXPECT_EQ(txt::trim(ligne.reference), code_barre);
    EXPECT_EQ(total.type, "T");
    EXPECT_EQ(txt::trim(total.code), "ESP");
    EXPECT_DOUBLE_EQ(total.montant, 1.20);
  }
};

TEST_F(VenteSousX, ABarcodeTypedThroughTheXServerIsPaidInCash) {
  if (!x.ouvre(base.path() + "ecran", false)) GTEST_SKIP() << "pas de serveur X (Xvfb) ou pas de xdotool : test sous X non joué";
  vend_en_especes();
}

// The same sale under a window manager, as a shop runs the till: the sales screen is the only
// window shown, whole on the screen, and the sale goes through. Skipped without openbox.
TEST_F(VenteSousX, UnderAWindowManagerTheTillStandsAloneAndWholeAndSells) {
  if (!x.ouvre(base.path() + "ecran")) GTEST_SKIP() << "pas de serveur X (Xvfb), de xdotool ou d'openbox : test non joué";
  vend_en_especes([this] {
    int x = -1, y = -1, l = 0, h = 0, ecran_l = 0, ecran_h = 0;
    const std::string g = sortie_de("xdotool search --onlyvisible --name '^Brelun Caisse' getwindowgeometry");
    const std::string e = sortie_de("xdotool getdisplaygeometry");
    ASSERT_EQ(std::sscanf(e.c_str(), "%d %d", &ecran_l, &ecran_h), 2) << e;
    const auto position = g.find("Position: "), taille = g.find("Geometry: ");
    ASSERT_TRUE(position != std::string::npos && taille != std::string::npos) << g;
    std::sscanf(g.c_str() + position, "Position: %d,%d", &x, &y);
    std::sscanf(g.c_str() + taille, "Geometry: %dx%d", &l, &h);
    EXPECT_TRUE(x >= 0 && y >= 0 && x + l <= ecran_l && y + h <= ecran_h) << g << " sur " << e;
  });
}

}  // namespace
