// One validated ticket of five lines: reservation, journal line, extension with its seal, all
// under the journal's lock, then both files forced to disk.
#include <benchmark/benchmark.h>

#include <string>

#include "common/base/globals.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/integrity/Modclclry.h"
#include "tests/support/tempdir.h"

static void BM_TicketCinqLignesScelleEtEcrit(benchmark::State& state) {
  testsupport::TempDir dossier;
  g.chemin_donnees = dossier.path();
  CAISSE::ouvre_journal();
  Modclclry::prepare_cle(true);
  int32_t ticket = 0;
  for (auto _ : state) {
    ++ticket;
    CAISSE::EcritureJournal span;
    if (!span.ok()) state.SkipWithError("verrou du journal");
    for (int i = 0; i < 5; ++i) {
      long n = span.reserve_ligne();
      enr_journal_ventes l;
      l.date = "05-03-2024";
      l.heure = "14:07";
      l.libelle = "Article " + std::to_string(i) + "              2.50A";
      l.type = i < 4 ? "L" : "T";
      l.code = i < 4 ? "A" : "ESP";
      l.num_ticket = ticket;
      l.montant = 2.5;
      l.marques = "0203:000000:  :";
      span.ecrit_ligne(n, l);
      CAISSE::vide_complement();
      g.enr_csis.texte = "~A~ ~P~-garniture~";
      g.enr_csis.sceau =
          Modclclry::signe_ecriture(Modclclry::texte_sceau(l), std::to_string(n));
      span.ecrit_complement(n, g.enr_csis);
    }
    if (!span.termine()) state.SkipWithError(span.erreur().c_str());
  }
}
BENCHMARK(BM_TicketCinqLignesScelleEtEcrit)->Unit(benchmark::kMillisecond);
