// A request for the settings program `Quarnet`, carried by the mailbox: the request code under
// "GRAPH:BOUT" and, beside it, a one-time token under "GRAPH:JETON" that the requester passes as
// `Quarnet`'s argument. The settings program serves the request only when its argument matches
// the token, so a request left behind (a start that failed, a program started by hand) is never
// served by the next start. Every requester writes through ecrit(); `Quarnet` reads through lit().
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace demande_parametrage {

inline constexpr const char* cle_demande = "GRAPH:BOUT";
inline constexpr const char* cle_jeton = "GRAPH:JETON";

// Writes `requete` under "GRAPH:BOUT" and a new random token under "GRAPH:JETON"; returns the
// token (32 hexadecimal characters), "" when the mailbox could not be written.
std::string ecrit(std::string_view requete);

// The settings program's side: reads "GRAPH:BOUT" once and writes "0" under it at once, then
// blanks the token. The request text (trailing blanks kept, as stored) when `argument` matches
// the token that was there; nullopt otherwise (no token, another token, no argument).
std::optional<std::string> lit(std::string_view argument);

}  // namespace demande_parametrage
