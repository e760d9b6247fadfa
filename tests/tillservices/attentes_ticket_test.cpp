// The marks that wait for a ticket's payment, read from their file: absent, there are none; there
// and not to be read, they are not taken for none.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/base/globals.h"
#include "common/tillservices/attentes_ticket.h"
#include "tests/support/tempdir.h"

namespace {

TEST(AttentesTicket, AMarksFileThereButUnreadableIsToldNotReadAsEmpty) {
  testsupport::TempDir dossier;
  g.chemin_donnees = dossier.path();
  g.chemin_programme = dossier.path();
  const attentes_ticket::Fichier f("W_facresA42.txt", "des réservations facturées", "vérifiez les réservations", true);
  std::vector<std::string> lues;
  const auto prend = [&](const std::string& l) {
    lues.push_back(l);
    return true;
  };
  bool sain = false;
  std::string erreur;
  EXPECT_TRUE(f.lit(prend, sain, erreur)) << "absent: no mark";
  EXPECT_TRUE(sain);
  std::string e;
  ASSERT_TRUE(f.ecrit({"1;2", "3;4"}, e)) << e;
  EXPECT_TRUE(f.lit(prend, sain, erreur));
  EXPECT_EQ(lues, (std::vector<std::string>{"1;2", "3;4"}));
  // A folder where the file should be: there, and nothing can be read from it.
  ASSERT_TRUE(f.ecrit({}, e)) << e;
  std::filesystem::create_directory(f.chemin());
  lues.clear();
  EXPECT_FALSE(f.lit(prend, sain, erreur)) << "left as it is";
  EXPECT_FALSE(sain);
  EXPECT_TRUE(lues.empty());
  EXPECT_NE(erreur.find("Le fichier W_facresA42.txt des réservations facturées ne peut pas être lu"), std::string::npos)
      << erreur;
  EXPECT_TRUE(std::filesystem::is_directory(f.chemin()));
  g = Globals{};
}

}  // namespace
