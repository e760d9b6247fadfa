// The rules of the currencies and VAT screen `Form16`, apart from its controls: the sales marks
// read from the journal, the country presets, the answers to the rate and decimals questions,
// the tax code and the no-VAT mode, what the validation writes into the parameter file and the
// globals, the copy of the family names onto the quick selections and the families' export.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace devises_tva {

inline constexpr int nb_familles = 20;

// Parameter records of the screen.
inline constexpr int p_format_montant = 4;
inline constexpr int p_coefficient = 11;
inline constexpr int p_sans_tva = 28;
inline constexpr int p_symbole = 35;
inline constexpr int p_code = 36;
inline constexpr int p_symbole_2 = 37;
inline constexpr int p_code_2 = 38;
inline constexpr int p_param_48 = 48;
inline constexpr int p_code_taxe = 62;
inline constexpr int p_nom_taxe = 63;
inline constexpr int p_nom_taxe_sans_points = 65;
inline constexpr int p_deuxieme_devise = 78;
inline constexpr int p_noms = 100;     // 100 + i, family i
inline constexpr int p_taux = 140;     // 140 + i
inline constexpr int p_taxe_2 = 400;   // 400 + i, blanked by the presets
inline constexpr int p_fidelite = 1915;
inline constexpr int p_couleurs = 1979;

inline constexpr const char* nom_export = "parfamil.txt";

// --- Sales marks ---
// 20 characters: "X" at position i + 1 when the journal at `chemin` holds an "L" line whose kind
// code begins with the letter of family i ("A" to "T"), "-" elsewhere. A missing or empty
// journal marks nothing; the count of record 1 bounds the scan. The journal is only read.
std::string marques_ventes(const std::string& chemin);
// The data folder's journal.
std::string marques_ventes();
bool a_des_ventes(std::string_view marques);

// --- Country presets ---
struct PresetEurope {
  std::string_view bouton;        // caption of the preset's button
  std::string_view confirmation;  // yes/no question
  std::string_view question;      // rate question, default after "|"
  std::string_view symbole, code, symbole_2, code_2;
  std::string_view coefficient;   // empty: the current amount format's text (value zero)
};
// France, Belgium, Luxembourg, Switzerland.
extern const std::array<PresetEurope, 4> presets_europe;
inline constexpr int preset_france = 0;

struct Pays {
  std::string_view nom, code, symbole, taxe;
};
extern const std::array<Pays, 11> pays_francophones;

// The name and rate of family T after any preset.
inline constexpr std::string_view nom_exonere = "Exonéré Avoir/Port";
inline constexpr std::string_view taux_exonere = "0.00";

// --- Rates ---
// A rate answer: the whole trimmed text as a number, "," or "." as decimal point; nothing when
// it is not wholly a number (the caller says "Valeur incorrecte !").
std::optional<double> lit_taux(std::string_view reponse);
// A rate as the grid and the records show it: "0.000".
std::string texte_taux(double taux);
// A preset's rate for every family, at once: records 140-159 at the rate, 400-419 blank, the
// no-VAT mode ended (record 28 blank, g.sans_tva off). With `garde_style` (the first-run
// assistant) a family whose rate the chosen style already set keeps it.
void applique_taux(double taux, bool garde_style = false);
// The event of a changed family rate, "I9Famille A Modification Taxes 20.000 > 19.600".
std::string evenement_taux(int famille, std::string_view ancien, std::string_view nouveau);
void journalise(const std::string& evenement);

// --- Tax code and no-VAT mode ---
// The first three characters of the trimmed answer followed by three spaces, as the question
// shows it; empty for an empty answer.
std::string code_taxe(std::string_view reponse);
// Record 62 (three characters) and g.libelle_taxe.
void enregistre_code_taxe(const std::string& code);
// On: record 28 "#NOTVA#", every family rate "0.000", g.sans_tva set. Off: record 28 blank,
// g.sans_tva cleared, rates kept.
void regle_sans_tva(bool actif);

// --- Decimals ---
// 0, 2 or 3 typed as a whole number; nothing for any other answer.
std::optional<int> lit_decimales(std::string_view reponse);
// Option 0 ("0.00"), 1 ("0.000") or 2 ("0") of the screen.
int option_decimales(int decimales);
const char* format_option(int option);
// The option record 4 gives: "#.#0.000" 1, "#.#0" 2, anything else 0.
int option_record_4(std::string_view p4);

// --- Validation ---
struct Configuration {
  std::string symbole, code, symbole_2, code_2;  // the four currency fields as typed
  std::string coefficient;                       // as typed
  std::string nom_taxe;
  std::array<std::string, nb_familles> noms, taux;  // the grid's cells
  bool deuxieme_devise = false;                  // totals also shown in the second currency
  int option_decimales = 0;
};
// Writes records 4, 11, 35-38, 48, 63, 65, 78, 100-159, 1915 and 1979 and refreshes the globals
// (currencies, coefficient, second currency, amount format, family names and rates) so that the
// till sells at them at once. During the set-up assistant the family names also go onto the
// quick selections that are not graphic buttons. The caller refuses a blank main symbol first.
void valide(const Configuration& c, bool assistant);

// The family names onto quick selections 2 to 21 of "w_cano68.wdo": each record is read and
// keeps every field but its designation and characters 71 to 101 of its free zone; with
// `sauf_graphiques`, a selection marked "#G#" at characters 71 to 73 is left as it is.
bool recopie_familles(const std::array<std::string, nb_familles>& noms, bool sauf_graphiques);

// "parfamil.txt" at `chemin`: 40 lines "0100:" + record 100 as stored, "0140:" + record 140...
// ending CR LF. False when the file cannot be written.
bool exporte_familles(const std::string& chemin);
// The clipboard text of the export: each trimmed name followed by "|".
std::string noms_presse_papiers(const std::array<std::string, nb_familles>& noms);

}  // namespace devises_tva
