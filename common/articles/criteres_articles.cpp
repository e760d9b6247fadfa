/*
 * Turns a set of options and criteria into the ordered article numbers of a list, and keeps that
 * set in the station's parameter records. liste picks one of two scans of the article file: a
 * forward one through Filtre, or a backward one that stops at 50 live entries. Both read entry k
 * from record k + 1, drop what jamais_liste rejects and sort through dans_l_ordre on a key built
 * for that scan. The last pick has its own record, read and written apart from the options and
 * criteria.
 */
#include "common/articles/criteres_articles.h"

#include <algorithm>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/gesart.h"
#include "common/stores/CAISSE.h"
#include "common/stores/m_switchi.h"

namespace criteres_articles {

namespace {

constexpr int kFicheOptions = 33;
constexpr int kFicheCriteres = 34;  // slots 0 to 4 in records 34 to 38
// Slot 5 cannot follow the others: kFicheCriteres + 5 would be 39, the record of the last pick.
constexpr int kFicheDerniers = 795;
constexpr int kFicheDernierChoix = 39;
constexpr int kLongueurFiche = 20;
// Digits 1 to 7 give the same options as a new Memoire, with the stock option off; lit_memoire
// does not read the eighth.
constexpr const char* kOptionsNeuves = "{11111101";

struct Travail {
  std::string cle;
  int32_t article;
};

// The entries of the file that its header counts and that are whole.
int32_t nombre_entrees(recfile::File& f) {
  const int32_t n = std::max<int32_t>(0, g.nb_articles);
  // Record 1 is the header, hence count() - 1. If the header announces 120 entries and the file
  // holds 100 records, 99 are scanned.
  return static_cast<int32_t>(std::min<long>(n, std::max<long>(0, f.count() - 1)));
}

// Sorted as the work list of the screen keeps its items: by text, case ignored, a later equal
// after the earlier ones.
std::vector<int32_t> dans_l_ordre(std::vector<Travail>& v) {
  for (Travail& t : v) t.cle = txt::lcase(t.cle);
  // The stable sort is what keeps equal keys in the order they were scanned.
  std::stable_sort(v.begin(), v.end(), [](const Travail& a, const Travail& b) { return a.cle < b.cle; });
  std::vector<int32_t> numeros;
  numeros.reserve(v.size());
  for (const Travail& t : v) numeros.push_back(t.article);
  return numeros;
}

// The criteria as the listing compares them.
struct Filtre {
  explicit Filtre(const Memoire& m)
      : o(m.options),
        fournisseur(m.criteres[Critere::fournisseur]),
        famille(txt::trim(m.criteres[Critere::famille])),
        recherche(txt::trim(m.criteres[Critere::recherche])),
        categorie(txt::trim(m.criteres[Critere::categorie])) {
    // Padded to the width of the stored field, because retient compares whole fixed-width slices:
    // a shorter name would never be equal to its 20 characters.
    if (!fournisseur.empty()) fournisseur = txt::left(txt::pad_right(fournisseur, 20), 20);
    if (!categorie.empty()) categorie = txt::left(txt::pad_right(m.criteres[Critere::categorie], 15), 15);
  }

  bool retient(const enr_article& a) const {
    const std::string& z = a.zone_infos;
    const std::string type = lit_sous_champ(z, infos_article::type_fiche);
    if (!o[Option::articles] && type == "1") return false;
    // An empty type counts as 0, so an entry without one is treated as a service. A type that is
    // neither "1" nor 0 passes both tests.
    if (!o[Option::prestations] && txt::val(type) == 0) return false;
    // The supplier is read from characters 20 to 39 of the zone; the padding lets a short zone
    // give blanks there.
    if (!fournisseur.empty() && txt::mid(txt::pad_right(z, 101), 20, 20) != fournisseur) return false;
    if (!famille.empty() && txt::left(a.code_famille, 1) != famille) return false;
    // Only the entry's text is put in upper case, so a search text containing lower-case letters
    // would find nothing. Cutting the designation to 40 characters puts the alpha code from
    // character 41 on.
    if (!recherche.empty() &&
        txt::instr(txt::ucase(txt::left(txt::pad_right(a.designation, 40), 40) +
                              lit_sous_champ(z, infos_article::code_alpha)),
                   recherche) == 0)
      return false;
    if (!categorie.empty() && lit_sous_champ(z, infos_article::categorie) != categorie) return false;
    if (o[Option::stock_seul] && lit_sous_champ(z, infos_article::mode_stock) == "1") return false;
    return true;
  }

  Options o;
  std::string fournisseur, famille, recherche, categorie;
};

Liste liste_criteres(const Memoire& m) {
  Liste l;
  recfile::File& f = gesart::fichier_articles();
  const Filtre filtre(m);
  std::vector<Travail> v;
  const int32_t n = nombre_entrees(f);
  for (int32_t k = 1; k <= n; ++k) {
    const enr_article a = enr_article::read(f, k + 1);
    if (jamais_liste(a) || !filtre.retient(a)) continue;
    // Tested after the filter, so exactly 15000 matches are not reported as truncated; the next
    // match sets the flag. The cut comes before the sort: a truncated list holds the first matches
    // of the file, not the first of the alphabet.
    if (static_cast<int>(v.size()) >= limite_lignes) {
      l.tronquee = true;
      break;
    }
    v.push_back({txt::trim(a.designation), k});
  }
  l.articles = dans_l_ordre(v);
  return l;
}

Liste derniers_crees() {
  recfile::File& f = gesart::fichier_articles();
  std::vector<Travail> v;
  for (int32_t k = nombre_entrees(f); k >= 1 && static_cast<int>(v.size()) < nombre_derniers; --k) {
    const enr_article a = enr_article::read(f, k + 1);
    if (jamais_liste(a)) continue;
    // The key falls as k rises, so the ascending sort puts the newest first: entry 1200 gives
    // "098800" and entry 1199 "098801".
    v.push_back({txt::zeros(100000 - k, 6) + " " + txt::trim(a.designation), k});
  }
  Liste l;
  l.articles = dans_l_ordre(v);
  return l;
}

}  // namespace

Memoire lit_memoire() {
  Memoire m;
  std::string options = CAISSE::lit_parametre_local(kFicheOptions);
  if (!txt::starts_with(options, "{")) options = kOptionsNeuves;
  for (int i = 0; i < nombre_options; ++i) m.options[size_t(i)] = txt::val(txt::mid(options, i + 2, 1)) != 0;
  for (int c = 0; c < nombre_criteres; ++c) {
    const std::string r = CAISSE::lit_parametre_local(c == Critere::derniers ? kFicheDerniers : kFicheCriteres + c);
    // The text is kept with its padding; Filtre trims or pads it as each comparison needs.
    if (!txt::trim(r).empty()) m.criteres[size_t(c)] = r;
  }
  return m;
}

bool sauve_memoire(const Memoire& m) {
  std::string options = txt::pad_right(CAISSE::lit_parametre_local(kFicheOptions), kLongueurFiche);
  std::string marque = "{";
  for (bool o : m.options) marque += o ? "1" : "0";
  // The mark is eight characters long, so what the record holds from character 9 on is carried
  // over; the default options give "{1111110".
  options = marque + txt::mid(options, txt::len(marque) + 1);
  bool ok = CAISSE::ecrit_parametre_local(kFicheOptions, options);
  for (int c = 0; c < nombre_criteres; ++c) {
    const int fiche = c == Critere::derniers ? kFicheDerniers : kFicheCriteres + c;
    // The write stands before "&& ok" so that a failure does not stop the remaining slots from
    // being written.
    ok = CAISSE::ecrit_parametre_local(fiche, txt::left(txt::pad_right(m.criteres[size_t(c)], kLongueurFiche),
                                                        kLongueurFiche)) && ok;
  }
  return ok;
}

DernierChoix lit_dernier_choix() {
  const std::string r = CAISSE::lit_parametre_local(kFicheDernierChoix);
  // Row 12 and article 345 are stored as "12|" padded to 9 characters, then "345". A blank record
  // gives row 0 and article 0, not the struct's default row of 1.
  return {static_cast<int>(txt::val(r)), static_cast<int32_t>(txt::val(txt::mid(r, 10)))};
}

bool ecrit_dernier_choix(int ligne_haut, const std::string& reponse) {
  const std::string haut = txt::pad_right(std::to_string(ligne_haut) + "|", 9);
  return CAISSE::ecrit_parametre_local(kFicheDernierChoix,
                                       txt::left(txt::pad_right(txt::left(haut, 9) + reponse, kLongueurFiche),
                                                 kLongueurFiche));
}

bool jamais_liste(const enr_article& a) {
  if (txt::starts_with(a.designation, "(NUL)") || a.code_famille == "XX") return true;
  return m_switchi::lit_switch(58) != 0 && txt::instr(a.designation, "(ND)") > 0;
}

Liste liste(const Memoire& m) {
  // This slot takes precedence: the other criteria and the options are then ignored.
  if (txt::trim(m.criteres[Critere::derniers]) == "XX") return derniers_crees();
  return liste_criteres(m);
}

}  // namespace criteres_articles
