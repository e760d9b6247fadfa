// The real till program started as the README's run command starts it: in its program folder,
// with the default data folder named by CAISSE_DONNEES_DEFAUT. Headless runs end once the sales
// screen is prepared; every run has a time limit.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "tests/e2e/ecran_x.h"
#include "tests/e2e/programme.h"
#include "tests/support/tempdir.h"

namespace {

namespace fs = std::filesystem;
using testsupport::read_all;

using e2e::attend;
using e2e::lance;

std::string parametre(const std::string& dossier, int n) {
  const std::string f = read_all(dossier + "w_cai020.wdo");
  return f.size() < size_t(n) * 20 ? "" : f.substr(size_t(n - 1) * 20, 20);
}

class BrelunCaisse : public ::testing::Test {
 protected:
  testsupport::TempDir base;
  std::string prog = base.path() + "programme/";
  std::string donnees = base.path() + "donnees/";
  void SetUp() override { fs::create_directories(prog); }
};

TEST_F(BrelunCaisse, FirstUseEndsOnAPreparedTillInTheDefaultDataFolder) {
  const std::string erreurs = base.file("stderr.txt");
  const int statut = attend(lance(prog, {{"CAISSE_SANS_ECRAN", "1"}, {"CAISSE_DONNEES_DEFAUT", donnees}}, erreurs),
                            std::chrono::seconds(60));
  ASSERT_EQ(statut, 0) << read_all(erreurs);
  EXPECT_NE(read_all(erreurs).find("[formcais1] prête"), std::string::npos);
  EXPECT_EQ(read_all(prog + "wfichdir.wdo"), donnees + "\r\n");
  EXPECT_EQ(read_all(donnees + "W_Kq4123.WDO").substr(0, 7), "#INTY#0");
  EXPECT_EQ(parametre(donnees, 1).substr(0, 6), "#INIT#");  // the first run prepared the folder
  EXPECT_EQ(parametre(donnees, 2371).substr(0, 9), "#V#V10.3|");
  EXPECT_EQ(parametre(donnees, 699).substr(0, 2), "1 ");
  // The assistant's currencies and VAT page presets France by itself, then "Suite" validates.
  EXPECT_NE(read_all(erreurs).find("[Form16] Configuration des Monnaies et des taux de TVA"), std::string::npos);
  EXPECT_NE(read_all(erreurs).find("Vérifiez bien les taux de tva des différentes familles"), std::string::npos);
  const std::map<int, std::string> attendus = {
      {159, "0.00"},   {119, "Exon\xe9r\xe9 Avoir/Port"}, {35, "#D#\x80"}, {36, "#D#Eur"}, {37, "#D#F"}, {38, "#D#Frs"},
      {11, "6.55957"}, {63, "T.V.A."},               {65, "TVA"},      {48, "0"},      {4, "#.#0.00"}, {78, "-1"},
      {1915, std::string(20, 'O')}};
  for (const auto& [n, v] : attendus) EXPECT_EQ(parametre(donnees, n), (v + std::string(20, ' ')).substr(0, 20)) << n;
  // The preset keeps the rates the business style gave (food, press), the others at 20 %.
  const std::map<int, std::string> taux_du_style = {{140, "5.500"}, {155, "5.500"}, {156, "2.100"}};
  for (int n = 140; n <= 158; ++n) {
    const auto t = taux_du_style.find(n);
    EXPECT_EQ(parametre(donnees, n),
              ((t != taux_du_style.end() ? t->second : "20.000") + std::string(20, ' ')).substr(0, 20))
        << n;
  }
  // Quick selections 2 to 21 carry the family names.
  const std::string touches = read_all(donnees + "w_cano68.wdo");
  ASSERT_GE(touches.size(), 21u * 256);
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(touches.substr(size_t(i + 1) * 256 + 15, 40), (parametre(donnees, 100 + i) + std::string(20, ' ')))
        << i;
  // No technical password ships: the first run made this folder's own, shown once, kept hashed.
  const std::string annonce = "Le mot de passe technique de cette installation est : ";
  const std::string sortie = read_all(erreurs);
  const size_t a = sortie.find(annonce);
  ASSERT_NE(a, std::string::npos) << sortie;
  const std::string mot = sortie.substr(a + annonce.size(), 10);
  EXPECT_EQ(sortie.find(annonce, a + 1), std::string::npos);
  EXPECT_EQ(parametre(donnees, 1993).substr(0, 3), "#P#");
  EXPECT_EQ(parametre(donnees, 1993).find(mot), std::string::npos);
  EXPECT_EQ(read_all(prog + "WFICP_IA.WDO").find("MOTS_PASSE_TECHNIQUES"), std::string::npos);
  const char* bin = std::getenv("CAISSE_BIN_DIR");
  EXPECT_EQ(read_all(std::string(bin ? bin : ".") + "/installation.ini").find("MOTS_PASSE"), std::string::npos);
  // The first style of the delivered "stylepar.txt", the general shop, without settings request.
  EXPECT_EQ(parametre(donnees, 2362), "#N#001              ");
  // Its family names stay; the currencies page that follows presets France over its rates and
  // family T, as no main currency symbol is set.
  EXPECT_EQ(parametre(donnees, 100), "Alimentation        ");
  EXPECT_EQ(parametre(donnees, 159), "0.00                ");
  EXPECT_EQ(read_all(prog + "W_intlog.wdo").find("GRAPH:BOUT"), std::string::npos);
  const std::string zones = read_all(donnees + "W_PADMIN.WDO");
  ASSERT_EQ(zones.size(), 256u);
  EXPECT_EQ(zones.substr(0, 6), "#INIT#");
  EXPECT_EQ(zones.substr(128, 47), std::string("  0022403384T044010") + std::string(22, ' ') + "E-Mail");

  // Nothing the first start made is readable by the other users of the machine.
  EXPECT_EQ(e2e::ouverts_aux_autres(donnees), std::vector<std::string>{});
  for (const auto& e : fs::directory_iterator(prog))
    EXPECT_EQ(e2e::ouverts_aux_autres(e.path().string()), std::vector<std::string>{});

  // The next start finds the same folder and counts itself.
  ASSERT_EQ(attend(lance(prog, {{"CAISSE_SANS_ECRAN", "1"}, {"CAISSE_DONNEES_DEFAUT", donnees}}, erreurs),
                   std::chrono::seconds(60)),
            0)
      << read_all(erreurs);
  EXPECT_EQ(parametre(donnees, 699).substr(0, 2), "2 ");
}

// The first-run assistant answered with its defaults, and again with "Couleurs Pastel" clicked on
// the colour page: the colour choice, the invoice format and the theme that the later pages see.
TEST_F(BrelunCaisse, TheAssistantsColourPageAndHiddenConfigurationPage) {
  const std::string pastel_texte = "32768 128 32768 0 13209 16737843 16711680 0 13209";
  const std::string pastel_fond = "12386115 16760063 9437040 16777164 58367 16448250 12386115 3801030 16767487";
  const std::string sans_theme = "-1 -1 -1 -1 -1 -1 -1 -1 -1";
  struct Cas {
    std::string nom, tete, theme;
  };
  const Cas cas[] = {
      {"defauts", "", "0 " + sans_theme + " | " + sans_theme},
      {"pastel", "fenetre init_1001 clic Label2 2\n", "1 " + pastel_texte + " | " + pastel_fond},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::string dossier_prog = base.path() + c.nom + "/programme/";
    const std::string dossier_donnees = base.path() + c.nom + "/donnees/";
    fs::create_directories(dossier_prog);
    const std::string touches = base.file(c.nom + "-touches.txt");
    testsupport::write_all(touches, c.tete + "fenetre Form16 theme\nfenetre config1 theme\ntheme\n");
    const std::string erreurs = base.file(c.nom + "-stderr.txt");
    ASSERT_EQ(attend(lance(dossier_prog,
                           {{"CAISSE_SANS_ECRAN", "1"}, {"CAISSE_DONNEES_DEFAUT", dossier_donnees},
                            {"CAISSE_TOUCHES", touches}},
                           erreurs),
                     std::chrono::seconds(60)),
              0)
        << read_all(erreurs);
    const std::string sortie = read_all(erreurs);
    // The pages in their order; the configuration page passes unseen, its theme that of the choice.
    const std::string ordre[] = {"[bienvenu010] ", "[init_1001] ", "[Form16] ", "[theme] " + c.theme + "\n",
                                 "[config1] (cachée) Configuration Générale", "[theme] " + c.theme + "\n",
                                 "[formcais1] prête", "[theme] " + c.theme + "\n"};
    size_t apres = 0;
    for (const std::string& etape : ordre) {
      const size_t trouve = sortie.find(etape, apres);
      ASSERT_NE(trouve, std::string::npos) << etape << "\n" << sortie;
      apres = trouve + etape.size();
    }
    EXPECT_EQ(parametre(dossier_donnees, 80), "0" + std::string(19, ' '));
    EXPECT_EQ(parametre(dossier_donnees, 87), std::string(20, ' '));
    const std::string switchs = read_all(dossier_donnees + "switch63.wdo");
    ASSERT_EQ(switchs.size(), 1024u);
    const std::string switch90 = switchs.substr(24 + 2 * 90, 2);  // blank reads 0
    EXPECT_EQ(switch90 == "  " ? "0 " : switch90, c.nom == "pastel" ? "1 " : "0 ");
    const std::string poste = read_all(dossier_prog + "WFICH142.WDO");
    ASSERT_GE(poste.size(), 189u * 20);
    std::string textes, fonds;
    for (int i = 1; i <= 9; ++i) {
      const std::string texte = poste.substr(size_t(169 + i) * 20, 20), fond = poste.substr(size_t(179 + i) * 20, 20);
      if (c.nom == "defauts") {
        EXPECT_EQ(texte + fond, std::string(40, ' ')) << i;
      } else {
        ASSERT_EQ(texte.substr(0, 3) + fond.substr(0, 3), "#I##I#") << i;
        textes += (i > 1 ? " " : "") + texte.substr(3, texte.find(' ') - 3);
        fonds += (i > 1 ? " " : "") + fond.substr(3, fond.find(' ') - 3);
      }
    }
    // Records 170 and 180 beside them stay blank.
    EXPECT_EQ(poste.substr(169 * 20, 20) + poste.substr(179 * 20, 20), std::string(40, ' '));
    if (c.nom == "pastel") {
      EXPECT_EQ("1 " + textes + " | " + fonds, c.theme);
    }
  }
}

// A restaurant style asks the settings program for its page: the settings program, started with
// the request's token, serves it (the standard plan written, the restaurant page shown), frees the
// wait, and the first run goes on.
TEST_F(BrelunCaisse, ARestaurantStyleWaitsForTheSettingsProgram) {
  testsupport::write_all(prog + "stylepar.txt", "###Tous\r\n#N#003 001 Restaurant\r\n#O#RESTO\r\n#F#\r\n");
  const std::string erreurs = base.file("stderr.txt");
  ASSERT_EQ(attend(lance(prog, {{"CAISSE_SANS_ECRAN", "1"}, {"CAISSE_DONNEES_DEFAUT", donnees}}, erreurs),
                   std::chrono::seconds(60)),
            0)
      << read_all(erreurs);
  EXPECT_EQ(parametre(donnees, 2362), "#N#003              ");
  const std::string boite = read_all(prog + "W_intlog.wdo");
  EXPECT_NE(boite.find("GRAPH:BOUT"), std::string::npos);
  // Served once: "0" in its place.
  EXPECT_EQ(boite.find("1012"), std::string::npos);
  EXPECT_NE(read_all(erreurs).find("[quarn6]"), std::string::npos) << read_all(erreurs);
  EXPECT_GE(read_all(donnees + "W_Fpla076.WDO").size(), 51u * 316);
  EXPECT_EQ(read_all(erreurs).find("n'a pas terminé le paramétrage"), std::string::npos) << read_all(erreurs);
  EXPECT_NE(read_all(erreurs).find("[formcais1] prête"), std::string::npos);
}

// The value of switch n in a switch store file ("switch63.wdo": 24 characters of header, two a
// switch, blank reads 0).
int switch_du_fichier(const std::string& fichier, int n) {
  return std::atoi(fichier.substr(24 + 2 * static_cast<size_t>(n), 2).c_str());
}

// The 40-character value of a mailbox key ("W_intlog.wdo": 128-byte records, key then value at 23).
std::string valeur_boite(const std::string& boite, const std::string& cle) {
  for (size_t r = 128; r + 128 <= boite.size(); r += 128)
    if (boite.compare(r, cle.size(), cle) == 0 && boite[r + cle.size()] == ' ') return boite.substr(r + 23, 40);
  return "(absente)";
}

// A deposit-sale style asks the settings program for its deposit page: the settings program, given
// the request's token, shows the page, whose end button writes every option back as read, frees
// the wait, and the first run goes on. Every switch reads as after the same style without the
// request.
TEST_F(BrelunCaisse, ADepositSaleStyleShowsTheDepositPageAndKeepsEverySwitch) {
  std::map<std::string, std::string> switchs;
  for (const std::string option : {"", "#O#DEPOT\r\n"}) {
    SCOPED_TRACE(option);
    const std::string nom = option.empty() ? "sans" : "depot";
    const std::string dossier_prog = base.path() + nom + "/programme/";
    const std::string dossier_donnees = base.path() + nom + "/donnees/";
    fs::create_directories(dossier_prog);
    testsupport::write_all(dossier_prog + "stylepar.txt", "###Tous\r\n#N#004 001 Depot-vente\r\n" + option + "#F#\r\n");
    const std::string erreurs = base.file(nom + "-stderr.txt");
    ASSERT_EQ(attend(lance(dossier_prog, {{"CAISSE_SANS_ECRAN", "1"}, {"CAISSE_DONNEES_DEFAUT", dossier_donnees}},
                           erreurs),
                     std::chrono::seconds(60)),
              0)
        << read_all(erreurs);
    const std::string sortie = read_all(erreurs);
    EXPECT_NE(sortie.find("[formcais1] prête"), std::string::npos) << sortie;
    EXPECT_EQ(sortie.find("n'a pas terminé le paramétrage"), std::string::npos) << sortie;
    switchs[nom] = read_all(dossier_donnees + "switch63.wdo");
    ASSERT_EQ(switchs[nom].size(), 1024u);
    if (option.empty()) continue;
    // The till waits in its wait window while the page is shown.
    const size_t attente = sortie.find("[attrep] ");
    ASSERT_NE(attente, std::string::npos) << sortie;
    EXPECT_NE(sortie.find("[quarn7] ", attente), std::string::npos) << sortie;
    EXPECT_NE(sortie.find("Gestion des dépôts d'articles"), std::string::npos) << sortie;
    const std::string boite = read_all(dossier_prog + "W_intlog.wdo");
    EXPECT_EQ(boite.find("1013"), std::string::npos);  // served once: "0" in its place
    EXPECT_EQ(valeur_boite(boite, "ATTIN44"), std::string(40, ' '));
  }
  for (int n = 0; n < 500; ++n)
    EXPECT_EQ(switch_du_fichier(switchs["depot"], n), switch_du_fichier(switchs["sans"], n)) << "switch " << n;
}

// A style with preset family keys: the screen comes in the middle of the style, its plain text
// choice names the family keys, the style's next line still applies and the first run goes on.
TEST_F(BrelunCaisse, PresetFamilyKeysOfAStyleLetTheFirstRunGoOn) {
  testsupport::write_all(prog + "stylepar.txt",
                         "###Tous\r\n#N#002 001 Boulangerie\r\n#G#Pains|Viennoiseries\r\n#X#0,1,[Pains]\r\n"
                         "#2#1965 #I#885000\r\n#F#\r\n");
  const std::string erreurs = base.file("stderr.txt");
  ASSERT_EQ(attend(lance(prog, {{"CAISSE_SANS_ECRAN", "1"}, {"CAISSE_DONNEES_DEFAUT", donnees}}, erreurs),
                   std::chrono::seconds(60)),
            0)
      << read_all(erreurs);
  EXPECT_NE(read_all(erreurs).find("[quarnsi] Icones préprogrammés"), std::string::npos) << read_all(erreurs);
  EXPECT_EQ(parametre(donnees, 1965), "#I#885000           ");
  const std::string touches = read_all(donnees + "w_cano68.wdo");
  ASSERT_GE(touches.size(), 3u * 256);
  EXPECT_EQ(touches.substr(256 + 15, 40), "Pains" + std::string(35, ' '));
  EXPECT_EQ(touches.substr(2 * 256 + 15, 40), "Viennoiseries" + std::string(27, ' '));
  EXPECT_NE(read_all(erreurs).find("[formcais1] prête"), std::string::npos);
}

TEST_F(BrelunCaisse, ASecondCopyShowsTheMessageAndTheFirstRunsOn) {
  const pid_t premier = lance(prog, {{"QT_QPA_PLATFORM", "offscreen"}, {"CAISSE_DONNEES_DEFAUT", donnees}},
                              base.file("premier.txt"));
  // The first copy holds the lock from its second step and has its folder once the stamp is written.
  e2e::attend_que([&] { return !parametre(donnees, 2372).empty(); });
  ASSERT_FALSE(parametre(donnees, 2372).empty()) << read_all(base.file("premier.txt"));

  const std::string erreurs = base.file("second.txt");
  EXPECT_EQ(attend(lance(prog, {{"CAISSE_SANS_ECRAN", "1"}}, erreurs), std::chrono::seconds(30)), 1);
  EXPECT_NE(read_all(erreurs).find("Cet application est déja en fonctionnement, cliquez sur l'icone dans la "
                                   "barre des tâches pour l'appeler !"),
            std::string::npos)
      << read_all(erreurs);
  EXPECT_EQ(waitpid(premier, nullptr, WNOHANG), 0);
  kill(premier, SIGTERM);
  attend(premier, std::chrono::seconds(10));
}

}  // namespace
