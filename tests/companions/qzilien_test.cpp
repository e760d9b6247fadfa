// The launcher on the virtual clock: what it starts two seconds after it opens, from line 3 of
// "Qzi-Zip.ini", and that it always ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/base/globals.h"
#include "companions/formulaires/relance.h"
#include "companions/qzilien/Form1.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"

namespace {

TEST(Qzilien, StartsLineThreeAfterTwoSecondsThenEnds) {
  testsupport::TempDir prog;
  ui::HeadlessScope host;
  g = Globals{};
  g.chemin_programme = prog.path();
  std::vector<std::string> lances;
  const auto demarreur = relance::demarreur();
  relance::demarreur() = [&](const std::string& commande, const std::string& dossier) {
    EXPECT_EQ(dossier, prog.path());
    lances.push_back(commande);
    return commande != "#L#x" && commande != "#l#x" && commande != " #L#x";
  };
  struct Cas {
    const char* fichier;  // nullptr: no "Qzi-Zip.ini"
    const char* lance;
  } cas[] = {
      {"/d\r\nE:\r\n#L#other\r\n", "other"},
      {nullptr, "brelun_caisse.exe"},
      {"/d\r\nE:\r\n", "brelun_caisse.exe"},
      {"/d\r\nE:\r\n\r\n", "brelun_caisse.exe"},
      {"/d\r\nE:\r\nother -x\r\n", "other -x"},
      {"/d\r\nE:\r\n #L#x\r\n", " #L#x"},  // not taken off: nothing can start it
      {"/d\r\nE:\r\n#l#x\r\n", "#l#x"},
  };
  qzilien::Form1& f = ui::the<qzilien::Form1>();
  for (const Cas& c : cas) {
    std::filesystem::remove(prog.file("Qzi-Zip.ini"));
    if (c.fichier) testsupport::write_all(prog.file("Qzi-Zip.ini"), c.fichier);
    lances.clear();
    f.show();
    EXPECT_EQ(f.Label1.caption(), "Réinitialisation");
    host->advance(1999);
    EXPECT_TRUE(lances.empty());
    host->advance(1);
    EXPECT_EQ(lances, std::vector<std::string>{c.lance}) << (c.fichier ? c.fichier : "absent");
    EXPECT_FALSE(f.loaded());
  }
  relance::demarreur() = demarreur;
}

}  // namespace
