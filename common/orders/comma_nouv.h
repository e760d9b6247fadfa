// Unit comma_nouv: the customer-order file of each station, "K_comm" + station on two digits +
// ".wco" in the data folder, 256-byte records (enr_memo_court). Record 1 is the header: key
// "Initi", date field "#INIT#" + mm-dd-yyyy, the 32-bit count of the records that follow at byte
// 233, kind "I". Each order is a run of records under its key: "E" (name, delivery in the date
// field), "D" tagged data, "1" "2" "3" customer, "L" sale lines, "F" end; a record taken back
// becomes "-". Appends, the taking back and the purge of withdrawn records hold the file's lock,
// so a post never takes an order another post has already taken.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/base/recfile.h"
#include "common/datafiles/mm_ficajo.h"

namespace comma_nouv {

constexpr int offset_nombre_commandes = rec::offset_of(&enr_memo_court::numero);
constexpr int delai_commandes_ms = 10000;

// "K_comm03.wco" for post 3.
std::string nom_fichier_commandes(int poste);
// The order files of every post in the data folder ("k_com*.wco" without regard to case),
// sorted by name.
std::vector<std::string> fichiers_commandes();

// One record of an order file as written: key, text, date field, entry number and kind; the end
// CR LF and the blank reserved zone are added.
std::string enregistrement_commande(std::string_view cle, std::string_view texte, std::string_view date,
                                    int32_t premier, int32_t numero, std::string_view type);
// The header of a file counting `nombre` records, dated today.
std::string entete_commandes(int32_t nombre);

// Opens the station's order file (g.num_poste) and writes its header when it has none. A file
// whose header is damaged while it holds records is reported, copied beside itself and given a
// header whose count is rebuilt from its size. False, with erreur(), when it cannot be opened or
// written.
bool ouvre_fichier_commandes();
void ferme_fichier_commandes();
recfile::File& fichier_commandes();

// Appends one record of kind `type` and text `texte` (cut to 200) under g.cle_commande and
// g.numero_saisie_commande, `date` in its date field (an order's "E" record holds its
// delivery there); the new count goes to g.nb_enregistrements_commande. False, with erreur(),
// when the record could not be written (nothing is counted then).
bool ajoute_enregistrement_commande(std::string_view type, std::string_view texte, std::string_view date = "");

// Taking an order back: under the file's lock, every record of key `cle` not yet withdrawn
// becomes "-" and the texts of all but its "F" record come back in file order.
enum class Reprise { reprise, deja_traitee, echec };
Reprise reprend_commande(const std::string& chemin, std::string_view cle, std::vector<std::string>& textes);

const std::string& erreur();

}  // namespace comma_nouv
