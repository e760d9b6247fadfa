// The ZIP archive class, writing side: the bytes of an archive, the names, the pending list,
// the two ways of writing, the deflate by blocks of large files and the ZIP64 fields, and the
// failures (missing or
// locked files, a full medium, a file gone before it is copied). Every archive of one entry or
// more is also read by Info-ZIP's unzip and Python's zipfile.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "backup/zip/clsZip.h"
#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "platform/sys/files.h"
#include "tests/support/tempdir.h"

namespace {

using testsupport::read_all;
using testsupport::write_all;

std::string octets(std::initializer_list<int> v) {
  std::string s;
  for (int b : v) s.push_back(static_cast<char>(b));
  return s;
}

uint32_t le16(const std::string& s, size_t at) {
  return static_cast<uint8_t>(s[at]) | (static_cast<uint8_t>(s[at + 1]) << 8);
}

uint32_t le32(const std::string& s, size_t at) { return le16(s, at) | (le16(s, at + 2) << 16); }

uint32_t crc_de(const std::string& s) {
  return static_cast<uint32_t>(crc32(0L, reinterpret_cast<const Bytef*>(s.data()), static_cast<uInt>(s.size())));
}

// 25-04-2017 18:37:42, local time.
const std::tm kMoment = [] {
  std::tm t{};
  t.tm_year = 117;
  t.tm_mon = 3;
  t.tm_mday = 25;
  t.tm_hour = 18;
  t.tm_min = 37;
  t.tm_sec = 42;
  return t;
}();

std::string sortie_de(const std::string& commande) {
  std::string out;
  if (FILE* p = ::popen(commande.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    ::pclose(p);
  }
  return out;
}

// unzip -t and Python's testzip both accept the archive.
void lu_par_les_outils(const std::string& archive) {
  EXPECT_EQ(std::system(("unzip -tq '" + archive + "' >/dev/null 2>&1").c_str()), 0) << "unzip -t " << archive;
  EXPECT_EQ(sortie_de("python3 -c 'import sys,zipfile; print(zipfile.ZipFile(sys.argv[1]).testzip())' '" +
                      archive + "' 2>&1"),
            "None\n")
      << "zipfile " << archive;
}

struct Evenements {
  std::vector<std::tuple<std::string, long, std::string>> fichiers;  // FileZipErr
  std::vector<std::pair<int, std::string>> erreurs;                   // ZipError
  std::vector<std::string> statuts;
  std::vector<std::string> echecs;
  int boucles = 0;
};

class ZipTest : public ::testing::Test {
 protected:
  testsupport::TempDir dir;
  clsZip zip;
  Evenements ev;

  void SetUp() override {
    g = Globals{};
    zip.FileZipErr = [this](const std::string& p, long n, const std::string& t) { ev.fichiers.emplace_back(p, n, t); };
    zip.ZipError = [this](int n, const std::string& t, bool&) { ev.erreurs.emplace_back(n, t); };
    zip.Status = [this](const std::string& t) { ev.statuts.push_back(t); };
    zip.EchecEcriture = [this](const std::string& t) { ev.echecs.push_back(t); };
    zip.BoucleEvenements = [this] { ++ev.boucles; };
  }

  std::string fichier(const std::string& nom, const std::string& contenu) {
    const std::string p = dir.file(nom);
    std::filesystem::create_directories(std::filesystem::path(p).parent_path());
    write_all(p, contenu);
    EXPECT_TRUE(sys::set_modified(p, kMoment));
    return p;
  }
};

TEST_F(ZipTest, UnFichierDonneLArchiveAttendueOctetParOctet) {
  ASSERT_EQ(zip.FileAdd(fichier("a.txt", "abc")), 1);
  EXPECT_EQ(zip.FileName(1), "a.txt");
  EXPECT_EQ(zip.SizeUncompressed(1), 3);
  EXPECT_EQ(zip.SizeCompressed(1), 5);
  const std::string archive = dir.file("un.zip");
  ASSERT_TRUE(zip.WriteZip(archive, false));
  EXPECT_EQ(zip.FileCount(), 0);
  const std::string z = read_all(archive);
  ASSERT_EQ(z.size(), 113u);
  EXPECT_EQ(z.substr(0, 40), octets({0x50, 0x4B, 0x03, 0x04, 0x14, 0, 0, 0, 0x08, 0, 0xB5, 0x94, 0x99, 0x4A, 0xC2,
                                     0x41, 0x24, 0x35, 5, 0, 0, 0, 3, 0, 0, 0, 5, 0, 0, 0}) +
                                 "a.txt" + octets({0x4B, 0x4C, 0x4A, 0x06, 0x00}));
  EXPECT_EQ(z.substr(40, 51), octets({0x50, 0x4B, 0x01, 0x02, 0x14, 0, 0x14, 0, 0, 0, 0x08, 0, 0xB5, 0x94, 0x99, 0x4A,
                                      0xC2, 0x41, 0x24, 0x35, 5, 0, 0, 0, 3, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0x20, 0,
                                      0, 0, 0, 0, 0, 0, 0, 0}) +
                                  "a.txt");
  EXPECT_EQ(z.substr(91), octets({0x50, 0x4B, 0x05, 0x06, 0, 0, 0, 0, 1, 0, 1, 0, 0x33, 0, 0, 0, 0x28, 0, 0, 0, 0, 0}));
  lu_par_les_outils(archive);
}

TEST_F(ZipTest, FichierVideCommentaireEtOrdreDeTroisFichiers) {
  zip.FileAdd(fichier("vide.txt", ""));
  zip.FileAdd(fichier("b.txt", "bbbb"));
  zip.FileAdd(fichier("c.txt", "cc"));
  zip.Comment("Sauvegard\xC3\xA9");  // 10 characters
  const std::string archive = dir.file("trois.zip");
  ASSERT_TRUE(zip.WriteZip(archive, false));
  const std::string z = read_all(archive);
  // The empty file: method 8, CRC 0, sizes 2 and 0, the empty deflate stream.
  EXPECT_EQ(le16(z, 8), 8u);
  EXPECT_EQ(le32(z, 14), 0u);
  EXPECT_EQ(le32(z, 18), 2u);
  EXPECT_EQ(le32(z, 22), 0u);
  EXPECT_EQ(z.substr(30 + 8, 2), octets({0x03, 0x00}));
  // The end record, its comment in Windows-1252 after it.
  const size_t fin = z.size() - 22 - 10;
  EXPECT_EQ(le32(z, fin), 0x06054B50u);
  EXPECT_EQ(le16(z, fin + 8), 3u);
  EXPECT_EQ(le16(z, fin + 10), 3u);
  EXPECT_EQ(le16(z, fin + 20), 10u);
  EXPECT_EQ(z.substr(fin + 22), "Sauvegard\xE9");
  // Central records in the order queued, pointing at their local headers, the first at 0.
  size_t c = le32(z, fin + 16);
  std::vector<std::string> noms;
  std::vector<uint32_t> positions;
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(le32(z, c), 0x02014B50u);
    const uint32_t n = le16(z, c + 28);
    noms.push_back(z.substr(c + 46, n));
    positions.push_back(le32(z, c + 42));
    EXPECT_EQ(z.substr(positions.back() + 30, n), noms.back());
    c += 46 + n;
  }
  EXPECT_EQ(noms, (std::vector<std::string>{"vide.txt", "b.txt", "c.txt"}));
  EXPECT_EQ(positions[0], 0u);
  EXPECT_LT(positions[0], positions[1]);
  EXPECT_LT(positions[1], positions[2]);
  EXPECT_EQ(c, fin);
  lu_par_les_outils(archive);
}

TEST_F(ZipTest, LesNomsPassentParWindows1252EtLesTrenteHuitPaires) {
  const struct {
    const char* nom;
    std::string stocke;
  } cas[] = {
      {"\xC3\xA9.txt", octets({0x82, '.', 't', 'x', 't'})},  // é
      {"\xC3\xB6", octets({148})},                            // ö
      {"\xC3\xB7", octets({246})},                            // ÷
      {"\xC2\xBA", octets({167})},                            // º
      {"\xC2\xA7", octets({21})},                             // §
      {"\xC3\xB2.txt", octets({0xF2, '.', 't', 'x', 't'})},  // ò, not in the table
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(clsZip::convertit_nom(cp1252::encode(c.nom), true), c.stocke);
    EXPECT_EQ(cp1252::decode(clsZip::convertit_nom(c.stocke, false)), c.nom);
    clsZip z;
    ASSERT_EQ(z.FileAdd(fichier(c.nom, "x")), 1);
    const std::string archive = dir.file("noms.zip");
    ASSERT_TRUE(z.WriteZip(archive, true));
    const std::string image = read_all(archive);
    EXPECT_EQ(image.substr(30, le16(image, 26)), c.stocke);
    lu_par_les_outils(archive);
  }
  // Python reads the names as code page 437: é comes back as é.
  EXPECT_EQ(sortie_de("python3 -c 'import sys,zipfile; sys.stdout.buffer.write(zipfile.ZipFile(sys.argv[1])"
                      ".namelist()[0].encode())' '" +
                      dir.file("noms.zip") + "'"),
            "\xE2\x89\xA5.txt");  // ò is kept as Windows-1252 242, which code page 437 reads as ≥
  clsZip z;
  z.FileAdd(dir.file("\xC3\xA9.txt"));
  z.WriteZip(dir.file("e.zip"), true);
  EXPECT_EQ(sortie_de("python3 -c 'import sys,zipfile; sys.stdout.buffer.write(zipfile.ZipFile(sys.argv[1])"
                      ".namelist()[0].encode())' '" +
                      dir.file("e.zip") + "'"),
            "\xC3\xA9.txt");
}

TEST_F(ZipTest, FileAddUnFichierUnMotifOuUneErreur) {
  // A missing file.
  EXPECT_EQ(zip.FileAdd(dir.file("absent.txt")), 0);
  ASSERT_EQ(ev.fichiers.size(), 1u);
  EXPECT_EQ(ev.fichiers[0], std::make_tuple(dir.file("absent.txt"), 10L,
                                            std::string("Ce fichier n'existe pas (n° erreur zip)")));
  // "*.*" on an empty folder.
  std::filesystem::create_directories(dir.file("vide"));
  EXPECT_EQ(zip.FileAdd(dir.file("vide/*.*"), 0, true), 0);
  EXPECT_EQ(ev.statuts, std::vector<std::string>{"Association Chemin, filtre inaccessible"});
  // "*.wdo" with recursion: every folder, any case, nothing else.
  fichier("d/a.wdo", "1");
  fichier("d/b.txt", "2");
  fichier("d/s1/C.WDO", "3");
  fichier("d/s1/s2/d.wdo", "4");
  fichier("d/s1/s2/e.wdox", "5");
  EXPECT_EQ(zip.FileAdd(dir.file("d/*.wdo"), 0, true), 3);
  EXPECT_EQ(zip.FileAdd(dir.file("d/*.wdo"), 0, false), 1);
  EXPECT_EQ(zip.FileAdd(dir.file("d/*.*"), 0, true), 5);
  EXPECT_EQ(zip.FileCount(), 9);
  EXPECT_EQ(zip.FileName(2), "C.WDO");
  // FileDel out of range changes nothing; 1 on a one-entry list empties it.
  EXPECT_FALSE(zip.FileDel(0));
  EXPECT_FALSE(zip.FileDel(10));
  EXPECT_EQ(zip.FileCount(), 9);
  EXPECT_TRUE(zip.FileDel(2));
  EXPECT_EQ(zip.FileName(2), "d.wdo");
  clsZip seul;
  seul.FileAdd(dir.file("d/a.wdo"));
  EXPECT_TRUE(seul.FileDel(1));
  EXPECT_EQ(seul.FileCount(), 0);
  EXPECT_EQ(seul.FileName(1), "");
}

TEST_F(ZipTest, PathChoiceDonneLeNomStocke) {
  fichier("work/sub/a.txt", "a");
  const std::string ailleurs = fichier("autre/b.txt", "b");
  const auto avant = std::filesystem::current_path();
  std::filesystem::current_path(dir.file("work"));
  const struct {
    std::string chemin;
    int choix;
    std::string nom;
  } cas[] = {
      {"sub/a.txt", 2, "sub/a.txt"},
      {dir.file("work/sub/a.txt"), 2, "sub/a.txt"},
      {ailleurs, 2, ailleurs.substr(1)},  // the full path, without its leading "/"
      {ailleurs, 1, ailleurs.substr(1)},
      {ailleurs, 0, "b.txt"},
      {ailleurs, 7, "b.txt"},
  };
  for (const auto& c : cas) {
    clsZip z;
    ASSERT_EQ(z.FileAdd(c.chemin, c.choix), 1) << c.chemin;
    EXPECT_EQ(z.FileName(1), c.nom) << c.chemin << " " << c.choix;
  }
  clsZip z;
  z.FileAdd("sub/a.txt", 2);
  z.FileAdd(ailleurs, 1);
  const std::string archive = dir.file("chemins.zip");
  ASSERT_TRUE(z.WriteZip(archive, false));
  std::filesystem::current_path(avant);
  lu_par_les_outils(archive);
}

TEST_F(ZipTest, UnFichierVerrouilleAttendPuisEstExclu) {
  const std::string journal = fichier("journal.wdo", std::string(100, 'j'));
  recfile::File autre(journal, 10);
  zip.limites.attente_verrou_ms = 50;
  {
    auto verrou = autre.lock();
    ASSERT_TRUE(verrou.owns());
    zip.FileAdd(fichier("a.txt", "abc"));
    EXPECT_EQ(zip.FileAdd(journal), 0);
  }
  EXPECT_EQ(zip.FileCount(), 1);
  ASSERT_EQ(ev.fichiers.size(), 1u);
  EXPECT_EQ(ev.fichiers[0], std::make_tuple(journal, 70L,
                                            std::string("Violation de Partage, le fichier a été exclus du traitement")));
  // An append that ends within the wait: the file goes in whole, after it.
  zip.limites.attente_verrou_ms = 5000;
  std::atomic<bool> pris{false};
  std::thread poste([&] {
    auto verrou = autre.lock();
    pris = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    autre.write(11, std::string(10, 'k'));
  });
  while (!pris) std::this_thread::yield();
  EXPECT_EQ(zip.FileAdd(journal), 1);
  poste.join();
  EXPECT_EQ(zip.SizeUncompressed(2), 110);
}

TEST_F(ZipTest, NiveauxDeCompressionEtCrcExclu) {
  const std::string a = fichier("a.txt", "abc");
  zip.LevelCompression(0);
  zip.FileAdd(a);
  zip.LevelCompression(-1);
  zip.FileAdd(a, 0, false, true);
  const std::string archive = dir.file("niveaux.zip");
  ASSERT_TRUE(zip.WriteZip(archive, false));
  const std::string z = read_all(archive);
  // Level 0: one final stored block.
  EXPECT_EQ(z.substr(35, le32(z, 18)), octets({0x01, 0x03, 0x00, 0xFC, 0xFF}) + "abc");
  const size_t second = 35 + le32(z, 18);
  EXPECT_EQ(le32(z, second + 14), 0u);  // CRC excluded (readers then refuse the entry)
  EXPECT_EQ(z.substr(second + 35, le32(z, second + 18)), octets({0x4B, 0x4C, 0x4A, 0x06, 0x00}));
  // Level 10: every file excluded.
  zip.LevelCompression(10);
  fichier("n/x.txt", "x");
  fichier("n/y.txt", "y");
  EXPECT_EQ(zip.FileAdd(dir.file("n/*.txt")), 0);
  EXPECT_EQ(zip.FileCount(), 0);
  ASSERT_EQ(ev.fichiers.size(), 2u);
  EXPECT_EQ(std::get<1>(ev.fichiers[1]), 17);
  EXPECT_EQ(std::get<2>(ev.fichiers[1]), "Erreur non testée, le fichier a été exclus du traitement");
}

TEST_F(ZipTest, EcraserOuNonUneArchiveExistante) {
  const std::string archive = fichier("exist.zip", "ancienne");
  zip.FileAdd(fichier("a.txt", "abc"));
  EXPECT_FALSE(zip.WriteZip(archive, false));
  EXPECT_EQ(zip.FileCount(), 0);
  EXPECT_EQ(ev.fichiers.back(),
            std::make_tuple(archive, 11L,
                            std::string("Création -No Overwrite- du Zip abandonnée car le fichier existe déjà")));
  EXPECT_EQ(read_all(archive), "ancienne");
  zip.FileAdd(dir.file("a.txt"));
  EXPECT_EQ(zip.CreateZip(archive, false), 0);
  EXPECT_EQ(zip.FileCount(), 1);
  ASSERT_TRUE(zip.WriteZip(archive, true));
  const std::string z = read_all(archive);
  EXPECT_EQ(z.size(), 113u);
  EXPECT_EQ(le16(z, z.size() - 12), 1u);
  lu_par_les_outils(archive);
}

TEST_F(ZipTest, EntreeParEntreeDonneLesMemesOctetsQueToutDUnCoup) {
  fichier("p/1.txt", "un");
  fichier("p/2.txt", std::string(5000, 'd'));
  fichier("q/3.txt", "trois");
  fichier("q/4.txt", "");
  fichier("q/5.txt", "cinq cinq cinq");
  zip.Comment("commentaire");
  zip.FileAdd(dir.file("p/*.txt"));
  zip.FileAdd(dir.file("q/*.txt"));
  ASSERT_EQ(zip.FileCount(), 5);
  ASSERT_TRUE(zip.WriteZip(dir.file("tout.zip"), false));

  const long n = zip.CreateZip(dir.file("parts.zip"), false);
  ASSERT_NE(n, 0);
  EXPECT_EQ(zip.ybFileAdd(dir.file("p/*.txt"), 0, n), 2);
  EXPECT_EQ(zip.ybFileAdd(dir.file("q/*.txt"), 0, n), 3);
  EXPECT_FALSE(std::filesystem::exists(dir.file("parts.zip")));  // not there until whole
  ASSERT_TRUE(zip.WriteEndZip(n));
  EXPECT_EQ(zip.FileCount(), 0);
  EXPECT_EQ(read_all(dir.file("parts.zip")), read_all(dir.file("tout.zip")));
  lu_par_les_outils(dir.file("parts.zip"));
}

// The raw deflate stream `z` inflated, "" when it is not one whole stream.
std::string inflate_brut(const std::string& z) {
  z_stream zs{};
  if (inflateInit2(&zs, -15) != Z_OK) return {};
  std::string out;
  char buf[16384];
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(z.data()));
  zs.avail_in = static_cast<uInt>(z.size());
  int rc = Z_OK;
  while (rc == Z_OK) {
    zs.next_out = reinterpret_cast<Bytef*>(buf);
    zs.avail_out = sizeof buf;
    rc = inflate(&zs, Z_NO_FLUSH);
    out.append(buf, sizeof buf - zs.avail_out);
  }
  inflateEnd(&zs);
  return rc == Z_STREAM_END ? out : std::string();
}

// A file over the compression limit is deflated block by block while the archive is written,
// without a word: its local header is completed afterwards with what was read, the grown file
// included, and the entry is the same deflate stream in both records.
TEST_F(ZipTest, UnGrosFichierEstCompresseParBlocsALEcriture) {
  std::string gros;
  for (int i = 0; i < 20000; ++i) gros.push_back(static_cast<char>(i * 7 % 251));
  const std::string chemin = fichier("gros.bin", gros);
  zip.limites.taille_compression = 1000;
  zip.limites.morceau_copie = 1024;
  zip.FileAdd(fichier("petit.txt", "petit"));
  ASSERT_EQ(zip.FileAdd(chemin), 1);
  EXPECT_TRUE(ev.fichiers.empty());
  // The file grows after it was queued: the archive carries what was read.
  gros += "fin";
  write_all(chemin, gros);
  const std::string archive = dir.file("gros.zip");
  ev.boucles = 0;
  ASSERT_TRUE(zip.WriteZip(archive, false));
  EXPECT_GE(ev.boucles, 20);  // one pause a block
  const std::string z = read_all(archive);
  const size_t local = 30 + 9 + le32(z, 18);                // after "petit.txt"
  const size_t central = le32(z, z.size() - 6) + 46 + 9;
  const uint32_t compresse = le32(z, local + 18);
  EXPECT_LT(compresse, gros.size());
  for (size_t commun : {local + 6, central + 8}) {
    EXPECT_EQ(le16(z, commun + 2), 8u);  // method
    EXPECT_EQ(le32(z, commun + 8), crc_de(gros));
    EXPECT_EQ(le32(z, commun + 12), compresse);
    EXPECT_EQ(le32(z, commun + 16), gros.size());
  }
  EXPECT_EQ(inflate_brut(z.substr(local + 30 + 8, compresse)), gros);
  lu_par_les_outils(archive);
}

// A sparse file of 4 GiB and a little more: deflated in blocks, its entry carries the ZIP64 sizes
// in its local header and its central record; Info-ZIP's unzip tests it whole. Out of the
// default run (4 GiB deflated and inflated three times, 15 to 30 s): the CTest entry
// test_backup_zip64 of a build configured with -DCAISSE_TESTS_LONGS=ON, or
// tests_backup --gtest_also_run_disabled_tests --gtest_filter='ZipTest.DISABLED_*'.
TEST_F(ZipTest, DISABLED_UnFichierDePlusDe4GoPrendLesTaillesZip64) {
  const std::string creux = dir.file("creux.bin");
  const uint64_t taille = (4ull << 30) + 12345;
  {
    std::ofstream(creux, std::ios::binary).put('d');
    std::filesystem::resize_file(creux, taille - 3);
    std::ofstream(creux, std::ios::binary | std::ios::app) << "fin";
  }
  zip.LevelCompression(1);
  ASSERT_EQ(zip.FileAdd(creux), 1);
  ASSERT_EQ(zip.FileAdd(fichier("apres.txt", "apres")), 1);
  const std::string archive = dir.file("grande.zip");
  ASSERT_TRUE(zip.WriteZip(archive, false)) << testing::PrintToString(ev.erreurs);
  const std::string z = read_all(archive);
  auto le64 = [&](size_t at) { return uint64_t{le32(z, at)} | (uint64_t{le32(z, at + 4)} << 32); };
  EXPECT_EQ(le16(z, 4), 45u);  // version needed
  EXPECT_EQ(le32(z, 18), 0xFFFFFFFFu);
  EXPECT_EQ(le32(z, 22), 0xFFFFFFFFu);
  ASSERT_EQ(le16(z, 28), 20u);  // its extra field: tag 1, 16 bytes
  const size_t extra = 30 + le16(z, 26);
  EXPECT_EQ(le16(z, extra), 1u);
  EXPECT_EQ(le64(extra + 4), taille);
  const uint64_t compresse = le64(extra + 12);
  ASSERT_EQ(le32(z, extra + 20 + compresse), 0x04034B50u);  // the next local header
  const size_t central = le32(z, z.size() - 6);
  ASSERT_EQ(le32(z, central), 0x02014B50u);
  EXPECT_EQ(le32(z, central + 20), 0xFFFFFFFFu);
  EXPECT_EQ(le32(z, central + 24), 0xFFFFFFFFu);
  EXPECT_EQ(le64(central + 46 + 9 + 4), taille);
  EXPECT_EQ(le64(central + 46 + 9 + 12), compresse);
  // Python's zipfile would take as long again: unzip alone reads it here, and this class's reader
  // as a backup's read-back does.
  EXPECT_EQ(std::system(("unzip -tq '" + archive + "' >/dev/null 2>&1").c_str()), 0) << "unzip -t " << archive;
  clsZip lecteur;
  ASSERT_TRUE(lecteur.ZipOpen(archive));
  ASSERT_EQ(lecteur.inFileCount(), 2);
  EXPECT_EQ(static_cast<uint64_t>(lecteur.FileUncompressedSize(1)), taille);
  EXPECT_EQ(static_cast<uint64_t>(lecteur.FileCompressedSize(1)), compresse);
  EXPECT_TRUE(lecteur.TestAllFiles());
}

// More entries than the end record's 16-bit count: the ZIP64 end record and its locator carry
// the count, and the end record points to them. Out of the default run (65 536 files, about 15 s):
// tests_backup --gtest_also_run_disabled_tests --gtest_filter='ZipTest.DISABLED_*'.
TEST_F(ZipTest, DISABLED_PlusDe65534EntreesPrennentLaFinZip64) {
  constexpr long nombre = 65536;
  const std::string p = dir.file("n");
  std::filesystem::create_directories(p);
  for (long k = 0; k < nombre; ++k) write_all(p + "/" + std::to_string(k), "x");
  ASSERT_EQ(zip.FileAdd(p + "/*"), nombre);
  const std::string archive = dir.file("nombreuse.zip");
  ASSERT_TRUE(zip.WriteZip(archive, false));
  const std::string z = read_all(archive);
  auto le64 = [&](size_t at) { return uint64_t{le32(z, at)} | (uint64_t{le32(z, at + 4)} << 32); };
  const size_t fin = z.size() - 22;
  ASSERT_EQ(le32(z, fin), 0x06054B50u);
  EXPECT_EQ(le16(z, fin + 8), 0xFFFFu);
  EXPECT_EQ(le16(z, fin + 10), 0xFFFFu);
  ASSERT_EQ(le32(z, fin - 20), 0x07064B50u);
  const uint64_t fin_64 = le64(fin - 12);
  ASSERT_EQ(le32(z, fin_64), 0x06064B50u);
  EXPECT_EQ(le64(fin_64 + 24), static_cast<uint64_t>(nombre));
  EXPECT_EQ(le64(fin_64 + 32), static_cast<uint64_t>(nombre));
  EXPECT_EQ(le64(fin_64 + 48), uint64_t{le32(z, fin + 16)});  // the central directory's offset
  lu_par_les_outils(archive);
  clsZip lecteur;
  ASSERT_TRUE(lecteur.ZipOpen(archive));
  EXPECT_EQ(lecteur.inFileCount(), nombre);
  EXPECT_TRUE(lecteur.TestAllFiles());
}

TEST_F(ZipTest, UnFichierDisparuAvantLaCopieLaisseUneArchiveLisibleEtFaux) {
  zip.limites.taille_compression = 10;
  const std::string gros = fichier("gros.bin", std::string(100, 'g'));
  zip.FileAdd(fichier("a.txt", "abc"));
  zip.FileAdd(gros);
  std::filesystem::remove(gros);
  const std::string archive = dir.file("partielle.zip");
  EXPECT_FALSE(zip.WriteZip(archive, false));
  EXPECT_EQ(ev.erreurs, (std::vector<std::pair<int, std::string>>{
                            {16, "Le fichier " + gros + " n'est pas ou plus accessible !"}}));
  EXPECT_TRUE(ev.echecs.empty());
  EXPECT_EQ(g.zip_echec_ecriture, 0);
  const std::string z = read_all(archive);
  EXPECT_EQ(le32(z, 40 + 18), 0u);  // the second entry: no bytes, so no CRC
  lu_par_les_outils(archive);
}

TEST_F(ZipTest, UnEchecDEcritureGardeLArchivePrecedente) {
  const std::string ancienne = std::string(300, 'z');
  const std::string archive = fichier("sauve.zip", ancienne);
  zip.FileAdd(fichier("a.txt", std::string(20000, 'a') + "b"));
  std::mt19937 hasard(7);
  std::string bruit;
  for (int i = 0; i < 30000; ++i) bruit.push_back(static_cast<char>(hasard()));
  zip.FileAdd(fichier("bruit.bin", bruit));

  // A folder that does not exist.
  EXPECT_FALSE(zip.WriteZip(dir.file("absent/x.zip"), true));
  EXPECT_EQ(g.zip_echec_ecriture, -1);
  EXPECT_EQ(ev.echecs, std::vector<std::string>{"Clé pleine ou absente !"});
  EXPECT_EQ(zip.FileCount(), 2);

  // The archive would pass the format's limit: as a full medium.
  g.zip_echec_ecriture = 0;
  zip.limites.taille_archive = 1000;
  EXPECT_FALSE(zip.WriteZip(archive, true));
  EXPECT_EQ(g.zip_echec_ecriture, -1);
  EXPECT_EQ(read_all(archive), ancienne);
  zip.limites.taille_archive = clsZip::kLimiteFormat;

  // A medium that fills: a file-size limit in a child process.
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limite{5000, 5000};
    ::setrlimit(RLIMIT_FSIZE, &limite);
    g.zip_echec_ecriture = 0;
    ev.echecs.clear();
    const bool ecrit = zip.WriteZip(archive, true);
    ::_exit(!ecrit && g.zip_echec_ecriture == -1 && ev.echecs.size() == 1 ? 0 : 1);
  }
  int statut = 0;
  ::waitpid(pid, &statut, 0);
  EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
  EXPECT_EQ(read_all(archive), ancienne);
  std::vector<sys::FolderEntry> reste;
  sys::list_folder(dir.path(), reste);
  for (const auto& e : reste) EXPECT_EQ(e.name.find(".part"), std::string::npos) << e.name;

  // The same list written once the medium is back.
  EXPECT_TRUE(zip.WriteZip(archive, true));
  lu_par_les_outils(archive);
}

TEST_F(ZipTest, LesLimitesDuFormat) {
  zip.limites.taille_fichier = 50;
  zip.FileAdd(fichier("petit.txt", "abc"));
  EXPECT_EQ(zip.FileAdd(fichier("gros.txt", std::string(51, 'g'))), 0);
  EXPECT_EQ(zip.FileCount(), 1);
  ASSERT_EQ(ev.fichiers.size(), 1u);
  EXPECT_EQ(std::get<1>(ev.fichiers[0]), 17);
  EXPECT_FALSE(zip.ZLibVersion().empty());
}

}  // namespace
