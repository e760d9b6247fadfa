// The customer's visit and loyalty counters, ticket by ticket: one ticket added at validation or
// when a recorded ticket is attached to the customer, one taken off when it is detached.
#include <algorithm>
#include <cmath>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/journal_records.h"
#include "common/keypads/calculatrice.h"
#include "till/vouchers/boncadoimp.h"

namespace boncadoimp {

namespace {

// Counters are kept as text in fixed fields of the customer's card, so a change reads the field as
// a number, computes in double and writes it back formatted. Both public functions convert their
// arguments first, then hand GES_CLI::modifie_fiche_client a lambda that edits the card and
// returns whether there is something to write. termine_compteurs turns the outcome into the
// returned bool and refreshes g.fiche_client. Adding a ticket needs only the card; taking one off
// also searches the journal, because the card keeps no visit older than the last.
void ecrit_compteur_compteurs(std::string& zone, sous_champ c, double valeur, const std::string& format) {
  ecrit_sous_champ(zone, c, formate_montant(valeur, format));
}

double lit_compteur_compteurs(const std::string& zone, sous_champ c) { return txt::val(lit_sous_champ(zone, c)); }

// The loyalty visit counter "#nn#": two digits, held between 0 and 99.
void ecrit_visites_compteurs(std::string& zone_longue, double visites) {
  // The field has room for two digits, so 100 is written as 99 and -1 as 00.
  const long n = std::clamp<long>(std::lround(visites), 0, 99);
  // A short zone is widened first, so that the field's fixed position exists when it is written.
  zone_longue = txt::pad_right(zone_longue, 280);
  ecrit_sous_champ(zone_longue, longue_fiche::compteur_visites, "#" + txt::zeros(n, 2) + "#");
}

// Reads the two digits between the marks: "#07#" gives 7.
double visites_compteurs(const std::string& zone_longue) { return txt::val(txt::mid(zone_longue, 2, 2)); }

// A customer number that names a card of the file: record 1 is the header, not a customer.
bool client_valide_compteurs(int32_t n) { return n >= 1 && n <= GES_CLI::nombre_clients(); }

// An unchanged card still counts as success and is still published in g.fiche_client; after a
// failure the global keeps its former card.
bool termine_compteurs(GES_CLI::Modification fait, const enr_fiche& apres) {
  if (fait == GES_CLI::Modification::ecrite || fait == GES_CLI::Modification::inchangee) g.fiche_client = apres;
  return fait != GES_CLI::Modification::echec;
}

// The customer's newest ticket left in the journal: the last total line carrying its number.
bool derniere_visite_compteurs(int32_t client, enr_journal_ventes& trouve) {
  if (!CAISSE::ouvre_journal()) return false;
  const recfile::File& journal = CAISSE::fichier_journal();
  const long n = std::min(CAISSE::nombre_lignes_journal(), journal.count() - 1);
  // Walking back from the end makes the first match the newest ticket.
  for (long k = n; k >= 1; --k) {
    enr_journal_ventes l = enr_journal_ventes::read(journal, k + 1);
    // On a "T" line the quantity field carries the customer number, hence the rounding before the
    // comparison.
    if (txt::left(l.type, 1) == "T" && std::lround(l.quantite) == client) {
      trouve = l;
      return true;
    }
  }
  return false;
}

}  // namespace

bool enregistre_utilisation_carte(const std::string& client, const std::string& montant,
                                  const std::string& points, const std::string& montant_fidelite) {
  const auto n = static_cast<int32_t>(txt::val(client));
  // A ticket without a valid customer has no card to update, which is not a failure, hence true.
  if (!client_valide_compteurs(n)) return true;
  const double achat = txt::val(montant);
  const double gagnes = txt::val(points);
  const double fidelite = txt::val(montant_fidelite);
  const bool credit_utilise = g.credit_fidelite_utilise != 0;
  enr_fiche apres;
  const auto fait = GES_CLI::modifie_fiche_client(n, [&](enr_fiche& f) {
    if (txt::starts_with(f.exclusion_fidelite, "#E#")) return false;
    std::string& z = f.zone_compte;
    const std::string aujourd_hui = dates::today();
    // Only the day is tested: a date starting with "14" is kept, while a day reading as 0 means no
    // first visit yet.
    if (txt::val(txt::left(lit_sous_champ(z, compte_fiche::premiere_visite), 2)) == 0)
      ecrit_sous_champ(z, compte_fiche::premiere_visite, aujourd_hui);
    ecrit_compteur_compteurs(z, compte_fiche::nb_visites, lit_compteur_compteurs(z, compte_fiche::nb_visites) + 1, "0");
    ecrit_compteur_compteurs(z, compte_fiche::cumul_achats, lit_compteur_compteurs(z, compte_fiche::cumul_achats) + achat,
                             g.format_montant);
    ecrit_sous_champ(z, compte_fiche::derniere_visite, aujourd_hui);
    // Replaced, not added to: a purchase of 30 after a total of 120.50 gives a total of 150.50 and
    // a last amount of 30.
    ecrit_compteur_compteurs(z, compte_fiche::dernier_montant, achat, g.format_montant);
    // A ticket that used loyalty credit earns neither a loyalty visit nor loyalty total; the
    // ordinary counters and the points do not depend on it.
    if (!credit_utilise) {
      ecrit_visites_compteurs(f.zone_longue, visites_compteurs(f.zone_longue) + 1);
      ecrit_compteur_compteurs(z, compte_fiche::cumul_fidelite,
                               lit_compteur_compteurs(z, compte_fiche::cumul_fidelite) + fidelite, g.format_montant);
    }
    if (gagnes > 0)
      ecrit_compteur_compteurs(z, compte_fiche::points_client, lit_compteur_compteurs(z, compte_fiche::points_client) + gagnes,
                               "0");
    return true;
  }, &apres);
  return termine_compteurs(fait, apres);
}

bool recalcule_utilisation_carte(const std::string& client, const std::string& montant, const std::string& points,
                                 const std::string& montant_fidelite) {
  const auto n = static_cast<int32_t>(txt::val(client));
  if (!client_valide_compteurs(n)) return true;
  const double achat = txt::val(montant);
  const double retires = txt::val(points);
  const double fidelite = txt::val(montant_fidelite);
  const bool credit_utilise = g.credit_fidelite_utilise != 0;
  // The journal is read before the card is locked: the lock is held only for the change itself.
  enr_journal_ventes derniere;
  // The detached ticket must already be gone from the journal; otherwise it would be found here
  // and written back as the last visit.
  const bool visite = derniere_visite_compteurs(n, derniere);
  enr_fiche apres;
  const auto fait = GES_CLI::modifie_fiche_client(n, [&](enr_fiche& f) {
    std::string& z = f.zone_compte;
    // Widened so that the account fields edited below exist even on a card with a short zone.
    z = txt::pad_right(z, 126);
    ecrit_compteur_compteurs(z, compte_fiche::nb_visites, lit_compteur_compteurs(z, compte_fiche::nb_visites) - 1, "0");
    ecrit_compteur_compteurs(z, compte_fiche::cumul_achats, lit_compteur_compteurs(z, compte_fiche::cumul_achats) - achat,
                             g.format_montant);
    // The flag must describe the ticket being taken off: if it differs from its value when the
    // ticket was added, the loyalty counters are not brought back to where they were.
    if (!credit_utilise) {
      // The helper's lower bound applies here: a counter at 0 stays at "#00#", one at 5 becomes
      // "#04#".
      ecrit_visites_compteurs(f.zone_longue, visites_compteurs(f.zone_longue) - 1);
      ecrit_compteur_compteurs(z, compte_fiche::cumul_fidelite,
                               lit_compteur_compteurs(z, compte_fiche::cumul_fidelite) - fidelite, g.format_montant);
    }
    if (retires > 0)
      ecrit_compteur_compteurs(z, compte_fiche::points_client,
                               lit_compteur_compteurs(z, compte_fiche::points_client) - retires, "0");
    // Taken from the journal since no subtraction can recover an earlier visit; the first visit
    // date is left untouched.
    ecrit_sous_champ(z, compte_fiche::derniere_visite, visite ? txt::left(derniere.date, 10) : "");
    ecrit_sous_champ(z, compte_fiche::dernier_montant,
                     visite ? formate_montant(derniere.montant, g.format_montant) : "");
    return true;
  }, &apres);
  return termine_compteurs(fait, apres);
}

}  // namespace boncadoimp
