// The sales journal's write-ahead ring "W_ANTI28.WDO": a file of the data folder, made full size
// once, whose slots each hold one ticket's journal lines and extension records with the count
// that publishes them, under a checksum. A ticket is durable once its slot reached the disk (one
// flush); the pair is then written in place and reaches the disk every few tickets, always before
// a slot is used again. After a power cut the slots the pair may lack are written back into it
// (replay) before it is trusted.
//
// Every function here is called under the journal's lock (EcritureJournal), which orders the ring's
// writers as it orders the pair's. The ring only serves a folder on this machine's own disks:
// other posts reading a folder shared over the network would not see the pair's unflushed writes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/base/recfile.h"

namespace anneau_journal {

inline constexpr const char* nom_anneau = "W_ANTI28.WDO";
inline constexpr int taille_case = 4096;
inline constexpr int nombre_cases = 256;
// The slots of a ring made by an earlier version: still read and replayed, then made anew with
// nombre_cases at the first lock of a program (rejoue).
inline constexpr int nombre_cases_avant = 64;
// Headers: two copies of the epoch, the one written last alone changes on a close.
inline constexpr int cases_entete = 2;
inline constexpr long taille_anneau = static_cast<long>(cases_entete + nombre_cases) * taille_case;
// Tickets written through the ring between two flushes of the pair: half its slots, so that the
// pair reaches the disk before any slot is used again (a ring of nombre_cases_avant: half of those).
inline constexpr int tickets_entre_vidages = nombre_cases / 2;
// The lines one slot holds, with their extension records.
int lignes_par_case();
// The checksum of the slots and headers: the CRC-32 of zlib's crc32() (polynomial 0xEDB88320),
// folded by carry-less multiplication where the processor has it.
uint32_t somme_controle(std::string_view octets);

// The ring's use, on unless switched off: when off, every ticket flushes the pair itself.
void regle_actif(bool actif);
bool actif();

// Stands for the machine's boot, as /proc/sys/kernel/random/boot_id tells it, while not "": a
// test's power cut is a boot of another name.
void regle_demarrage(const std::string& demarrage);

// Told at each take and release of the journal's lock: the ring is checked against its file once
// per lock held, since no other writer meets it meanwhile.
void verrou_change();

// Flushes both files of the pair, true when both reached the disk.
using VidePaire = bool (*)(recfile::File& journal, recfile::File& complement);

// The network file system (NFS, SMB/CIFS, FUSE and the like) that `chemin` (a file, or its folder
// when it is absent) is on, by name; "" for a local disk.
std::string dossier_reseau(const std::string& chemin);

enum class Etat { absent, utilisable, endommage, refuse };

// The ring of the data folder of `journal` as the next ticket may use it: refuse when off, for a
// network folder, or when it cannot be made; endommage (told once through Modclclry::signale) when
// its size or both its headers are wrong: it is then kept as it is and never written.
Etat etat(const recfile::File& journal);

// Writes the ticket of records `premiere` to `derniere` (line numbers) of the pair, already written
// in place, into its slot, the count `derniere` with it, and forces the ring to disk; the pair is
// first flushed when the slot is due for it. False (with `erreur`, in French) when the ticket does
// not fit a slot or a write or flush failed: the slot is then undone and the caller flushes the
// pair itself. `lignes` and `complements`, when given, are the bytes of those records as the caller
// just wrote them in place (read back from the pair otherwise).
bool ecrit_ticket(recfile::File& journal, recfile::File& complement, long premiere, long derniere, VidePaire vide,
                  std::string& erreur, std::string_view lignes = {}, std::string_view complements = {});

// The slot written last holds a count above the pair's: its writer may have stopped between the
// slot and the count (rejoue tells). `tete`, when given, takes journal record 1 as read for it
// ("" when it was not read, or not whole).
bool dernier_ticket_non_compte(recfile::File& journal, std::string* tete = nullptr);

// Writes back into the pair every whole slot of the current epoch past the last flush of the pair
// that an earlier boot of the machine wrote (a power cut lost the page cache), and the last slot
// when its count is above the pair's (its writer stopped before the count), in order (the same
// bytes at the same records; the count raised to the slot's when below), then flushes the pair and
// closes the ring. Slots past a slot lost (emptied or torn) are written back too, their tickets
// being paid: the lines lost stay a hole in the pair, told once with the ticket numbers it may
// have held. First, a pair whose mark (see marque) names a ring of an earlier boot that is gone or
// replaced is told, with the numbers given after its last ticket, and its mark taken off. Within one boot nothing else
// is written back: the page cache holds the pair as its writers left it, a line changed since by hand included. With
// `coupure_seule` (a program's start, before its journal is opened): the slots of an earlier boot alone, the ring left
// open, so that the journal's opening writes them again, closes the ring and notes the event. Without it, a ring of
// nombre_cases_avant slots, replayed, is then closed and made anew with nombre_cases in one rename, the pair's mark
// first made to name no ring file so that a power cut after it tells no ring replaced; a failure there leaves the old
// ring in use. The lines written back, or -1 when a write failed (`erreur` tells, in French).
long rejoue(recfile::File& journal, recfile::File& complement, VidePaire vide, std::string& erreur,
            bool coupure_seule = false);

// The mark journal record 1 carries in its `marques` while the ring may serve the pair: the
// identities of the ring file (0 while it is not made yet), of the pair and of the machine's boot;
// "" when the ring is off, refused or damaged. A ticket goes through the ring only once a mark that
// covers this one is on disk (the ticket that writes it is flushed straight to disk), so that after
// a power cut a ring gone or replaced is told by rejoue (with the numbers given after the journal's
// last ticket, the pair copied beside), not taken for a ring that had nothing pending.
std::string marque(const recfile::File& journal, const recfile::File& complement);
// True when journal record 1 `tete` carries a mark.
bool porte_marque(std::string_view tete);
// True when the mark `lue` stands for `voulue`: the same pair and boot, and the same ring or one
// not named (a mark written before the ring was made covers it).
bool marque_couvre(std::string_view lue, std::string_view voulue);

// The highest count the whole slots of the ring of the folder `dossier` publish in its current
// epoch past the pair's last flush (0 when none, or without a usable ring): the lines a replay
// brings the count to at least. Reads only.
long compte_a_rejouer(const std::string& dossier);

// Before the pair changes other than by an appended ticket: the pair is flushed and the ring
// closed (its epoch raised on disk), so that no slot written before is ever replayed onto it.
// Nothing to do when no slot is pending. False when a flush or the write failed.
bool ferme(recfile::File& journal, recfile::File& complement, VidePaire vide, std::string& erreur);

}  // namespace anneau_journal
