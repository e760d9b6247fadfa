// A year of sales journal (2 million lines over 2024: tickets of two lines and their total in
// four payment codes, credit settlements) turned into the year's daily entries, beside a plain
// read of the same journal record by record. Each run reads the whole journal.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/objectifs/objectifs.h"
#include "common/base/globals.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/journal_records.h"
#include "common/documents/rapport_outils.h"
#include "common/stores/CAIS_INI.h"
#include "platform/ui/headless.h"
#include "tests/support/journal_annee.h"
#include "tests/support/tempdir.h"
#include "till/accounting_export/ecritures_compta.h"

namespace {

constexpr long lignes_annee_compta = 2'000'000;

// The journal and settings shared by both benchmarks. It fills the global g as well as its own
// members, so code that resets g after it is built takes these settings away from the export.
struct AnneeCompta {
  testsupport::TempDir donnees;
  ui::HeadlessScope hote;
  ecritures_compta::Reglages r;

  AnneeCompta() {
    g = Globals{};
    g.chemin_donnees = donnees.path();
    g.chemin_programme = donnees.path();
    g.codes_reglement = "===CB /CHQ/ESP/CRE/";
    g.nombre_codes_reglement = 3;
    g.tab_taux_tva.fill(20);
    g.tab_taux_tva[2] = 5.5;
    r.familles.fill("707000");
    CAIS_INI::ouvre_parametres();
    const char* codes[] = {"ESP", "CB ", "CRE", "CHQ"};
    // The division is rounded up to 5,465 lines so that 366 days can hold the whole journal: 366 x
    // 5,464 is only 1,999,824.
    testsupport::ecrit_journal_annee(donnees.path(), lignes_annee_compta, lignes_annee_compta / 366 + 1,
                                     [&](long k, enr_journal_ventes& l) {
                                       l.heure = "10:00";
                                       // One line in nine is a credit settlement; k % 9 == 8
                                       // implies k % 3 == 2, so it falls on an "L" line and never
                                       // on a total.
                                       l.libelle = k % 9 == 8 ? "(Regl:CREDIT:5.00" : "Article";
                                       l.quantite = 1;
                                       // Lines k = 3, 4, 5 form ticket 1: a total of 10, then its
                                       // two lines of 5. The payment code changes with the ticket,
                                       // the family letter runs from A to T with the line.
                                       l.montant = k % 3 == 0 ? 10 : 5;
                                       l.type = k % 3 == 0 ? "T" : "L";
                                       l.num_ticket = static_cast<int32_t>(k / 3);
                                       l.code = k % 3 == 0 ? codes[(k / 3) % 4] : std::string(1, static_cast<char>('A' + k % 20));
                                     });
  }
  // This body runs before the members are destroyed, so the journal and settings are closed while
  // donnees still exists.
  ~AnneeCompta() {
    CAISSE::fichier_journal().close();
    CAIS_INI::ferme_parametres();
  }
};

// Built on the first call and kept until the program ends, so the journal is written once, outside
// the timed loops.
AnneeCompta& annee_compta() {
  static AnneeCompta a;
  return a;
}

// Target: under 5 s for the year.
void BM_EcrituresDUneAnnee(benchmark::State& state) {
  AnneeCompta& a = annee_compta();
  for (auto _ : state) {
    const auto e = ecritures_compta::calcule("01-01-2024", "31-12-2024", "31-12-2024", a.r);
    // 2024 is a leap year and each of its days has sales, hence 366 entries.
    if (e.ecritures.size() != 366) state.SkipWithError("a day is missing");
    benchmark::DoNotOptimize(e);
  }
}
BENCHMARK(BM_EcrituresDUneAnnee)->Unit(benchmark::kMillisecond)->Iterations(objectifs::iterations(3));
// In milliseconds: the 5 s target.
const objectifs::Temps kObjectifCompta{"BM_EcrituresDUneAnnee", 5000, "export comptable d'une année"};

void BM_LectureSimpleDuJournal(benchmark::State& state) {
  AnneeCompta& a = annee_compta();
  for (auto _ : state) {
    rapport::LectureBlocs lecture(a.donnees.file(CAISSE::nom_journal), enr_journal_ventes::size);
    double somme = 0;
    // Line i is record i + 1, as record 1 is not a sales line; the sum makes use of each decoded
    // amount.
    for (long i = 1; i <= lignes_annee_compta; ++i) somme += enr_journal_ventes::decode(lecture.enregistrement(i + 1)).montant;
    benchmark::DoNotOptimize(somme);
  }
}
BENCHMARK(BM_LectureSimpleDuJournal)->Unit(benchmark::kMillisecond)->Iterations(objectifs::iterations(3));

}  // namespace
