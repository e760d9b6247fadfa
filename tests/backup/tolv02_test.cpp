// The restore tool's start-up and screens under the headless host: the request read, the archive
// list on the button, the refusal over the program folder, "Quitter", a restore that works and
// one that fails, the till running here, and the message box's confirmation.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "backup/tolv02/form97.h"
#include "common/session/CAISSE_session.h"
#include "tests/support/lignes_droits.h"
#include "backup/tolv02/qzizipf1.h"
#include "backup/tolv02/qzizipf2.h"
#include "backup/tolv02/restauration.h"
#include "backup/zip/clsZip.h"
#include "backup/zip/zip_dossiers.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/stores/CAISSE.h"
#include "common/stores/Module1.h"
#include "common/stores/inter_logg.h"
#include "platform/sys/sys.h"
#include "platform/ui/headless.h"
#include "tests/support/postes.h"
#include "tests/support/tempdir.h"

namespace {

using testsupport::read_all;
using testsupport::write_all;

class Tolv02 : public ::testing::Test {
 protected:
  testsupport::TempDir prog, lecteur_c, lecteur_e;
  ui::HeadlessScope host;
  std::vector<std::string> messages, erreurs;
  std::string donnees, archives;
  std::function<void(ui::Driver&)> reponse_form97 = [this](ui::Driver& d) {
    messages.push_back(d.caption("text1"));
    d.key(ui::vbKeyReturn);
  };

  void SetUp() override {
    g = Globals{};
    g.chemin_programme = prog.path();
    g.chemin_donnees = prog.path();
    ASSERT_TRUE(Module1::ecrit_reglage_local("LECTEUR_C", lecteur_c.path()));
    ASSERT_TRUE(Module1::ecrit_reglage_local("LECTEUR_E", lecteur_e.path()));
    donnees = lecteur_c.file("Ma Caisse/Donn\xC3\xA9" "es");
    std::filesystem::create_directories(donnees);
    write_all(donnees + "/vieux.wdo", "vieux");
    archives = lecteur_e.file("Sauvegardes");
    std::filesystem::create_directories(archives);
    demande("C:\\Ma Caisse\\Donn\xC3\xA9" "es\\", "e:\\Sauvegardes", "QziSav-1704251837.zip", "Essai");
    host->respond("form97", [this](ui::Driver& d) { reponse_form97(d); }, -1);
    host->respond("erreur_zip", [this](ui::Driver& d) {
      erreurs.push_back(d.caption("Label1"));
      d.click("Command1");
    }, -1);
  }
  void TearDown() override {
    inter_logg::ferme_boite();
    CAISSE::ferme_fichier_local();
  }

  void demande(const std::string& l1, const std::string& l2, const std::string& l3, const std::string& l4) {
    write_all(prog.file("tolv02.ini"), l1 + "\r\n" + l2 + "\r\n" + l3 + "\r\n" + l4 + "\r\n");
  }

  // An archive of this class holding "a.wdo" and the files of every data folder, in the archive
  // folder of line 2.
  void archive(const std::string& nom) {
    testsupport::TempDir src;
    write_all(src.file("a.wdo"), "restaure");
    clsZip z;
    z.FileAdd(src.file("a.wdo"));
    for (const char* base : {"w_cai020.wdo", "W_CAI028.WDO", "W_CSIS28.WDO"}) {
      write_all(src.file(base), base);
      z.FileAdd(src.file(base));
    }
    ASSERT_TRUE(z.WriteZip(archives + "/" + nom, true));
  }

  // Starts the tool as its main() does; `geste` plays on the restore screen.
  void lance(const std::function<void(ui::Driver&)>& geste) {
    host->respond("qzizipf2", [&](ui::Driver& d) {
      geste(d);
      if (d.form().loaded()) d.click("Command2");
    });
    tolv02::branche_ecrans();
    ui::the<tolv02::qzizipf1>().load_form();
  }
};

// The backup's window and every page it registers have their line in the rights table.
TEST_F(Tolv02, ChaquePageEnregistreeASaLigneDeDroits) {
  std::vector<std::string> noms = CAISSE::ecrans_enregistres();
  noms.push_back(ui::the<tolv02::qzizipf1>().name());
  EXPECT_EQ(testsupport::ecrans_sans_ligne(noms, droits_ecrans::Programme::tolv02), std::vector<std::string>{});
}

TEST_F(Tolv02, LaDemandeLaListeEtLeBouton) {
  for (const char* n : {"QziSav-1704251837.zip", "qzichier1.zip", "qzitest.zip"}) write_all(archives + "/" + n, "");
  // The post's own archive folder holds others: the screen lists the folder the restore reads.
  std::filesystem::create_directories(lecteur_e.file("S_c_macaisse_donnes_"));
  write_all(lecteur_e.file("S_c_macaisse_donnes_/QziSav-1801011200.zip"), "");
  std::vector<std::string> items;
  lance([&](ui::Driver& d) {
    EXPECT_EQ(d.caption("Label12"), "Essai");
    // The archive folder in full, as line 2 of the request names it on this post.
    EXPECT_EQ(d.caption("Label14"), archives + "/");
    EXPECT_EQ(d.caption("Label16"), "QziSav-1704251837.zip");
    EXPECT_EQ(d.caption("Label18"), "C:\\Ma Caisse\\Donn\xC3\xA9" "es\\");
    EXPECT_EQ(d.caption("Command5"), "Restaurer la Sauvegarde du 25 Avril 2017 à 18H37");
    EXPECT_TRUE(d.control("Command5").enabled());
    EXPECT_FALSE(d.visible("Label19"));
    auto& f = dynamic_cast<tolv02::qzizipf2&>(d.form());
    for (int i = 0; i < f.List1.list_count(); ++i) items.push_back(f.List1.list(i));
  });
  EXPECT_EQ(g.zip_dossier_archives, "S_c_macaisse_donnes_");
  EXPECT_EQ(g.zip_lecteur, "E:");
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0], txt::pad_right("qzichier1.zip", 150) + "qzichier1.zip");
  EXPECT_EQ(items[1], txt::pad_right("Sauvegarde du 25 Avril 2017 à 18H37", 150) + "QziSav-1704251837.zip");
  // "Quitter": the mailbox key, nothing else.
  EXPECT_EQ(inter_logg::lit_message("SIG-TV02"), std::string(40, ' '));
  EXPECT_EQ(read_all(donnees + "/vieux.wdo"), "vieux");

  // The button names the archive of the request, not the last of the folder.
  for (const auto& [fichier, bouton] : {std::pair<std::string, std::string>{"qzichier1.zip", "Restaurer la qzichier1.zip"},
                                        {"QziSav-1801011200.zip", "Restaurer QziSav-1801011200.zip"}}) {
    demande("C:\\Ma Caisse\\Donn\xC3\xA9" "es\\", "e:\\Sauvegardes", fichier, "Essai");
    lance([&, attendu = bouton](ui::Driver& d) { EXPECT_EQ(d.caption("Command5"), attendu); });
  }
}

TEST_F(Tolv02, SansArchiveNiDemandeLeBoutonDitRestaurer) {
  std::filesystem::remove(prog.file("tolv02.ini"));
  lance([&](ui::Driver& d) { EXPECT_EQ(d.caption("Command5"), "Restaurer"); });
  EXPECT_EQ(g.zip_lecteur, "j:");
}

TEST_F(Tolv02, UnDossierDansLeProgrammeEstRefuse) {
  std::filesystem::create_directories(prog.file("donnees"));
  demande(prog.file("donnees"), "e:\\Sauvegardes", "QziSav-1704251837.zip", "Essai");
  lance([&](ui::Driver& d) {
    EXPECT_FALSE(d.control("Command5").enabled());
    EXPECT_TRUE(d.visible("Label19"));
  });
}

TEST_F(Tolv02, UneRestaurationQuiMarchePuisUneQuiEchoue) {
  archive("QziSav-1704251837.zip");
  lance([&](ui::Driver& d) { d.click("Command5"); });
  EXPECT_EQ(messages, std::vector<std::string>{"Vos données ont été restaurées !"});
  EXPECT_TRUE(erreurs.empty());
  EXPECT_EQ(read_all(donnees + "/a.wdo"), "restaure");
  EXPECT_FALSE(std::filesystem::exists(donnees + "/vieux.wdo"));  // exactly the archive's
  EXPECT_EQ(g.msg_reponse, 1);
  EXPECT_EQ(g.msg_texte, "");

  // A damaged archive: found before anything is written, and said so.
  std::string image = read_all(archives + "/QziSav-1704251837.zip");
  image[36] = static_cast<char>(image[36] ^ 0x5A);
  write_all(archives + "/QziSav-1704251837.zip", image);
  write_all(donnees + "/a.wdo", "le mien");
  messages.clear();
  lance([&](ui::Driver& d) { d.click("Command5"); });
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("est endommagée. Aucune donnée n'a été restaurée"), std::string::npos) << messages[0];
  EXPECT_EQ(read_all(donnees + "/a.wdo"), "le mien");
}

TEST_F(Tolv02, LaCaisseOuverteIciEmpecheLaRestauration) {
  archive("QziSav-1704251837.zip");
  ASSERT_TRUE(sys::single_instance(prog.path(), "Brelun_Caisse"));
  lance([&](ui::Driver& d) {
    d.click("Command5");
    EXPECT_TRUE(d.form().loaded());  // nothing done, the screen stays
  });
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("fermez-la"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(donnees + "/a.wdo"));
}

// Each program that marks the data folder (a till of another post, the settings program, the
// printer set-up, a backup run), its mark held by another process: refused, naming it, nothing
// written.
TEST_F(Tolv02, UnProgrammeSurLeDossierEmpecheLaRestauration) {
  archive("QziSav-1704251837.zip");
  for (const auto& [programme, libelle] : restauration::programmes_du_dossier) {
    testsupport::PosteTenant ailleurs([&, p = programme] { return sys::hold_folder(donnees, p); });
    ASSERT_TRUE(ailleurs.pret()) << programme;
    messages.clear();
    lance([&](ui::Driver& d) { d.click("Command5"); });
    ailleurs.libere();
    ASSERT_EQ(messages.size(), 1u) << programme;
    EXPECT_NE(messages[0].find(std::string("est ouvert par : ") + libelle + "."), std::string::npos) << messages[0];
    EXPECT_FALSE(std::filesystem::exists(donnees + "/a.wdo")) << programme;
    EXPECT_EQ(read_all(donnees + "/vieux.wdo"), "vieux");
  }
  // The marks released: the restore goes through.
  messages.clear();
  lance([&](ui::Driver& d) { d.click("Command5"); });
  EXPECT_EQ(messages, std::vector<std::string>{"Vos données ont été restaurées !"});
}

// The README's backup and restore example, to the letter: its archive folder is the one the
// backup and the restore tools work out for its data folder, and its "tolv02.ini" restores an
// archive lying there, also when that folder is the README's link to a removable drive.
TEST_F(Tolv02, LExempleDuReadmeRestaure) {
  const std::string readme = read_all(CAISSE_README);
  const size_t debut = readme.find("four lines:");
  ASSERT_NE(debut, std::string::npos);
  std::vector<std::string> lignes;
  for (const std::string& l : txt::split(readme.substr(debut), "\n"))
    if (txt::starts_with(l, "      /") || (!lignes.empty() && lignes.size() < 4 && txt::starts_with(l, "      ")))
      if (lignes.size() < 4) lignes.push_back(txt::trim(l));
  ASSERT_EQ(lignes.size(), 4u);
  const std::string lien = readme.substr(readme.find("ln -s "));
  const std::vector<std::string> mots = txt::split(lien.substr(0, lien.find('`')), " ");
  ASSERT_EQ(mots.size(), 4u);
  EXPECT_EQ(mots[3] + "/", lignes[1]) << "the link is not the archive folder of the example";

  // The rule, on the README's own paths.
  const std::string nom = zip_dossiers::nom_dossier_archives(lignes[0]);
  EXPECT_EQ(zip_dossiers::racine_sauvegardes("", lignes[0]) + nom + "/", lignes[1]);

  // The same under a home of the test's own.
  testsupport::TempDir racine;
  const std::string maison = racine.path() + "home/anne";
  const auto ici = [&](const std::string& chemin) { return txt::replace(chemin, "/home/anne", maison); };
  const std::string d = ici(lignes[0]),
                    a_ici = zip_dossiers::racine_sauvegardes("", d) + zip_dossiers::nom_dossier_archives(d) + "/";
  EXPECT_EQ(a_ici, ici(txt::replace(lignes[1], nom, zip_dossiers::nom_dossier_archives(d))));
  for (bool cle : {false, true}) {
    SCOPED_TRACE(cle ? "archive folder linked to a drive" : "archive folder");
    std::filesystem::remove_all(racine.path() + "home");
    std::filesystem::remove_all(racine.path() + "media");
    std::filesystem::create_directories(d);
    write_all(d + "vieux.wdo", "vieux");
    if (cle) {
      const std::string lecteur = txt::replace(mots[2], "/media/anne", racine.path() + "media/anne");
      std::filesystem::create_directories(lecteur);
      std::filesystem::create_directory_symlink(lecteur, a_ici.substr(0, a_ici.size() - 1));
    } else {
      std::filesystem::create_directories(a_ici);
    }
    archives = a_ici;
    archive(lignes[2]);
    demande(d, a_ici, lignes[2], lignes[3]);
    messages.clear();
    lance([&](ui::Driver& f) {
      EXPECT_EQ(f.caption("Label14"), a_ici);
      f.click("Command5");
    });
    EXPECT_EQ(messages, std::vector<std::string>{"Vos données ont été restaurées !"});
    EXPECT_EQ(read_all(d + "a.wdo"), "restaure");
  }
}

TEST_F(Tolv02, LaBoiteSeConfirmeParEntreeOuEchap) {
  for (int touche : {ui::vbKeyReturn, ui::vbKeyEscape}) {
    int fermetures = 0;
    reponse_form97 = [&](ui::Driver& d) {
      d.key(touche);
      fermetures += !d.form().loaded();
      if (d.form().loaded()) d.form().unload();
    };
    tolv02::message("Un texte");
    EXPECT_EQ(fermetures, 1);
    EXPECT_EQ(g.msg_reponse, 1);
    EXPECT_EQ(g.msg_texte, "");
  }
}

}  // namespace
