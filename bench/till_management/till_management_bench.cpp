// A year of sales journal (2 million lines: 365 days of tickets of two lines and their total,
// a closure tag a day) scanned by the till management's cash balance and payment-mode listing and
// by the quick sales point of one day. Each run reads the whole journal.
#include <benchmark/benchmark.h>

#include <string>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/journal_records.h"
#include "common/stores/CAIS_INI.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/ui/headless.h"
#include "tests/support/journal_annee.h"
#include "tests/support/tempdir.h"
#include "till/till_management/point_rapide.h"
#include "till/till_management/soldes_caisse.h"

namespace {

constexpr long nombre_lignes = 2'000'000;

struct Annee {
  testsupport::TempDir donnees;
  ui::HeadlessScope hote;

  Annee() {
    g = Globals{};
    g.chemin_donnees = donnees.path();
    g.chemin_programme = donnees.path();
    g.format_montant = "0.00";
    CAIS_INI::ouvre_parametres();
    CAISSE::charge_codes_reglement();
    const char* codes[] = {"ESP", "CB ", "#M#", "CHQ"};
    const long par_jour = nombre_lignes / 365 + 1;
    testsupport::ecrit_journal_annee(donnees.path(), nombre_lignes, par_jour, [&](long k, enr_journal_ventes& l) {
      l.heure = "12:00";
      l.libelle = "Article";
      l.quantite = 1;
      l.montant = 5;
      if (k % 3 == 0) {
        l.type = "T";
        l.code = codes[(k / 3) % 4];
        l.num_ticket = static_cast<int32_t>(k / 3);
        if (l.code == "#M#") l.detail_reglement = "CB 2.00|ESP3.00|";
      } else {
        l.type = "L";
        l.code = "A";
      }
    });
    // The companion, blank but for a closure tag on the first total of every day.
    recfile::File c;
    c.open(donnees.file(CAISSE::nom_complement), enr_journal_ventes_ext::size);
    long dernier_jour = -1;
    for (long k = 3; k <= nombre_lignes; k += 3) {
      const long jour = (k - 1) / par_jour;
      if (jour == dernier_jour) continue;
      dernier_jour = jour;
      enr_journal_ventes_ext e;
      e.texte = " ~X=SOL" + dates::format(dates::add_days({2024, 1, 1}, jour)) + "100.00|~";
      e.write(c, k + 1);
    }
  }
  ~Annee() { CAIS_INI::ferme_parametres(); }
};

Annee& annee() {
  static Annee a;
  return a;
}

void BM_SoldeEspecesDUnMois(benchmark::State& state) {
  annee();
  for (auto _ : state)
    benchmark::DoNotOptimize(soldes_caisse::analyse_especes("01-06-2024", "30-06-2024", soldes_caisse::tous));
}
BENCHMARK(BM_SoldeEspecesDUnMois)->Unit(benchmark::kMillisecond);

void BM_MouvementsChequesDUnMois(benchmark::State& state) {
  annee();
  for (auto _ : state)
    benchmark::DoNotOptimize(
        soldes_caisse::liste_mode("CHQ", "Chèque", "01-06-2024", "30-06-2024", soldes_caisse::tous));
}
BENCHMARK(BM_MouvementsChequesDUnMois)->Unit(benchmark::kMillisecond);

void BM_PointRapideDUnJour(benchmark::State& state) {
  annee();
  for (auto _ : state) benchmark::DoNotOptimize(point_rapide::analyse("14-07-2024"));
}
BENCHMARK(BM_PointRapideDUnJour)->Unit(benchmark::kMillisecond);

}  // namespace
