// Integrity module `Modclclry`: the protected event journal and the month and year closure
// journals (128-byte entries), the protected store (250 places of 128 characters), the
// sequential document number, the seals of the sales journal's lines and their check.
//
// Everything the module writes is enciphered with a key drawn from the data folder's own
// secret; a seal is ten letters and digits keyed by the same secret. All four files share one
// channel, closed before each opening. Every append and the document number's read-raise-write
// hold the file's advisory lock.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/datafiles/journal_records.h"

namespace CAISSE {
class EcritureJournal;
}

namespace Modclclry {

inline constexpr const char* nom_journal_evenements = "WgyytrE22.wdo";
inline constexpr const char* nom_journal_mensuel = "WgtdtrE25.wdo";
inline constexpr const char* nom_journal_annuel = "WgtdtaE28.wdo";
inline constexpr const char* nom_magasin_cache = "WggytrE23.wdo";
constexpr int longueur_entree = 128;
constexpr int places_magasin = 250;

// Event codes of the module's own reports.
inline constexpr const char* code_complement_reconstruit = "G9";
inline constexpr const char* code_magasin_recree = "G9";
inline constexpr const char* code_magasin_endommage = "G9";
inline constexpr const char* code_cle_recreee = "G9";
inline constexpr const char* code_rescellement = "G7";
inline constexpr const char* code_ecriture_interrompue = "G8";
inline constexpr const char* code_sceau_invalide = "G6";
// A ticket number that ends without a ticket in the journal: "G5" then "Ticket n° 42 annulé : ...".
inline constexpr const char* code_numero_annule = "G5";
inline constexpr const char* debut_numero_annule = "Ticket n° ";

// Loads the data folder's secret, creating it when `creer` (the first protected file). False
// when it is missing or damaged (erreur() tells).
bool prepare_cle(bool creer = false);

// The seal of a journal line: ten letters and digits over `texte` and the line's number as text.
// Called inside the journal's span (CAISSE::EcritureJournal); "" when no secret can be had.
std::string signe_ecriture(std::string_view texte, std::string_view numero);

// Appends one event: two-character code + message; a text starting "#MM#" or "#AA#" goes,
// without its tag, to the month or year closure journal. False when nothing could be written.
bool journalise_evenement(std::string_view texte);

// The event journal checked at start like the sales journal: whole entries, each of the form its
// writer gives it (code, date and time, user and station). A damaged one is copied beside, then a
// new one is started by an event that says so; the French report, "" when the journal is whole.
// A journal missing beside sales is told too.
std::string controle_journal_evenements();

// True when an entry of the event journal, read as its code and its text (without the stamp, the
// user's and the station's letters, trimmed), is one of `textes`. False when none is, or when the
// journal or the secret cannot be read.
bool evenement_journalise(const std::vector<std::string>& textes);
// Of `textes`, the one the last such entry of the event journal holds (read as
// evenement_journalise reads them); "" when none does, or when the journal or the secret cannot be
// read. Like it, it reads only the entries the start's digests name and those written since, when
// the journal is the one the start read; the whole journal otherwise.
std::string dernier_evenement_parmi(const std::vector<std::string>& textes);

bool ouvre_journal_evenements();
bool ouvre_journal_mensuel();
bool ouvre_journal_annuel();
// Entries in the journal open on the channel.
long nombre_entrees_journal();
// The plain text of entry `numero` ("0" = the last) of the journal open on the channel, its
// fill removed: code, "ddmmyyhhnn", user letter, station letter, message. "" when absent.
std::string lit_entree_journal(std::string_view numero);
// Closes the journal open on the channel (a reader done with it).
void ferme_journal();

// Opens the protected store, creating it (250 places, every one reading blank) when it holds
// 100 bytes or less beside a journal without lines; beside lines it is refused (erreur() tells).
bool ouvre_magasin_cache();
// The `longueur` characters at place (`enregistrement`, `colonne`) of the store; blanks where
// nothing was written. Closes the store.
std::string lit_valeur_cachee(int enregistrement, int colonne, int longueur);
// Writes `valeur`, cut or blank-padded to `longueur`, at that place, alone. Closes the store.
bool ecrit_valeur_cachee(int enregistrement, int colonne, int longueur, std::string_view valeur);

// The next document number (ticket, credit note, quote, cleaning order), 1 to 99999, kept at
// record 9, columns 2 to 9 of the store ("--" + five digits); from parameter 9 when the store
// holds none. 0 when the store could not be read and written, or is damaged (erreur() tells):
// no number is given twice. `avant`, when given, runs with the number under the store's lock
// before the number is written: what records the number's use is on disk first, so that a kill
// never leaves a number taken and unrecorded; when `avant` throws, no number is taken (0, its
// message in erreur()).
long numero_document_suivant(const std::function<void(long)>& avant = {});
// The number numero_document_suivant() would give now, read and not taken: what a ticket not
// numbered yet shows; another post may take it first.
long numero_document_prevu();
// The last document number the store gave ("--" + five digits in record 9); none when its place
// holds no number yet.
std::optional<long> dernier_numero_document();
// Why the protected store is damaged (its size, or a document number place that is neither blank
// nor "--" and five digits); "" when sound or absent.
std::string dommage_magasin();
// The start's check of the store: a damaged one is copied beside, kept, and reported once (event
// and message); true when sound. Beside a journal that has lines, a store missing or of 100 bytes
// or less is lost, not new: it is reported the same way and gives no number.
bool controle_magasin();
// The repair of a damaged or lost store (the expert menu's, once its right is had): the present
// file copied beside, then a new store written whose document number is the highest number
// already given: the journal's highest ticket, the highest voided in the event journal, and the
// highest the program's own files hold (numeros_hors_journal), with its event. The other places of
// the store read blank. False, with the reason in `compte_rendu`, when the store is sound or could
// not be rebuilt.
bool reconstruit_magasin(std::string& compte_rendu);
// The highest ticket number that the program's own files hold outside the journal (the till's
// power-cut journal), for the store's rebuild; 0 without it.
void regle_numeros_hors_journal(std::function<long()> plus_haut);

// The text a journal line's seal covers, built from the line and its extension text as they are
// stored: every field that is never rewritten after sealing (date, time, reference, label, kind,
// ticket number, amount, unit price, the payment code; on a sale line also its family, quantity
// and VAT rate) and the extension text without the day-closure tags (" ~X=SOL...~") that a
// closure appends in place, nor those disabled in place (" ~E=SOL...~"). A line's seal adds, on
// a total line, its seller and customer marks (the first 11 characters of `marques`), its payment
// detail and the payment annex entry it links to (sceau_ligne). The rest of the marks, a sale
// line's payment detail and link, and a total line's customer and invoice number are rewritten
// later and left out; a writer that changes a sealed field reseals (reecrit_ligne_scellee). One
// rule for every writer that seals.
std::string texte_sceau(const enr_journal_ventes& ligne, std::string_view texte_complement);
// The extension text without the day-closure tags " ~X=SOL" ... "~" (to the text's end when a tag
// was cut), which a closure appends in place, except the tags of the day `date_gardee`
// ("dd-mm-yyyy"; none when empty); `gardee` tells whether one was kept.
std::string sans_etiquettes_cloture(std::string_view texte, std::string_view date_gardee = {},
                                    bool* gardee = nullptr);
// The seal of line `n` with its extension text. Lines sealed before the payment code and the
// extension text, or before a total's payment detail and marks, were covered keep the rule they
// were sealed with (the first line of each rule is kept with the secret). "" when no secret can be had. Called inside the journal's span.
std::string sceau_ligne(const enr_journal_ventes& ligne, const enr_journal_ventes_ext& complement, long n);

// Last journal line sealed, kept with the secret with its seal bound to its number; raised by the
// journal's span only, under its lock.
long derniere_ligne_scellee();
void note_ligne_scellee(long n, std::string_view sceau);
// Line `n` taken out of the journal by the repair of a torn last line: the last sealed line
// and the last line checked go back below it; `sceau_precedente` (line n - 1's seal as stored) is
// kept beside the lowered counter.
// The findings kept from earlier checks go for line n and those after it.
void oublie_ligne_scellee(long n, std::string_view sceau_precedente);
// Lines whose extension records were rebuilt without a seal: "#OK#" is accepted on them only.
void note_lignes_reconstruites(long premiere, long derniere);
// A purged or new journal: no line is sealed, checked or rebuilt.
void oublie_lignes();
// Called by the journal's span when it takes the journal's lock (`tenu`) and when it lets it go:
// meanwhile the line numbers kept with the secret, which no post writes without that lock, are
// read from the key file once.
void span_journal(bool tenu);

struct Anomalie {
  long enregistrement = 0;  // journal record (line n is record n + 1)
  std::string message;
};
// Checks the lines `premiere` to `derniere` (0: the last) of the sales journal against their
// extension's seal, under the journal's lock: a changed field, number or seal, a mark other than
// a seal ("#OK#" is accepted only on rebuilt lines), a journal shorter than the last sealed line
// or than its count and, over the whole journal, a last sealed line whose seal is not the one
// kept with the secret. Reopens the data folder's pair on channels 8 and 118; never call it inside
// a span of the same program (it waits for the journal's lock). With `date` ("dd-mm-yyyy"), only
// the lines of that day. A check that could not be made gives one finding on record 0.
std::vector<Anomalie> verifie_scellement(long premiere = 1, long derniere = 0, const std::string& date = "");
// The same check of a day's lines made inside a report's own walk of the journal, which then reads
// each record once: fed the lines the walk read outside the journal's lock, from a line at or
// before the day's first one, in journal order. `termine` gives what verifie_scellement(premiere,
// 0, date) gives, under the journal's lock: there it reads again the lines whose seal failed in
// the walk, those rewritten since they were fed, those written after the walk and any line it
// needs before `premiere`; a walk fed out of order, or a key or rule changed meanwhile, checks
// every line again.
// `termine` also checks every line written after the last line of the last check of every line
// (verifie_tout_le_journal), the lines of the days closed since: a line of a past day changed
// or re-dated is found by the next X and Z. A journal whose line that check ended on no longer
// carries the seal it had then is checked from its first line.
struct LignesVues;
class ControleJour {
 public:
  ControleJour();
  ~ControleJour();
  ControleJour(const ControleJour&) = delete;
  ControleJour& operator=(const ControleJour&) = delete;
  // Line n as stored: its journal record's bytes, the line decoded from them, and its extension
  // record's bytes, read after the journal record.
  void ligne(long n, std::string_view enr, const enr_journal_ventes& decodee, std::string_view complement);
  // Line n was rewritten after it was fed.
  void relit(long n);
  std::vector<Anomalie> termine(long premiere, const std::string& date);

 private:
  std::unique_ptr<LignesVues> vues_;
};
// The pre-closure check of a day's lines; a finding is written to the event journal.
std::vector<Anomalie> verifie_scellement_jour(const std::string& date);
// The start's check: the lines written since the last line checked (kept with the secret); a
// finding is written to the event journal and told. The lines are noted as checked under the
// journal's lock once checked; a journal busy elsewhere past `delai_ms` is told, nothing is
// found, and its lines are checked at the next start.
std::vector<Anomalie> verifie_nouvelles_lignes(int delai_ms = 10000);
// The check of every line of the journal (the month closure's, the coherence check's): a finding
// is written to the event journal under `quoi`, naming the lines, and the findings are kept
// for the X and the Z in place of those kept before, with the last line it read: the days'
// checks that follow (ControleJour) cover the lines after it.
std::vector<Anomalie> verifie_tout_le_journal(const std::string& quoi);
// The findings of the start check and of the last check of every line, kept until a check of
// every line finds the line sound again: the X and the Z name them whatever the lines' date.
std::vector<Anomalie> constats_en_suspens();
// The kept findings of line n and those after it forgotten (lines taken out of the journal).
void oublie_constats_depuis(long n);
// The warning of the X and the Z and of the closure's confirmation: the lines whose check fails,
// or why the check could not be made ("" when nothing was found).
std::string avertissement_sceaux(const std::vector<Anomalie>& anomalies);

// Rewrites line `n` with `ligne` inside the caller's span. When a sealed field changes (text,
// date, ticket number, time, kind, payment code) the line is resealed and one protected event
// written, refused when its present seal does not check; otherwise, and on a line without a seal
// ("#OK#"), it is written as it is, without event.
bool reecrit_ligne_scellee(CAISSE::EcritureJournal& ecriture, long n,
                           const enr_journal_ventes& ligne);

// Reports a protected fact: writes the event, then tells the user once.
void signale(std::string_view evenement, const std::string& message_utilisateur);
// Where the user is told (the program's message box); standard error until set. nullptr
// restores standard error.
void regle_avertissement(std::function<void(const std::string&)> avertir);

// French text of the last failure.
const std::string& erreur();

}  // namespace Modclclry
