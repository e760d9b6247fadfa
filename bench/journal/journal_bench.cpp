// One validated ticket of five lines: reservation, journal line, extension with its seal, all
// under the journal's lock, then both files forced to disk; beside it the disk's own floor (one
// 4 KiB write and its fdatasync on the same disk), and the same records written by SQLite in WAL
// mode with synchronous=FULL, one transaction per ticket, bare (its records made once: no seal is
// computed in its time), and the ratios of the times.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "bench/objectifs/objectifs.h"
#include "common/base/globals.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/anneau_journal.h"
#include "common/integrity/Modclclry.h"
#include "common/stores/CAIS_INI.h"
#include "tests/support/tempdir.h"

namespace {

constexpr int kLignes = 5;

// Line i of ticket `ticket` and its extension record, sealed for line number n.
std::pair<enr_journal_ventes, enr_journal_ventes_ext> ligne(int32_t ticket, int i, long n) {
  enr_journal_ventes l;
  l.date = "05-03-2024";
  l.heure = "14:07";
  l.libelle = "Article " + std::to_string(i) + "              2.50A";
  l.type = i < kLignes - 1 ? "L" : "T";
  l.code = i < kLignes - 1 ? "A" : "ESP";
  l.num_ticket = ticket;
  l.montant = 2.5;
  l.marques = "0203:000000:  :";
  enr_journal_ventes_ext e;
  e.texte = "~A~ ~P~-garniture~";
  e.sceau = Modclclry::sceau_ligne(l, e, n);
  return {l, e};
}

// `anneau`: each ticket made durable by its slot of the write-ahead ring; without it, by the
// flush of both files of the pair.
struct Journal {
  testsupport::TempDir dossier;
  int32_t ticket = 0;
  bool anneau = true;
  explicit Journal(bool par_anneau = true) : anneau(par_anneau) {
    g.chemin_donnees = dossier.path();
    // The folder as a till opens it: its own parameter file, the last closed day in parameter 5.
    CAIS_INI::ferme_parametres();
    if (!CAIS_INI::ouvre_parametres() || !CAIS_INI::ecrit_parametre(5, "04-03-2024"))
      std::fprintf(stderr, "paramètres : %s\n", CAIS_INI::erreur_parametres().c_str());
    CAISSE::ouvre_journal();
    Modclclry::prepare_cle(true);
  }
  bool ticket_suivant() {
    anneau_journal::regle_actif(anneau);
    ++ticket;
    CAISSE::EcritureJournal span;
    if (!span.ok()) {
      --ticket;  // the same ticket is validated again
      return false;
    }
    for (int i = 0; i < kLignes; ++i) {
      const long n = span.reserve_ligne();
      auto [l, e] = ligne(ticket, i, n);
      if (!span.ecrit_ligne(n, l) || !span.ecrit_complement(n, e)) return false;
    }
    return span.termine();
  }
};

struct Sqlite {
  testsupport::TempDir dossier;
  sqlite3* db = nullptr;
  sqlite3_stmt* journal = nullptr;
  sqlite3_stmt* complement = nullptr;
  int32_t ticket = 0;
  long n = 0;
  std::string lignes[kLignes], complements[kLignes];  // the records, as the journal's are
  Sqlite() {
    g.chemin_donnees = dossier.path();
    Modclclry::prepare_cle(true);
    for (int i = 0; i < kLignes; ++i) {
      auto [l, e] = ligne(1, i, i + 1);
      lignes[i] = l.encode();
      complements[i] = e.encode();
    }
    sqlite3_open(dossier.file("ventes.db").c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                 "CREATE TABLE journal(n INTEGER PRIMARY KEY, enr BLOB NOT NULL);"
                 "CREATE TABLE complement(n INTEGER PRIMARY KEY, enr BLOB NOT NULL);",
                 nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO journal VALUES(?, ?)", -1, &journal, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO complement VALUES(?, ?)", -1, &complement, nullptr);
  }
  ~Sqlite() {
    sqlite3_finalize(journal);
    sqlite3_finalize(complement);
    sqlite3_close(db);
  }
  static bool insere(sqlite3_stmt* s, long n, const std::string& octets) {
    sqlite3_reset(s);
    sqlite3_bind_int64(s, 1, n);
    sqlite3_bind_blob(s, 2, octets.data(), static_cast<int>(octets.size()), SQLITE_TRANSIENT);
    return sqlite3_step(s) == SQLITE_DONE;
  }
  bool ticket_suivant() {
    ++ticket;
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    bool ok = true;
    for (int i = 0; i < kLignes && ok; ++i) {
      ++n;
      ok = insere(journal, n, lignes[i]) && insere(complement, n, complements[i]);
    }
    return sqlite3_exec(db, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
  }
};

// The disk's floor beside the ticket: one 4 KiB block written in place and forced to disk, in a
// folder of the same file system as the journal's.
struct Plancher {
  testsupport::TempDir dossier;
  int fd = -1;
  const std::string bloc = std::string(4096, 'p');
  Plancher() {
    fd = ::open(dossier.file("plancher.bin").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0 && !ticket_suivant()) {
      ::close(fd);
      fd = -1;
    }
  }
  ~Plancher() {
    if (fd >= 0) ::close(fd);
  }
  bool ticket_suivant() const { return ::pwrite(fd, bloc.data(), bloc.size(), 0) == 4096 && ::fdatasync(fd) == 0; }
};

std::string deux_decimales(double x) {
  char b[32];
  std::snprintf(b, sizeof b, "%.2f", x);
  return b;
}

// What holds the ticket's goals when missed. Measured apart, the ticket and the floor may meet the
// disk at different moments: the ratio measured in turns.
std::string plancher_a_part(const objectifs::Mesures& m) {
  const auto r = m.compteur("BM_RapportJournalSurSqlite", "rapport_plancher");
  return r ? "mesurés à part ; en alternance sur le même disque : " + deux_decimales(*r) + " fois" : std::string();
}

// A durable ticket pays at least one flush of the disk, as each SQLite commit does: the ratio split
// into the floor's share of SQLite's time and the ticket's time beyond the flush.
std::string part_du_plancher(const objectifs::Mesures& m) {
  const auto ticket = m.temps("BM_TicketCinqLignesScelleEtEcrit");
  const auto plancher = m.temps("BM_PlancherDisque4KoFdatasync");
  const auto sqlite = m.temps("BM_TicketCinqLignesSqliteWalFull");
  if (!ticket || !plancher || !sqlite || *sqlite <= 0) return "";
  return "le plancher du disque (un vidage) en fait " + deux_decimales(*plancher / *sqlite) +
         " fois SQLite, le ticket hors du vidage " + deux_decimales((*ticket - *plancher) / *sqlite);
}

// In turns: the ticket's time beyond the flush.
std::string hors_du_vidage(const objectifs::Mesures& m) {
  const auto journal = m.compteur("BM_RapportJournalSurSqlite", "journal_ms");
  const auto plancher = m.compteur("BM_RapportJournalSurSqlite", "plancher_ms");
  if (!journal || !plancher) return "";
  return "le ticket passe " + deux_decimales(*journal - *plancher) + " ms hors du vidage du disque (plancher " +
         deux_decimales(*plancher) + " ms)";
}

// Milliseconds per ticket over `tickets` tickets.
template <class Ecrivain>
double ms_par_ticket(Ecrivain& e, int tickets) {
  const auto debut = std::chrono::steady_clock::now();
  for (int i = 0; i < tickets; ++i)
    if (!e.ticket_suivant()) return -1;
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count() / tickets;
}

}  // namespace

static void BM_TicketCinqLignesScelleEtEcrit(benchmark::State& state) {
  Journal j;
  for (auto _ : state)
    if (!j.ticket_suivant()) state.SkipWithError("écriture du journal");
}
BENCHMARK(BM_TicketCinqLignesScelleEtEcrit)->Unit(benchmark::kMillisecond);

static void BM_PlancherDisque4KoFdatasync(benchmark::State& state) {
  Plancher p;
  if (p.fd < 0) state.SkipWithError("fichier du plancher");
  for (auto _ : state)
    if (p.fd >= 0 && !p.ticket_suivant()) state.SkipWithError("écriture");
}
BENCHMARK(BM_PlancherDisque4KoFdatasync)->Unit(benchmark::kMillisecond);
const objectifs::Rapport kObjectifPlancher{"BM_TicketCinqLignesScelleEtEcrit", "BM_PlancherDisque4KoFdatasync", 1.5,
                                           "ticket durable face au plancher du disque", plancher_a_part};

static void BM_TicketCinqLignesSansAnneau(benchmark::State& state) {
  Journal j(false);
  for (auto _ : state)
    if (!j.ticket_suivant()) state.SkipWithError("écriture du journal");
}
BENCHMARK(BM_TicketCinqLignesSansAnneau)->Unit(benchmark::kMillisecond);

static void BM_TicketCinqLignesSqliteWalFull(benchmark::State& state) {
  Sqlite s;
  for (auto _ : state)
    if (!s.ticket_suivant()) state.SkipWithError("écriture SQLite");
}
BENCHMARK(BM_TicketCinqLignesSqliteWalFull)->Unit(benchmark::kMillisecond);
const objectifs::Rapport kObjectifTicket{"BM_TicketCinqLignesScelleEtEcrit", "BM_TicketCinqLignesSqliteWalFull", 0.7,
                                         "ticket durable de cinq lignes face à SQLite", part_du_plancher};

// The writers in turns, so that all meet the same disk: journal time / SQLite time and journal time
// / the disk's floor, the journal through its ring; the pair flushed per ticket beside it.
static void BM_RapportJournalSurSqlite(benchmark::State& state) {
  Journal j;
  Journal direct(false);
  Sqlite s;
  Plancher p;
  double tj = 0, td = 0, ts = 0, tp = 0;
  for (auto _ : state) {
    tj += ms_par_ticket(j, 20);
    td += ms_par_ticket(direct, 20);
    ts += ms_par_ticket(s, 20);
    tp += ms_par_ticket(p, 20);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["journal_ms"] = tj / n;
  state.counters["sans_anneau_ms"] = td / n;
  state.counters["sqlite_ms"] = ts / n;
  state.counters["plancher_ms"] = tp / n;
  state.counters["rapport"] = tj / ts;
  state.counters["rapport_plancher"] = tj / tp;
  // Missed, the verdict splits the ratio as the goal's line does: the floor, then the rest.
  const std::string verdict = tj <= 0.7 * ts ? "atteint"
                                             : "MANQUE, le plancher en fait " + deux_decimales(tp / ts) +
                                                   ", le ticket hors du vidage " + deux_decimales((tj - tp) / ts);
  std::printf(
      "Ticket durable : journal %.3f ms (sans anneau %.3f ms), SQLite WAL FULL %.3f ms, rapport %.2f "
      "(objectif 0.70 au plus : %s) ; plancher du disque %.3f ms, rapport %.2f\n",
      tj / n, td / n, ts / n, tj / ts, verdict.c_str(), tp / n, tj / tp);
}
BENCHMARK(BM_RapportJournalSurSqlite)->Iterations(objectifs::iterations(50))->Unit(benchmark::kMillisecond);
const objectifs::Compteur kObjectifPlancherEnAlternance{"BM_RapportJournalSurSqlite",
                                                        "rapport_plancher",
                                                        1.5,
                                                        "fois",
                                                        "ticket durable face au plancher du disque, en alternance",
                                                        hors_du_vidage};

// Sixteen posts validating at once on one folder, each its own process: the time for all their
// tickets; the journal is then checked to hold every ticket once, whole.
static void BM_SeizePostesEnMemeTemps(benchmark::State& state) {
  constexpr int kPostes = 16;
  const int tickets = static_cast<int>(state.range(0));
  for (auto _ : state) {
    Journal j;
    for (int p = 0; p < kPostes; ++p) {
      const pid_t pid = fork();
      if (pid == 0) {
        CAISSE::ouvre_journal();
        j.ticket = p * 100000;
        // A ticket whose lock wait timed out stays on screen and is validated again, as a
        // cashier would.
        int essais = 0;
        for (int t = 0; t < tickets && essais < 100 * tickets; ++essais)
          if (j.ticket_suivant()) ++t;
        _exit(essais < 100 * tickets ? 0 : 1);
      }
    }
    bool ok = true;
    for (int p = 0; p < kPostes; ++p) {
      int statut = 0;
      wait(&statut);
      ok &= WIFEXITED(statut) && WEXITSTATUS(statut) == 0;
    }
    state.PauseTiming();
    CAISSE::ouvre_journal();
    const long lignes = CAISSE::nombre_lignes_journal();
    const auto anomalies = Modclclry::verifie_scellement();
    state.ResumeTiming();
    if (!ok || lignes != static_cast<long>(kPostes) * tickets * kLignes || !anomalies.empty()) {
      std::fprintf(stderr, "postes %s, %ld lignes, %zu anomalies%s\n", ok ? "ok" : "en échec", lignes, anomalies.size(),
                   anomalies.empty() ? "" : (" : " + anomalies[0].message).c_str());
      state.SkipWithError("tickets perdus, doublés ou mal scellés");
    }
  }
  state.counters["tickets/s"] = benchmark::Counter(
      static_cast<double>(kPostes) * tickets * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SeizePostesEnMemeTemps)->Arg(500)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
