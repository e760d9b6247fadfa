/*
 * Computes the customer and postal-code statistics without touching the screen. recherche and
 * recherche_article read the journal once through a callback and gather sums per key in a
 * Resultat; table_clients and table_codes sort those sums and turn them into text rows. Both
 * searches must see lines in journal order, because a ticket's day and its credit mark come from
 * lines read before its total. Both tables end with exactly two extra rows, dashes then "Cumul",
 * which code filling the grid can count on. Villes supplies the town names from the content of the
 * postal-code file.
 */
#include "settings/statistiques/stat_clients.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "common/base/dates.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/journal_records.h"
#include "common/documents/parcours_tickets.h"
#include "common/documents/rapport_outils.h"

namespace stat_clients {

namespace {

constexpr int kRecordCodePostal = 80;
// The file must hold more than this many records to be used, so 501 is the first accepted count.
constexpr int kFichierCodesUtilisable = 500;

std::string tirets_stat() { return std::string(150, '-'); }

// An empty base gives an empty cell instead of a division by zero; 25 out of 200 gives 12.5.
std::string pourcent(double part, double base) {
  if (base == 0) return "";
  return rapport::montant(part * 100 / base);
}

// The "Cumul" row under the dash row.
void ajoute_cumul(Table& t, double chiffre, double tickets) {
  Rangee tirets;
  tirets.fill(tirets_stat());
  t.rangees.push_back(tirets);
  Rangee cumul;
  cumul[0] = "Cumul";
  cumul[2] = rapport::montant(chiffre);
  cumul[3] = rapport::montant(tickets);
  // Left blank without tickets, which also avoids dividing by zero.
  if (tickets != 0) cumul[4] = rapport::montant(chiffre / tickets);
  t.rangees.push_back(cumul);
}

// The code of a ticket total: the till's, else its customer's card's, else "00000".
std::string code_ticket(std::string_view total, const CodeClient& code_client) {
  const std::string code = code_postal(rec::get(total, &enr_journal_ventes::marques));
  // On a total line the quantity field carries the customer number, 0 or less meaning no customer
  // to look up.
  const auto client = static_cast<int32_t>(rec::get(total, &enr_journal_ventes::quantite));
  if (code != "00000" || client <= 0 || !code_client) return code;
  const std::string fiche = code_client(client);
  return fiche.empty() ? code : fiche;
}

// Room for the heading, the dash row and "Cumul" on top of the data, with a floor of 53 rows: 49
// elements give 53, 120 give 123.
int lignes_grille(size_t elements) { return elements < 50 ? 53 : static_cast<int>(elements) + 3; }

}  // namespace

std::string code_postal(std::string_view marques) {
  const size_t p = marques.find("#\\");
  if (p == std::string_view::npos) return "00000";
  // Skips the two marker characters and forces a width of 5, so codes used as keys share one form:
  // a text holding "#\69003" gives "69003".
  return txt::pad_right(txt::left(std::string(marques.substr(p + 2)), 5), 5);
}

std::string code_postal_fiche(std::string_view cp_ville) {
  const std::string t = txt::trim(std::string(cp_ville));
  if (t.empty()) return "";
  // Without a blank the whole text is the first word; "69003 LYON" gives "69003".
  return txt::pad_right(txt::left(t.substr(0, t.find(' ')), 5), 5);
}

Resultat recherche(Cle cle, long n, const std::function<std::string_view(long)>& ligne, const std::string& debut,
                   const std::string& fin, bool passage, const CodeClient& code_client) {
  Resultat r;
  const std::string cle_debut = dates::key(debut);
  const std::string cle_fin = dates::key(fin);
  // Maps each key to its position in r.cumuls. Positions stay valid while the vector grows, where
  // pointers would not.
  std::unordered_map<std::string, size_t> places;
  // Set by a credit payment line and kept until the ticket's total line is reached.
  bool credit = false;
  rapport::JourTickets jours;
  for (long i = 1; i <= n; ++i) {
    const std::string_view e = ligne(i);
    if (e.size() < enr_journal_ventes::size) continue;
    // A ticket counts on the day of its first line.
    const std::string date(jours.jour(rec::span(e, &enr_journal_ventes::date),
                                      rec::span(e, &enr_journal_ventes::libelle),
                                      rec::span(e, &enr_journal_ventes::type) == "T"));
    if (genre_sur_compte(
            genre_ligne(rec::span(e, &enr_journal_ventes::type), rec::span(e, &enr_journal_ventes::libelle), {})))
      credit = true;
    if (rec::span(e, &enr_journal_ventes::type) != "T") continue;
    if (credit) {
      // Cleared before the period is tested, so a credit ticket outside the period cannot cause
      // the next ticket to be dropped.
      credit = false;
      continue;
    }
    if (txt::trim(rec::get(e, &enr_journal_ventes::code)) == "SCA") continue;
    const std::string cle_date = dates::key(date);
    // A blank bound, or a date that is none, counts nothing.
    if (cle_debut.empty() || cle_fin.empty() || cle_date.empty() || cle_date < cle_debut || cle_date > cle_fin)
      continue;
    const double montant = rec::get(e, &enr_journal_ventes::montant);
    // Added before the walk-in test, so the period's turnover includes walk-in sales left out of
    // the table. With 60 from customers and 40 from walk-ins left out, the period holds 100 and
    // the table 60.
    r.chiffre_periode = rapport::arrondi(r.chiffre_periode + montant);
    Cumul nouveau;
    std::string cle_cumul;
    if (cle == Cle::client) {
      nouveau.client = static_cast<int32_t>(rec::get(e, &enr_journal_ventes::quantite));
      if (nouveau.client == 0 && !passage) continue;
      cle_cumul = std::to_string(nouveau.client);
    } else {
      nouveau.code = code_ticket(e, code_client);
      cle_cumul = nouveau.code;
    }
    // The size before insertion is the position the new key will take if it is pushed below.
    auto [it, neuf] = places.try_emplace(cle_cumul, r.cumuls.size());
    if (neuf) {
      // The 9990 first keys are accepted and the 9991st stops the pass. The sums are then partial,
      // so callers must test `trop` before using them.
      if (static_cast<int>(r.cumuls.size()) >= limite) {
        r.trop = true;
        return r;
      }
      r.cumuls.push_back(nouveau);
    }
    Cumul& c = r.cumuls[it->second];
    c.chiffre = rapport::arrondi(c.chiffre + montant);
    ++c.tickets;
    // Overwritten by each counted ticket, so it ends as the last one in journal order.
    c.dernier = date;
    r.chiffre_compte = rapport::arrondi(r.chiffre_compte + montant);
  }
  return r;
}

Resultat recherche_article(long n, const std::function<std::string_view(long)>& ligne, const std::string& debut,
                           const std::string& fin, const std::string& reference, const CodeClient& code_client) {
  Resultat r;
  const std::string cle_debut = dates::key(debut);
  const std::string cle_fin = dates::key(fin);
  // Padded to the width of the stored field, since the comparison below is on the full 15
  // characters.
  const std::string ref = txt::pad_right(reference, 15);
  std::unordered_map<std::string, size_t> places;
  rapport::JourTickets jours;
  for (long i = 1; i <= n; ++i) {
    std::string_view e = ligne(i);
    if (e.size() < enr_journal_ventes::size) continue;
    // A ticket counts on the day of its first line; one begun out of the period is passed over.
    const std::string cle_date =
        dates::key(jours.jour(rec::span(e, &enr_journal_ventes::date), rec::span(e, &enr_journal_ventes::libelle),
                              rec::span(e, &enr_journal_ventes::type) == "T"));
    // Moves on by one line only; the rest of the ticket carries the same first day, so it is
    // passed over line by line up to its total.
    if (cle_debut.empty() || cle_fin.empty() || cle_date.empty() || cle_date < cle_debut || cle_date > cle_fin)
      continue;
    double montant = 0, quantite = 0, exacte = 0;
    long j = i;
    // Starts on the ticket's first line, already read above, and runs to its total line while
    // adding up the lines of the wanted article.
    for (; j <= n; ++j) {
      e = ligne(j);
      if (e.size() < enr_journal_ventes::size || rec::span(e, &enr_journal_ventes::type) == "T") break;
      if (rec::get(e, &enr_journal_ventes::reference) != ref) continue;
      const double q = rec::get(e, &enr_journal_ventes::quantite);
      montant += rec::get(e, &enr_journal_ventes::montant);
      // Rounds after each line while `exacte` does not: three lines of 0.4 leave 0 here and 1.2
      // there. The first feeds the row of the code, the second the "Cumul" row.
      quantite = std::nearbyint(quantite + q);
      exacte += q;
    }
    // The journal's last ticket without its total line is not counted, nor in the totals.
    if (j > n) break;
    // Tells the day tracker that the ticket is closed, or the next one would inherit its day. When
    // j equals i, the call at the top of the loop has already done it.
    if (j > i) jours.jour(rec::span(e, &enr_journal_ventes::date), rec::span(e, &enr_journal_ventes::libelle), true);
    // Resumes after the total line, as the inner loop has consumed the ticket.
    i = j;
    r.chiffre_compte += montant;
    r.quantite += exacte;
    // Such a ticket gets no row and no ticket count, though its quantities have already joined
    // r.quantite.
    if (montant == 0) continue;
    const std::string code = code_ticket(e, code_client);
    auto [it, neuf] = places.try_emplace(code, r.cumuls.size());
    if (neuf) {
      if (static_cast<int>(r.cumuls.size()) >= limite) {
        r.trop = true;
        return r;
      }
      Cumul c;
      c.code = code;
      r.cumuls.push_back(c);
    }
    Cumul& c = r.cumuls[it->second];
    c.chiffre = rapport::arrondi(c.chiffre + montant);
    ++c.tickets;
    c.articles = std::nearbyint(c.articles + quantite);
  }
  // Makes the article's own turnover the base of the percentages in table_codes.
  r.chiffre_periode = r.chiffre_compte;
  return r;
}

Table table_clients(const Resultat& r, bool alphabetique, const std::string& categorie,
                    const std::function<Fiche(int32_t)>& fiche) {
  struct Element {
    // Points into r.cumuls, so the Resultat must stay unchanged while the table is built.
    const Cumul* cumul;
    Fiche fiche;
    std::string cle;
  };
  std::vector<Element> elements;
  for (const Cumul& c : r.cumuls) {
    Element e{&c, {}, {}};
    // Number 0 has no card and takes a fixed name; its sort key begins with "(", which puts it
    // ahead of names starting with a letter.
    if (c.client != 0) e.fiche = fiche(c.client);
    else e.fiche = {nom_passage, " ", ""};
    e.cle = c.client != 0 ? txt::lcase(txt::left(txt::pad_right(e.fiche.nom, 25), 25))
                          : txt::lcase(txt::pad_right("(Clients passage)", 25));
    elements.push_back(std::move(e));
  }
  std::stable_sort(elements.begin(), elements.end(), [alphabetique](const Element& a, const Element& b) {
    if (alphabetique) {
      if (a.cle != b.cle) return a.cle < b.cle;
    } else {
      // Compares whole units: 120.40 and 119.60 both round to 120, so the lower customer number
      // comes first.
      const double x = std::round(a.cumul->chiffre), y = std::round(b.cumul->chiffre);
      if (x != y) return x > y;
    }
    return a.cumul->client < b.cumul->client;
  });
  Table t;
  // Sized before the category filter, so a filtered table may leave empty rows at the bottom.
  t.lignes_grille = lignes_grille(elements.size());
  double chiffre = 0, tickets = 0;
  for (const Element& e : elements) {
    if (!categorie.empty() && txt::pad_right(e.fiche.categorie, 15) != txt::pad_right(categorie, 15)) continue;
    // Walk-in sales belong to no category and vanish as soon as one is chosen.
    if (!categorie.empty() && e.cumul->client == 0) continue;
    const Cumul& c = *e.cumul;
    Rangee l;
    l[0] = txt::trim(e.fiche.nom) + " " + txt::trim(e.fiche.ville);
    l[1] = txt::trim(e.fiche.categorie);
    l[2] = rapport::montant(c.chiffre);
    // Reads the rounded amount back, so the average, the shares and "Cumul" follow from the figure
    // displayed.
    const double montant = txt::val(l[2]);
    l[3] = std::to_string(c.tickets);
    l[4] = c.tickets ? rapport::montant(montant / c.tickets) : "";
    l[5] = c.dernier;
    // Two bases: the tickets in the table, then all those of the period. An amount of 30 with
    // bases 60 and 100 gives 50 % and 30 %. A chosen category does not narrow either base.
    const std::string pc = pourcent(montant, r.chiffre_compte);
    l[6] = pc.empty() ? "" : pc + " %";
    const std::string pt = pourcent(montant, r.chiffre_periode);
    l[7] = pt.empty() ? "" : pt + " %";
    chiffre += montant;
    tickets += c.tickets;
    t.rangees.push_back(l);
  }
  ajoute_cumul(t, chiffre, tickets);
  return t;
}

Table table_codes(const Resultat& r, const std::function<std::string(const std::string&)>& villes,
                  bool par_article) {
  std::vector<const Cumul*> v;
  for (const Cumul& c : r.cumuls) v.push_back(&c);
  // The same whole-unit ranking as for customers, with the code deciding between equals.
  std::stable_sort(v.begin(), v.end(), [](const Cumul* a, const Cumul* b) {
    const double x = std::round(a->chiffre), y = std::round(b->chiffre);
    if (x != y) return x > y;
    return txt::lcase(a->code) < txt::lcase(b->code);
  });
  Table t;
  t.lignes_grille = lignes_grille(v.size());
  double chiffre = 0, tickets = 0;
  for (const Cumul* c : v) {
    Rangee l;
    l[0] = villes(c->code);
    l[1] = c->code;
    l[2] = rapport::montant(c->chiffre);
    const double montant = txt::val(l[2]);
    l[3] = std::to_string(c->tickets);
    if (par_article) l[4] = rapport::fixe(c->articles, 0);
    else l[4] = c->tickets ? rapport::montant(montant / c->tickets) : "";
    const std::string p = pourcent(montant, r.chiffre_periode);
    l[5] = p.empty() ? "" : p + " %  ";
    chiffre += montant;
    tickets += c->tickets;
    t.rangees.push_back(l);
  }
  if (!par_article) {
    ajoute_cumul(t, chiffre, tickets);
    return t;
  }
  // The article table has its own closing rows: counts without decimals, and the unrounded
  // quantity total where the other table shows an average.
  Rangee tirets;
  tirets.fill(std::string(200, '-'));
  t.rangees.push_back(tirets);
  Rangee cumul;
  cumul[0] = "Cumul";
  cumul[2] = rapport::montant(chiffre);
  cumul[3] = rapport::fixe(tickets, 0);
  cumul[4] = rapport::fixe(r.quantite, 0);
  t.rangees.push_back(cumul);
  return t;
}

Villes::Villes(const std::string& contenu) {
  // Rounds the record count to the nearest whole, so a last record slightly short of 80 bytes
  // still counts.
  const long n = std::lround(static_cast<double>(contenu.size()) / kRecordCodePostal);
  utilisable_ = n > kFichierCodesUtilisable;
  if (!utilisable_) return;
  for (long k = 2; k <= n; ++k) {
    const size_t debut = static_cast<size_t>(k - 1) * kRecordCodePostal;
    if (debut >= contenu.size()) break;
    const std::string r = contenu.substr(debut, kRecordCodePostal);
    // Towns sharing a code are appended to one another, each followed by " /": two towns A and B
    // give "A /B /", whose final mark is removed in pour.
    index_[txt::left(r, 5)] += txt::trim(txt::mid(r, 6, 25)) + " /";
  }
}

std::string Villes::pour(const std::string& code) const {
  if (!utilisable_) return "Code postal : " + code;
  const auto it = index_.find(code);
  std::string v = it != index_.end() ? it->second : "";
  if (txt::right(v, 2) == " /") v = txt::left(v, txt::len(v) - 2);
  // Covers both an unknown code and one whose town is blank in the file.
  return txt::trim(v).empty() ? "Non classés" : v;
}

}  // namespace stat_clients
