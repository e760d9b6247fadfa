// The companion programs' screens drawn through the Qt host at both screen sizes
// (tests/screens/ecran_rendu.h): the customer display set-up and its error window, the closure
// archiving and its message form, the picture converter's window, the backup tool's strip (as it
// opens and after a failure) and the launcher's window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "common/base/globals.h"
#include "backup/tolv07/qzizipf1.h"
#include "companions/dispeno/Form1.h"
#include "companions/dispeno/form97.h"
#include "companions/formulaires/mini_97.h"
#include "companions/jepster/Forme.h"
#include "companions/qzilien/Form1.h"
#include "companions/tolv05/Form1.h"
#include "tests/screens/dossier_neuf.h"
#include "tests/screens/ecran_rendu.h"

namespace {

using EcransCompanions = DossierNeuf;

TEST_F(EcransCompanions, Dispeno) {
  // The dot font shipped beside the programs.
  std::filesystem::copy_file(std::string(std::getenv("CAISSE_SOURCE_DIR")) + "/apps/Dispeno/led1.don", prog.file("led1.don"));
  Dispeno::Form1& f = ui::the<Dispeno::Form1>();
  EXPECT_ECRAN("Dispeno_Form1", f, [&] { f.show(); });
  if (f.loaded()) f.unload();
  EXPECT_ECRAN("Dispeno_form97", ui::the<Dispeno::form97>(), [] { Dispeno::erreur_affichage("Erreur d'afficheur de caisse !"); });
}

TEST_F(EcransCompanions, Tolv05) {
  tolv05::Form1& f = ui::the<tolv05::Form1>();
  EXPECT_ECRAN("tolv05_Form1", f, [&] { f.show(); });
  if (f.loaded()) f.unload();
  EXPECT_ECRAN("mini_97", ui::the<mini_97>(), [] { mini_97_message::demande("Confirmez l'archivage du dossier ?", 132); });
}

// The backup's failure before the till starts again: a full or missing drive named by its path.
TEST_F(EcransCompanions, mini_97_echec_sauvegarde) {
  EXPECT_ECRAN("mini_97_echec_sauvegarde", ui::the<mini_97>(), [] {
    mini_97_message::demande(
        "Clé pleine ou absente !\r\nL'archive /media/anne/CLE/caisse/S__home_anne_local_share_caisse_donnees_/"
        "Vaultra-2403150930.zip n'a pas pu être écrite : plus de place sur le disque.\r\n"
        "La caisse redémarre quand vous validez ce message.",
        0);
  });
}

TEST_F(EcransCompanions, JepsterForme) {
  Jepster::Forme& f = ui::the<Jepster::Forme>();
  // Shown without its start: the timer would convert and close the window.
  EXPECT_ECRAN("Jepster_Forme", f, [&] {
    f.show();
    f.Timer1.set_interval(0);
  });
  if (f.loaded()) f.unload();
}

// Both shown without their start: their timer would run the backup or start the till.
TEST_F(EcransCompanions, Tolv07Qzizipf1) {
  tolv07::qzizipf1& f = ui::the<tolv07::qzizipf1>();
  EXPECT_ECRAN("tolv07_qzizipf1", f, [&] {
    f.show();
    f.Timer1.set_interval(0);
  });
  EXPECT_ECRAN("tolv07_qzizipf1_echec", f, [&] {
    if (!f.loaded()) f.show();
    f.Timer1.set_interval(0);
    f.qzibbl.set_caption("Merci de patienter");
    f.montre_echec("Clé pleine ou absente !");
  });
  if (f.loaded()) f.unload();
}

TEST_F(EcransCompanions, QzilienForm1) {
  qzilien::Form1& f = ui::the<qzilien::Form1>();
  EXPECT_ECRAN("qzilien_Form1", f, [&] {
    f.show();
    f.Timer1.set_interval(0);
  });
  if (f.loaded()) f.unload();
}

}  // namespace
