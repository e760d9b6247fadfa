/*
 * Adds up each customer's credit sales and repayments from the sales journal and turns the result
 * into list rows, totals and a mailing selection. `analyse` drives the work: parcourt_tickets
 * rebuilds each ticket and hands it to a callback that checks its date, customer and freeze before
 * adding it to an account. The accounts are then filtered and sorted on their rounded balance.
 * `totaux` and `selection_mailing` work on the row texts, not on the accounts. A balance is debit
 * minus credit here, so it is positive when the customer owes.
 */
#include "common/customers/du_clients.h"

#include <algorithm>
#include <cmath>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/customers/compte_client.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_CLI.h"
#include "common/dialogs/DATE2000.h"

namespace du_clients {

namespace {

std::string cle_date_du_clients(const std::string& texte) {
  return CAISSE::date_aaaammjj(DATE2000::normalise_date(txt::trim(texte)));
}

// A zero amount shows as an empty cell.
std::string cellule_du_clients(double v) {
  // The test reads the formatted text, so an amount that rounds to zero, such as 0.004 with two
  // decimals, is blank too.
  const std::string t = compte_client::montant(v);
  return txt::val(t) == 0 ? std::string() : t;
}

// Freeze of a customer's account: the day's key ("" when never frozen) and the balance then.
struct FigeageDuClients {
  std::string cle;
  double montant = 0;
};

FigeageDuClients figeage_du_clients(const enr_fiche& f) {
  FigeageDuClients r;
  const std::string date = txt::trim(lit_sous_champ(f.zone_longue, compte_client::date_figeage));
  // Without a date the amount is not read, and the empty key tells the caller that there is no
  // freeze.
  if (date.empty()) return r;
  r.cle = CAISSE::date_aaaammjj(date);
  r.montant = txt::val(txt::trim(lit_sous_champ(f.zone_longue, compte_client::montant_figeage)));
  return r;
}

}  // namespace

long nombre_lignes() { return compte_client::nombre_lignes(); }

Parcours parcourt_tickets(const recfile::File& f, long n, const std::function<void(const TicketCredit&)>& ticket,
                          const std::function<void()>& avance) {
  Parcours p;
  // A line past the file's end is not read as a blank line.
  const long present = std::max(0L, std::min(n, f.count() - 1));
  if (present < n) {
    p.lignes_manquantes = true;
    p.ligne_manquante = std::max(1L, present + 1);
  }
  TicketCredit t;
  bool debut = true;
  for (long k = 1; k <= present; ++k) {
    const enr_journal_ventes l = enr_journal_ventes::read(f, k + 1);
    if (avance) avance();
    if (debut) {
      // Starting from a fresh ticket keeps the settlement sum and articles of the previous one out
      // of this one.
      t = TicketCredit{};
      t.premiere = l;
      debut = false;
    }
    if (txt::left(l.type, 1) == "T") {
      t.total = l;
      t.ligne_total = k;
      ticket(t);
      debut = true;
      continue;
    }
    // Every settlement line of the ticket counts.
    if (genre_sur_compte(genre_ligne(l))) t.reglement += txt::val(txt::mid(l.libelle, 14));
    // Any other kind of line empties the list, so only the unbroken run of "L" lines before the
    // total remains.
    if (txt::left(l.type, 1) == "L") t.articles.push_back(txt::trim(txt::left(l.libelle, 20)));
    else t.articles.clear();
  }
  return p;
}

std::string texte_journal_court(long ligne) {
  return "Le journal des ventes est incomplet : la ligne " + std::to_string(ligne) +
         " et les suivantes manquent, elles ne sont pas comptées.";
}

std::vector<Compte> analyse(const std::string& debut, const std::string& fin, const Filtres& filtres,
                            const std::function<void()>& avance) {
  const std::string cle_debut = cle_date_du_clients(debut);
  const std::string cle_fin = cle_date_du_clients(fin);
  std::vector<Compte> comptes;  // grows with the customers met: no fixed limit
  if (!CAISSE::ouvre_journal() || !GES_CLI::ouvre_clients()) return comptes;
  parcourt_tickets(CAISSE::fichier_journal(), nombre_lignes(), [&](const TicketCredit& t) {
    // The first line of a ticket decides for the whole ticket.
    const std::string cle = CAISSE::date_aaaammjj(txt::left(t.premiere.date, 10));
    if (cle < cle_debut || cle > cle_fin) return;
    const enr_journal_ventes& l = t.total;
    const double vente = txt::trim(l.code) == "CRE" ? l.montant : 0;
    // Tickets without a credit movement or a customer are left before the card is read, which
    // saves a file access for each.
    if ((t.reglement == 0 && vente == 0) || l.lien <= 0) return;
    const enr_fiche fiche = GES_CLI::lit_fiche_client(l.lien);
    if (GES_CLI::fiche_supprimee(fiche)) return;
    const FigeageDuClients fige = figeage_du_clients(fiche);
    // The freeze day itself is skipped as well, its tickets being part of the frozen balance.
    if (!fige.cle.empty() && cle <= fige.cle) return;
    auto it = std::find_if(comptes.begin(), comptes.end(), [&](const Compte& c) { return c.client == l.lien; });
    if (it == comptes.end()) {
      Compte c{l.lien};
      // The frozen balance enters once, when the account is created: -80 starts it with a debit of
      // 80. A customer with no counted ticket gets no account, even with a frozen balance.
      if (!fige.cle.empty()) {
        if (fige.montant < 0) c.debit = -fige.montant;
        else c.credit = fige.montant;
      }
      comptes.push_back(c);
      it = comptes.end() - 1;
    }
    it->debit += vente;
    it->credit += t.reglement;
  }, avance);
  // Settled means a balance that shows as zero, so that no listed debtor has an empty balance.
  auto solde_affiche = [](const Compte& c) { return compte_client::arrondi(c.solde()); };
  std::erase_if(comptes, [&](const Compte& c) {
    const bool solde = solde_affiche(c) == 0;
    // An account stays if the filter for its state is on; with both filters off the list is empty.
    return !((filtres.non_soldes && !solde) || (filtres.soldes && solde));
  });
  std::stable_sort(comptes.begin(), comptes.end(),
                   [&](const Compte& a, const Compte& b) { return solde_affiche(a) > solde_affiche(b); });
  return comptes;
}

std::string nom_adresse(int32_t client) {
  const enr_fiche f = GES_CLI::lit_fiche_client(client);
  std::string t = txt::trim(f.nom) + " " + txt::trim(f.adresse_1) + " " + txt::trim(f.adresse_2) + " " +
                  txt::trim(f.adresse_3);
  std::string r;
  for (char c : t) {
    // Only a blank that follows a blank is dropped, so an empty address line does not widen the
    // gap.
    if (c == ' ' && !r.empty() && r.back() == ' ') continue;
    r += c;
  }
  return r;
}

Rangee rangee(const Compte& c) {
  return {txt::zeros(c.client, 5), nom_adresse(c.client), cellule_du_clients(c.debit), cellule_du_clients(c.credit),
          cellule_du_clients(c.solde())};
}

Totaux totaux(const std::vector<Rangee>& rangees) {
  double debit = 0, credit = 0;
  for (const Rangee& r : rangees) {
    // Summing the displayed texts makes the totals agree with the column above them.
    debit += txt::val(r.debit);
    credit += txt::val(r.credit);
  }
  return {compte_client::montant(debit), compte_client::montant(credit), compte_client::montant(debit - credit)};
}

std::vector<selection_clients::Ligne> selection_mailing(const std::vector<Rangee>& rangees) {
  std::vector<selection_clients::Ligne> v;
  for (const Rangee& r : rangees) {
    // The code is read back as a number, "00042" giving 42; a row with a blank code gives 0 and is
    // passed over.
    const int32_t client = static_cast<int32_t>(txt::val(r.code));
    if (client == 0 || txt::val(r.solde) == 0) continue;
    v.push_back({client, r.solde, true});
  }
  return v;
}

}  // namespace du_clients
