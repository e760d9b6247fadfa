// Unit compte_client: a customer's account read from the sales journal, and the changes that the
// account statement makes to the journal and to the customer card.
//
// A credit sale is a ticket whose total line carries the payment code "CRE"; a repayment is a
// ticket holding a line whose label begins "(Regl:CREDIT" (that line decides first). Either
// belongs to the customer whose position stands in the total line's link (offset 122). The
// statement counts a credit sale as a debit and a repayment as a credit: its balance is credits
// minus debits, negative while the customer owes money.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/datafiles/datafile_records.h"
#include "common/datafiles/journal_records.h"

namespace compte_client {

// The account fields of the customer card.
inline constexpr sous_champ solde_du{1, 10};             // zone_compte: balance owed, positive when owed
inline constexpr sous_champ solde_ouverture{95, 10};     // zone_compte: opening balance, positive in favour
inline constexpr sous_champ date_figeage{91, 10};        // zone_longue: "dd-mm-yyyy", blank = no freeze
inline constexpr sous_champ montant_figeage{101, 10};    // zone_longue: balance on that date, negative when owed

// Rows of the statement grid: 1000 below its title row.
inline constexpr int lignes_maximum = 1000;
inline constexpr int nombre_colonnes = 14;
// Hidden columns: the total line's journal line (10 on repayments, 11 on repayments and credit
// sale totals), the row's kind ("R" repayment, "C" credit sale total), an article's kind code.
inline constexpr int colonne_ligne_reglement = 10;
inline constexpr int colonne_ligne_total = 11;
inline constexpr int colonne_sorte = 12;
inline constexpr int colonne_famille = 13;

// The label beginning of a repayment line.
inline constexpr const char* marque_reglement = "(Regl:CREDIT";

inline constexpr const char* texte_trop_de_lignes =
    "Période trop importante, trop de données, réduisez la période !";

// One statement row: its 14 cells as shown, its background and the alignment of its text cell.
struct Ligne {
  enum class Fond { aucun, ouverture, reglement, credit };
  enum class Alignement { colonne, centre, droite, gauche };
  std::array<std::string, nombre_colonnes> cellules;
  Fond fond = Fond::aucun;
  Alignement alignement_texte = Alignement::colonne;
};

// Debit and credit of a part of the account.
struct Mouvements {
  double debit = 0;
  double credit = 0;
  double solde() const { return credit - debit; }
};

// The whole statement of one customer over one period.
struct Releve {
  std::string date_debut, date_fin;  // "dd-mm-yyyy"; date_debut is the freeze date under a freeze
  std::string cle_debut, cle_fin;    // "yyyymmdd" of the period itself
  Mouvements avant, periode, apres;
  double remises = 0;
  int32_t premier_ticket = 0, dernier_ticket = 0;
  std::vector<Ligne> lignes;          // row 1 onwards (row 1: the opening)
  std::vector<std::string> details;   // the credit sales' article lines: line number, 3 blanks, label
  bool trop_de_lignes = false;        // stopped when a row past lignes_maximum was needed

  Mouvements cumul() const {
    return {avant.debit + periode.debit + apres.debit, avant.credit + periode.credit + apres.credit};
  }
};

// An amount as the statement shows and adds it: rounded to g.format_montant.
double arrondi(double montant);
std::string montant(double v);

// The statement of customer `client` (its position) from `debut` to `fin` as typed (a blank date
// reads as today), with the freeze date kept by the screen and the card's opening or frozen
// balance. `avance` is called once per journal line read by each of the two passes. False, with
// the reason in `erreur`, when the journal cannot be opened.
bool analyse(int32_t client, const enr_fiche& fiche, const std::string& figeage, const std::string& debut,
             const std::string& fin, Releve& releve, std::string& erreur,
             const std::function<void()>& avance = nullptr);
// Number of journal lines each pass reads (0 when the journal cannot be opened).
long nombre_lignes();

// One row of the article recap of the credit sales: the key (the reference as stored, or
// "Famille " + the kind for a line without reference, 15 characters), the text of the first line
// met, the quantity (0 counts as 1) and the amount, each rounded to 2 decimals after every line,
// and the kind of the last line added.
struct RangRecap {
  std::string cle;
  std::string texte;
  double quantite = 0;
  double montant = 0;
  std::string famille;
};
// The article lines of customer `client`'s credit sales from `debut` to `fin` (as typed; the
// freeze plays no part), gathered by key in order of first appearance. A ticket holding a
// repayment line is not a credit sale. False, with the reason in `erreur`, when the journal
// cannot be opened.
bool recap_articles(int32_t client, const std::string& debut, const std::string& fin, std::vector<RangRecap>& rangs,
                    std::string& erreur);

// What a change of the journal or of the card came to.
struct Resultat {
  bool ok = false;
  std::string erreur;  // French, when not ok
};

// Refusal of a payment change of total line k ("" when it may change): a day already closed.
std::string refus_reglement(long k);
// Credit sale of total line k, still on customer `client`, paid by `code` instead: the line's
// payment code and its customer link 0, under the journal's lock; one "D2" event.
Resultat change_reglement(long k, int32_t client, const std::string& code);
// Credit sale or repayment of total line k, still on customer `client`, moved onto customer
// `autre`, under the journal's lock.
Resultat transfere(long k, int32_t client, int32_t autre);

// The balance owed from the statement's final balance, as the card keeps it: the negated amount,
// left-aligned and cut to 10 characters.
std::string texte_solde_du(double cumul_final);
// Writes `texte` into characters 1-10 of customer `client`'s account figures under the file's
// lock; `apres` receives the card as written.
Resultat ecrit_solde_du(int32_t client, const std::string& texte, enr_fiche* apres = nullptr);
// Writes the freeze date and amount (10 characters each) of customer `client`.
Resultat ecrit_figeage(int32_t client, const std::string& date, const std::string& montant_fige,
                       enr_fiche* apres = nullptr);

}  // namespace compte_client
