/*
 * Turns the sales journal into the rows of a ticket list. charge fixes a span of lines, walks it
 * upward while article lines gather into a detail text, and builds a row when the total line (type
 * "T") that closes a ticket passes the filters. Listing is not read-only: blank payment codes and
 * doubled totals are corrected in the journal on the way. Each row carries a reference text, built
 * by reference and taken apart by ligne_de, client_de and marque_de. The journal must be open
 * beforehand, and g.ligne_journal is overwritten at each total line.
 */
#include "till/journals/liste_tickets.h"

#include <cmath>
#include <filesystem>

#include "common/datafiles/journal_records.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/datafile_records.h"
#include "common/integrity/Modclclry.h"
#include "common/documents/GES_FACT.h"
#include "common/documents/rapport_outils.h"
#include "common/keypads/calculatrice.h"
#include "common/stores/CAIS_INI.h"
#include "till/journals/vue_ticket.h"

namespace liste_tickets {

namespace {

constexpr int parametre_nombre_liste = 3027;

enr_journal_ventes lit_liste(long n) { return enr_journal_ventes::read(CAISSE::fichier_journal(), n + 1); }

std::string montant_liste(double v) { return formate_montant(v, g.format_montant); }

// A total line whose payment code is blank gets "XXX", under the journal's lock and only when
// the line still reads as it did.
bool corrige_sans_reglement(long i, enr_journal_ventes& l, std::string& erreur) {
  CAISSE::EcritureJournal ecriture;
  if (!ecriture.ok()) {
    erreur = ecriture.erreur();
    return false;
  }
  enr_journal_ventes present = ecriture.lit_ligne(i);
  // The line read under the lock is compared, in encoded form, with the caller's copy. If it was
  // changed in between, nothing is written and the caller simply receives the present content.
  if (present.encode() == l.encode()) {
    present.code = "XXX";
    if (!Modclclry::reecrit_ligne_scellee(ecriture, i, present)) {
      erreur = Modclclry::erreur();
      return false;
    }
    if (!ecriture.termine()) {
      erreur = ecriture.erreur();
      return false;
    }
  }
  l = present;
  return true;
}

// Name and town of card `n` of an open customer or invoice file (blank past its end).
std::string nom_ville(const enr_fiche& f) { return txt::trim(f.nom) + " " + txt::trim(f.adresse_3); }

// The invoice customer of a ticket: record n + 1 of the month's invoice file of `date`, read
// only when the file exists.
std::string client_facture(const std::string& date, long n) {
  // The file is named by month and two-digit year: "05-03-2024" gives "0324". A missing file or a
  // record past its end yields one blank as the name.
  const std::string chemin =
      recfile::resolve(fichier_donnees(CAISSE::nom_factures_periode(txt::mid(date, 4, 2) + txt::mid(date, 9, 2))));
  std::error_code ec;
  if (!std::filesystem::exists(chemin, ec)) return " ";
  recfile::File f;
  if (!f.open(chemin, enr_fiche::size) || f.count() < n + 1) return " ";
  return nom_ville(enr_fiche::read(f, n + 1));
}

}  // namespace

// Each payment adds "code : amount /  ", and the last separator, four characters long, is cut off
// at the end. A closing "|" is added when the list lacks one.
std::string colonne_reglement_multiple(std::string liste) {
  liste = txt::trim(liste);
  if (!liste.empty() && liste.back() != '|') liste += "|";
  std::string r;
  rapport::pour_chaque_reglement(liste, [&](const std::string& code, const std::string& somme) {
    r += code + " : " + somme + " /  ";
  });
  return txt::len(r) >= 4 ? txt::left(r, txt::len(r) - 4) : r;
}

std::string reference(long ligne, float client, std::string_view marque) {
  return std::to_string(ligne) + "|" + std::to_string(std::lround(client)) + "[" + std::string(marque) + "  ";
}

// Reading the number stops at the "|", so "1234|56[*  " gives 1234.
long ligne_de(std::string_view reference) { return static_cast<long>(txt::val(reference)); }

int32_t client_de(std::string_view reference) {
  const int p = txt::instr(reference, "|");
  return p > 0 ? static_cast<int32_t>(txt::val(txt::mid(reference, p + 1))) : 0;
}

std::string marque_de(std::string_view reference) {
  const int p = txt::instr(reference, "[");
  const std::string m = p > 0 ? txt::mid(reference, p + 1, 1) : "";
  return m == "*" || m == "%" ? m : "";
}

// "20" and "1000" are kept, "15" and "2000" become 100, and a blank answer gives -1.
long nombre_par_defaut(std::string_view reponse) {
  if (txt::trim(reponse).empty()) return -1;
  const long n = std::lround(txt::val(reponse));
  return n < 20 || n > 1000 ? 100 : n;
}

long lit_nombre_par_defaut() {
  std::string p = CAIS_INI::lit_parametre(parametre_nombre_liste);
  if (!txt::starts_with(p, "#N#")) {
    p = "#N#100";
    CAIS_INI::ecrit_parametre(parametre_nombre_liste, p);
  }
  return static_cast<long>(txt::val(txt::mid(p, 4)));
}

void ecrit_nombre_par_defaut(long n) { CAIS_INI::ecrit_parametre(parametre_nombre_liste, "#N#" + std::to_string(n)); }

// The span S..E is only an outer frame: the filters further down decide ticket by ticket. A
// ligne_unique above 0 replaces the span found by either branch.
Liste charge(const Criteres& c) {
  Liste out;
  const long N = CAISSE::nombre_lignes_journal();
  long S = 1, E = N;
  if (c.derniers) {
    long vus = 0, oldest = 0;
    // Counts total lines backwards from the end. A journal with fewer tickets than asked leaves
    // oldest on the first one found, and the step after it goes back over the "L" lines so that
    // this ticket's detail is whole.
    for (long i = N; i > 1 && vus < c.nb_derniers; --i)
      if (lit_liste(i).type == "T") {
        ++vus;
        oldest = i;
      }
    S = oldest > 0 ? oldest : std::max(1L, N);
    while (S > 1 && lit_liste(S - 1).type == "L") --S;
  } else {
    // bornes_factures_mois takes the period from these two fields and leaves the line bounds in
    // g.bornes_periode. A bound that is not above 0 falls back to the journal's own end on that
    // side.
    g.debut_periode_index = c.debut;
    g.fin_periode_index = c.fin;
    GES_FACT::bornes_factures_mois(N);
    S = g.bornes_periode[0] > 0 ? g.bornes_periode[0] : 1;
    E = g.bornes_periode[1] > 0 ? std::min<long>(g.bornes_periode[1], N) : N;
  }
  // Year-first keys sort as text in date order, which "dd-mm-yyyy" does not.
  const std::string k1 = CAISSE::date_aaaammjj(c.debut), k2 = CAISSE::date_aaaammjj(c.fin);
  if (c.ligne_unique > 0) {
    E = std::min(c.ligne_unique, N);
    S = E;
    while (S > 1 && lit_liste(S - 1).type == "L") --S;
  }
  out.debut = S;
  out.fin = E;

  // Both gather over one ticket's lines and must be emptied at its total, kept or not, or they
  // would show up on the next ticket.
  std::string detail, marque;
  const bool avec_clients = c.clients && GES_CLI::ouvre_clients();
  for (long i = S; i <= E && N > 0; ++i) {
    enr_journal_ventes l = lit_liste(i);
    // The line is read again after the repair because its content may have changed. A failed
    // repair is noted and the listing goes on.
    if (i < N && rapport::est_doublon(l, lit_liste(i + 1))) {
      if (const std::string e = rapport::neutralise_doublon(l, i); !e.empty()) out.erreurs.push_back(e);
      l = lit_liste(i);
    }
    if (l.type != "T") {
      detail += txt::trim(txt::left(l.libelle, 20)) + " / ";
      // When several of these tests match, the last one wins. listic::modif_ecrit refuses a credit
      // note on a ticket marked "*" or "%".
      if (txt::starts_with(l.reference, "99") || txt::starts_with(l.libelle, "Carte:")) marque = "*";
      if (genre_sur_compte(genre_ligne(l))) marque = "%";
      if (txt::instr(l.marques, "~X=RII~") > 0) marque = "*";
      continue;
    }
    if (txt::pad_right(l.code, 3) == "   ") {
      std::string e;
      if (!corrige_sans_reglement(i, l, e)) out.erreurs.push_back(e);
    }
    g.ligne_journal = l;
    const std::string p = CAISSE::codes_reglement_ecriture();
    const std::string cle = CAISSE::date_aaaammjj(l.date);
    // All the filters must hold together, each being off at its neutral value. The date test
    // applies to a period only, and a ticket coded "SCA" is never listed.
    const bool garde = (c.derniers || c.ligne_unique > 0 || (cle >= k1 && cle <= k2)) &&
                       (c.filtre_reglement.empty() || txt::instr(p, c.filtre_reglement) > 0) &&
                       txt::pad_right(l.code, 3) != "SCA" &&
                       (c.filtre_client < 1 || std::lround(l.quantite) == c.filtre_client) &&
                       (c.filtre_montant == 0 || l.montant == c.filtre_montant);
    if (!garde) {
      detail.clear();
      marque.clear();
      continue;
    }
    // Counting comes before the test, so a stopped listing has 4900 rows and a compte of 4901.
    if (++out.compte > rangees_max) {
      out.trop = true;
      break;
    }
    Rangee r;
    auto& col = r.colonnes;
    col[0] = txt::left(l.date, 10);
    col[1] = txt::left(l.heure, 5);
    // "#N012" shows table "012"; a number that reads as zero shows "-" but still counts as a
    // table.
    if (const int q = txt::instr(l.marques, "#N"); q > 0) {
      const std::string table = txt::mid(l.marques, q + 2, 3);
      col[1] = txt::val(table) == 0 ? "-" : table;
      r.table = true;
    }
    col[2] = txt::zeros(l.num_ticket, 5);
    col[3] = detail;
    if (const auto client = std::lround(std::fabs(l.quantite)); avec_clients && client != 0) {
      col[3] = nom_ville(GES_CLI::lit_fiche_client(static_cast<int32_t>(client)));
      r.client = true;
    }
    // On a total line this field holds the invoice number. The invoice's customer is set last and
    // so replaces the detail text or the customer's name.
    if (l.taux_tva != 0) {
      col[3] = client_facture(l.date, std::lround(l.taux_tva));
      r.facture = true;
    }
    r.note = txt::instr(l.marques, "§") > 0;
    col[4] = montant_liste(l.montant) + " ";
    col[5] = txt::pad_right(l.code, 3) == "#M#" ? colonne_reglement_multiple(CAISSE::texte_reglement(l)) : p;
    r.sans_reglement = txt::trim(col[5]) == "XXX";
    col[6] = txt::left(l.marques, 2);
    col[9] = reference(i, l.quantite, marque);
    out.rangees.push_back(std::move(r));
    detail.clear();
    marque.clear();
  }
  return out;
}

std::vector<std::string> vue_ticket(long L, int marge) {
  std::vector<std::string> out;
  if (L < 1 || L > CAISSE::nombre_lignes_journal()) return out;
  // A negative margin must become 0 before the cast, which would otherwise turn it into a huge
  // length.
  const std::string m(static_cast<size_t>(std::max(0, marge)), ' ');
  for (const std::string& l : ::vue_ticket::entete(lit_liste(L))) out.push_back(m + l);
  for (const std::string& l : ::vue_ticket::corps(::vue_ticket::premiere_ligne(L), L)) out.push_back(m + l);
  return out;
}

// The separator also follows the last field: a and b with ";" and no qualifier give "a;b;".
std::string ligne_export(const std::vector<std::string>& champs, const std::string& separateur,
                         const std::string& qualificatif) {
  std::string r;
  for (const std::string& c : champs) r += qualificatif + txt::trim(c) + qualificatif + separateur;
  return r;
}

}  // namespace liste_tickets
