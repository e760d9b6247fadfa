/*
 * Computes the detailed sales report without touching the screen. accumule reads the journal once,
 * filters its lines and sums them into rows; trie puts the rows in family order; compose turns
 * them into numbered, tinted grid lines with sub-totals and totals. They must run in that order,
 * with the general total of the first given to the last as the base of the shares. The article
 * file has to be open for the supplier and category criteria and for the designations and purchase
 * prices.
 */
#include "till/till_management/etat_ventes.h"

#include <algorithm>
#include <unordered_map>

#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/documents/parcours_tickets.h"
#include "common/documents/rapport_outils.h"
#include "common/stores/CAIS_INI.h"
#include "common/tillservices/CAISSE_services.h"

namespace etat_ventes {

namespace {

// The fields of a journal record that the criteria and the sums need, decoded singly for each line
// of the pass.
struct LigneJournalEtat {
  std::string date, reference, code, type, marques;
  float quantite = 0;
  double montant = 0, prix_unitaire = 0;
};

LigneJournalEtat lit_ligne_etat(std::string_view r) {
  LigneJournalEtat l;
  l.date = rec::get(r, &enr_journal_ventes::date);
  l.reference = rec::get(r, &enr_journal_ventes::reference);
  l.quantite = rec::get(r, &enr_journal_ventes::quantite);
  l.montant = rec::get(r, &enr_journal_ventes::montant);
  l.code = rec::get(r, &enr_journal_ventes::code);
  l.type = rec::get(r, &enr_journal_ventes::type);
  l.marques = rec::get(r, &enr_journal_ventes::marques);
  l.prix_unitaire = rec::get(r, &enr_journal_ventes::prix_unitaire);
  return l;
}

// Supplier and category of the article `reference`; false when the index does not know it.
bool fiche_etat(const std::string& reference, enr_article& a) {
  const int32_t n = GES_ART::cherche_article(reference);
  if (n < 0) return false;
  // The index counts from one record earlier than the file does, hence n + 1.
  a = enr_article::read(gesart::fichier_articles(), n + 1);
  return true;
}

// Two texts equal over their whole width, trailing blanks not counting.
bool meme_zone_etat(std::string_view a, std::string_view b) { return txt::rtrim(a) == txt::rtrim(b); }

std::string nombre_etat(double v) { return rapport::montant(v); }

std::string pourcentage_etat(double v) { return nombre_etat(v) + " %"; }

std::string fixe_pct_etat(double v) { return rapport::fixe(v, 2) + " %"; }

// "A" gives 0 and "T" 19, "C" being 67 - 65 = 2; an empty or foreign letter falls back to 0, so
// the result can index the rate table directly.
int indice_famille_etat(const std::string& lettre) {
  const int f = lettre.empty() ? 0 : static_cast<unsigned char>(lettre[0]) - 65;
  return f < 0 || f > 19 ? 0 : f;
}

}  // namespace

Cumuls accumule(const std::string& chemin, const Criteres& c, const Progression& p) {
  Cumuls out;
  rapport::LectureBlocs journal(chemin, 192);
  // A negative count is treated as an empty journal.
  const long n = std::max(0, rec::get(journal.enregistrement(1), &enr_journal_ventes::num_ticket));
  if (p.ouvre) p.ouvre(n);
  const int decimales = CAISSE::decimales_format(g.format_montant);
  // Maps a row's key to its position in out.rangees, so rows keep their order of creation and are
  // found without a search.
  std::unordered_map<std::string, size_t> index;
  // The ticket's total: the next total line at or after the current line, n + 1 when the
  // journal has none left, its quantity (the ticket's customer) and whether it is a depositor's
  // payout, which is no sale.
  long total_suivant = 0;
  float client_total = 0;
  bool paiement_deposant = false;
  // Carries the day of the current ticket from line to line, so it has to be given each line in
  // order, before any criterion can skip one.
  rapport::JourTickets jours;
  for (long i = 1; i <= n; ++i) {
    const std::string_view brut = journal.enregistrement(i + 1);
    const LigneJournalEtat l = lit_ligne_etat(brut);
    // Every line of a ticket counts on the day of its first line.
    const std::string jour =
        CAISSE::date_aaaammjj(jours.jour(rec::span(brut, &enr_journal_ventes::date),
                                         rec::span(brut, &enr_journal_ventes::libelle), ligne_de_total(brut)));
    if (p.avance) p.avance();
    if (jour < c.debut || jour > c.fin) continue;
    if (total_suivant < i) {
      total_suivant = n + 1;
      paiement_deposant = false;
      for (long k = i; k <= n; ++k) {
        const std::string_view r = journal.enregistrement(k + 1);
        if (ligne_de_total(r)) {
          total_suivant = k;
          client_total = rec::get(r, &enr_journal_ventes::quantite);
          paiement_deposant = rapport::paiement_deposant(rec::span(r, &enr_journal_ventes::code));
          break;
        }
      }
    }
    if (paiement_deposant) continue;
    // The total line holds the customer number in its float quantity, so the criterion is compared
    // as a float. Lines with no total after them belong to no known customer and drop out.
    if (c.client != 0 && (total_suivant > n || client_total != static_cast<float>(c.client))) continue;
    if (c.gratuits ? l.montant != 0 : l.montant == 0) continue;
    // The marks begin with two characters for the user and two for the till: "0203" is user 02 on
    // till 03.
    if (!c.utilisateur.empty() && txt::left(l.marques, 2) != c.utilisateur) continue;
    if (!c.poste.empty() && txt::mid(l.marques, 3, 2) != c.poste) continue;
    const bool sans_reference = txt::trim(l.reference).empty();
    if (c.sans_fiche && sans_reference) continue;
    // A discount shows as an amount other than quantity x unit price, to the cent.
    if (c.remises && (l.prix_unitaire == 0 || money::same(l.quantite * l.prix_unitaire, l.montant,
                                                           std::max(2, decimales))))
      continue;
    // The article is looked up only when one of these two criteria is set; a line without
    // reference or with an unknown article then cannot match.
    if (!c.fournisseur.empty() || !c.categorie.empty()) {
      enr_article a;
      if (sans_reference || !fiche_etat(l.reference, a)) continue;
      if (!c.fournisseur.empty() && !meme_zone_etat(lit_sous_champ(a.zone_infos, infos_article::fournisseur),
                                                     txt::left(c.fournisseur, 40)))
        continue;
      if (!c.categorie.empty() &&
          !meme_zone_etat(lit_sous_champ(a.zone_infos, infos_article::categorie), txt::left(c.categorie, 40)))
        continue;
    }
    // A total line repeats the amount of its ticket's lines, so adding it would count the sale
    // twice.
    if (l.type == "T") continue;
    // Has to stay above the family test, which would otherwise shrink the base of the shares.
    out.total_general = money::round(out.total_general + l.montant, decimales);

    const std::string lettre = txt::left(l.code, 1);
    std::string reference = txt::pad_right(txt::left(l.reference, 15), 15);
    double quantite = l.quantite;
    if (sans_reference || c.sans_detail_articles) {
      // Fifteen characters like a padded reference, for example "Sans Code (B)  ", so the parts of
      // the key keep their fixed places. A quantity of 0 counts as one sale.
      reference = "Sans Code (" + lettre + ")  ";
      if (quantite == 0) quantite = 1;
    }
    std::string multi_stock(6, ' ');
    if (!c.sans_multi_stocks) {
      const int p_ms = txt::instr(l.marques, "#_");
      // The code is the six characters after the "#_" mark, padded when the marks end sooner.
      if (p_ms > 0) multi_stock = txt::pad_right(txt::mid(l.marques, p_ms + 2, 6), 6);
    }
    // The empty letter needs its own test, because find("") succeeds at position 0 and would let
    // the line through.
    if (lettre.empty() || lettre == " " || c.familles.find(lettre) == std::string::npos) continue;
    const std::string cle = reference + multi_stock + lettre;
    // The position stored is the one the new row is about to take, so the push_back must follow
    // before anything else is added.
    auto [it, nouvelle] = index.try_emplace(cle, out.rangees.size());
    if (nouvelle) out.rangees.push_back({reference, multi_stock, lettre, 0, 0});
    Rangee& r = out.rangees[it->second];
    r.quantite = money::round(r.quantite + quantite, 2);
    r.montant = money::round(r.montant + l.montant, 2);
  }
  return out;
}

// compose closes a family as soon as the letter changes: unsorted rows A, B, A would give two
// sub-totals for A.
void trie(std::vector<Rangee>& rangees) {
  std::stable_sort(rangees.begin(), rangees.end(), [](const Rangee& a, const Rangee& b) {
    return a.lettre != b.lettre ? a.lettre < b.lettre : a.reference < b.reference;
  });
}

Tableau compose(const std::vector<Rangee>& rangees, double total_general, const Options& o,
                const std::function<void()>& avance) {
  Tableau t;
  // One row for the heading, and at least 50 in all: 12 rows still start from a grid of 50.
  t.rangees = std::max(static_cast<int>(rangees.size()) + 1, 50);
  int numero = 0;
  // Family sums (quantity, turnover, before tax, margin) and the report's.
  double f_quantite = 0, f_ca = 0, f_ht = 0, f_marge = 0;
  double t_quantite = 0, t_ht = 0, t_ca = 0, t_marge = 0;
  // The reference returned is good only until the next call, since adding a line may move the
  // vector's contents.
  auto ligne = [&](Teinte teinte = Teinte::aucune) -> Ligne& {
    t.lignes.push_back({++numero, {}, teinte});
    return t.lignes.back();
  };
  for (size_t k = 0; k < rangees.size(); ++k) {
    const Rangee& r = rangees[k];
    if (avance) avance();
    Ligne& l = ligne();
    std::string designation = "Ventes diverses", categorie;
    double achat = 0;
    enr_article a;
    // When the article is not found the row keeps "Ventes diverses" and a purchase price of 0, so
    // its whole amount before tax counts as margin.
    if (fiche_etat(r.reference, a)) {
      designation = a.designation;
      categorie = lit_sous_champ(a.zone_infos, infos_article::categorie);
      achat = a.prix_achat;
    }
    if (!txt::trim(r.multi_stock).empty())
      for (int c = 0; c < 3; ++c) {
        const std::string groupe = txt::mid(r.multi_stock, 2 * c + 1, 2);
        if (txt::trim(groupe).empty()) continue;
        const int no = static_cast<int>(txt::val(groupe));
        // Each pair of digits names a label in its own block of parameters: "0203" reads 1610 + 2
        // = 1612, then 1710 + 3 = 1713. The label text starts at the fourth character.
        const std::string libelle = txt::trim(txt::mid(CAIS_INI::lit_parametre(1610 + 100 * c + no), 4));
        designation = txt::left(txt::trim(designation) + " - " + libelle, 40);
      }
    const int f = indice_famille_etat(r.lettre);
    const float coefficient = static_cast<float>(1 + g.tab_taux_tva[static_cast<size_t>(f)] / 100);
    auto& c = l.cellules;
    c[0] = r.reference;
    c[1] = txt::trim(designation);
    c[2] = r.lettre;
    c[3] = txt::trim(categorie);
    c[4] = nombre_etat(r.quantite);
    // The sums take the value back from the formatted text, so a total equals the sum of the
    // figures shown above it.
    const double q = txt::val(c[4]);
    f_quantite += q;
    t_quantite += q;
    // Filled before column 5, which may copy it.
    c[8] = nombre_etat(r.montant / coefficient);
    const double ht = txt::val(c[8]);
    f_ht += ht;
    t_ht += ht;
    c[5] = o.ca_ht ? c[8] : nombre_etat(r.montant);
    const double ca = txt::val(c[5]);
    f_ca += ca;
    if (o.gratuits) c[6] = pourcentage_etat(0);
    else if (total_general != 0) c[6] = pourcentage_etat(ca * 100 / total_general);
    // Two items sold for 24.00 at 20 % make 20.00 before tax. A purchase price of 6.00 before tax
    // costs 12.00 and leaves 8.00; the same price with tax costs 10.00 and leaves 10.00.
    const double cout = o.achat_ht ? achat * q : achat / coefficient * q;
    c[7] = nombre_etat(ht - cout);
    const double marge = txt::val(c[7]);
    f_marge += marge;
    if (o.marge_pct && !o.sans_detail_articles && ht != 0) c[6] = fixe_pct_etat(marge * 100 / ht);

    const bool fin_famille = k + 1 == rangees.size() || rangees[k + 1].lettre != r.lettre;
    // Without article detail no sub-total is made, so the family sums are never reset and t_ca
    // stays 0; the general total below therefore reads f_ca.
    if (o.sans_detail_articles || !fin_famille) continue;
    ++t.rangees;
    Ligne& s = ligne(Teinte::famille);
    auto& d = s.cellules;
    d[8] = nombre_etat(f_ht);
    d[1] = "Total : " + txt::trim(CAIS_INI::lit_parametre(100 + f)) + "   (" + r.lettre + ") ";
    d[4] = nombre_etat(f_quantite);
    d[5] = nombre_etat(f_ca);
    t_ca += f_ca;
    if (!o.gratuits && total_general != 0) d[6] = pourcentage_etat(f_ca * 100 / total_general);
    d[7] = nombre_etat(f_marge);
    t_marge += f_marge;
    if (o.marge_pct && txt::val(d[8]) != 0) d[6] = fixe_pct_etat(f_marge * 100 / txt::val(d[8]));
    f_quantite = f_ca = f_ht = f_marge = 0;
  }

  t.rangees += 2;
  ++numero;  // a blank line before the total
  if (!o.sans_detail_articles) {
    Ligne& l = ligne(Teinte::cumul);
    auto& c = l.cellules;
    c[8] = nombre_etat(t_ht);
    c[1] = "Cumul Général";
    c[4] = nombre_etat(t_quantite);
    c[5] = nombre_etat(t_ca);
    if (!o.gratuits && total_general != 0) c[6] = pourcentage_etat(t_ca * 100 / total_general);
    if (o.marge_pct && t_ht != 0) c[6] = fixe_pct_etat(t_marge * 100 / t_ht);
    c[7] = nombre_etat(t_marge);
  } else {
    t.entetes_familles = true;
    // Margins are not shown per family; they are cleared before the total line is added.
    for (Ligne& l : t.lignes) l.cellules[7].clear();
    Ligne& l = ligne(Teinte::cumul);
    l.cellules[1] = "Cumul Général : ";
    l.cellules[4] = nombre_etat(t_quantite);
    l.cellules[5] = nombre_etat(f_ca);
  }

  if (o.passages) {
    const std::vector<Passage> passages = passages_cartes(o.debut, o.fin);
    t.rangees += static_cast<int>(passages.size()) + 2;
    // Skips a row number, which leaves a blank line in the grid.
    ++numero;
    double total = 0;
    for (const Passage& p : passages) {
      Ligne& l = ligne();
      l.cellules[0] = p.code;
      l.cellules[1] = p.nom;
      l.cellules[4] = rapport::fixe(p.nombre, 2);
      total += p.nombre;
    }
    t.rangees += 2;
    ++numero;
    Ligne& l = ligne(Teinte::cumul);
    l.cellules[1] = "Nb de passages des cartes d'abonnements  ";
    l.cellules[4] = rapport::fixe(total, 2);
  }
  return t;
}


}  // namespace etat_ventes
