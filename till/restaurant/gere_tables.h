// The tables command of the sales screen: the ticket in progress parked on its table (or held
// under a name), the table plan `plant` (the planning board `plaat` with switch 73) shown, then
// its answer carried out from g.texte_travail:
//   "#CRE#" + nnn  a new ticket on table nnn, covers from g.titre_dialogue (asked when empty);
//   "#APP#" + nnn  the table's ticket back on the screen; with "A_CLOTURER" in `icc.trans_mess`
//                  recorded with its payment left for later ("XXX"), printed, and the table
//                  marked waiting ("W_ZZ_" + nnn + ".zXz") unless its bill is split (`sepatic`);
//                  with "#REPARTREG#" in g.titre_dialogue, paid in the multi-mode window;
//   "#REG#"        the payment of the waiting table g.table_choisie: its mark read and deleted,
//                  the recorded ticket found in the journal, its payment changed and reprinted.
#pragma once

#include <string>

#include "common/base/dates.h"

namespace gere_tables {

inline constexpr const char* texte_table_invalide =
    "Vous avez un ticket en attente sans numéro de table valide, vous devez le mettre en attente !";

void gere_tables_resto();

// The name a ticket without table is held under: "Attente - 14H07 - 50820" (hour, minutes and
// the seconds since midnight on 5 digits).
std::string nom_attente_horaire(const dates::DateTime& maintenant);
// The table string of a new table: "#N" + the table (characters 6-8 of the answer) + the covers
// on 2 characters ("4" gives "4 ", "" or "0" gives "0 "), 7 characters.
std::string table_nouvelle(const std::string& reponse, const std::string& couverts);
// The waiting mark of table nnn ("W_ZZ_" + nnn + ".zXz").
std::string nom_marque_attente(const std::string& table);

}  // namespace gere_tables
