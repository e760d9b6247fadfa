// The backup of a shop's data folder against Info-ZIP's `zip -6` of the same files: the sales
// journal and its extension of 200 000 tickets of three lines (a third of a busy year, 350 MB)
// and a few small files. Each run writes the archive; a child process makes the same backup once
// for its memory peak. The archive's size is given as a ratio of zip's.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "backup/zip/clsZip.h"
#include "bench/objectifs/objectifs.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/journal_records.h"
#include "tests/support/tempdir.h"

namespace {

constexpr long nombre_tickets = 200000;

// Builds the data folder once, then archives it in two ways: sauve through clsZip and zip6 through
// the zip command. Archives go to a folder of their own, so that no run picks up an earlier
// archive as input.
struct Dossier {
  testsupport::TempDir donnees, archives;
  std::vector<std::string> fichiers;

  Dossier() {
    std::ofstream journal(donnees.file("W_CAI028.WDO"), std::ios::binary);
    std::ofstream complement(donnees.file("W_CSIS28.WDO"), std::ios::binary);
    journal << std::string(192, '\0');
    complement << std::string(384, '\0');
    const char* articles[] = {"Baguette tradition", "Croissant beurre", "Pain au chocolat", "Eclair cafe",
                              "Tarte aux pommes",   "Coca-Cola 33cl",   "Sandwich jambon",  "Flan patissier"};
    // The fixed seed gives the same files on each run, so sizes and times can be compared. The
    // product wraps modulo 2^64, where the low bits of such a generator repeat quickly; the shift
    // keeps the 31 high bits.
    unsigned long hasard = 12345;
    auto tire = [&] { return (hasard = hasard * 6364136223846793005UL + 1442695040888963407UL) >> 33; };
    for (long t = 1; t <= nombre_tickets; ++t) {
      // 5,000 tickets share a day: ticket 12,000 gives 12000 / 5000 = 2, so "03-01-2025". Days
      // stop at 28, and ticket 140,000 starts again at 01.
      const std::string jour = (t / 5000 % 28 + 1 < 10 ? "0" : "") + std::to_string(t / 5000 % 28 + 1) + "-01-2025";
      for (int k = 0; k < 3; ++k) {
        enr_journal_ventes l;
        l.date = jour;
        // Hours 10 to 18 and minutes 10 to 59 have two digits without padding.
        l.heure = std::to_string(10 + tire() % 9) + ":" + std::to_string(10 + tire() % 50);
        const bool total = k == 2;
        // From 0.00 to 19.99, drawn for the total as well, which is therefore not the sum of its
        // lines.
        const double montant = static_cast<double>(tire() % 2000) / 100;
        l.reference = total ? "" : std::to_string(3000000000000L + static_cast<long>(tire() % 500));
        l.libelle = txt::pad_right(total ? "Total" : articles[tire() % 8], 21) + std::to_string(montant);
        l.quantite = 1;
        l.montant = montant;
        l.code = total ? "ESP" : "A  ";
        l.type = total ? "T" : "L";
        // Numbers run to 99,998, then ticket 99,999 starts again at 0.
        l.num_ticket = static_cast<int32_t>(t % 99999);
        l.marques = "01";
        journal << l.encode();
        enr_journal_ventes_ext e;
        e.texte = k == 0 ? "~P~Bien cuit~" : "";
        std::string sceau;
        // Ten random characters out of 36 carry about 52 bits, which no compressor can remove;
        // they keep the archive's size realistic. This is not a computed seal.
        for (int c = 0; c < 10; ++c) sceau.push_back("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"[tire() % 36]);
        e.sceau = sceau;
        complement << e.encode();
      }
    }
    for (int k = 0; k < 20; ++k)
      std::ofstream(donnees.file("W_PAR" + std::to_string(k) + ".WDO"), std::ios::binary)
          << std::string(4096 + 100 * k, static_cast<char>('a' + k));
    // Only names are taken here: the two journal streams are still open, and their last bytes
    // reach the files when the constructor returns.
    for (const auto& e : std::filesystem::directory_iterator(donnees.path())) fichiers.push_back(e.path().filename());
  }

  // Returns the archive's path, or an empty string when the writing failed.
  std::string sauve(const std::string& nom) const {
    clsZip zip;
    for (const std::string& f : fichiers) zip.FileAdd(donnees.file(f), 0, false, false, f);
    const std::string archive = archives.file(nom);
    std::filesystem::remove(archive);
    return zip.WriteZip(archive, true) ? archive : std::string();
  }

  // The cd gives entries bare names, as in sauve. The old archive must go first, since zip would
  // update an existing one instead of writing it afresh.
  std::string zip6(const std::string& nom) const {
    const std::string archive = archives.file(nom);
    std::filesystem::remove(archive);
    const std::string commande = "cd '" + donnees.path() + "' && zip -6 -q -X '" + archive + "' *";
    return std::system(commande.c_str()) == 0 ? archive : std::string();
  }
};

Dossier& dossier() {
  static Dossier d;
  return d;
}

// The memory peak of a child that makes the backup once, in MB.
double memoire_sauvegarde() {
  const pid_t p = ::fork();
  // The child inherits the folder already built, as the caller has used dossier() before. _exit
  // skips the destructors, so the child does not tear down the static folder that the parent still
  // needs.
  if (p == 0) _exit(dossier().sauve("enfant.zip").empty() ? 1 : 0);
  int statut = 0;
  rusage ru{};
  if (p < 0 || ::wait4(p, &statut, 0, &ru) != p || !WIFEXITED(statut) || WEXITSTATUS(statut) != 0) return -1;
  // Linux counts ru_maxrss in kilobytes, so 65,536 gives 64.
  return static_cast<double>(ru.ru_maxrss) / 1024;
}

void BM_SauvegardeDossier(benchmark::State& state) {
  const Dossier& d = dossier();
  g = Globals{};
  std::string archive;
  for (auto _ : state) archive = d.sauve("caisse.zip");
  // The reference archive and the memory measurement stay outside the timed loop; only clsZip's
  // writing is timed.
  const std::string reference = d.zip6("reference.zip");
  if (archive.empty() || reference.empty()) {
    state.SkipWithError("archive non écrite");
    return;
  }
  // Below 1, the archive is smaller than zip's.
  state.counters["taille_vs_zip6"] = static_cast<double>(std::filesystem::file_size(archive)) /
                                     static_cast<double>(std::filesystem::file_size(reference));
  state.counters["memoire_Mo"] = memoire_sauvegarde();
}
BENCHMARK(BM_SauvegardeDossier)->Unit(benchmark::kMillisecond)->Iterations(objectifs::iterations(2));

void BM_SauvegardeInfoZip6(benchmark::State& state) {
  const Dossier& d = dossier();
  for (auto _ : state)
    if (d.zip6("reference.zip").empty()) state.SkipWithError("zip -6 a échoué");
}
BENCHMARK(BM_SauvegardeInfoZip6)->Unit(benchmark::kMillisecond)->Iterations(objectifs::iterations(2));

const objectifs::Rapport kObjectifTemps{"BM_SauvegardeDossier", "BM_SauvegardeInfoZip6", 1.2,
                                        "sauvegarde du dossier face à zip -6"};
// The counter names here and below are the keys filled in BM_SauvegardeDossier and must change
// with them.
const objectifs::Compteur kObjectifTaille{"BM_SauvegardeDossier", "taille_vs_zip6", 1.0, "fois",
                                          "taille de l'archive face à celle de zip -6"};
const objectifs::Compteur kObjectifMemoire{"BM_SauvegardeDossier", "memoire_Mo", 64, "Mo", "mémoire de la sauvegarde"};

}  // namespace
