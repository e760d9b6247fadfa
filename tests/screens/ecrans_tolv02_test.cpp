// The restore tool's screens drawn through the Qt host (tests/screens/ecran_rendu.h): the restore
// screen with a request and an archive named on its button, its message box and its error box.
#include <gtest/gtest.h>

#include <filesystem>

#include "backup/tolv02/erreur_zip.h"
#include "backup/tolv02/form97.h"
#include "backup/tolv02/qzizipf2.h"
#include "common/base/globals.h"
#include "common/datafiles/CAISSE_journal.h"
#include "tests/screens/dossier_neuf.h"
#include "tests/screens/ecran_rendu.h"
#include "tests/support/tempdir.h"

namespace {

using EcransTolv02 = DossierNeuf;

TEST_F(EcransTolv02, qzizipf2) {
  testsupport::TempDir archives;
  testsupport::write_all(archives.file("QziSav-1704251837.zip"), "");
  g.zip_chemin_archives = archives.path();
  g.zip_restau_raison = "Essai";
  g.zip_restau_repertoire = "e:\\Sauvegardes";
  g.zip_restau_fichier = "QziSav-1704251837.zip";
  g.zip_restau_dossier = "C:\\Ma Caisse\\Données\\";
  auto& f = ui::the<tolv02::qzizipf2>();
  EXPECT_ECRAN("qzizipf2", f, [&] { f.show_modal(); });
}

// A request whose folders have long names: every row shows them whole, the screen wider.
TEST_F(EcransTolv02, qzizipf2_chemins) {
  const std::string archives = g.chemin_programme + "S__home_anne_local_share_caisse_donnees_du_magasin_principal/";
  std::filesystem::create_directories(archives);
  testsupport::write_all(archives + "QziSav-1704251837.zip", "");
  g.zip_chemin_archives = archives;
  g.zip_restau_raison = "Essai";
  g.zip_restau_repertoire = "";
  g.zip_restau_fichier = "QziSav-1704251837.zip";
  g.zip_restau_dossier = "/home/anne/.local/share/caisse/donnees_du_magasin_principal_de_la_rue_haute/";
  auto& f = ui::the<tolv02::qzizipf2>();
  EXPECT_ECRAN(
      "qzizipf2_chemins", f, [&] { f.show_modal(); }, {},
      [&] {
        EXPECT_EQ(f.Label14.caption(), archives);
        EXPECT_EQ(f.Label18.caption(), g.zip_restau_dossier);
      });
}

TEST_F(EcransTolv02, qzizipf2_refus) {
  g.zip_restau_dossier = g.chemin_programme;
  auto& f = ui::the<tolv02::qzizipf2>();
  EXPECT_ECRAN("qzizipf2_refus", f, [&] { f.show_modal(); }, {},
               [&] { EXPECT_TRUE(f.Label19.visible()); });
}

TEST_F(EcransTolv02, form97_tolv02) {
  g.msg_reponse = 0;
  g.msg_texte = "Vos données ont été restaurées !";
  EXPECT_ECRAN("form97_tolv02", ui::the<tolv02::form97>(), [] { ui::the<tolv02::form97>().show_modal(); });
}

// The end of a restore whose folder set aside keeps sales the archive lacks: every line whole.
TEST_F(EcransTolv02, form97_tolv02_mis_de_cote) {
  g.msg_reponse = 0;
  g.msg_texte =
      "Vos données ont été restaurées !\r\nLe dossier de vos données d'avant, mis de côté à côté du dossier "
      "restauré sous la date 20240305-183012, garde ce que l'archive ne contient pas : les tickets N° 00036 à "
      "00040 et la clôture Z du 05-03-2024. Les tickets reprennent au N° 00041.";
  EXPECT_ECRAN("form97_tolv02_mis_de_cote", ui::the<tolv02::form97>(), [] { ui::the<tolv02::form97>().show_modal(); });
}

// A damaged archive and a data folder whose locks stay on this post: the box shows every word of
// the message, the archive's and the folder's paths whole, at the screens of a small till too.
TEST_F(EcransTolv02, form97_tolv02_textes_longs) {
  const std::string dossier = "/home/anne/.local/share/caisse/donnees_du_magasin_principal/";
  for (const auto& [nom, texte] :
       {std::pair{
            "form97_tolv02_archive",
            "L'archive /media/anne/CLE_USB/Sauvegardes_caisse/QziSav-2403150930.zip est endommagée. Aucune donnée "
            "n'a été restaurée : le dossier " +
                dossier + " est resté tel qu'il était."},
        std::pair{"form97_tolv02_verrous",
                  CAISSE::texte_verrous_non_partages(dossier,
                                                     "système de fichiers FUSE (sshfs ou autre), dont les "
                                                     "verrous restent sur chaque poste")}}) {
    g.msg_reponse = 0;
    g.msg_texte = texte;
    EXPECT_ECRAN(nom, ui::the<tolv02::form97>(), [] { ui::the<tolv02::form97>().show_modal(); }, {}, {},
                 {{1024, 768}, {1280, 1024}});
  }
}

TEST_F(EcransTolv02, erreur_zip) {
  tolv02::erreur_zip::texte =
      "Erreur lors de l'ouverture ou l'extraction du Zip\r\nErreur 5 - Erreur de checksum (CRC) dans /srv/a.wdo";
  EXPECT_ECRAN("erreur_zip", ui::the<tolv02::erreur_zip>(), [] { ui::the<tolv02::erreur_zip>().show_modal(); });
}

// A message naming a long path: the box shows all of it, over every line.
TEST_F(EcransTolv02, erreur_zip_chemin) {
  tolv02::erreur_zip::texte =
      "Erreur lors de l'ouverture ou l'extraction du Zip\r\nErreur 14 - Structure corrompue dans le fichier "
      "/home/anne/.local/share/caisse/S__home_anne_local_share_caisse_donnees_/QziSav-2403150930.zip\r\n"
      "Aucune donnée n'a été restaurée : le dossier /home/anne/.local/share/caisse/donnees est resté tel qu'il était.";
  EXPECT_ECRAN("erreur_zip_chemin", ui::the<tolv02::erreur_zip>(), [] { ui::the<tolv02::erreur_zip>().show_modal(); });
}

}  // namespace
