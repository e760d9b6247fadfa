// The day Z report over a day of 5 000 tickets of two lines each, every line sealed as the till
// seals it, with a closure stamp and a tag to find: on the virtual printer (the blind closure's
// channel) and on a USB printer, on a young journal (the day before) and after 195 000 tickets of
// 39 closed days, checked by the month closure's check of every line. The Z checks every seal of
// the day and of the days closed since that check.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>

#include "common/base/dates.h"
#include "common/datafiles/index_jour.h"

#include "bench/objectifs/objectifs.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/documents/rapport_jour.h"
#include "common/integrity/Modclclry.h"
#include "common/peripherals/ticv.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/ui/headless.h"
#include "platform/usbport/usbport.h"
#include "tests/support/tempdir.h"

namespace {

constexpr int nombre_tickets = 5000;

struct Journal {
  testsupport::TempDir donnees, programme;
  ui::HeadlessScope hote;

  // `jours_fermes` days of 5 000 tickets before the report day, each closed; none: one ticket.
  explicit Journal(int jours_fermes = 0) {
    g = Globals{};
    g.chemin_donnees = donnees.path();
    g.chemin_programme = programme.path();
    dates::set_clock([] { return dates::DateTime{{2025, 1, 5}, 20, 0, 0}; });
    CAIS_INI::ouvre_parametres();
    CAIS_INI::charge_familles();
    CAISSE::charge_codes_reglement();
    Modclclry::prepare_cle(true);
    Modclclry::ecrit_valeur_cachee(17, 5, 35, "---");
    CAISSE::ouvre_journal();

    auto span = std::make_unique<CAISSE::EcritureJournal>();
    auto ecrit = [&](const std::string& jour, int32_t ticket, const char* type, const char* code, double montant,
                     const std::string& texte, const std::string& complement) {
      const long n = span->reserve_ligne();
      enr_journal_ventes l;
      l.date = jour;
      l.heure = "12:00";
      l.reference = "REF";
      l.libelle = txt::pad_right(texte, 21) + "      2.50";
      l.quantite = 1;
      l.montant = montant;
      l.code = code;
      l.type = type;
      l.num_ticket = ticket;
      l.marques = "01";
      if (std::string(code) == "#M#") l.detail_reglement = "CB 2.00|ESP3.00|";
      span->ecrit_ligne(n, l);
      CAISSE::vide_complement();
      g.enr_csis.texte = complement;
      g.enr_csis.sceau = Modclclry::sceau_ligne(l, g.enr_csis, n);
      span->ecrit_complement(n, g.enr_csis);
      return n;
    };
    auto journee = [&](const std::string& jour, const std::string& etiquette) {
      long premier = 0, dernier = 0;
      for (int t = 1; t <= nombre_tickets; ++t) {
        const char* code = t % 3 == 0 ? "#M#" : t % 3 == 1 ? "ESP" : "CB ";
        ecrit(jour, t, "L", t % 2 ? "A" : "B", 2.5, "Article un", "~P~Bien cuit~");
        ecrit(jour, t, "L", "C", 2.5, "Article deux", "");
        dernier = ecrit(jour, t, "T", code, 5, "Total", t == nombre_tickets ? etiquette : "");
        if (premier == 0) premier = dernier;
      }
      return std::make_pair(premier, dernier);
    };
    std::string veille = "04-01-2025";
    if (jours_fermes == 0) ecrit(veille, 1, "T", "ESP", 10, "Veille", " ~X=SOL04-01-2025100.00|01 19:00~");
    for (int k = jours_fermes; k >= 1; --k) {
      veille = dates::format(dates::add_days(dates::Date{2025, 1, 5}, -k));
      const auto [premier, dernier] = journee(veille, " ~X=SOL" + veille + "100.00|01 19:00~");
      index_jour::note_jour(veille, static_cast<int32_t>(premier), static_cast<int32_t>(dernier), "Z");
    }
    if (jours_fermes > 0) {
      span->termine();
      span.reset();
      Modclclry::ecrit_valeur_cachee(17, 5, 35, "---" + veille + "100.00 |0119:00");
      Modclclry::verifie_tout_le_journal("Clôture mensuelle 12-2024");
      span = std::make_unique<CAISSE::EcritureJournal>();
    }
    premiere_du_jour_ = journee("05-01-2025", "").first - 2;
    span->termine();
    span.reset();
    scellees_ = Modclclry::verifie_scellement(premiere_du_jour_ - 1).empty();
    for (int s : {6, 108, 109, 136, 176, 184, 188}) m_switchi::ecrit_switch(s, 1);
    hote->respond("ticv", [](ui::Driver& d) { d.click("Image1"); }, -1);
  }
  // Every line of the day carries a seal that checks.
  bool scellees() const { return scellees_; }
  long dernier_total() const { return premiere_du_jour_ + 3L * nombre_tickets - 1; }
  ~Journal() {
    CAISSE::fichier_journal().close();
    CAISSE::fichier_complement().close();
    CAIS_INI::ferme_parametres();
    dates::set_clock(nullptr);
  }

 private:
  bool scellees_ = false;
  long premiere_du_jour_ = 0;
};

long compte(const std::string& texte, const std::string& motif) {
  long n = 0;
  for (size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + motif.size())) ++n;
  return n;
}

void z_du_jour() {
  g.date_etat = "05-01-2025";
  g.ligne_titre_etat = "!  'Z' à 20:00 le 05-01-2025  !";
  g.lettres_familles = "ABCDEFGHIJKLMNOPQRST \"";
  IMP_LIST::edite_rapport_jour();
}

void z_a_l_ecran(benchmark::State& state, Journal& j) {
  if (!j.scellees()) state.SkipWithError("lignes mal scellées");
  g.ticket_virtuelle = -1;
  for (auto _ : state) z_du_jour();
  if (g.dernier_total_jour != j.dernier_total()) state.SkipWithError("dernier total inattendu");
}

void BM_ZDuJourEcran(benchmark::State& state) {
  Journal j;
  z_a_l_ecran(state, j);
}
BENCHMARK(BM_ZDuJourEcran)->Unit(benchmark::kMillisecond);

void BM_ZDuJourEcranApres200000(benchmark::State& state) {
  Journal j(39);
  z_a_l_ecran(state, j);
}
BENCHMARK(BM_ZDuJourEcranApres200000)->Unit(benchmark::kMillisecond);

void BM_ZDuJourUsbSansDetail(benchmark::State& state) {
  Journal j;
  if (!j.scellees()) state.SkipWithError("lignes mal scellées");
  // The printer's device takes whatever is written to it, as a printer online does: a Z the
  // printer did not take stops the closure with its message.
  const std::string imprimante = j.programme.file("usb_lp0");
  testsupport::write_all(imprimante, "");
  usbport::set_device(imprimante);
  g.ticket_usb = -1;
  CAIS_INI::ecrit_parametre(77, "1");
  for (auto _ : state) z_du_jour();
  usbport::set_device("");
  if (compte(testsupport::read_all(imprimante), "20:00 le 05-01-2025") != static_cast<long>(state.iterations()))
    state.SkipWithError("un Z n'a pas atteint l'imprimante");
}
BENCHMARK(BM_ZDuJourUsbSansDetail)->Unit(benchmark::kMillisecond);

const objectifs::Temps kObjectifZEcran{"BM_ZDuJourEcran", 50, "Z du jour sur 5 000 tickets à l'écran"};
const objectifs::Temps kObjectifZEcranAge{"BM_ZDuJourEcranApres200000", 50,
                                          "Z du jour sur 5 000 tickets après 200 000 tickets à l'écran"};
const objectifs::Temps kObjectifZUsb{"BM_ZDuJourUsbSansDetail", 100, "Z du jour sur 5 000 tickets sur l'imprimante USB"};

}  // namespace
