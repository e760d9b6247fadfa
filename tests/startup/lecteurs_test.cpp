// The readers of files that do not open them as record files (std::ifstream, std::fstream,
// fopen) note each reading in the openers' journal (recfile::note_lecture), so that what they
// read is checked against the shop's table of files like any record file. The readers that do not
// note theirs yet are counted here, file by file: a new reader that does not note its reading
// fails, and so does a count left behind once one does. The readers that read no file of the shop
// as such are listed apart, each with what it reads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <initializer_list>
#include <string>
#include <utility>

namespace {

namespace fs = std::filesystem;

TEST(LecteursDeFichiers, EveryNewReaderNotesItsReadingInTheOpenersJournal) {
  const char* source = std::getenv("CAISSE_SOURCE_DIR");
  ASSERT_TRUE(source && *source) << "CAISSE_SOURCE_DIR names the sources (set by CTest)";
  // The readers found before their readings were noted, to be routed in turn: none is left, and
  // none is added here.
  const std::map<std::string, int> pas_encore = {};
  // The readers of no file of the shop as such, with what they read instead.
  const std::map<std::string, std::pair<int, const char*>> hors_magasin = {
      {"backup/zip/clsZip_temporaire.cpp", {1, "the first bytes of a file of an archive, to tell a program"}},
      {"common/datafiles/anneau_journal.cpp", {1, "the system's boot number, in /proc"}},
      {"common/startup/script_touches.cpp", {1, "the script of keys a test names (CAISSE_TOUCHES)"}},
      {"common/stores/reparation.cpp",
       {4, "the bytes of a damaged file, copied beside it as they are, and a copy of them compared"}},
      {"companions/dispeno/police_led.cpp", {1, "the display's dot font, shipped with the program"}},
      {"platform/picture/picture.cpp", {1, "a picture it writes, where its caller says"}},
      {"platform/sys/pictures_folder.cpp", {1, "the user's folders of the desktop (user-dirs.dirs)"}},
      {"platform/sys/programme_associe.cpp", {1, "a desktop entry of the system (*.desktop)"}},
      {"platform/sys/sys.cpp", {1, "the user's folders of the desktop (user-dirs.dirs)"}},
      {"platform/ui/qt/qt_host.cpp", {1, "the plan of the windows a test names (CAISSE_PLAN_FENETRES)"}},
      {"settings/commun/quarn100.cpp",
       {1, "a digest of every file of both folders, only to see whether one changed since it was kept"}},
      {"settings/imports/Form15.cpp", {1, "the file of articles the user chose to import"}},
      {"settings/imports/Form25.cpp", {1, "the file of articles the user chose to import"}},
      {"settings/imports/transfert_caisse.cpp",
       {1, "the first bytes of a file of a removable medium, to tell a program"}},
      {"till/article_tools/mouvstk.cpp", {1, "the list of entries into stock the user chose to import"}},
      {"till/day_closure/infotxt.cpp", {1, "a picture shipped with the program"}},
      {"till/services/ephemeride.cpp", {1, "the feasts of the year, shipped with the program"}},
      {"till/startup/Form1.cpp", {1, "the installation's settings beside the program (installation.ini)"}},
  };
  std::map<std::string, int> attendus = pas_encore;
  for (const auto& [fichier, h] : hors_magasin) {
    EXPECT_FALSE(pas_encore.count(fichier)) << fichier << " is listed twice";
    attendus[fichier] = h.first;
  }
  const auto compte = [](const std::string& ligne, std::initializer_list<const char*> mots) {
    int n = 0;
    for (const char* m : mots)
      for (size_t p = ligne.find(m); p != std::string::npos; p = ligne.find(m, p + 1)) ++n;
    return n;
  };
  std::map<std::string, int> vus;
  size_t fichiers = 0;
  for (const char* dossier :
       {"apps", "backup", "common", "companions", "platform", "printer_setup", "settings", "till"}) {
    for (const auto& e : fs::recursive_directory_iterator(fs::path(source) / dossier)) {
      const std::string ext = e.path().extension().string();
      if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      ++fichiers;
      std::ifstream in(e.path());
      int lecteurs = 0, notes = 0;
      for (std::string ligne; std::getline(in, ligne);) {
        const size_t debut = ligne.find_first_not_of(" \t");
        if (debut != std::string::npos && ligne.compare(debut, 2, "//") == 0) continue;
        lecteurs += compte(ligne, {"std::ifstream", "std::fstream", "fopen("});
        notes += compte(ligne, {"recfile::note_lecture("});
      }
      if (lecteurs > notes) vus[fs::relative(e.path(), source).string()] = lecteurs - notes;
    }
  }
  ASSERT_GT(fichiers, 100u) << "the sources were not found under " << source;
  EXPECT_EQ(vus, attendus) << "a reader of a file notes its reading (recfile::note_lecture) before it reads";
}

}  // namespace
