#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <sys/file.h>
#include <fcntl.h>

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>

#include <vector>

#include "platform/picture/picture.h"
#include "platform/sys/sys.h"
#include "tests/support/postes.h"
#include "tests/support/tempdir.h"

namespace {

using testsupport::read_all;

// Waits up to 5 s for a file to appear; its content, or "" when it never came.
std::string wait_for(const std::string& path) {
  // The helper may have made the file without having written it yet.
  for (int i = 0; i < 1000; ++i) {
    if (access(path.c_str(), F_OK) == 0) {
      std::string text = read_all(path);
      if (!text.empty()) return text;
    }
    usleep(10000);
  }
  return "";
}

// True while the process runs (a zombie left for a busy init counts as ended).
bool running(int pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string pid_field, name, state;
  return stat >> pid_field >> name >> state && state != "Z";
}

std::string real(const std::string& path) {
  char buf[PATH_MAX];
  return realpath(path.c_str(), buf) ? buf : path;
}

class Programs : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* bin = std::getenv("CAISSE_BIN_DIR");
    ASSERT_TRUE(bin) << "CAISSE_BIN_DIR is set by CTest";
    sys::set_bin_folder(bin);
    setenv("CAISSE_TEST_HELPER_DIR", "", 1);
  }
  // Tells a helper to end and waits for it, so that its folder outlives it.
  static void stop(const testsupport::TempDir& dir, int pid) {
    testsupport::write_all(dir.file("stop"), "");
    for (int i = 0; i < 500 && running(pid); ++i) usleep(10000);
  }
  testsupport::TempDir folder;
};

}  // namespace

TEST_F(Programs, StartsInTheGivenFolderAndRefusesASecondCopy) {
  const int first = sys::start_program("Caisse_Test_Helper.exe", {"un mot", "-x"}, folder.path());
  ASSERT_GT(first, 0) << sys::error();
  EXPECT_EQ(wait_for(folder.file("running.txt")), real(folder.path()) + "\nun mot\n-x\n");

  const int second = sys::start_command("caisse_test_helper \"autre copie\"", folder.path());
  ASSERT_GT(second, 0) << sys::error();
  EXPECT_NE(wait_for(folder.file("refused.txt")), "");
  EXPECT_TRUE(running(first));

  // Another program folder is another instance.
  testsupport::TempDir other;
  const int third = sys::start_program("caisse_test_helper", {}, other.path());
  ASSERT_GT(third, 0) << sys::error();
  EXPECT_NE(wait_for(other.file("running.txt")), "");
  stop(other, third);
  stop(folder, first);
  EXPECT_FALSE(running(first));
}

TEST_F(Programs, FailedStartsAreReported) {
  struct Case {
    std::string name, folder, message;
  } cases[] = {
      {"tolv99", folder.path(), "introuvable"},
      {"caisse_test_helper", folder.file("absent"), "absent"},
      {"", folder.path(), "introuvable"},
      {"./absent/caisse_test_helper", folder.path(), "introuvable"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sys::start_program(c.name, {}, c.folder), -1) << c.name;
    EXPECT_NE(sys::error().find(c.message), std::string::npos) << c.name << ": " << sys::error();
  }
  EXPECT_EQ(sys::start_command("   ", folder.path()), -1);
}

TEST_F(Programs, BrowserGetsTheAddressAsOneArgument) {
  setenv("CAISSE_TEST_HELPER_DIR", folder.path().c_str(), 1);
  sys::set_browser(sys::bin_folder() + "/caisse_test_helper");
  const std::string address = "https://www.example.org/?q=a b;$(touch x)";
  ASSERT_TRUE(sys::open_address(address)) << sys::error();
  const std::string got = wait_for(folder.file("running.txt"));
  EXPECT_EQ(got.substr(got.find('\n') + 1), address + "\n");
  EXPECT_FALSE(sys::open_address("--new-window"));
  sys::set_browser("");
}

TEST(SingleInstance, SameProcessKeepsItsLock) {
  testsupport::TempDir dir;
  EXPECT_TRUE(sys::single_instance(dir.path(), "Quarnet"));
  EXPECT_TRUE(sys::single_instance(dir.path(), "Quarnet"));
  struct stat st;
  EXPECT_EQ(stat(dir.file("quarnet.lock").c_str(), &st), 0);
}

// The id kept for this process is the child's own in a child of fork(), at every depth, asked
// before the fork or not.
TEST(ProcessId, AChildOfForkHasItsOwn) {
  EXPECT_EQ(sys::process_id(), getpid());
  const pid_t enfant = fork();
  ASSERT_GE(enfant, 0);
  if (enfant == 0) {
    if (sys::process_id() != getpid()) _exit(1);
    const pid_t petit = fork();
    if (petit < 0) _exit(2);
    if (petit == 0) _exit(sys::process_id() == getpid() ? 0 : 3);
    int statut = 0;
    if (waitpid(petit, &statut, 0) != petit || !WIFEXITED(statut)) _exit(4);
    _exit(WEXITSTATUS(statut));
  }
  int statut = 0;
  ASSERT_EQ(waitpid(enfant, &statut, 0), enfant);
  EXPECT_TRUE(WIFEXITED(statut));
  EXPECT_EQ(WEXITSTATUS(statut), 0);
  EXPECT_EQ(sys::process_id(), getpid());
}

// Copies on several posts hold a data folder's mark together, by the byte-range lock of the record
// files (never a flock, which NFS 4 refuses on the probe's read-only handle); a probe sees it held
// from another process and from this one, not before.
TEST(FolderMark, HeldTogetherAndSeenFromElsewhere) {
  testsupport::TempDir dir;
  EXPECT_FALSE(sys::folder_held(dir.path(), "Brelun_Caisse"));
  testsupport::PosteTenant autre_poste([&] { return sys::hold_folder(dir.path(), "Brelun_Caisse"); });
  ASSERT_TRUE(autre_poste.pret());
  EXPECT_TRUE(sys::folder_held(dir.path(), "brelun_caisse"));
  const int f = ::open(dir.file(".brelun_caisse.occupe").c_str(), O_RDONLY);
  EXPECT_EQ(flock(f, LOCK_EX | LOCK_NB), 0) << "no flock is held";
  ::close(f);
  ASSERT_TRUE(sys::hold_folder(dir.path(), "Brelun_Caisse"));
  autre_poste.libere();
  EXPECT_TRUE(sys::folder_held(dir.path(), "brelun_caisse"));
  EXPECT_FALSE(sys::folder_held(dir.path(), "Quarnet"));
  EXPECT_FALSE(sys::hold_folder(dir.file("absent"), "Quarnet"));
}

TEST(Clipboard, MemoryUntilTheHostPlugsIn) {
  sys::set_clipboard_text("12 rue des Lilas");
  EXPECT_EQ(sys::clipboard_text(), "12 rue des Lilas");
  pic::Picture p(30, 20, pic::rgb(1, 2, 3)), back;
  sys::set_clipboard_picture(p);
  ASSERT_TRUE(sys::clipboard_picture(back));
  EXPECT_EQ(back.width(), 30);
  EXPECT_EQ(back.point(5, 5), pic::rgb(1, 2, 3));
  sys::set_clipboard_text("texte");
  EXPECT_FALSE(sys::clipboard_picture(back));  // a new content replaces the old one

  std::string host;
  sys::set_clipboard_hooks({[&] { return host; }, [&](const std::string& s) { host = s; }, {}, {}});
  sys::set_clipboard_text("hôte");
  EXPECT_EQ(host, "hôte");
  EXPECT_EQ(sys::clipboard_text(), "hôte");
  sys::set_clipboard_hooks({});
  EXPECT_EQ(sys::clipboard_text(), "texte");
}

TEST(SpecialFolders, FromUserDirsElseHome) {
  testsupport::TempDir home;
  const std::string old_home = std::getenv("HOME") ? std::getenv("HOME") : "";
  setenv("HOME", home.path().c_str(), 1);
  unsetenv("XDG_CONFIG_HOME");
  const std::string h = home.path().substr(0, home.path().size() - 1);
  EXPECT_EQ(sys::special_folder(sys::SpecialFolder::documents), h);  // no user-dirs.dirs

  mkdir(home.file(".config").c_str(), 0700);
  mkdir(home.file("Documents").c_str(), 0700);
  testsupport::write_all(home.file(".config/user-dirs.dirs"),
                         "# written by xdg-user-dirs-update\n"
                         "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n"
                         "XDG_DOCUMENTS_DIR=\"$HOME/Documents/\"\n");
  EXPECT_EQ(sys::special_folder(sys::SpecialFolder::documents), h + "/Documents");
  EXPECT_EQ(sys::special_folder(sys::SpecialFolder::desktop), h);  // named but missing
  setenv("HOME", old_home.c_str(), 1);
}

TEST(Locale, DecimalSeparatorOfTheCLocaleIsThePoint) {
  setenv("LC_ALL", "C", 1);
  EXPECT_EQ(sys::decimal_separator(), ".");
  unsetenv("LC_ALL");
}

TEST(Sound, PlayedByThePlayerOnThePathWithoutAShell) {
  testsupport::TempDir dir;
  const std::string player = dir.file("aplay");
  testsupport::write_all(player, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + dir.file("played.tmp") +
                                     "'\n/bin/mv '" + dir.file("played.tmp") + "' '" +
                                     dir.file("played") + "'\n");
  chmod(player.c_str(), 0755);
  const std::string sound = dir.file("caisse ouverte.wav");
  testsupport::write_all(sound, "RIFF");
  const std::string old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", dir.path().c_str(), 1);
  sys::play_sound(dir.file("absent.wav"));  // nothing to play: nothing started
  sys::play_sound(sound);
  setenv("PATH", old_path.c_str(), 1);
  EXPECT_EQ(wait_for(dir.file("played")), "-q\n" + sound + "\n");
}

namespace {

// Files shared between posts: complete before named, a name given once, a file taken once.
TEST(SharedFiles, PublishAndClaimHoldAgainstOtherProcesses) {
  testsupport::TempDir dir;
  const std::string target = dir.file("A_1.wta");
  ASSERT_TRUE(sys::write_file_synced(dir.file("t1"), "premier"));
  EXPECT_EQ(sys::publish_file(dir.file("t1"), target, false), sys::Publish::done);
  EXPECT_EQ(access(dir.file("t1").c_str(), F_OK), -1);
  ASSERT_TRUE(sys::write_file_synced(dir.file("t2"), "second"));
  // Taken: left alone, the temporary kept for the next name; replacing gives the new content.
  EXPECT_EQ(sys::publish_file(dir.file("t2"), target, false), sys::Publish::exists);
  EXPECT_EQ(read_all(target), "premier");
  EXPECT_EQ(sys::publish_file(dir.file("t2"), target, true), sys::Publish::done);
  EXPECT_EQ(read_all(target), "second");
  // A naming stopped between its link and its unlink: the temporary goes, the target stays.
  ASSERT_EQ(link(target.c_str(), dir.file("t3").c_str()), 0);
  EXPECT_EQ(sys::publish_file(dir.file("t3"), target, true), sys::Publish::done);
  EXPECT_EQ(access(dir.file("t3").c_str(), F_OK), -1);
  EXPECT_EQ(read_all(target), "second");
  EXPECT_FALSE(sys::write_file_synced(dir.file("absent/x"), "x"));
  EXPECT_FALSE(sys::error().empty());

  // Eight processes race for the file: exactly one takes it, the others find it gone.
  constexpr int kRacers = 8;
  std::vector<pid_t> pids;
  for (int i = 0; i < kRacers; ++i) {
    const pid_t p = fork();
    ASSERT_GE(p, 0);
    if (p == 0) {
      const bool took = sys::claim_file(target, dir.file("pris." + std::to_string(i)));
      _exit(took ? 0 : (sys::error().empty() ? 1 : 2));
    }
    pids.push_back(p);
  }
  int won = 0, gone = 0;
  for (pid_t p : pids) {
    int status = 0;
    waitpid(p, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 0) ++won;
    if (WEXITSTATUS(status) == 1) ++gone;
  }
  EXPECT_EQ(won, 1);
  EXPECT_EQ(gone, kRacers - 1);
  EXPECT_EQ(access(target.c_str(), F_OK), -1);
}

}  // namespace
