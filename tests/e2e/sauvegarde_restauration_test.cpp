// A backup, one more sale, a restore, then the till again, all through the built programs: the
// restored data folder is the archive's, and the next ticket follows the one sold after the backup,
// which the restore names as left in the folder set aside.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "backup/zip/clsZip.h"
#include "backup/zip/zip_dossiers.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/journal_records.h"
#include "tests/e2e/dossier_vente.h"
#include "tests/e2e/programme.h"

namespace {

namespace fs = std::filesystem;
using testsupport::read_all;
using testsupport::write_all;

// The plain files of a folder (sub-folders included), by their path below it.
std::map<std::string, std::string> fichiers(const std::string& dossier) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(dossier))
    if (e.is_regular_file()) out[fs::relative(e.path(), dossier).string()] = read_all(e.path().string());
  return out;
}

class SauvegardeRestauration : public e2e::VenteComplete {
 protected:
  void vend() {
    const std::string touches = base.file("touches.txt");
    write_all(touches, std::string("texte ") + e2e::code_barre + "\ntouche Enter\ntouche F3\n");
    ASSERT_EQ(e2e::execute(prog, {{"CAISSE_TOUCHES", touches}}, erreurs), 0) << read_all(erreurs);
  }
  int32_t dernier_ticket() {
    recfile::File journal(recfile::resolve(donnees + "W_CAI028.WDO"), 192);
    const long n = recfile::get_i32(journal.read(1), 118);
    return n >= 1 ? enr_journal_ventes::decode(journal.read(n + 1)).num_ticket : 0;
  }
  int outil(const std::string& nom, std::map<std::string, std::string> variables = {}) {
    variables["CAISSE_SANS_ECRAN"] = "1";
    return e2e::attend(e2e::lance(prog, variables, base.file("outil.txt"), nom), std::chrono::seconds(90));
  }

  // A sale, a backup, one more sale; the request of a restore of that backup. The last ticket
  // of the backup in `sauve`, the archive's folder and name in `archives` and `archive`.
  void sauve_puis_vend() {
    ASSERT_NO_FATAL_FAILURE(prepare({{32, "0"}}));
    ASSERT_NO_FATAL_FAILURE(vend());
    sauve = dernier_ticket();
    ASSERT_GT(sauve, 0);
    write_all(prog + "Vaultra.ini", "#DIR#" + donnees + "\r\n");
    ASSERT_EQ(outil("tolv07"), 0) << read_all(base.file("outil.txt"));
    archives = base.path() + zip_dossiers::nom_dossier_archives(donnees);
    for (const auto& e : fs::directory_iterator(archives)) archive = e.path().filename().string();
    ASSERT_TRUE(archive.starts_with("Vaultra-")) << archive;
    ASSERT_NO_FATAL_FAILURE(vend());
    ASSERT_EQ(dernier_ticket(), sauve + 1);
    write_all(prog + "tolv02.ini", donnees + "\r\n" + archives + "\r\n" + archive + "\r\nEssai\r\n");
    write_all(base.file("clic.txt"), "clic Command5\n");
  }
  int32_t sauve = 0;
  std::string archives, archive;
};

TEST_F(SauvegardeRestauration, UneRestaurationRendLeDossierDeLArchive) {
  ASSERT_NO_FATAL_FAILURE(sauve_puis_vend());
  ASSERT_EQ(outil("tolv02", {{"CAISSE_TOUCHES", base.file("clic.txt")}}), 0) << read_all(base.file("outil.txt"));
  const std::string fin = read_all(base.file("outil.txt"));
  EXPECT_NE(fin.find("Vos données ont été restaurées !"), std::string::npos) << fin;
  // The ticket sold after the backup stays in the folder set aside, and is said so.
  EXPECT_NE(fin.find("garde ce que l'archive ne contient pas : le ticket N° " + txt::zeros(sauve + 1, 5) + "."),
            std::string::npos)
      << fin;
  EXPECT_NE(fin.find("Les tickets reprennent au N° " + txt::zeros(sauve + 2, 5) + "."), std::string::npos) << fin;

  // Before any start: the folder is the archive, byte for byte, one spelling of each name, but for
  // the protected store and event journal, which go on after the number the folder set aside gave.
  clsZip zip;
  ASSERT_TRUE(zip.ZipOpen(archives + "/" + archive));
  ASSERT_TRUE(zip.ExtractAllFiles(base.file("attendu")));
  zip.ZipClose();
  auto trouve = fichiers(donnees), attendu = fichiers(base.file("attendu"));
  for (const char* numerotation : {"WggytrE23.wdo", "WgyytrE22.wdo"}) {
    EXPECT_TRUE(trouve.count(numerotation)) << numerotation;
    trouve.erase(numerotation);
    attendu.erase(numerotation);
  }
  EXPECT_EQ(trouve, attendu);
  std::set<std::string> bas;
  for (const auto& [nom, contenu] : trouve) EXPECT_TRUE(bas.insert(txt::lcase(nom)).second) << nom;

  // No number given twice: the next ticket follows the one the folder set aside keeps.
  ASSERT_NO_FATAL_FAILURE(vend());
  EXPECT_EQ(dernier_ticket(), sauve + 2);
}

// The restored folder's numbering cannot be raised (its protected store refuses the write): the
// restore is refused and says so, the folder stays as it was, and the next ticket follows the last.
TEST_F(SauvegardeRestauration, UneNumerotationQuiNePeutEtreRepriseNeRestaureRien) {
  ASSERT_NO_FATAL_FAILURE(sauve_puis_vend());
  const auto avant = fichiers(donnees);
  ASSERT_EQ(outil("tolv02", {{"CAISSE_TOUCHES", base.file("clic.txt")},
                             {"LD_PRELOAD", CAISSE_ECRITURE_ECHOUEE},
                             {"CAISSE_ECHEC_FICHIERS", "WggytrE23.wdo"},
                             {"CAISSE_ECHEC_APPELS", "ecriture"}}),
            0)
      << read_all(base.file("outil.txt"));
  const std::string fin = read_all(base.file("outil.txt"));
  EXPECT_NE(fin.find("La numérotation des tickets n'a pas pu être reprise après le N° " + txt::zeros(sauve + 1, 5)),
            std::string::npos)
      << fin;
  EXPECT_NE(fin.find("Aucune donnée n'a été restaurée"), std::string::npos) << fin;
  EXPECT_EQ(fichiers(donnees), avant);
  for (const auto& e : fs::directory_iterator(base.path()))
    EXPECT_EQ(e.path().filename().string().find("restauration"), std::string::npos) << e.path();
  ASSERT_NO_FATAL_FAILURE(vend());
  EXPECT_EQ(dernier_ticket(), sauve + 2);
}

}  // namespace
