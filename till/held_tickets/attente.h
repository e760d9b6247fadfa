// Unit attente: the held-ticket files "A_*.wta" of the data folder, the table tickets
// "W_AT_*.xxx" and the tagged ticket text they carry ("#numti:", "#carte:", ... the marker
// "#okpli:Ok pour les lignes", then the ticket lines), which the correction hand-over also uses.
//
// Posts share the data folder: a file is written under a temporary name of this post and renamed
// into place once complete; a recall first takes the file by renaming it to a name of this post
// (outside "*.wta" and "W_AT_*.xxx"), so that of two posts recalling it one gets it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/base/dates.h"
#include "common/base/rec.h"
#include "common/datafiles/attente_records.h"
#include "platform/ui/ui.h"

namespace attente {

inline constexpr const char* marqueur_lignes = "#okpli:Ok pour les lignes";
inline constexpr const char* question_nom = "Entrez un nom pour mettre ce ticket en attente ?|";
inline constexpr const char* annulation = "#ANUATTENTE";
// Told when the held ticket chosen is gone from the folder: another post took it first.
inline constexpr const char* repris_ailleurs =
    "Ce ticket en attente vient d'être repris par un autre poste : il n'est plus en attente ici.";

// ---- Names

// "Attente - 14H05", overridden in turn by the table ("Table = 012 - Couverts = 4 "), the name
// of the held ticket recalled last, the customer label and `libattend` (blank ones skipped).
std::string nom_propose(const dates::DateTime& maintenant, const std::string& table,
                        const std::string& nom_rappele, const std::string& client,
                        const std::string& libelle_attente);
// The name as stored: trimmed, every character but "-", digits and letters a to z (either case)
// made "_", trimmed again, blank-padded and cut to 50 characters.
std::string nettoie_nom(std::string_view nom);
// "A_00" + yymmddhhmmss + ".wta".
std::string nom_fichier_date(const dates::DateTime& t);
// "A_Vd-" + user on 2 digits + ".wta".
std::string nom_fichier_vendeur(int utilisateur);
// True for a pass-card code that can name a file: letters and digits only, not empty.
bool code_carte_valide(std::string_view code);
// "W_AT_" + table read as a number on 3 digits + ".xxx" ("7" and "007" give the same file).
std::string nom_fichier_table(std::string_view table);
// The table number read as a number on 3 digits ("012").
std::string numero_table(std::string_view table);

// A free table opened on a post is claimed by it until its ticket is held on a table or ends:
// the file "W_AO_" + table on 3 digits + ".xxx" of the data folder, holding the post's number,
// given its name in one step. A post holds one claim at most.
std::string nom_fichier_ouverture(std::string_view table);
// True when the table is this post's now (claimed here, or already); false when another post
// claimed it first (`erreur` empty) or the claim cannot be written (`erreur` tells). The post's
// claim on another table is given up.
bool reserve_table(std::string_view table, std::string& erreur);
// Gives up this post's claim on the table; another post's stays.
void libere_table(std::string_view table);
// True when another post claims the table.
bool table_ouverte_ailleurs(std::string_view table);
// The tables claimed by any post, on 3 digits.
std::vector<std::string> tables_ouvertes();
// The tables of the held tickets "A_*.wta" parked with their table ("#mmres:#N" + table), on 3
// digits: a table stays taken on every post's plan while its bill waits in the held list.
std::vector<std::string> tables_des_attentes();
// What this post takes a table for: a new bill on it (from the plan or typed), the ticket on
// screen held on it, or its ticket recalled from the plan.
enum class Prise { ouverture, depot, rappel };
// Takes the table for this post: its claim first (reserve_table), then, under that claim, no
// other bill may wait for it (its ticket file "W_AT_" for an opening, a held ticket parked with
// it for each). "" when taken; else why, in French, the claim given up. The one way a post takes a
// table: claim then look, so that of two posts at once one only gets it, the other told.
std::string prend_table(std::string_view table, Prise prise);

// ---- Tagged ticket text

enum class Forme {
  attente,     // held-ticket file: "#noten:" then "#gabon:", rates formatted "00.00"
  table,       // table ticket: "#gabon:" then "#noten:", rates formatted "00.00"
  correction,  // hand-over to the correction: no table, note or zones, rates in the amount format
};
// The header tags, one "#rectv:" line per rate present, the marker, then every entry of
// `lignes` whose trimmed text is not empty, untrimmed.
std::vector<std::string> texte_ticket(const std::string& legende_numero, const std::vector<std::string>& lignes,
                                      Forme forme);
// "#rectv:" + rate, base and tax of rate i right-aligned in 10 characters each.
std::string ligne_taux(int i, bool taux_en_montant);
// The same for a rate, base and tax of the caller's own slots (a document other than the sale).
std::string ligne_taux(double taux, double base, double taxe, bool taux_en_montant);

// The "#numti:" value of tagged text; "" without one.
std::string legende_de(const std::vector<std::string>& lignes);

// ---- Files

// The image of a held-ticket file: record 1 (key = last record number, name, and in its text the
// mark `note` of what the ticket took, when a note goes with it), then one record per line.
std::string image_fichier_attente(const std::vector<std::string>& lignes, const std::string& nom_nettoye,
                                  const std::string& note = {});
// The image of a table ticket: each line in Windows-1252, ended by CR LF.
std::string image_fichier_table(const std::vector<std::string>& lignes);

// Writes `octets` (forced to disk) under a temporary name of this post beside `nom`: its path, or
// "" with `erreur` set.
std::string prepare(const std::string& nom, const std::string& octets, std::string& erreur);
// Gives the prepared file `temporaire` the name `nom` in the data folder: replacing a file of
// that name, or (`exclusif`) never, trying the next seconds' names from `nom_suivant` while a name
// is taken. Answers the name given, or "" with `erreur` set and the temporary file deleted
// (`garde` leaves it to the caller, who marks its ticket back first).
std::string publie_prepare(const std::string& temporaire, const std::string& nom, bool exclusif, std::string& erreur,
                           const std::function<std::string(int)>& nom_suivant = nullptr, bool garde = false);
// prepare() then publie_prepare().
std::string publie(const std::string& nom, const std::string& octets, bool exclusif, std::string& erreur,
                   const std::function<std::string(int)>& nom_suivant = nullptr);

// The recall of a held-ticket file `nom` of the data folder into `List1`.
enum class Rappel { restaure, absent, invalide, erreur };
struct ResultatRappel {
  Rappel etat = Rappel::absent;
  std::string nom;  // the name field, trimmed
};
// Takes the file, reads its count (record 1): at 0 or less (or an empty file) "Ticket déja
// validé !" and the file deleted; otherwise `List1` cleared and filled with the text of records 2
// to n trimmed, the ticket's waiting mark up and g.texte_travail "OK". The file stays taken
// (under a name of this post) until termine_rappel(), once the ticket is back on the screen and
// in the power-cut journal. A file gone (taken by another post) is absent, without a word; a file
// shorter than its count is reported and given back under its name.
ResultatRappel rappelle_fichier(const std::string& nom);
// The mark of what the ticket of the recall in progress took, as its file carries it (the note
// that goes with it, note_reserves::chemin_attente); "" when none goes with it.
std::string note_du_rappel();
// The file taken by the last recall deleted once its ticket, of caption `legende`, is back on the
// screen; a file of another ticket is given back.
void termine_rappel(const std::string& legende);
// The taken file made to carry the caption `nouvelle` in place of `ancienne` (a table ticket that
// took its number at the recall), in one step. False when it could not be rewritten.
bool renumerote_rappel(const std::string& ancienne, const std::string& nouvelle);
// The file taken by the last recall, and not restored, given back under its name.
void rend_rappel();

// The held-ticket lists: every "*.wta" file of the data folder (the extension in any case) but
// the sellers' own "A_Vd*" ones, by name without regard to case.
std::vector<std::string> fichiers_en_attente();
// What a list shows of held-ticket file `nom`: its name field trimmed and the trimmed texts of
// records 2 to n (n the count of record 1, at most the records present). Nothing for a file that
// cannot be read.
struct Resume {
  std::string nom;
  long compte = 0;
  std::vector<std::string> textes;
};
Resume lit_resume(const std::string& nom);

// The lines of the table ticket `nom` of the data folder, the file taken until termine_rappel();
// false (the file kept where it was read in part, a French message shown when it could not be
// read) otherwise.
bool lit_fichier_table(const std::string& nom, std::vector<std::string>& lignes);
// The lines of the table ticket `nom` of the data folder, read where it lies without taking it;
// false when it is missing or cannot be read whole.
bool lignes_table_en_place(const std::string& nom, std::vector<std::string>& lignes);
// The "#numti:" value of the table ticket `nom` of the data folder; "" without a file or a line.
std::string legende_fichier_table(const std::string& nom);

// At the start of the sales screen, before the power-cut check: the files this post left taken
// (a recall) or half published (a hold) when it was stopped. The power-cut journal says where
// the ticket was: open on the screen (a taken file is deleted, a hold not yet published is
// dropped: the journal brings the ticket back), held (a taken file is given back, a hold is
// published), validated (both deleted); a ticket the journal does not know keeps its file.
void reprend_fichiers_du_poste();

}  // namespace attente
