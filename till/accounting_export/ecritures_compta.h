// Unit ecritures_compta: the closed days of the sales journal as accounting entries, one
// balanced entry per day with sales. Sales are credited per family account before tax and per
// rate's VAT account, as the Z adds them up; each payment code's takings are debited on its
// account; credit notes, payment cards and overpayments go to their own accounts, cash
// movements between the cash account and the internal transfers account, and whatever the Z
// leaves unexplained to the suspense account. An invoiced ticket keeps its own lines with its
// invoice's number and name. Everything here only reads.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

namespace ecritures_compta {

// ---- Settings ----
// Single values in the parameter file; accounts per family, rate and payment code in the
// shared store under "CPTA_FAM_" + letter, "CPTA_TVA_" + rate ("20.00") and "CPTA_REG_" + code.
inline constexpr int p_siren = 1235;
inline constexpr int p_journal_code = 1236;
inline constexpr int p_journal_libelle = 1973;
inline constexpr int p_compte_clients = 1974;
inline constexpr int p_compte_avoirs = 1975;
inline constexpr int p_compte_cartes = 1976;
inline constexpr int p_compte_mouvements = 1977;
inline constexpr int p_compte_attente = 1978;
inline constexpr int p_compte_trop_percus = 1981;
inline constexpr int p_libelle_ecriture = 2305;
inline constexpr int p_longueur_comptes = 3014;  // "#L#" + length, 0: accounts as typed
inline constexpr const char* cle_dossier = "CPTA_DOSSIER";  // per post: the export folder

struct Reglages {
  Reglages() { familles.fill("707000"); }
  std::string siren;
  std::string journal_code = "VE";
  std::string journal_libelle = "Ventes caisse";
  std::string compte_clients = "411000";
  std::string compte_avoirs = "419100";
  std::string compte_cartes = "419200";
  std::string compte_mouvements = "580000";
  std::string compte_attente = "471000";
  std::string compte_trop_percus = "758000";
  std::string libelle_ecriture = "Caisse du";
  int longueur_comptes = 0;
  std::array<std::string, 20> familles;          // default "707000"
  std::map<std::string, std::string> taux;       // rate "20.00" -> account, default "445710"
  std::map<std::string, std::string> reglements;  // code -> account: "ESP" 530000, "CHQ" 511200, 511000
  // The account of a rate or a payment code, its default when not set.
  std::string compte_taux(double taux) const;
  std::string compte_reglement(const std::string& code) const;
};

std::string cle_taux(double taux);  // "20.00"
// The settings as stored, defaults where nothing is stored.
Reglages lit_reglages();
// Checks then stores every value; "" when done, else the French reason (nothing written when
// a value is refused). The SIREN is stored as typed: without nine digits only the FEC is left out.
std::string enregistre_reglages(const Reglages& r);
// "" for an account that starts with three digits and holds no separator, else the French reason.
std::string controle_compte(const std::string& compte);
// "" for a SIREN of nine digits, else the French reason.
std::string controle_siren(const std::string& siren);

// ---- Entries ----

struct Ligne {
  std::string compte, compte_libelle;
  std::string aux_num, aux_libelle;  // the customer of an invoice paid on credit
  std::string piece;                 // "Z" + yyyymmdd, or the invoice's number
  std::string libelle;
  long long montant = 0;             // in units of the amount format: credit above 0, debit below
};

struct Ecriture {
  std::string jour;  // "dd-mm-yyyy"
  std::vector<Ligne> lignes;
};

struct Export {
  std::vector<Ecriture> ecritures;
  std::string dernier_jour;              // the last day the export could cover ("" when none)
  std::vector<std::string> messages;     // in French: invoices not found, days left out
  // The credit notes issued (an overpayment's voucher among them), in units: a debt to the
  // customers on the credit notes account, where the Z counts them among the day's sales.
  long long avoirs_emis = 0;
};

// Units per currency unit of g.format_montant (100 for "0.00").
long long unites_par_euro();
int decimales();

// The entries of the closed days from `debut` to `fin` ("dd-mm-yyyy") with `cloture` the last
// closed day: one walk of the open journal, each ticket in the day of its first line.
Export calcule(const std::string& debut, const std::string& fin, const std::string& cloture, const Reglages& r);

}  // namespace ecritures_compta
