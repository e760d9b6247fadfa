/*
 * Builds the credit statement in two passes. entrees walks the journal's tickets, keeps those with
 * a customer that begin inside the period, and sorts what it kept; etablit then groups that list
 * by customer, reads each card and has bloc_client_releve lay out the rows. The grouping relies on
 * the sort, since a customer's entries must sit next to each other. Amounts are added from the
 * text of their cells wherever an operation is shown, so the sub-totals agree with what the reader
 * can add up. Errors travel as French text in the result, which still holds its rows when only the
 * journal failed.
 */
#include "settings/statistiques/releve_credits.h"

#include <algorithm>
#include <tuple>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/customers/compte_client.h"
#include "common/customers/du_clients.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/datafile_records.h"
#include "common/dialogs/DATE2000.h"
#include "common/documents/IMP_LIST.h"
#include "settings/commun/quarn100.h"

namespace releve_credits {

namespace {

// Fills the header cells that carry no text, so the customer's row reads as a ruled line across
// the grid.
const std::string kTiretsReleve(50, '-');

// Turns a typed date into "yyyymmdd", a form in which comparing strings compares dates.
std::string cle_releve(const std::string& texte) {
  return CAISSE::date_aaaammjj(DATE2000::normalise_date(txt::trim(texte)));
}

// An amount as a cell shows it; the cell read back gives the amount added.
std::string cellule_releve(double v) { return compte_client::montant(v); }

// A customer of the statement: the stored name, its number and its first entry.
struct ClientReleve {
  // Held in lower case, as it serves only to sort the customers.
  std::string nom;
  int32_t client = 0;
  // Index into the sorted entries where this customer's run begins.
  size_t premiere = 0;
};

// Running debit and credit of one customer, turned into the sub-total by etablit.
struct CompteurReleve {
  double debit = 0, credit = 0;
};

// The rows of one customer: header, frozen balance, operations and sub-total.
CompteurReleve bloc_client_releve(const enr_fiche& fiche, const std::vector<Entree>& liste, size_t premiere,
                     const recfile::File& journal, std::vector<Rangee>& rangees) {
  Rangee entete;
  entete.cellules.fill(kTiretsReleve);
  entete.cellules[0] = txt::trim(fiche.nom) + " " + txt::trim(fiche.adresse_1) + " " + txt::trim(fiche.adresse_3);
  entete.fond = Rangee::Fond::entete;
  rangees.push_back(entete);
  CompteurReleve c;
  // An empty freezing date means the account was never frozen: no "Report" row, and no entry is
  // held back.
  const std::string fige = txt::trim(lit_sous_champ(fiche.zone_longue, compte_client::date_figeage));
  const std::string cle_fige = fige.empty() ? std::string() : CAISSE::date_aaaammjj(fige);
  if (!fige.empty()) {
    const std::string texte = txt::trim(lit_sous_champ(fiche.zone_longue, compte_client::montant_figeage));
    const double f = txt::val(texte);
    Rangee r;
    r.cellules[0] = "Solde Figé au " + fige + "   (" + cellule_releve(f) + ")";
    r.cellules[1] = fige;
    r.cellules[2] = "Report";
    // The sign picks the column: a frozen 30 is a credit of 30, while a frozen -30 shows 30 under
    // debit and adds 30 to the debit, since subtracting a negative adds it.
    if (f >= 0) {
      r.cellules[4] = cellule_releve(f);
      c.credit += f;
    } else {
      r.cellules[3] = cellule_releve(-f);
      c.debit -= f;
    }
    rangees.push_back(r);
  }
  const int32_t client = liste[premiere].client;
  // The run ends where the customer changes, which holds because the entries are sorted by
  // customer first.
  for (size_t i = premiere; i < liste.size() && liste[i].client == client; ++i) {
    const Entree& e = liste[i];
    // What the frozen balance already holds is not counted again.
    if (!cle_fige.empty() && e.cle <= cle_fige) continue;
    // Journal line n is stored in record n + 1, hence the shift here and in the loop below.
    const enr_journal_ventes total = enr_journal_ventes::read(journal, e.ligne + 1);
    Rangee r;
    r.cellules[1] = txt::left(total.date, 10);
    if (e.sorte == 'C') {
      std::string description;
      // Walks back from the total line over the ticket's "L" lines and stops at the first line of
      // another type. Each label goes in front of the text so far, which restores the order of
      // sale: "Lait / " becomes "Pain / Lait / ", and the last separator is then cut.
      for (long k = e.ligne - 1; k > 0; --k) {
        const enr_journal_ventes l = enr_journal_ventes::read(journal, k + 1);
        if (txt::left(l.type, 1) != "L") break;
        description = txt::trim(txt::left(l.libelle, 20)) + " / " + description;
      }
      if (txt::right(description, 3) == " / ") description = txt::left(description, txt::len(description) - 3);
      r.cellules[0] = "  " + description;
      r.cellules[2] = "Fact: " + txt::zeros(total.num_ticket, 8);
      r.cellules[3] = cellule_releve(total.montant);
      // Adds the amount as displayed, not the stored one, so rounding cannot make the sub-total
      // differ from its rows.
      c.debit += txt::val(r.cellules[3]);
    } else {
      r.cellules[0] = "    " + detail_reglement(total);
      r.cellules[2] = "Règlement";
      // Takes the sum of the settlement lines found by the pass; the total line's own amount is
      // the ticket's and could differ.
      r.cellules[4] = cellule_releve(e.reglement);
      c.credit += txt::val(r.cellules[4]);
    }
    rangees.push_back(r);
  }
  return c;
}

}  // namespace

// Puts each customer's entries in date order, then journal order. For a ticket both charged and
// settled, 'C' sorts before 'R', so the sale is listed above its payment.
bool Entree::operator<(const Entree& o) const {
  return std::tie(client, cle, ligne, sorte) < std::tie(o.client, o.cle, o.ligne, o.sorte);
}

ui::Colour couleur(Rangee::Fond fond) {
  switch (fond) {
    case Rangee::Fond::entete: return ui::rgb(255, 224, 192);
    case Rangee::Fond::doit: return ui::rgb(255, 192, 192);
    case Rangee::Fond::solde: return ui::rgb(192, 255, 192);
    case Rangee::Fond::total: return ui::rgb(255, 255, 192);
    case Rangee::Fond::aucun: break;
  }
  // Stands for "no colour" and is reached for rows without a background.
  return -1;
}

int premiere_colonne_coloree(Rangee::Fond fond) { return fond == Rangee::Fond::entete ? 0 : 2; }

// Opens the journal as a side effect, so it can be called before any run to size a progress
// display.
long nombre_lignes() { return quarn100::ouvre_journal_ventes() ? CAISSE::nombre_lignes_journal() : 0; }

std::string detail_reglement(const enr_journal_ventes& total) {
  if (txt::trim(total.code) != "#M#") return "";
  // The line is passed through the global g, and the payment list is read back from it after the
  // call, so these steps must keep their order. Whatever those globals held before is lost.
  g.ligne_journal = total;
  IMP_LIST::lit_texte_fica();
  std::string liste = g.espece_code;
  std::string r;
  // Each part ends with "|"; what follows the last one is not a part.
  for (int p = txt::instr(liste, "|"); p > 0; p = txt::instr(liste, "|")) {
    const std::string part = txt::left(liste, p - 1);
    // The first three characters are the payment code and the rest is the amount: "CB 20.00"
    // splits into "CB " and 20.00.
    r += cellule_releve(txt::val(txt::mid(part, 4))) + " " + g.devise_libelle + " par " + txt::left(part, 3);
    liste = txt::mid(liste, p + 1);
  }
  return r;
}

std::vector<Entree> entrees(const std::string& debut, const std::string& fin, std::string& erreur,
                            const std::function<void()>& avance) {
  const std::string cle_debut = cle_releve(debut);
  const std::string cle_fin = cle_releve(fin);
  std::vector<Entree> liste;
  if (!quarn100::ouvre_journal_ventes()) {
    erreur = "Impossible d'ouvrir le journal des ventes : " + CAISSE::erreur_journal();
    return liste;
  }
  const du_clients::Parcours p = du_clients::parcourt_tickets(
      CAISSE::fichier_journal(), CAISSE::nombre_lignes_journal(),
      [&](const du_clients::TicketCredit& t) {
        const std::string cle = CAISSE::date_aaaammjj(txt::left(t.premiere.date, 10));
        // The period is tested on the ticket's first line, whereas the entry is dated from its
        // total line. A ticket begun on the last evening and closed after midnight is therefore
        // kept, and shown with the next day's date. Tickets without a customer number are dropped.
        if (cle < cle_debut || cle > cle_fin || t.total.lien <= 0) return;
        const std::string cle_total = CAISSE::date_aaaammjj(txt::left(t.total.date, 10));
        // One ticket can give two entries, one for the sale on account and one for what was paid,
        // or none at all.
        if (txt::trim(t.total.code) == "CRE") liste.push_back({t.total.lien, cle_total, t.ligne_total, 'C', 0});
        if (t.reglement != 0) liste.push_back({t.total.lien, cle_total, t.ligne_total, 'R', t.reglement});
      },
      avance);
  // Missing lines leave a message, but the entries already found are still sorted and returned.
  if (p.lignes_manquantes) erreur = du_clients::texte_journal_court(p.ligne_manquante);
  std::sort(liste.begin(), liste.end());
  return liste;
}

Releve etablit(const std::string& debut, const std::string& fin, const Filtres& filtres,
               const std::function<void()>& avance) {
  Releve releve;
  const std::vector<Entree> liste = entrees(debut, fin, releve.erreur, avance);
  if (!GES_CLI::ouvre_clients()) {
    releve.erreur = "Impossible d'ouvrir le fichier des clients (W_CAI038.WDO) !";
    return releve;
  }
  std::vector<ClientReleve> index;
  for (size_t i = 0; i < liste.size(); ++i) {
    // Keeps just the first entry of each customer's run; its index is where bloc_client_releve
    // starts.
    if (i > 0 && liste[i].client == liste[i - 1].client) continue;
    const enr_fiche fiche = GES_CLI::lit_fiche_client(liste[i].client);
    if (GES_CLI::fiche_supprimee(fiche)) continue;
    index.push_back({txt::lcase(fiche.nom), liste[i].client, i});
  }
  // The number settles equal names, so namesakes keep a fixed order and separate blocks.
  std::stable_sort(index.begin(), index.end(), [](const ClientReleve& a, const ClientReleve& b) {
    return std::tie(a.nom, a.client) < std::tie(b.nom, b.client);
  });
  const recfile::File& journal = CAISSE::fichier_journal();
  double td = 0, tc = 0;
  for (const ClientReleve& c : index) {
    const enr_fiche fiche = GES_CLI::lit_fiche_client(c.client);
    if (GES_CLI::fiche_supprimee(fiche)) continue;
    std::vector<Rangee> bloc;
    const CompteurReleve m = bloc_client_releve(fiche, liste, c.premiere, journal, bloc);
    Rangee st;
    st.cellules[2] = " Sous Total";
    st.cellules[3] = cellule_releve(m.debit);
    st.cellules[4] = cellule_releve(m.credit);
    st.cellules[5] = cellule_releve(m.debit - m.credit);
    // The balance is judged as displayed. Debits of 0.10 and 0.20 against a credit of 0.30 leave a
    // tiny binary remainder, which reads back as 0 and makes the account settled.
    const double solde = txt::val(st.cellules[5]);
    if (solde == 0) st.cellules[5].clear();
    // A negative balance, where the customer is in credit, takes the same background as a settled
    // one, yet the filter below treats it as not settled.
    st.fond = solde > 0 ? Rangee::Fond::doit : Rangee::Fond::solde;
    // A filtered account leaves before its rows and sums are added, so the grand total covers
    // exactly the accounts shown.
    if (!(solde == 0 ? filtres.soldes : filtres.non_soldes)) continue;
    bloc.push_back(st);
    releve.rangees.insert(releve.rangees.end(), bloc.begin(), bloc.end());
    td += m.debit;
    tc += m.credit;
  }
  // The blank row and the total are added even when no customer is shown, so a finished run has at
  // least two rows.
  releve.rangees.emplace_back();
  Rangee total;
  total.cellules[2] = " Total : ";
  total.cellules[3] = cellule_releve(td);
  total.cellules[4] = cellule_releve(tc);
  total.cellules[5] = cellule_releve(td - tc);
  total.fond = Rangee::Fond::total;
  releve.rangees.push_back(total);
  return releve;
}

}  // namespace releve_credits
