/*
 * Turns an article, a price and a set of settings into the text of each numbered zone of a label.
 * lit_article or article_sans_fiche supplies the article, reglages_courants copies the currency,
 * rates, family names and date, and prix_etiquette finds the price of a tariff level; valeur then
 * combines them, one zone per call. Many fields are cut from fixed positions, counted from 1, in
 * two text zones of the article. code_barre stands apart and needs just a reference and a prefix.
 */
#include "till/article_tools/valeurs_plaque.h"

#include "common/documents/CBEAN13.h"

#include <algorithm>
#include <cmath>

#include "common/articles/modiutarffi.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/bbignote.h"
#include "common/datafiles/gesart.h"
#include "common/keypads/calculatrice.h"
#include "common/stores/CAIS_INI.h"

namespace valeurs_plaque {

namespace {

// Both bounds are included, so 85 to 99 takes 15 characters. The result is trimmed, hence a blank
// field reads as empty.
std::string sous_champ_infos(const ArticlePlaque& a, int debut, int fin) {
  return txt::trim(txt::mid(a.fiche.zone_infos, debut, fin - debut + 1));
}
std::string complement(const ArticlePlaque& a, int debut, int fin) {
  return txt::trim(txt::mid(a.ext.zone_complement, debut, fin - debut + 1));
}

// The family index of the article's code ("A" = 0 ... "T" = 19), -1 outside.
int famille(const ArticlePlaque& a) {
  // Only the first character counts: "C2" gives 2, while "c" and "X" lie beyond 19 and give -1.
  const std::string code = txt::trim(a.fiche.code_famille);
  if (code.empty()) return -1;
  const int n = static_cast<unsigned char>(code[0]) - 'A';
  return n >= 0 && n < 20 ? n : -1;
}

double taux(const ArticlePlaque& a, const Reglages& r) {
  const int n = famille(a);
  // Index -1 must not reach the table, so an article outside the twenty families takes the first
  // rate.
  return r.taux[n < 0 ? 0 : n];
}

// Zone 23: the words of the designation that fit on the first line, the rest in `suite`.
std::string premiere_ligne(const std::string& designation, const Mesure& m, std::string& suite) {
  // The added blank ends the last word, so instr finds a separator on every pass.
  std::string reste = txt::trim(designation) + " ";
  std::string ligne;
  while (!txt::trim(reste).empty()) {
    const int blanc = txt::instr(reste, " ");
    const std::string mot = txt::left(reste, blanc - 1);
    const std::string candidat = ligne.empty() ? mot : ligne + " " + mot;
    // The whole candidate line is measured, and reaching the limit already counts as too wide. The
    // overflowing word opens suite; a first word too wide by itself gives an empty line and sends
    // everything to suite. Without a measuring function the designation stays on one line.
    if (m.largeur && m.largeur(candidat) >= m.limite) {
      suite = reste;
      return ligne;
    }
    ligne = candidat;
    reste = txt::trim(txt::mid(reste, blanc + 1)) + " ";
  }
  suite = " ";
  return ligne;
}

}  // namespace

// Article n sits in record n + 1 of both files. Notes are optional: when their file cannot be
// opened or the link leads past its end, the article is still returned, without them.
std::optional<ArticlePlaque> lit_article(int32_t numero, bool avec_notes) {
  if (numero < 1 || !gesart::article_complet(numero)) return std::nullopt;
  ArticlePlaque a;
  a.numero = numero;
  a.fiche = enr_article::read(gesart::fichier_articles(), numero + 1);
  a.ext = enr_article_ext::read(gesart::fichier_articles_ext(), numero + 1);
  const int32_t lien = a.fiche.no_memo_notes;
  if (avec_notes && lien > 0)
    etapes::etape([&] {
      // A notes file made ready by this opening holds no note: the record is then past its end.
      if (!bbignote::ouvre_notes_articles()) return;
      recfile::File& f = bbignote::fichier_notes_articles();
      if (lien + 1 <= f.count()) a.notes = enr_memo_long::decode(f.read(lien + 1)).texte;
    });
  return a;
}

// Family "X" is outside A to T, so such an article gets no family name and the first tax rate. The
// blank zones are long enough for the highest positions valeur reads, 99 and 229.
ArticlePlaque article_sans_fiche(const std::string& texte) {
  ArticlePlaque a;
  a.fiche.reference = txt::left(texte, 15);
  a.fiche.designation = "Code Barre";
  a.fiche.code_famille = "X";
  a.fiche.zone_infos = std::string(101, ' ');
  a.ext.zone_complement = std::string(450, ' ');
  return a;
}

Reglages reglages_courants() {
  Reglages r;
  r.format_montant = g.format_montant;
  r.symbole = g.devise_libelle;
  r.nom_devise = g.devise_nom;
  // Parameters 100 to 119 hold the names of families A to T: index 2, parameter 102, is C.
  for (int i = 0; i < 20; ++i) etapes::etape([&] { r.familles[i] = txt::trim(CAIS_INI::lit_parametre(100 + i)); });
  r.taux = g.tab_taux_tva;
  r.aujourdhui = dates::now().date;
  return r;
}

// prix comes from the caller and may differ from the card's sale price; the amounts computed below
// follow it. Only zone 23 writes suite and only zone 31 reads argument.
std::string valeur(int zone, const std::string& argument, const ArticlePlaque& a, double prix, const Reglages& r,
                   const Mesure& m, std::string& suite) {
  const std::string fmt = r.format_montant;
  const std::string texte_prix = formate_montant(prix, fmt);
  const std::string unite = complement(a, 201, 209);
  const int n = famille(a);
  const std::string nom_famille = n < 0 ? "" : r.familles[n];
  switch (zone) {
    case 1: return txt::trim(a.fiche.reference);
    case 2: return txt::trim(a.fiche.designation);
    case 3: {
      // An article without its own alphanumeric reference is labelled with its main reference.
      const std::string alpha = sous_champ_infos(a, 85, 99);
      return alpha.empty() ? txt::trim(a.fiche.reference) : alpha;
    }
    case 4: return texte_prix;
    case 5: return texte_prix + " " + r.symbole + (unite.empty() ? "" : "/" + unite);
    case 6: return sous_champ_infos(a, 20, 59);
    case 7: return sous_champ_infos(a, 70, 84);
    case 8: return txt::trim(a.fiche.code_famille);
    case 9: return nom_famille;
    case 10: return n < 0 ? "" : txt::left(txt::trim(a.fiche.code_famille), 1) + " : " + nom_famille;
    case 11: return texte_prix + " " + r.symbole;
    case 12: return sous_champ_infos(a, 60, 69);
    case 13: return unite;
    case 14: return complement(a, 220, 229) + " " + r.symbole + "/" + unite;
    case 15: {
      // A blank field reads as 0 and prints nothing, which also avoids the division. A price of 6
      // with 1.5 in the field gives 4.
      const double v = txt::val(complement(a, 220, 229));
      return v == 0 ? "" : formate_montant(prix / v, fmt) + " " + unite;
    }
    case 16: case 17: case 18: case 19: case 20: {
      // Zone 18 gives k = 3, so positions 61 to 90.
      const int k = zone - 15;
      return complement(a, 30 * (k - 1) + 1, 30 * k);
    }
    // Takes the tax out of a price that includes it: 120 at 20 % gives 100.
    case 21: return formate_montant(prix / (1 + taux(a, r) / 100), fmt) + " " + r.symbole;
    case 22: return formate_montant(taux(a, r), "0.00") + " %";
    case 23: return premiere_ligne(a.fiche.designation, m, suite);
    case 24: {
      // The divisor is the number after the parenthesis: "6(0.75)" with a price of 3 gives 4 per
      // unit.
      const std::string brut = txt::mid(a.ext.zone_complement, 220, 10);
      const int parenthese = txt::instr(brut, "(");
      if (parenthese == 0) return "";
      const double q = txt::val(txt::mid(brut, parenthese + 1));
      return q == 0 ? txt::trim(brut) : formate_montant(prix / q, fmt) + " " + r.symbole + "/" + unite;
    }
    case 25: case 26: case 27: case 28: case 29: {
      // Notes are cut every 40 characters whatever the words: zone 26 gives characters 41 to 80.
      const int k = zone - 24;
      return txt::trim(txt::mid(a.notes, 40 * (k - 1) + 1, 40));
    }
    case 30: return dates::format(r.aujourdhui);
    case 31: {
      const int crochet = txt::instr(argument, "[");
      // The number after the bracket is a count of days: "[30" gives the date 30 days from today,
      // and no bracket gives today.
      const double jours = crochet == 0 ? 0 : txt::val(txt::mid(argument, crochet + 1));
      return dates::format(dates::add_days(r.aujourdhui, std::lround(jours)));
    }
    case 32: return complement(a, 210, 219);
    case 33: {
      const double p = txt::val(complement(a, 210, 219));
      return p == 0 ? "" : formate_montant(prix / p, fmt);
    }
    case 34: return texte_prix + " " + r.nom_devise;
    default: return "";
  }
}

double prix_etiquette(const enr_article& a, const std::string& niveau) {
  const std::string cherche = txt::trim(txt::left(niveau, 11));
  if (g.multi_tarif == 0 || cherche.empty() || a.premier_tarif <= 0) return a.prix_vente;
  // The sale price is set first as the fallback and stays if the tariff file does not open or no
  // level matches.
  double prix = a.prix_vente;
  etapes::etape([&] {
    if (!modiutarffi::ouvre_tarifs_articles()) return;
    for (const enr_tarif_article& t : modiutarffi::chaine(a.premier_tarif)) {
      const std::string nom = txt::trim(modiutarffi::nom_niveau(t));
      // Unnamed entries and those with the quantity mark are passed over, even if niveau holds
      // that mark.
      if (nom.empty() || nom == modiutarffi::marque_quantite) continue;
      if (nom == cherche) {
        prix = t.prix;
        // The first match in the chain wins; this return ends the step, not the function.
        return;
      }
    }
  });
  return prix;
}

std::string code_barre(const std::string& reference, const std::string& prefixe) {
  const std::string r = txt::trim(reference);
  if (r.empty() || !std::all_of(r.begin(), r.end(), [](unsigned char c) { return c >= '0' && c <= '9'; })) return "";
  // Reference 4521 gives the prefix, then 00004521, then 0. From seven digits on, CBEAN13 makes
  // the code and the prefix is not used.
  if (txt::len(r) < 7) return prefixe + txt::right("00000000" + std::to_string(std::lround(txt::val(r))), 8) + "0";
  return CBEAN13::code_etiquette(r);
}

}  // namespace valeurs_plaque
