// A scanned code to a priced ticket line with 100 000 articles: the code analysis on the sales
// screen (headless), the key index search, both article records, the line built and appended
// to the ticket, its power-cut journal entry forced to the disk, the paper image, the tax sums,
// the total and the amount display. Beside it, the entry with its flush alone: what a line rung
// pays so that a power cut loses it not.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "bench/objectifs/objectifs.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/gesart.h"
#include "common/stores/m_switchi.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"
#include "till/held_tickets/secoupure.h"
#include "till/sale_entry/vente.h"
#include "till/sales_screen/formcais1.h"
#include "till/ticket/courant.h"

namespace {

constexpr int nb_articles = 100000;
constexpr int en_queue = 200;

std::string code_barre(int n) {
  char b[16];
  std::snprintf(b, sizeof b, "3%012d", n * 7919 % 1000000007);
  return b;
}

// A data folder with 100 000 articles, their index sorted but for the last `en_queue` entries,
// and the sales screen shown on the headless host.
struct Caisse {
  testsupport::TempDir prog, donnees;
  ui::Headless hote;
  Caisse() {
    ui::set_host(&hote);
    g.chemin_programme = prog.path();
    g.chemin_donnees = donnees.path();
    g.format_montant = g.format_prix_unitaire = "0.00";
    g.longueur_code = 10;
    g.seuil_montant_ligne = 1000;
    for (int n = 0; n < m_switchi::nombre_switchs; ++n) m_switchi::ecrit_switch(n, 0);

    recfile::File articles(donnees.file(gesart::nom_articles), 256);
    recfile::File suites(donnees.file(gesart::nom_articles_ext), 512);
    std::vector<std::pair<std::string, int>> cles;
    enr_article a;
    a.zone_infos = std::string(101, ' ');
    a.code_famille = "A";
    enr_article_ext e;
    e.zone_complement = std::string(450, ' ');
    e.zone_options = std::string(47, ' ');
    for (int n = 1; n <= nb_articles; ++n) {
      a.reference = e.reference = code_barre(n);
      a.designation = "Article " + std::to_string(n);
      a.prix_vente = 1.5 + n % 100;
      a.write(articles, n + 1);
      e.write(suites, n + 1);
      cles.push_back({X_CAIS_22::cle_normalisee("A" + code_barre(n)), n});
    }
    enr_article tete;
    tete.nb_fiches = nb_articles;
    tete.write(articles, 1);
    std::sort(cles.begin(), cles.end() - en_queue,
              [](const auto& x, const auto& y) { return X_CAIS_22::compare_cles(x.first, y.first) < 0; });
    recfile::File index(donnees.file(X_CAIS_22::nom_index), 24);
    enr_index_cle c;
    c.numero = nb_articles;
    c.type = nb_articles - en_queue;
    c.write(index, 1);
    for (size_t i = 0; i < cles.size(); ++i) {
      c.cle = cles[i].first;
      c.numero = cles[i].second;
      c.type = 0;
      c.write(index, long(i) + 2);
    }
    X_CAIS_22::ouvre_index();
    gesart::ouvre_fichier_articles();

    // The files made here reach the disk first, as a till's files stand when it sells: a flush
    // measured below never waits for 100 000 articles just written.
    ::sync();
    g.preparation_faite = -1;
    ui::the<formcais1>().show();
    ui::the<formcais1>().initialise_ticket();
    g.ticket_vide = 0;
  }
};

Caisse& caisse() {
  static Caisse c;
  return c;
}

void BM_CodeScanneVersLigne(benchmark::State& state) {
  caisse();
  formcais1& f = ui::the<formcais1>();
  std::mt19937 rng(3);
  for (auto _ : state) {
    // Each line reaches the power-cut journal under the ticket's number.
    g.numero_ticket = 1;
    g.suspend_coupure = 0;
    if (f.ticket.list_count() >= 100) {
      ticket::courant().vide_lignes();
      g.total_ticket = 0;
    }
    g.saisie = code_barre(1 + int(rng() % nb_articles));
    vente::analyse_code_saisi();
  }
  if (f.ticket.list_count() == 0) state.SkipWithError("no line was added");
}
BENCHMARK(BM_CodeScanneVersLigne);
const objectifs::Temps kObjectifCode{"BM_CodeScanneVersLigne", 1,
                                     "code scanné vers une ligne chiffrée, son entrée de coupure sur le disque "
                                     "(100 000 articles)"};

void BM_EntreeCoupureSurDisque(benchmark::State& state) {
  caisse();
  g.suspend_coupure = 0;
  const std::string ligne = "Article 42          +    43.50 A          #U43.50 #Q1.00 #R3000000332598";
  long n = 0;
  for (auto _ : state) {
    // A ticket of 100 lines at most, as the scan above, then the journal compacted as at a validation.
    if (++n % 100 == 0) {
      secoupure::marque_ticket_coupure("00001", "V");
      secoupure::compacte_journal_coupure();
    }
    secoupure::ajoute_ligne_coupure("00001", "L", ligne);
  }
}
BENCHMARK(BM_EntreeCoupureSurDisque);
const objectifs::Temps kObjectifEntree{"BM_EntreeCoupureSurDisque", 1,
                                       "entrée d'une ligne sonnée dans le journal de coupure, vidée sur le disque"};

}  // namespace
