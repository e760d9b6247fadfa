// The built restore tool run in a program folder: headless, a request restored through its
// "Restaurer" button, the data folder swapped whole, the mailbox key written at the end; in real
// windows under a window manager, a damaged archive's error box shown whole, as a dialog.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "backup/zip/clsZip.h"
#include "common/base/globals.h"
#include "common/stores/inter_logg.h"
#include "tests/e2e/ecran_x.h"
#include "tests/e2e/plan_x.h"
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
  // The files every data folder holds, without which an archive is refused.
  for (const char* base : {"w_cai020.wdo", "W_CAI028.WDO", "W_CSIS28.WDO"}) {
    write_all(racine.file(std::string("src/") + base), base);
    ASSERT_EQ(z.FileAdd(racine.file(std::string("src/") + base)), 1);
  }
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

// A damaged archive in real windows: the error box names the archive whole and is a dialog to
// the window manager, with neither minimise nor maximise box; Enter closes it.
TEST(E2eTolv02, LArchiveEndommageeSeDitDansUneBoiteDeDialogue) {
  testsupport::TempDir prog, racine;
  e2e::EcranX x;
  if (!x.ouvre(racine.path() + "ecran", true, 1280, 1024))
    GTEST_SKIP() << "pas de serveur X (Xvfb), de xdotool ou de gestionnaire de fenêtres (openbox) : test non joué";
  const std::string donnees = racine.file("donnees");
  std::filesystem::create_directories(donnees);
  write_all(donnees + "/a.wdo", "ancien");
  const std::string dossier_archives =
      racine.file("sauvegardes_de_la_caisse_du_magasin_principal/archives_quotidiennes");
  std::filesystem::create_directories(dossier_archives);
  write_all(dossier_archives + "/QziSav-1704251837.zip", std::string(200, 'x'));  // no archive at all
  write_all(prog.file("tolv02.ini"),
            donnees + "/\r\n" + dossier_archives + "/\r\nQziSav-1704251837.zip\r\nEssai de restauration\r\n");
  const std::string plan = racine.file("plan.txt"), erreurs = prog.file("erreurs.txt");
  e2e::PlanX vue{x, plan, erreurs};
  const pid_t pid =
      e2e::lance(prog.path(), {{"DISPLAY", x.nom()}, {"QT_QPA_PLATFORM", "xcb"}, {"CAISSE_PLAN_FENETRES", plan}},
                 erreurs, "tolv02");
  ASSERT_TRUE(e2e::attend_que([&] { return vue.montre("qzizipf2"); }, std::chrono::seconds(40))) << read_all(erreurs);
  ASSERT_NO_FATAL_FAILURE(vue.clique("qzizipf2", "Command5"));
  ASSERT_TRUE(e2e::attend_que([&] { return vue.montre("erreur_zip"); })) << x.fenetres_visibles() << read_all(erreurs);
  EXPECT_NE(vue.texte("erreur_zip", "Label1").find(dossier_archives + "/QziSav-1704251837.zip"), std::string::npos)
      << vue.texte("erreur_zip", "Label1");
  x.garde_image("tolv02_erreur_zip");
  EXPECT_EQ(e2e::hors_de_place(vue.vue(), x.taille(), {}), "");
  e2e::verifie_dialogue(vue, x, "tolv02", true);
  x.donne_clavier("tolv02");
  ASSERT_TRUE(x.touche("Return"));
  ASSERT_TRUE(e2e::attend_que([&] { return !vue.montre("erreur_zip"); })) << x.fenetres_visibles();
  EXPECT_EQ(read_all(donnees + "/a.wdo"), "ancien");
  kill(pid, SIGTERM);
  e2e::attend(pid, std::chrono::seconds(10));
  x.arrete();
}

}  // namespace
