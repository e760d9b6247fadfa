#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <set>

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/rec.h"
#include "common/base/recfile.h"
#include "tests/support/tempdir.h"

using testsupport::TempDir;

namespace {

struct enr_essai : rec::Record<enr_essai, 48> {
  std::string nom;
  int16_t petit = 0;
  int32_t grand = 0;
  float simple = 0;
  double double_ = 0;
  std::string reste;
  static constexpr auto layout() {
    return rec::layout(rec::text(&enr_essai::nom, 20), rec::i16(&enr_essai::petit),
                       rec::i32(&enr_essai::grand), rec::f32(&enr_essai::simple),
                       rec::f64(&enr_essai::double_), rec::raw(&enr_essai::reste, 10));
  }
};
static_assert(enr_essai::layout().size() == 48);
static_assert(enr_essai::layout().offset(1) == 20);
static_assert(enr_essai::layout().offset(4) == 30);

}  // namespace

TEST(RecordLayout, AccentedNameRoundTripsAsWindows1252) {
  TempDir dir;
  enr_essai r;
  r.nom = "Crêperie Hélène";
  r.petit = -2;
  r.grand = 123456789;
  r.simple = 1.5f;
  r.double_ = -19.99;
  r.reste = std::string("\x01\x00\xFF", 3);
  {
    recfile::File f(dir.file("ESSAI.WDO"), enr_essai::size);
    ASSERT_TRUE(r.write(f, 2));
  }
  std::string disk = testsupport::read_all(dir.file("ESSAI.WDO"));
  ASSERT_EQ(disk.size(), 96u);
  EXPECT_EQ(disk.substr(48, 20), "Cr\xEAperie H\xE9l\xE8ne     ");
  EXPECT_EQ(disk.substr(68, 2), "\xFE\xFF");
  EXPECT_EQ(disk.substr(86, 3), std::string("\x01\x00\xFF", 3));

  recfile::File f(dir.file("essai.wdo"), enr_essai::size);
  enr_essai back = enr_essai::read(f, 2);
  EXPECT_EQ(back.nom, "Crêperie Hélène     ");
  EXPECT_EQ(back.petit, -2);
  EXPECT_EQ(back.grand, 123456789);
  EXPECT_FLOAT_EQ(back.simple, 1.5f);
  EXPECT_DOUBLE_EQ(back.double_, -19.99);
  EXPECT_EQ(back.reste.substr(0, 3), std::string("\x01\x00\xFF", 3));
  EXPECT_EQ(f.count(), 2);
}

TEST(RecordLayout, LongTextIsCutAndMissingBytesReadAsBlanksAndZeros) {
  enr_essai r;
  r.nom = "Un nom beaucoup trop long pour vingt";
  enr_essai back = enr_essai::decode(r.encode());
  EXPECT_EQ(back.nom, "Un nom beaucoup trop");
  enr_essai empty = enr_essai::decode("");
  EXPECT_EQ(empty.nom, std::string(20, ' '));
  EXPECT_EQ(empty.grand, 0);
}

TEST(RecordLayout, OneFieldIsReadAndPatchedInPlace) {
  static_assert(rec::offset_of(&enr_essai::grand) == 22);
  static_assert(rec::offset_of(&enr_essai::reste) == 38);
  // Zero bytes in a text field stay zero when another field is patched.
  std::string image(48, '\0');
  image[47] = '\x7F';
  rec::put(image, &enr_essai::grand, 0x01020304);
  EXPECT_EQ(image.substr(22, 4), "\x04\x03\x02\x01");
  EXPECT_EQ(image.substr(0, 22), std::string(22, '\0'));
  EXPECT_EQ(image.substr(26), std::string(21, '\0') + "\x7F");
  EXPECT_EQ(rec::get(image, &enr_essai::grand), 0x01020304);
  rec::put(image, &enr_essai::nom, "Hélène");
  EXPECT_EQ(image.substr(0, 20), "H\xE9l\xE8ne" + std::string(14, ' '));
  EXPECT_EQ(rec::get(image, &enr_essai::nom), "Hélène" + std::string(14, ' '));
  EXPECT_EQ(rec::span(image, &enr_essai::nom), "H\xE9l\xE8ne" + std::string(14, ' '));
  EXPECT_EQ(rec::span(image, &enr_essai::reste), std::string(9, '\0') + "\x7F");
  EXPECT_EQ(rec::span(image.substr(0, 40), &enr_essai::reste), std::string(2, '\0'));
  EXPECT_EQ(rec::span(image.substr(0, 38), &enr_essai::reste), "");
  // A short image reads as zeros and blanks, and grows to hold a written field.
  std::string court;
  EXPECT_EQ(rec::get(court, &enr_essai::double_), 0.0);
  rec::put(court, &enr_essai::petit, int16_t{-2});
  EXPECT_EQ(court, std::string(20, ' ') + "\xFE\xFF");
}

// A record's bytes field by field, as the layout says they are stored: each text in the code page
// cut to its width and blank-padded, each number little-endian.
std::string octets_attendus(const enr_essai& r) {
  auto texte = [](const std::string& utf8, size_t largeur) {
    std::string b = cp1252::encode(utf8);
    b.resize(std::min(b.size(), largeur));
    b.resize(largeur, ' ');
    return b;
  };
  auto nombre = [](uint64_t v, int octets) {
    std::string b;
    for (int i = 0; i < octets; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
    return b;
  };
  uint32_t simple = 0;
  uint64_t double_ = 0;
  std::memcpy(&simple, &r.simple, 4);
  std::memcpy(&double_, &r.double_, 8);
  std::string reste = r.reste.substr(0, 10);
  reste.resize(10, ' ');
  return texte(r.nom, 20) + nombre(static_cast<uint16_t>(r.petit), 2) + nombre(static_cast<uint32_t>(r.grand), 4) +
         nombre(simple, 4) + nombre(double_, 8) + reste;
}

TEST(RecordLayout, EncodedBytesAreEachFieldsAsStoredWhereverTheRecordIsPut) {
  struct Cas {
    const char* quoi;
    std::string nom;
    std::string reste;
  };
  const Cas cas[] = {
      {"ASCII court", "Pain", "ab"},
      {"ASCII juste à la largeur", "12345678901234567890", "0123456789"},
      {"ASCII coupé, accent après la coupe", "Un nom de vingt lettres, puis é", "0123456789xyz"},
      {"accent avant la coupe", "Crêperie Hélène", ""},
      {"accent à cheval sur la coupe", "1234567890123456789é", std::string("\0\1", 2)},
      {"caractère absent du code", "Prix 5 \u20AC \u2603 fin", std::string(12, '\xFF')},
      {"octets nuls et de contrôle", std::string("a\0b\tc", 5), std::string(3, '\0')},
      {"vide", "", ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    enr_essai r;
    r.nom = c.nom;
    r.reste = c.reste;
    r.petit = -32768;
    r.grand = -2;
    r.simple = -0.0f;
    r.double_ = 1e300;
    const std::string attendu = octets_attendus(r);
    EXPECT_EQ(r.encode(), attendu);
    // In place inside a longer buffer: the bytes around are kept, a buffer too short grows.
    std::string tampon(100, '#');
    r.encode_to(tampon, 30);
    EXPECT_EQ(tampon, std::string(30, '#') + attendu + std::string(22, '#'));
    std::string court = "xy";
    r.encode_to(court, 2);
    EXPECT_EQ(court, "xy" + attendu);
    // Field by field into an image, each one patched in place.
    std::string image(48, '\0');
    rec::put(image, &enr_essai::nom, r.nom);
    rec::put(image, &enr_essai::petit, r.petit);
    rec::put(image, &enr_essai::grand, r.grand);
    rec::put(image, &enr_essai::simple, r.simple);
    rec::put(image, &enr_essai::double_, r.double_);
    rec::put(image, &enr_essai::reste, r.reste);
    EXPECT_EQ(image, attendu);
  }
}

TEST(RecordFile, NamesMatchWithoutRegardToCase) {
  TempDir dir;
  testsupport::write_all(dir.file("W_CAI028.WDO"), std::string(192, 'x'));
  recfile::File f(dir.file("w_cai028.wdo"), 192);
  ASSERT_TRUE(f.is_open());
  EXPECT_EQ(f.path(), dir.file("W_CAI028.WDO"));
  EXPECT_EQ(f.count(), 1);
  EXPECT_TRUE(recfile::exists_at_least(dir.file("w_Cai028.wdo"), 192));
  EXPECT_FALSE(recfile::exists_at_least(dir.file("w_cai028.wdo"), 193));
  EXPECT_FALSE(recfile::exists_at_least(dir.file("absent.wdo"), 0));

  recfile::File n(dir.file("Nouveau.WDO"), 10);  // a new file takes the given spelling
  EXPECT_EQ(n.path(), dir.file("Nouveau.WDO"));
}

TEST(RecordFile, WritesWholeRecordsPaddedAndReadsZerosPastTheEnd) {
  TempDir dir;
  recfile::File f(dir.file("a.wdo"), 8);
  ASSERT_TRUE(f.write(3, "abc"));
  EXPECT_EQ(f.count(), 3);
  EXPECT_EQ(f.read(3), "abc     ");
  EXPECT_EQ(f.read(9), std::string(8, '\0'));
  ASSERT_TRUE(f.write(1, "0123456789"));
  EXPECT_EQ(f.read(1), "01234567");
  EXPECT_TRUE(f.flush());
  EXPECT_TRUE(f.truncate(1));
  EXPECT_EQ(f.count(), 1);
}

// A file replaced whole under its name leaves an earlier opener on the old one.
TEST(RecordFile, AnOpenerKnowsWhenItsFileWasReplacedUnderItsName) {
  TempDir dir;
  recfile::File f(dir.file("a.wdo"), 8);
  EXPECT_TRUE(f.still_at_path());
  testsupport::write_all(dir.file("b.wdo"), "nouveau!");
  ASSERT_EQ(::rename(dir.file("b.wdo").c_str(), dir.file("a.wdo").c_str()), 0);
  EXPECT_FALSE(f.still_at_path());
  f.close();
  EXPECT_FALSE(f.still_at_path());
  ASSERT_TRUE(f.open(dir.file("a.wdo"), 8));
  EXPECT_TRUE(f.still_at_path());
}

TEST(RecordFile, OpenFailureIsReportedInFrench) {
  recfile::File f;
  EXPECT_FALSE(f.open("/nonexistent-folder/x.wdo", 8));
  EXPECT_NE(f.error().find("Impossible d'ouvrir"), std::string::npos);
  EXPECT_FALSE(f.write(1, "x"));
}

TEST(RecordFile, CountedAppendFromEightProcessesLosesNothing) {
  TempDir dir;
  const std::string path = dir.file("APPEND.WDO");
  const int kProcs = 8, kEach = 500, kLen = 16, kCountAt = 12;
  for (int p = 0; p < kProcs; ++p) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      recfile::File f(path, kLen);
      for (int i = 0; i < kEach; ++i) {
        std::string item(kLen, ' ');
        recfile::put_i32(item, 0, p);
        recfile::put_i32(item, 4, i);
        if (f.append_counted(kCountAt, item) < 0) _exit(1);
      }
      _exit(0);
    }
  }
  for (int p = 0; p < kProcs; ++p) {
    int status = 0;
    wait(&status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  recfile::File f(path, kLen);
  EXPECT_EQ(recfile::get_i32(f.read(1), kCountAt), kProcs * kEach);
  EXPECT_EQ(f.count(), kProcs * kEach + 1);
  std::set<std::pair<int, int>> seen;
  for (long n = 2; n <= f.count(); ++n) {
    std::string r = f.read(n);
    seen.insert({recfile::get_i32(r, 0), recfile::get_i32(r, 4)});
  }
  EXPECT_EQ(seen.size(), static_cast<size_t>(kProcs * kEach));
}

// The item is written before the count that publishes it: an append stopped between the two
// (here a write refused past a size limit) leaves the count as it was, never a counted blank.
TEST(RecordFile, CountedAppendWritesTheItemBeforeItsCount) {
  TempDir dir;
  const std::string path = dir.file("COMPTE.WDO");
  const int kLen = 16, kCountAt = 12;
  {
    recfile::File f(path, kLen);
    ASSERT_EQ(f.append_counted(kCountAt, std::string(kLen, 'a')), 1);
  }
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limite{2 * kLen, 2 * kLen};  // records 1 and 2 fit, record 3 does not
    if (setrlimit(RLIMIT_FSIZE, &limite) != 0) _exit(2);
    recfile::File f(path, kLen);
    _exit(f.append_counted(kCountAt, std::string(kLen, 'b')) < 0 ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  recfile::File f(path, kLen);
  EXPECT_EQ(recfile::get_i32(f.read(1), kCountAt), 1);
  EXPECT_EQ(f.count(), 2);
}

TEST(RecordFile, LockWaitHasATimeLimit) {
  TempDir dir;
  recfile::File a(dir.file("l.wdo"), 4), b(dir.file("l.wdo"), 4);
  auto held = a.lock();
  ASSERT_TRUE(held.owns());
  auto other = b.lock(50);
  EXPECT_FALSE(other.owns());
  EXPECT_NE(b.error().find("occupé"), std::string::npos);
}

// The lock is a byte-range lock that file servers carry (fcntl, not flock), on a byte past any
// data: another handle sees it, reads and writes of the records meet no lock, a shared reader
// waits for it, and a second handle of the same program is refused it.
TEST(RecordFile, TheLockIsAByteRangeLockPastTheData) {
  TempDir dir;
  const std::string path = dir.file("v.wdo");
  recfile::File a(path, 4), b(path, 4);
  ASSERT_TRUE(a.write(100, "abcd"));
  auto held = a.lock();
  ASSERT_TRUE(held.owns());
  auto conflit = [&](off_t debut, off_t longueur) {
    struct flock l{};
    l.l_type = F_WRLCK;
    l.l_whence = SEEK_SET;
    l.l_start = debut;
    l.l_len = longueur;
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    EXPECT_EQ(::fcntl(fd, F_OFD_GETLK, &l), 0);
    ::close(fd);
    return l.l_type == F_UNLCK ? off_t{-1} : l.l_start;
  };
  EXPECT_EQ(conflit(0, 400), -1) << "the records themselves are never locked";
  EXPECT_GT(conflit(0, 0), 400) << "the lock lies past the data";
  EXPECT_EQ(b.read(100), "abcd");
  EXPECT_TRUE(b.write(101, "efgh"));
  EXPECT_FALSE(b.lock(0).owns());
  EXPECT_EQ(recfile::unshared_locks(path), "") << "held here: that proves it shared";
  recfile::SharedReader r;
  EXPECT_EQ(r.open(path, 20), recfile::SharedReader::Result::locked);
  held = recfile::File::Lock();
  EXPECT_EQ(r.open(path, 20), recfile::SharedReader::Result::done);
  EXPECT_FALSE(b.lock(0).owns()) << "a shared reader keeps writers out";
}

// A file, a folder, a file or folders not there yet: each is tried on the local disk (a folder
// through a file without a name) and leaves the folder as it was.
TEST(RecordFile, LocksOfALocalFolderAreShared) {
  TempDir dir;
  testsupport::write_all(dir.file("j.wdo"), "abcd");
  for (const std::string& chemin :
       {dir.file("j.wdo"), dir.path(), dir.file("absent.wdo"), dir.path() + "neuf/", dir.path() + "neuf/encore/k.wdo"})
    EXPECT_EQ(recfile::unshared_locks(chemin), "") << chemin;
  std::vector<std::string> noms;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) noms.push_back(e.path().filename().string());
  EXPECT_EQ(noms, std::vector<std::string>{"j.wdo"});
  EXPECT_EQ(testsupport::read_all(dir.file("j.wdo")), "abcd");
}

// A read that fails (here a pipe, which cannot be read at an offset) is no record of zeros: it
// is told with the file named, and nothing computed from it is written until the file is opened
// or locked again.
TEST(RecordFile, AFailedReadIsAnErrorNamingTheFileAndStopsWrites) {
  TempDir dir;
  const std::string path = dir.file("tube.wdo");
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  recfile::File f(path, 8);
  ASSERT_TRUE(f.is_open()) << f.error();
  EXPECT_FALSE(f.read_failed());
  EXPECT_EQ(f.read(1), std::string(8, '\0'));
  EXPECT_TRUE(f.read_failed());
  EXPECT_NE(f.error().find("Lecture impossible du fichier " + path + " (enregistrement 1 : "), std::string::npos)
      << f.error();
  const std::string dit = f.error();
  EXPECT_FALSE(f.write(2, "x"));
  EXPECT_EQ(f.error(), dit);
  EXPECT_FALSE(f.truncate(0));
  EXPECT_EQ(f.append_counted(0, "x"), -1);
  EXPECT_TRUE(f.read_failed());

  recfile::File g(dir.file("fichier.wdo"), 8);
  EXPECT_EQ(g.read(3), std::string(8, '\0'));
  EXPECT_FALSE(g.read_failed()) << "past the end is no failure";
}

// Records read many at a time: the same bytes as one by one, zero bytes past the end without
// failure, and a read that fails told as for one record.
TEST(RecordFile, ManyRecordsInOneRead) {
  TempDir dir;
  recfile::File f(dir.file("f.wdo"), 4);
  for (long n = 1; n <= 5; ++n) ASSERT_TRUE(f.write(n, std::string(4, static_cast<char>('0' + n))));
  EXPECT_EQ(f.read_records(2, 3), "222233334444");
  EXPECT_EQ(f.read_records(4, 4), "44445555" + std::string(8, '\0'));
  EXPECT_EQ(f.read_records(9, 2), std::string(8, '\0'));
  EXPECT_FALSE(f.read_failed());

  const std::string tube = dir.file("tube.wdo");
  ASSERT_EQ(::mkfifo(tube.c_str(), 0600), 0);
  recfile::File t(tube, 4);
  EXPECT_EQ(t.read_records(1, 3), std::string(12, '\0'));
  EXPECT_TRUE(t.read_failed());
  EXPECT_NE(t.error().find("Lecture impossible du fichier " + tube), std::string::npos) << t.error();
}

// Records written many at a time: the same file as one by one; a size that is not whole records,
// or a file whose read failed, writes nothing.
TEST(RecordFile, ManyRecordsInOneWrite) {
  TempDir dir;
  recfile::File un(dir.file("un.wdo"), 4), tous(dir.file("tous.wdo"), 4);
  for (long n = 1; n <= 4; ++n) ASSERT_TRUE(un.write(n + 1, std::string(4, static_cast<char>('a' + n))));
  ASSERT_TRUE(tous.write_records(2, "bbbbccccddddeeee"));
  EXPECT_EQ(testsupport::read_all(tous.path()), testsupport::read_all(un.path()));
  EXPECT_EQ(tous.count(), 5);
  EXPECT_TRUE(tous.write_records(3, ""));
  EXPECT_FALSE(tous.write_records(3, "xxxxxx"));
  EXPECT_FALSE(tous.write_records(0, "xxxx"));
  EXPECT_EQ(tous.read(3), "cccc");

  const std::string tube = dir.file("tube.wdo");
  ASSERT_EQ(::mkfifo(tube.c_str(), 0600), 0);
  recfile::File t(tube, 4);
  t.read(1);
  ASSERT_TRUE(t.read_failed());
  EXPECT_FALSE(t.write_records(1, "xxxx"));
}

TEST(RecordFile, FilesFlushedTogetherTellAFileThatIsNotThere) {
  TempDir dir;
  recfile::File a(dir.file("a.wdo"), 4), b(dir.file("b.wdo"), 4);
  ASSERT_TRUE(a.write(1, "aaaa") && b.write(2, "bbbb"));
  EXPECT_TRUE(recfile::flush_together({a.path(), b.path()}));
  EXPECT_TRUE(recfile::flush_together({}));
  EXPECT_FALSE(recfile::flush_together({a.path(), dir.file("absent.wdo")}));
}

TEST(Globals, DataFileNamesTakeTheDataFolderPrefix) {
  g.chemin_donnees = "/srv/donnees/";
  EXPECT_EQ(fichier_donnees("W_CAI028.WDO"), "/srv/donnees/W_CAI028.WDO");
  g.chemin_donnees = "/srv/donnees";
  EXPECT_EQ(fichier_donnees("x"), "/srv/donnees/x");
}
