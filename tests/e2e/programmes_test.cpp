// Each of the nine programs started headless on a shop's folder, used (a sale on the till) and
// ended normally: exit status 0 and no report of the sanitizers, so that the sanitizer build runs
// every program's start and exit, not only the units.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "common/base/text.h"
#include "platform/picture/picture.h"
#include "tests/e2e/dossier_vente.h"

namespace {

using namespace e2e;

// What the sanitizers write when they find a fault.
bool rapport_sanitizer(const std::string& sortie) {
  for (const char* m : {"AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer", "runtime error:"})
    if (sortie.find(m) != std::string::npos) return true;
  return false;
}

class Programmes : public e2e::VenteComplete {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(prepare({{32, "0"}, {20, "0"}}, {{92, 0}})); }
  int lance(const std::string& nom, const std::string& script) {
    write_all(base.file("touches.txt"), script);
    return e2e::attend(
        e2e::lance(prog, {{"CAISSE_SANS_ECRAN", "1"}, {"CAISSE_TOUCHES", base.file("touches.txt")}}, erreurs, nom),
        std::chrono::seconds(120));
  }
};

TEST_F(Programmes, EachProgramStartsWorksAndEndsCleanly) {
  const struct {
    const char* nom;
    std::string script;
    std::function<void()> demande;  // the request the program serves, where it needs one
  } programmes[] = {
      {"Brelun_Caisse", std::string("texte ") + code_barre + "\ntouche Enter\ntouche F3\n", {}},
      {"Quarnet", "", {}},
      {"tolv02", "", {}},
      {"tolv05", "", {}},
      {"tolv07", "", [&] { write_all(prog + "Vaultra.ini", "#DIR#" + donnees + "\r\n"); }},
      {"Dispeno", "", {}},
      {"Jepster", "",
       [&] {
         ASSERT_TRUE(pic::Picture(8, 8, pic::rgb(10, 120, 200)).save_bmp(prog + "provimag.bmp"));
         write_all(prog + "Jepster.ini", "provimag\r\n" + prog + "ww_bt_prog_01\r\n95\r\n");
       }},
      {"qzilien", "", {}},
      {"qzi_serie", "", {}},
  };
  // Every program the build makes is among them: a new one cannot be left unstarted.
  for (const std::string& construit : txt::split(CAISSE_PROGRAMMES, ":"))
    EXPECT_TRUE(
        std::any_of(std::begin(programmes), std::end(programmes), [&](const auto& p) { return construit == p.nom; }))
        << construit << " is built but not started here";
  for (const auto& p : programmes) {
    SCOPED_TRACE(p.nom);
    if (p.demande) p.demande();
    EXPECT_EQ(lance(p.nom, p.script), 0) << read_all(erreurs);
    EXPECT_FALSE(rapport_sanitizer(read_all(erreurs))) << read_all(erreurs);
  }
  recfile::File j(recfile::resolve(donnees + "W_CAI028.WDO"), 192);
  EXPECT_EQ(recfile::get_i32(j.read(1), 118), 2) << "the sale was journalled";
}

// Each program started on a data folder whose locks stay on this machine (a FUSE share, or locks
// granted twice), and on a new folder named there: it says so and stops, and nothing was made or
// written there first: every file of the share is byte for byte what it was, none added, the new
// folder not made. The till's first use, which makes its default folder, too.
TEST_F(Programmes, OnAFolderWhoseLocksStayHereNoProgramWritesAnything) {
  const std::string fichier_dossier = prog + "wfichdir.wdo";
  const std::string dossier_magasin = read_all(fichier_dossier);
  const std::string neuf = donnees + "neuf/";
  struct Cas {
    const char* nom;
    std::string fichier_dossier;                // "wfichdir.wdo" of the program folder; "" for none
    std::map<std::string, std::string> autres;  // more variables
    bool sans_cle = false;                      // the shop's key files taken away first
  };
  const Cas cas[] = {
      {"le magasin", dossier_magasin, {}},
      {"le magasin sans sa clé", dossier_magasin, {}, true},
      {"un dossier neuf", neuf + "\r\n", {}},
      {"le premier usage", "", {{"CAISSE_DONNEES_DEFAUT", neuf}}},
  };
  const std::string cle = read_all(donnees + "WgsecrE21.wdo"), magasin = read_all(donnees + "WggytrE23.wdo");
  // Every program the build makes, as it registers them.
  const std::vector<std::string> programmes = txt::split(CAISSE_PROGRAMMES, ":");
  ASSERT_NE(std::find(programmes.begin(), programmes.end(), "Brelun_Caisse"), programmes.end()) << CAISSE_PROGRAMMES;
  for (const char* appels : {"fuse", "verrou"}) {
    for (const Cas& c : cas) {
      for (const std::string& nom : programmes) {
        if (c.autres.count("CAISSE_DONNEES_DEFAUT") && nom != "Brelun_Caisse") continue;
        SCOPED_TRACE(std::string(appels) + ", " + c.nom + ", " + nom);
        if (c.fichier_dossier.empty())
          fs::remove(fichier_dossier);
        else
          write_all(fichier_dossier, c.fichier_dossier);
        for (const auto& [nom_cle, octets] : {std::pair{"WgsecrE21.wdo", cle}, std::pair{"WggytrE23.wdo", magasin}}) {
          if (c.sans_cle)
            fs::remove(donnees + nom_cle);
          else
            write_all(donnees + nom_cle, octets);
        }
        write_all(prog + "Vaultra.ini", "#DIR#" + donnees + "\r\n");
        const auto avant = contenu_dossier(donnees);
        write_all(base.file("touches.txt"), "");
        std::map<std::string, std::string> v = {{"CAISSE_SANS_ECRAN", "1"},
                                                {"CAISSE_TOUCHES", base.file("touches.txt")},
                                                {"LD_PRELOAD", CAISSE_ECRITURE_ECHOUEE},
                                                {"CAISSE_ECHEC_FICHIERS", "W_CAI028.WDO,W_Kq4123.WDO,donnees"},
                                                {"CAISSE_ECHEC_APPELS", appels}};
        for (const auto& [k, valeur] : c.autres) v[k] = valeur;
        EXPECT_NE(e2e::attend(e2e::lance(prog, v, erreurs, nom), std::chrono::seconds(120)), -1) << read_all(erreurs);
        EXPECT_NE(read_all(erreurs).find("ne partage pas ses verrous entre les postes"), std::string::npos)
            << read_all(erreurs);
        const auto apres = contenu_dossier(donnees);
        EXPECT_EQ(apres.size(), avant.size());
        for (const auto& [chemin, octets] : apres) {
          const auto a = avant.find(chemin);
          EXPECT_TRUE(a != avant.end() && a->second == octets) << chemin << (a == avant.end() ? " added" : " changed");
        }
        EXPECT_FALSE(fs::exists(neuf));
        fs::remove_all(neuf);
      }
    }
  }
  write_all(fichier_dossier, dossier_magasin);
}

}  // namespace
