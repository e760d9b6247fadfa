/*
 * Runs CAISSE::prepare_session against temporary program and data folders and checks the files,
 * globals and pages it leaves behind. The fixture replaces the session services with lambdas, so a
 * page is only a name added to a list, plus an optional action that plays the user or looks at the
 * files while the page is up. Tests put records in place with CAIS_INI, call prepare() and read
 * the raw bytes back. They cover a new folder, later starts, repairs of old or damaged parameters,
 * a lost parameter file beside a sales journal, and two processes starting together.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "common/base/cp1252.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/inter_logg.h"
#include "common/stores/m_switchi.h"
#include "common/stores/reparation.h"
#include "tests/support/sous_defauts.h"
#include "tests/support/tempdir.h"

namespace {

using testsupport::read_all;
using testsupport::write_all;

// Holds the two folders and what the replaced services recorded. The service lambdas capture this
// object, so a test that installs its own must keep whatever they capture alive until its last
// prepare().
class Session : public ::testing::Test {
 protected:
  testsupport::TempDir prog, donnees;
  std::vector<std::string> pages, evenements;
  // Action to run when the page of that name is shown. It runs inside the preparation, which makes
  // it the place to inspect files half way through or to fill in the globals a page would set. A
  // name without an entry is just recorded.
  std::map<std::string, std::function<void()>> reponses;
  int largeur = 1366;

  void SetUp() override {
    // The order matters: the globals are emptied before the paths are set, and the paths must be
    // known before the parameters and switches are opened at the end.
    g = Globals{};
    g.chemin_programme = prog.path();
    g.chemin_donnees = donnees.path();
    // Fixed at 5 March 2024, a date whose day and month differ, so the records show which order
    // each one uses: 03-05-2024 in the marks, 05-03-2024 in record 16.
    dates::set_clock([] { return dates::DateTime{{2024, 3, 5}, 10, 20, 30}; });
    auto& s = CAISSE::services_session();
    // Drops the lambdas of the previous test, which captured a fixture that no longer exists.
    s = {};
    s.montre_modal = [this](const std::string& nom) {
      pages.push_back(nom);
      if (auto r = reponses.find(nom); r != reponses.end()) r->second();
    };
    s.largeur_ecran = [this] { return largeur; };
    s.nom_programme = [] { return std::string("Brelun Caisse"); };
    s.banniere_version = [] { return std::string("Brelun Caisse V10.2"); };
    s.journalise_evenement = [this](const std::string& e) { evenements.push_back(e); };
    CAIS_INI::ouvre_parametres();
    m_switchi::charge_switchs();
  }
  // The parameter file is closed here, before the TempDir members are destroyed with the fixture.
  void TearDown() override {
    CAIS_INI::ferme_parametres();
    dates::set_clock(nullptr);
  }

  // Record n of "w_cai020.wdo" as the file holds it.
  std::string param(int n) {
    std::string f = read_all(donnees.file("w_cai020.wdo"));
    // Records are 20 bytes and numbered from 1, so record 92 starts at byte 1820. A file that ends
    // before the record's last byte gives "<absent>", which keeps a missing record apart from a
    // blank one.
    if (f.size() < size_t(n) * 20) return "<absent>";
    return cp1252::decode(f.substr(size_t(n - 1) * 20, 20));
  }
  // The value as a 20-byte record gives it back. Padding is done on the cp1252 bytes, where "ê"
  // takes one: "Ici votre entête" is 16 bytes there and gets 4 blanks, while padding the UTF-8
  // text of 17 bytes would add only 3.
  static std::string p20(const std::string& v) {
    std::string e = cp1252::encode(v);
    e.resize(20, ' ');
    return cp1252::decode(e);
  }
  int switch_fichier(int n) {
    // Read from the file and not from memory, so a switch that was changed but not saved shows its
    // old value. Switch n is two characters at byte 24 + 2n: switch 3 is at byte 30.
    std::string f = read_all(donnees.file("switch63.wdo"));
    return std::atoi(f.substr(24 + 2 * n, 2).c_str());
  }
  void prepare() {
    // The preparation leaves this mark at -1. Clearing it lets one test play several starts; the
    // other globals keep their values between them.
    g.preparation_faite = 0;
    CAISSE::prepare_session();
  }
  int fois(const std::string& page) { return int(std::count(pages.begin(), pages.end(), page)); }
};

TEST_F(Session, PremierLancementEcritLesDefautsAvantLaPremierePageEtGardeCeQueLeDemarrageAEcrit) {
  // What the start-up of the same start wrote before the preparation.
  std::map<int, std::string> demarrage = {
      {2371, "#V#V10.2|05-03-2024"}, {2372, "#V#V10.2|05-03-2024"}, {2017, "#OK#03-05-2024"},
      {699, "1"}, {2003, "#I#500"}, {12, "12      :0"}, {67, "#I#00:01"}, {2630, "#I#0"},
      {1999, "##00:00:10:00:00:00"}, {2042, "##4210752"}, {2047, "#I#1"}};
  for (auto& [n, v] : demarrage) CAIS_INI::ecrit_parametre(n, v);

  std::map<int, std::string> vu;
  // The peripherals help shows during the assistant ("Suite"), the settings reload after it.
  bool aide_pendant_assistant = false;
  // Looks at the flag while the page is up, because it is back to 0 once the preparation ends.
  reponses["aide_inst"] = [&] { aide_pendant_assistant = g.assistant_en_cours == -1; };
  CAISSE::services_session().charge_parametres_peripheriques = [&] { pages.push_back("<périphériques>"); };
  // The installation's own technical password is chosen right after the welcome page.
  CAISSE::services_session().choisit_mot_passe_technique = [&] {
    pages.push_back("<mot de passe technique>");
    return true;
  };
  reponses["bienvenu010"] = [&] {
    // Copies the records at the moment the first page appears. Reading them after prepare() would
    // not tell defaults written before the assistant from repairs made after it.
    for (int n : {1, 2000, 2, 15, 19, 20, 22, 33, 88, 100, 119, 206, 210, 230, 250, 269, 27, 691, 692, 97, 98,
                  16, 40, 92, 1915, 2022, 2366, 300, 301, 320, 322, 11, 35, 59, 1944, 5001})
      vu[n] = param(n);
  };
  prepare();

  ASSERT_EQ(fois("bienvenu010"), 1);
  // Records 11, 35, 59 and 1944 are still blank at this point and get their values only from the
  // repairs checked below. Record 2022 already carries the #NFID# mark with the month first.
  const std::map<int, std::string> attendu = {
      {1, p20("#INIT#")}, {2000, p20("#INIT#03-05-2024")}, {2, p20("1")}, {15, p20("1")}, {19, p20("0")},
      {20, p20("-1")}, {22, p20("6")}, {33, p20("-1")}, {88, p20("1")}, {100, p20("Famille A")},
      {119, p20("Famille T")}, {206, p20("01")}, {210, p20("MAGASIN")}, {230, p20("E")},
      {250, std::string(20, '1')}, {269, std::string(20, '1')}, {27, p20("027:064:   :   :   :")},
      {691, p20("027069001")}, {692, p20("027069000")}, {97, p20("027077001")}, {98, p20("027119001")},
      {16, p20("05-03-20240.00")}, {40, "05-03-202405-03-2024"}, {92, p20("1")},
      {1915, std::string(20, 'O')}, {2022, p20("#NFID#03-05-2024")}, {2366, p20("#II#03-05-2024")},
      {300, p20("Ici votre entête")}, {301, std::string(20, ' ')}, {320, p20("Ici votre message")},
      {322, p20("de fin de ticket")}, {11, std::string(20, ' ')}, {35, std::string(20, ' ')},
      {59, std::string(20, ' ')}, {1944, std::string(20, ' ')}, {5001, std::string(20, ' ')}};
  for (auto& [n, v] : attendu) EXPECT_EQ(vu[n], v) << "paramètre " << n;

  // After the preparation: its repairs, and the start-up's records intact.
  EXPECT_EQ(param(11), p20("6.55957"));
  EXPECT_EQ(param(35), p20("#D#"));
  EXPECT_EQ(param(36), p20("#D#Eur"));
  EXPECT_EQ(param(37), p20("#D#F"));
  EXPECT_EQ(param(38), p20("#D#Frs"));
  EXPECT_EQ(param(59), p20("#L#10"));
  EXPECT_EQ(param(1944), p20("#I#0"));
  // The font records stay blank because switch 107 is off; ReparationsEtDerivations turns it on
  // and sees them filled.
  EXPECT_EQ(param(2013), std::string(20, ' '));
  EXPECT_EQ(param(2014), std::string(20, ' '));
  EXPECT_EQ(param(300), p20("Ici votre entête"));
  for (auto& [n, v] : demarrage) EXPECT_EQ(param(n), p20(v)) << "paramètre " << n;

  // 200 records of 20 blanks, created in the program folder and not in the data folder.
  std::string f015 = read_all(prog.file("WFICH015.WDO"));
  EXPECT_EQ(f015, std::string(200 * 20, ' '));
  for (int n : {1, 12, 10, 89, 55, 44, 70, 160}) EXPECT_EQ(switch_fichier(n), 1) << "switch " << n;
  EXPECT_EQ(switch_fichier(3), 0);
  EXPECT_EQ(evenements, std::vector<std::string>{"M9Installation : Brelun Caisse V10.2"});

  const std::vector<std::string> ordre = {"bienvenu010", "<mot de passe technique>", "init_00", "init_1001",
                                          "Form16", "config1", "esthetic", "bienvenue16", "aide_inst", "<périphériques>", "form97"};
  // Compares the whole sequence, so an added, missing or moved page fails the test. The two
  // entries in angle brackets are service calls placed among the pages to fix their position too.
  EXPECT_EQ(pages, ordre);
  EXPECT_TRUE(aide_pendant_assistant);
  EXPECT_EQ(g.msg_texte,
            "Votre logiciel est désormais configuré, vous pouvez découvrir Brelun Caisse et profiter de son "
            "ergonomie intuitive !");
  EXPECT_EQ(g.assistant_en_cours, 0);
  EXPECT_EQ(g.preparation_faite, -1);

  // Globals of the new folder.
  EXPECT_EQ(g.format_montant, "0.00");
  EXPECT_EQ(g.devise_nom, "Eur");
  EXPECT_EQ(g.devise_2_libelle, "Frs");
  EXPECT_DOUBLE_EQ(g.taux_devise_2, 6.55957);
  EXPECT_EQ(g.longueur_code, 10);
  EXPECT_EQ(g.mode_ecran_large, 1);
  EXPECT_EQ(g.index_factures, 1);
  EXPECT_EQ(g.utilisateur_courant, 1);
  EXPECT_EQ(g.noms_utilisateurs[1], p20("MAGASIN"));
  EXPECT_EQ(g.libelle_taxe, "Tva");
  EXPECT_EQ(g.nb_exemplaires, 1);
  // Nine filler characters come first, then names in columns of ten: January takes bytes 9 to 18
  // and February starts at 19.
  EXPECT_EQ(g.mois_noms.substr(0, 9), "xxxxxxxxx");
  EXPECT_EQ(g.mois_noms.find("Février   Mars"), 19u);  // bytes: "é" takes two
  // Seven fillers, then columns of eight, so day d counted from Sunday as 1 starts at byte 8d - 1:
  // Sunday at 7, Monday at 15.
  EXPECT_EQ(g.noms_jours, "xxxxxxxDimancheLundi   Mardi   MercrediJeudi   VendrediSamedi  ");
  EXPECT_EQ(cp1252::encode(g.codes_imprimante_accents),
            "\x82\x8A\x88\x8B\x8C\x87\x85\xF8\xEE\x96\x97\x93\x94");
  EXPECT_EQ(g.segments_afficheur[11], "0000001");

  // The next start runs no first run and changes nothing it wrote.
  pages.clear();
  evenements.clear();
  prepare();
  EXPECT_TRUE(pages.empty());
  EXPECT_TRUE(evenements.empty());
  EXPECT_EQ(param(2371), p20("#V#V10.2|05-03-2024"));
}

TEST_F(Session, PreReglagesDeCinibase) {
  // Mixes a comment line, plain records, a switch, two records holding codes and a number far up
  // the range, with CRLF line ends.
  write_all(prog.file("cinibase.txt"),
            "; reglages de l'installateur\r\n#S20#0092 1\r\n#SWI#0084 1\r\n#S20#0210 Boulangerie\r\n"
            "#S20#1993 #P#12345678\r\n#S20#0231 U        4321\r\n#S20#9999 x\r\n");
  std::string vu92;
  reponses["bienvenu010"] = [&] { vu92 = param(92); };
  // Below 1366 the defaults leave record 92 alone, so the 1 seen on the first page can only come
  // from cinibase.txt.
  largeur = 1280;
  prepare();
  EXPECT_EQ(vu92, p20("1"));
  EXPECT_EQ(param(210), p20("Boulangerie"));
  EXPECT_EQ(switch_fichier(84), 1);
  // Codes never reach the file in clear without the code service.
  EXPECT_EQ(param(1993), std::string(20, ' '));
  EXPECT_EQ(param(231), std::string(20, ' '));
  EXPECT_EQ(g.format_prix_unitaire, "0.00");  // taken before the first run
  prepare();
  // The second start works the format out again with the pre-settings already on disk, and now
  // gets three decimals.
  EXPECT_EQ(g.format_prix_unitaire, "0.000");
}

TEST_F(Session, PreReglageTropCourtEcritUnBlanc) {
  // The line ends right after the number, so its value is 20 blanks. At this fixture's width of
  // 1366 the default for record 92 is 1, and the blank seen on the page shows that the pre-setting
  // is applied over the default.
  write_all(prog.file("cinibase.txt"), "#S20#92\n");
  std::string vu92;
  reponses["bienvenu010"] = [&] { vu92 = param(92); };
  prepare();
  EXPECT_EQ(vu92, std::string(20, ' '));
}

TEST_F(Session, PreReglageDeCodePasseParLeServiceDesCodes) {
  std::vector<std::pair<int, std::string>> recus;
  // Takes the place of the code service and accepts the line. Only 231, whose letter is followed
  // by digits, goes through it; 232 holds the letter alone and is written like any other record.
  CAISSE::services_session().ecrit_preset_code = [&](int n, const std::string& v) {
    recus.push_back({n, v});
    return true;
  };
  write_all(prog.file("cinibase.txt"), "#S20#0231 U        4321\n#S20#0232 E\n");
  prepare();
  ASSERT_EQ(recus.size(), 1u);
  EXPECT_EQ(recus[0].first, 231);
  EXPECT_EQ(param(232), p20("E"));
}

TEST_F(Session, LargeurEcranEtModeLarge) {
  struct Cas { int largeur; const char* avant; const char* apres; };
  // A narrow screen can turn the wide mode off but a large one does not turn it on: 1100 changes 1
  // to 0, 1300 keeps the 1, and 1366 leaves a stored 0 as it is. The 1366 rule of the defaults
  // applies to new folders only.
  for (auto c : {Cas{1100, "1", "0"}, Cas{1300, "1", "1"}, Cas{1300, "0", "0"}, Cas{1366, "0", "0"}}) {
    // Both marks make the folder an existing one. Without them the first run would write its own
    // record 92 and show pages.
    CAIS_INI::ecrit_parametre(1, "#INIT#");
    CAIS_INI::ecrit_parametre(2000, "#INIT#01-01-2024");
    CAIS_INI::ecrit_parametre(92, c.avant);
    largeur = c.largeur;
    prepare();
    EXPECT_EQ(param(92), p20(c.apres)) << c.largeur << " " << c.avant;
    // The expected digit is compared as a number, '1' - '0' being 1.
    EXPECT_EQ(g.mode_ecran_large, c.apres[0] - '0');
  }
  EXPECT_TRUE(pages.empty());
}

TEST_F(Session, ReparationsEtDerivations) {
  CAIS_INI::ecrit_parametre(1, "#INIT#");
  CAIS_INI::ecrit_parametre(2000, "#INIT#01-01-2024");
  // Values chosen to need work: a zero rate, a symbol without its #D# tag, another currency name,
  // a label longer than three characters and a half to round.
  CAIS_INI::ecrit_parametre(11, "0");
  CAIS_INI::ecrit_parametre(35, "€");
  CAIS_INI::ecrit_parametre(36, "#D#USD");
  CAIS_INI::ecrit_parametre(18, "#T#3");
  CAIS_INI::ecrit_parametre(62, "T.V.A.");
  CAIS_INI::ecrit_parametre(1400, "2.5");
  CAIS_INI::ecrit_parametre(1915, "ONOOOOOOOOOOOOOOOOOO");
  CAIS_INI::ecrit_parametre(4, "#.#0.000");
  prepare();
  EXPECT_EQ(param(11), p20("6.55957"));
  EXPECT_EQ(param(35), p20("#D#"));
  // A well-formed tag does not protect the content: #D#USD is replaced as well.
  EXPECT_EQ(param(36), p20("#D#Eur"));
  EXPECT_EQ(g.nb_exemplaires, 3);
  EXPECT_EQ(g.libelle_taxe, "T.V");
  // 2.5 rounds to the even 2, and the 3.5 set further down gives 4.
  EXPECT_EQ(g.index_factures, 2);
  // Counted from 0, so index 1 is the second letter of ONOO...
  EXPECT_EQ(g.fidelite_familles[1], 'N');
  EXPECT_EQ(g.format_montant, "0.000");
  EXPECT_EQ(CAIS_INI::lit_parametre(2013), std::string(20, ' '));

  // With the total shown as text, the font settings are repaired; a tagged 35 keeps its symbol.
  m_switchi::ecrit_switch(107, 1);
  m_switchi::sauve_switchs();
  CAIS_INI::ecrit_parametre(35, "#D#€");
  CAIS_INI::ecrit_parametre(11, "7.5");
  CAIS_INI::ecrit_parametre(1400, "3.5");
  std::string police;
  double taille = 0;
  // Receives the size and font after the repair, so the values checked below are those the display
  // would be given and not just those on disk.
  CAISSE::services_session().prepare_afficheur = [&](bool texte, double t, const std::string& p) {
    EXPECT_TRUE(texte);
    taille = t;
    police = p;
  };
  prepare();
  EXPECT_EQ(param(2013), p20("#I#72"));
  EXPECT_EQ(param(2014), p20("Arial"));
  EXPECT_EQ(taille, 72);
  EXPECT_EQ(police, "Arial");
  EXPECT_EQ(g.devise_libelle, "€");
  // A rate other than zero is kept; only blank and 0 are seen replaced by 6.55957.
  EXPECT_EQ(param(11), p20("7.5"));
  EXPECT_EQ(g.index_factures, 4);
}

TEST_F(Session, DossierAncienSansSecondeZone) {
  // Record 1 carries its mark but record 2000 does not, which describes a folder from before the
  // second zone. What lies from 2000 up is then blanked and marked, except for kept numbers such
  // as 2371, while the first zone stays and no assistant runs.
  CAIS_INI::ecrit_parametre(1, "#INIT#01-01-2010");
  CAIS_INI::ecrit_parametre(100, "Pains");
  CAIS_INI::ecrit_parametre(2500, "ancien");
  CAIS_INI::ecrit_parametre(5000, "ancien");
  CAIS_INI::ecrit_parametre(2371, "#V#V10.2|05-03-2024");
  prepare();
  EXPECT_EQ(param(2000), p20("#INIT#03-05-2024"));
  EXPECT_EQ(param(2500), std::string(20, ' '));
  EXPECT_EQ(param(5000), std::string(20, ' '));
  EXPECT_EQ(param(2371), p20("#V#V10.2|05-03-2024"));
  EXPECT_EQ(param(100), p20("Pains"));
  // Blank because the #NFID# mark belongs to a first run, which did not take place.
  EXPECT_EQ(param(2022), std::string(20, ' '));
  EXPECT_TRUE(pages.empty());
}

TEST_F(Session, MarqueInitPerdueAvecSecondeZoneNEstPasUnNouveauDossier) {
  // The reverse case: the first mark is gone but the second zone has its own. That is enough to
  // treat the folder as used, so the mark is put back and the family name survives.
  CAIS_INI::ecrit_parametre(1, "");
  CAIS_INI::ecrit_parametre(2000, "#INIT#01-01-2020");
  CAIS_INI::ecrit_parametre(100, "Pains");
  prepare();
  EXPECT_EQ(param(1), p20("#INIT#"));
  EXPECT_EQ(param(100), p20("Pains"));
  EXPECT_TRUE(pages.empty());
}


// A parameter file lost beside a journal holding sales: no first run writes over the users'
// codes and rights, and the start's check names the file to restore. Without sales, a new folder.
TEST_F(Session, ParametresPerdusAvecDesVentesPasDePremierLancement) {
  // SetUp opened the file; it has to be closed before the loop deletes and recreates it.
  CAIS_INI::ferme_parametres();
  // Three blank records of 192 bytes. Bytes 118 to 121 of the first hold the number of lines, low
  // byte first: 2, 0, 0, 0 is 2, the figure quoted in the message.
  std::string journal(3 * 192, ' ');
  journal[118] = 2;
  journal[119] = journal[120] = journal[121] = 0;
  for (const bool ventes : {true, false}) {
    SCOPED_TRACE(ventes);
    journal[118] = ventes ? 2 : 0;
    write_all(donnees.file("W_CAI028.WDO"), journal);
    // A missing file and one of zero bytes must lead to the same finding. Both are tried with
    // sales and without.
    for (const bool absent : {true, false}) {
      std::filesystem::remove(donnees.file("w_cai020.wdo"));
      if (!absent) write_all(donnees.file("w_cai020.wdo"), "");
      const std::string constat = CAISSE::dommage_parametres();
      // No lines sold means nothing is lost, so the finding is empty and the folder may be set up
      // as new.
      if (!ventes) {
        EXPECT_EQ(constat, "");
        continue;
      }
      EXPECT_NE(constat.find("Le fichier des paramètres w_cai020.wdo est absent ou vide"), std::string::npos) << constat;
      EXPECT_NE(constat.find("contient 2 ligne(s) : ce n'est pas un nouveau dossier"), std::string::npos) << constat;
      EXPECT_NE(constat.find("restaurez le fichier w_cai020.wdo de la dernière sauvegarde"), std::string::npos);
    }
    if (!ventes) continue;
    // The preparation itself never takes it for a new folder either.
    std::vector<std::string> signales;
    regle_signale_reparation([&](const std::string& t) { signales.push_back(t); });
    prepare();
    // The handler refers to signales, a local of this loop, and has to be removed before that
    // vector goes out of scope.
    regle_signale_reparation(nullptr);
    EXPECT_EQ(fois("bienvenu010"), 0);
    EXPECT_EQ(read_all(donnees.file("w_cai020.wdo")), "") << "no default, code, badge or right written";
    ASSERT_FALSE(signales.empty());
    EXPECT_NE(signales[0].find("ce n'est pas un nouveau dossier"), std::string::npos) << signales[0];
  }
}
// The same file lost beside a journal the share will not let be read: nothing tells the folder
// is new, so no first run writes over it either.
TEST_F(Session, ParametresPerdusAvecUnJournalIllisiblePasDePremierLancement) {
  // Leaves the test when the helper answers false.
  if (!testsupport::poursuit_aux_lectures_refusees(CAISSE_ECRITURE_ECHOUEE)) return;
  CAIS_INI::ferme_parametres();
  std::string journal(3 * 192, ' ');
  journal[118] = 2;
  journal[119] = journal[120] = journal[121] = 0;
  write_all(donnees.file("W_CAI028.WDO"), journal);
  std::filesystem::remove(donnees.file("w_cai020.wdo"));
  ::setenv("CAISSE_ECHEC_FICHIERS", "W_CAI028.WDO", 1);
  const std::string constat = CAISSE::dommage_parametres();
  std::vector<std::string> signales;
  regle_signale_reparation([&](const std::string& t) { signales.push_back(t); });
  // Runs with the variable still set, so the preparation meets the same unreadable journal as the
  // check just above. Handler and variable are both undone before the first ASSERT, which could
  // otherwise leave the function with them in place for the following tests.
  prepare();
  regle_signale_reparation(nullptr);
  ::unsetenv("CAISSE_ECHEC_FICHIERS");
  EXPECT_NE(constat.find("(W_CAI028.WDO) ne peut pas être lu : rien ne dit que c'est un nouveau dossier"),
            std::string::npos)
      << constat;
  EXPECT_EQ(fois("bienvenu010"), 0);
  EXPECT_EQ(read_all(donnees.file("w_cai020.wdo")), "") << "no default, code, badge or right written";
  ASSERT_FALSE(signales.empty());
  EXPECT_NE(signales[0].find("ne peut pas être lu"), std::string::npos) << signales[0];
}
TEST_F(Session, ActionsDuStyleChoisi) {
  // Record 67 is one the first run keeps, so its 05 reaches the second request, "1013|05"; the
  // part after the colon is not sent.
  CAIS_INI::ecrit_parametre(67, "#I#05:07");
  // Stands for the user's choice on the style page. The later steps read this text to know which
  // actions to run.
  reponses["init_00"] = [] { g.options_style = "#O#RESTO#O#DEPOT#O#TIRES"; };
  std::vector<std::string> demandes, programmes;
  std::vector<std::string> jetons;
  // The request is read while the wait page is up, in the state the started program would find it.
  reponses["attrep"] = [&] {
    demandes.push_back(txt::trim(inter_logg::lit_message("GRAPH:BOUT")));
    programmes.push_back(g.titre_dialogue);
    // The wait screen starts the settings program with the token written beside the request.
    jetons.push_back(g.jeton_parametrage);
    EXPECT_EQ(g.jeton_parametrage, txt::trim(inter_logg::lit_message("GRAPH:JETON")));
  };
  std::vector<std::pair<int, std::string>> questions;
  reponses["form97"] = [&] {
    questions.push_back({g.msg_reponse, g.msg_texte});
    // 4 on entry means a yes/no question and 6 is the answer yes, as with the Visual Basic
    // constants. The closing message arrives with 0 and is left alone.
    if (g.msg_reponse == 4) g.msg_reponse = 6;
  };
  prepare();
  EXPECT_EQ(demandes, (std::vector<std::string>{"1012", "1013|05"}));
  EXPECT_EQ(programmes, (std::vector<std::string>{"Quarnet.exe", "Quarnet.exe"}));
  ASSERT_EQ(jetons.size(), 2u);
  EXPECT_EQ(jetons[0].size(), 32u);
  // Each request gets its own 32-character token; the first is not used again for the second.
  EXPECT_NE(jetons[0], jetons[1]);
  ASSERT_EQ(questions.size(), 2u);
  EXPECT_EQ(questions[0].second,
            "ON|Voulez vous afficher le mode de reglement 'Ticket resto' sur la caisse principale ?");
  EXPECT_EQ(questions[1].first, 0);
  // The effect of answering yes. PagesMontreesParLeurNomEnregistre leaves the same question
  // unanswered and finds 0.
  EXPECT_EQ(switch_fichier(3), 1);
}

TEST_F(Session, OperateurDemandeAuDemarrageUneFoisParExecution) {
  CAIS_INI::ecrit_parametre(1, "#INIT#");
  CAIS_INI::ecrit_parametre(2000, "#INIT#01-01-2024");
  CAIS_INI::ecrit_parametre(7, "1");
  int mode = 0;
  reponses["ch_utils"] = [&] {
    mode = g.mode_choix_operateur;
    // 26 characters, cut to 20 in record 206. The user number comes from its leading digits.
    g.texte_travail = "05 : PAUL                 ";
  };
  prepare();
  EXPECT_EQ(mode, 742);
  EXPECT_EQ(param(206), "05 : PAUL           ");
  EXPECT_EQ(g.utilisateur_courant, 5);
  prepare();
  // prepare() does not clear choix_operateur_fait, so the second start in the same process asks
  // nothing.
  EXPECT_EQ(fois("ch_utils"), 1);

  // No answer: user 1, not the remembered user.
  g.choix_operateur_fait = 0;
  reponses["ch_utils"] = [] { g.texte_travail.clear(); };
  prepare();
  EXPECT_EQ(param(206), p20("01"));
  EXPECT_EQ(g.utilisateur_courant, 1);
}

TEST_F(Session, DeuxCaissesSurUnNouveauDossierUneSeulePremiereInstallation) {
  std::string trace = prog.file("pages.txt");
  auto& s = CAISSE::services_session();
  // The children have their own copy of the pages vector, which the parent does not see. The pages
  // go to a file that both processes write and the parent reads.
  s.montre_modal = [trace](const std::string& nom) {
    std::string t = read_all(trace);
    write_all(trace, t + nom + "\n");
  };
  pid_t enfants[2];
  for (auto& e : enfants) {
    e = fork();
    if (e == 0) {
      prepare();
      // Leaves at once: a normal return would go on with the remaining tests in the child and run
      // destructors on folders the parent still uses.
      _exit(0);
    }
  }
  // Both children must be done before the trace and the records are read.
  for (auto e : enfants) waitpid(e, nullptr, 0);
  std::string t = read_all(trace);
  size_t n = 0;
  for (size_t p = 0; (p = t.find("bienvenu010", p)) != std::string::npos; ++p) ++n;
  // One welcome page for two starts: whichever process comes second finds a folder already set up.
  EXPECT_EQ(n, 1u);
  EXPECT_EQ(param(100), p20("Famille A"));
  EXPECT_EQ(param(2022), p20("#NFID#03-05-2024"));
}

}  // namespace

namespace {

TEST_F(Session, DossierDeDonneesRelu) {
  testsupport::TempDir archive;
  // The line holds the path, then " {F}" and CRLF; only the path may end up in chemin_donnees. It
  // replaces the folder given by SetUp, and the first run takes place in the new one.
  write_all(prog.file("wfichdir.wdo"), archive.path() + " {F}\r\n");
  prepare();
  EXPECT_EQ(g.chemin_donnees, archive.path());
  EXPECT_EQ(read_all(archive.file("w_cai020.wdo")).substr(0, 6), "#INIT#");
}

}  // namespace

namespace {

TEST_F(Session, PagesMontreesParLeurNomEnregistre) {
  // Replaces the recording lambda of the fixture by the real lookup by name, so the pages list of
  // the fixture stays unused here.
  CAISSE::services_session().montre_modal = CAISSE::montre_ecran_enregistre;
  std::vector<std::string> montrees;
  CAISSE::enregistre_ecran("init_00", [&] {
    montrees.push_back("init_00");
    g.options_style = "#O#TIRES";
  });
  CAISSE::enregistre_ecran("form97", [&] { montrees.push_back("form97:" + std::to_string(g.msg_reponse)); });
  prepare();
  // Pages nobody registered are skipped; the question is asked and left unanswered (no switch 3).
  EXPECT_EQ(montrees, (std::vector<std::string>{"init_00", "form97:4", "form97:0"}));
  EXPECT_EQ(switch_fichier(3), 0);
  // The registry outlives the test, and both actions capture its local vector.
  CAISSE::enregistre_ecran("init_00", nullptr);
  CAISSE::enregistre_ecran("form97", nullptr);
}

}  // namespace
