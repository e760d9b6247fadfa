// The account statement of one customer, read from the sales journal in two passes: the first
// adds up what lies before and after the period, the second lists the period row by row.
#include <algorithm>
#include <optional>

#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/customers/compte_client.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/dialogs/DATE2000.h"
#include "common/keypads/calculatrice.h"

namespace compte_client {

namespace {

// One ticket met by a pass: its total line and what its other lines said.
struct TicketAnalyse {
  long ligne_total = 0;
  enr_journal_ventes total;
  bool reglement = false;
  std::optional<double> montant_reglement;                  // the last "(Regl:CREDIT:" amount
  std::vector<std::pair<long, enr_journal_ventes>> details;  // every other line
};

// Reads from line k up to the ticket's total line; k is left on that line. Nothing when the
// journal ends first.
std::optional<TicketAnalyse> lit_ticket_analyse(recfile::File& f, long& k, long n, const enr_journal_ventes& premiere,
                                                const std::function<void()>& avance) {
  // `premiere` must be journal line k, already read by the caller; line k stands in record k + 1,
  // so every later read adds one.
  TicketAnalyse t;
  enr_journal_ventes l = premiere;
  for (;;) {
    if (txt::left(l.type, 1) == "T") {
      t.ligne_total = k;
      t.total = l;
      return t;
    }
    if (genre_sur_compte(genre_ligne(l))) {
      t.reglement = true;
      // "(Regl:CREDIT:" is 13 characters long, so the amount starts at character 14. A later
      // settlement line of the same ticket overwrites the amount of an earlier one.
      t.montant_reglement = txt::val(txt::mid(l.libelle, 14));
    } else {
      t.details.emplace_back(k, l);
    }
    // A ticket without its total line is dropped whole. k is then at n, which also ends the
    // caller's loop.
    if (k >= n) return std::nullopt;
    ++k;
    l = enr_journal_ventes::read(f, k + 1);
    if (avance) avance();
  }
}

enum class SorteAnalyse { aucune, reglement, credit };

// The customer link is tested first, then the repayment line, then the payment code: a ticket with
// total code "CRE" that also holds a settlement line is classed as a repayment, not as a credit
// sale.
SorteAnalyse sorte_analyse(const TicketAnalyse& t, int32_t client) {
  if (t.total.lien != client) return SorteAnalyse::aucune;
  if (t.reglement) return SorteAnalyse::reglement;
  if (txt::trim(t.total.code) == "CRE") return SorteAnalyse::credit;
  return SorteAnalyse::aucune;
}

// Walks every ticket whose first line passes `retenue` (its date key), in journal order.
void parcourt_analyse(long n, const std::function<bool(const std::string&)>& retenue,
                      const std::function<void(const TicketAnalyse&, const std::string&)>& ticket,
                      const std::function<void()>& avance) {
  recfile::File& f = CAISSE::fichier_journal();
  // lit_ticket_analyse moves k by reference to the total line, so the loop's own increment lands
  // on the first line of the next ticket. A copy of k would make the lines of a ticket be read
  // again as new tickets.
  for (long k = 1; k <= n; ++k) {
    const enr_journal_ventes l = enr_journal_ventes::read(f, k + 1);
    if (avance) avance();
    const std::string cle = CAISSE::date_aaaammjj(txt::left(l.date, 10));
    if (!retenue(cle)) continue;
    if (auto t = lit_ticket_analyse(f, k, n, l, avance)) ticket(*t, cle);
  }
}

// Thrown by `nouvelle` when the row table is full and caught in `analyse`; an exception is the way
// out because the walk's callbacks return nothing that could stop it.
struct StopAnalyse {};

// Adds the rows of the second pass, keeping the running balance.
class RemplissageAnalyse {
 public:
  // The running balance starts from the totals before the period, so `r.avant` must be complete
  // when this object is built.
  RemplissageAnalyse(Releve& r) : r_(r), debit_(r.avant.debit), credit_(r.avant.credit) {}

  void reglement(const TicketAnalyse& t) {
    Ligne& l = nouvelle(Ligne::Fond::reglement);
    l.cellules[0] = txt::left(t.total.date, 10);
    l.cellules[1] = std::to_string(t.total.num_ticket);
    const std::string marques = t.total.marques;
    if (const int p = txt::instr(marques, "#="); p > 0) {
      l.cellules[3] = txt::trim(txt::mid(marques, p + 2));
      l.alignement_texte = Ligne::Alignement::gauche;
    } else {
      // codes_reglement_ecriture takes no argument: the total line is handed over through the
      // global, which keeps this value afterwards.
      g.ligne_journal = t.total;
      l.cellules[3] = "Règlement de crédit : " + CAISSE::codes_reglement_ecriture() + " ";
      l.alignement_texte = Ligne::Alignement::droite;
    }
    double v = t.total.montant;
    // The amount written in the settlement line wins over the ticket total: with a total of 50 and
    // "(Regl:CREDIT:30", the row and the balance take 30.
    if (t.montant_reglement && *t.montant_reglement != t.total.montant) v = *t.montant_reglement;
    // Rounding comes before the additions, so the balance is the sum of the amounts as displayed.
    v = arrondi(v);
    l.cellules[7] = montant(v);
    credit_ += v;
    r_.periode.credit += v;
    // With 100 of debit and no credit so far, a repayment of 30 shows -70: the customer still owes
    // 70.
    l.cellules[8] = montant(credit_ - debit_);
    l.cellules[colonne_ligne_reglement] = std::to_string(t.ligne_total);
    l.cellules[colonne_ligne_total] = std::to_string(t.ligne_total);
    l.cellules[colonne_sorte] = "R";
  }

  void credit(const TicketAnalyse& t) {
    // 0 means that no credit sale has been met yet, so the first number is set once while the last
    // one follows each sale.
    if (r_.premier_ticket == 0) r_.premier_ticket = t.total.num_ticket;
    r_.dernier_ticket = t.total.num_ticket;
    for (const auto& [k, d] : t.details) {
      r_.details.push_back(std::to_string(k) + "   " + txt::left(txt::pad_right(d.libelle, 40), 40));
      Ligne& l = nouvelle(Ligne::Fond::aucun);
      l.cellules[0] = txt::left(d.date, 10);
      l.cellules[1] = txt::zeros(d.num_ticket, 5);
      const std::string reference = txt::trim(d.reference);
      l.cellules[2] = reference.empty() ? "Famille " + txt::trim(d.code) : reference;
      l.cellules[3] = txt::rtrim(txt::left(d.libelle, 20));
      l.cellules[4] = montant(d.quantite == 0 ? 1 : d.quantite);
      l.cellules[5] = montant(d.montant);
      l.cellules[colonne_famille] = txt::trim(d.code);
    }
    // The text is copied before the next row is added: `nouvelle` makes another row the last one
    // and may move the whole vector.
    const std::string numero_dessus = r_.lignes.back().cellules[1];
    Ligne& l = nouvelle(Ligne::Fond::credit);
    l.cellules[0] = txt::left(t.total.date, 10);
    l.cellules[1] = numero_dessus;
    l.cellules[3] = " Total du ticket ";
    l.alignement_texte = Ligne::Alignement::droite;
    const double v = arrondi(t.total.montant);
    l.cellules[6] = montant(v);
    debit_ += v;
    r_.periode.debit += v;
    l.cellules[8] = montant(credit_ - debit_);
    l.cellules[colonne_ligne_total] = std::to_string(t.ligne_total);
    l.cellules[colonne_sorte] = "C";
    r_.remises += t.total.prix_unitaire;
  }

 private:
  // The returned reference holds only until the next call, since the vector may move as it grows.
  // The opening row counts towards the limit, which leaves 999 rows for the movements.
  Ligne& nouvelle(Ligne::Fond fond) {
    if (static_cast<int>(r_.lignes.size()) >= lignes_maximum) throw StopAnalyse{};
    r_.lignes.emplace_back();
    r_.lignes.back().fond = fond;
    return r_.lignes.back();
  }

  Releve& r_;
  double debit_, credit_;
};

}  // namespace

// Rounds by formatting and reading the text back, so a calculated amount cannot differ from its
// displayed form; under a two-decimal format, 12.3456 becomes 12.35.
double arrondi(double v) { return txt::val(montant(v)); }

std::string montant(double v) { return formate_montant(v, g.format_montant); }

long nombre_lignes() {
  const long n = CAISSE::nombre_lignes_journal();
  // The file may hold fewer lines than its count: with 500 counted and 401 records, the first
  // being the header, the result is 400. An empty file gives 0.
  return std::clamp<long>(n, 0, std::max<long>(0, CAISSE::fichier_journal().count() - 1));
}

bool analyse(int32_t client, const enr_fiche& fiche, const std::string& figeage, const std::string& debut,
             const std::string& fin, Releve& r, std::string& erreur, const std::function<void()>& avance) {
  r = Releve{};
  r.date_debut = DATE2000::normalise_date(debut);
  r.date_fin = DATE2000::normalise_date(fin);
  r.cle_debut = CAISSE::date_aaaammjj(r.date_debut);
  r.cle_fin = CAISSE::date_aaaammjj(r.date_fin);
  if (!CAISSE::ouvre_journal()) {
    erreur = "Le journal des ventes ne peut pas être ouvert : " + CAISSE::erreur_journal();
    return false;
  }
  const long n = nombre_lignes();

  const bool fige = !txt::trim(figeage).empty();
  // Keys are "yyyymmdd" texts, so text order is date order; the zeros stand below every real day
  // and let all tickets through when there is no freeze.
  const std::string cle_figeage = fige ? CAISSE::date_aaaammjj(txt::trim(figeage)) : "00000000";
  // The frozen balance replaces the opening balance because both passes skip the tickets up to the
  // freeze day, whose effect it already contains.
  const double ouverture = arrondi(txt::val(fige ? lit_sous_champ(fiche.zone_longue, montant_figeage)
                                                 : lit_sous_champ(fiche.zone_compte, solde_ouverture)));
  // Only the date shown changes here; `cle_debut` keeps the start of the period asked for.
  if (fige) r.date_debut = txt::trim(figeage);
  // The sign chooses the side: 80 goes to the credit, -80 becomes a debit of 80.
  if (ouverture > 0) r.avant.credit = ouverture;
  else r.avant.debit = -ouverture;

  const std::string& S = r.cle_debut;
  const std::string& E = r.cle_fin;
  parcourt_analyse(
      n, [&](const std::string& K) { return (K < S || K > E) && K > cle_figeage; },
      [&](const TicketAnalyse& t, const std::string& K) {
        const SorteAnalyse s = sorte_analyse(t, client);
        if (s == SorteAnalyse::aucune) return;
        // This pass receives only days outside the period, so a day that is not before its start
        // lies after its end.
        Mouvements& m = K < S ? r.avant : r.apres;
        (s == SorteAnalyse::reglement ? m.credit : m.debit) += arrondi(t.total.montant);
      },
      avance);

  // The opening row can only be made between the two passes: it shows the totals that the first
  // one has just finished.
  Ligne ouvre;
  ouvre.fond = Ligne::Fond::ouverture;
  ouvre.cellules[3] = "Solde au " + r.date_debut;
  ouvre.alignement_texte = Ligne::Alignement::centre;
  ouvre.cellules[6] = montant(r.avant.debit);
  ouvre.cellules[7] = montant(r.avant.credit);
  ouvre.cellules[8] = montant(r.avant.solde());
  r.lignes.push_back(ouvre);

  RemplissageAnalyse remplissage(r);
  try {
    parcourt_analyse(
        n, [&](const std::string& K) { return K >= S && K <= E && K > cle_figeage; },
        [&](const TicketAnalyse& t, const std::string&) {
          switch (sorte_analyse(t, client)) {
            case SorteAnalyse::reglement: remplissage.reglement(t); break;
            case SorteAnalyse::credit: remplissage.credit(t); break;
            case SorteAnalyse::aucune: break;
          }
        },
        avance);
  } catch (const StopAnalyse&) {
    // The rows already made stay in the statement and the call still succeeds; this flag alone
    // tells the caller that the list stops short.
    r.trop_de_lignes = true;
  }
  return true;
}

bool recap_articles(int32_t client, const std::string& debut, const std::string& fin, std::vector<RangRecap>& rangs,
                    std::string& erreur) {
  rangs.clear();
  const std::string S = CAISSE::date_aaaammjj(DATE2000::normalise_date(debut));
  const std::string E = CAISSE::date_aaaammjj(DATE2000::normalise_date(fin));
  if (!CAISSE::ouvre_journal()) {
    erreur = "Le journal des ventes ne peut pas être ouvert : " + CAISSE::erreur_journal();
    return false;
  }
  // Rounding after each addition keeps small binary errors from building up over many lines.
  const auto au_centieme = [](double v) { return money::round(v, 2); };
  parcourt_analyse(
      nombre_lignes(), [&](const std::string& K) { return K >= S && K <= E; },
      [&](const TicketAnalyse& t, const std::string&) {
        if (sorte_analyse(t, client) != SorteAnalyse::credit) return;
        for (const auto& [k, d] : t.details) {
          const std::string reference = txt::left(txt::pad_right(d.reference, 15), 15);
          // Both kinds of key are padded to 15 characters so that they compare alike: kind "12"
          // without a reference gives "Famille 12" and five blanks.
          const std::string cle = txt::trim(reference).empty()
                                      ? txt::left(txt::pad_right("Famille " + txt::left(txt::pad_right(d.code, 3), 3), 15), 15)
                                      : reference;
          auto r = std::find_if(rangs.begin(), rangs.end(), [&](const RangRecap& x) { return x.cle == cle; });
          if (r == rangs.end()) {
            rangs.push_back({cle, txt::left(d.libelle, 20), 0, 0, ""});
            // The position is taken again after the insertion, because push_back may move the
            // vector and invalidate the earlier one.
            r = rangs.end() - 1;
          }
          r->quantite = au_centieme(r->quantite + (d.quantite == 0 ? 1 : d.quantite));
          r->montant = au_centieme(r->montant + d.montant);
          r->famille = d.code;
        }
      },
      nullptr);
  return true;
}

}  // namespace compte_client
