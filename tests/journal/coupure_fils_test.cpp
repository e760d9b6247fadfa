// The stop and power-cut harness in a child whose threads write and flush at once, as the journal
// flushes the two files of its pair: every stop point counted once, and a cut leaves each file as
// its last flush left it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "tests/support/arret_ecriture.h"
#include "tests/support/tempdir.h"

namespace {

constexpr int kFiches = 60;
constexpr size_t kTaille = 64;

// Writes fiches 0 to kFiches - 1 into `chemin`, each at its place, and flushes after every second
// one.
void ecrit_fiches(const std::string& chemin, char marque) {
  const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) _exit(2);
  for (int i = 0; i < kFiches; ++i) {
    const std::string fiche(kTaille, static_cast<char>(marque + i % 20));
    if (::pwrite(fd, fiche.data(), fiche.size(), static_cast<off_t>(i * kTaille)) != static_cast<ssize_t>(kTaille))
      _exit(3);
    if (i % 2 == 1 && ::fdatasync(fd) != 0) _exit(4);
  }
  ::close(fd);
}

}  // namespace

TEST(ArretEcritureFils, TwoThreadsFlushingAtOnceAreStoppedAtEachPointAndCutAtTheirLastFlush) {
  testsupport::TempDir d;
  const std::string a = d.file("a"), b = d.file("b");
  const auto prepare = [&] {
    ::unlink(a.c_str());
    ::unlink(b.c_str());
  };
  const auto travail = [&] {
    std::thread autre([&] { ecrit_fiches(b, 'a'); });
    ecrit_fiches(a, 'A');
    autre.join();
  };
  for (const bool coupe : {false, true}) {
    SCOPED_TRACE(coupe ? "coupure" : "arrêt");
    const auto verifie = [&](long k) {
      for (const auto& [chemin, marque] : {std::pair{a, 'A'}, std::pair{b, 'a'}}) {
        const std::string octets = testsupport::read_all(chemin);
        ASSERT_EQ(octets.size() % kTaille, 0u) << k;
        const size_t fiches = octets.size() / kTaille;
        // A cut loses what was written since the last flush: an even number of fiches stays.
        if (coupe) {
          EXPECT_EQ(fiches % 2, 0u) << chemin << " at " << k;
        }
        for (size_t i = 0; i < fiches; ++i)
          ASSERT_EQ(octets.substr(i * kTaille, kTaille), std::string(kTaille, static_cast<char>(marque + i % 20)))
              << chemin << " at " << k;
      }
    };
    // Each fiche's write and every second one's flush, in both files: each point counted once.
    const long points =
        coupe ? testsupport::coupe_a_chaque_ecriture(prepare, travail, verifie, testsupport::Coupure::perd)
              : testsupport::tue_a_chaque_ecriture(prepare, travail, verifie);
    EXPECT_EQ(points, 2L * (kFiches + kFiches / 2));
  }
}
