/*
 * Turns the order files into display rows, then sorts, narrows and splits those rows in memory.
 * lit_commandes does the reading and fixes the layout of each column text; the sort, the filters
 * and the two key functions rely on that layout and don't go back to the files. numero_cherche
 * supplies the number lit_commandes takes, where -1 means no restriction.
 */
#include "till/held_tickets/commad_liste.h"

#include <algorithm>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/orders/comma_nouv.h"
#include "common/orders/commandes_ouvertes.h"

namespace commad_liste {

namespace {

constexpr const char* kCrlfCommad = "\r\n";

using EnregistrementCommad = commandes_ouvertes::Enregistrement;
using commandes_ouvertes::lit_enregistrement;

void enleve_dernier_saut_commad(std::string& s) {
  if (!txt::trim(s).empty() && s.ends_with(kCrlfCommad)) s.resize(s.size() - 2);
}

// Removes the rows with a name that `garde` refuses.
template <class F>
void filtre_commad(std::vector<Rangee>& rangees, F garde) {
  std::erase_if(rangees, [&](const Rangee& r) { return !txt::trim(r.col[1]).empty() && !garde(r); });
}

}  // namespace

long numero_cherche(const std::string& titre_dialogue) {
  // The six blanks keep characters 12 to 17 within the text when the code is short.
  // "#RECH#ABCDE000123" gives 123.
  const std::string t = titre_dialogue + "      ";
  if (!txt::starts_with(t, "#RECH#")) return -1;
  return static_cast<long>(txt::val(txt::mid(t, 12, 6)));
}

std::vector<Rangee> lit_commandes(long numero, std::vector<std::string>* erreurs) {
  std::vector<Rangee> rangees;
  commandes_ouvertes::pour_chaque_fichier([&](const recfile::File& f, long n, const std::string& nom) {
    for (long i = 1; i <= n; ++i) {
      EnregistrementCommad e = lit_enregistrement(f, i + 1);
      // The lines of an order left out here need no skipping of their own: the test for "E" below
      // passes over them.
      if (e.type == "-" || (numero != -1 && e.numero != numero)) continue;
      if (e.type != "E") continue;
      Rangee r;
      // The ":" lands on character 16, which is why fichier_de reads from 17.
      r.col[7] = txt::pad_right(e.cle, 15) + ":" + nom;
      std::string nom_client, detail, prix;
      while (i + 1 <= n) {
        // Looks one record ahead and moves `i` only for a record that belongs to the order. The
        // closing "F" is left to the outer loop, which ignores it.
        const EnregistrementCommad s = lit_enregistrement(f, i + 2);
        if (s.type == "F") break;
        ++i;
        if (s.type == "-") continue;
        const std::string tag = txt::left(s.texte, 7);
        const std::string valeur = txt::trim(txt::mid(s.texte, 8));
        if (tag == "#carte:") {
          r.col[8] = s.texte;
        } else if (tag == "#nom  :") {
          nom_client = valeur;
        } else if (tag == "#adres:" || tag == "#adre2:" || tag == "#ville:") {
          nom_client += kCrlfCommad + valeur;
        } else if (tag == "#numti:") {
          r.col[0] = txt::mid(s.cle, 3, 6);
        } else if (tag == "#livra:") {
          // Goes in front of what "#refco:" wrote, so it survives only when it comes after that
          // line, which overwrites both columns.
          r.col[0] = valeur + kCrlfCommad + r.col[0];
          if (txt::len(valeur) == 10)
            r.col[10] = txt::mid(valeur, 9, 2) + txt::mid(valeur, 4, 2) + txt::mid(valeur, 1, 2);
          else
            r.col[10] += valeur;
        } else if (tag == "#refco:") {
          r.col[0] = "N° " + std::to_string(static_cast<long>(txt::val(txt::mid(s.texte, 8, 6)))) + kCrlfCommad +
                     txt::mid(s.texte, 18, 6) + txt::mid(s.texte, 26, 2);
          // Year, month, day, so that comparing texts follows the dates: "05-03-2024" gives
          // "240305".
          r.col[10] = txt::mid(s.texte, 26, 2) + txt::mid(s.texte, 21, 2) + txt::mid(s.texte, 18, 2);
        } else if (tag == "#total:") {
          r.col[4] = valeur + " ";
        } else if (s.type == "L" && txt::instr(s.texte, "{NO}") == 0) {
          detail += txt::left(s.texte, 20) + kCrlfCommad;
          prix += txt::mid(s.texte, 22, 8) + " " + kCrlfCommad;
          // The first two lines fit the starting height. Six lines give 500 + 4 x 300 = 1700; five
          // give 1400, raised to 1500 below.
          if (r.lignes >= 2) r.hauteur += 300;
          ++r.lignes;
        }
      }
      if (r.hauteur < 1500) r.hauteur = 1500;
      enleve_dernier_saut_commad(detail);
      enleve_dernier_saut_commad(prix);
      r.col[1] = nom_client;
      r.col[2] = detail;
      r.col[3] = prix;
      rangees.push_back(std::move(r));
    }
  }, erreurs);
  return rangees;
}

void trie(std::vector<Rangee>& rangees, bool inverse) {
  if (rangees.size() >= 500) return;
  // Stable, so orders with the same key stay in file order in both directions.
  std::stable_sort(rangees.begin(), rangees.end(), [inverse](const Rangee& a, const Rangee& b) {
    return inverse ? a.col[10] > b.col[10] : a.col[10] < b.col[10];
  });
}

void filtre_client(std::vector<Rangee>& rangees, const std::string& filtre) {
  if (filtre.empty()) return;
  filtre_commad(rangees, [&](const Rangee& r) { return r.col[8] == filtre; });
}

void filtre_recherche(std::vector<Rangee>& rangees, const std::string& recherche) {
  const std::string cherche = txt::ucase(txt::trim(recherche));
  if (cherche.empty()) return;
  filtre_commad(rangees, [&](const Rangee& r) {
    return txt::instr(txt::ucase(r.col[1] + r.col[0] + r.col[2]), cherche) > 0;
  });
}

std::string cle_de(const Rangee& r) { return txt::trim(txt::left(r.col[7], 15)); }
std::string fichier_de(const Rangee& r) { return txt::mid(r.col[7], 17); }

}  // namespace commad_liste
