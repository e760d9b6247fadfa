// Unit CAISSE, sales journal: the opening of "W_CAI028.WDO" and of its extension
// "W_CSIS28.WDO" (channels 8 and 118), the temporary pair of a partial ticket, the extension
// buffer, the payment decoders of a journal line and the date key of every journal reader.
// Writers go through EcritureJournal, which holds the journal's lock from reserving a line to
// writing the ticket's last extension record.
#pragma once

#include <string>
#include <vector>
#include <string_view>

#include "common/base/recfile.h"
#include "common/datafiles/journal_records.h"
#include "common/stores/reparation.h"

namespace CAISSE {

inline constexpr const char* nom_journal = reparation::nom_journal_ventes;
inline constexpr const char* nom_complement = "W_CSIS28.WDO";
inline constexpr const char* nom_journal_provisoire = "W_pppp28.tmp";
inline constexpr const char* nom_complement_provisoire = "W_pppx28.tmp";
// The extension stamp's installation identification and version text.
inline constexpr const char* identification_installation = "       ";
inline constexpr const char* texte_version = "2024 V10.2";
// Offset of the line count (`num_ticket`) in journal record 1.
constexpr int offset_nombre_lignes = reparation::offset_lignes_journal;
static_assert(enr_journal_ventes::size == reparation::longueur_ligne_journal);

// Opens the data folder's journal and extension on channels 8 and 118 and reads extension
// record 1 into g.enr_csis. With `reconstruit` (the till), under the journal's lock: a new pair
// gets its header (count 0) and its stamp; records past the count, left by a write cut short,
// are copied beside the files and cut off, with an event; an extension missing, or shorter than
// the last sealed line needs, is copied beside and filled with "#OK#" records: the seals lost up
// to the last sealed line are reported as findings, the lines past it noted as rebuilt. A
// damaged journal (fewer lines than it counts or than were sealed, a count below zero, emptied
// beside lines) is reported once, copied beside and kept; nothing is written into it. False
// when a file cannot be opened (erreur_journal() tells).
bool ouvre_journal(bool reconstruit = true);
// The start-up of every program, once the data folder `dossier` is known: under the journal's lock
// (10 s at most), the tickets a power cut left in the journal's write-ahead ring alone are written
// back into the pair, so that every reader that opens the pair by name finds them; the journal's
// next opening under EcritureJournal closes the ring and notes the event; a ring that the pair's
// mark names and that a power cut lost is told (anneau_journal::rejoue). Once per process and
// folder; nothing when the folder has neither a ring nor a pair that names one. The lines written back, or -1
// (`erreur`, in French).
long rejoue_anneau_dossier(const std::string& dossier, std::string& erreur);
// Opens "W_pppp28.tmp" and "W_pppx28.tmp" of the program folder on channels 8 and 118 instead.
bool ouvre_journal_provisoire();
bool journal_provisoire_ouvert();
// Channels 8 and 118: the pair opened last.
recfile::File& fichier_journal();
recfile::File& fichier_complement();
const std::string& erreur_journal();
// Why no sale may be written into the journal of the data folder, whose locks would not keep the
// other posts out (recfile::unshared_locks), as the French text told; "" when they do. Checked
// once for a folder, by the till at its start, else by the first writer.
const std::string& verrous_non_partages();
// That text for data folder `dossier` and the system's `raison`.
std::string texte_verrous_non_partages(const std::string& dossier, const std::string& raison);
// The highest ticket number among the last 2000 lines up to line `compte` of `journal`; 0 when
// none.
long plus_haut_ticket(recfile::File& journal, long compte);
// Number of lines of the open journal (count of record 1).
long nombre_lignes_journal();
// Why what was read of the open pair since its opening or its last lock is not its content (a read
// refused or cut short), as the French text told; "" when every read was whole.
std::string lecture_journal_impossible();

// True when the open journal's last counted line is cut inside its record (or missing) while
// every line before it is whole: a write torn inside the count.
bool derniere_ligne_coupee();
// The repair of that line, from the tools menu only: under the journal's lock the bytes of the
// cut line and of the lines of its ticket before it (a ticket whose total line was torn), with
// their extension records, are copied beside the files; the sealed-line counter is lowered, then
// both files are cut back to the whole tickets before, the count lowered with them, and a "G8"
// event names the lines. False when the journal is not in that state or a step failed;
// `compte_rendu` says what was done, in French. A ticket taken out is named with its amount in
// the note, the event and the report, and left in `retire` for the till to offer it back.
struct TicketRetire {
  int32_t numero = 0;  // 0: no ticket taken out (a lone torn line)
  std::string date;    // "dd-mm-yyyy"
  double montant = 0;  // the amount of its lines taken out
};
bool repare_derniere_ligne(std::string& compte_rendu, TicketRetire* retire = nullptr);
// The file checks' count of the journal, under its lock: the lines past the count that form whole
// tickets (each ended by its total line "T") whose seals check are published; what follows the
// last of them is an interrupted write, copied beside, cut off and noted by a "G8" event as the
// opening does. A count above the lines present is left as it is. The count after it, or -1 when
// the journal could not be locked or written (`compte_rendu` tells, in French).
long publie_tickets_entiers(std::string& compte_rendu);
// The lines taken out by that repair and not yet shown on a Z, one note each ("Ligne 42 coupée,
// retirée le 05-01-2025 à 10:12"), kept in "W_LIGCOUP.TXT" of the data folder. The X and the Z
// print them; the Z forgets them once printed (false when the file could not be removed).
std::vector<std::string> lignes_coupees_retirees();
bool oublie_lignes_coupees_retirees();

// g.enr_csis = the blank extension record: texts blank, numbers 0, seal "#OK#".
void vide_complement();
// The business date of a line written now: today, or the day before when the day-change hour
// (parameter 1294) is not 0 and the current hour is not past it.
std::string date_commerciale();
// The first marks of a line written by this post now: the operator's and the post's numbers on
// two digits each, ":" and the customer `client` on six ("0300:000005").
std::string marques_ligne(int32_t client);
// Payment codes of g.ligne_journal for ticket lists: "CB " or "CB /ESP/", with " (ref)" for a
// cheque reference "#<ref#" of the marks.
std::string codes_reglement_ecriture();
// Payment text of a ticket-total line: "CB 12.50|" for one mode (kind, amount in g.format_montant,
// "|"); for "#M#" its list, from the payment annex when the codes field links to it.
std::string texte_reglement(const enr_journal_ventes& total);
// Payment detail of g.ligne_journal: "CB :12.50/ESP:7.50/".
std::string detail_reglement_ecriture();
// Every character below code 32 of g.enr_csis.texte becomes a blank.
void nettoie_texte_complement();
// "yyyymmdd" from "dd-mm-yyyy" (or "dd/mm/yyyy").
std::string date_aaaammjj(std::string_view date);

// The shop's last closed date "dd-mm-yyyy" as every post and every screen reads it from the data
// folder: the latest of the closure slot's date (a slot starting with "---") and parameter 5; ""
// when neither holds a date. The Z writes both under the journal's lock, so a span reads them as
// they stand until the span ends.
std::string derniere_cloture();
// True when `date` ("dd-mm-yyyy") is not after the last closed date: nothing may be sold on it.
bool date_close(const std::string& date);
// "La caisse a été clôturée à la date du " + date + ", vous ne pouvez plus utiliser votre caisse
// avant le lendemain."
std::string message_jour_clos(const std::string& date);

// The journal's locked span: from reserving a ticket's first line to writing its last
// extension record, no other post or program writes the pair, so a ticket's records stay
// consecutive and are sealed in record order. Works on the pair open on channels 8 and 118
// (opened first when needed) through its own handles. Line n is record n + 1 of both files.
class EcritureJournal {
 public:
  explicit EcritureJournal(int delai_ms = 10000);
  ~EcritureJournal();
  EcritureJournal(const EcritureJournal&) = delete;
  EcritureJournal& operator=(const EcritureJournal&) = delete;

  // False when the pair could not be opened or the lock was not had in time (erreur()).
  bool ok() const { return verrou_.owns(); }
  const std::string& erreur() const { return erreur_; }

  long nombre_lignes() const;
  // The next line n past the count and the lines already reserved; -1 when the journal is
  // damaged. The count is raised by termine(), once the lines are written.
  long reserve_ligne();
  // `nombre` lines reserved one after another: the first of them, or -1 (erreur() tells).
  long reserve_lignes(long nombre);
  enr_journal_ventes lit_ligne(long n) const;
  // A line past the published count is refused when date_ouverte() refuses its date.
  bool ecrit_ligne(long n, const enr_journal_ventes& ligne);
  // False when `date` is a closed day (date_close) of the data folder's journal: nothing may be
  // appended on it; erreur() is then message_jour_clos() and jour_clos() true. A writer with work
  // to do before its first line asks it first.
  bool date_ouverte(const std::string& date);
  bool jour_clos() const { return jour_clos_; }
  enr_journal_ventes_ext lit_complement(long n) const;
  // Why a read of the span's pair was refused or cut short, as the French text told; "" when
  // every read was whole.
  std::string lecture_impossible() const;
  // Writes the extension record of line n; a sealed one raises the last sealed line.
  bool ecrit_complement(long n, const enr_journal_ventes_ext& complement);
  // Writes the count that publishes the reserved lines, makes the ticket durable, notes the last
  // sealed line and releases the lock. A ticket is done only once this returned true. A ticket
  // that only appends lines to the data folder's journal on a local disk is made durable by its
  // slot of the write-ahead ring (common/datafiles/anneau_journal.h), flushed once, the pair
  // written in place; any other ticket forces both files of the pair to disk. A span that wrote
  // nothing (a reader) waits on no disk.
  bool termine();

  // The pair's handles, for a caller that changes the files itself: the ring is closed first
  // (ferme_anneau), since what the caller writes is no appended ticket, and termine() forces the
  // pair to disk.
  recfile::File& journal() {
    ecrit_ = true;
    oublie_lu_au_verrou();
    ecrit_attente();
    ferme_anneau();
    return journal_;
  }
  recfile::File& complement() {
    ecrit_ = true;
    ecrit_attente();
    ferme_anneau();
    return complement_;
  }
  // The same handles for a caller that only reads them: a span that wrote nothing ends without
  // waiting on the disk.
  const recfile::File& journal_lu() {
    ecrit_attente();
    return journal_;
  }
  const recfile::File& complement_lu() {
    ecrit_attente();
    return complement_;
  }
  bool paire_reelle() const { return reelle_; }

  // Before the pair changes other than by an appended ticket (a repair, a cut, a file replaced or
  // removed): the pair is forced to disk and the ring closed, so that no slot written before is
  // replayed onto it after a power cut. The span then writes its own ticket straight to disk.
  // False (erreur()) when a flush or the ring's write failed.
  bool ferme_anneau();
  // Writes back into the pair the tickets of the ring's slots that the pair on disk may lack
  // after a power cut (see anneau_journal::rejoue); the span's first lock in this process does it
  // too. The lines written back, or -1 (erreur()).
  long rejoue_anneau();

 private:
  bool ouvre_paire();
  bool echec(const std::string& texte);
  void note_scellement();
  // Writes the count of the reserved lines into the header read by the first reservation.
  bool publie();
  void libere();
  // The appended lines and extension records held back are written in place, each file's in one
  // write (false, erreur(), when one failed: termine() then fails). The bytes written are handed
  // to `lignes` and `complements` when given.
  bool ecrit_attente(std::string* lignes = nullptr, std::string* complements = nullptr);
  // Holds back the record of line n appended past the count into `attente` (the records of lines
  // publiees_ + 1 onward, one after another); false when it does not follow them.
  template <class R>
  bool retient(std::string& attente, long n, const R& r);
  // Drops the header and size the lock's check read: the journal is written, or the lock is let go.
  void oublie_lu_au_verrou() {
    tete_verrou_.clear();
    taille_verrou_ = -1;
  }

  recfile::File journal_;
  recfile::File complement_;
  recfile::File::Lock verrou_;
  bool reelle_ = true;
  long derniere_scellee_ = 0;
  std::string sceau_derniere_;  // the seal of that line
  long a_publier_ = 0;  // last line reserved, published by termine()
  bool reservee_ = false;  // the pair checked and its count read by the span's first reservation
  std::string tete_;       // journal record 1 as that reservation read it
  std::string tete_verrou_;  // journal record 1 as the lock's check read it, until the journal is written
  long taille_verrou_ = -1;  // the journal's size as the lock's check of its path read it, or -1, likewise
  long publiees_ = 0;      // the count it held
  bool directe_ = false;   // the pair changed or handed out: the ticket is flushed, not ringed
  bool jour_clos_ = false;    // a line was refused: its day is closed
  std::string date_ouverte_;  // the date of the span's last appended line, found open
  // The lines appended past the count and their extension records, from line publiees_ + 1, not
  // yet written in place: termine() writes each file's in one go, then hands them to the ring.
  std::string lignes_attente_;
  std::string complements_attente_;
  bool attente_perdue_ = false;  // a write of them failed: the ticket is not done
  // A record written, or a handle handed out for writing: termine() forces the pair to disk.
  bool ecrit_ = false;
  std::string erreur_;
};

}  // namespace CAISSE
