// The version history "hisvers7.wdo" of the program folder: one line "dd-mm-yyyy hh:nn : "
// and the version banner each time the program's banner changes, and the reminder of the free
// updates (parameter 2009: "#I#" and the day number of the next reminder). The exit command of
// the sales screen calls both before it ends the till.
#pragma once

#include <string>

namespace historique_versions {

inline constexpr const char* nom_historique = "hisvers7.wdo";
inline constexpr int parametre_banniere = 2599;
inline constexpr int parametre_rappel = 2009;

// Appends the banner to the history when it differs from the one parameter 2599 recorded,
// then records it there. False when the history could not be written.
bool note_version(const std::string& banniere);

// The last line of the history, "" when the file is missing or holds only blank lines.
std::string derniere_ligne();

// "#I#", the day number of today plus 30 on five digits and six blanks.
std::string rappel_dans_30_jours();
// Shows the updates screen in its automatic mode once the reminder day has passed, moving the
// reminder 30 days on; sets the reminder when parameter 2009 holds none.
void rappel_mise_a_jour();

}  // namespace historique_versions
