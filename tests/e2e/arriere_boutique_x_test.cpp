// The back office in real windows at 1280x1024, as a shop owner uses it: the X and the Z printed
// whatever becomes of the ticket header's logo.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/datafile_records.h"
#include "common/framework/bbignote_commandes.h"
#include "common/framework/ligne_commande.h"
#include "common/integrity/Modclclry.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/Module1.h"
#include "platform/print/printer.h"
#include "platform/sys/modes_prives.h"
#include "tests/e2e/journee_x.h"
#include "tests/support/evenements.h"
#include "tests/support/pdf.h"

namespace {

using testsupport::read_all;
using testsupport::write_all;

class ArriereBoutiqueX : public e2e::JourneeX {
 protected:
  ArriereBoutiqueX() { prefixe = "arriere_boutique_"; }

  // The shop's settings with its receipts and documents on the PDF printer, then the till on its
  // sales screen. With `mot_technique`, the first run is given that technical password, typed
  // twice at its prompt.
  void demarre(const std::map<int, std::string>& parametres, const std::string& mot_technique = "") {
    if (mot_technique.empty()) {
      ASSERT_NO_FATAL_FAILURE(prepare(parametres));
    } else {
      sys::modes_prives();
      std::filesystem::create_directories(prog);
      const std::string touches = base.file("premier_lancement.txt");
      std::string script;
      for (int fois = 0; fois < 2; ++fois)
        script += "fenetre form97 texte " + mot_technique + "\nfenetre form97 touche Enter\n";
      write_all(touches, script);
      ASSERT_EQ(e2e::execute(prog, {{"CAISSE_DONNEES_DEFAUT", donnees}, {"CAISSE_TOUCHES", touches}}, erreurs), 0)
          << read_all(erreurs);
      ASSERT_NE(read_all(erreurs).find("Tapez une seconde fois le mot de passe technique"), std::string::npos)
          << read_all(erreurs);
      ASSERT_NO_FATAL_FAILURE(regle_magasin(parametres));
    }
    g.chemin_programme = prog;
    for (const char* role : {"IMP_DEF_FACT", "IMP_FORM_A4"})
      ASSERT_TRUE(Module1::ecrit_reglage_local(role, print::kPdfPrinter));
    ASSERT_TRUE(CAISSE::ecrit_parametre_local(99, "1"));
    CAISSE::ferme_fichier_local();
    lance_caisse({{"CUPS_SERVER", base.path() + "sans_cups"}});
    ASSERT_TRUE(e2e::attend_que([&] { return seul("formcais1"); }, std::chrono::seconds(40))) << read_all(erreurs);
    calme();
  }
  void vend() {
    active_vente();
    ASSERT_TRUE(x.tape(e2e::code_barre));
    ASSERT_TRUE(x.touche("Return"));
    ASSERT_TRUE(e2e::attend_que([&] { return texte("formcais1", "ppu2") == "1.20"; })) << texte("formcais1", "ppu2");
    active_vente();
    ASSERT_TRUE(x.touche("F3"));
    ASSERT_TRUE(e2e::attend_que([&] { return journal(2).size() >= 2; })) << read_all(erreurs);
    ASSERT_TRUE(e2e::attend_que([&] { return seul("formcais1"); })) << read_all(erreurs);
  }
};

// The logo switched on by "Oui" to "Confirmez la validation du logo sur les ticket ?" while no
// logo was ever chosen (parameter 698 "1", the raster file empty): the logo's failure is told, and
// the day's X and Z both reach their files, with the header's lines and without a logo.
TEST_F(ArriereBoutiqueX, TheLogoOnWithoutALogoLeavesTheXAndTheZOnPaper) {
  if (!x.ouvre(base.path() + "ecran", true, 1280, 1024))
    GTEST_SKIP() << "pas de serveur X (Xvfb), de xdotool ou de gestionnaire de fenêtres (openbox) : test non joué";
  std::string logo(20, ' ');
  logo[0] = '1';
  ASSERT_NO_FATAL_FAILURE(demarre({{32, "0"}, {300, "Epicerie du Port"}, {698, logo}}));
  write_all(donnees + "W_logopp.wdo", "");
  ASSERT_NO_FATAL_FAILURE(vend());

  ASSERT_NO_FATAL_FAILURE(ouvre("F11", "surtick"));
  ASSERT_NO_FATAL_FAILURE(clique("surtick", "Image8"));
  const std::string jour = dates::format(dates::now().date);
  const std::vector<std::string> avant_x = pdfs();
  ASSERT_NO_FATAL_FAILURE(repond("Confirmez l'impression du 'X' pour la date du " + jour, "Oui"));
  ASSERT_NO_FATAL_FAILURE(repond("Erreur d'impression de logo !", "Valider"));
  const std::string x_du_jour = nouveau_pdf(avant_x);
  ASSERT_FALSE(x_du_jour.empty()) << texte("form97", "text1") << x.fenetres_visibles() << read_all(erreurs);
  const std::string x_texte = testsupport::pdf_text(x_du_jour, 0, 0, true);
  EXPECT_NE(x_texte.find("Epicerie du Port"), std::string::npos) << x_texte;
  EXPECT_NE(x_texte.find("'X' à "), std::string::npos) << x_texte;
  EXPECT_EQ(read_all(x_du_jour).find("/Subtype /Image"), std::string::npos);

  ASSERT_NO_FATAL_FAILURE(clique("surtick", "Image7"));
  ASSERT_TRUE(e2e::attend_que([&] { return montre("clotcaiss"); })) << read_all(erreurs);
  ASSERT_TRUE(e2e::attend_que([&] {
    const auto tickets = element("clotcaiss", "g1", 1, 1);
    return tickets && txt::trim(tickets->texte) == "1";
  })) << read_all(erreurs);
  ASSERT_NO_FATAL_FAILURE(clique_libelle("clotcaiss", "Valider"));
  ASSERT_TRUE(e2e::attend_que([&] { return montre("doubleoui"); })) << texte("form97", "text1") << read_all(erreurs);
  const std::vector<std::string> avant_z = pdfs();
  ASSERT_NO_FATAL_FAILURE(clique("doubleoui", "coche(0)"));
  ASSERT_NO_FATAL_FAILURE(clique("doubleoui", "coche(1)"));
  ASSERT_NO_FATAL_FAILURE(clique_libelle("doubleoui", "Valider"));
  ASSERT_NO_FATAL_FAILURE(repond("Erreur d'impression de logo !", "Valider"));
  const std::string z_du_jour = nouveau_pdf(avant_z);
  ASSERT_FALSE(z_du_jour.empty()) << texte("form97", "text1") << read_all(erreurs);
  const std::string z_texte = testsupport::pdf_text(z_du_jour, 0, 0, true);
  EXPECT_NE(z_texte.find("Epicerie du Port"), std::string::npos) << z_texte;
  EXPECT_NE(z_texte.find("'Z' à "), std::string::npos) << z_texte;
  EXPECT_EQ(read_all(z_du_jour).find("/Subtype /Image"), std::string::npos);
}

// "Touches" of the tools menu under the automatic distribution of the keys: its two messages and
// the distribution window between them each come in front of the menu with the keyboard, and the
// keyboard goes back to the menu when the last message closes (the X server's active window and
// its stack read, the test giving the keyboard to no window).
TEST_F(ArriereBoutiqueX, ADialogOpenedFromTheMenuHasTheKeyboardAndGivesItBack) {
  if (!x.ouvre(base.path() + "ecran", true, 1280, 1024))
    GTEST_SKIP() << "pas de serveur X (Xvfb), de xdotool ou de gestionnaire de fenêtres (openbox) : test non joué";
  ASSERT_NO_FATAL_FAILURE(demarre({{32, "0"}, {2016, "1"}}));
  ASSERT_NO_FATAL_FAILURE(ouvre("alt+F9", "form2"));
  // In front: the window holds the keyboard and tops the window manager's stack.
  const auto devant = [&](const std::string& ecran) {
    ASSERT_TRUE(e2e::attend_que([&] { return montre(ecran); })) << ecran << "\n" << read_all(erreurs);
    calme();
    const std::optional<e2e::ElementPlan> fenetre = vue.fenetre(ecran);
    ASSERT_TRUE(fenetre.has_value());
    // A window without a caption is named after the program.
    const std::string titre = fenetre->nom.empty() ? "Brelun_Caisse" : fenetre->nom;
    EXPECT_TRUE(x.attend_clavier(titre)) << ecran << " n'a pas le clavier\n"
                                         << x.sortie_de("xdotool getwindowfocus getwindowname");
    EXPECT_TRUE(e2e::attend_que([&] {
      std::vector<e2e::EcranX::FenetreX> pile = x.fenetres_empilees();
      return !pile.empty() && pile.back().nom.rfind(titre, 0) == 0;
    })) << ecran
        << " n'est pas au-dessus\n"
        << x.fenetres_visibles();
    controle(ecran);
  };
  ASSERT_NO_FATAL_FAILURE(clique("form2", "bt_prog(2)"));
  ASSERT_TRUE(e2e::attend_que([&] {
    return texte("form97", "text1").find("vous pouvez modifier") != std::string::npos;
  })) << texte("form97", "text1")
      << read_all(erreurs);
  ASSERT_NO_FATAL_FAILURE(devant("form97"));
  ASSERT_NO_FATAL_FAILURE(clique_libelle("form97", "Valider"));
  ASSERT_NO_FATAL_FAILURE(devant("exptcc"));
  ASSERT_TRUE(x.touche("Escape"));
  ASSERT_TRUE(e2e::attend_que([&] { return texte("form97", "text1").find("manuellement") != std::string::npos; }))
      << texte("form97", "text1") << read_all(erreurs);
  ASSERT_NO_FATAL_FAILURE(devant("form97"));
  ASSERT_NO_FATAL_FAILURE(clique_libelle("form97", "Valider"));
  ASSERT_TRUE(e2e::attend_que([&] { return !montre("form97"); })) << read_all(erreurs);
  ASSERT_NO_FATAL_FAILURE(devant("form2"));
  // An export's question answered "Non": the menu has the keyboard back, and Escape leaves it for
  // the sales screen.
  ASSERT_NO_FATAL_FAILURE(clique_libelle("form2", "Exportation d'écritures"));
  ASSERT_TRUE(e2e::attend_que([&] { return texte("form97", "text1").find("exporter") != std::string::npos; }))
      << texte("form97", "text1") << read_all(erreurs);
  ASSERT_NO_FATAL_FAILURE(devant("form97"));
  ASSERT_NO_FATAL_FAILURE(clique_libelle("form97", "Non"));
  ASSERT_TRUE(e2e::attend_que([&] { return !montre("form97"); })) << read_all(erreurs);
  ASSERT_NO_FATAL_FAILURE(devant("form2"));
  ASSERT_TRUE(x.touche("Escape"));
  ASSERT_TRUE(e2e::attend_que([&] { return seul("formcais1"); })) << read_all(erreurs);

  // The same with the keys of the sales screen: Alt+F2's choice closed by Escape gives the
  // keyboard back to the sales screen, whose first Alt+F9 opens the menu.
  ASSERT_NO_FATAL_FAILURE(ouvre("alt+F2", "ch_imp"));
  ASSERT_NO_FATAL_FAILURE(devant("ch_imp"));
  ASSERT_TRUE(x.touche("Escape"));
  ASSERT_TRUE(e2e::attend_que([&] { return seul("formcais1"); })) << read_all(erreurs);
  ASSERT_NO_FATAL_FAILURE(devant("formcais1"));
  ASSERT_TRUE(x.touche("alt+F9"));
  EXPECT_TRUE(e2e::attend_que([&] { return montre("form2"); })) << read_all(erreurs);
}

// Amounts typed then a family key clicked at its place on the screen, for three families: each
// line is rung up on the family of the key clicked.
TEST_F(ArriereBoutiqueX, EachFamilyKeyRingsItsOwnFamily) {
  if (!x.ouvre(base.path() + "ecran", true, 1280, 1024))
    GTEST_SKIP() << "pas de serveur X (Xvfb), de xdotool ou de gestionnaire de fenêtres (openbox) : test non joué";
  ASSERT_NO_FATAL_FAILURE(demarre({{32, "0"}}));
  // The family keys as sale keys (the switch shows "Tch>Rapides").
  if (texte("formcais1", "li_fonccc") != "Tch>Rapides") ASSERT_NO_FATAL_FAILURE(clique("formcais1", "Label3"));
  ASSERT_TRUE(e2e::attend_que([&] { return texte("formcais1", "li_fonccc") == "Tch>Rapides"; }))
      << texte("formcais1", "li_fonccc");
  const std::pair<int, const char*> touches[] = {{1, "2.00"}, {7, "3.00"}, {0, "4.00"}};
  for (const auto& [famille, montant] : touches) {
    active_vente();
    ASSERT_TRUE(x.tape(montant));
    ASSERT_TRUE(e2e::attend_que([&, m = std::string(montant)] { return texte("formcais1", "contro") == m; }))
        << texte("formcais1", "contro");
    ASSERT_NO_FATAL_FAILURE(clique("formcais1", "btt_rap(" + std::to_string(famille) + ")"));
    ASSERT_TRUE(e2e::attend_que([&] { return texte("formcais1", "contro").empty(); })) << texte("formcais1", "contro");
  }
  active_vente();
  ASSERT_TRUE(x.touche("F3"));
  const std::vector<enr_journal_ventes> lignes = journal(4);
  ASSERT_EQ(lignes.size(), 4u) << read_all(erreurs);
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(txt::trim(lignes[k].code), std::string(1, static_cast<char>('A' + touches[k].first))) << k;
    EXPECT_DOUBLE_EQ(lignes[k].montant, txt::val(touches[k].second)) << k;
  }
}

// A user holding the toolbox right only (right 1, neither 6 nor 21), in real windows: the screens
// that write stock and articles, the settings screens the till's requests open in the settings
// program, the inventory's validation, the Z and the journal's repair each stay closed, the
// refusal names the right the screen asks (the technical password for the repair), and the event
// journal holds the refusal. On the way, the first run's technical password of letters and digits
// is changed through the expert menu to another: the new one forces the expert menu, the old one
// no longer does.
TEST_F(ArriereBoutiqueX, AToolboxOnlyUserIsRefusedTheStockArticlesSettingsZAndRepairNamingTheRight) {
  if (!x.ouvre(base.path() + "ecran", true, 1280, 1024))
    GTEST_SKIP() << "pas de serveur X (Xvfb), de xdotool ou de gestionnaire de fenêtres (openbox) : test non joué";
  const std::string premier_mot = "tech2026x", nouveau_mot = "neuf2027b";
  ASSERT_NO_FATAL_FAILURE(
      demarre({{32, "0"}, {250, "1" + std::string(19, '0')}, {901, std::string(20, '0')}, {2362, "1"}}, premier_mot));
  ASSERT_NO_FATAL_FAILURE(vend());
  const auto evenements = [&](const std::string& code) {
    g.chemin_donnees = donnees;
    return testsupport::messages_evenements(code);
  };
  const auto dernier_refus = [&] {
    const std::vector<std::string> c6 = evenements("C6");
    return c6.empty() ? std::string() : c6.back();
  };
  // The settings programs the till started for this test, running.
  const auto reglages_ouverts = [&] {
    std::vector<pid_t> r;
    for (const pid_t p : e2e::lances_avec("CAISSE_PLAN_FENETRES", plan)) {
      std::ifstream comm("/proc/" + std::to_string(p) + "/comm");
      std::string nom;
      if (std::getline(comm, nom) && nom == "Quarnet") r.push_back(p);
    }
    return r;
  };
  // The tools menu on that group, turned to the page that shows the entry, the entry clicked.
  const auto entree = [&](int groupe, const std::string& libelle) {
    if (!montre("form2")) ASSERT_NO_FATAL_FAILURE(ouvre("alt+F9", "form2"));
    ASSERT_NO_FATAL_FAILURE(clique("form2", "menu_groupe(" + std::to_string(groupe) + ")"));
    const auto montree = [&](const std::string& t) {
      for (const e2e::ElementPlan& c : e2e::lit_plan(plan))
        if (c.genre == "controle" && c.ecran == "form2" && txt::trim(c.texte) == t) return true;
      return false;
    };
    for (int page = 0; page < 4 && !montree(libelle); ++page) {
      ASSERT_TRUE(e2e::attend_que([&] { return montree(libelle) || montree("Suite de la liste >>>"); })) << libelle;
      if (montree(libelle)) break;
      const std::string premiere = texte("form2", "entree(0)");
      ASSERT_NO_FATAL_FAILURE(clique_libelle("form2", "Suite de la liste >>>"));
      ASSERT_TRUE(e2e::attend_que([&] { return texte("form2", "entree(0)") != premiere; })) << libelle;
    }
    ASSERT_NO_FATAL_FAILURE(clique_libelle("form2", libelle));
  };
  // The technical password's prompt answered with `mot` (its entry shows one mark a character).
  const auto tape_mot = [&](const std::string& question, const std::string& mot) {
    ASSERT_TRUE(e2e::attend_que([&] { return texte("form97", "text1").find(question) != std::string::npos; }))
        << question << "\n"
        << texte("form97", "text1") << read_all(erreurs);
    ASSERT_NO_FATAL_FAILURE(clique("form97", "Text2"));
    ASSERT_TRUE(x.touche("ctrl+a"));
    ASSERT_TRUE(x.tape(mot));
    ASSERT_TRUE(e2e::attend_que([&] {
      const std::string montre = texte("form97", "Text2");
      return static_cast<size_t>(std::count_if(montre.begin(), montre.end(), [](char c) {
               return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
             })) == mot.size();
    })) << texte("form97", "Text2");
    ASSERT_NO_FATAL_FAILURE(clique_libelle("form97", "Valider"));
    ASSERT_TRUE(e2e::attend_que([&] { return texte("form97", "text1").find(question) == std::string::npos; }))
        << question;
  };
  const std::string forcer = "Entrez le mot de passe technique pour forcer l'autorisation";
  // The plan shows the line end "\r\n" as two spaces.
  const std::string refus = "Vous n'avez pas l'autorisation d'accéder à ce module !  ";
  const std::string droit7 = refus + "Droit 7 : Autorisation de créer des articles à partir de la caisse";
  const std::string droit9 = refus + "Droit 9 : Autorisation de mouvements de stocks rapides avec la caisse";
  const std::string droit13 = refus + "Droit 13 : Autorisation d'acceder au menu Expert";

  // The stock movements in a list, out and in, from the sales screen's articles and stock menu
  // (Ctrl+F8): refused before the sheet opens (the function keys that reach them, after the
  // restart below).
  for (const int zone : {6, 7}) {
    SCOPED_TRACE(zone);
    ASSERT_NO_FATAL_FAILURE(ouvre("ctrl+F8", "chmodar"));
    ASSERT_NO_FATAL_FAILURE(clique("chmodar", "Label7(" + std::to_string(zone) + ")"));
    ASSERT_NO_FATAL_FAILURE(repond(droit9, "Valider"));
    EXPECT_FALSE(montre("mouvstk"));
    EXPECT_EQ(dernier_refus(), "Droit 9 refusé à l'utilisateur 01 : Menu articles et stock");
    ASSERT_TRUE(e2e::attend_que([&] { return seul("formcais1"); })) << read_all(erreurs);
  }

  struct Cas {
    int groupe;
    const char* entree;
    std::string refus;
    std::string evenement;
  } cas[] = {
      {1, "Réception de Marchandises", droit9, "Droit 9 refusé à l'utilisateur 01 : Réception de Marchandises"},
      {1, "Saisie rapide d'articles ou de Prestations", droit7,
       "Droit 7 refusé à l'utilisateur 01 : Saisie rapide d'articles ou de Prestations"},
      {1, "Génération automatique d'articles standards", droit7,
       "Droit 7 refusé à l'utilisateur 01 : Saisie rapide d'articles Standards"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.entree);
    ASSERT_NO_FATAL_FAILURE(entree(c.groupe, c.entree));
    ASSERT_NO_FATAL_FAILURE(repond(forcer, "Annuler"));
    ASSERT_NO_FATAL_FAILURE(repond(c.refus, "Valider"));
    EXPECT_EQ(dernier_refus(), c.evenement);
  }

  // The settings screens the tools menu asks of the settings program, started by the till with
  // the request and its token: the settings right (right 13) at their door, then the program ends.
  struct Demande {
    int groupe;
    const char* entree;
    const char* module;
  } demandes[] = {
      {6, "Boutons règlements sur la caisse", "Boutons règlements sur la caisse"},
      {2, "Gestion de la fidèlité", "Gestion de la fidèlité"},
      {6, "Gestion du plan de la Salle", "Gestion du plan de la Salle"},
      {6, "Parametrage commandes", "Parametrage commandes"},
  };
  for (const Demande& d : demandes) {
    SCOPED_TRACE(d.entree);
    ASSERT_NO_FATAL_FAILURE(entree(d.groupe, d.entree));
    ASSERT_NO_FATAL_FAILURE(repond(forcer, "Annuler"));
    ASSERT_NO_FATAL_FAILURE(repond(droit13, "Valider"));
    EXPECT_EQ(dernier_refus(), std::string("Droit 13 refusé à l'utilisateur 01 : ") + d.module);
    ASSERT_TRUE(e2e::attend_que([&] { return reglages_ouverts().empty(); }, std::chrono::seconds(20)))
        << read_all(erreurs);
    ASSERT_TRUE(e2e::attend_que([&] { return montre("form2"); })) << read_all(erreurs);
  }

  // The inventory (the toolbox right opens it): a new one on today's date, its validation refused
  // by the stock right.
  ASSERT_NO_FATAL_FAILURE(entree(1, "Inventaires et valorisation du stock"));
  ASSERT_NO_FATAL_FAILURE(clique("menu_invv", "bt_prog(1)"));
  ASSERT_NO_FATAL_FAILURE(clique("ch_date", "bt_prog(0)"));
  ASSERT_NO_FATAL_FAILURE(repond("Voulez-vous importer le stock disponible actuel", "Oui"));
  ASSERT_NO_FATAL_FAILURE(clique_libelle("Form6", "Valider"));
  ASSERT_NO_FATAL_FAILURE(clique("form19", "bt_prog(4)"));
  ASSERT_NO_FATAL_FAILURE(clique("form19", "bt_prog(9)"));
  ASSERT_NO_FATAL_FAILURE(repond(forcer, "Annuler"));
  ASSERT_NO_FATAL_FAILURE(repond(droit9, "Valider"));
  EXPECT_EQ(dernier_refus(), "Droit 9 refusé à l'utilisateur 01 : Validation de l'inventaire");
  ASSERT_NO_FATAL_FAILURE(pret("form19"));
  ASSERT_TRUE(x.touche("Escape"));
  ASSERT_NO_FATAL_FAILURE(clique("menu_invv", "bt_prog(0)"));
  ASSERT_TRUE(e2e::attend_que([&] { return reglages_ouverts().empty(); }, std::chrono::seconds(20)))
      << read_all(erreurs);
  ASSERT_TRUE(e2e::attend_que([&] { return montre("form2"); })) << read_all(erreurs);

  // The technical password the first run was given forces the expert menu (right 13), whose
  // procedure changes it to another of letters and digits, typed twice.
  ASSERT_NO_FATAL_FAILURE(entree(7, "Menu expert"));
  ASSERT_NO_FATAL_FAILURE(tape_mot(forcer, premier_mot));
  ASSERT_NO_FATAL_FAILURE(clique("menuexp", "bt_prog(1)"));
  // The procedure, further down the list than it shows: the list turned by the wheel until it
  // shows the procedure's line, then the line clicked.
  const auto ligne_procedure = [&]() -> std::optional<e2e::ElementPlan> {
    for (const e2e::ElementPlan& c : e2e::lit_plan(plan))
      if (c.genre == "item" && c.ecran == "menuexp" && c.nom == "combo1" &&
          txt::trim(c.texte) == "Modification du mot de passe technique" && c.zone.h > 10)
        return c;
    return std::nullopt;
  };
  std::optional<e2e::ElementPlan> liste;
  ASSERT_TRUE(e2e::attend_que([&] { return (liste = element("menuexp", "combo1")).has_value(); })) << read_all(plan);
  ASSERT_TRUE(
      x.xdotool("mousemove " + std::to_string(liste->zone.centre_x()) + " " + std::to_string(liste->zone.centre_y())));
  for (int cran = 0; cran < 10 && !ligne_procedure(); ++cran) {
    const std::string avant = e2e::plan_fixe(plan);
    ASSERT_TRUE(x.xdotool("click 5"));
    change(avant, std::chrono::seconds(2));
  }
  const std::optional<e2e::ElementPlan> procedure = ligne_procedure();
  ASSERT_TRUE(procedure) << read_all(plan);
  ASSERT_TRUE(x.clique(procedure->zone.centre_x(), procedure->zone.centre_y()));
  ASSERT_TRUE(e2e::attend_que([&] { return texte("menuexp", "Label6").find("mot de passe") != std::string::npos; }))
      << texte("menuexp", "Label6");
  ASSERT_NO_FATAL_FAILURE(clique("menuexp", "bt_prog(2)"));
  const auto double_oui = [&] {
    ASSERT_TRUE(e2e::attend_que([&] { return montre("doubleoui"); })) << read_all(erreurs);
    ASSERT_NO_FATAL_FAILURE(clique("doubleoui", "coche(0)"));
    ASSERT_NO_FATAL_FAILURE(clique("doubleoui", "coche(1)"));
    ASSERT_NO_FATAL_FAILURE(clique_libelle("doubleoui", "Valider"));
    ASSERT_TRUE(e2e::attend_que([&] { return !montre("doubleoui"); })) << read_all(erreurs);
  };
  ASSERT_NO_FATAL_FAILURE(double_oui());
  ASSERT_NO_FATAL_FAILURE(repond("Le mot de passe technique force les autorisations", "Valider"));
  ASSERT_NO_FATAL_FAILURE(tape_mot("Entrez le nouveau mot de passe technique", nouveau_mot));
  ASSERT_NO_FATAL_FAILURE(tape_mot("Tapez une seconde fois le mot de passe technique", nouveau_mot));
  ASSERT_NO_FATAL_FAILURE(double_oui());
  ASSERT_NO_FATAL_FAILURE(repond("Procédure terminée !", "Valider"));
  {
    const std::vector<std::string> c8 = evenements("C8");
    EXPECT_NE(std::find(c8.begin(), c8.end(), "Modification du mot de passe technique"), c8.end());
  }
  ASSERT_NO_FATAL_FAILURE(pret("menuexp"));
  ASSERT_TRUE(x.touche("Escape"));
  ASSERT_TRUE(e2e::attend_que([&] { return !montre("menuexp") && montre("form2"); })) << read_all(erreurs);
  // From the till's next start, the old password no longer forces the menu; the new one does.
  // Keys 7 and 8 of the function panel's first page, blank in a new folder, are given the stock
  // exit and entry meanwhile, as a shop programs them.
  e2e::arrete(pid);
  {
    g.chemin_donnees = donnees;
    ASSERT_TRUE(bbignote::ouvre_commandes_programmables());
    const std::pair<int, ligne_commande> touches_stock[] = {
        {7, {"186", "Sortie Stock", "", "", "/STO-SOR/", "Sortie de stock"}},
        {8, {"185", "Entrée Stock", "", "", "/STO-ENT/", "Entrée en stock"}}};
    for (const auto& [touche, ligne] : touches_stock) {
      enr_article r = enr_article::read(bbignote::commandes_programmables(), touche + 1);
      r.zone_infos = ligne.texte();
      ASSERT_TRUE(r.write(bbignote::commandes_programmables(), touche + 1));
    }
    bbignote::ferme_commandes_programmables();
  }
  lance_caisse({{"CUPS_SERVER", base.path() + "sans_cups"}});
  ASSERT_TRUE(e2e::attend_que([&] { return seul("formcais1"); }, std::chrono::seconds(40))) << read_all(erreurs);
  calme();
  // The stock movements in a list from those keys: the same refusal.
  const auto cle_en_vue = [&](int touche) {
    const std::optional<e2e::ElementPlan> e = element("formcais1", "li_prog2(" + std::to_string(touche) + ")");
    return e && e->zone.x >= 0 && e->zone.x + e->zone.l <= x.largeur_ecran() && !txt::trim(e->texte).empty();
  };
  active_vente();
  ASSERT_TRUE(x.touche("F9"));
  ASSERT_TRUE(e2e::attend_que([&] { return cle_en_vue(7) || element("formcais1", "Image27").has_value(); }))
      << read_all(plan);
  // (The panel's other page stands beside the screen: the clicks there check no layout.)
  const auto clique_panneau = [&](const std::string& nom) {
    calme();
    const std::optional<e2e::ElementPlan> e = element("formcais1", nom);
    ASSERT_TRUE(e) << nom << "\n" << read_all(plan);
    ASSERT_TRUE(x.clique(e->zone.centre_x(), e->zone.centre_y()));
  };
  if (!cle_en_vue(7)) ASSERT_NO_FATAL_FAILURE(clique_panneau("Image27"));
  for (const int touche : {7, 8}) {
    SCOPED_TRACE(touche);
    ASSERT_TRUE(e2e::attend_que([&] { return cle_en_vue(touche); })) << read_all(plan);
    ASSERT_NO_FATAL_FAILURE(clique_panneau("bt_prog2(" + std::to_string(touche) + ")"));
    verifie_disposition = false;
    ASSERT_NO_FATAL_FAILURE(repond(droit9, "Valider"));
    verifie_disposition = true;
    EXPECT_EQ(dernier_refus(), "Droit 9 refusé à l'utilisateur 01 : Menu articles et stock");
    ASSERT_TRUE(e2e::attend_que([&] { return seul("formcais1"); })) << read_all(erreurs);
  }
  active_vente();
  ASSERT_TRUE(x.touche("F9"));
  ASSERT_TRUE(e2e::attend_que([&] { return !element("formcais1", "etadd2").has_value(); })) << read_all(plan);
  ASSERT_NO_FATAL_FAILURE(entree(7, "Menu expert"));
  ASSERT_NO_FATAL_FAILURE(tape_mot(forcer, premier_mot));
  ASSERT_NO_FATAL_FAILURE(repond(droit13, "Valider"));
  EXPECT_EQ(dernier_refus(), "Droit 13 refusé à l'utilisateur 01 : Menu expert");
  EXPECT_FALSE(montre("menuexp"));
  ASSERT_NO_FATAL_FAILURE(entree(7, "Menu expert"));
  ASSERT_NO_FATAL_FAILURE(tape_mot(forcer, nouveau_mot));
  ASSERT_NO_FATAL_FAILURE(pret("menuexp"));
  {
    const std::vector<std::string> c5 = evenements("C5");
    ASSERT_FALSE(c5.empty());
    EXPECT_EQ(c5.back(), "Forcage d'autorisation : Menu expert");
  }
  ASSERT_TRUE(x.touche("Escape"));
  ASSERT_TRUE(e2e::attend_que([&] { return !montre("menuexp") && montre("form2"); })) << read_all(erreurs);

  // The sale's last line cut inside, as a write stopped there leaves it: its repair asks the
  // technical password whoever asks.
  const std::string chemin_journal = donnees + "W_CAI028.WDO";
  std::filesystem::resize_file(chemin_journal, std::filesystem::file_size(chemin_journal) - 100);
  const std::string coupe = read_all(chemin_journal);
  ASSERT_NO_FATAL_FAILURE(entree(7, "Réparation de la dernière ligne du journal"));
  ASSERT_NO_FATAL_FAILURE(repond(forcer, "Annuler"));
  ASSERT_NO_FATAL_FAILURE(repond(refus + "Mot de passe technique requis", "Valider"));
  EXPECT_EQ(dernier_refus(), "Mot de passe technique refusé à l'utilisateur 01 : Réparation du journal");

  // The Z of the day's editions: right 6 (or 21 for the blind closure).
  ASSERT_NO_FATAL_FAILURE(entree(5, "Editions de Caisse"));
  ASSERT_TRUE(e2e::attend_que([&] { return montre("surtick"); })) << read_all(erreurs);
  ASSERT_NO_FATAL_FAILURE(clique("surtick", "Image7"));
  ASSERT_NO_FATAL_FAILURE(repond(refus + "Droit 6 : Autorisation de sortir le Z (Cloture de la journée)", "Valider"));
  EXPECT_EQ(dernier_refus(), "Droit 6 refusé à l'utilisateur 01 : Clôture 'Z'");
  // Nothing repaired, nothing closed: the sales journal as it was cut.
  EXPECT_EQ(read_all(chemin_journal), coupe);
  ASSERT_NO_FATAL_FAILURE(pret("surtick"));
  ASSERT_TRUE(x.touche("Escape"));
  ASSERT_TRUE(e2e::attend_que([&] { return !montre("surtick"); })) << read_all(erreurs);

  // Last, as it ends the till: the function keys' switches, which the settings program serves
  // once the till has ended; refused, and the settings program starts the till again.
  ASSERT_NO_FATAL_FAILURE(entree(6, "Modules accessibles de la caisse"));
  ASSERT_NO_FATAL_FAILURE(repond("Vous devrez relancer le logiciel", "Oui"));
  ASSERT_NO_FATAL_FAILURE(repond(forcer, "Annuler"));
  ASSERT_NO_FATAL_FAILURE(repond(droit13, "Valider"));
  EXPECT_EQ(dernier_refus(), "Droit 13 refusé à l'utilisateur 01 : Touches de fonction");
  ASSERT_TRUE(e2e::attend_que([&] { return reglages_ouverts().empty(); }, std::chrono::seconds(20)))
      << read_all(erreurs);
  // The till it started again, ended with the test.
  for (const pid_t p : e2e::lances_avec("CAISSE_PLAN_FENETRES", plan))
    if (p != pid) kill(p, SIGTERM);
  EXPECT_TRUE(e2e::attend_que(
      [&] {
        const std::vector<pid_t> restants = e2e::lances_avec("CAISSE_PLAN_FENETRES", plan);
        return std::all_of(restants.begin(), restants.end(), [&](pid_t p) { return p == pid; });
      },
      std::chrono::seconds(10)));
}

}  // namespace
