/*
 * Turns the sales journal's tickets for a range of days into one balanced entry per day, in whole
 * units with credit above zero and debit below. calcule stops the range at the last closed day,
 * then Calcul walks the journal and adds each ticket's lines and total to its day, and to its
 * invoice if it has one. Sums stay in doubles until postes rounds them into account lines;
 * ecriture then separates the invoices' lines from the day's and labels them. Families' rates,
 * payment codes and the amount format come from the global g, which must be loaded first.
 */
#include "till/accounting_export/ecritures_compta.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <utility>

#include "common/datafiles/journal_records.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/datafile_records.h"
#include "common/documents/parcours_tickets.h"
#include "common/documents/rapport_outils.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/Module1.h"

namespace ecritures_compta {

namespace {

// The family letters the Z counts as sales.
constexpr std::string_view lettres_z_compta = "ABCDEFGHIJKLMNOPQRST \"";
// On a sale line, these item references send the amount to the credit note, payment card or
// overpayment sum instead of to a family's sales.
constexpr const char* ref_avoir = "8888880000004";
constexpr const char* ref_carte = "8888880000005";
constexpr const char* ref_trop_percu = "8888880000006";
// lit_reglages and enregistre_reglages build their store keys from these three prefixes, so a
// changed prefix would lose sight of the accounts already stored.
constexpr const char* prefixe_famille = "CPTA_FAM_";
constexpr const char* prefixe_taux = "CPTA_TVA_";
constexpr const char* prefixe_reglement = "CPTA_REG_";
constexpr const char* compte_ventes_defaut = "707000";
constexpr const char* compte_tva_defaut = "445710";

std::string valeur_parametre(int n) { return txt::trim(CAIS_INI::lit_parametre(n)); }

// A day's or an invoice's sums, as the Z adds them up.
struct Cumul {
  // Sales with tax included, index 0 for family A up to 19 for T; postes takes the tax out.
  std::array<double, 20> familles{};
  // Slot 0 holds payments of no known code, the next ones one payment code each, and the slot
  // after the last code the credit granted.
  rapport::Reglements reglements;
  double credits_regles = 0, avoirs = 0, cartes = 0, trop_percus = 0;
  double avoirs_emis = 0;  // the credit notes issued among `avoirs`
  std::vector<std::pair<std::string, double>> mouvements;  // cash movements: explanation, amount

  // Adds a ticket's sums to its day. A new sum needs its line here too, or it would show on
  // invoices and stay at zero in the day they are subtracted from. Movements are just appended;
  // postes merges those with the same explanation.
  void ajoute(const Cumul& o) {
    for (int f = 0; f < 20; ++f) familles[f] += o.familles[f];
    for (int k = 0; k < rapport::nombre_emplacements; ++k) {
      reglements.totaux[k] += o.reglements.totaux[k];
      reglements.nombres[k] += o.reglements.nombres[k];
    }
    credits_regles += o.credits_regles;
    avoirs += o.avoirs;
    avoirs_emis += o.avoirs_emis;
    cartes += o.cartes;
    trop_percus += o.trop_percus;
    mouvements.insert(mouvements.end(), o.mouvements.begin(), o.mouvements.end());
  }
};

// An invoiced ticket. Its sums are also counted in its day's, so ecriture subtracts them there
// before giving them lines of their own.
struct Facture {
  std::string numero, nom, client;
  Cumul c;
};

// One day's sums, with the date as the labels need it; the sortable form of the date is the key in
// jours_.
struct Jour {
  std::string date;
  Cumul c;
  std::vector<Facture> factures;
  bool tickets = false;
};

// One line before its piece and label are set: its account and what it is for.
struct Poste {
  std::string compte, role;
  // Credit positive. Merging can bring it back to zero, so ecriture skips such lines when it
  // writes the entry.
  long long montant = 0;
  bool explication = false;  // the role is the line's whole label
  std::string compte_libelle;  // a sales or VAT line's own account label ("": the account's)
};

// For labels: 5.5 gives "5,50 %". The key of a rate's account keeps the point, see cle_taux.
std::string taux_texte(double taux) {
  char t[32];
  std::snprintf(t, sizeof t, "%.2f", taux);
  return txt::replace(t, ".", ",") + " %";
}

// State of a single run: execute moves the result out, so another run needs a new object. The
// settings are held by reference and must outlive it.
class Calcul {
 public:
  Calcul(const Reglages& r, std::string debut, std::string fin) : r_(r), debut_(std::move(debut)), fin_(std::move(fin)) {
    libelles_ = rapport::libelles_emplacements();
  }

  // Walks the journal once, then builds the entries from jours_, whose "yyyymmdd" keys put the
  // days in order. If the journal can't be opened, the export holds the error message and no
  // entry.
  Export execute() {
    if (!CAISSE::fichier_journal().is_open() && !CAISSE::ouvre_journal(false)) {
      e_.messages.push_back(CAISSE::erreur_journal());
      return std::move(e_);
    }
    rapport::LectureBlocs lecture(CAISSE::fichier_journal().path(), enr_journal_ventes::size);
    rapport::ParcoursTickets p;
    p.commence = [this](const enr_journal_ventes& l, long) {
      if (txt::trim(l.libelle).empty()) return false;
      const std::string d = rapport::cle(l.date);
      // Both are "yyyymmdd", so comparing the texts compares the days; the first and last days are
      // included.
      return d >= debut_ && d <= fin_;
    };
    // A total recorded twice counts once, as the Z counts it; nothing is written.
    p.avance = [](enr_journal_ventes& courant, long, const enr_journal_ventes& suivant) {
      if (rapport::est_doublon(courant, suivant)) courant = rapport::doublon_neutre(courant);
    };
    p.ticket = [this](const rapport::TicketJournal& t) { ticket(t); };
    rapport::parcourt_tickets(lecture, CAISSE::nombre_lignes_journal(), p);
    // facture leaves the last month's invoice file open between tickets, so it is closed once the
    // walk is over.
    CAISSE::ferme_factures_periode();
    // A day whose tickets net to zero has no line, so no entry: the entries stay numbered 1..n.
    for (auto& [cle, jour] : jours_)
      if (jour.tickets)
        if (Ecriture ec = ecriture(jour); !ec.lignes.empty()) {
          e_.ecritures.push_back(std::move(ec));
          // Rounded day by day, as the entries are, and counted only for days that produce one.
          e_.avoirs_emis += unites(jour.c.avoirs_emis);
        }
    return std::move(e_);
  }

 private:
  // Sums one ticket on its own, then adds it to its day. The lines go first because total compares
  // its amount with the sum they leave in somme. The day is updated before the invoice is looked
  // up, so a refused invoice leaves the ticket's sales in place.
  void ticket(const rapport::TicketJournal& t) {
    // A ticket without lines takes its day from its total.
    const enr_journal_ventes& premiere = t.lignes.empty() ? t.total : t.lignes.front();
    if (jour_courant_ == nullptr || premiere.date != date_courante_) {
      date_courante_ = premiere.date;
      // The pointer stays valid while other days are added, since a std::map doesn't move its
      // elements; tickets that follow on the same date reuse it without a lookup.
      jour_courant_ = &jours_[rapport::cle(premiere.date)];
      jour_courant_->date = txt::left(premiere.date, 10);
    }
    Jour& jour = *jour_courant_;
    jour.tickets = true;
    Cumul c;
    double somme = 0;
    for (const enr_journal_ventes& l : t.lignes) ligne(l, c, somme);
    if (t.ligne_total != 0) total(t.total, c, somme);
    jour.c.ajoute(c);
    // On a total record, taux_tva carries the invoice's number in its month's file, 0 meaning no
    // invoice. Cash movements are left out.
    if (t.ligne_total != 0 && t.total.taux_tva != 0 && rapport::genre(t.total) != "SCA") facture(t.total, jour, c);
  }

  // Sorts one line into the ticket's sums. The two tests are independent: a line can count as
  // credit paid back and also by its family letter, and somme follows both.
  static void ligne(const enr_journal_ventes& l, Cumul& c, double& somme) {
    std::string genre = rapport::genre(l);
    // Kinds starting with '#' count in family A. The credit test below reads the line itself, so
    // this change doesn't affect it.
    if (genre[0] == '#') genre = "A  ";
    if (genre_sur_compte(genre_ligne(l))) {
      // The amount paid back is read from the label, starting at its 14th character, not from
      // montant.
      const double v = txt::val(txt::mid(l.libelle, 14));
      c.credits_regles += v;
      somme += v;
    }
    if (lettres_z_compta.find(genre[0]) == std::string_view::npos) return;
    somme += l.montant;
    const std::string reference = txt::trim(l.reference);
    if (reference == ref_avoir) {
      // avoirs is a net figure, while avoirs_emis takes only positive amounts: lines of 30.00 and
      // -10.00 leave 20.00 in the first and 30.00 in the second.
      c.avoirs += l.montant;
      if (l.montant > 0) c.avoirs_emis += l.montant;
    }
    else if (reference == ref_carte) c.cartes += l.montant;
    else if (reference == ref_trop_percu) c.trop_percus += l.montant;
    else c.familles[rapport::famille(genre)] += l.montant;
  }

  // Books how the ticket was paid. somme must already cover the ticket's lines.
  static void total(const enr_journal_ventes& l, Cumul& c, double somme) {
    const std::string genre = rapport::genre(l);
    if (genre == "SCA") {
      // A cash movement is neither a sale nor a payment, so it leaves before the comparison with
      // somme.
      c.mouvements.emplace_back(txt::trim(l.libelle), l.montant);
      return;
    }
    // A gap between the total and its lines goes to family A: lines worth 19.90 under a total of
    // 20.00 add 0.10 there. Otherwise the gap would end up on the suspense account.
    if (rapport::ecart(l.montant, somme)) c.familles[0] += l.montant - somme;
    // "#M#" is a payment in several parts, shared out from its text. Any other kind is itself the
    // payment code, and a blank one counts as cash.
    if (genre == "#M#") rapport::ventile_parties(rapport::texte_reglement(l), l.montant, c.reglements);
    else c.reglements.ajoute(rapport::emplacement(txt::trim(genre).empty() ? "ESP" : genre), l.montant);
  }

  // The invoice of a ticket: record (offset 82) + 1 of its month's file, when it is this ticket's.
  void facture(const enr_journal_ventes& total, Jour& jour, const Cumul& c) {
    const long k = std::lround(total.taux_tva);
    const std::string date = txt::left(total.date, 10);
    // Takes mm and yy out of "dd-mm-yyyy", the form in which the month's file is asked for.
    const std::string mois = txt::mid(date, 4, 2) + txt::mid(date, 9, 2);
    const std::string ticket = std::to_string(total.num_ticket);
    auto refuse = [&](const std::string& pourquoi) {
      e_.messages.push_back("Ticket N° " + ticket + " du " + date + " : facture N° " + std::to_string(k) + " " +
                            pourquoi + ", ticket exporté sans elle.");
    };
    // The month is noted before the file is opened, so tickets that follow in an unreadable month
    // are refused without another attempt.
    if (mois != mois_ouvert_) {
      mois_ouvert_ = mois;
      mois_lisible_ = CAISSE::ouvre_factures_periode(mois, true) && CAISSE::fichier_factures_periode().is_open();
    }
    recfile::File& f = CAISSE::fichier_factures_periode();
    if (!mois_lisible_ || k < 1 || k + 1 > f.count()) return refuse("introuvable dans " + CAISSE::nom_factures_periode(mois));
    const enr_fiche fiche = enr_fiche::read(f, k + 1);
    // Here nb_fiches holds the ticket's number and credit_max its date. Both must match, or
    // another ticket's customer would appear on these lines.
    if (fiche.nb_fiches != total.num_ticket || txt::left(fiche.credit_max, 10) != date)
      return refuse("d'un autre ticket");
    Facture fa;
    // Without a number in rang_zones_perso the invoice takes the ticket's number, which nb_fiches
    // was just checked to equal.
    fa.numero = std::to_string(fiche.rang_zones_perso != 0 ? fiche.rang_zones_perso : fiche.nb_fiches);
    fa.nom = txt::trim(fiche.nom);
    fa.client = txt::trim(fiche.code);
    fa.c = c;
    jour.factures.push_back(std::move(fa));
  }

  // With two decimals 12.5 becomes 1250. Rounding after the product matters: a plain cast could
  // lose a unit to the binary error of a double.
  long long unites(double x) const { return std::llround(rapport::arrondi(x) * static_cast<double>(u_)); }

  // Adds to the line with the same account, role and explanation flag, or appends a new one. A
  // zero amount creates no line, and a merged line keeps its first account label.
  static void ajoute(std::vector<Poste>& v, const std::string& compte, const std::string& role, long long m,
                     bool explication = false, const std::string& compte_libelle = {}) {
    if (m == 0) return;
    for (Poste& p : v)
      if (p.compte == compte && p.role == role && p.explication == explication) {
        p.montant += m;
        return;
      }
    v.push_back({compte, role, m, explication, compte_libelle});
  }

  std::string nom_famille(int f) const {
    // The name starts at the third character of the table's text; when blank, index 1 gives
    // "Ventes famille B".
    const std::string nom = txt::trim(txt::mid(g.tab_noms_taux[f], 3));
    return "Ventes " + (nom.empty() ? std::string("famille ") + static_cast<char>('A' + f) : nom);
  }

  // The lines of a day's or an invoice's sums: credit positive.
  std::vector<Poste> postes(const Cumul& c) const {
    std::vector<Poste> v;
    std::vector<double> taux;
    // Lists each distinct rate once, in family order. Exact comparison of doubles works because
    // both sides come from the same table.
    for (int f = 0; f < 20; ++f)
      if (std::find(taux.begin(), taux.end(), g.tab_taux_tva[f]) == taux.end()) taux.push_back(g.tab_taux_tva[f]);
    for (double t : taux) {
      double somme = 0;
      int derniere = -1;
      for (int f = 0; f < 20; ++f)
        if (g.tab_taux_tva[f] == t && c.familles[f] != 0) {
          somme += c.familles[f];
          derniere = f;
        }
      if (derniere < 0) continue;
      const double diviseur = t / 100 + 1;
      // The base is rounded for the whole rate, and the last family with sales takes what the
      // others leave. Three families at 1.00 each and 20 % give a base of 250 units, split 83, 83
      // and 84; rounding each alone would give 249. VAT is 300 - 250 = 50, so base and VAT add up
      // to the sales exactly.
      const long long base = unites(somme / diviseur);
      long long bases = 0;
      for (int f = 0; f < 20; ++f) {
        if (g.tab_taux_tva[f] != t || c.familles[f] == 0) continue;
        const long long b = f == derniere ? base - bases : unites(c.familles[f] / diviseur);
        bases += b;
        ajoute(v, r_.familles[f], nom_famille(f), b, false, nom_famille(f));
      }
      const std::string tva = "TVA collectée " + taux_texte(t);
      ajoute(v, r_.compte_taux(t), tva, unites(somme) - base, false, tva);
    }
    // The slot of credit granted, capped at the table's last one. Codes are three characters long
    // and start at positions 4, 8, 12 and so on.
    const int cre = std::min(g.nombre_codes_reglement + 1, rapport::nombre_emplacements - 1);
    for (int k = 1; k < cre; ++k) {
      const std::string code = txt::mid(g.codes_reglement, 4 * k, 3);
      std::string libelle = txt::trim(libelles_[k]);
      if (libelle.empty()) libelle = "Règlements " + txt::trim(code);
      // Takings are debits, hence the minus sign.
      ajoute(v, r_.compte_reglement(txt::trim(code)), libelle, -unites(c.reglements.totaux[k]));
    }
    // Credit granted debits the customers' account and its repayment credits it; different roles
    // keep the two on separate lines.
    ajoute(v, r_.compte_clients, "Crédits accordés", -unites(c.reglements.totaux[cre]));
    ajoute(v, r_.compte_clients, "Règlement Crédits", unites(c.credits_regles));
    ajoute(v, r_.compte_attente, "Règlements sans mode de règlement connu", -unites(c.reglements.totaux[0]));
    ajoute(v, r_.compte_avoirs, "Avoirs", unites(c.avoirs));
    ajoute(v, r_.compte_cartes, "Cartes de paiement", unites(c.cartes));
    ajoute(v, r_.compte_trop_percus, "Trop perçus", unites(c.trop_percus));
    for (const auto& [explication, x] : c.mouvements) {
      const std::string role = explication.empty() ? "Mouvement de caisse" : explication;
      // The two lines cancel out, so a movement leaves the balance alone: 50.00 debits cash by
      // 5000 units and credits the transfers account by 5000.
      ajoute(v, r_.compte_reglement("ESP"), role, -unites(x), true);
      ajoute(v, r_.compte_mouvements, role, unites(x), true);
    }
    // Must stay last: it brings the sum of the lines to zero. Credits of 10000 against debits of
    // 9998 leave 2, so -2 goes to suspense; a zero balance adds no line.
    long long solde = 0;
    for (const Poste& p : v) solde += p.montant;
    ajoute(v, r_.compte_attente, "Ecart non ventilé", -solde);
    return v;
  }

  static std::string cle_piece(const std::string& date) { return "Z" + rapport::cle(date); }

  // Builds the day's entry: first what remains once the invoices are taken out, then each
  // invoice's lines. postes balances the day and each invoice, so the remainder balances too.
  Ecriture ecriture(const Jour& jour) const {
    Ecriture e;
    e.jour = jour.date;
    std::vector<Poste> reste = postes(jour.c);
    std::vector<std::pair<const Facture*, std::vector<Poste>>> factures;
    for (const Facture& fa : jour.factures) {
      factures.emplace_back(&fa, postes(fa.c));
      // Subtracting the rounded invoice lines keeps the day's totals to the unit: a family at
      // 10000 with 4000 invoiced leaves 6000 here and 4000 under the invoice. A line found only in
      // the invoice appears here with the opposite sign.
      for (const Poste& p : factures.back().second)
        ajoute(reste, p.compte, p.role, -p.montant, p.explication, p.compte_libelle);
    }
    std::string jour_texte = txt::replace(jour.date, "-", "/");
    const std::string libelle_jour = txt::trim(r_.libelle_ecriture + " " + jour_texte);
    for (const Poste& p : reste) {
      if (p.montant == 0) continue;
      e.lignes.push_back({p.compte, p.compte_libelle, "", "", cle_piece(jour.date),
                          p.explication ? p.role : libelle_jour + " - " + p.role, p.montant});
    }
    for (const auto& [fa, lignes] : factures)
      for (const Poste& p : lignes) {
        if (p.montant == 0) continue;
        Ligne l{p.compte, p.compte_libelle, "", "", fa->numero, txt::trim("Facture " + fa->numero + " " + fa->nom),
                p.montant};
        // This text must match the role postes gives to credit granted, or the customer would be
        // missing from the line.
        if (p.role == "Crédits accordés" && !fa->client.empty()) {
          l.aux_num = fa->client;
          l.aux_libelle = fa->nom.empty() ? fa->client : fa->nom;
        }
        e.lignes.push_back(std::move(l));
      }
    for (Ligne& l : e.lignes) {
      // Label first, pad after: libelle_compte compares with the accounts as typed. With a length
      // of 8, 411000 becomes 41100000 and would no longer match. Longer accounts aren't cut.
      if (l.compte_libelle.empty()) l.compte_libelle = libelle_compte(l.compte);
      if (r_.longueur_comptes > txt::len(l.compte)) l.compte = txt::pad_right(l.compte, r_.longueur_comptes, '0');
    }
    return e;
  }

 public:
  // One label per account over the whole export: the first role that uses it.
  std::string libelle_compte(const std::string& compte) const {
    // The order of these tests decides the label of a shared account. Codes left on the default
    // 511000, for instance, all take the name of the first of them.
    if (compte == r_.compte_clients) return "Clients";
    if (compte == r_.compte_avoirs) return "Clients - avoirs";
    if (compte == r_.compte_cartes) return "Cartes de paiement";
    if (compte == r_.compte_mouvements) return "Virements internes";
    if (compte == r_.compte_attente) return "Compte d'attente";
    if (compte == r_.compte_trop_percus) return "Trop perçus";
    const int cre = std::min(g.nombre_codes_reglement + 1, rapport::nombre_emplacements - 1);
    for (int k = 1; k < cre; ++k)
      if (r_.compte_reglement(txt::trim(txt::mid(g.codes_reglement, 4 * k, 3))) == compte) {
        const std::string l = txt::trim(libelles_[k]);
        return l.empty() ? "Règlements " + txt::trim(txt::mid(g.codes_reglement, 4 * k, 3)) : l;
      }
    // Reached when no listed payment code uses the cash account; cash movements still post to it.
    if (compte == r_.compte_reglement("ESP")) return "Caisse";
    for (int f = 0; f < 20; ++f)
      if (r_.compte_taux(g.tab_taux_tva[f]) == compte) return "TVA collectée";
    for (int f = 0; f < 20; ++f)
      if (r_.familles[f] == compte) return nom_famille(f);
    return "Compte " + compte;
  }

 private:
  const Reglages& r_;
  std::string debut_, fin_;  // "yyyymmdd"
  long long u_ = unites_par_euro();
  std::vector<std::string> libelles_;
  std::map<std::string, Jour> jours_;
  Jour* jour_courant_ = nullptr;  // the day of the ticket before
  std::string date_courante_;
  // The month last tried, readable or not, as "mmyy".
  std::string mois_ouvert_;
  bool mois_lisible_ = false;
  Export e_;
};

bool que_des_chiffres(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

// Key of a rate in the settings store and in Reglages::taux: 5.5 gives "5.50". Saving and looking
// up must both go through it to meet on the same text.
std::string cle_taux(double taux) {
  char t[32];
  std::snprintf(t, sizeof t, "%.2f", taux);
  return t;
}

std::string Reglages::compte_taux(double t) const {
  const auto it = taux.find(cle_taux(t));
  // An entry that is present but empty counts as not set.
  return it == taux.end() || it->second.empty() ? compte_tva_defaut : it->second;
}

std::string Reglages::compte_reglement(const std::string& code) const {
  const auto it = reglements.find(code);
  if (it != reglements.end() && !it->second.empty()) return it->second;
  if (code == "ESP") return "530000";
  if (code == "CHQ") return "511200";
  return "511000";
}

int decimales() {
  // In "0.00" the point is character 2 of 4, which leaves 2 decimals; a format without a point has
  // none.
  const int p = txt::instr(g.format_montant, ".");
  return p == 0 ? 0 : txt::len(g.format_montant) - p;
}

long long unites_par_euro() {
  long long u = 1;
  for (int d = decimales(); d > 0; --d) u *= 10;
  return u;
}

std::string controle_compte(const std::string& compte) {
  const std::string c = txt::trim(compte);
  // Letters may follow the three digits: "411AB" passes, "41A" doesn't.
  if (txt::len(c) < 3 || !que_des_chiffres(txt::left(c, 3)))
    return "Le compte « " + c + " » doit commencer par trois chiffres.";
  // '|' separates the FEC's fields and ',' those of the CSV files, so neither may appear in an
  // account.
  for (char x : c)
    if (x == '|' || x == ',' || x == ';' || x == '"' || static_cast<unsigned char>(x) < 32)
      return "Le compte « " + c + " » contient un caractère interdit.";
  // 20 is also the width of the account column in the fixed-width journal file, which cuts longer
  // text.
  if (txt::len(c) > 20) return "Le compte « " + c + " » dépasse 20 caractères.";
  return {};
}

std::string controle_siren(const std::string& siren) {
  const std::string s = txt::trim(siren);
  if (txt::len(s) != 9 || !que_des_chiffres(s))
    return "Le numéro SIREN doit compter 9 chiffres : le fichier FEC n'est pas créé.";
  return {};
}

Reglages lit_reglages() {
  Reglages r;
  // A blank stored value leaves the default set by Reglages in place.
  auto texte = [](int n, std::string& v) {
    const std::string s = valeur_parametre(n);
    if (!s.empty()) v = s;
  };
  texte(p_siren, r.siren);
  texte(p_journal_code, r.journal_code);
  texte(p_journal_libelle, r.journal_libelle);
  texte(p_compte_clients, r.compte_clients);
  texte(p_compte_avoirs, r.compte_avoirs);
  texte(p_compte_cartes, r.compte_cartes);
  texte(p_compte_mouvements, r.compte_mouvements);
  texte(p_compte_attente, r.compte_attente);
  texte(p_compte_trop_percus, r.compte_trop_percus);
  texte(p_libelle_ecriture, r.libelle_ecriture);
  const std::string longueur = valeur_parametre(p_longueur_comptes);
  // "#L#8" gives 8; a value without the mark is ignored and the length stays 0.
  if (txt::starts_with(longueur, "#L#")) r.longueur_comptes = static_cast<int>(txt::val(txt::mid(longueur, 4)));
  for (int f = 0; f < 20; ++f) {
    const std::string v = Module1::lit_reglage(std::string(prefixe_famille) + static_cast<char>('A' + f));
    r.familles[f] = v.empty() ? compte_ventes_defaut : v;
  }
  for (int f = 0; f < 20; ++f) {
    const std::string cle = cle_taux(g.tab_taux_tva[f]);
    // Only stored accounts enter the map; for the others compte_taux supplies the default.
    if (const std::string v = Module1::lit_reglage(prefixe_taux + cle); !v.empty()) r.taux[cle] = v;
  }
  for (int k = 1; k <= g.nombre_codes_reglement && k < rapport::nombre_emplacements; ++k) {
    const std::string code = txt::trim(txt::mid(g.codes_reglement, 4 * k, 3));
    if (const std::string v = Module1::lit_reglage(prefixe_reglement + code); !v.empty()) r.reglements[code] = v;
  }
  return r;
}

std::string enregistre_reglages(const Reglages& r) {
  // All accounts are gathered and checked before the first write, so a refusal leaves the stored
  // settings untouched.
  std::vector<std::string> comptes = {r.compte_clients,     r.compte_avoirs,   r.compte_cartes,
                                      r.compte_mouvements,  r.compte_attente,  r.compte_trop_percus};
  comptes.insert(comptes.end(), r.familles.begin(), r.familles.end());
  for (const auto& [cle, c] : r.taux) comptes.push_back(c);
  for (const auto& [cle, c] : r.reglements) comptes.push_back(c);
  for (const std::string& c : comptes)
    if (std::string e = controle_compte(c); !e.empty()) return e;
  const std::string code = txt::trim(r.journal_code);
  if (code.empty() || txt::len(code) > 3 || txt::instr(code, "|") > 0)
    return "Le code journal doit compter de 1 à 3 caractères.";
  if (txt::trim(r.journal_libelle).empty()) return "Le libellé du journal ne peut pas être vide.";
  if (r.longueur_comptes < 0 || r.longueur_comptes > 20) return "La longueur des comptes doit aller de 0 à 20.";

  bool ok = true;
  // The write stands to the left of &&, so it runs even after an earlier failure: the remaining
  // values are still stored, and ok stays false.
  auto param = [&](int n, const std::string& v) { ok = CAIS_INI::ecrit_parametre(n, txt::trim(v)) && ok; };
  param(p_siren, r.siren);
  param(p_journal_code, code);
  param(p_journal_libelle, r.journal_libelle);
  param(p_compte_clients, r.compte_clients);
  param(p_compte_avoirs, r.compte_avoirs);
  param(p_compte_cartes, r.compte_cartes);
  param(p_compte_mouvements, r.compte_mouvements);
  param(p_compte_attente, r.compte_attente);
  param(p_compte_trop_percus, r.compte_trop_percus);
  param(p_libelle_ecriture, r.libelle_ecriture);
  param(p_longueur_comptes, "#L#" + std::to_string(r.longueur_comptes));
  for (int f = 0; f < 20; ++f)
    ok = Module1::ecrit_reglage(std::string(prefixe_famille) + static_cast<char>('A' + f), txt::trim(r.familles[f])) && ok;
  for (const auto& [cle, c] : r.taux) ok = Module1::ecrit_reglage(prefixe_taux + cle, txt::trim(c)) && ok;
  for (const auto& [cle, c] : r.reglements) ok = Module1::ecrit_reglage(prefixe_reglement + cle, txt::trim(c)) && ok;
  if (!ok) return "Les réglages de l'export comptable n'ont pas pu être enregistrés.";
  return {};
}

Export calcule(const std::string& debut, const std::string& fin, const std::string& cloture, const Reglages& r) {
  const std::string d = rapport::cle(debut), f = rapport::cle(fin);
  std::string dernier = f;
  Export vide;
  if (txt::trim(cloture).empty()) {
    vide.messages.push_back("Aucune journée n'est clôturée : rien n'est exporté.");
    return vide;
  }
  const std::string c = rapport::cle(cloture);
  // Keeps the earlier of the two ends: asked up to the 31st with the 20th as last closed day, the
  // export stops at the 20th.
  if (c < f) dernier = c;
  Export e;
  // A period that starts after the last closed day skips the journal. The assignment replaces the
  // whole of e, so the last day and the closing message are set after it.
  if (d <= dernier) e = Calcul(r, d, dernier).execute();
  e.dernier_jour = dernier == f ? txt::left(fin, 10) : txt::left(cloture, 10);
  if (c < f)
    e.messages.push_back("Les journées après le " + txt::left(cloture, 10) +
                         " ne sont pas clôturées : l'export s'arrête au " + txt::left(cloture, 10) + ".");
  return e;
}

}  // namespace ecritures_compta
