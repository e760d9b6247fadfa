// A year of sales journal (2 million lines over 2024, tickets of one to four lines and their
// total, payment lists of several modes, tables, cash movements; 100 000 articles) read by the
// monthly tables: a month added up by day and variable, and the whole year scanned by day
// (turnover and tickets) by the same ticket reader, beside SQLite's GROUP BY by day over the same
// lines loaded beforehand; the same year by day through the statistics screens' journal pass,
// checked against SQLite's sums in the same run, and the hourly statistics, the hit parade, the
// turnover comparisons, the day comparison, the seller statistics, the deliveries recap and the
// ticketing coherence check analysing the year headless. Each run reads the whole journal.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench/objectifs/objectifs.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/datafiles/journal_records.h"
#include "common/dialogs/passe_journal.h"
#include "common/stores/CAIS_INI.h"
#include "common/tillservices/CAISSE_codes_modes.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/ui/headless.h"
#include "settings/sales_statistics/form269.h"
#include "settings/sales_statistics/form69.h"
#include "settings/sales_statistics/form9.h"
#include "settings/sales_statistics/sstat2.h"
#include "settings/statistiques/statcli.h"
#include "settings/sales_statistics/formbi49.h"
#include "settings/sales_statistics/statjour.h"
#include "settings/statistiques/statvend.h"
#include "tests/support/tempdir.h"
#include "till/statistics/tableaux_mensuels.h"

namespace {

constexpr long nombre_lignes = 2'000'000;
constexpr int nombre_articles = 100'000;
constexpr int nombre_clients = 9'000;
constexpr int nombre_codes_postaux = 40'000;

// Postal code n of the postal-code file (several towns share some codes).
std::string code_postal_bench(int n) {
  char b[8];
  std::snprintf(b, sizeof b, "%05d", 10000 + n % 30000);
  return b;
}

std::string reference_article(int n) {
  char b[16];
  std::snprintf(b, sizeof b, "R%06d", n);
  return b;
}

struct JourVentes {
  double chiffre = 0;
  long tickets = 0;
};

struct Annee {
  testsupport::TempDir donnees;
  ui::HeadlessScope hote;
  sqlite3* db = nullptr;

  Annee() {
    g = Globals{};
    g.chemin_donnees = donnees.path();
    g.chemin_programme = donnees.path();
    g.format_montant = "0.00";
    g.tab_taux_tva[0] = 20;
    g.tab_taux_tva[1] = 5.5;
    g.tab_taux_tva[2] = 10;
    CAIS_INI::ouvre_parametres();
    CAISSE::ouvre_modes_reglement();
    articles();
    clients();
    codes_postaux();
    journal();
  }
  ~Annee() {
    sqlite3_close(db);
    CAIS_INI::ferme_parametres();
  }

  void articles() {
    recfile::File fiches(donnees.file(gesart::nom_articles), enr_article::size);
    recfile::File suites(donnees.file(gesart::nom_articles_ext), enr_article_ext::size);
    std::vector<std::pair<std::string, int>> cles;
    enr_article a;
    enr_article_ext e;
    for (int n = 1; n <= nombre_articles; ++n) {
      a.reference = e.reference = reference_article(n);
      a.designation = "Article " + std::to_string(n);
      a.zone_infos = std::string(101, ' ');
      ecrit_sous_champ(a.zone_infos, infos_article::type_fiche, n % 3 == 0 ? "0" : "1");
      if (n % 10 == 0) ecrit_sous_champ(a.zone_infos, infos_article::categorie, "CAT" + std::to_string(n % 7));
      a.write(fiches, n + 1);
      e.write(suites, n + 1);
      cles.push_back({X_CAIS_22::cle_normalisee("A" + reference_article(n)), n});
    }
    enr_article tete;
    tete.nb_fiches = nombre_articles;
    tete.write(fiches, 1);
    std::sort(cles.begin(), cles.end(),
              [](const auto& x, const auto& y) { return X_CAIS_22::compare_cles(x.first, y.first) < 0; });
    recfile::File index(donnees.file(X_CAIS_22::nom_index), enr_index_cle::size);
    enr_index_cle c;
    c.numero = c.type = nombre_articles;
    c.write(index, 1);
    for (size_t i = 0; i < cles.size(); ++i) {
      c.cle = cles[i].first;
      c.numero = cles[i].second;
      c.type = 0;
      c.write(index, static_cast<long>(i) + 2);
    }
    X_CAIS_22::ouvre_index();
    gesart::ouvre_fichier_articles();
  }

  void clients() {
    GES_CLI::ouvre_clients();
    recfile::File& f = GES_CLI::fichier_clients();
    enr_fiche c;
    for (int n = 1; n <= nombre_clients; ++n) {
      c.nom = "Client " + std::to_string(n);
      c.adresse_3 = code_postal_bench(n) + " VILLE";
      c.categorie = "CAT" + std::to_string(n % 12);
      c.write(f, n + 1);
    }
    enr_fiche tete = enr_fiche::read(f, 1);
    tete.nb_fiches = nombre_clients;
    tete.write(f, 1);
  }

  void codes_postaux() {
    const std::string dossier = g.chemin_programme + "biblio_caisse";
    ::mkdir(dossier.c_str(), 0700);
    std::string contenu(80, ' ');
    for (int n = 1; n <= nombre_codes_postaux; ++n) {
      std::string r = code_postal_bench(n) + "VILLE " + std::to_string(n);
      r.resize(80, ' ');
      contenu += r;
    }
    testsupport::write_all(statcli::chemin_codes_postaux(), contenu);
  }

  // The journal file, and the same lines in SQLite, each keyed on the day its ticket counts on:
  // the date of the ticket's first line (a ticket that runs past midnight counts whole on the
  // day it began), as every reader of the journal counts it.
  void journal() {
    sqlite3_open(donnees.file("ventes.db").c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;"
                     "CREATE TABLE lignes(jour TEXT, type TEXT, code TEXT, montant REAL)",
                 nullptr, nullptr, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insere = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO lignes VALUES(?, ?, ?, ?)", -1, &insere, nullptr);

    const int fd = ::open(donnees.file(CAISSE::nom_journal).c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
    enr_journal_ventes tete;
    tete.num_ticket = static_cast<int32_t>(nombre_lignes);
    std::string bloc = tete.encode();
    const char* modes[] = {"CB ", "ESP", "#M#", "CHQ", "CRE", "ESP", "SCA"};
    const long par_jour = nombre_lignes / 366 + 1;
    long ticket = 0;
    int dans_ticket = 0;
    std::string jour_ticket;
    for (long k = 1; k <= nombre_lignes; ++k) {
      const dates::Date jour = dates::add_days({2024, 1, 1}, (k - 1) / par_jour);
      enr_journal_ventes l;
      l.date = dates::format(jour);
      l.heure = (k % 13 < 10 ? "0" : "1") + std::to_string(k % 10) + ":15";
      l.quantite = 1 + k % 3;
      l.montant = 2.5 + k % 17;
      const bool fin = dans_ticket >= static_cast<int>(ticket % 4) + 1;
      if (fin) {
        l.type = "T";
        l.code = modes[ticket % 7];
        l.num_ticket = static_cast<int32_t>(++ticket);
        if (l.code == "#M#") l.detail_reglement = "CB 2.00|ESP3.00|";
        if (ticket % 5 == 0) l.marques = "#N0" + std::to_string(10 + ticket % 80) + "0" + std::to_string(ticket % 9);
        // The customer and the postal code the till noted.
        l.quantite = static_cast<float>(ticket % (nombre_clients + 1));
        if (ticket % 3 != 0) l.marques += " #\\" + code_postal_bench(static_cast<int>(ticket % 9000)) + "|";
        dans_ticket = 0;
      } else {
        l.type = "L";
        l.code = std::string(1, static_cast<char>('A' + k % 5));
        if (k % 5 != 0) l.reference = reference_article(static_cast<int>(k * 7919 % nombre_articles) + 1);
        l.libelle = "Article";
        l.marques = "0" + std::to_string(1 + k % 9);
        ++dans_ticket;
      }
      bloc += l.encode();
      if (l.type == "L" && dans_ticket == 1) jour_ticket = dates::key(jour);
      sqlite3_reset(insere);
      sqlite3_bind_text(insere, 1, jour_ticket.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(insere, 2, l.type.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(insere, 3, l.code.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_double(insere, 4, l.montant);
      sqlite3_step(insere);
      if (bloc.size() > (1 << 22) || k == nombre_lignes) {
        if (::write(fd, bloc.data(), bloc.size()) != static_cast<ssize_t>(bloc.size())) break;
        bloc.clear();
      }
    }
    ::close(fd);
    sqlite3_finalize(insere);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  }

  std::string chemin_journal() const { return recfile::resolve(fichier_donnees(CAISSE::nom_journal)); }
};

Annee& annee() {
  static Annee a;
  return a;
}

// The year by day through the monthly tables' ticket reader.
std::map<int, JourVentes> annee_par_jour() {
  std::map<int, JourVentes> jours;
  JourVentes* courant = nullptr;
  tableaux_mensuels::Parcours p;
  p.debut = [&](std::string_view l) {
    const auto chiffre = [&l](int i) { return l[static_cast<size_t>(i)] - '0'; };
    const int cle = ((chiffre(6) * 10 + chiffre(7)) * 100 + chiffre(8) * 10 + chiffre(9)) * 10000 +
                    (chiffre(3) * 10 + chiffre(4)) * 100 + chiffre(0) * 10 + chiffre(1);
    courant = &jours[cle];
    return true;
  };
  p.total = [&](std::string_view t) {
    if (t.substr(86, 3) == "SCA") return;
    courant->chiffre += recfile::get_f64(t, 74);
    courant->tickets += 1;
  };
  tableaux_mensuels::parcourt_tickets(annee().chemin_journal(), p);
  return jours;
}

// The year by day through the journal pass of the statistics screens: the ticket totals that are
// not cash movements.
std::map<std::string, JourVentes> annee_par_jour_passe() {
  std::map<std::string, JourVentes> jours;
  ui::Form ecran("bench_passe");
  passe_journal::parcourt(ecran, [&](const passe_journal::Ligne& l) {
    if (l.type() != 'T' || l.code_est("SCA")) return;
    JourVentes& j = jours[l.cle_date()];
    j.chiffre += l.montant();
    j.tickets += 1;
  });
  return jours;
}

// SQLite's sums by day, keyed "yyyymmdd".
std::map<std::string, JourVentes> sqlite_sommes_par_jour() {
  std::map<std::string, JourVentes> jours;
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(annee().db,
                     "SELECT jour, SUM(montant), COUNT(*) FROM lignes WHERE type = 'T' AND code <> 'SCA' GROUP BY jour",
                     -1, &s, nullptr);
  while (sqlite3_step(s) == SQLITE_ROW) {
    JourVentes& j = jours[reinterpret_cast<const char*>(sqlite3_column_text(s, 0))];
    j.chiffre = sqlite3_column_double(s, 1);
    j.tickets = sqlite3_column_int64(s, 2);
  }
  sqlite3_finalize(s);
  return jours;
}

long sqlite_par_jour() {
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(annee().db,
                     "SELECT jour, SUM(montant), COUNT(*) FROM lignes WHERE type = 'T' AND code <> 'SCA' GROUP BY jour",
                     -1, &s, nullptr);
  long jours = 0;
  while (sqlite3_step(s) == SQLITE_ROW) {
    benchmark::DoNotOptimize(sqlite3_column_double(s, 1));
    ++jours;
  }
  sqlite3_finalize(s);
  return jours;
}

double ms_depuis(std::chrono::steady_clock::time_point debut) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
}

void BM_TableauMensuelDUnMois(benchmark::State& state) {
  annee();
  tableaux_mensuels::Analyse a;
  a.codes_reglement = CAISSE::codes_douze_modes();
  for (auto _ : state) {
    tableaux_mensuels::analyse(a, annee().chemin_journal(), "06-2024");
    benchmark::DoNotOptimize(a.valeur(15, 1));
  }
}
BENCHMARK(BM_TableauMensuelDUnMois)->Unit(benchmark::kMillisecond);

void BM_AnneeParJour(benchmark::State& state) {
  annee();
  for (auto _ : state) benchmark::DoNotOptimize(annee_par_jour().size());
}
BENCHMARK(BM_AnneeParJour)->Unit(benchmark::kMillisecond);

void BM_AnneeParJourSqlite(benchmark::State& state) {
  annee();
  for (auto _ : state) benchmark::DoNotOptimize(sqlite_par_jour());
}
BENCHMARK(BM_AnneeParJourSqlite)->Unit(benchmark::kMillisecond);

// Both in turns in the same run: journal time / SQLite time.
void BM_RapportAnneeSurSqlite(benchmark::State& state) {
  annee();
  double tj = 0, ts = 0;
  for (auto _ : state) {
    auto debut = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(annee_par_jour().size());
    tj += ms_depuis(debut);
    debut = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(sqlite_par_jour());
    ts += ms_depuis(debut);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["journal_ms"] = tj / n;
  state.counters["sqlite_ms"] = ts / n;
  state.counters["rapport"] = tj / ts;
  std::printf("Année par jour : journal %.1f ms, SQLite GROUP BY %.1f ms, rapport %.2f\n", tj / n, ts / n, tj / ts);
}
BENCHMARK(BM_RapportAnneeSurSqlite)->Iterations(objectifs::iterations(3))->Unit(benchmark::kMillisecond);

// The journal pass beside SQLite in the same run: the same sums by day, and the pass within the
// goal of a year scanned in under 2 s.
void BM_PasseStatistiquesSurSqlite(benchmark::State& state) {
  annee();
  const std::map<std::string, JourVentes> attendu = sqlite_sommes_par_jour();
  double tp = 0, ts = 0;
  bool memes = true;
  for (auto _ : state) {
    auto debut = std::chrono::steady_clock::now();
    const std::map<std::string, JourVentes> jours = annee_par_jour_passe();
    tp += ms_depuis(debut);
    debut = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(sqlite_par_jour());
    ts += ms_depuis(debut);
    memes = memes && jours.size() == attendu.size();
    for (const auto& [jour, v] : jours) {
      const auto it = attendu.find(jour);
      memes = memes && it != attendu.end() && it->second.tickets == v.tickets &&
              std::abs(it->second.chiffre - v.chiffre) < 0.005;
    }
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["passe_ms"] = tp / n;
  state.counters["sqlite_ms"] = ts / n;
  std::printf("Passe des statistiques : %.1f ms (objectif < 2000 ms : %s), SQLite GROUP BY %.1f ms, sommes %s\n",
              tp / n, tp / n < 2000 ? "atteint" : "MANQUE", ts / n, memes ? "identiques" : "DIFFERENTES");
  if (!memes) state.SkipWithError("sommes par jour différentes de SQLite");
}
BENCHMARK(BM_PasseStatistiquesSurSqlite)->Iterations(objectifs::iterations(3))->Unit(benchmark::kMillisecond);

// The hourly statistics and the hit parade over the year, headless (goal: under 2 s each).
void BM_HorairesAnnee(benchmark::State& state) {
  annee();
  form269& f = ui::the<form269>();
  for (auto _ : state) {
    f.Text1.set_text("01-01-2024");
    f.Text2.set_text("31-12-2024");
    f.analyse_horaires();
    benchmark::DoNotOptimize(f.g1.text_matrix(form269::rangee_cumul, form269::colonne_total));
  }
}
BENCHMARK(BM_HorairesAnnee)->Iterations(objectifs::iterations(3))->Unit(benchmark::kMillisecond);

// Ranked by turnover (0) and by margin (2), which looks every key up.
void BM_HitParadeAnnee(benchmark::State& state) {
  annee();
  form9& f = ui::the<form9>();
  if (f.Combo2.list_count() == 0)
    for (const char* m : {"Classées par C.A.", "Classées par quantité", "Classées par Marges"}) f.Combo2.add_item(m);
  f.Combo2.pick(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    f.Text1.set_text("01-01-2024");
    f.Text2.set_text("31-12-2024");
    f.analyse_hit_parade();
    benchmark::DoNotOptimize(f.g1.text_matrix(1, 4));
  }
}
BENCHMARK(BM_HitParadeAnnee)->Arg(0)->Arg(2)->Iterations(objectifs::iterations(3))->Unit(benchmark::kMillisecond);

// The daily turnover of the year for every family, and each comparison around the year's last
// day (goal: under 2 s each).
void BM_CaQuotidienAnnee(benchmark::State& state) {
  annee();
  sstat2& f = ui::the<sstat2>();
  f.Combo2.set_text("2024");
  f.Combo1.set_text("- : Toutes les familles");
  for (auto _ : state) f.analyse_ca_quotidien(f.p1);
}
BENCHMARK(BM_CaQuotidienAnnee)->Iterations(objectifs::iterations(3))->Unit(benchmark::kMillisecond);

void BM_ComparaisonAnnee(benchmark::State& state) {
  annee();
  sstat2& f = ui::the<sstat2>();
  f.date_reference = {2024, 12, 31};
  const auto mode = static_cast<comparaison_ca::Mode>(state.range(0));
  for (auto _ : state) {
    f.analyse(mode);
    benchmark::DoNotOptimize(f.tableau.valeurs[1][1]);
  }
}
BENCHMARK(BM_ComparaisonAnnee)
    ->Arg(comparaison_ca::semaines)
    ->Arg(comparaison_ca::meme_semaine)
    ->Arg(comparaison_ca::annees)
    ->Arg(comparaison_ca::cumul)
    ->Arg(comparaison_ca::dix_jours)
    ->Iterations(objectifs::iterations(3))
    ->Unit(benchmark::kMillisecond);

// The customer statistics over the year: by customer, by postal code with the towns, and by
// postal code for one article (goal: under 2 s each).
void BM_StatistiquesClients(benchmark::State& state) {
  annee();
  statcli& f = ui::the<statcli>();
  const int mode = static_cast<int>(state.range(0));
  g.rg_selection_stat = mode == 2 ? reference_article(4243) : "";
  for (auto _ : state) {
    f.Text1.set_text("01-01-2024");
    f.Text2.set_text("31-12-2024");
    if (mode == 0) f.recherche_stat();
    else if (mode == 1) f.recherche_stat_cp();
    else f.stat_cp_article();
    benchmark::DoNotOptimize(f.g1.text_matrix(1, 2));
  }
  state.SetLabel(f.g1.text_matrix(1, 0) + " " + f.g1.text_matrix(1, 2));
}
BENCHMARK(BM_StatistiquesClients)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(objectifs::iterations(3))
    ->Unit(benchmark::kMillisecond);

// The day comparison, the seller statistics, the deliveries recap and the ticketing coherence check
// over the same year, headless (goal: under 2 s each).
void BM_ComparaisonJourAnnee(benchmark::State& state) {
  annee();
  statjour& f = ui::the<statjour>();
  f.Label1.set_caption(std::to_string(dates::day_number({2024, 6, 3})));
  for (auto _ : state) {
    f.affiche_tableau();
    benchmark::DoNotOptimize(f.g1.text_matrix(statjour::rangee_cumul, statjour::colonne_moyenne));
  }
}
BENCHMARK(BM_ComparaisonJourAnnee)->Iterations(objectifs::iterations(3))->Unit(benchmark::kMillisecond);

void BM_VendeursMois(benchmark::State& state) {
  annee();
  g.rg_date_choisie = "03-2024";
  statvend& f = ui::the<statvend>();
  for (auto _ : state) {
    f.analyse_vend();
    benchmark::DoNotOptimize(f.g1.text_matrix(statvend::rangee_total, 1));
  }
}
BENCHMARK(BM_VendeursMois)->Iterations(objectifs::iterations(3))->Unit(benchmark::kMillisecond);

void BM_LivraisonsAnnee(benchmark::State& state) {
  annee().hote->respond("form97", [](ui::Driver& d) { d.key(ui::vbKeyReturn); }, -1);
  form69& f = ui::the<form69>();
  for (auto _ : state) {
    f.Text1.set_text("01-01-2024");
    f.Text2.set_text("31-12-2024");
    f.analyse_livraisons();
    benchmark::DoNotOptimize(f.g1.text_matrix(2, 5));
  }
}
BENCHMARK(BM_LivraisonsAnnee)->Iterations(objectifs::iterations(3))->Unit(benchmark::kMillisecond);

void BM_BilletterieAnnee(benchmark::State& state) {
  annee();
  formbi49& f = ui::the<formbi49>();
  f.Label2.set_caption("TOUS");
  for (auto _ : state) {
    f.Text1.set_text("01-01-2024");
    f.Text2.set_text("31-12-2024");
    f.analyse_billetterie();
    benchmark::DoNotOptimize(f.g1.text_matrix(1, 4));
  }
}
BENCHMARK(BM_BilletterieAnnee)->Iterations(objectifs::iterations(3))->Unit(benchmark::kMillisecond);

}  // namespace
