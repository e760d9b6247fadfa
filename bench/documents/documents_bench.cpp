// The day Z report over a journal of 5 000 tickets of two lines each, every line sealed as the
// till seals it, with a closure stamp and a tag to find: on the virtual printer (the blind
// closure's channel) and on a USB printer. The Z checks every seal of the day.
#include <benchmark/benchmark.h>

#include <string>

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

  Journal() {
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

    CAISSE::EcritureJournal span;
    auto ecrit = [&](const std::string& jour, int32_t ticket, const char* type, const char* code, double montant,
                     const std::string& texte, const std::string& complement) {
      const long n = span.reserve_ligne();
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
      span.ecrit_ligne(n, l);
      CAISSE::vide_complement();
      g.enr_csis.texte = complement;
      g.enr_csis.sceau = Modclclry::sceau_ligne(l, g.enr_csis, n);
      span.ecrit_complement(n, g.enr_csis);
    };
    ecrit("04-01-2025", 1, "T", "ESP", 10, "Veille", " ~X=SOL04-01-2025100.00|01 19:00~");
    for (int t = 1; t <= nombre_tickets; ++t) {
      const char* code = t % 3 == 0 ? "#M#" : t % 3 == 1 ? "ESP" : "CB ";
      ecrit("05-01-2025", t, "L", t % 2 ? "A" : "B", 2.5, "Article un", "~P~Bien cuit~");
      ecrit("05-01-2025", t, "L", "C", 2.5, "Article deux", "");
      ecrit("05-01-2025", t, "T", code, 5, "Total", "");
    }
    span.termine();
    scellees_ = Modclclry::verifie_scellement().empty();
    for (int s : {6, 108, 109, 136, 176, 184, 188}) m_switchi::ecrit_switch(s, 1);
    hote->respond("ticv", [](ui::Driver& d) { d.click("Image1"); }, -1);
  }
  // Every line carries a seal that checks.
  bool scellees() const { return scellees_; }
  ~Journal() {
    CAISSE::fichier_journal().close();
    CAISSE::fichier_complement().close();
    CAIS_INI::ferme_parametres();
    dates::set_clock(nullptr);
  }

 private:
  bool scellees_ = false;
};

void z_du_jour() {
  g.date_etat = "05-01-2025";
  g.ligne_titre_etat = "!  'Z' à 20:00 le 05-01-2025  !";
  g.lettres_familles = "ABCDEFGHIJKLMNOPQRST \"";
  IMP_LIST::edite_rapport_jour();
}

void BM_ZDuJourEcran(benchmark::State& state) {
  Journal j;
  if (!j.scellees()) state.SkipWithError("lignes mal scellées");
  g.ticket_virtuelle = -1;
  for (auto _ : state) z_du_jour();
  if (g.dernier_total_jour != 3L * nombre_tickets + 1) state.SkipWithError("dernier total inattendu");
}
BENCHMARK(BM_ZDuJourEcran)->Unit(benchmark::kMillisecond);

void BM_ZDuJourUsbSansDetail(benchmark::State& state) {
  Journal j;
  if (!j.scellees()) state.SkipWithError("lignes mal scellées");
  usbport::set_device(j.programme.file("usb_lp0"));
  g.ticket_usb = -1;
  CAIS_INI::ecrit_parametre(77, "1");
  for (auto _ : state) z_du_jour();
  usbport::set_device("");
}
BENCHMARK(BM_ZDuJourUsbSansDetail)->Unit(benchmark::kMillisecond);
const objectifs::Temps kObjectifZEcran{"BM_ZDuJourEcran", 100, "Z du jour sur 5 000 tickets à l'écran"};
const objectifs::Temps kObjectifZUsb{"BM_ZDuJourUsbSansDetail", 100, "Z du jour sur 5 000 tickets sur l'imprimante USB"};

}  // namespace
