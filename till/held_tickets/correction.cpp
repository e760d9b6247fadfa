/*
 * Edits ticket lines as fixed-column text and works out the totals that follow from them. The line
 * functions take one line and return a changed copy, writing fields through place_correction so
 * that the other columns stay put. Amounts are read back from characters 21 to 29, sign included,
 * so the text itself is the only store of a line's value. The list functions work on the whole
 * hand-over list, where "#okpli:" separates header tags from ticket lines. The VAT recap goes
 * through the shared fields of `g`, which recapitule_tva overwrites.
 */
#include "till/held_tickets/correction.h"

#include <cstdio>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/keypads/calculatrice.h"
#include "common/tillservices/CAISSE_services.h"
#include "till/held_tickets/attente.h"

namespace correction {

namespace {

// `ligne` with characters from `debut` (from 1) replaced by `texte`, blank-padded when short.
std::string place_correction(const std::string& ligne, int debut, std::string_view texte) {
  std::string l = ligne;
  if (txt::len(l) < debut - 1) l = txt::pad_right(l, debut - 1);
  // As many characters drop out as go in, so the fields after the replaced one keep their
  // positions.
  return txt::left(l, debut - 1) + std::string(texte) + txt::mid(l, debut + txt::len(texte));
}

// The text after `jeton` in `ligne`, "" when absent.
std::string apres_correction(std::string_view ligne, std::string_view jeton) {
  const int p = txt::instr(ligne, jeton);
  return p == 0 ? std::string() : txt::mid(ligne, p + txt::len(jeton));
}

// Reading this text back with txt::val is also how remise_ligne and exonere_ligne round to the
// till's amount format.
std::string montant_correction(double v) { return formate_montant(v, g.format_montant); }

}  // namespace

// Lines starting with "#" pass, header tags included; rangs_affiches keeps those out by waiting
// for "#okpli:".
bool ligne_affichee(std::string_view ligne) {
  return !ligne.empty() && !txt::starts_with(ligne, "(") && !txt::starts_with(ligne, "--") &&
         txt::instr(ligne, "{NO}") == 0;
}

std::string numero_ticket(std::string_view ligne_numti) { return txt::pad_right(txt::mid(ligne_numti, 26, 5), 5); }

std::optional<std::string> change_montant(const std::string& ligne, std::string_view reponse, bool& invalide) {
  // Cleared first, so that a blank answer and a wrong one, both nullopt, can be told apart.
  invalide = false;
  if (txt::trim(reponse).empty()) return std::nullopt;
  const std::optional<double> saisi = txt::nombre_saisi(reponse);
  if (!saisi) {
    invalide = true;
    return std::nullopt;
  }
  const double p = *saisi;
  std::string l = place_correction(ligne, 21, p < 0 ? "-" : "+");
  // The sign has its own column, so the amount is written without it, right-aligned on 8
  // characters.
  l = place_correction(l, 22, txt::right("        " + montant_correction(p < 0 ? -p : p), 8));
  double d = 1;
  const int u = txt::instr(l, "#U");
  const int q = txt::instr(l, "#Q");
  // The text between "#U" and "#Q" is replaced whole, hence the order required. A new amount of
  // 12.00 with "#Q3" gives "#U4.00 #Q3" in a two-decimal format.
  if (txt::instr(l, "#R") > 0 && u > 0 && q > u) {
    d = txt::val(apres_correction(l, "#Q"));
    if (d == 0) d = 1;
    l = txt::left(l, u - 1) + "#U" + montant_correction(p / d) + " " + txt::mid(l, q);
  }
  const int a = txt::instr(l, "~A~?P?");
  if (a > 0) {
    if (txt::instr(l, " x ") > 0) {
      // The quantity written in the detail takes over from the one of "#Q"; without " x " the
      // earlier `d` stays, 1 by default.
      d = txt::val(apres_correction(l, " x "));
      if (d == 0) d = 1;
    }
    // Starts after the 6 characters of "~A~?P?" so as to find the closing "~" and not one of the
    // opening tag.
    const int fin = txt::instr(l, "~", a + 6);
    if (fin > 0) {
      char qte[32];
      std::snprintf(qte, sizeof qte, "%.3f", d);
      l = txt::left(l, a - 1) + "~A~?P?(" + montant_correction(p / d) + " x " + qte + ")~" + txt::mid(l, fin + 1);
    }
  }
  return l;
}

std::optional<std::string> change_libelle(const std::string& ligne, std::string_view reponse, std::string& affiche) {
  if (txt::trim(reponse).empty()) return std::nullopt;
  std::string texte(reponse);
  affiche = CAISSE::nettoie_libelle(texte);
  // Padding to 20 wipes out the whole old label. `affiche` keeps the cleaned text uncut.
  return place_correction(ligne, 1, txt::pad_right(txt::left(txt::trim(affiche), 20), 20));
}

std::optional<std::string> change_famille(const std::string& ligne, std::string_view reponse) {
  if (txt::trim(reponse).empty()) return std::nullopt;
  const int n = static_cast<int>(txt::val(reponse));
  // 65 is "A": 0 gives "A", 3 gives "D".
  return place_correction(ligne, 31, std::string(1, static_cast<char>(65 + n)));
}

std::optional<std::string> change_vendeur(const std::string& ligne, std::string_view reponse) {
  if (txt::trim(reponse).empty()) return std::nullopt;
  std::string l = ligne;
  const int v = txt::instr(l, "#V");
  // Cuts 4 characters, "#V" and a two-character seller.
  if (v > 0) l = txt::left(l, v - 1) + txt::mid(l, v + 4);
  return l + "#V" + txt::left(reponse, 2);
}

std::optional<double> taux_remise(std::string_view reponse) {
  std::string r(reponse);
  if (const size_t p = r.find('%'); p != std::string::npos) r[p] = ' ';
  const double b = txt::val(r);
  if (b <= 0 || b >= 100) return std::nullopt;
  return b;
}

// Not the same test as ligne_affichee: a "--" line passes here, and so does an empty one, which
// total() drops itself.
bool compte_dans_total(std::string_view l) {
  return !(!l.empty() && (l[0] == '#' || l[0] == '(')) && txt::instr(l, "{NO}") == 0;
}

std::string remise_ligne(const std::string& ligne, double taux) {
  // Makes sure the amount columns exist on a short line; the rtrim at the end takes the blanks off
  // again.
  std::string l = ligne + std::string(30, ' ');
  const double a = txt::val(txt::mid(l, 21, 9));
  // The discount is rounded before the subtraction, so that net and discount add up to the old
  // amount. With two decimals, 9.99 at 10% gives 1.00 off and 8.99 net.
  const double d = txt::val(montant_correction(a * taux / 100));
  const double m = a - d;
  l = place_correction(l, 21, m < 0 ? "-" : "+");
  l = place_correction(l, 22, txt::right("        " + montant_correction(m < 0 ? -m : m), 8));
  return txt::rtrim(l) + "   #(" + montant_correction(d) + "X";
}

std::string reference_ligne(std::string_view ligne) {
  const int p = txt::instr(ligne, "#R");
  return p == 0 ? std::string() : txt::trim(txt::mid(ligne, p + 2, 15));
}

int famille_exoneree(std::string_view parametre) {
  const std::string suite = txt::trim(txt::mid(parametre, 4));
  // One letter is the form parametre_exoneration writes: "#I#C" gives 2. Other texts are read as a
  // number, so "#I#12" gives 12 and "#I#25" falls back to 0.
  if (suite.size() == 1 && suite[0] >= 'A' && suite[0] <= 'T') return suite[0] - 'A';
  // A number, as earlier versions of the till stored it.
  const int f = static_cast<int>(txt::val(suite));
  return f < 0 || f > 19 ? 0 : f;
}

std::string parametre_exoneration(int famille) {
  return "#I#" + std::string(1, static_cast<char>('A' + (famille < 0 || famille > 19 ? 0 : famille)));
}

std::optional<std::string> exonere_ligne(const std::string& ligne, double taux, char lettre) {
  if (taux == 0) return std::nullopt;
  const double t = txt::val(txt::mid(ligne, 21, 9));
  // 12.00 at 20% becomes 12.00 / 1.2 = 10.00, rounded before the unit price is derived from it.
  const double h = txt::val(montant_correction(t / (taux / 100 + 1)));
  std::string l = place_correction(ligne, 21, h >= 0 ? "+" : "-");
  l = place_correction(l, 22, txt::right("        " + montant_correction(h < 0 ? -h : h), 8));
  const int u = txt::instr(l, "#U");
  if (txt::instr(l, "#R") > 0 && u > 0) {
    const double q = txt::val(apres_correction(l, "#Q"));
    if (q != 0) {
      // The old unit price ends at the next blank; what follows is carried over.
      const int fin = txt::instr(l, " ", u);
      const std::string suite = fin > 0 ? txt::mid(l, fin) : std::string();
      l = txt::left(l, u - 1) + "#U" + montant_correction(h / q) + " " + suite;
    }
  }
  return place_correction(l, 31, std::string(1, lettre));
}

double total(const std::vector<std::string>& lignes) {
  double somme = 0;
  for (const std::string& l : lignes) {
    if (l.empty() || !compte_dans_total(l)) continue;
    somme += txt::val(txt::mid(l, 21, 9));
  }
  return somme;
}

void ecrit_total(std::vector<std::string>& lignes, double t) {
  // Without a "#total:" line the list stays as it is; none is added.
  for (std::string& l : lignes)
    if (txt::starts_with(l, "#total:")) {
      l = "#total:" + montant_correction(t);
      return;
    }
}

std::vector<int> rangs_affiches(const std::vector<std::string>& lignes) {
  std::vector<int> rangs;
  bool dans_lignes = false;
  for (size_t i = 0; i < lignes.size(); ++i) {
    // The marker line only opens the range and is not itself listed. Positions count from 0 in the
    // full list.
    if (txt::starts_with(lignes[i], "#okpli:")) dans_lignes = true;
    else if (dans_lignes && ligne_affichee(lignes[i])) rangs.push_back(static_cast<int>(i));
  }
  return rangs;
}

void recapitule_tva(const std::vector<std::string>& lignes) {
  g.nb_taux_presents = 0;
  g.taux_presents.fill(0);
  g.cumul_tva_base.fill(0);
  g.cumul_tva_taxe.fill(0);
  for (int k : rangs_affiches(lignes)) {
    const std::string& l = lignes[static_cast<size_t>(k)];
    const std::string lettre = txt::mid(l, 31, 1);
    if (txt::trim(lettre).empty()) continue;
    const int i = lettre[0] - 65;
    // cumule_tva takes no arguments: rate index and amount must both be set in `g` before each
    // call.
    g.indice_taux_ligne = i >= 0 && i < 20 ? i : 0;
    g.montant_ttc_ligne = txt::val(txt::mid(l, 21, 9));
    CAISSE::cumule_tva();
  }
}

std::vector<std::string> liste_validee(const std::vector<std::string>& lignes, double& total_remises) {
  // Must come first: the loop below reads the number of rates it leaves in `g`.
  recapitule_tva(lignes);
  std::vector<std::string> sortie;
  for (int k = 1; k <= g.nb_taux_presents; ++k) sortie.push_back(attente::ligne_taux(k, false));
  total_remises = 0;
  for (const std::string& l : lignes) {
    sortie.push_back(l);
    // Adds the token remise_ligne writes, sign included: a discount on a negative line lowers the
    // sum.
    if (txt::instr(l, "#(") > 0) total_remises += txt::val(apres_correction(l, "#("));
  }
  return sortie;
}

std::string entree_suppression(std::string_view ligne, std::string_view numero) {
  // The "-" only separates amount and family; the amount's sign is already in character 21.
  return "F2Annulation ligne: '" + txt::pad_right(txt::left(ligne, 20), 20) + "' Montant:" + txt::mid(ligne, 21, 9) +
         "-" + txt::mid(ligne, 31, 1) + " Ticket en cours N°" + std::string(numero);
}

std::vector<std::string> lignes_cuisine_gardees(const std::vector<std::string>& cuisine, std::string_view ligne) {
  const int p = txt::instr(ligne, "#ù");
  if (p == 0) return cuisine;
  // "#ù00042" on the ticket line removes the kitchen lines holding "#RRR#00042".
  const std::string cle = "#RRR#" + txt::mid(ligne, p + 2, 5);
  std::vector<std::string> gardees;
  for (const std::string& l : cuisine)
    if (l.find(cle) == std::string::npos) gardees.push_back(l);
  return gardees;
}

}  // namespace correction
