// Unit memo_photos: the memos of the customer photos, one file "Wmempjo99.wdo" of the data
// folder for every customer (256-byte records: record 1 counts the memos at byte 233, memo k is
// record k + 1 with its text of 200 at byte 15 and its key at byte 215, the photo's file name
// trimmed, in lower case, cut or blank-padded to 18 characters). Memos are added and changed,
// never removed: a photo deleted keeps its memo, and a new photo of the same name finds it again.
#pragma once

#include <string>
#include <string_view>

namespace memo_photos {

inline constexpr const char* nom_memos = "Wmempjo99.wdo";
inline constexpr int longueur_memo = 200;
inline constexpr int longueur_cle = 18;

// The key of a photo's memo.
std::string cle_memo(std::string_view photo);

// A photo's memo: its number (0 = none yet) and its text, trimmed.
struct Memo {
  long numero = 0;
  std::string texte;
};

// Looks the photo's memo up from the first memo on, starting the file (its count record) when it
// is new. False, with a French message in `erreur`, when the file cannot be opened or written or
// is damaged.
bool recherche_memo(std::string_view photo, Memo& memo, std::string& erreur);

// Stores `texte` (its first 200 characters) as the photo's memo: memo `numero` rewritten, or for
// numero 0 a new memo appended under the file's lock with the count raised. The memo's number,
// or 0 with a French message in `erreur` when the file cannot be written.
long ecrit_memo(std::string_view photo, long numero, const std::string& texte, std::string& erreur);

}  // namespace memo_photos
