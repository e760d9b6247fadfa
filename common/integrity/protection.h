// Inner workings of the integrity module: the data folder's secret, the keyed stream cipher of
// the protected files and the seal. Modclclry uses it; the badges' fingerprints, the start's
// file table and the restore name the key file through it.
//
// The secret is 32 random bytes in the folder's own file "WgsecrE21.wdo", created once with the
// first protected file. Kept with it, the number of the last journal line sealed lets a check
// find a shortened journal. From the secret come two keys (HMAC-SHA256 with fixed labels): one
// for AES-256-CTR, whose keystream position is the file's name and the byte offset, so that
// entries keep their width and a place of the store is rewritten alone; one for the seals.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

#include "platform/sys/modes_prives.h"

namespace protection {

inline constexpr const char* nom_fichier_cle = "WgsecrE21.wdo";
// The key file's one mode, given at its creation and when a restore brings it back: read and
// written by its owner and by the group the posts share (every post seals with it and writes the
// line numbers kept after the secret), never by the machine's other users.
inline constexpr mode_t mode_fichier_cle = sys::mode_fichier_cree;

// Loads the secret of the current data folder (g.chemin_donnees). With `creer`, a missing
// secret is created; `cree` then tells the caller it did so. False, with `erreur`, when the
// secret is missing (without `creer`), damaged or cannot be written.
bool charge(bool creer, bool& cree, std::string& erreur);
// True once charge() succeeded for the current data folder.
bool chargee();
// The secret loaded let go: nothing is enciphered nor sealed with it until charge() again.
void oublie();
// True when the folder holds its key file.
bool cle_presente();

// Enciphers or deciphers (the same operation) `octets` lying at byte `offset` of the file
// `nom_fichier` (compared without regard to case).
void chiffre(std::string& octets, std::string_view nom_fichier, long offset);

// Ten letters and digits: HMAC-SHA256 with the seal key over the number and the text, both
// as Windows-1252 bytes. "" when no secret is loaded.
std::string sceau(std::string_view texte, std::string_view numero);
// The same seal by the one-shot HMAC over the pieces joined, without the states kept for the key:
// the path sceau() takes when the library refuses those.
std::string sceau_direct(std::string_view texte, std::string_view numero);
// The same seal of `octets`, bytes in Windows-1252 already (a text built from the records as
// they lie), and of the number `numero` in decimal.
std::string sceau_octets(std::string_view octets, long numero);

// Line numbers kept in the secret's file after it: the last journal line sealed, the last one
// whose seal the start checked, the range of lines whose extension was rebuilt without seal, and
// the first line whose seal covers its payment code and extension text (lines before it were
// sealed by an earlier version over fewer fields).
enum class Nombre {
  derniere_scellee = 0,
  derniere_verifiee = 1,
  reconstruite_debut = 2,
  reconstruite_fin = 3,
  debut_sceaux_complets = 4,
  debut_sceaux_reglements = 5  // the first line whose seal covers a total's payment detail and marks
};
// 0 when none or unreadable.
long lit_nombre(Nombre quel);
bool ecrit_nombre(Nombre quel, long n);
long derniere_ligne_scellee();
// The last sealed line and `sceau_derniere`, the ten characters kept beside it (its seal bound to
// its number, protection::sceau), written in one go. Callers hold the journal's lock.
bool ecrit_derniere_ligne_scellee(long n, std::string_view sceau_derniere);
// The ten characters kept beside the last sealed line; "" when none (a file of an earlier version).
std::string sceau_derniere_ligne();
// With `debut`, from now until the matching call without it: the numbers after the secret are
// read from the key file once and kept, this program's writes copied in. For a program holding
// the journal's lock, without which no post writes them.
void garde_nombres(bool debut);

// Why the numbers kept after the secret cannot be trusted: a file cut inside them, or longer than
// any version writes. "" when its size is one a version wrote (64, 68 or 72 bytes) or when there is
// no key file. Nothing is written after the secret of a file so damaged.
std::string dommage_suite();
// The path of the key file of the current data folder.
std::string chemin_fichier_cle();

}  // namespace protection
