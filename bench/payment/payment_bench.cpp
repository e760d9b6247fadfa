// The validation's journal step for a ticket of four articles and its total: the lines read
// back, one reservation, journal records, sealed extension records, a split in the payment
// annex, both files flushed. Target: under 20 ms a ticket.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/objectifs/objectifs.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/integrity/Modclclry.h"
#include "common/stores/CAIS_INI.h"
#include "tests/support/tempdir.h"
#include "till/payment/journal_ticket.h"

namespace {

std::string article(int i) {
  return txt::pad_right(txt::pad_right("Article " + std::to_string(i), 20) + "+    2.50 A" + std::string(10, ' ') +
                            "#U2.50 #Q1.00 #RREF" + std::to_string(i),
                        100) + " ~P~-garniture~";
}

}  // namespace

static void BM_ValidationJournalTicket(benchmark::State& state) {
  testsupport::TempDir donnees, programme;
  g.chemin_donnees = donnees.path();
  g.chemin_programme = programme.path();
  CAIS_INI::ouvre_parametres();
  CAISSE::ouvre_journal();
  Modclclry::prepare_cle(true);
  journal_ticket::Ticket t;
  for (int i = 0; i < 4; ++i) t.lignes.push_back(article(i));
  t.lignes.push_back(std::string(22, ' ') + std::string(10, '-'));
  t.lignes.push_back(txt::pad_right("Total à règler      +   10.00 #M#", 100));
  for (auto _ : state) {
    ++t.numero;
    t.repartition = "CB 5.00|ESP5.00|";
    const auto r = journal_ticket::ecrit_ticket(t);
    if (!r.ok) state.SkipWithError(r.erreur.c_str());
  }
  CAISSE::fichier_journal().close();
  CAISSE::fichier_complement().close();
  CAIS_INI::ferme_parametres();
}
BENCHMARK(BM_ValidationJournalTicket)->Unit(benchmark::kMillisecond);
const objectifs::Temps kObjectifValidation{"BM_ValidationJournalTicket", 20, "validation d'un ticket (journal, sceau, vidage)"};
