// The cheque hand-over to the cheque-printing companion: record 21 of "provchq.wdo" in the
// program folder, "#CHQ#" + the amount in the amount format, blank-padded to 20 characters; a
// set-up print carries "T" at character 19. The one writer of that record, for the ticket
// validation and the set-up screens alike.
#pragma once

#include <functional>
#include <string>

namespace demande_cheque {

// The cheque-printing companion started from the program folder, and its request file.
inline constexpr const char* nom_programme = "qzicheque";
inline constexpr const char* nom_fichier = "provchq.wdo";

// The 20 characters of record 21.
std::string texte(double montant, bool reglage);
// Writes record 21; "" when done, else a French message.
std::string ecrit(double montant, bool reglage);

// Starts the companion given by its path, the program folder as its current folder, without
// waiting; true when it started.
bool demarre_compagnon(const std::string& chemin);
// How the set-up screens of common/ start the companion: demarre_compagnon until the program
// wires its own (the till: the validation's start), tests a stand-in.
std::function<bool(const std::string&)>& lanceur();

// The set-up print: a random amount below 10000 with the "T" mark, then the companion started
// through `lance`; "" when done, else a French message.
std::string essai_reglage(const std::function<bool(const std::string&)>& lance = lanceur());

}  // namespace demande_cheque
