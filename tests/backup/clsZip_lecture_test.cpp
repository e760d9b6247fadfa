// The ZIP archive class, reading and editing side: archives of this class, of Info-ZIP's zip and
// of Python opened, listed and extracted; damaged archives reported and nothing written; names
// that would lead outside the target folder refused; entries added and removed in place.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "backup/zip/clsZip.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "platform/sys/files.h"
#include "platform/sys/sys.h"
#include "tests/backup/archive_python.h"
#include "tests/support/tempdir.h"

namespace {

using testsupport::read_all;
using testsupport::write_all;

// Runs clsZip on archives from several writers and checks the bytes left on disk, the extracted
// files and the errors reported. Two small readers decode little-endian header fields, so the
// tests can find a record from the end of the archive, compare it or damage one chosen byte. The
// fixture gathers what the callbacks report and builds a three-file archive that many tests start
// from. Opening comes before listing, testing or extracting, while adding and removing take the
// archive's path. The python3, zip and unzip commands must be available.
uint32_t lit16(const std::string& s, size_t at) {
  return static_cast<uint8_t>(s[at]) | (static_cast<uint8_t>(s[at + 1]) << 8);
}
// The low half comes first: the bytes 50 4B 03 04 read as 0x04034B50, the mark of a local header.
// The four bytes must lie inside the string, as no bound is checked.
uint32_t lit32(const std::string& s, size_t at) { return lit16(s, at) | (lit16(s, at + 2) << 16); }

using zip_essai::archive_python;

// An outside opinion on the archives this class edits: unzip tests every entry and exits with 0
// only when it finds nothing to report. The path is put in single quotes, so it must not hold one.
bool outils_acceptent(const std::string& archive) {
  return std::system(("unzip -tq '" + archive + "' >/dev/null 2>&1").c_str()) == 0;
}

// Paths are relative to the folder and sorted, because the directory walk has no defined order.
// Folders are left out, so an empty one does not show in the result.
std::vector<std::string> fichiers_sous(const std::string& dossier) {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dossier))
    if (!e.is_directory()) out.push_back(std::filesystem::relative(e.path(), dossier).string());
  std::sort(out.begin(), out.end());
  return out;
}

class ZipLectureTest : public ::testing::Test {
 protected:
  testsupport::TempDir dir;
  std::vector<std::pair<int, std::string>> erreurs;
  std::vector<std::tuple<std::string, long, std::string>> fichiers;
  std::vector<std::string> statuts;
  std::vector<int> progres;
  // The answer given to error 5, the CRC mismatch; true asks for the extracted bytes to be kept
  // all the same.
  bool annuler_crc = false;
  clsZip zip;  // after what its callbacks write: destroyed first, it may still report

  void SetUp() override {
    g = Globals{};
    // The last argument is an answer handed back to the class. It is written for error 5 alone, so
    // the other errors keep the class's own default.
    zip.ZipError = [this](int n, const std::string& t, bool& annule) {
      erreurs.emplace_back(n, t);
      if (n == 5) annule = annuler_crc;
    };
    zip.FileZipErr = [this](const std::string& p, long n, const std::string& t) { fichiers.emplace_back(p, n, t); };
    zip.Status = [this](const std::string& t) { statuts.push_back(t); };
    zip.ProgressExtract = [this](int p, bool&) { progres.push_back(p); };
  }

  // Writes a file with a known modification time, making its parent folders first. The time is set
  // last, since writing the content would move it.
  std::string fichier(const std::string& nom, const std::string& contenu, int seconde = 42) {
    const std::string p = dir.file(nom);
    std::filesystem::create_directories(std::filesystem::path(p).parent_path());
    write_all(p, contenu);
    std::tm t{};
    // tm counts years from 1900 and months from 0, so 117 and 3 mean April 2017.
    t.tm_year = 117, t.tm_mon = 3, t.tm_mday = 25, t.tm_hour = 18, t.tm_min = 37, t.tm_sec = seconde;
    EXPECT_TRUE(sys::set_modified(p, t));
    return p;
  }

  // Three files of this class: "a.txt", "b.txt" (empty), "c.bin".
  std::string trois(const std::string& nom = "trois.zip") {
    // A separate object builds the archive, so nothing it reports lands in the fixture's lists.
    clsZip z;
    z.FileAdd(fichier("src/a.txt", "abc"));
    z.FileAdd(fichier("src/b.txt", "", 7));
    // 3000 + 3 = 3003 bytes, the size checked after opening; the different ending shows a
    // truncated extraction.
    std::string c(3000, 'c');
    c += "fin";
    z.FileAdd(fichier("src/c.bin", c, 59));
    EXPECT_TRUE(z.WriteZip(dir.file(nom), true));
    return dir.file(nom);
  }
};

TEST_F(ZipLectureTest, LesArchivesDeCetteClasseDeZipEtDePythonSExtraient) {
  const std::string archive = trois();
  ASSERT_TRUE(zip.ZipOpen(archive));
  EXPECT_EQ(zip.inFileCount(), 3);
  // Entries are numbered from 1, in the order they were added.
  EXPECT_EQ(zip.inFileName(3), "c.bin");
  EXPECT_EQ(zip.FileUncompressedSize(3), 3003);
  const std::tm t = zip.FileDateAndTime(3);
  // ZIP times have a two-second step, so the 59 seconds given to c.bin come back as 58.
  EXPECT_EQ(std::make_tuple(t.tm_year, t.tm_mon, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec),
            std::make_tuple(117, 3, 25, 18, 37, 58));
  // Clears what opening reported, so that the first status checked below belongs to the
  // extraction.
  statuts.clear();
  ASSERT_TRUE(zip.ExtractAllFiles(dir.file("dest"), true, true, true));
  for (const std::string nom : {"a.txt", "b.txt", "c.bin"}) {
    EXPECT_EQ(read_all(dir.file("dest/" + nom)), read_all(dir.file("src/" + nom))) << nom;
    struct stat a{}, b{};
    ::stat(dir.file("dest/" + nom).c_str(), &a);
    ::stat(dir.file("src/" + nom).c_str(), &b);
    // Rounds the source time down to an even second: 7 seconds on b.txt must come out as 6, while
    // 42 stays 42.
    EXPECT_EQ(a.st_mtime, b.st_mtime - b.st_mtime % 2) << nom;  // the stamp, even seconds
  }
  EXPECT_EQ(statuts.front(), "Début d'extraction");
  EXPECT_EQ(statuts.back(), "Extraction terminée");
  EXPECT_EQ(progres.back(), 100);
  EXPECT_TRUE(fichiers.empty());  // new targets are not reported

  // Info-ZIP's zip -r and Python: folders, an empty file, a name with "é".
  fichier("arbre/d/s/\xC3\xA9t\xC3\xA9.txt", "été");
  fichier("arbre/d/vide", "");
  std::filesystem::create_directories(dir.file("arbre/d/creux"));
  // Running zip from inside the folder makes the stored names start at "d/" rather than with the
  // temporary path.
  ASSERT_EQ(std::system(("cd '" + dir.file("arbre") + "' && zip -qr ../zipr.zip d").c_str()), 0);
  archive_python(dir.file("py.zip"), {{"d/", ""}, {"d/\xC3\xA9t\xC3\xA9.txt", "été"}, {"d/vide", ""}});
  // The expected lists follow byte order: "v" is 0x76 and sorts before the 0xC3 that begins "é" in
  // UTF-8, so "d/vide" comes first in the second one.
  const std::pair<std::string, std::vector<std::string>> autres[] = {
      {"zipr.zip", {"d/s/\xC3\xA9t\xC3\xA9.txt", "d/vide"}},
      {"py.zip", {"d/vide", "d/\xC3\xA9t\xC3\xA9.txt"}},
  };
  for (const auto& [a, attendus] : autres) {
    SCOPED_TRACE(a);
    ASSERT_TRUE(zip.ZipOpen(dir.file(a)));
    // Folder entries are not counted: zip also stores "d/", "d/s/" and the empty "d/creux/", yet
    // only the two files are listed.
    EXPECT_EQ(zip.inFileCount(), 2);
    ASSERT_TRUE(zip.ExtractAllFiles(dir.file("out_" + a), true, false, true));
    EXPECT_EQ(fichiers_sous(dir.file("out_" + a)), attendus);
    for (const std::string& f : attendus)
      EXPECT_EQ(read_all(dir.file("out_" + a + "/" + f)), f.ends_with("vide") ? "" : "\xC3\xA9t\xC3\xA9");
  }
}

TEST_F(ZipLectureTest, NomsEtDossiersDeDestination) {
  const std::string archive = dir.file("noms.zip");
  // The second name is a Windows path. Listing turns its backslashes into slashes, and extraction
  // turns the drive's colon into "_", which keeps the file under the target folder.
  archive_python(archive, {{"dossier/sous/a.txt", "A"}, {"C:\\data\\x.wdo", "X"}});
  ASSERT_TRUE(zip.ZipOpen(archive));
  EXPECT_EQ(zip.inFileName(1), "dossier/sous/a.txt");
  EXPECT_EQ(zip.inFileName(2), "C:/data/x.wdo");
  // A trailing slash on the target changes nothing, and without paths just the last part of each
  // name is kept.
  const struct {
    std::string dossier;
    bool chemins;
    std::vector<std::string> attendus;
  } cas[] = {
      {"r1", true, {"C_/data/x.wdo", "dossier/sous/a.txt"}},
      {"r2/", true, {"C_/data/x.wdo", "dossier/sous/a.txt"}},
      {"r3", false, {"a.txt", "x.wdo"}},
  };
  for (const auto& c : cas) {
    EXPECT_TRUE(zip.ExtractAllFiles(dir.file(c.dossier), c.chemins, false, false)) << c.dossier;
    EXPECT_EQ(fichiers_sous(dir.file(c.dossier)), c.attendus) << c.dossier;
  }
  EXPECT_EQ(read_all(dir.file("r1/dossier/sous/a.txt")), "A");
}

TEST_F(ZipLectureTest, ArchivesAbsentesFaussesOuAbimees) {
  // Missing, a text file, nothing open.
  EXPECT_FALSE(zip.ZipOpen(dir.file("absent.zip")));
  ASSERT_EQ(fichiers.size(), 1u);
  // A missing archive is reported twice, through FileZipErr and through ZipError, with the same
  // number, 10.
  EXPECT_EQ(std::get<1>(fichiers[0]), 10);
  EXPECT_EQ(erreurs.back(), std::make_pair(10, "Le fichier " + dir.file("absent.zip") + " n'existe pas"));
  EXPECT_FALSE(zip.ExtractAllFiles(dir.file("x")));
  EXPECT_EQ(erreurs.back(), std::make_pair(3, std::string("Il n'y a pas de fichier Zip ouvert")));
  write_all(dir.file("texte.zip"), std::string(200, 't'));
  EXPECT_FALSE(zip.ZipOpen(dir.file("texte.zip")));
  EXPECT_EQ(erreurs.back(), std::make_pair(2, "Le fichier " + dir.file("texte.zip") + " n'est pas un fichier Zip"));
  // An empty archive: its end record alone.
  archive_python(dir.file("vide.zip"), {});
  // 22 bytes is the end record without a comment, so a valid archive can hold no entry at all; it
  // opens and counts 0.
  ASSERT_EQ(read_all(dir.file("vide.zip")).size(), 22u);
  ASSERT_TRUE(zip.ZipOpen(dir.file("vide.zip")));
  EXPECT_EQ(zip.inFileCount(), 0);

  // Damaged data of the first entry, then a method of another kind for the third.
  const std::string saine = read_all(trois());
  std::string abimee = saine;
  // The first local header takes 30 bytes and "a.txt" 5 more, so byte 35 is the first byte of
  // compressed data.
  abimee[35] = static_cast<char>(abimee[35] ^ 0x55);
  write_all(dir.file("abimee.zip"), abimee);
  std::string methode = saine;
  // The end record holds the start of the central directory 6 bytes before the end of the file.
  // Two records of 46 + 5 bytes precede the third, hence 2 * 46 + 10.
  const size_t c3 = lit32(saine, saine.size() - 6) + 2 * 46 + 10;  // third central record
  // The method is changed in the local header, found through the offset at + 42, and in the
  // central record. The two still agree, so the method itself is what gets refused.
  methode[lit32(saine, c3 + 42) + 8] = 12;
  methode[c3 + 10] = 12;
  write_all(dir.file("methode.zip"), methode);
  // One bad entry makes the whole call return false, but the other two are still extracted and the
  // bad one leaves no file behind.
  const struct {
    std::string archive;
    int numero;
    std::string texte;
    std::vector<std::string> ecrits;
  } cas[] = {
      {"abimee.zip", 5, "Erreur de checksum (CRC) dans " + dir.file("d1/a.txt"), {"b.txt", "c.bin"}},
      {"methode.zip", 4, "La méthode de compression pour c.bin n'est pas supportée", {"a.txt", "b.txt"}},
  };
  int d = 0;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.archive);
    erreurs.clear();
    const std::string dest = dir.file("d" + std::to_string(++d));
    ASSERT_TRUE(zip.ZipOpen(dir.file(c.archive)));
    EXPECT_FALSE(zip.ExtractAllFiles(dest, true, true, true));
    EXPECT_EQ(erreurs, (std::vector<std::pair<int, std::string>>{{c.numero, c.texte}}));
    EXPECT_EQ(fichiers_sous(dest), c.ecrits);
  }
  // A wrong CRC, in both headers: the holder may ask for the bytes all the same.
  std::string crc = saine;
  // The CRC is at offset 14 of the local header and 16 of the central record. Flipping the same
  // bit in both leaves the data intact and the headers in agreement, so only the computed checksum
  // differs.
  crc[14] = static_cast<char>(crc[14] ^ 1);
  crc[lit32(saine, saine.size() - 6) + 16] = static_cast<char>(crc[lit32(saine, saine.size() - 6) + 16] ^ 1);
  write_all(dir.file("crc.zip"), crc);
  annuler_crc = true;
  ASSERT_TRUE(zip.ZipOpen(dir.file("crc.zip")));
  // The callback now answers true to error 5, so the extraction succeeds and the three bytes are
  // kept.
  EXPECT_TRUE(zip.ExtractSingleFile(1, dir.file("d9"), true, true, true));
  EXPECT_EQ(read_all(dir.file("d9/a.txt")), "abc");

  // A cut archive is no archive.
  write_all(dir.file("coupee.zip"), saine.substr(0, saine.size() - 30));
  // Cutting 30 bytes takes away the 22-byte end record and the last 8 bytes of the central
  // directory.
  EXPECT_FALSE(zip.ZipOpen(dir.file("coupee.zip")));
}

// An archive whose every size, offset and count is in its ZIP64 records: Python's zipfile with
// its ZIP64 threshold lowered to one byte writes the ZIP64 end record and its locator, the ZIP64
// extra field of each local header (both sizes) and of each central record (the sizes and, past
// the first entry, the offset), the 32-bit fields holding their value too or all ones.
std::string archive_zip64(const std::string& chemin) {
  // The limits are module variables, so they must be lowered before the archive is created. The
  // compression type is set on each entry because a ZipInfo defaults to stored.
  testsupport::write_all(chemin + ".py",
                         "import sys,zipfile\n"
                         "zipfile.ZIP64_LIMIT = 1\n"
                         "zipfile.ZIP_FILECOUNT_LIMIT = 1\n"
                         "with zipfile.ZipFile(sys.argv[1],'w',zipfile.ZIP_DEFLATED) as z:\n"
                         "  for n,c in (('a.txt','abc'),('d/b.bin','b'*5000),('c.txt','fin'),('d/vide','')):\n"
                         "    i = zipfile.ZipInfo(n,(2017,4,25,18,37,42))\n"
                         "    i.compress_type = zipfile.ZIP_DEFLATED\n"
                         "    with z.open(i,'w',force_zip64=True) as f: f.write(c.encode())\n");
  // ASSERT_EQ cannot be used here, since it returns without a value and this function returns a
  // string.
  EXPECT_EQ(std::system(("python3 '" + chemin + ".py' '" + chemin + "'").c_str()), 0);
  return read_all(chemin);
}

TEST_F(ZipLectureTest, LesEnregistrementsZip64SontLusEtLeursDommagesRefuses) {
  const std::string archive = dir.file("z64.zip");
  const std::string z = archive_zip64(archive);
  ASSERT_TRUE(outils_acceptent(archive));
  // Without a comment the end record is the last 22 bytes, and the 20-byte ZIP64 locator comes
  // right before it.
  const size_t fin = z.size() - 22, localisateur = fin - 20;
  ASSERT_EQ(lit32(z, localisateur), 0x07064B50u);
  // The locator gives the place of the ZIP64 end record at + 8, and that record gives the start of
  // the central directory at + 48. Both are 64-bit fields, but in so small a file the low half is
  // enough.
  const size_t fin_64 = lit32(z, localisateur + 8);
  ASSERT_EQ(lit32(z, fin_64), 0x06064B50u);
  const size_t central = lit32(z, fin_64 + 48);
  // All ones in a 32-bit size field means that the real value is in the extra field. Checking it
  // here makes sure the archive really exercises that reading.
  ASSERT_EQ(lit32(z, central + 20), 0xFFFFFFFFu) << "the sizes are in the extra field";
  ASSERT_EQ(lit32(z, 18), 0xFFFFFFFFu) << "so are the local header's";

  ASSERT_TRUE(zip.ZipOpen(archive)) << testing::PrintToString(erreurs);
  ASSERT_EQ(zip.inFileCount(), 4);
  EXPECT_EQ(zip.inFileName(2), "d/b.bin");
  EXPECT_EQ(zip.FileUncompressedSize(2), 5000);
  EXPECT_LT(zip.FileCompressedSize(2), 100);
  EXPECT_TRUE(zip.TestAllFiles());
  ASSERT_TRUE(zip.ExtractAllFiles(dir.file("z64"), true, false, true)) << testing::PrintToString(erreurs);
  EXPECT_EQ(fichiers_sous(dir.file("z64")), (std::vector<std::string>{"a.txt", "c.txt", "d/b.bin", "d/vide"}));
  EXPECT_EQ(read_all(dir.file("z64/d/b.bin")), std::string(5000, 'b'));
  EXPECT_EQ(read_all(dir.file("z64/c.txt")), "fin");
  // Editing copies the central records with their 32-bit offsets: such an archive is left whole.
  fichiers.clear();
  // The refusal must come before any write: the error names ZIP64 and the file stays identical
  // byte for byte.
  EXPECT_FALSE(zip.FileRemoveFromZip(archive, "a.txt"));
  ASSERT_EQ(fichiers.size(), 1u);
  EXPECT_NE(std::get<2>(fichiers[0]).find("ZIP64"), std::string::npos) << std::get<2>(fichiers[0]);
  EXPECT_EQ(read_all(archive), z);

  // Each ZIP64 record contradicting the rest, or missing a value it must give: no archive.
  auto change64 = [&](size_t at, uint64_t v) {
    std::string o = z;
    recfile::put_i32(o, static_cast<int>(at), static_cast<int32_t>(v & 0xFFFFFFFFu));
    recfile::put_i32(o, static_cast<int>(at + 4), static_cast<int32_t>(v >> 32));
    return o;
  };
  std::string extra_court = z;  // the first central record's extra field says 8 bytes for two sizes
  // The extra field follows the 46 fixed bytes and the name, whose length is at + 28. After a
  // 2-byte tag comes its size, which now leaves no room for the second value.
  extra_court[central + 46 + lit16(z, central + 28) + 2] = 8;
  std::string local_court = z;  // so does the first local header's
  // The same change in the local header, whose fixed part is 30 bytes and whose name length is at
  // + 26.
  local_court[30 + lit16(z, 26) + 2] = 8;
  // Each case breaks one link between the records. The real count is 4, so 5 and 3 contradict it;
  // the huge count checks that multiplying it by a record size cannot wrap round into something
  // plausible.
  const std::pair<const char*, std::string> abimees[] = {
      {"compte", change64(fin_64 + 32, 5)},
      {"compte du disque", change64(fin_64 + 24, 3)},
      {"taille du répertoire", change64(fin_64 + 40, central)},
      {"début du répertoire", change64(fin_64 + 48, central + 1)},
      {"place de l'enregistrement", change64(localisateur + 8, fin_64 + 4)},
      {"taille de l'enregistrement", change64(fin_64 + 4, 52)},
      {"compte énorme", change64(fin_64 + 32, UINT64_MAX / 2)},
      {"champ central trop court", extra_court},
  };
  for (const auto& [nom, octets] : abimees) {
    SCOPED_TRACE(nom);
    write_all(dir.file("abimee64.zip"), octets);
    erreurs.clear();
    EXPECT_FALSE(zip.ZipOpen(dir.file("abimee64.zip")));
    ASSERT_FALSE(erreurs.empty());
    EXPECT_EQ(erreurs.back().first, 14) << erreurs.back().second;
  }
  write_all(dir.file("locale64.zip"), local_court);
  // Opening relies on the central directory, so damage in a local header goes unnoticed until the
  // entry itself is read, which TestAllFiles does.
  ASSERT_TRUE(zip.ZipOpen(dir.file("locale64.zip")));
  EXPECT_FALSE(zip.TestAllFiles());
}

TEST_F(ZipLectureTest, SansEcraserUnFichierPresentEstGarde) {
  const std::string archive = trois();
  // Its content and its seconds differ from the archived a.txt, so an overwrite would show in
  // either.
  fichier("dest/a.txt", "le mien", 10);
  const auto avant = std::filesystem::last_write_time(dir.file("dest/a.txt"));
  ASSERT_TRUE(zip.ZipOpen(archive));
  // The call returns false because of the one file kept, although the other two are extracted.
  EXPECT_FALSE(zip.ExtractAllFiles(dir.file("dest"), true, false, true));
  EXPECT_EQ(erreurs, (std::vector<std::pair<int, std::string>>{{11, "Le fichier " + dir.file("dest/a.txt") +
                                                                        " existe déjà"}}));
  EXPECT_EQ(read_all(dir.file("dest/a.txt")), "le mien");
  EXPECT_EQ(std::filesystem::last_write_time(dir.file("dest/a.txt")), avant);
  EXPECT_EQ(fichiers_sous(dir.file("dest")), (std::vector<std::string>{"a.txt", "b.txt", "c.bin"}));
}

// Covers the ways out of the target: parent steps at the start or in the middle, an absolute path,
// a drive name with a parent step, and a link already present inside the folder.
TEST_F(ZipLectureTest, UnNomQuiSortDuDossierEstRefuse) {
  std::filesystem::create_directories(dir.file("dehors"));
  std::filesystem::create_directories(dir.file("dest"));
  std::filesystem::create_directory_symlink(dir.file("dehors"), dir.file("dest/lien"));
  archive_python(dir.file("piege.zip"), {{"../x", "1"},
                                         {"a/../../x", "2"},
                                         {"/etc/x", "3"},
                                         {"C:\\..\\x", "4"},
                                         {"lien/x", "5"},
                                         {"lien/sous/x", "7"},
                                         {"ok.txt", "6"}});
  ASSERT_TRUE(zip.ZipOpen(dir.file("piege.zip")));
  EXPECT_FALSE(zip.TestAllNames(dir.file("dest")));
  EXPECT_FALSE(zip.ExtractAllFiles(dir.file("dest"), true, true, true));
  // Six of the seven entries are refused at extraction; the list was not cleared after
  // TestAllNames, whose single report makes it 7.
  EXPECT_EQ(erreurs.size(), 7u);
  for (const auto& e : erreurs) {
    EXPECT_EQ(e.first, 14);
    EXPECT_TRUE(e.second.starts_with("Structure corrompue dans le fichier ")) << e.second;
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir.file("dehors")));  // not even a folder made through the link
  // Both "../x" and "a/../../x" would have landed here, one level above the target.
  EXPECT_FALSE(std::filesystem::exists(dir.file("x")));
  EXPECT_EQ(read_all(dir.file("dest/ok.txt")), "6");
}

TEST_F(ZipLectureTest, UneSeuleEntreeParmiCinq) {
  archive_python(dir.file("cinq.zip"), {{"1.txt", "1"}, {"2.txt", "2"}, {"3.txt", "3"}, {"4.txt", "4"}, {"5.txt", "5"}});
  ASSERT_TRUE(zip.ZipOpen(dir.file("cinq.zip")));
  // Asks for the third entry by number; the other four must not be written.
  EXPECT_TRUE(zip.ExtractSingleFile(3, dir.file("dest"), true, false, true));
  EXPECT_EQ(fichiers_sous(dir.file("dest")), std::vector<std::string>{"3.txt"});
  // Progress is reported five times, as many as the archive has entries, though one file is
  // extracted.
  EXPECT_EQ(progres, std::vector<int>(5, 100));
  EXPECT_EQ(statuts.back(), "Extraction terminée");
}

TEST_F(ZipLectureTest, RetirerEtAjouterUneEntreeSurPlace) {
  const std::string archive = trois();
  const std::string avant = read_all(archive);
  // The length of the first entry: a 30-byte header, the 5-byte name and the compressed size read
  // at offset 18. What follows it must move down by that much once it is removed.
  const uint32_t taille_a = 30 + 5 + lit32(avant, 18);

  // Removing the first entry.
  EXPECT_FALSE(zip.FileRemoveFromZip(archive, "b.txt"));  // 0 bytes: never removed
  // The name is matched without regard to case: "A.TXT" removes "a.txt".
  ASSERT_TRUE(zip.FileRemoveFromZip(archive, "A.TXT"));
  const std::string apres = read_all(archive);
  EXPECT_EQ(apres.substr(0, 30 + 5), avant.substr(taille_a, 35));  // b.txt's local header first
  const uint32_t c = lit32(apres, apres.size() - 6);
  // The record of b.txt was the second, 46 + 5 bytes into the old directory, and is now the first.
  // The offset it stores at + 42 has to drop by the removed length, or it would point past its
  // header.
  EXPECT_EQ(lit32(apres, c + 42), lit32(avant, lit32(avant, avant.size() - 6) + 46 + 5 + 42) - taille_a);
  // The end record holds the count twice, for the whole archive and for this disk; both must go
  // from 3 to 2.
  EXPECT_EQ(lit16(apres, apres.size() - 12), 2u);
  EXPECT_EQ(lit16(apres, apres.size() - 14), 2u);
  // No file with the "~" suffix may remain beside the archive once the edit is done.
  EXPECT_FALSE(std::filesystem::exists(archive + "~"));
  EXPECT_TRUE(outils_acceptent(archive));

  // Adding a.txt to three entries.
  const std::string a_trois = read_all(trois("ajout.zip"));
  // The new entry is written where the old central directory began, so the bytes before that point
  // must not change and a local header must start exactly there.
  const uint32_t ancien_central = lit32(a_trois, a_trois.size() - 6);
  fichier("autre/d.txt", "nouveau");
  ASSERT_TRUE(zip.FileAddIntoZip(dir.file("ajout.zip"), dir.file("autre/d.txt")));
  const std::string ajoute = read_all(dir.file("ajout.zip"));
  EXPECT_EQ(ajoute.substr(0, ancien_central), a_trois.substr(0, ancien_central));
  EXPECT_EQ(lit32(ajoute, ancien_central), 0x04034B50u);
  EXPECT_EQ(ajoute.substr(ancien_central + 30, 5), "d.txt");
  EXPECT_EQ(lit16(ajoute, ajoute.size() - 12), 4u);
  EXPECT_TRUE(outils_acceptent(dir.file("ajout.zip")));
  ASSERT_TRUE(zip.ZipOpen(dir.file("ajout.zip")));
  EXPECT_EQ(zip.inFileName(4), "d.txt");

  // The same name without overwriting: refused, the archive byte for byte as it was.
  EXPECT_FALSE(zip.FileAddIntoZip(dir.file("ajout.zip"), dir.file("src/a.txt"), 0, false, false));
  EXPECT_EQ(read_all(dir.file("ajout.zip")), ajoute);
  // With overwriting: the old entry removed, the new one appended.
  fichier("src/a.txt", "abcd");
  ASSERT_TRUE(zip.FileAddIntoZip(dir.file("ajout.zip"), dir.file("src/a.txt"), 0, false, true));
  EXPECT_TRUE(outils_acceptent(dir.file("ajout.zip")));
  ASSERT_TRUE(zip.ZipOpen(dir.file("ajout.zip")));
  EXPECT_EQ(zip.inFileCount(), 4);
  // Replacing does not keep the place: a.txt was entry 1 and comes back as entry 4, while the
  // count stays 4 - 1 + 1.
  EXPECT_EQ(zip.inFileName(4), "a.txt");
  EXPECT_EQ(zip.FileUncompressedSize(4), 4);
  EXPECT_FALSE(zip.FileRemoveFromZip(dir.file("absent.zip"), "a.txt"));
  EXPECT_EQ(std::get<1>(fichiers.back()), 10);
}

TEST_F(ZipLectureTest, UneEntreeOuverteDepuisUnDossierPrive) {
  archive_python(dir.file("docs.zip"), {{"d/lettre.txt", "Bonjour"}, {"outil.sh", "#!/bin/sh"}});
  // /bin/true takes the document and exits at once with success, so nothing is displayed during
  // the test.
  sys::set_browser("/bin/true");
  // Declared outside the block because the path is checked again after the object that extracted
  // it is gone.
  std::string lettre;
  {
    clsZip z;
    z.ZipError = zip.ZipError;
    ASSERT_TRUE(z.ZipOpen(dir.file("docs.zip")));
    lettre = z.ExtractSgFileToTmp(1);
    ASSERT_FALSE(lettre.empty());
    EXPECT_TRUE(lettre.ends_with("/lettre.txt")) << lettre;
    EXPECT_EQ(read_all(lettre), "Bonjour");
    struct stat st{};
    ASSERT_EQ(::stat(std::filesystem::path(lettre).parent_path().c_str(), &st), 0);
    // Only the owner may enter the folder, so other users of the machine cannot read the extracted
    // document.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    z.LoadZippedFile(lettre);
    const std::string outil = z.ExtractSgFileToTmp(2);
    z.LoadZippedFile(outil);  // a script is never handed over
    // A single error in the list also shows that handing over the letter raised none.
    EXPECT_EQ(erreurs, (std::vector<std::pair<int, std::string>>{
                           {18, "Il n'y a pas d'exécutable attaché à ce type de fichier dans le système "
                                "d'exploitation !"}}));
  }
  // The viewer may still need the document: a later object deletes it, and its folder.
  EXPECT_TRUE(std::filesystem::exists(lettre));
  { clsZip suivant; }
  // Building and destroying another clsZip was enough to remove the letter; its folder must go
  // too, or one would be left behind for each document opened.
  EXPECT_FALSE(std::filesystem::exists(lettre));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(lettre).parent_path()));
  sys::set_browser("");
}

}  // namespace
