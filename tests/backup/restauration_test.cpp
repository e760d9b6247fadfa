// The restore tool's rules: archive folder names and drives, the archive list, the refusal of a
// restore over the program's folder, and the restore itself (whole or nothing, even when killed).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "backup/tolv02/restauration.h"
#include "backup/zip/clsZip.h"
#include "common/base/text.h"
#include "backup/zip/zip_dossiers.h"
#include "common/base/globals.h"
#include "common/integrity/Modclclry.h"
#include "common/integrity/protection.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/datafiles/journal_records.h"
#include "common/stores/Module1.h"
#include "platform/sys/modes_prives.h"
#include "tests/backup/archive_python.h"
#include "tests/support/arret.h"
#include "tests/support/journal_annee.h"
#include "tests/support/tempdir.h"

namespace {

using testsupport::read_all;
using testsupport::write_all;

// Every file under a folder with its content (links as "-> target").
std::map<std::string, std::string> arbre(const std::string& dossier) {
  std::map<std::string, std::string> out;
  if (!std::filesystem::exists(dossier)) return out;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dossier)) {
    const std::string rel = std::filesystem::relative(e.path(), dossier).string();
    if (e.is_symlink()) out[rel] = "-> " + std::filesystem::read_symlink(e.path()).string();
    else if (e.is_regular_file()) out[rel] = read_all(e.path().string());
  }
  return out;
}

TEST(RestaurationDossiers, NomDuDossierDArchivesEtLecteur) {
  const std::pair<std::string, std::string> cas[] = {
      {"C:\\Ma Caisse\\Donn\xC3\xA9" "es\\", "S_c_macaisse_donnes_"},
      {"C:\\Caisse", "S_c_caisse_"},
      {"C:\\Caisse\\", "S_c_caisse_"},
      {"/srv/restau", "S__srv_restau_"},
      {"/srv/restau/", "S__srv_restau_"},
  };
  for (const auto& [lu, nom] : cas) EXPECT_EQ(zip_dossiers::nom_dossier_archives(lu), nom) << lu;

  g = Globals{};
  testsupport::TempDir prog, lecteur_e;
  g.chemin_programme = prog.path();
  ASSERT_TRUE(Module1::ecrit_reglage_local("LECTEUR_E", lecteur_e.path()));
  EXPECT_EQ(zip_dossiers::lecteur("e:\\Sauvegardes"), "E:");
  EXPECT_EQ(zip_dossiers::lecteur("f:\\Sauvegardes"), "f:\\Sauvegardes");
  EXPECT_EQ(zip_dossiers::lecteur(""), "");
  EXPECT_EQ(zip_dossiers::racine_sauvegardes("e:\\Sauvegardes", "C:\\Caisse"), lecteur_e.path());
  EXPECT_EQ(zip_dossiers::racine_sauvegardes("F:\\", "C:\\Caisse"), "");  // a missing drive
  EXPECT_EQ(zip_dossiers::racine_sauvegardes("/mnt/cle", "/srv/caisse/donnees/"), "/srv/caisse/");
  ASSERT_TRUE(Module1::ecrit_reglage_local(zip_dossiers::cle_dossier_sauvegardes, "/mnt/sauve"));
  EXPECT_EQ(zip_dossiers::racine_sauvegardes("/mnt/cle", "/srv/caisse/donnees/"), "/mnt/sauve/");
  CAISSE::ferme_fichier_local();
}

TEST(RestaurationDossiers, ListeDesArchivesEtRefus) {
  EXPECT_EQ(restauration::libelle_archive("QziSav-1704251837.zip"), "Sauvegarde du 25 Avril 2017 à 18H37");
  EXPECT_EQ(restauration::libelle_archive("qzisav-2402081200.zip"), "Sauvegarde du 08 Février 2024 à 12H00");
  EXPECT_EQ(restauration::libelle_archive("qzisav-2408081200.zip"), "Sauvegarde du 08 Août 2024 à 12H00");
  EXPECT_EQ(restauration::libelle_archive("qzitest.zip"), "");
  testsupport::TempDir d;
  for (const char* n : {"QziSav-1704251837.zip", "qzichier1.zip", "qzitest.zip", "autre.zip", "qzisav-1.txt"})
    write_all(d.file(n), "");
  const auto items = restauration::liste_archives(d.path());
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].substr(150), "qzichier1.zip");
  EXPECT_EQ(items[1], std::string("Sauvegarde du 25 Avril 2017 à 18H37") + std::string(115, ' ') +
                         "QziSav-1704251837.zip");
  EXPECT_TRUE(restauration::liste_archives(d.file("absent")).empty());

  testsupport::TempDir racine;
  std::filesystem::create_directories(racine.file("ventes/donnees"));
  std::filesystem::create_directories(racine.file("ventes2"));
  std::filesystem::create_directory_symlink(racine.file("ventes"), racine.file("lien"));
  const struct {
    std::string decompression;
    bool refus;
  } cas[] = {
      {racine.file("ventes"), true},          {racine.file("ventes/"), true},
      {racine.file("ventes/donnees"), true},  {racine.file("ventes ") + " ", true},
      {racine.file("lien/donnees"), true},    {racine.file("ventes2"), false},
      {racine.file("autre"), false},
  };
  for (const auto& c : cas)
    EXPECT_EQ(restauration::refusee(racine.file("ventes"), c.decompression), c.refus) << c.decompression;
}

// The files every data folder holds; an archive without them is refused.
const std::map<std::string, std::string> kFichiersDeBase = {
    {"w_cai020.wdo", "parametres"}, {"W_CAI028.WDO", "journal"}, {"W_CSIS28.WDO", "complement"}};

class RestaurationTest : public ::testing::Test {
 protected:
  testsupport::TempDir dir;
  std::string donnees, archive;
  std::map<std::string, std::string> avant, apres;

  void SetUp() override {
    g = Globals{};
    donnees = dir.file("donnees");
    // The archive: two files and one in a folder.
    std::filesystem::create_directories(dir.file("src/sous"));
    write_all(dir.file("src/a.wdo"), "nouveau a");
    write_all(dir.file("src/sous/b.wdo"), std::string(500, 'b'));
    clsZip z;
    ASSERT_EQ(z.FileAdd(dir.file("src/a.wdo"), 0), 1);
    ajoute_fichiers_de_base(z);
    const auto ici = std::filesystem::current_path();
    std::filesystem::current_path(dir.file("src"));
    z.FileAdd("sous/b.wdo", 2);
    std::filesystem::current_path(ici);
    archive = dir.file("QziSav-1704251837.zip");
    ASSERT_TRUE(z.WriteZip(archive, true));
    prepare();
    // Exactly the archive's: the file it lacks stays only in the folder kept beside.
    apres = {{"a.wdo", "nouveau a"}, {"sous/b.wdo", std::string(500, 'b')}};
    apres.insert(kFichiersDeBase.begin(), kFichiersDeBase.end());
  }

  void ajoute_fichiers_de_base(clsZip& z) {
    for (const auto& [nom, texte] : kFichiersDeBase) {
      write_all(dir.file("src/" + nom), texte);
      ASSERT_EQ(z.FileAdd(dir.file("src/" + nom), 0), 1);
    }
  }
  // The entries, with the files of every data folder.
  static std::vector<std::pair<std::string, std::string>> avec_base(
      std::vector<std::pair<std::string, std::string>> e) {
    for (const auto& f : kFichiersDeBase)
      if (std::none_of(e.begin(), e.end(), [&](const auto& x) { return txt::lcase(x.first) == txt::lcase(f.first); }))
        e.push_back(f);
    return e;
  }

  // The data folder before the restore: an old a.wdo and a file the archive lacks.
  void prepare() {
    std::filesystem::remove_all(donnees);
    std::filesystem::create_directories(donnees + "/sous");
    write_all(donnees + "/a.wdo", "ancien a");
    write_all(donnees + "/seul.wdo", "seulement ici");
    avant = arbre(donnees);
  }
};

TEST_F(RestaurationTest, UneBonneArchiveRemplaceLeDossierEntier) {
  clsZip zip;
  std::string message;
  ASSERT_TRUE(restauration::restaure(zip, archive, donnees + "/", message));
  EXPECT_EQ(arbre(donnees), apres);
  // The replaced folder stays beside, whole; nothing else is left.
  int anciens = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
    const std::string n = e.path().filename().string();
    if (n.starts_with("donnees.avant-restauration-")) {
      ++anciens;
      EXPECT_EQ(arbre(e.path().string()), avant);
    }
    EXPECT_FALSE(n.starts_with(".donnees")) << n;
  }
  EXPECT_EQ(anciens, 1);
}

// An archive that carries a journal's write-ahead ring gives back the folder without it: the ring
// stood for the pair of the folder it was taken from.
TEST_F(RestaurationTest, UnAnneauDuJournalDansLArchiveNEstPasRestaure) {
  write_all(dir.file("src/W_ANTI28.WDO"), std::string(8192, 'r'));
  clsZip z;
  ASSERT_EQ(z.FileAdd(dir.file("src/a.wdo"), 0), 1);
  ASSERT_EQ(z.FileAdd(dir.file("src/W_ANTI28.WDO"), 0), 1);
  ajoute_fichiers_de_base(z);
  const std::string avec_anneau = dir.file("QziSav-1704251838.zip");
  ASSERT_TRUE(z.WriteZip(avec_anneau, true));
  clsZip zip;
  std::string message;
  ASSERT_TRUE(restauration::restaure(zip, avec_anneau, donnees + "/", message)) << message;
  std::map<std::string, std::string> attendu = kFichiersDeBase;
  attendu["a.wdo"] = "nouveau a";
  EXPECT_EQ(arbre(donnees), attendu);
}

using zip_essai::archive_python;

// Every restored file, the folder's secret too, is read and written by the group the posts share
// (one left 0600 by an older version included); none of the restored folder is left open to the
// machine's other users.
TEST_F(RestaurationTest, LesFichiersRestauresSontAuGroupeEtAucunNEstLisibleParLesAutres) {
  namespace fs = std::filesystem;
  const mode_t avant_masque = ::umask(sys::masque_creation);
  fs::permissions(donnees + "/a.wdo", fs::perms::owner_read | fs::perms::owner_write);
  clsZip zip;
  std::string message;
  const bool fait = restauration::restaure(zip, archive, donnees + "/", message);
  ::umask(avant_masque);
  ASSERT_TRUE(fait) << message;
  EXPECT_EQ(read_all(donnees + "/a.wdo"), "nouveau a");
  for (const char* f : {"/a.wdo", "/sous/b.wdo"})  // replaced, new
    EXPECT_EQ(fs::status(donnees + f).permissions(), static_cast<fs::perms>(0660)) << f;
  EXPECT_EQ(fs::status(donnees + "/sous").permissions() & fs::perms::others_all, fs::perms::none);
}

// Every damaged archive is refused before anything is written: the data folder, its parent and
// the folder outside are as they were.
TEST_F(RestaurationTest, UneArchiveAbimeeNeRestaureRien) {
  std::string image = read_all(archive);
  image[36] = static_cast<char>(image[36] ^ 0x5A);  // inside the first entry's data
  write_all(dir.file("abimee.zip"), image);
  write_all(dir.file("coupee.zip"), read_all(archive).substr(0, 60));
  const std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> pieges = {
      {"remonte.zip", {{"a.wdo", "1"}, {"../dehors/x.wdo", "2"}}},
      {"absolu.zip", {{"a.wdo", "1"}, {"/" + dir.file("dehors/x.wdo").substr(1), "2"}}},
      {"nul.zip", {{"a.wdo", "1"}, {"b.wdo\1.txt", "2"}}},
      {"jumeaux.zip", {{"w_cai028.wdo", "2 tickets"}, {"W_CAI028.WDO", "3 tickets"}}},
      // Folder twins at any level: two folders where the programs look for one.
      {"dossiers_jumeaux.zip", {{"Images/a.gif", "1"}, {"images/b.gif", "2"}}},
      {"jumeaux_profonds.zip", {{"sous/Images/a.gif", "1"}, {"sous/images/b.gif", "2"}}},
      {"fichier_et_dossier.zip", {{"Bilan", "1"}, {"bilan/b.wdo", "2"}}},
  };
  for (const auto& [nom, entrees] : pieges) archive_python(dir.file(nom), avec_base(entrees));
  std::filesystem::create_directories(dir.file("dehors"));
  for (const std::string a : {"abimee.zip", "coupee.zip", "remonte.zip", "absolu.zip", "nul.zip", "jumeaux.zip",
                              "dossiers_jumeaux.zip", "jumeaux_profonds.zip", "fichier_et_dossier.zip"}) {
    clsZip zip;
    std::string message;
    EXPECT_FALSE(restauration::restaure(zip, dir.file(a), donnees, message)) << a;
    EXPECT_NE(message.find("Aucune donnée n'a été restaurée"), std::string::npos) << message;
    EXPECT_EQ(arbre(donnees), avant) << a;
    EXPECT_TRUE(std::filesystem::is_empty(dir.file("dehors"))) << a;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
      const std::string n = e.path().filename().string();
      EXPECT_FALSE(n.starts_with(".donnees") || n.starts_with("donnees.avant")) << a << " " << n;
    }
  }
}

uint32_t lu32_test(const std::string& s, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[at + static_cast<size_t>(i)]);
  return v;
}
void ecrit16_test(std::string& s, size_t at, uint32_t v) {
  s[at] = static_cast<char>(v & 0xFF);
  s[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}

// Records that say other things than each other, or an archive that is not a data folder's: the
// end record counting none, or one entry less than the directory holds; a name of the directory
// that differs from its local header; an entry that is a symbolic link; the parameter file
// missing. Each is refused with its reason, nothing written.
TEST_F(RestaurationTest, DesEnregistrementsQuiSeContredisentNeRestaurentRien) {
  const std::string saine = read_all(archive);
  const size_t fin = saine.rfind(std::string("PK\x05\x06", 4));
  ASSERT_NE(fin, std::string::npos);
  const size_t central = lu32_test(saine, fin + 16);
  const auto compte = [&](uint32_t n) {
    std::string a = saine;
    ecrit16_test(a, fin + 8, n);
    ecrit16_test(a, fin + 10, n);
    return a;
  };
  const uint32_t n = static_cast<unsigned char>(saine[fin + 10]);
  std::string nom = saine;
  ASSERT_EQ(nom.substr(central + 46, 5), "a.wdo");
  nom[central + 46] = 'e';
  std::string lien = saine;
  ecrit16_test(lien, central + 4, (3u << 8) | 20u);
  ecrit16_test(lien, central + 40, 0120777);
  const std::string sans_parametres = dir.file("sans.zip");
  {
    clsZip z;
    ASSERT_EQ(z.FileAdd(dir.file("src/a.wdo"), 0), 1);
    ASSERT_EQ(z.FileAdd(dir.file("src/W_CAI028.WDO"), 0), 1);
    ASSERT_EQ(z.FileAdd(dir.file("src/W_CSIS28.WDO"), 0), 1);
    ASSERT_TRUE(z.WriteZip(sans_parametres, true));
  }
  const struct {
    const char* cas;
    std::string octets;
    std::string raison;
  } cas[] = {
      // Refused at the opening, which raises the archive's own error.
      {"aucune entrée", compte(0), ""},
      {"une entrée de moins", compte(n - 1), ""},
      {"un nom changé", nom, "est endommagée"},
      {"un lien", lien, "est endommagée"},
      {"sans fichier de paramètres", read_all(sans_parametres), "il y manque le fichier w_cai020.wdo"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    write_all(dir.file("essai.zip"), c.octets);
    clsZip zip;
    std::string message;
    EXPECT_FALSE(restauration::restaure(zip, dir.file("essai.zip"), donnees, message));
    EXPECT_NE(message.find(c.raison), std::string::npos) << message;
    EXPECT_NE(message.find("Aucune donnée n'a été restaurée"), std::string::npos) << message;
    EXPECT_EQ(arbre(donnees), avant);
  }
}

// An archive written with lower-cased names restores over the folder's own spelling, one file
// each; every restored file, the secret once left private too, is the group's as the programs make it.
TEST_F(RestaurationTest, UneAncienneArchiveEnMinusculesRetrouveLesNoms) {
  archive_python(dir.file("QziSav-1704251900.zip"),
                 avec_base({{"w_cai028.wdo", "2 tickets"}, {"wsecret.wdo", "cle"}, {"sous/b.wdo", "b"}}));
  std::filesystem::remove_all(donnees);
  std::filesystem::create_directories(donnees + "/Sous");
  write_all(donnees + "/W_CAI028.WDO", "3 tickets");
  write_all(donnees + "/WSECRET.WDO", "cle");
  ASSERT_EQ(::chmod((donnees + "/WSECRET.WDO").c_str(), 0600), 0);
  clsZip zip;
  std::string message;
  ASSERT_TRUE(restauration::restaure(zip, dir.file("QziSav-1704251900.zip"), donnees, message)) << message;
  EXPECT_EQ(arbre(donnees), (std::map<std::string, std::string>{{"Sous/b.wdo", "b"},
                                                                {"W_CAI028.WDO", "2 tickets"},
                                                                {"WSECRET.WDO", "cle"},
                                                                {"w_cai020.wdo", "parametres"},
                                                                {"W_CSIS28.WDO", "complement"}}));
  EXPECT_EQ(std::filesystem::status(donnees + "/WSECRET.WDO").permissions() & std::filesystem::perms::all,
            static_cast<std::filesystem::perms>(0660));
}

// The folder's secret comes back into a folder that lost it with the one mode its creation gives,
// whatever the mask of the program that made it.
TEST_F(RestaurationTest, LaCleRestaureeALeModeDeSaCreation) {
  namespace fs = std::filesystem;
  testsupport::TempDir neuf;
  const std::string avant_dossier = g.chemin_donnees;
  g.chemin_donnees = neuf.path();
  const mode_t avant_masque = ::umask(022);
  const bool creee = Modclclry::prepare_cle(true);
  ::umask(avant_masque);
  g.chemin_donnees = avant_dossier;
  ASSERT_TRUE(creee) << Modclclry::erreur();
  const std::string cle = neuf.file(protection::nom_fichier_cle);
  const fs::perms a_la_creation = fs::status(cle).permissions() & fs::perms::all;
  EXPECT_EQ(a_la_creation, static_cast<fs::perms>(protection::mode_fichier_cle));
  EXPECT_EQ(a_la_creation & fs::perms::others_all, fs::perms::none);

  archive_python(dir.file("QziSav-2601011200.zip"), avec_base({{protection::nom_fichier_cle, "cle"}}));
  fs::remove(donnees + "/" + protection::nom_fichier_cle);
  clsZip zip;
  std::string message;
  ASSERT_TRUE(restauration::restaure(zip, dir.file("QziSav-2601011200.zip"), donnees + "/", message)) << message;
  EXPECT_EQ(read_all(donnees + "/" + protection::nom_fichier_cle), "cle");
  EXPECT_EQ(fs::status(donnees + "/" + protection::nom_fichier_cle).permissions() & fs::perms::all, a_la_creation);
}

TEST_F(RestaurationTest, TueNImporteQuandLeDossierEstLAncienOuLeNouveau) {
  testsupport::tue_au_hasard(
      12, 106, 0, 6000, [this] { prepare(); },
      [this] {
        clsZip zip;
        std::string message;
        restauration::restaure(zip, archive, donnees, message);
      },
      [this] {
        const auto trouve = arbre(donnees);
        EXPECT_TRUE(trouve == avant || trouve == apres);
      });
}

// A shop's folder whose store numbered tickets 1 to `jusqu_a`, each on one line of its journal,
// closed up to `cloture`.
void vend_jusqu_a(const std::string& dossier, long jusqu_a, const std::string& cloture) {
  g.chemin_donnees = dossier + "/";
  CAIS_INI::ferme_parametres();
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(5, cloture));
  CAIS_INI::ferme_parametres();
  while (Modclclry::numero_document_prevu() <= jusqu_a) ASSERT_GT(Modclclry::numero_document_suivant(), 0);
  testsupport::ecrit_journal_annee(g.chemin_donnees, jusqu_a, 10,
                                   [](long k, enr_journal_ventes& l) { l.num_ticket = static_cast<int32_t>(k); });
  g.chemin_donnees.clear();
}

// The folder `dossier` with tickets 1 to 35 closed on 04-03-2024, saved in `archive`; then tickets
// 36 to 40 and their Z of 05-03-2024.
void sauve_puis_vend(const std::string& dossier, const std::string& archive) {
  std::filesystem::create_directories(dossier);
  ASSERT_NO_FATAL_FAILURE(vend_jusqu_a(dossier, 35, "04-03-2024"));
  clsZip z;
  for (const auto& e : std::filesystem::directory_iterator(dossier)) ASSERT_EQ(z.FileAdd(e.path().string(), 0), 1);
  ASSERT_TRUE(z.WriteZip(archive, true));
  ASSERT_NO_FATAL_FAILURE(vend_jusqu_a(dossier, 40, "05-03-2024"));
}

// An archive older than the folder's last sales: the folder set aside keeps tickets 36 to 40 and
// a Z the archive lacks. The restore names them; the restored folder goes on numbering at 41 and
// its event journal names the range. Restored once more, the same archive finds nothing more set
// aside, and the numbering still goes on at 41: no number is given twice.
TEST_F(RestaurationTest, UneArchiveAnterieureAuDernierZNeRedonneAucunNumero) {
  const std::string caisse = dir.file("caisse"), ancienne = dir.file("QziSav-2403041900.zip");
  ASSERT_NO_FATAL_FAILURE(sauve_puis_vend(caisse, ancienne));
  struct Cas {
    const char* nom;
    std::string message;    // "" : nothing set aside beyond the archive
    std::string evenement;  // the start of the restored folder's last event
  } cas[] = {
      {"tickets and a Z set aside",
       ", garde ce que l'archive ne contient pas : les tickets N° 00036 à 00040 et la clôture Z du 05-03-2024. "
       "Les tickets reprennent au N° 00041.",
       "M9Restauration : tickets 00036 à 00040 et Z du 05-03-2024 restés dans caisse.avant-restauration-"},
      {"the same archive again", "", "M9Restauration : numérotation reprise après le N° 00040"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    clsZip zip;
    std::string message;
    ASSERT_TRUE(restauration::restaure(zip, ancienne, caisse, message)) << message;
    if (c.message.empty()) {
      EXPECT_EQ(message, "");
    } else {
      // The date it names is the end of the name of the folder set aside.
      const std::string prefixe =
          "Le dossier de vos données d'avant, mis de côté à côté du dossier restauré sous la date ";
      ASSERT_TRUE(txt::starts_with(message, prefixe)) << message;
      const std::string date = message.substr(prefixe.size(), message.find(',', prefixe.size()) - prefixe.size());
      EXPECT_TRUE(std::filesystem::is_directory(dir.file("caisse.avant-restauration-" + date))) << date;
      EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
    g.chemin_donnees = caisse + "/";
    EXPECT_EQ(Modclclry::numero_document_prevu(), 41);
    ASSERT_TRUE(Modclclry::ouvre_journal_evenements());
    const std::string e = Modclclry::lit_entree_journal("0");
    Modclclry::ferme_journal();
    EXPECT_TRUE(txt::starts_with(txt::left(e, 2) + txt::mid(e, 15), c.evenement)) << e;
    g.chemin_donnees.clear();
  }
}

// Killed at any moment of that restore, the folder goes on numbering at 41: it is the old one,
// or the restored one whose numbering was raised before it took the old one's place.
TEST_F(RestaurationTest, TueeLaRestaurationAnterieureNeRedonneAucunNumero) {
  const std::string modele = dir.file("modele"), poste = dir.file("poste"), caisse = poste + "/caisse";
  const std::string ancienne = dir.file("QziSav-2403041900.zip");
  ASSERT_NO_FATAL_FAILURE(sauve_puis_vend(modele, ancienne));
  testsupport::tue_au_hasard(
      12, 263, 0, 60000,
      [&] {
        std::filesystem::remove_all(poste);
        std::filesystem::create_directories(poste);
        std::filesystem::copy(modele, caisse, std::filesystem::copy_options::recursive);
      },
      [&] {
        clsZip zip;
        std::string message;
        restauration::restaure(zip, ancienne, caisse, message);
      },
      [&] {
        g.chemin_donnees = caisse + "/";
        EXPECT_EQ(Modclclry::numero_document_prevu(), 41);
        g.chemin_donnees.clear();
      });
}

}  // namespace
