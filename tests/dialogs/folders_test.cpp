/*
 * Checks that revenddddd::dossier_special turns a folder number into a path by way of the
 * user-dirs.dirs file found under HOME. The fixture points HOME at a temporary folder and removes
 * XDG_CONFIG_HOME, so the lookup reads the file that the test has written, and both variables are
 * put back afterwards.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "common/dialogs/revenddddd.h"
#include "tests/support/tempdir.h"

namespace {

class SpecialFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both old values are saved before either variable is changed, or the restore would bring back
    // the temporary ones.
    keep("HOME", home_);
    keep("XDG_CONFIG_HOME", config_);
    setenv("HOME", home.path().c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    mkdir((home.path() + ".config").c_str(), 0755);
  }
  void TearDown() override {
    restore("HOME", home_);
    restore("XDG_CONFIG_HOME", config_);
  }
  // Leaves `v` empty for an unset variable, so restore can tell it from one set to an empty text
  // and unset it again.
  static void keep(const char* name, std::optional<std::string>& v) {
    if (const char* e = std::getenv(name)) v = e;
  }
  static void restore(const char* name, const std::optional<std::string>& v) {
    if (v) setenv(name, v->c_str(), 1);
    else unsetenv(name);
  }
  testsupport::TempDir home;
  std::optional<std::string> home_, config_;
};

TEST_F(SpecialFolders, DesktopAndPicturesAsTheUserNamesThem) {
  const std::string h = home.path().substr(0, home.path().size() - 1);
  mkdir((h + "/Bureau").c_str(), 0755);
  mkdir((h + "/Mes Images").c_str(), 0755);
  mkdir((h + "/Mes Documents").c_str(), 0755);
  // The pictures entry ends in a slash but the expected path does not, so the slash has to be
  // trimmed.
  testsupport::write_all(home.path() + ".config/user-dirs.dirs",
                         "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\nXDG_PICTURES_DIR=\"$HOME/Mes Images/\"\n"
                         "XDG_DOCUMENTS_DIR=\"$HOME/Mes Documents\"\n");
  EXPECT_EQ(revenddddd::dossier_special(0), h + "/Bureau");
  EXPECT_EQ(revenddddd::dossier_special(39), h + "/Mes Images");
  EXPECT_EQ(revenddddd::dossier_special(5), h + "/Mes Documents");
  EXPECT_EQ(revenddddd::dossier_special(40), h) << "the user's own folder";
  EXPECT_EQ(revenddddd::dossier_special(7), "") << "a folder this post does not know";
}

TEST_F(SpecialFolders, AFolderThatIsNotThereFallsBackToHome) {
  const std::string h = home.path().substr(0, home.path().size() - 1);
  // "Absent" is named in the settings but never created.
  testsupport::write_all(home.path() + ".config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Absent\"\n");
  EXPECT_EQ(revenddddd::dossier_special(39), h);
  EXPECT_EQ(revenddddd::dossier_special(5), h) << "no documents folder in the settings";
}

}  // namespace
