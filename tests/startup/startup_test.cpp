// The start-up as a whole: the hand-over on a new folder, the version guard, the data folder
// and its stops, the colours, a second copy and a locale with a decimal comma.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>

#include "common/base/text.h"
#include "common/datafiles/bbignote.h"
#include "common/integrity/Modclclry.h"
#include "common/posts/ges_ress.h"
#include "common/stores/Module1.h"
#include "common/stores/reparation.h"
#include "common/datafiles/journal_records.h"
#include "tests/support/tempdir.h"
#include "common/users/codes.h"
#include "fixture.h"
#include "platform/sys/sys.h"
#include "tests/support/evenements.h"
#include "tests/support/postes.h"
#include "till/day_closure/cloture_jour.h"

namespace {

namespace fs = std::filesystem;
using testsupport::read_all;
using testsupport::write_all;

int evenements_version() {
  Modclclry::ouvre_journal_evenements();
  int n = 0;
  for (long i = 1; i <= Modclclry::nombre_entrees_journal(); ++i)
    n += txt::instr(Modclclry::lit_entree_journal(std::to_string(i)), "Validation Version 10.2 (Normes 2018)") > 0;
  return n;
}

std::string fichiers_touches(const std::string& dossier) {
  std::string tout;
  for (char l = 'a'; l <= 't'; ++l) tout += read_all(dossier + "w_cai" + l + "48.wdo");
  return tout;
}

TEST_F(Demarrage, NewFolderIsStampedAndHandedToTheSalesScreen) {
  ASSERT_TRUE(demarre());
  const std::string stamp = p20("#V#V10.3|05-03-2024");
  EXPECT_EQ(g.chemin_donnees, donnees.path());
  EXPECT_EQ(param(2371), stamp);
  EXPECT_EQ(param(2372), stamp);
  EXPECT_EQ(param(2003), p20("#I#500"));
  EXPECT_EQ(param(67), p20("#I#00:01"));
  EXPECT_EQ(param(12), p20("12      :0"));
  EXPECT_EQ(param(699), p20("1"));
  EXPECT_EQ(param(2630), p20("#I#0"));
  EXPECT_EQ(param(2017), p20("#OK#03-05-2024"));
  EXPECT_EQ(g.delai_fermeture_outils, 500);
  EXPECT_EQ(g.banniere_version, "2018 V10.300");

  const std::string memo = bbignote::lit_edition(8).texte;
  EXPECT_EQ(txt::left(memo, 3), "#F#");
  EXPECT_EQ(txt::mid(memo, 50, 13), "0011.00:Arial");
  EXPECT_EQ(txt::mid(memo, 150, 13), "0011.00:Arial");
  EXPECT_EQ(g.police_touches, "Arial");
  EXPECT_FLOAT_EQ(g.taille_police_familles, 11);

  m_switchi::charge_switchs();
  EXPECT_EQ(m_switchi::lit_switch(21), 3);
  EXPECT_EQ(vus_de("xtransit"), 0);
  EXPECT_EQ(Modclclry::lit_valeur_cachee(21, 7, 12), "#-Dat-#" + std::to_string(dates::day_number(jour)));
  EXPECT_EQ(Modclclry::lit_valeur_cachee(23, 1, 6), "#NOUV#");
  EXPECT_EQ(evenements_version(), 1);
  EXPECT_TRUE(vus.empty()) << vus.front().ecran << ": " << vus.front().texte;

  // A second start counts itself and changes nothing else.
  const std::string touches = fichiers_touches(donnees.path());
  ASSERT_TRUE(demarre());
  EXPECT_EQ(param(699), p20("2"));
  EXPECT_EQ(param(2371), stamp);
  EXPECT_EQ(evenements_version(), 1);
  EXPECT_EQ(fichiers_touches(donnees.path()), touches);
}

// A folder prepared before it had a technical password of its own, on a post that keeps the list
// an older installation shared: the start asks for the folder's own, after which the shared
// code opens nothing. A folder that has one is asked nothing.
TEST_F(Demarrage, AFolderWithoutItsOwnTechnicalPasswordChoosesOneAtStart) {
  ASSERT_TRUE(demarre());
  CAIS_INI::ecrit_parametre(1, "#INIT#");
  CAIS_INI::ecrit_parametre(1993, "");
  ASSERT_TRUE(codes::installe_mots_passe_defaut("31415926"));
  std::vector<std::string> tapes = {"Boutique2024", "Boutique2024"};
  reponse_form97 = [&](ui::Driver& d) {
    if (d.visible("Text2") && !tapes.empty()) {
      d.control("Text2").set_text(tapes.front());
      tapes.erase(tapes.begin());
    }
    d.key(ui::vbKeyReturn);
  };
  ASSERT_TRUE(demarre());
  EXPECT_TRUE(tapes.empty());
  ASSERT_FALSE(vus.empty());
  EXPECT_EQ(vus[0].texte.rfind("Choisissez le mot de passe technique de cette installation", 0), 0u) << vus[0].texte;
  EXPECT_TRUE(codes::mot_passe_technique_enregistre());
  EXPECT_TRUE(codes::est_mot_passe_technique("boutique2024"));
  EXPECT_FALSE(codes::est_mot_passe_technique("31415926"));

  ASSERT_TRUE(demarre());
  EXPECT_TRUE(vus.empty()) << vus.front().texte;
}

// A folder that had its own technical password (its choice is in the event journal) and finds
// parameter 1993 blanked or damaged: told, written to the event journal, no new password asked
// at the start and none taken from the damaged text or the shared list.
TEST_F(Demarrage, ABlankedOrDamagedTechnicalPasswordIsToldNeverAskedAgainAtStart) {
  ASSERT_TRUE(demarre());
  CAIS_INI::ecrit_parametre(1, "#INIT#");
  ASSERT_TRUE(codes::ecrit_mot_passe_technique("Boutique2024"));
  ASSERT_TRUE(Modclclry::journalise_evenement(codes::evenement_mot_passe_choisi));
  ASSERT_TRUE(codes::installe_mots_passe_defaut("31415926"));
  struct Cas {
    const char* valeur;
    const char* evenement;
  } cas[] = {
      {"", "C9Le mot de passe technique de ce dossier (paramètre 1993) a été effacé"},
      {"#P#Pirate99", "C9Le mot de passe technique de ce dossier (paramètre 1993) est endommagé"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.valeur);
    CAIS_INI::ecrit_parametre(1993, c.valeur);
    const size_t avant = testsupport::messages_evenements("C9").size();
    ASSERT_TRUE(demarre());
    ASSERT_EQ(vus.size(), 1u);
    EXPECT_EQ(vus[0].texte.rfind("Attention : le mot de passe technique de ce dossier (paramètre 1993)", 0), 0u)
        << vus[0].texte;
    EXPECT_NE(vus[0].texte.find("droit 13"), std::string::npos);
    const std::vector<std::string> c9 = testsupport::messages_evenements("C9");
    ASSERT_EQ(c9.size(), avant + 1);
    EXPECT_EQ("C9" + c9.back(), c.evenement);
    EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(1993)), c.valeur) << "the damaged text is kept as found";
    for (const char* essai : {"Pirate99", "31415926", "Boutique2024"})
      EXPECT_FALSE(codes::est_mot_passe_technique(essai));
  }
}

// The event journal deleted or emptied on a folder with sales, parameter 1993 blanked: the
// journal's damage and the password's are told, and no new technical password is asked.
TEST_F(Demarrage, AnEventJournalLostOnAFolderWithSalesNeverLeadsToANewPasswordAsked) {
  ASSERT_TRUE(demarre());
  CAIS_INI::ecrit_parametre(1, "#INIT#");
  ASSERT_TRUE(codes::ecrit_mot_passe_technique("Boutique2024"));
  ASSERT_TRUE(Modclclry::journalise_evenement(codes::evenement_mot_passe_choisi));
  // An installed folder's whole parameter file, beside a sales journal with a sale.
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(5001, ""));
  std::string tete(enr_journal_ventes::size, ' ');
  rec::put(tete, &enr_journal_ventes::num_ticket, 1);
  enr_journal_ventes vente;
  vente.type = "T";
  vente.num_ticket = 1;
  vente.date = "05-03-2024";
  testsupport::write_all(donnees.file(reparation::nom_journal_ventes), tete + vente.encode());
  for (const bool supprime : {true, false}) {
    SCOPED_TRACE(supprime ? "supprimé" : "vidé");
    Modclclry::ferme_journal();
    const std::string journal = donnees.file(Modclclry::nom_journal_evenements);
    if (supprime)
      std::filesystem::remove(journal);
    else
      testsupport::write_all(journal, "");
    CAIS_INI::ecrit_parametre(1993, "");
    ASSERT_TRUE(demarre());
    bool journal_dit = false, mot_dit = false;
    for (const std::string& e : testsupport::messages_evenements(Modclclry::code_magasin_endommage))
      journal_dit = journal_dit || e.starts_with("Journal des événements endommagé : il est absent ou vide");
    for (const auto& v : vus) {
      EXPECT_EQ(v.texte.find("Choisissez le mot de passe technique"), std::string::npos) << v.texte;
      mot_dit = mot_dit || v.texte.find("paramètre 1993) a été effacé") != std::string::npos;
    }
    EXPECT_TRUE(journal_dit);
    EXPECT_TRUE(mot_dit);
    EXPECT_FALSE(codes::mot_passe_technique_enregistre());
  }
}

// A folder whose own password was set before that was journalled: its first start with a sound
// 1993 journals it, once, after which a blanked 1993 is damage there too, never asked again.
TEST_F(Demarrage, AFolderWhosePasswordWasSetUnjournalledIsProtectedFromItsNextStart) {
  ASSERT_TRUE(demarre());
  CAIS_INI::ecrit_parametre(1, "#INIT#");
  ASSERT_TRUE(codes::ecrit_mot_passe_technique("Boutique2024"));  // no event, as older versions did
  ASSERT_TRUE(testsupport::messages_evenements("C8").empty());
  ASSERT_TRUE(demarre());
  EXPECT_TRUE(vus.empty()) << vus.front().texte;
  const std::vector<std::string> c8 = {"Mot de passe technique de l'installation déjà enregistré"};
  EXPECT_EQ(testsupport::messages_evenements("C8"), c8);
  ASSERT_TRUE(demarre());
  EXPECT_EQ(testsupport::messages_evenements("C8"), c8);

  CAIS_INI::ecrit_parametre(1993, "");
  ASSERT_TRUE(demarre());
  ASSERT_EQ(vus.size(), 1u);
  EXPECT_EQ(vus[0].texte.rfind("Attention : le mot de passe technique de ce dossier (paramètre 1993) a été effacé", 0),
            0u)
      << vus[0].texte;
  EXPECT_FALSE(codes::mot_passe_technique_enregistre());
  EXPECT_EQ(testsupport::messages_evenements("C9").size(), 1u);
}

// An older folder is raised, never refused; one stamped "V10.2" was last opened by posts that
// lock with flock, and once raised a post of that version refuses it (its stamp is newer).
TEST_F(Demarrage, DataVersionOnlyGoesUp) {
  for (const char* ancienne : {"V10.1", "V10.2"}) {
    const std::string tampon = std::string("#V#") + ancienne + "|01-01-2020";
    CAIS_INI::ecrit_parametre(2371, tampon);
    CAIS_INI::ecrit_parametre(2372, tampon);
    CAIS_INI::ferme_parametres();
    ASSERT_TRUE(demarre()) << ancienne;
    EXPECT_EQ(param(2371), p20(tampon)) << ancienne;
    EXPECT_EQ(param(2372), p20("#V#V10.3|05-03-2024")) << ancienne;
    EXPECT_GT(txt::mid(param(2372), 4, 5), std::string("V10.2")) << ancienne;
    demarrage::ferme_fichiers();
  }

  CAIS_INI::ecrit_parametre(2372, "#V#V10.4|01-01-2025");
  demarrage::ferme_fichiers();
  EXPECT_FALSE(demarre());
  ASSERT_EQ(vus.size(), 1u);
  const std::string& t = vus[0].texte;
  EXPECT_TRUE(txt::starts_with(t, "Attention, ce dossier a été ouvert avec")) << t;
  auto compte = [&](const std::string& s) {
    int n = 0;
    for (int p = txt::instr(t, s); p > 0; p = txt::instr(t, s, p + 1)) ++n;
    return n;
  };
  EXPECT_EQ(compte("V10.4"), 2);
  EXPECT_EQ(compte("V10.3"), 1);
  EXPECT_FALSE(CAIS_INI::parametres_ouverts());
}

TEST_F(Demarrage, DataFolderFromWfichdir) {
  // Missing or empty: the program folder, which the edition step gives its check file.
  for (const char* contenu : {"<absent>", "\r\n"}) {
    fs::remove(prog.file("wfichdir.wdo"));
    if (std::string(contenu) != "<absent>") write_all(prog.file("wfichdir.wdo"), contenu);
    ASSERT_TRUE(demarre()) << contenu;
    EXPECT_EQ(g.chemin_donnees, prog.path());
    demarrage::ferme_fichiers();
  }

  // An archive consulted: "Oui" goes back to the program folder, "Non" stays in the archive.
  const std::string ligne = donnees.path() + "{F}2023\r\n";
  write_all(prog.file("wfichdir.wdo"), ligne);
  reponse_form97 = [](ui::Driver& d) { d.click("bt_prog", 6); };  // Oui
  ASSERT_TRUE(demarre());
  EXPECT_EQ(vus.at(0).texte, "ON|Vous etes en consultation du dossier\r\n\r\n2023\r\n\r\nVoulez vous revenir au dossier serveur ?");
  EXPECT_EQ(g.chemin_donnees, prog.path());
  EXPECT_EQ(g.consultation_archive, 0);
  EXPECT_EQ(read_all(prog.file("wfichdir.wdo")), prog.path() + "\r\n");
  demarrage::ferme_fichiers();

  write_all(prog.file("wfichdir.wdo"), ligne);
  g.consultation_archive = 0;
  reponse_form97 = [](ui::Driver& d) { d.click("bt_prog", 4); };  // Non
  ASSERT_TRUE(demarre());
  EXPECT_EQ(g.chemin_donnees, donnees.path());
  EXPECT_EQ(g.consultation_archive, -1);
  EXPECT_EQ(read_all(prog.file("wfichdir.wdo")), ligne);
}

TEST_F(Demarrage, FirstUseMakesTheDefaultDataFolder) {
  fs::remove(prog.file("wfichdir.wdo"));
  const std::string defaut = donnees.path() + "defaut/";
  demarrage::dossier_donnees_defaut() = defaut;
  ASSERT_TRUE(demarre());
  EXPECT_EQ(g.chemin_donnees, defaut);
  EXPECT_EQ(read_all(prog.file("wfichdir.wdo")), defaut + "\r\n");
  EXPECT_EQ(read_all(defaut + "W_Kq4123.WDO"), std::string("#INTY#0") + std::string(13, ' '));
  EXPECT_EQ(param(2371), p20("#V#V10.3|05-03-2024"));
}

TEST_F(Demarrage, StopsOnAFolderThatIsNoDataFolderAndOnAStationBeforeTransition) {
  fs::remove(donnees.file("W_Kq4123.WDO"));
  EXPECT_FALSE(demarre());
  ASSERT_EQ(vus.size(), 2u);
  EXPECT_EQ(vus[0].ecran, "infotxt");
  EXPECT_EQ(vus[0].texte, "005[" + donnees.path() + "]");
  EXPECT_EQ(vus[1].ecran, "gesress");
  EXPECT_EQ(vus[1].texte, "{{STOP}}");
  EXPECT_FALSE(fs::exists(donnees.file("w_cai020.wdo")));

  recfile::File(donnees.file("W_Kq4123.WDO"), 20).write(1, "#INTY#0");
  Module1::ecrit_reglage_local("NUM_POSTE", "03 : Caisse 3");
  EXPECT_FALSE(demarre());
  ASSERT_EQ(vus.size(), 1u);
  EXPECT_EQ(vus[0].texte, "La transition doit d'abord etre lancée sur le poste serveur !");
  EXPECT_EQ(g.num_poste, 3);
  m_switchi::charge_switchs();
  EXPECT_EQ(m_switchi::lit_switch(21), 0);
}

// A per-post file made anew beside a folder that has sales: told on a post that ran before (its
// power-cut journal is there), not on a brand-new post, even once the connection screen wrote its
// number in its post settings.
TEST_F(Demarrage, ALostPostFileIsToldButABrandNewPostIsNot) {
  {
    recfile::File journal(donnees.file("W_CAI028.WDO"), 192);
    std::string tete(192, ' ');
    recfile::put_i32(tete, 118, 3);
    ASSERT_TRUE(journal.write(1, tete));
    for (int k = 2; k <= 4; ++k) ASSERT_TRUE(journal.write(k, std::string(192, ' ')));
  }
  const struct {
    const char* trace;  // a file of an earlier run in the program folder, or nullptr
    bool dit;
  } cas[] = {{nullptr, false}, {"W_seco99se.wdo", true}, {"WFICP_IA.WDO", false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.trace ? c.trace : "neuf");
    for (const char* n : {"WFICH142.WDO", "W_seco99se.wdo", "WFICP_IA.WDO"}) fs::remove(prog.file(n));
    if (c.trace) write_all(prog.file(c.trace), std::string(256, ' '));
    CAISSE::ferme_fichier_local();
    demarre();
    bool dit = false;
    for (const Vu& v : vus) dit = dit || v.texte.rfind("Le fichier du poste WFICH142.WDO était absent ou vide", 0) == 0;
    EXPECT_EQ(dit, c.dit);
    ui::the<formcais1>().unload();
    demarrage::ferme_fichiers();
  }
}

// A second till started on the shop's folder without joining it would run as the server's
// station 0: while the server (another process) runs, it is refused and names it.
TEST_F(Demarrage, ASecondPostWithTheServersNumberIsRefused) {
  testsupport::PosteTenant serveur([] {
    g.chemin_programme = "/caisse/serveur";
    std::string autre;
    return ges_ress::prend_numero_poste(0, autre);
  });
  ASSERT_TRUE(serveur.pret());
  EXPECT_FALSE(demarre());
  ASSERT_EQ(vus.size(), 2u);
  EXPECT_EQ(vus[0].texte.rfind("Le N° de poste 00 est déjà utilisé par le poste 00 sur l'ordinateur", 0), 0u)
      << vus[0].texte;
  EXPECT_NE(vus[0].texte.find("/caisse/serveur"), std::string::npos) << vus[0].texte;
  // The screen the message names is offered at once (and ends the start whatever it answers).
  EXPECT_EQ(vus[1].ecran, "gesress");
  EXPECT_EQ(vus[1].texte, "{{STOP}}");
  serveur.libere();
  EXPECT_TRUE(demarre());
}

// Refused for its number while the server runs, the post joins through the offered screen:
// "Valider" with no station picked is refused (its number is the server's) and the screen stays;
// tested, a free station picked and validated, the next start runs with it beside the server.
TEST_F(Demarrage, ARefusedPostRejoinsThroughTheConnectionScreen) {
  ASSERT_TRUE(ges_ress::ouvre_postes_reseau());  // the server's table of stations
  ges_ress::ferme_postes_reseau();
  m_switchi::ecrit_switch(21, 3);  // the server ran the transition
  ASSERT_TRUE(m_switchi::sauve_switchs());
  testsupport::PosteTenant serveur([] {
    g.chemin_programme = "/caisse/serveur";
    std::string autre;
    return ges_ress::prend_numero_poste(0, autre);
  });
  ASSERT_TRUE(serveur.pret());
  bool restee = false;
  std::string choisi;
  reponse_gesress = [&](ui::Driver& d) {
    d.click("bt_prog", 0);  // "Valider", nothing picked
    restee = d.form().loaded();
    if (!restee) return;
    d.click("Command1");  // "Tester"
    auto& liste = dynamic_cast<ui::ComboBox&>(d.control("Combo1"));
    ASSERT_GT(liste.list_count(), 0);
    liste.set_list_index(0);
    choisi = liste.list(0);
    d.click("Combo1");
    d.click("bt_prog", 0);
  };
  EXPECT_FALSE(demarre());
  EXPECT_TRUE(restee);
  std::vector<std::string> textes;
  for (const Vu& v : vus) textes.push_back(v.texte);
  EXPECT_NE(std::find(textes.begin(), textes.end(),
                      "Le N° de poste 00 est déjà utilisé sur ce serveur : cliquez sur « Tester », puis choisissez un "
                      "N° de poste libre dans la liste avant de valider."),
            textes.end())
      << testing::PrintToString(textes);
  ASSERT_EQ(txt::left(choisi, 2), "01");
  EXPECT_EQ(Module1::lit_reglage_local("NUM_POSTE"), txt::trim(choisi));
  reponse_gesress = [](ui::Driver& d) { d.click("bt_prog", 1); };
  const bool demarre_avec = demarre();
  textes.clear();
  for (const Vu& v : vus) textes.push_back(v.ecran + ": " + v.texte);
  EXPECT_TRUE(demarre_avec) << testing::PrintToString(textes);
  EXPECT_EQ(g.num_poste, 1);
}

TEST_F(Demarrage, ColoursFromParameters12And2AndTheirOverrides) {
  struct Cas {
    const char* p12;
    const char* p2;
    const char* p3011;
    const char* p3012;
    const char* p12_apres;
    int32_t fond, texte;
  } cas[] = {
      {"0", "", "", "", "12      :0", 0, 255},
      {"16", "", "", "", "12      :0", 0, 255},
      {"12", "", "", "", "12", 0, 255},
      {"14      :1", "", "", "", "14      :1", 8388608, 65535},
      {"12      :0", "1", "", "", "12      :0", 8437920, 0},
      {"12      :0", "1", "#I#123", "#I#456", "12      :0", 123, 456},
  };
  for (const auto& c : cas) {
    for (auto [n, v] : {std::pair{12, c.p12}, {2, c.p2}, {3011, c.p3011}, {3012, c.p3012}})
      CAIS_INI::ecrit_parametre(n, v);
    demarrage::ferme_fichiers();
    ASSERT_TRUE(demarre());
    EXPECT_EQ(param(12), p20(c.p12_apres)) << c.p12;
    EXPECT_EQ(g.couleur_fond, c.fond) << c.p12 << " " << c.p2;
    EXPECT_EQ(g.couleur_1, c.texte) << c.p12 << " " << c.p2;
  }
}

TEST_F(Demarrage, ASecondCopyInTheSameProgramFolderStops) {
  int tube[2];
  ASSERT_EQ(pipe(tube), 0);
  const pid_t premier = fork();
  if (premier == 0) {
    sys::single_instance(prog.path(), demarrage::nom_programme);
    (void)!write(tube[1], "x", 1);
    pause();
    _exit(0);
  }
  char c;
  ASSERT_EQ(read(tube[0], &c, 1), 1);
  EXPECT_FALSE(demarre());
  ASSERT_EQ(vus.size(), 1u);
  EXPECT_EQ(vus[0].texte,
            "Cet application est déja en fonctionnement, cliquez sur l'icone dans la barre des tâches pour l'appeler !");
  EXPECT_FALSE(fs::exists(donnees.file("w_cai020.wdo")));
  EXPECT_EQ(waitpid(premier, nullptr, WNOHANG), 0);  // the first copy runs on
  kill(premier, SIGTERM);
  waitpid(premier, nullptr, 0);
  close(tube[0]);
  close(tube[1]);
}

// A locale whose numbers use a comma, built from the system's locale sources.
std::string locale_virgule(const std::string& dossier) {
  const std::string cmd = "localedef -i fr_FR -f UTF-8 " + dossier + "fr_FR.UTF-8 >/dev/null 2>&1";
  if (std::system(cmd.c_str()) != 0) return "";
  setenv("LOCPATH", dossier.c_str(), 1);
  return std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") ? "fr_FR.UTF-8" : "";
}

TEST_F(Demarrage, ACommaLocaleNeitherWarnsNorRestarts) {
  testsupport::TempDir locales;
  if (locale_virgule(locales.path()).empty()) GTEST_SKIP() << "localedef ne peut pas construire fr_FR";
  setenv("LC_ALL", "fr_FR.UTF-8", 1);
  ASSERT_EQ(txt::str(1.5), "1,5");  // the fault the start-up mends
  const bool pret = demarre();
  const std::string nombre = txt::str(1.5);
  const double lu = txt::val("6.55957");
  std::setlocale(LC_NUMERIC, "C");
  unsetenv("LC_ALL");
  unsetenv("LOCPATH");
  EXPECT_TRUE(pret);
  EXPECT_TRUE(vus.empty()) << vus.front().texte;
  EXPECT_EQ(nombre, "1.5");
  EXPECT_DOUBLE_EQ(lu, 6.55957);
  EXPECT_EQ(param(12), p20("12      :0"));
}

}  // namespace

namespace {

// The daily job of the birthday messages: run once a day while switched on, the day stamped
// only when the job says it is done.
TEST_F(Demarrage, TheBirthdayMessagesRunOnceADayAndAFailedDayIsNotStamped) {
  int appels = 0;
  bool fait = true;
  ASSERT_TRUE(demarre());
  demarrage::services().envoie_sms_anniversaires = [&] {
    ++appels;
    return fait;
  };
  struct Cas {
    std::string avant;
    bool fait;
    int appels;
    std::string apres;
  };
  const Cas cas[] = {
      {"0", true, 0, "0"},                                  // switched off: nothing, no stamp
      {"1        20240304", true, 1, "1        20240305"},  // yesterday: runs, stamped
      {"1        20240305", true, 0, "1        20240305"},  // already today: nothing
      {"1        20240306", true, 0, "1        20240306"},  // a clock set back: nothing
      {"1        20240304", false, 1, "1        20240304"},  // nothing could be queued: not stamped
  };
  for (const Cas& c : cas) {
    ASSERT_TRUE(CAIS_INI::ecrit_parametre(1970, c.avant));
    appels = 0;
    fait = c.fait;
    ASSERT_TRUE(demarre());
    EXPECT_EQ(appels, c.appels) << c.avant;
    EXPECT_EQ(param(1970), p20(c.apres)) << c.avant;
  }
}

}  // namespace

// The start takes up a closure a stop left under way; a note of it that cannot be read is told
// and kept as it is, for the technician to look at.
TEST_F(Demarrage, AClosureNoteThatCannotBeReadIsToldAndKept) {
  ASSERT_TRUE(demarre());
  const std::string note = donnees.file(cloture_jour::nom_cloture_en_cours);
  testsupport::write_all(note, "CLOTURE-EN-COURS-1\nzz\n");
  ASSERT_TRUE(demarre());
  ASSERT_EQ(vus_de("form97"), 1);
  EXPECT_EQ(vus.front().texte, "La note de la clôture en cours " + note +
                                   " est illisible : elle est laissée telle quelle, faites vérifier la date de "
                                   "dernière clôture.");
  EXPECT_EQ(read_all(note), "CLOTURE-EN-COURS-1\nzz\n");
}
