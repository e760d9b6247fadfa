// A request for the settings program `Quarnet`, carried by the mailbox: the request code under
// "GRAPH:BOUT" and, beside it, a one-time token under "GRAPH:JETON" that the requester passes in
// `Quarnet`'s environment (variable_jeton), never on its command line, which any process of the
// machine reads. The settings program serves the request only when the token it is given matches,
// so a request left behind (a start that failed, a program started by hand) is never served by the
// next start. Every requester writes through ecrit(); `Quarnet` reads through lit().
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace demande_parametrage {

inline constexpr const char* cle_demande = "GRAPH:BOUT";
inline constexpr const char* cle_jeton = "GRAPH:JETON";
inline constexpr const char* variable_jeton = "CAISSE_JETON_PARAMETRAGE";

// The environment entry that hands `jeton` to the started settings program.
inline std::string environnement_jeton(const std::string& jeton) { return std::string(variable_jeton) + "=" + jeton; }

// Writes `requete` under "GRAPH:BOUT" and a new random token under "GRAPH:JETON"; returns the
// token (32 hexadecimal characters), "" when the mailbox could not be written.
std::string ecrit(std::string_view requete);

// The settings program's side: reads "GRAPH:BOUT" once and writes "0" under it at once, then
// blanks the token. The request text (trailing blanks kept, as stored) when `argument` matches
// the token that was there; nullopt otherwise (no token, another token, no argument).
std::optional<std::string> lit(std::string_view argument);

}  // namespace demande_parametrage
