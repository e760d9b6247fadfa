// The whole-program sale tests' data folder: a first run of the till in a fresh folder, then the
// shop's settings and its article; the program run headless with a key script.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <map>
#include <string>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/gesart.h"
#include "common/startup/CAISSE_demarrage.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/Module1.h"
#include "common/stores/m_switchi.h"
#include "platform/sys/modes_prives.h"
#include "tests/e2e/ecran_x.h"
#include "tests/e2e/programme.h"
#include "tests/support/tempdir.h"

namespace e2e {

namespace fs = std::filesystem;
using testsupport::read_all;
using testsupport::write_all;

// Runs the program headless in `dossier` with these variables; its exit status, or -1 when it
// was still running after the time limit (it is then killed).
inline int execute(const std::string& dossier, std::map<std::string, std::string> variables, const std::string& erreurs) {
  variables["CAISSE_SANS_ECRAN"] = "1";
  return e2e::attend(e2e::lance(dossier, variables, erreurs), std::chrono::seconds(90));
}

// Every path under `dossier` (sub-folders included) with its bytes ("<dossier>" for a folder): two
// of them equal when nothing was written, added or removed there.
inline std::map<std::string, std::string> contenu_dossier(const std::string& dossier) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(dossier))
    out[e.path().string()] = e.is_regular_file() ? read_all(e.path().string()) : "<dossier>";
  return out;
}

inline constexpr const char* code_barre = "3760000000017";

// The program run in real windows on an X screen of its own, writing its plan of its windows;
// ended (SIGTERM, then at most 10 seconds) and the screen stopped with the test.
// Quick key `rang` (1 the first) of family `famille`'s page in the data folder `donnees` sells
// `reference` under `nom`, as the keys screen writes it.
inline void ecrit_touche_rapide(const std::string& donnees, const std::string& famille, int rang,
                                const std::string& reference, const std::string& nom) {
  g = Globals{};
  g.chemin_donnees = donnees;
  g.famille_touches = famille;
  ASSERT_TRUE(CAISSE::ouvre_touches_famille());
  recfile::File& f = CAISSE::fichier_touches_famille();
  enr_article touche = enr_article::read(f, rang + 1);
  touche.reference = reference;
  touche.designation = nom;
  ASSERT_TRUE(touche.write(f, rang + 1));
  f.close();
}

struct SessionX {
  EcranX x;
  pid_t pid = -1;

  ~SessionX() {
    if (pid > 0) {
      kill(pid, SIGTERM);
      attend(pid, std::chrono::seconds(10));
    }
    x.arrete();
  }
  void lance(const std::string& dossier, const std::string& plan, const std::string& erreurs) {
    pid = e2e::lance(dossier, {{"DISPLAY", x.nom()}, {"QT_QPA_PLATFORM", "xcb"}, {"CAISSE_PLAN_FENETRES", plan}},
                     erreurs);
  }
};

// A first run of the program in a fresh folder, then the shop's settings and its article,
// written as the settings program would: an ESC/POS printer on COM1 that kicks the drawer with
// ESC p 0 25 250, and a 1.20 baguette at 20 %. `parametres` add to or override those settings.
class VenteComplete : public ::testing::Test {
 protected:
  testsupport::TempDir base;
  const std::string prog = base.path() + "programme/";
  const std::string donnees = base.path() + "donnees/";
  const std::string erreurs = base.file("stderr.txt");

  void prepare(const std::map<int, std::string>& parametres, const std::map<int, int>& switchs = {}) {
    // The settings written here create files as the programs do: private to owner and group.
    sys::modes_prives();
    fs::create_directories(prog);
    ASSERT_EQ(execute(prog, {{"CAISSE_DONNEES_DEFAUT", donnees}}, erreurs), 0) << read_all(erreurs);
    ASSERT_NO_FATAL_FAILURE(regle_magasin(parametres, switchs));
  }

  // Every file of both folders, to put the folder back as it was between cases.
  std::map<std::string, std::string> instantane() {
    std::map<std::string, std::string> out;
    for (const std::string& dossier : {donnees, prog})
      for (const auto& e : fs::directory_iterator(dossier))
        if (e.is_regular_file()) out[e.path().string()] = read_all(e.path().string());
    return out;
  }
  void restaure(const std::map<std::string, std::string>& fichiers) {
    for (const std::string& dossier : {donnees, prog})
      for (const auto& e : fs::directory_iterator(dossier))
        if (e.is_regular_file() && !fichiers.count(e.path().string())) fs::remove(e.path());
    for (const auto& [chemin_fichier, octets] : fichiers) write_all(chemin_fichier, octets);
  }

  // A second post of the shop in `prog_2`, post number 01: the server post's own files as its first
  // run left them (its single-instance lock aside).
  void second_poste(const std::string& prog_2) {
    fs::create_directories(prog_2);
    for (const auto& e : fs::directory_iterator(prog))
      if (e.is_regular_file() && e.path().extension() != ".lock")
        fs::copy_file(e.path(), prog_2 + e.path().filename().string(), fs::copy_options::overwrite_existing);
    g = Globals{};
    g.chemin_programme = prog_2;
    ASSERT_TRUE(Module1::ecrit_reglage_local("NUM_POSTE", "01"));
  }

  // The shop's settings and its article on a folder whose first run is done.
  void regle_magasin(const std::map<int, std::string>& parametres, const std::map<int, int>& switchs = {}) {
    g = Globals{};
    g.chemin_donnees = donnees;
    g.chemin_programme = prog;
    ASSERT_TRUE(CAIS_INI::ouvre_parametres());
    std::map<int, std::string> p = {{70, "-1:01"}, {99, "9600,n,8,1"},
                                    {701, "27"}, {702, "112"}, {703, "0"}, {704, "25"}, {705, "250"}};
    for (auto& [n, v] : parametres) p[n] = v;
    for (auto& [n, v] : p) CAIS_INI::ecrit_parametre(n, v);
    ASSERT_TRUE(m_switchi::charge_switchs());
    m_switchi::ecrit_switch(92, 1);
    for (auto& [n, v] : switchs) m_switchi::ecrit_switch(n, v);
    ASSERT_TRUE(m_switchi::sauve_switchs());
    ASSERT_NO_FATAL_FAILURE(ajoute_article(code_barre, "BAGUETTE", 1.20, "B"));
    CAIS_INI::ferme_parametres();
  }

  // An article of the folder, with its sales unit when given (the parameter file open).
  void ajoute_article(const std::string& code, const std::string& designation, double prix,
                      const std::string& famille, const std::string& unite = "") {
    ASSERT_TRUE(X_CAIS_22::ouvre_index());
    ASSERT_TRUE(gesart::ouvre_fichier_articles());
    const int32_t n = GES_ART::cree_article(code);
    ASSERT_GT(n, 0);
    g.fiche_article.designation = designation;
    g.fiche_article.prix_vente = prix;
    g.fiche_article.code_famille = famille;
    ASSERT_TRUE(g.fiche_article.write(gesart::fichier_articles(), n + 1));
    if (!unite.empty()) {
      enr_article_ext ext = enr_article_ext::read(gesart::fichier_articles_ext(), n + 1);
      ext.zone_complement = txt::pad_right(ext.zone_complement, 450);
      ecrit_sous_champ(ext.zone_complement, complement_article::unite, unite);
      ASSERT_TRUE(ext.write(gesart::fichier_articles_ext(), n + 1));
    }
    gesart::ferme_fichier_articles();
    X_CAIS_22::ferme_index();
  }

  // Customer 1 of the folder, MARTIN, owing nothing.
  void client_martin() {
    g = Globals{};
    g.chemin_donnees = donnees;
    ASSERT_TRUE(GES_CLI::ouvre_clients());
    enr_fiche c;
    c.code = "0001";
    c.nom = "MARTIN";
    c.zone_compte = std::string(126, ' ');
    ASSERT_TRUE(c.write(GES_CLI::fichier_clients(), 2));
    enr_fiche tete = enr_fiche::read(GES_CLI::fichier_clients(), 1);
    tete.nb_fiches = 1;
    ASSERT_TRUE(tete.write(GES_CLI::fichier_clients(), 1));
    GES_CLI::fichier_clients().close();
  }
};


}  // namespace e2e
