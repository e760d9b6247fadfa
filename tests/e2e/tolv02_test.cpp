// The built restore tool run headless in a program folder: a request restored through its
// "Restaurer" button, the data folder swapped whole, the mailbox key written at the end.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "backup/zip/clsZip.h"
#include "common/base/globals.h"
#include "common/stores/inter_logg.h"
#include "tests/e2e/programme.h"
#include "tests/support/tempdir.h"

namespace {

using testsupport::read_all;
using testsupport::write_all;

TEST(E2eTolv02, RestaureLaDemandeEtFinit) {
  testsupport::TempDir prog, racine;
  const std::string donnees = racine.file("donnees");
  std::filesystem::create_directories(donnees);
  write_all(donnees + "/vieux.wdo", "vieux");
  write_all(donnees + "/a.wdo", "ancien");
  std::filesystem::create_directories(racine.file("src"));
  write_all(racine.file("src/a.wdo"), "restaure");
  // The folder's secret, left its owner's alone by an older version, comes back for the group.
  write_all(donnees + "/WgsecrE21.wdo", "ancien secret");
  std::filesystem::permissions(donnees + "/WgsecrE21.wdo", std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  write_all(racine.file("src/WgsecrE21.wdo"), "secret");
  clsZip z;
  ASSERT_EQ(z.FileAdd(racine.file("src/a.wdo")), 1);
  ASSERT_EQ(z.FileAdd(racine.file("src/WgsecrE21.wdo")), 1);
  ASSERT_TRUE(z.WriteZip(racine.file("QziSav-1704251837.zip"), true));
  write_all(prog.file("tolv02.ini"),
            donnees + "/\r\n" + racine.path() + "\r\nQziSav-1704251837.zip\r\nEssai de restauration\r\n");
  write_all(prog.file("touches.txt"), "clic Command5\n");

  const pid_t pid = e2e::lance(prog.path(), {{"CAISSE_SANS_ECRAN", "1"}, {"CAISSE_TOUCHES", prog.file("touches.txt")}},
                               prog.file("erreurs.txt"), "tolv02");
  ASSERT_EQ(e2e::attend(pid, std::chrono::seconds(60)), 0) << read_all(prog.file("erreurs.txt"));
  const std::string erreurs = read_all(prog.file("erreurs.txt"));
  EXPECT_NE(erreurs.find("Essai de restauration"), std::string::npos) << erreurs;
  EXPECT_NE(erreurs.find("[form97] Vos données ont été restaurées !"), std::string::npos) << erreurs;
  EXPECT_EQ(read_all(donnees + "/a.wdo"), "restaure");
  EXPECT_FALSE(std::filesystem::exists(donnees + "/vieux.wdo"));  // exactly the archive's
  EXPECT_EQ(read_all(donnees + "/WgsecrE21.wdo"), "secret");
  EXPECT_EQ(std::filesystem::status(donnees + "/WgsecrE21.wdo").permissions(),
            static_cast<std::filesystem::perms>(0660));
  EXPECT_EQ(e2e::ouverts_aux_autres(donnees), std::vector<std::string>{});
  g = Globals{};
  g.chemin_programme = prog.path();
  EXPECT_EQ(inter_logg::lit_message("SIG-TV02"), std::string(40, ' '));
  inter_logg::ferme_boite();
}

}  // namespace
