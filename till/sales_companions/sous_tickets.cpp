/*
 * Keeps the sharing of one ticket as bracketed text items inside each sub-ticket and derives the
 * amounts from them. lit_ticket fills a Repartition from the journal, charge adds a saved sharing
 * to it, and the editing functions change the items, then call verifie_solde to recompute rests
 * and totals. Payments pass through a CadreReglement and come back as items when valide accepts
 * them; verifie_solde must run again before valide_le_reglement compares paid and total. paquets
 * and charge are the two directions of the store's text format. Printing borrows the journal files
 * shared through CAISSE and reopens the sales journal before returning.
 */
#include "till/sales_companions/sous_tickets.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "common/datafiles/journal_records.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/fichier_endommage.h"
#include "common/keypads/calculatrice.h"
#include "common/documents/GES_FACT.h"
#include "common/stores/CAIS_INI.h"
#include "common/tillservices/CAISSE_services.h"
#include "till/day_closure/cloture_jour.h"
#include "till/held_tickets/attente.h"
#include "till/journals/reglement_ticket.h"

namespace sous_tickets {

namespace {

// Read from the global amount format at each call, so every rounding and every amount text in this
// unit follows the same number of decimals.
int decimales_sous_tickets() { return CAISSE::decimales_format(g.format_montant); }
double arrondi_sous_tickets(double v) { return money::round(v, decimales_sous_tickets()); }
// Compares after rounding: with two decimals, a rest of 0.004 left by floating-point subtraction
// counts as nothing left.
bool nul_sous_tickets(std::string_view texte) { return arrondi_sous_tickets(txt::val(texte)) == 0; }

// The family letter of a line, "A" for anything but "A" to "T" (as the printer counts VAT).
std::string famille_imprimee(const std::string& f) {
  const std::string l = txt::left(f, 1);
  return l.size() == 1 && l[0] >= 'A' && l[0] <= 'T' ? l : "A";
}

// Both must match: the number alone does not identify a ticket here, and only the first ten
// characters of the recorded date are compared.
bool ligne_du_ticket_sous_tickets(const enr_journal_ventes& l, const std::string& date, long numero) {
  return txt::left(l.date, 10) == date && l.num_ticket == numero;
}

}  // namespace

// Rests on verifie_solde leaving the amount blank, not "0.00", when a sub-ticket has no item; a
// zero written there would make the row look taken.
bool SousTicket::libre() const { return txt::trim(montant).empty(); }

std::string formate(double montant) { return money::text(montant, decimales_sous_tickets()); }

// Cuts the text after each "]", brackets kept: "[001:5.00][#A#:7.50]" gives two elements. A tail
// without "]" is returned as a last element rather than dropped, and blank text gives an empty
// list.
std::vector<std::string> elements(std::string_view texte) {
  std::vector<std::string> out;
  std::string reste = txt::trim(texte);
  while (!reste.empty()) {
    const int p = txt::instr(reste, "]");
    if (p == 0) {
      out.push_back(reste);
      break;
    }
    out.push_back(txt::trim(txt::left(reste, p)));
    reste = txt::trim(txt::mid(reste, p + 1));
  }
  return out;
}

// Sharing items "[001:12.50]" and payment items "[CB |12.50]" both have a three-character code in
// columns 2 to 4 and a separator in column 5, so the amount starts at column 6 in either kind.
double montant_element(std::string_view element) { return txt::val(txt::mid(element, 6)); }

// Returns "" when the label is accepted, else the message to show. charge finds the end of a piece
// by "}" and the start of its label by the last "]", so a label holding these characters would be
// cut in the wrong place.
std::string libelle_refuse(std::string_view libelle) {
  return libelle.find_first_of("[]{}") == std::string_view::npos ? "" : texte_libelle_refuse;
}

// ---- The ticket ---------------------------------------------------------------------------

std::string libelle_par_defaut() {
  std::string l = txt::trim(CAIS_INI::lit_parametre(parametre_libelle_defaut));
  if (l.empty()) {
    CAIS_INI::ecrit_parametre(parametre_libelle_defaut, libelle_repas);
    l = libelle_repas;
  }
  // A setting holding a sub-ticket's markers would break the saved pieces: the setting is kept
  // as it is, the plain label used.
  if (!libelle_refuse(l).empty()) return libelle_repas;
  return l;
}

// When the journal cannot be opened or the ticket is not found, the Repartition comes back with
// only its date, number and default label filled in. Callers detect this by derniere being 0.
Repartition lit_ticket(const std::string& date, const std::string& numero) {
  Repartition r;
  r.date = txt::left(date, 10);
  r.numero = numero;
  r.libelle_defaut = libelle_par_defaut();
  if (!CAISSE::ouvre_journal()) return r;
  recfile::File& j = CAISSE::fichier_journal();
  const long n = CAISSE::nombre_lignes_journal();
  const long cherche = std::lrint(txt::val(numero));
  long premiere = 0, derniere = 0;
  // Read from the end backwards, so the latest run of lines with this date and number is the one
  // taken.
  for (long i = n; i >= 1; --i) {
    // Journal line i is in record i + 1; the same offset applies to the complement file.
    const enr_journal_ventes l = enr_journal_ventes::read(j, i + 1);
    if (!ligne_du_ticket_sous_tickets(l, r.date, cherche)) {
      // The ticket's lines are contiguous: the first foreign line met after them ends the search.
      if (derniere != 0) break;
      continue;
    }
    if (derniere == 0) derniere = i;
    premiere = i;
    if (genre_sur_compte(genre_ligne(l))) r.credit = true;
  }
  if (derniere == 0) return r;
  // Stops before derniere: the ticket's last line is its total, kept apart in ligne_total and
  // never offered for sharing.
  for (long i = premiere; i < derniere; ++i) {
    const enr_journal_ventes l = enr_journal_ventes::read(j, i + 1);
    LigneTicket t;
    t.famille = txt::left(l.code, 1);
    t.quantite = money::text(l.quantite, 0);
    const std::string debut = txt::left(l.libelle, 20);
    // A label such as "2 x Café" has " x " at position 2, so the text kept starts at position 5:
    // "Café". Without that mark the first twenty characters are kept.
    const int p = txt::instr(debut, " x ");
    t.libelle = p > 0 ? txt::mid(l.libelle, p + 3) : debut;
    // Columns 21 to 29 of the recorded label hold the sign and the amount, the layout
    // imprime_sous_ticket writes again for its own lines.
    t.montant = formate(txt::val(txt::mid(l.libelle, 21, 9))) + " ";
    r.lignes.push_back(t);
  }
  r.ligne_total = enr_journal_ventes::read(j, derniere + 1);
  const enr_journal_ventes_ext e = enr_journal_ventes_ext::read(CAISSE::fichier_complement(), derniere + 1);
  r.derniere = derniere;
  r.total = formate(r.ligne_total.montant) + " ";
  r.marque = std::to_string(derniere) + " - " + e.sceau;
  r.impressions = e.nombre_impressions;
  // After "#N" come three characters for the table, then three for the covers; without the mark
  // both stay blank.
  const int p = txt::instr(r.ligne_total.marques, "#N");
  if (p > 0) {
    r.table = txt::mid(r.ligne_total.marques, p + 2, 3);
    r.couverts = txt::trim(txt::mid(r.ligne_total.marques, p + 5, 3));
  }
  verifie_solde(r);
  return r;
}

// ---- Transfers and the balance --------------------------------------------------------------

std::string montant_ligne(const Repartition& r, int ligne) {
  return formate(txt::val(r.lignes.at(ligne - 1).montant));
}

// A quantity of 0 counts as 1 to avoid dividing by zero. Three units for 10.00 give 3.33 each;
// after three transfers 0.01 is left, and since that is below the unit it is what the next call
// returns, so the line can be emptied exactly.
std::string une_unite(const Repartition& r, int ligne) {
  const LigneTicket& l = r.lignes.at(ligne - 1);
  double q = txt::val(l.quantite);
  if (q == 0) q = 1;
  const double unite = arrondi_sous_tickets(txt::val(l.montant) / q);
  const double reste = txt::val(l.reste);
  return reste < unite ? formate(reste) : formate(unite);
}

// Zero, a negative entry or NaN gives "", meaning nothing to transfer. An entry above the unit is
// brought down to it: 8.00 typed against a unit of 5.00 gives 5.00.
std::string montant_specifique(double saisi, const std::string& unite) {
  if (!(saisi > 0)) return "";
  return arrondi_sous_tickets(saisi) > txt::val(unite) ? unite : formate(saisi);
}

// The amount is not checked against the line's rest here: the caller bounds it, for instance with
// une_unite. An index outside the ticket's sub-tickets throws through at().
void transfere(Repartition& r, int ligne, int sous, const std::string& montant) {
  SousTicket& s = r.sous.at(sous);
  s.montant = formate(txt::val(s.montant) + txt::val(montant));
  // The line number is padded to three digits to keep the amount at column 6, where
  // montant_element reads it. This item is what lasts: verifie_solde rebuilds s.montant from it.
  s.lignes += "[" + txt::zeros(ligne, 3) + ":" + montant + "]";
  if (txt::trim(s.libelle).empty()) s.libelle = r.libelle_defaut;
  verifie_solde(r);
}

// Also drops the label and the payments. The shared amounts return to the ticket's lines because
// the rests are recomputed from the items still present.
void vide_sous_ticket(Repartition& r, int sous) {
  r.sous.at(sous) = SousTicket{};
  verifie_solde(r);
}

// Erases the first exact match only. Two identical items stand for the same line and amount, so it
// does not matter which one goes; text that is not found changes no item.
void retire_element(Repartition& r, int sous, const std::string& element) {
  std::string& l = r.sous.at(sous).lignes;
  const size_t p = l.find(element);
  if (p != std::string::npos) l.erase(p, element.size());
  verifie_solde(r);
}

void vide_repartition(Repartition& r) {
  for (SousTicket& s : r.sous) s = SousTicket{};
  verifie_solde(r);
}

// Recomputes everything from the items instead of adjusting the previous figures, so it can be
// called repeatedly. The one input it does not derive is s.paye, set by valide or charge.
void verifie_solde(Repartition& r) {
  for (LigneTicket& l : r.lignes) l.reste = l.montant;
  double divise = 0, sous_total = 0, paye = 0;
  bool par_montant = false;
  // Sub-tickets are numbered from 1, here and in the saved pieces; index 0 is not used by the
  // sharing.
  for (int i = 1; i <= nb_sous_tickets; ++i) {
    SousTicket& s = r.sous[i];
    s.montant.clear();
    if (s.lignes.find("#A#") != std::string::npos) par_montant = true;
    for (const std::string& e : elements(s.lignes)) {
      // For an amount share "#A#" this reads 0: the share counts in the totals but is taken from
      // no ticket line.
      const long k = std::lrint(txt::val(txt::mid(e, 2, 3)));
      const double a = montant_element(e);
      divise += a;
      if (k > 0 && k <= static_cast<long>(r.lignes.size())) {
        LigneTicket& l = r.lignes[k - 1];
        l.reste = formate(txt::val(l.reste) - a) + " ";
      }
      s.montant = formate(txt::val(s.montant) + a);
    }
    sous_total += txt::val(s.montant);
    paye += txt::val(s.paye);
  }
  // One amount share blanks the rest of every line, since it cannot be said which lines it covers;
  // solde then finds nothing more to hand out. Otherwise only lines whose rest rounds to zero are
  // blanked.
  for (LigneTicket& l : r.lignes)
    if (par_montant || nul_sous_tickets(l.reste)) l.reste.clear();
  const double total = txt::val(r.total);
  // Example: a total of 30.00 with items of 12.00 and 8.00, the first one paid, gives 10.00 to
  // divide, 20.00 divided, 12.00 paid and 18.00 still to pay.
  r.a_diviser = formate(total - divise) + " ";
  r.deja_divise = formate(sous_total) + " ";
  r.total_paye = formate(paye) + " ";
  r.reste_a_payer = formate(total - paye) + " ";
}

Division divise(Repartition& r, const std::string& personnes) {
  const double v = txt::val(personnes);
  if (!(v > 0)) return Division::annulee;
  // Fractions are dropped: 2.9 persons make 2, and 0.5 makes 0, which counts as cancelled.
  const long n = std::lrint(std::floor(v));
  if (n <= 0) return Division::annulee;
  if (n > nb_sous_tickets) return Division::trop;
  // The previous sharing, payments included, is wiped only here, once the number is accepted; a
  // cancelled or too large entry leaves it untouched.
  for (SousTicket& s : r.sous) s = SousTicket{};
  const double total = txt::val(r.total);
  const double part = txt::val(formate(total / n));
  // The rounding difference goes to the first share so that the shares add up to the ticket:
  // 100.00 between 3 gives a part of 33.33, a difference of 0.01, hence 33.34, 33.33 and 33.33.
  const double ecart = arrondi_sous_tickets(total - part * n);
  for (long i = 1; i <= n; ++i) {
    SousTicket& s = r.sous[i];
    s.lignes = "[#A#:" + formate(i == 1 ? part + ecart : part) + "]";
    s.libelle = r.libelle_defaut;
  }
  verifie_solde(r);
  return Division::faite;
}

// Puts whatever is left of each line into the first free sub-ticket and returns its number, or 0
// with nothing changed when none is free.
int solde(Repartition& r) {
  int libre = 0;
  for (int i = 1; i <= nb_sous_tickets && libre == 0; ++i)
    if (r.sous[i].libre()) libre = i;
  if (libre == 0) return 0;
  SousTicket& s = r.sous[libre];
  s.lignes.clear();
  for (size_t k = 0; k < r.lignes.size(); ++k)
    if (!nul_sous_tickets(r.lignes[k].reste))
      s.lignes += "[" + txt::zeros(static_cast<long>(k + 1), 3) + ":" + r.lignes[k].reste + "]";
  s.libelle = r.libelle_defaut;
  verifie_solde(r);
  return libre;
}

// An item pointing to a ticket line takes that line's label and family. An amount share has no
// line: it shows the sub-ticket's own label and leaves the family blank for lignes_imprimees to
// fill.
std::vector<LigneDetail> detail(const Repartition& r, int sous) {
  std::vector<LigneDetail> out;
  const SousTicket& s = r.sous.at(sous);
  for (const std::string& e : elements(s.lignes)) {
    LigneDetail d;
    d.element = e;
    d.montant = txt::val(formate(montant_element(e)));
    const long k = std::lrint(txt::val(txt::mid(e, 2, 3)));
    if (k > 0 && k <= static_cast<long>(r.lignes.size())) {
      d.libelle = r.lignes[k - 1].libelle;
      d.famille = r.lignes[k - 1].famille;
    } else {
      d.libelle = txt::trim(s.libelle);
    }
    out.push_back(d);
  }
  return out;
}

// Turns the items into printable lines, splitting an amount share between the ticket's families in
// proportion to their totals, so that each part falls under its own family letter.
std::vector<LigneDetail> lignes_imprimees(const Repartition& r, int sous) {
  // Family totals of the ticket, in the order the families first appear.
  std::vector<std::pair<std::string, double>> familles;
  for (const LigneTicket& l : r.lignes) {
    const std::string f = famille_imprimee(l.famille);
    auto it = std::find_if(familles.begin(), familles.end(), [&](const auto& p) { return p.first == f; });
    if (it == familles.end()) familles.push_back({f, txt::val(l.montant)});
    else it->second += txt::val(l.montant);
  }
  double ensemble = 0;
  for (const auto& p : familles) ensemble += p.second;

  std::vector<LigneDetail> out;
  for (LigneDetail d : detail(r, sous)) {
    const bool par_montant = txt::mid(d.element, 2, 3) == "#A#";
    if (!par_montant) {
      out.push_back(d);
      continue;
    }
    // With a single family there is nothing to split, and a ticket whose families cancel out to
    // zero would divide by zero: the share stays one line, under the first family or "A" if the
    // ticket has no line.
    if (familles.size() <= 1 || std::fabs(ensemble) < 1e-9) {
      d.famille = familles.empty() ? "A" : familles[0].first;
      out.push_back(d);
      continue;
    }
    // Each family its share, the rounding difference on the family of the largest total.
    size_t plus_grande = 0;
    // Strict comparison: between equal totals the family seen first keeps the difference.
    for (size_t k = 1; k < familles.size(); ++k)
      if (std::fabs(familles[k].second) > std::fabs(familles[plus_grande].second)) plus_grande = k;
    std::vector<LigneDetail> parts;
    double reparti = 0;
    for (const auto& [f, montant] : familles) {
      LigneDetail p = d;
      p.famille = f;
      p.montant = arrondi_sous_tickets(d.montant * montant / ensemble);
      reparti += p.montant;
      parts.push_back(p);
    }
    // Example: three families of 10.00 each and a share of 10.00 give 3.33 three times, 9.99 in
    // all; the missing 0.01 makes the first part 3.34.
    parts[plus_grande].montant = arrondi_sous_tickets(parts[plus_grande].montant + d.montant - reparti);
    out.insert(out.end(), parts.begin(), parts.end());
  }
  return out;
}

// ---- The split store ------------------------------------------------------------------------

namespace {

constexpr int taille_entete_store = 500;

// Keys are compared as numbers rather than as text, so padding or leading zeros in a stored number
// do not hide a ticket.
std::string cle_store(const std::string& numero) { return money::text(txt::val(numero), 0); }

// Opens the store and takes its lock; a file of 500 bytes or less gets its header under the lock,
// so that a post creating it never overwrites the count another post has just raised.
bool ouvre_store(recfile::File& f, recfile::File::Lock& verrou, const std::string& date, std::string& erreur) {
  const std::string chemin = recfile::resolve(fichier_donnees(nom_store(date)));
  if (!f.open(chemin, enr_ligne_attente::size)) {
    erreur = "Le fichier de répartition " + nom_store(date) + " ne peut pas être ouvert : " + f.error();
    return false;
  }
  verrou = f.lock();
  if (!verrou.owns()) {
    erreur = "Le fichier de répartition " + nom_store(date) + " est occupé par un autre poste : réessayez.";
    return false;
  }
  // Checked before the header is written, so a file that fails the check is left without being
  // modified.
  if (!fichier_endommage::verifie_entier(f, nom_store(date), "La répartition des tickets de ce mois n'est ni lue ni enregistrée.")) {
    erreur = "Le fichier de répartition " + nom_store(date) + " est endommagé : " + fichier_endommage::taille_non_entiere(f);
    return false;
  }
  if (f.size_bytes() <= taille_entete_store) {
    enr_ligne_attente e;
    e.cle = "0";
    e.fin = "\r\n";
    if (!e.write(f, 1) || !f.flush()) {
      erreur = "Le fichier de répartition " + nom_store(date) + " ne peut pas être écrit : " + f.error();
      return false;
    }
  }
  return true;
}

// Limited to the records really present after the header, so a count larger than the file does not
// send the readers past its end.
long nombre_store(const recfile::File& f) {
  return std::min(std::lrint(txt::val(enr_ligne_attente::read(f, 1).cle)), f.count() - 1);
}

std::string horodatage_store() {
  const dates::DateTime t = dates::now();
  char b[40];
  // Month first, then day, unlike the ticket dates used elsewhere in this unit.
  std::snprintf(b, sizeof b, "%02d-%02d-%04d-%02d:%02d:%02d", t.date.month, t.date.day, t.date.year, t.hour,
                t.minute, t.second);
  return b;
}

}  // namespace

// One file per month, built from characters 4-5 and 9-10 of the date: month 07 of a year ending in
// 31 gives "W_FS0731.WDO".
std::string nom_store(const std::string& date) {
  // A ticket not dated yet (a screen opened before the day is set) is this month's.
  dates::Date lue;
  const std::string d = dates::parse(date, lue) ? date : dates::today();
  return "W_FS" + txt::mid(d, 4, 2) + txt::mid(d, 9, 2) + ".WDO";
}

// Builds "{01-[001:12.50][CB |12.50]Repas}": row on two digits, sharing items, payment items,
// label. A sub-ticket without sharing items gives no piece, even if it holds payments.
std::vector<std::string> pieces(const SousTicket& s, int ligne) {
  std::vector<std::string> out;
  if (txt::trim(s.lignes).empty()) return out;
  const std::string debut = "{" + txt::zeros(ligne, 2) + "-";
  const std::string fin = txt::trim(s.libelle) + "}";
  std::vector<std::string> items = elements(s.lignes);
  for (const std::string& e : elements(s.reglements)) items.push_back(e);
  std::string courant;
  for (const std::string& e : items) {
    // A piece of 430 characters or more could not be read back: a long sub-ticket goes out as
    // several pieces of the same row, each ending with the label.
    if (!courant.empty() && txt::len(debut + courant + e + fin) >= longueur_paquet) {
      out.push_back(debut + courant + fin);
      courant.clear();
    }
    courant += e;
  }
  out.push_back(debut + courant + fin);
  return out;
}

// Joins whole pieces while the text stays under the limit and never cuts one, so each packet can
// be read back by itself, in whatever order the records are found.
std::vector<std::string> paquets(const Repartition& r) {
  std::vector<std::string> out(1);
  for (int i = 1; i <= nb_sous_tickets; ++i)
    for (const std::string& p : pieces(r.sous[i], i)) {
      if (txt::len(out.back() + p) < longueur_paquet) out.back() += p;
      else out.push_back(p);
    }
  if (out.front().empty()) out.clear();
  return out;
}

// Adds to the rows already in r, so it expects an empty sharing: loading twice would double the
// items. Line rests and ticket totals are not updated here; verifie_solde has to follow.
void charge(Repartition& r, std::string texte) {
  texte = txt::trim(texte);
  while (!texte.empty()) {
    const int fin = txt::instr(texte, "}");
    // Text left without a closing "}" is an incomplete piece and is ignored.
    if (fin == 0) break;
    const std::string piece = txt::left(texte, fin);
    texte = txt::trim(txt::mid(texte, fin + 1));
    const long ligne = std::lrint(txt::val(txt::mid(piece, 2, 2)));
    if (ligne < 1 || ligne > nb_sous_tickets) continue;
    SousTicket& s = r.sous[ligne];
    // In "{01-[001:12.50]Repas}" the last "]" is at 15 and "}" at 21: the label is the 5
    // characters from 16, the items the 11 characters from 5.
    const int crochet = txt::instr_rev(txt::left(piece, fin - 1), "]");
    s.libelle = txt::mid(piece, crochet + 1, fin - crochet - 1);
    const std::string items = crochet > 5 ? txt::mid(piece, 5, crochet - 4) : "";
    // Starts from the amounts already loaded, because a long sub-ticket comes back as several
    // pieces of the same row.
    double lignes = txt::val(s.montant), reglements = txt::val(s.paye);
    for (const std::string& e : elements(items)) {
      // Column 5 tells the two kinds apart: ":" in a sharing item, "|" in a payment.
      if (txt::mid(e, 5, 1) == ":") {
        s.lignes += e;
        lignes += montant_element(e);
      } else {
        s.reglements += e;
        reglements += montant_element(e);
      }
    }
    s.montant = formate(lignes);
    s.paye = nul_sous_tickets(formate(reglements)) ? "" : formate(reglements);
  }
}

// Returns "" both when nothing is saved and when the store cannot be opened; only erreur, which
// may be null, tells the two apart. Even this lookup takes the lock, and it may write the header
// of a new file.
std::string cherche_storage(const std::string& date, const std::string& numero, std::string* erreur) {
  recfile::File f;
  recfile::File::Lock verrou;
  std::string e;
  if (!ouvre_store(f, verrou, date, e)) {
    if (erreur) *erreur = e;
    return "";
  }
  const std::string cle = cle_store(numero);
  std::string texte;
  const long n = nombre_store(f);
  for (long i = 2; i <= n + 1; ++i) {
    const enr_ligne_attente rec = enr_ligne_attente::read(f, i);
    if (cle_store(rec.cle) == cle) texte = txt::trim(texte) + txt::trim(rec.texte);
  }
  return texte;
}

// Reuses the records the ticket already has, then appends what does not fit in them. A failure
// part way does not undo the records already written.
bool ecrit_storage(const Repartition& r, std::string& erreur) {
  std::vector<std::string> reste = paquets(r);
  if (reste.empty()) return true;
  // Locked from reading the count to the last write: two posts saving into one month's store at
  // once would otherwise take the same new record.
  recfile::File f;
  recfile::File::Lock verrou;
  if (!ouvre_store(f, verrou, r.date, erreur)) return false;
  const std::string cle = cle_store(r.numero);
  long n = nombre_store(f);
  for (long i = 2; i <= n + 1; ++i) {
    enr_ligne_attente rec = enr_ligne_attente::read(f, i);
    if (cle_store(rec.cle) != cle) continue;
    if (reste.empty()) {
      // Surplus records are blanked, otherwise cherche_storage would join old pieces to the new
      // ones.
      rec.texte = " ";
    } else {
      rec.texte = reste.back();
      reste.pop_back();
    }
    if (!rec.write(f, i)) {
      erreur = f.error();
      return false;
    }
  }
  while (!reste.empty()) {
    // The record is written before the count that publishes it.
    enr_ligne_attente rec;
    rec.cle = cle;
    rec.texte = reste.back();
    rec.nom = horodatage_store();
    rec.fin = "\r\n";
    // Read again so that only the count changes in the header. With n = 4 the data are in records
    // 2 to 5: the new one goes to record 6 and the count becomes 5.
    enr_ligne_attente entete = enr_ligne_attente::read(f, 1);
    entete.cle = std::to_string(n + 1);
    if (!rec.write(f, n + 2) || !f.flush() || !entete.write(f, 1)) {
      erreur = f.error();
      return false;
    }
    ++n;
    reste.pop_back();
  }
  // On a failed flush the comma expression stores the error and yields false.
  return f.flush() || (erreur = f.error(), false);
}

// ---- Payment of a sub-ticket ----------------------------------------------------------------

namespace {

int mode_du_code(const std::array<std::string, nb_modes>& codes, std::string_view code) {
  for (int m = 0; m < nb_modes; ++m)
    if (codes[m] == code) return m;
  return -1;
}

}  // namespace

// Mode m is in record m + 2. Codes are padded to three characters so that "CB " matches columns 2
// to 4 of an item; if the file cannot be opened they all stay blank and no mode can be clicked.
std::array<std::string, nb_modes> codes_modes() {
  std::array<std::string, nb_modes> codes;
  if (!CAISSE::ouvre_modes_reglement().ok) return codes;
  for (int m = 0; m < nb_modes; ++m)
    codes[m] = txt::left(
        txt::pad_right(rec::get(CAISSE::fichier_modes_reglement().read(m + 2), &enr_mode_reglement::code), 3), 3);
  return codes;
}

CadreReglement ouvre_cadre(const std::array<std::string, nb_modes>& codes, const SousTicket& s) {
  CadreReglement c;
  c.codes = codes;
  c.total = s.montant;
  double a = txt::val(c.total);
  for (const std::string& e : elements(s.reglements)) {
    const int m = mode_du_code(codes, txt::mid(e, 2, 3));
    // A payment on a code no longer among the modes is left out of the frame, so its amount shows
    // again as still to be assigned.
    if (m < 0) continue;
    c.montants[m] = formate(montant_element(e)) + " ";
    a -= montant_element(e);
  }
  c.a_attribuer = formate(a);
  return c;
}

void analyse(CadreReglement& c) {
  double a = txt::val(c.total);
  for (const std::string& m : c.montants) a -= txt::val(m);
  c.a_attribuer = formate(a);
}

// Puts the whole amount to assign on the mode, replacing what the mode held, then recomputes the
// remainder. Does nothing once nothing is left or when the mode has no code.
void clic_mode(CadreReglement& c, int m) {
  if (m < 0 || m >= nb_modes || nul_sous_tickets(c.a_attribuer) || !mode_defini(c, m)) return;
  c.montants[m] = c.a_attribuer;
  analyse(c);
}

bool mode_defini(const CadreReglement& c, int m) { return m >= 0 && m < nb_modes && !txt::trim(c.codes[m]).empty(); }

// Lowers the amount the next click will assign: of 50.00, typing 20.00 then clicking a mode gives
// it 20.00, and analyse brings the remainder back to 30.00. Zero, negative or larger entries are
// ignored.
void saisit_a_attribuer(CadreReglement& c, double saisi) {
  if (saisi > 0 && arrondi_sous_tickets(saisi) <= txt::val(c.a_attribuer)) c.a_attribuer = formate(saisi);
}

void efface(CadreReglement& c) {
  c.montants.fill("");
  analyse(c);
}

// Accepts a share fully assigned or not assigned at all, the latter leaving it unpaid. Anything
// between is refused with the frame and the sub-ticket unchanged; success empties the frame's
// amounts.
bool valide(CadreReglement& c, SousTicket& s) {
  if (!nul_sous_tickets(c.a_attribuer) &&
      arrondi_sous_tickets(txt::val(c.a_attribuer)) != arrondi_sous_tickets(txt::val(c.total)))
    return false;
  std::string items;
  double paye = 0;
  for (int rang = 0; rang < 6; ++rang)
    for (int m : {rang, rang + 6}) {
      if (!nul_sous_tickets(c.montants[m])) {
        items += "[" + c.codes[m] + "|" + c.montants[m] + "]";
        paye += txt::val(c.montants[m]);
      }
      c.montants[m].clear();
    }
  s.reglements = items;
  s.paye = nul_sous_tickets(formate(paye)) ? "" : formate(paye);
  return true;
}

// Gives -1 without payment, the table's number for the first code, and 114 for a code outside the
// table or text over 14 characters. "[CHQ|25.00]" has 11 characters and gives 112.
int icone_reglement(const std::string& reglements) {
  const std::string t = txt::trim(reglements);
  if (t.empty()) return -1;
  static constexpr std::string_view table = "|CB 110|CHQ112|ESP115|XXX114|TIR117|";
  const std::string code = txt::mid(t, 2, 3);
  // The length test matters: an empty code would search for "|" alone and match the first entry.
  const size_t p = code.size() == 3 ? table.find("|" + code) : std::string::npos;
  if (p == std::string::npos || txt::len(t) > 14) return 114;
  return std::stoi(std::string(table.substr(p + 4, 3)));
}

// ---- Write-back into the recorded ticket ----------------------------------------------------

namespace {

// The payments of these sub-tickets totalled per mode, in the order each mode first appears:
// code + total + "|" for each.
std::string ventilation_de(const Repartition& r, int premier, int dernier) {
  std::vector<std::pair<std::string, std::string>> totaux;
  for (int i = premier; i <= dernier; ++i)
    for (const std::string& e : elements(r.sous[i].reglements)) {
      const std::string code = txt::mid(e, 2, 3);
      auto it = std::find_if(totaux.begin(), totaux.end(), [&](const auto& p) { return p.first == code; });
      if (it == totaux.end()) totaux.push_back({code, formate(montant_element(e))});
      else it->second = formate(txt::val(it->second) + montant_element(e));
    }
  std::string texte;
  for (const auto& [code, montant] : totaux) texte += code + montant + "|";
  return texte;
}

}  // namespace

std::string ventilation(const Repartition& r) { return ventilation_de(r, 1, nb_sous_tickets); }

// Relies on r.total_paye, hence on a verifie_solde run since the last payment. The refusals come
// in order: ticket not found, overpaid, no payment, closed day, missing right; nothing is written
// before all of them are passed.
Ecriture valide_le_reglement(const Repartition& r, bool droit_correction, std::string& erreur) {
  if (r.derniere == 0) {
    erreur = "Le ticket n'est pas dans le journal des ventes : aucun règlement n'est écrit.";
    return Ecriture::echec;
  }
  // Both sides are rounded so that the equality below does not fail on floating-point residue.
  const double total = arrondi_sous_tickets(txt::val(r.total));
  const double paye = arrondi_sous_tickets(txt::val(r.total_paye));
  if (paye > total) return Ecriture::trop_paye;
  bool regle = false;
  for (int i = 1; i <= nb_sous_tickets; ++i) regle = regle || !txt::trim(r.sous[i].reglements).empty();
  // A sharing made only to print its sub-tickets leaves the recorded payment as it is.
  if (!regle) return Ecriture::sans_reglement;
  if (cloture_jour::date_cloturee(r.date)) return Ecriture::cloturee;
  // A ticket still pending, code "XXX", can be paid without the correction right; changing a
  // payment already recorded needs it.
  if (!droit_correction && txt::left(r.ligne_total.code, 3) != "XXX") return Ecriture::interdite;

  const bool complet = paye == total;
  // A pending ticket left pending: nothing to write.
  if (!complet && txt::left(r.ligne_total.code, 3) == "XXX") return Ecriture::en_attente;
  // Full payment writes the total per mode. A partial one on a ticket recorded as paid turns the
  // whole ticket back to pending for its full amount, since the journal line does not hold a part
  // payment.
  const std::string nouveau = complet ? ventilation(r) : "XXX" + formate_montant(r.ligne_total.montant, g.format_montant) + "|";
  const reglement_ticket::Resultat e = reglement_ticket::ecrit_reglement(
      r.derniere, r.ligne_total, nouveau,
      complet ? reglement_ticket::Forme::plusieurs_modes : reglement_ticket::Forme::en_attente);
  if (e.ok) return complet ? Ecriture::ecrite : Ecriture::en_attente;
  // The writer makes its own closed-day check; its refusal is reported like the one made above
  // rather than as a failure.
  if (e.erreur == reglement_ticket::texte_date_cloturee) return Ecriture::cloturee;
  erreur = e.erreur;
  return Ecriture::echec;
}

// ---- Printing a sub-ticket ------------------------------------------------------------------

ReglementSousTicket reglement_sous_ticket(const Repartition& r, int sous) {
  std::string code;
  for (const std::string& e : elements(r.sous.at(sous).reglements)) {
    const std::string c = txt::mid(e, 2, 3);
    if (!code.empty() && c != code) {
      const std::string detail = ventilation_de(r, sous, sous);
      // The breakdown is the total line's own payment text, as on a recorded ticket.
      if (txt::len(detail) <= longueur_detail_reglement) return {"#M#", detail};
      return {"XXX", ""};
    }
    code = c;
  }
  return {code.size() == 3 ? code : "XXX", ""};
}

// Writes the share as a small ticket in the provisional journal and prints it from there. Each
// exit after the first check reopens the sales journal, as the rest of the till shares the same
// file handles.
bool imprime_sous_ticket(Repartition& r, int sous, const std::string& libelle, std::string& erreur) {
  if (r.derniere == 0) {
    erreur = "Le ticket n'est pas dans le journal des ventes.";
    return false;
  }
  enr_journal_ventes_ext complement;
  // The counter is raised in the sales journal before switching files, so a print that fails later
  // is still counted. It also fills complement, reused for each provisional record.
  if (!CAISSE::ouvre_journal() || !GES_FACT::leve_compteur_impressions(r.derniere, &complement)) {
    erreur = "Le compteur d'impressions du ticket ne peut pas être écrit.";
    CAISSE::ouvre_journal();
    return false;
  }
  r.impressions = complement.nombre_impressions;
  const double montant = txt::val(r.sous.at(sous).montant);
  if (!CAISSE::ouvre_journal_provisoire()) {
    erreur = "Le journal provisoire ne peut pas être ouvert : " + CAISSE::erreur_journal();
    CAISSE::ouvre_journal();
    return false;
  }
  // Taken after the switch: the two references now designate the provisional files.
  recfile::File& j = CAISSE::fichier_journal();
  recfile::File& x = CAISSE::fichier_complement();
  // A copy of the total line, so the share inherits the fields not set below, while r.ligne_total
  // keeps the real ticket number needed for printing.
  enr_journal_ventes ligne = r.ligne_total;
  complement.texte.clear();
  const std::string devise = txt::left(g.devise_libelle, 1);
  long k = 0;
  bool ok = true;
  for (const LigneDetail& d : lignes_imprimees(r, sous)) {
    if (txt::trim(d.libelle).empty()) continue;
    ++k;
    std::string texte = txt::pad_right(txt::left(d.libelle, 40), 40);
    // Columns 1 to 20 hold the label, 21 the sign, 22 to 29 the amount, 31 the first letter of the
    // currency.
    texte = txt::left(texte, 20) + (d.montant >= 0 ? "+" : "-") + txt::pad_left(formate(std::fabs(d.montant)), 8) +
            txt::mid(texte, 30, 1) + devise + txt::mid(texte, 32);
    ligne.libelle = texte;
    ligne.code = d.famille;
    ligne.type = "L";
    ligne.montant = d.montant;
    ok = ok && ligne.write(j, k + 1) && complement.write(x, k + 1);
  }
  ++k;
  // The share's own modes once it is paid; else a payment still to be given. The recorded
  // ticket's payment text is never the share's.
  const ReglementSousTicket reglement = reglement_sous_ticket(r, sous);
  ligne.libelle = "Total à règler      +" + txt::right(formate(montant), 9) + " " + reglement.code;
  ligne.type = "T";
  ligne.code = reglement.code;
  ligne.detail_reglement = reglement.detail;
  ligne.montant = montant;
  complement.sceau = txt::left(r.marque, 27);
  ok = ok && ligne.write(j, k + 1) && complement.write(x, k + 1);
  ligne.num_ticket = static_cast<int32_t>(k);
  // Record 1 carries the number of lines in num_ticket and is written last, once all the lines it
  // counts are in place.
  ok = ok && ligne.write(j, 1) && j.flush() && x.flush();
  if (!ok) {
    erreur = "Le journal provisoire ne peut pas être écrit : " + j.error() + x.error();
    CAISSE::ouvre_journal();
    return false;
  }
  // These globals steer imprime_ticket towards the share. The mode and the label are cleared right
  // after, otherwise the next ordinary ticket would be printed under them.
  g.mode_sous_ticket = "#OLS#";
  g.date_document = r.date;
  g.num_ticket_document = r.ligne_total.num_ticket;
  g.libelle_sans_detail = txt::trim(libelle);
  GES_FACT::imprime_ticket();
  g.mode_sous_ticket.clear();
  g.libelle_sans_detail.clear();
  CAISSE::ouvre_journal();
  return true;
}

}  // namespace sous_tickets
