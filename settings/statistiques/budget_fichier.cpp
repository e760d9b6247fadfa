/*
 * Moves the budget's months, zones and amounts between fixed-size records and in-memory arrays. A
 * caller starts with ouvre, then passes the same open file to the other functions. fenetre and
 * lit_zones give the months and references by which lit_montants places each amount, and
 * ecrit_montants uses the same two to pick the records it replaces. The count in record 1 decides
 * how many amount records are read, so dommage compares it with the real file length before a
 * store.
 */
#include "settings/statistiques/budget_fichier.h"

#include <algorithm>
#include <set>
#include <vector>

#include "common/base/dates.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/base/globals.h"
#include "common/base/money.h"

namespace budget_fichier {

namespace {

constexpr long kEnregistrementsBudget = 200;
// One 192-byte record stays under this limit and two (384 bytes) pass it, so a file with a second
// record is never refilled with blanks.
constexpr int kTailleMinimaleBudget = 300;

enr_journal_ventes blanc_budget() {
  enr_journal_ventes e;
  e.fin_ligne = "  ";
  return e;
}

std::string erreur_budget(const recfile::File& f) {
  return "Le fichier du budget (" + std::string(nom) + ") n'a pas pu être écrit : " + f.error();
}

// The amount records the file holds, from record 101 to its end.
long montants_presents(const recfile::File& f) { return std::max(0L, f.count() - (premier_montant - 1)); }

}  // namespace

// A freshly filled file of 200 records has room for 100 amounts (records 101 to 200): a count of
// 100 passes, while 101 or -1 gives the message.
std::string dommage(const recfile::File& f) {
  const long n = enr_journal_ventes::read(f, 1).num_ticket;
  const long presents = montants_presents(f);
  if (n >= 0 && n <= presents) return "";
  return "Le fichier du budget (" + std::string(nom) + ") est endommagé : il annonce " + std::to_string(n) +
         " montants pour " + std::to_string(presents) + " présents : les montants n'y seront pas enregistrés.";
}

bool Zone::vide() const { return txt::trim(reference).empty(); }

std::string reference_de(const std::string& n) { return txt::trim(txt::ucase(txt::left(n, 15))); }

// Reads month and year by position, so the text must be in "dd-mm-yyyy" form. "01-12-2024" gives
// month 13, which becomes month 1 of 2025, hence "01-01-2025".
std::string mois_suivant(const std::string& premier_jour) {
  int mois = static_cast<int>(txt::val(txt::mid(premier_jour, 4, 2))) + 1;
  int annee = static_cast<int>(txt::val(txt::mid(premier_jour, 7, 4)));
  if (mois > 12) {
    mois = 1;
    ++annee;
  }
  return "01-" + txt::zeros(mois, 2) + "-" + txt::zeros(annee, 4);
}

bool ouvre(recfile::File& f, std::string& erreur) {
  f.close();
  if (!f.open(fichier_donnees(nom), enr_journal_ventes::size)) {
    erreur = "Le fichier du budget (" + std::string(nom) + ") n'a pas pu être ouvert : " + f.error();
    return false;
  }
  if (f.size_bytes() > kTailleMinimaleBudget) return true;
  const enr_journal_ventes b = blanc_budget();
  // Blank records go in first because the three default zones are then written over records 50, 51
  // and 52.
  for (long n = 1; n <= kEnregistrementsBudget; ++n)
    if (!b.write(f, n)) {
      erreur = erreur_budget(f);
      return false;
    }
  const std::pair<const char*, const char*> defauts[] = {{"Achats", "ACHATS"}, {"Loyers", "LOYERS"},
                                                         {"Salaires", "SALAIRES"}};
  for (int i = 0; i < 3; ++i) {
    enr_journal_ventes z = b;
    z.libelle = defauts[i].first;
    z.reference = defauts[i].second;
    z.type = "0";
    if (!z.write(f, premiere_zone + i)) {
      erreur = erreur_budget(f);
      return false;
    }
  }
  return true;
}

Fenetre fenetre(recfile::File& f) {
  enr_journal_ventes r = enr_journal_ventes::read(f, 2);
  if (txt::trim(r.date).empty()) {
    r.date = "01-01-" + txt::zeros(dates::now().date.year, 4);
    r.write(f, 2);
  }
  Fenetre w;
  w[0] = txt::left(r.date, 10);
  // Each month is built from the one before, so a start of "01-11-2024" puts "01-01-2025" at index
  // 2.
  for (size_t i = 1; i < w.size(); ++i) w[i] = mois_suivant(w[i - 1]);
  return w;
}

bool choisit_debut(recfile::File& f, const std::string& mois_annee) {
  enr_journal_ventes r = enr_journal_ventes::read(f, 2);
  r.date = "01-" + mois_annee;
  return r.write(f, 2);
}

std::array<Zone, zones> lit_zones(const recfile::File& f) {
  std::array<Zone, zones> z;
  for (int n = 0; n < zones; ++n) {
    const enr_journal_ventes r = enr_journal_ventes::read(f, premiere_zone + n);
    // The reference is padded to 15 characters rather than trimmed: lit_montants and
    // ecrit_montants compare it, blanks included, with padded amount references.
    z[n] = {txt::trim(r.libelle), txt::pad_right(r.reference, 15), r.type, r.quantite};
  }
  return z;
}

Matrice lit_montants(const recfile::File& f, const Fenetre& w, const std::array<Zone, zones>& z) {
  Matrice m;
  // Clamping lets a damaged count still be read: a negative one gives no amounts, one that is too
  // large stops at the last record present.
  const long n = std::clamp(static_cast<long>(enr_journal_ventes::read(f, 1).num_ticket), 0L, montants_presents(f));
  for (long i = 0; i < n; ++i) {
    const enr_journal_ventes r = enr_journal_ventes::read(f, premier_montant + i);
    if (txt::trim(r.reference).empty()) continue;
    int mois = -1, zone = -1;
    for (int c = 0; c < 12 && mois < 0; ++c)
      if (w[c] == r.date) mois = c;
    const std::string ref = txt::pad_right(r.reference, 15);
    // The search stops at the first match, so when two zones share a reference the amount shows in
    // the first of them.
    for (int k = 0; k < zones && zone < 0; ++k)
      if (z[k].reference == ref) zone = k;
    if (mois >= 0 && zone >= 0) m[zone][mois] = money::text(r.montant, 0);
  }
  return m;
}

// Rebuilds the whole amount list in memory, kept records first and new cells after them, then
// writes it back from record 101. The zone references must be padded to 15 characters, as
// lit_zones returns them, or the old records of a cell would not be recognised and would stay
// beside the new ones.
bool ecrit_montants(recfile::File& f, const Fenetre& w, const std::array<Zone, zones>& z, const Matrice& m,
                    const std::array<bool, 12>& exclu, std::string& erreur, int attente_ms) {
  if (!f.is_open()) {
    erreur = "Le fichier du budget (" + std::string(nom) + ") n'est pas ouvert : rien n'a été enregistré.";
    return false;
  }
  // The lock object lives until the function returns, so the count, the old records and the
  // rewritten list all belong to one locked pass.
  const recfile::File::Lock verrou = f.lock(attente_ms);
  if (!verrou.owns()) {
    erreur = "Le fichier du budget (" + std::string(nom) + ") est occupé par un autre poste : rien n'a été enregistré.";
    return false;
  }
  // Checked once the lock is held, since the count may change before that. A count that passes
  // also keeps the loop over the old records inside the file.
  erreur = dommage(f);
  if (!erreur.empty()) return false;
  // A key is the 10-character date followed by the 15-character reference. These fixed widths keep
  // the two parts from running into each other.
  std::set<std::string> cles;
  for (int c = 0; c < 12; ++c)
    if (!exclu[c])
      for (const Zone& zone : z)
        if (!zone.vide()) cles.insert(w[c] + zone.reference);

  enr_journal_ventes tete = enr_journal_ventes::read(f, 1);
  const long ancien = tete.num_ticket;
  std::vector<std::string> garde;
  for (long i = 0; i < ancien; ++i) {
    const std::string r = f.read(premier_montant + i);
    const enr_journal_ventes e = enr_journal_ventes::decode(r);
    // The raw bytes are kept, not the decoded record, so a record that stays is written back
    // exactly as it was read.
    if (!cles.count(txt::pad_right(e.date, 10) + txt::pad_right(e.reference, 15))) garde.push_back(r);
  }
  for (int c = 0; c < 12; ++c) {
    if (exclu[c]) continue;
    for (int k = 0; k < zones; ++k) {
      const double v = txt::val(m[k][c]);
      // A cell of 0 gets no new record although its old one was dropped above; this is how
      // clearing a cell removes its amount.
      if (z[k].vide() || v == 0) continue;
      enr_journal_ventes e = tete;
      e.date = w[c];
      e.reference = z[k].reference;
      e.montant = v;
      garde.push_back(e.encode());
    }
  }
  for (size_t i = 0; i < garde.size(); ++i)
    if (!f.write(premier_montant + static_cast<long>(i), garde[i])) {
      erreur = erreur_budget(f);
      return false;
    }
  // The list may shrink. With 10 old records, 4 dropped and 3 added, 9 are written and the count
  // becomes 9; record 110 keeps its old bytes but is no longer read.
  tete.num_ticket = static_cast<int32_t>(garde.size());
  if (!tete.write(f, 1) || !f.flush()) {
    erreur = erreur_budget(f);
    return false;
  }
  return true;
}

bool ecrit_zones(recfile::File& f, const std::array<Zone, zones_editees>& z, std::string& erreur) {
  for (int n = 0; n < zones_editees; ++n) {
    // Reading the record first preserves the fields that a Zone does not carry.
    enr_journal_ventes r = enr_journal_ventes::read(f, premiere_zone + n);
    r.libelle = txt::left(z[n].nom, 40);
    r.reference = txt::left(z[n].reference, 15);
    r.type = txt::left(z[n].type, 1);
    r.quantite = z[n].coefficient;
    if (!r.write(f, premiere_zone + n)) {
      erreur = erreur_budget(f);
      return false;
    }
  }
  return true;
}

}  // namespace budget_fichier
