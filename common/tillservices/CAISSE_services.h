// Till services of the unit `CAISSE`: the payment modes file and its code list, the VAT split
// by rate, the accent substitution of the serial receipt printer, the text cleaners, the day
// log of a post, the restaurant table string, help pages and settings requests.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/base/rec.h"

namespace recfile {
class File;
}
namespace serial {
class Port;
}
namespace ui {
class Form;
class Label;
}

// A payment mode of "W_CAI064.WDO": record 1 is the file's stamp, slot n is record n + 1, read as
// one 80-character text "CHQ:Chèque" (code, ":", name).
struct enr_mode_reglement : rec::Record<enr_mode_reglement, 80> {
  std::string code;        // 3 characters, "DIV" when blank
  std::string separateur;  // ":"
  std::string libelle;     // 25 characters
  std::string reste;       // 51 characters
  static constexpr auto layout() {
    using R = enr_mode_reglement;
    return rec::layout(rec::text(&R::code, 3), rec::text(&R::separateur, 1), rec::text(&R::libelle, 25),
                       rec::text(&R::reste, 51));
  }
  // The whole record as one text, blanks kept.
  std::string texte() const { return code + separateur + libelle + reste; }
  // The record holding `utf8`, cut or blank-padded to 80 characters.
  static enr_mode_reglement de_texte(std::string_view utf8);
};
static_assert(enr_mode_reglement::layout().size() == 80);

namespace CAISSE {

// ---- Payment modes file "W_CAI064.WDO" -------------------------------------------------------

inline constexpr const char* nom_fichier_modes = "W_CAI064.WDO";
constexpr int longueur_mode_reglement = enr_mode_reglement::size;
constexpr int nombre_emplacements_modes = 40;

// What the opening found. `message` is a French text for the user when the file was repaired
// or could not be opened; empty otherwise.
struct OuvertureModes {
  bool ok = false;
  bool cree = false;    // a new file got its forty default slots
  bool repare = false;  // a header-less file kept its modes; only record 1 was rewritten
  std::string message;
};

// Opens "W_CAI064.WDO" of the data folder (closing it first) and gives a new file its header and
// defaults. A file whose record 1 starts with "#INIT#" is never rewritten.
OuvertureModes ouvre_modes_reglement();
// The file opened by ouvre_modes_reglement, for the screens that edit or read the modes.
recfile::File& fichier_modes_reglement();
// Record `enregistrement` of the open modes file; a blank code is stored as "DIV" ("Divers")
// and the record written back.
std::string lit_mode_divers(long enregistrement);

// Opens the file and builds g.codes_reglement and g.nombre_codes_reglement from slots 1 to 12.
// Returns the opening's report so that the caller can show a repair to the user.
OuvertureModes charge_codes_reglement();

// ---- VAT split by rate -----------------------------------------------------------------------

// Adds the line g.montant_ttc_ligne of family g.indice_taux_ligne to the document's breakdown
// (g.taux_presents, g.cumul_tva_base, g.cumul_tva_taxe); the base is rounded to the amount
// format and the VAT is the remainder, so bases and VAT add up to the line amounts exactly.
void cumule_tva();

// The VAT slots of a document other than the sale (a quote being totalled): entries 1 to nb.
struct CumulTva {
  std::array<double, 22> taux{};
  std::array<double, 22> base{};
  std::array<double, 22> taxe{};
  int nb = 0;
};
// The same split into `slots`, which the caller owns: the sale's slots are left alone.
void cumule_tva(CumulTva& slots, int indice_taux, double montant_ttc);

// One line of a document's VAT table.
struct LigneTva {
  double taux = 0;
  double base = 0;
  double taxe = 0;
};
// The VAT table of the document in g's slots, as the receipts print it: the rates present whose
// base is not 0, in order. A rate whose lines add up below zero while the document's total does
// not (a voucher booked under a family the ticket sold little or nothing of) gives no negative
// base: its amount is taken off the other rates in proportion to their amounts, each rate's base
// then its amount over 1 + rate, its VAT the rest. The slots themselves are left as they are.
std::vector<LigneTva> lignes_tva();

// Decimals of an amount format: "0.00" gives 2, "0" gives 0.
int decimales_format(std::string_view format);

// ---- Serial receipt printer ------------------------------------------------------------------

// Replaces, in place, each of "éèêïîçà°€ûùôöë" by the character at the same place of the table
// of `type`: 1 plain letters, 2 the printer's code page (the character table the init selected,
// g.ticket_table_caracteres), 3 `table_perso`; 0 or a place beyond the table's end leaves the
// character as it is.
void substitue_accents(std::string& texte, int type, std::string_view table_perso);

// The printer's own codes for é è ê ï î ç à ° € û ù ô ö in its power-on table (PC437/PC850), as
// the characters whose Windows-1252 bytes they are (so that the byte reaching the printer is the
// printer's code).
const std::string& codes_imprimante_accents();
// The same codes in the ESC/POS character table n: 16 (WPC1252) the Windows-1252 bytes
// themselves, 19 (PC858) PC850 with its euro; any other n (or -1, none selected) the power-on
// codes above.
std::string codes_table_accents(int n);
// The n of the last "ESC t n" of a byte string (each byte the Windows-1252 character of its
// value), -1 when it selects no table.
int table_caracteres(std::string_view sequence);

// Sends a piece of ticket text to the receipt printer's serial port: substitutes the accents in
// place by g.ticket_mode_accents (custom table g.ticket_table_accents), writes the Windows-1252
// bytes, then waits g.ticket_delai hundredths of a second without serving events, so that lines
// reach a slow printer in order. The settings are the post's own, as the peripherals loaded
// them. A port that is closed or fails shows the balloon of kind "3" with a blank text; false
// then.
bool envoie_imprimante_serie(std::string& texte, serial::Port& port);
// The same on the receipt printer's port, `MSComm1` of the resource form `icc`, opened by the
// printer output layer. Defined in CAISSE_serie.cpp, apart, so that only its callers link `icc`.
bool envoie_imprimante_serie(std::string& texte);

// Where the balloon notices of this unit go (text, kind "0" to "9"): the program routes them to
// its balloon window; nullptr drops them.
using AfficheBulle = std::function<void(const std::string& texte, const std::string& genre)>;
void regle_affiche_bulle(AfficheBulle affiche);

// ---- Text cleaning ---------------------------------------------------------------------------

// Drops leading "-", then "*", then "/\" markers and masks "des remises" and "{NO}" with x's.
// The text is cleaned in place and also returned.
std::string nettoie_libelle(std::string& texte);

// Cleans a 40-character article name in place: control characters become blanks, leading
// markers go (the name is blank-padded back to 40), "des remises" and "{NO}" are masked and a
// double quote becomes "'". True when something was masked or replaced (the change flag).
bool nettoie_nom_article(std::string& nom);
// The same on the name of the article buffer g.fiche_article; sets g.drapeau_modification to -1
// when something was masked or replaced and leaves it alone otherwise (the caller clears it).
void nettoie_nom_article();

// Every ",", ";" and tab becomes "." (one cell of a separated export). In place, also returned.
std::string remplace_separateurs(std::string& texte);

// Every "%" of g.texte_travail becomes a blank.
void retire_pourcent();

// ---- Day log ---------------------------------------------------------------------------------

// Name of today's day log of this post: "h_" + station on 2 digits + "_" + ddmmyy + ".log".
std::string nom_journal_jour();

// Appends to today's day log in the data folder: the text cut or padded to 50 characters, ":",
// "hh:nn", "-Util:" and the user number on 2 digits, then a line end. The file is Windows-1252
// like the other files of the data folder. False when the file cannot be written.
bool ecrit_journal_jour(std::string_view texte);

// ---- Loyalty ---------------------------------------------------------------------------------

// The points a ticket of `montant` earns by amount: with switch 163 on, the whole steps of
// parameter 1962 (characters 1-10) in it times the points a step (characters 11-20); 0 when
// that rule is off or its step is 0 or less.
double points_par_montant(double montant);

// ---- Help pages and the settings program --------------------------------------------------

// What a start of another program gave: `message` is a French text for the user when not ok.
struct Lancement {
  bool ok = false;
  std::string message;
};

// Key of the shared store holding the help site's base address (ending in "Caisse/").
inline constexpr const char* cle_adresse_aide = "ADRESSE_AIDE_CAISSE";
// Key of the per-post store naming the browser; empty means the user's default browser.
inline constexpr const char* cle_navigateur = "nvgInt55";

// Opens base + "aide_cai_" + code + ".htm" (or ".pdf") in the browser, without waiting.
Lancement ouvre_aide_en_ligne(std::string_view code);
Lancement ouvre_aide_pdf(std::string_view code);
// Opens an address in the browser of "nvgInt55", or the user's default browser. A blank address
// (a page the edition does not give) starts nothing and is told in French.
Lancement ouvre_navigateur(const std::string& adresse);

// Writes the request and its one-time token into the mailbox (common/stores/demande_parametrage.h),
// then starts `Quarnet` with the token as its argument, without waiting.
Lancement lance_parametrage(std::string_view code);
Lancement lance_parametrage(int code);

// ---- Restaurant table ------------------------------------------------------------------------

// The empty table string: "#N" and five blanks.
std::string table_vide();

// Table number (characters 3 to 5) and covers (6 and 7) of g.table_courante, trimmed.
struct TableAffichee {
  std::string table;
  std::string couverts;
};
TableAffichee table_affichee();

// Shows the table number in `inforesto` and the covers in `inforesto1` (the sales screen's).
void affiche_table(ui::Label& inforesto, ui::Label& inforesto1);
// The same, and `Label10` shows the first 30 characters of the table's name (from the table
// plan) when they are not blank.
void affiche_table_client(ui::Label& inforesto, ui::Label& inforesto1, ui::Label& Label10,
                          std::string_view nom_table);
// Starts g.table_courante as "#N" and five blanks when it is blank, shows the table-number
// dialog `ch_numtab` modally (it updates g.table_courante), then shows the table.
void demande_numero_table(ui::Form& ch_numtab, ui::Label& inforesto, ui::Label& inforesto1);

// ---- Waiting ---------------------------------------------------------------------------------

// Waits 2 seconds while the host serves events; ends by the host's clock or the real one,
// whichever passes first, so that a host whose clock stands still never hangs it.
void attend_deux_secondes();

}  // namespace CAISSE
