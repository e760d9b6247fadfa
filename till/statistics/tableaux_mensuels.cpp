/*
 * Walks the sales journal ticket by ticket and adds one month's sales into numbered variables per
 * day, alongside keyed text totals per day for tax rates and article categories. The function
 * analyse empties the accumulator, loads the article index and gives parcourt_tickets its
 * callbacks: debut accepts a ticket and sets its day and hour, ligne adds a sale line, total
 * closes the ticket. Amounts go to whichever day was set last, so debut has to come first. The
 * remaining functions put the variables into words and look after the format files, whose records
 * list the variable codes of each column.
 */
#include "till/statistics/tableaux_mensuels.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include "common/base/cp1252.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/X_CAIS_22_image.h"
#include "common/datafiles/gesart.h"
#include "common/datafiles/journal_records.h"
#include "common/documents/IMP_LIST.h"
#include "common/documents/rapport_outils.h"
#include "common/stores/CAIS_INI.h"

namespace tableaux_mensuels {

namespace {

// The journal record image whose fields the scans read in place.
using LigneMensuel = enr_journal_ventes;

// Cuts blanks and NULs from both ends, as either may fill a fixed-width field. The result is a
// view into the same bytes and lives no longer than they do.
std::string_view sans_blancs_mensuel(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.remove_suffix(1);
  while (!s.empty() && (s.front() == ' ' || s.front() == '\0')) s.remove_prefix(1);
  return s;
}

}  // namespace

// ---- The journal walked ticket by ticket -------------------------------------------------------

void parcourt_tickets(const std::string& chemin, const Parcours& p) {
  rapport::LectureBlocs journal(chemin, enr_journal_ventes::size);
  // Record 1 is the header and gives the number of lines in num_ticket; line i sits in record i +
  // 1. A negative count becomes 0 and nothing is walked.
  const long n = std::max<long>(0, rec::get(journal.enregistrement(1), &enr_journal_ventes::num_ticket));
  if (p.ouvre) p.ouvre(n);
  for (long i = 1; i <= n; ++i) {
    std::string_view l = journal.enregistrement(i + 1);
    // Runs once per ticket or stray line, not once per journal line, so the calls may stay well
    // below the n passed to p.ouvre.
    if (p.avance) p.avance();
    if (!p.debut(l)) {
      // A ticket of another month counts whole there: its later lines start nothing here.
      if (ligne_de_total(l) || sans_blancs_mensuel(rec::span(l, &LigneMensuel::libelle)).empty()) continue;
      // Stops with i on the total line, so that the loop's own ++i lands on the next ticket.
      while (++i <= n && !ligne_de_total(journal.enregistrement(i + 1))) {}
      continue;
    }
    // A depositor's payout on the depositor's account is no sale: passed over whole.
    long fin = i;
    while (fin < n && !ligne_de_total(journal.enregistrement(fin + 1))) ++fin;
    const std::string_view total = journal.enregistrement(fin + 1);
    // The search also stops at the journal's last line, total or not, which is why the line is
    // tested again here.
    if (ligne_de_total(total) && rapport::paiement_deposant(rec::span(total, &LigneMensuel::code))) {
      i = fin;
      continue;
    }
    // Reads the first line again instead of relying on the view taken before the look-ahead reads.
    l = journal.enregistrement(i + 1);
    bool complet = true;
    while (!ligne_de_total(l)) {
      if (p.ligne) p.ligne(l);
      // A journal ending in mid-ticket has already passed its lines to p.ligne, but p.total is not
      // called for it.
      if (++i > n) {
        complet = false;
        break;
      }
      l = journal.enregistrement(i + 1);
    }
    if (complet && p.total) p.total(l);
  }
}

// ---- The accumulator ---------------------------------------------------------------------------

std::string texte_taux(double taux) {
  char buf[32];
  // Leading zeros give each rate a single spelling, which the keys built from it depend on: 5.5
  // becomes "005.50 %" and 20 becomes "020.00 %".
  std::snprintf(buf, sizeof buf, "%06.2f", taux);
  return txt::pad_right(std::string(buf) + " %", largeur_valeur);
}

// The article cache goes too, so the next run reads the records afresh. The payment codes are left
// as they stand, and increm_regl needs them filled before the run.
void Analyse::vide() {
  for (auto& jour : cumuls) jour.fill(0);
  for (auto& e : entrees_jour) e.clear();
  articles_.clear();
  index_.clear();
  index_charge_ = false;
  jour_courant = 0;
  montant_reglement = 0;
  vente_ = VenteDuTicket{};
}

// A day or variable out of range is dropped silently, so callers can pass computed numbers without
// testing them.
void Analyse::ajoute(int v, double m) {
  if (jour_courant < 0 || jour_courant >= nombre_jours || v < 0 || v >= nombre_variables) return;
  cumuls[static_cast<size_t>(jour_courant)][static_cast<size_t>(v)] += m;
}

double Analyse::valeur(int jour, int v) const {
  if (jour < 0 || jour >= nombre_jours || v < 0 || v >= nombre_variables) return 0;
  return cumuls[static_cast<size_t>(jour)][static_cast<size_t>(v)];
}

// Writes each entry as key:value|, in order of first appearance. The width is never less than the
// value's own length, so a long figure is not cut.
std::string Analyse::texte_jour(int jour) const {
  std::string t;
  if (jour < 0 || jour >= nombre_textes) return t;
  for (const Entree& e : entrees_jour[static_cast<size_t>(jour)]) t += e.cle + ":" + txt::pad_right(e.valeur, std::max(largeur_valeur, txt::len(e.valeur))) + "|";
  return t;
}

// "CRE" has its own pair of variables, 54 for the amount and 55 for the count. Any other code is
// looked up among the twelve payment modes, and one that is not there adds nothing.
void Analyse::increm_regl(std::string_view code) {
  const std::string c = txt::pad_right(code, 3);
  if (c == "CRE") {
    ajoute(54, montant_reglement);
    ajoute(55, 1);
    return;
  }
  for (int k = 1; k <= 12; ++k) {
    // Mode k takes three characters at position 4k of the list. The third mode, at position 12,
    // feeds amount 32 and count 44; the first match wins.
    if (txt::mid(codes_reglement, 4 * k, 3) != c) continue;
    ajoute(29 + k, montant_reglement);
    ajoute(41 + k, 1);
    return;
  }
}

// The running total is kept as text, so each call parses it, adds and formats it again. Keys are
// padded to largeur_cle before the search; without that a short key would never match its stored
// form.
void Analyse::ajoute_cricri(std::string_view cle, double m) {
  if (jour_courant < 0 || jour_courant >= nombre_textes) return;
  auto& entrees = entrees_jour[static_cast<size_t>(jour_courant)];
  const std::string k = txt::pad_right(cle, largeur_cle);
  auto e = std::find_if(entrees.begin(), entrees.end(), [&k](const Entree& x) { return x.cle == k; });
  if (e == entrees.end()) e = entrees.insert(entrees.end(), Entree{k, "00000000.00"});
  e->valeur = rapport::montant(txt::val(e->valeur) + m);
}

// Matches on the start of the key and takes the first entry found, so the prefix must be long
// enough to single one out. When nothing matches, total keeps its previous value.
bool Analyse::total_cle(int jour, std::string_view debut, double& total) const {
  if (jour < 0 || jour >= nombre_textes) return false;
  for (const Entree& e : entrees_jour[static_cast<size_t>(jour)]) {
    if (!txt::starts_with(e.cle, debut)) continue;
    total = txt::val(e.valeur);
    return true;
  }
  return false;
}

void Analyse::charge_index() {
  index_.clear();
  recfile::SharedReader lecteur;
  // Stays false if the index cannot be opened or fully read; article then searches through GES_ART
  // instead.
  index_charge_ = lecteur.open(X_CAIS_22::fichier_index().path()) == recfile::SharedReader::Result::done &&
                  lecteur.read_all(index_);
  nombre_fiches_ = gesart::fichier_articles().count();
}

const Analyse::Article& Analyse::article(std::string_view reference) {
  auto trouve = articles_.find(std::string(reference));
  // Unknown references are cached as well, so each distinct reference is searched once per run.
  if (trouve != articles_.end()) return trouve->second;
  Article a;
  std::string code(reference);
  std::replace(code.begin(), code.end(), '\0', ' ');
  code = cp1252::decode(code);
  const int32_t numero =
      index_charge_ ? X_CAIS_22::cherche_cle_image(index_, "A" + code).numero : GES_ART::cherche_article(code);
  recfile::File& fichier = gesart::fichier_articles();
  // Article number n is in record n + 1. A number of zero or less, or one past the end of the
  // file, leaves the article marked as not found.
  if (numero > 0 && numero + 1 <= (index_charge_ ? nombre_fiches_ : fichier.count())) {
    const enr_article fiche = enr_article::read(fichier, numero + 1);
    a.trouve = true;
    // Going through c_str gives '\0' for an empty text, which matches neither type tested in
    // ajoute_ligne.
    a.type = txt::mid(fiche.zone_infos, infos_article::type_fiche.debut, 1).c_str()[0];
    const std::string categorie = lit_sous_champ(fiche.zone_infos, infos_article::categorie);
    if (!txt::trim(categorie).empty()) a.categorie = txt::pad_right(categorie, infos_article::categorie.longueur);
  }
  return articles_.emplace(std::string(reference), std::move(a)).first->second;
}

void Analyse::ajoute_ligne(std::string_view l) {
  const std::string_view texte = rec::span(l, &LigneMensuel::libelle);
  // Comes before the early returns because ajoute_total works out the takings from what vente_ has
  // gathered over all the ticket's lines.
  vente_.ligne(rec::span(l, &LigneMensuel::type), texte);
  if (libelle_reglement_credit(texte)) {
    // Money received or paid out on an account: counted as such, never as a sale.
    ajoute(56, txt::val(texte.substr(13)));
    ajoute(57, 1);
    return;
  }
  const double a = rec::get(l, &enr_journal_ventes::montant);
  // A line with a zero amount adds nothing, not even its quantity.
  if (a == 0) return;
  const double q = rec::get(l, &enr_journal_ventes::quantite);
  const std::string_view genre = rec::span(l, &LigneMensuel::code);
  const unsigned char lettre = genre.empty() ? ' ' : static_cast<unsigned char>(genre.front());
  const bool lettre_valide = lettre >= 'A' && lettre <= 'T';
  // Family letters A to T feed variables 10 to 29, so 'C' goes to 12. Any other character counts
  // as A, here and for the tax rate below.
  ajoute(9 + (lettre_valide ? lettre - 64 : 1), a);

  const double taux = g.tab_taux_tva[lettre_valide ? lettre - 'A' : 0];
  // The amount includes tax: 120 at 20 % gives 100 before tax and 20 of tax.
  const double ht = a / (1 + taux / 100);
  const std::string jour = "C" + txt::zeros(jour_courant, 2) + ":";
  const std::string r = texte_taux(taux);
  ajoute_cricri(jour + "TTC:" + r, a);
  ajoute_cricri(jour + "H.T:" + r, ht);
  ajoute_cricri(jour + g.libelle_taxe + ":" + r, a - ht);

  // The first two characters are the user number, 1 to 20, feeding variables 62 to 81; anything
  // else counts as user 1.
  int u = static_cast<int>(txt::val(rec::span(l, &LigneMensuel::marques).substr(0, 2)));
  if (u < 1 || u > 20) u = 1;
  ajoute(61 + u, a);
  // Hours 0 to 23 feed variables 82 to 105, each ticket whole in the hour of its first line.
  if (heure_courante >= 0) ajoute(82 + heure_courante, a);

  const std::string_view reference = sans_blancs_mensuel(rec::span(l, &LigneMensuel::reference));
  if (reference.empty()) {
    ajoute(6, a);
    ajoute(7, q);
    return;
  }
  const Article& art = article(reference);
  // An unknown article is already in the family, tax, user and hour figures, but enters neither
  // the article and service variables nor those for lines without reference.
  if (!art.trouve) return;
  if (art.type == '1') {
    ajoute(2, a);
    ajoute(4, q);
  } else if (art.type == '0') {
    ajoute(3, a);
    ajoute(5, q);
  }
  if (!art.categorie.empty()) ajoute_cricri(jour + art.categorie, a);
}

void Analyse::ajoute_total(std::string_view t) {
  const std::string_view details = rec::span(t, &LigneMensuel::marques);
  const size_t table = details.find("#N");
  if (table != std::string_view::npos) {
    ajoute(111, 1);
    // The covers start five characters after the "#N" mark; the length test keeps substr within
    // the text, and a shorter text counts as 0 covers.
    ajoute(112, table + 5 < details.size() ? txt::val(details.substr(table + 5)) : 0);
    const double tables = valeur(jour_courant, 111);
    // Adding the difference from the stored value replaces it with the new average: 5 covers on 2
    // tables leave 2.5 in variable 113.
    if (tables != 0) ajoute(113, valeur(jour_courant, 112) / tables - valeur(jour_courant, 113));
  }
  // Resets vente_ before any return, so nothing carries over to the next ticket.
  const VenteDuTicket vente = std::exchange(vente_, VenteDuTicket{});
  const std::string_view genre = rec::span(t, &LigneMensuel::code);
  if (genre == "SCA") return;
  const double a = rec::get(t, &enr_journal_ventes::montant);
  // A credit settled on the ticket is money received (variable 56): neither takings nor a ticket;
  // its payment is counted with the modes all the same.
  ajoute(1, vente.chiffre(a));
  if (vente.compte()) ajoute(60, 1);
  if (genre != "#M#") {
    montant_reglement = a;
    increm_regl(rec::get(t, &enr_journal_ventes::code));
    return;
  }
  // Several payments on one ticket: the detail passes through the global journal line, which is
  // overwritten, and the text is then taken from g.espece_code.
  g.ligne_journal.detail_reglement = rec::get(t, &enr_journal_ventes::detail_reglement);
  IMP_LIST::lit_texte_fica();
  std::string reste = txt::rtrim(g.espece_code);
  // Closes the last entry with a bar. "CB 10.00|ESP5.00" then yields "CB " with 10.00 and "ESP"
  // with 5.00, three characters of code followed by the amount.
  if (!reste.empty() && reste.back() != '|') reste += "|";
  while (!txt::trim(reste).empty()) {
    const std::string code = txt::left(reste, 3);
    montant_reglement = txt::val(txt::mid(reste, 4));
    const int barre = txt::instr(reste, "|");
    reste = barre == 0 ? std::string() : txt::mid(reste, barre + 1);
    increm_regl(code);
  }
}

void analyse(Analyse& a, const std::string& chemin, std::string_view mois, const std::function<void(long)>& ouvre,
             const std::function<void()>& avance) {
  a.vide();
  // The article file must be open before charge_index, which takes its record count.
  if (!gesart::fichier_articles().is_open()) gesart::ouvre_fichier_articles();
  a.charge_index();
  Parcours p;
  p.ouvre = ouvre;
  p.avance = avance;
  p.debut = [&a, mois](std::string_view l) {
    // The line starts with the date as dd-mm-yyyy: the month is compared as "mm-yyyy" from offset
    // 3, and the first two characters give the day.
    if (l.size() < 10 || l.substr(3, 7) != mois) return false;
    a.jour_courant = static_cast<int>(txt::val(l.substr(0, 2)));
    a.heure_courante = heure_ticket(rec::span(l, &LigneMensuel::heure));
    return true;
  };
  p.ligne = [&a](std::string_view l) { a.ajoute_ligne(l); };
  p.total = [&a](std::string_view t) { a.ajoute_total(t); };
  parcourt_tickets(chemin, p);
}

// ---- Catalogue of the variables ----------------------------------------------------------------

std::string texte_variable(double valeur, std::string_view codes_reglement) {
  // The range test comes first so that the conversion to int is defined; written as a negation, it
  // also turns away NaN. Fractions give an empty text.
  if (!(valeur >= 0 && valeur <= 1000) || valeur != static_cast<int>(valeur)) return "";
  const int code = static_cast<int>(valeur);
  switch (code) {
    case 1: return "Total : CA de la journée";
    case 2: return "CA Articles : CA des Articles";
    case 3: return "CA Prestations : CA des Prestations";
    case 4: return "Nb Articles : Nb Articles";
    case 5: return "Nb Prest. : Nb de Prestations";
    case 6: return "Sans réf. : Vente directe touche famille";
    case 7: return "Nb sans Ref : Nb de ventes Sans Références";
    case 54: return "Mise en crédit : Tickets mis en crédit";
    case 55: return "Nb de crédit   : Nb de tickets en crédit";
    case 56: return "Règlem.Crédit  : Règlement de crédits";
    case 57: return "Nb Regl Crédit : Nb de règlements de crédits";
    case 60: return "Nb Tickets     : Nb d'ouverture de la caisse";
    case 61: return "Moyenne/ticket : montant moyen par ticket";
    case 107: return "Code Catégorie         : Code catégorie à préciser  (((P1)";
    case 108: return "TTC par Taux         : Récapitulatif TTC par taux de " + g.libelle_taxe + " à préciser  (((P2)";
    case 109: return "H.T. par Taux         : Récapitulatif H.T. par taux de " + g.libelle_taxe + " à préciser  (((P3)";
    case 110: return "Tva par Taux         : Récapitulatif Tva par taux de " + g.libelle_taxe + " à préciser  (((P4)";
    case 111: return "Nb de tables         : Nb de tables ouvertes";
    case 112: return "Nb de couverts       : Nb de couverts";
    default: break;
  }
  if (code >= 10 && code <= 29) {
    // Code 10 gives 'A' and 29 gives 'T', the same letters as in ajoute_ligne; the family names
    // come from parameters 100 to 119.
    const std::string lettre(1, static_cast<char>(code + 55));
    return lettre + " - " + txt::trim(CAIS_INI::lit_parametre(code + 90)) + " : Code famille " + lettre;
  }
  if (code >= 30 && code <= 41) {
    // Uses the same positions as increm_regl: code 30 reads the mode at position 4, code 41 the
    // one at position 48.
    const std::string mode = txt::mid(codes_reglement, 4 * (code - 29), 3);
    return "Regl: " + mode + " : Montant des règlement pour le mode " + mode;
  }
  if (code >= 42 && code <= 53) {
    const std::string mode = txt::mid(codes_reglement, 4 * (code - 41), 3);
    return "Nb: " + mode + " : Nb de reglement en mode " + mode;
  }
  if (code >= 62 && code <= 81)
    return "Utils: " + txt::zeros(code - 61, 2) + "  : " + "Utilsateur - " +
           txt::pad_right(g.noms_utilisateurs[static_cast<size_t>(code - 61)], 20);
  if (code >= 82 && code <= 106) {
    const std::string hh = txt::zeros(code - 82, 2);
    return "Heure: " + hh + "  : " + "Heure: " + hh;
  }
  return "";
}

// ---- Format files and table names ---------------------------------------------------------------

std::string nom_format(int tableau) { return "w_form" + txt::zeros(tableau, 2) + ".wx8"; }

std::string nom_defaut(int tableau) {
  return tableau == 0 ? "Standard" : "Format  " + std::to_string(tableau + 1);
}

namespace {

// Text of one default column, written in turn to reference, zone_complement and zone_options. The
// list must keep each code at position 4k, where codes_colonne reads it.
struct ColonneDefautMensuel {
  const char* titre;
  const char* liste;
  const char* drapeau;
};

constexpr ColonneDefautMensuel kStandardMensuel[] = {
    {"Total", "  |1  |", "1"},       {"Nb Articles", "  |4  |", "1"},
    {"CA Articles", "  |2  |", "1"}, {"Nb Prest", "  |5  |", "1"},
    {"CA Prest", "  |3  |", "1"},    {"Sans Réf", "  |6   ", "1"},
    {"Regl : CB", "  |30 |", "1"},   {"Regl : CHQ", "  |31  |", "1"},
    {"Regl : ESP", "  |32  |", "1"}, {"Autres Regl", "  |33 |34 |35 |36 |37 |38 |39 |40 |41 |", "1"},
    {"Tickets", "  |60 |", "0"},
};

// Blanks the whole file first, then writes the columns from record 2 and the column count over the
// blanks. Each write stands before the && so that it still runs after a failure, which the result
// reports.
bool ecrit_defauts_format_mensuel(recfile::File& f, int tableau) {
  bool ok = true;
  enr_article_ext tete;
  tete.reference = txt::left("#INIT#" + dates::stamp_date(dates::now().date), 15);
  tete.zone_options = "Tableau par défaut";
  ok = tete.write(f, 1) && ok;
  for (long n = 2; n <= enregistrements_format; ++n) ok = enr_article_ext{}.write(f, n) && ok;
  enr_article_ext compte;
  if (tableau == 0) {
    long n = 2;
    for (const ColonneDefautMensuel& c : kStandardMensuel) {
      enr_article_ext e;
      e.reference = c.titre;
      e.zone_complement = c.liste;
      e.zone_options = c.drapeau;
      ok = e.write(f, n++) && ok;
    }
    // The 11 columns above plus the day column; it must follow any change to that list.
    compte.reference = "12";
  } else {
    enr_article_ext e;
    e.reference = "Total";
    e.zone_complement = "  |1  |";
    e.zone_options = "1";
    ok = e.write(f, 2) && ok;
    compte.reference = "1";
  }
  return compte.write(f, enregistrement_colonnes) && ok;
}

}  // namespace

bool ouvre_format(recfile::File& f, int tableau) {
  f.close();
  if (!f.open(recfile::resolve(fichier_donnees(nom_format(tableau))), enr_article_ext::size)) return false;
  // A file no larger than the blank size is taken as new and filled with the defaults. If that
  // fails the result is false, though the file stays open.
  if (f.size_bytes() <= taille_format_vierge) return ecrit_defauts_format_mensuel(f, tableau);
  return true;
}

enr_article_ext lit_colonne(recfile::File& f, long n) {
  // A closed file or a record past the end reads as an empty column, so callers need no test of
  // their own.
  if (!f.is_open() || n > f.count()) return enr_article_ext{};
  return enr_article_ext::read(f, n);
}

int nombre_colonnes_stocke(recfile::File& f) {
  return static_cast<int>(txt::val(txt::left(lit_colonne(f, enregistrement_colonnes).reference, 2)));
}

// Index 0 is unused and stays 0. "  |33 |34 |" puts 33 at index 1 and 34 at index 2, with 0 for
// the slots beyond the text.
std::array<int, nombre_codes_colonne + 1> codes_colonne(std::string_view liste) {
  std::array<int, nombre_codes_colonne + 1> codes{};
  for (int k = 1; k <= nombre_codes_colonne; ++k) codes[static_cast<size_t>(k)] = static_cast<int>(txt::val(txt::mid(liste, 4 * k, 3)));
  return codes;
}

std::string parametre_colonne(std::string_view liste) {
  return txt::mid(liste, debut_parametre_colonne, largeur_parametre_colonne);
}

void efface_tableaux() {
  for (int n = 0; n < nombre_tableaux; ++n) CAIS_INI::ecrit_parametre(parametre_noms + n, "");
  std::error_code ec;
  // The paths are gathered before anything is removed, because deleting while iterating leaves it
  // unspecified what the directory iterator still returns.
  std::vector<std::filesystem::path> a_effacer;
  for (const auto& entree : std::filesystem::directory_iterator(g.chemin_donnees, ec))
    if (recfile::matches_pattern(entree.path().filename().string(), "w_form*.wx8")) a_effacer.push_back(entree.path());
  for (const auto& p : a_effacer) std::filesystem::remove(p, ec);
}

int jours_du_mois(int mois, int annee) {
  // An invalid month gets the longest length rather than reaching the calendar function.
  if (mois < 1 || mois > 12) return 31;
  return dates::days_in_month(annee, mois);
}

}  // namespace tableaux_mensuels
