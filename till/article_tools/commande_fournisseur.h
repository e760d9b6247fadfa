// The rules of the supplier order screen `comfou` and of its royalty statement, apart from the
// screen: which articles of a supplier are listed and under which key, the sales of a period
// summed per reference, the grid cells of a row, the export lines and the printed sheet.
#pragma once

#include "common/dialogs/format_export.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/datafiles/datafile_records.h"

namespace commande_fournisseur {

// What "Analyse" lists (Combo1) and in which order (Combo3).
enum Selection { tous = 0, rupture = 1, periode = 2 };
enum Tri { par_reference = 0, par_designation = 1 };

// The chosen supplier as the screen shows it and its outputs use it.
struct Fournisseur {
  int32_t numero = 0;     // record numero + 1 of "W_CAI041.WDO"; 0 for none
  std::string nom;        // the 40 characters as stored
  std::string adresse_1, adresse_2, ville, compte, contact;  // trimmed
};
// Supplier n of the supplier file (opened when needed), its record left in g.fiche_fournisseur;
// numero 0 when it cannot be read.
Fournisseur lit_fournisseur(int32_t n);

// One entry of the work list: its sort text (a 15-character key, ":" then the value), the
// article number and the numbers it carries (minimum, or quantity and amount excluding VAT).
struct Entree {
  std::string texte;
  int32_t article = 0;
  double valeur = 0;
  double montant = 0;
};

// The sales of one reference over the period, kept as numbers.
struct TotalPeriode {
  std::string reference;  // 15 characters, as in the journal
  double quantite = 0;
  double montant = 0;     // excluding VAT, each line rounded to the amount format
};

// A stock-kept product of the supplier named `nom` (its 40 characters compared as stored).
bool article_du_fournisseur(const enr_article& a, const std::string& nom);
// The 15-character key: the designation's first 15 characters, or the reference (or, with the
// alphanumeric-reference switch, a non-blank alphanumeric code).
std::string cle(const enr_article& a, Tri tri, bool code_alpha);
// Sorted as the hidden list keeps its items: without regard to case, equal texts in the order
// they came.
void trie(std::vector<Entree>& entrees);

// The progress of a long pass: `ouvre` with the number of steps, then `avance` once a step.
struct Progression {
  std::function<void(long)> ouvre;
  std::function<void()> avance;
};

// Selections 0 and 1: the articles of `nom` (all, or those whose minimum is above their stock),
// each with its minimum; one step per article record read.
std::vector<Entree> articles_a_commander(const std::string& nom, Selection s, Tri t, bool code_alpha,
                                         const Progression& p = {});

// The lines "L" with a reference and a quantity dated between the two "yyyymmdd" keys (both
// included) summed per reference, in the order first met; the amount excluding VAT with the
// family's rate (a letter outside "A" to "T" takes the rate of "A"); one step per line. False,
// with `erreur`, when the journal cannot be opened.
bool ventes_periode(const std::string& du, const std::string& au, std::vector<TotalPeriode>& totaux,
                    std::string& erreur, const Progression& p = {});
// The period totals of `nom`'s stock-kept products found in the key index, as work entries.
std::vector<Entree> entrees_periode(const std::vector<TotalPeriode>& totaux, const std::string& nom, Tri t,
                                    bool code_alpha);

// Grid columns of the order mode: 0 reference, 1 designation, 2 stock, 3 minimum or quantity
// sold, 4 proposed, 5 accepted, 6 purchase price, 7 total.
using Cellules = std::array<std::string, 8>;
Cellules ligne_commande(const enr_article& a, double v, bool code_alpha);
// The accepted quantity typed for a row: its numeric value (non-numeric: 0) in the amount format.
std::string quantite_tapee(const std::string& reponse);
// Column 7 of a row: column 6 x column 5.
std::string total_ligne(const std::string& prix, const std::string& quantite);
// The royalty mode's row for quantity q and turnover t: 2 quantity, 3 royalty, 4 turnover,
// 5 commission rate, 6 commission, 7 royalty + commission.
Cellules ligne_redevance(const enr_article& a, const enr_article_ext& e, double q, double t, bool code_alpha,
                         bool redevances, bool commissions);
// The sum of a column's values in the amount format followed by one blank.
std::string texte_total(const std::vector<std::string>& colonne);

// The export layout handed back by the file chooser.
using FormatExport = format_export::Format;
struct ZonesExport {
  bool mini_dispo = true;
  bool prix_total = true;
};
std::string ligne_titres(const FormatExport& f, ZonesExport z);
std::string ligne_export(const FormatExport& f, ZonesExport z, const Fournisseur& fou, const Cellules& c);
// The file: the title line when asked, then `lignes`, each in Windows-1252 and ended by CR LF.
// False when it could not be written (the file is then left as it was).
bool ecrit_export(const std::string& chemin, const FormatExport& f, ZonesExport z, const Fournisseur& fou,
                  const std::vector<Cellules>& lignes);

// A printed sheet: the order form or the royalty statement.
struct Colonne {
  int x;               // left edge, twips
  std::string titre;
  int alignement;      // 0 left, 1 right
};
struct Feuille {
  Fournisseur fournisseur;
  std::vector<Colonne> colonnes;  // and the right edge
  int bord_droit = 11000;
  std::vector<std::vector<std::string>> lignes;  // one text per column
  std::string total;  // the total label's text
};
// Prints the sheet on the current printer: company header, supplier block, date, account and
// contact, the column band at 4000, one line a row with the continuation pages of the list
// engine, the total and the signature line at the foot of the last page. False, with `erreur`,
// when a page could not be sent.
bool imprime(const Feuille& f, std::string& erreur);

}  // namespace commande_fournisseur
