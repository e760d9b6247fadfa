// Unit fichiers_compta: the four files of an accounting export. The detailed and the summarised
// comma-separated entries (one line per account and label a day, and over the period: a family
// and a VAT rate each on its own line even on a shared account), the journal for accounting
// software (fixed columns, whole labels) and the FEC file of the French tax
// procedure (art. A47 A-1): 18 fields between "|", ISO 8859-15, CR LF, one label per account
// (the words its lines' labels share: a shared sales account is "Ventes"), a family or a rate
// named in each line's EcritureLib.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "till/accounting_export/ecritures_compta.h"

namespace fichiers_compta {

// UTF-8 to ISO 8859-15 ("€" is 0xA4); a character it has not becomes "?".
std::string iso8859_15(std::string_view utf8);
// A text for a field: "|" and control characters (CR, LF, tab...) become blanks, trimmed.
std::string champ(std::string_view texte);
// An amount in units of the amount format, with its decimals and a decimal comma, no sign
// ("1234,50").
std::string montant_fec(long long unites);
// The same with a point, signed.
std::string montant_point(long long unites);

// SIREN + "FEC" + yyyymmdd + ".txt".
std::string nom_fec(const std::string& siren, const std::string& dernier_jour);

std::string fec(const ecritures_compta::Export& e, const ecritures_compta::Reglages& r);
std::string csv_detail(const ecritures_compta::Export& e, const ecritures_compta::Reglages& r);
std::string csv_resume(const ecritures_compta::Export& e);
std::string journal(const ecritures_compta::Export& e, const ecritures_compta::Reglages& r);

struct Ecrits {
  std::vector<std::string> fichiers;  // the names written
  std::vector<std::string> erreurs;   // in French
};
// Writes the files into `dossier` (each replaced whole): the FEC only with a SIREN of nine digits.
Ecrits ecrit(const std::string& dossier, const std::string& debut, const ecritures_compta::Export& e,
             const ecritures_compta::Reglages& r);

}  // namespace fichiers_compta
