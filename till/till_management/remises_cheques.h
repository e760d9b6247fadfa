// Cheque remittance: the slip file "rrmchq99.wdo" (one cheque a record, keyed by its slip; record
// 1 counts the cheque records) and the bank file "WFIFIBN2.WDO" (banks 1 to 6 in records 2 to 7,
// the slip's four heading lines in record 100), the search of the journal for the cheques not
// yet remitted, the slip numbering per bank, the validation of a slip and the reading back of
// the validated slips. Records are never deleted: a slip validated again under its key marks the
// earlier records "#" + key.
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "common/base/recfile.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/journal_records.h"

namespace remises_cheques {

inline constexpr const char* nom_bordereaux = "rrmchq99.wdo";
inline constexpr const char* nom_banques = "WFIFIBN2.WDO";
// "#I#" + the first day searched, "dd-mm-yyyy"; then the last number validated for bank n at
// p_numero_banque + n.
inline constexpr int p_debut_recherche = 1550;
inline constexpr int p_numero_banque = 1560;
inline constexpr int nombre_banques = 6;
inline constexpr int enregistrement_entete = 100;
inline constexpr int enregistrements_banques = 106;
// The count is written back on three digits.
inline constexpr int cheques_maximum = 999;

// A slip record uses the journal extension's layout: the cheque line in the text, the count of
// cheque records in the sixth number of record 1, the slip key in the 27-character field.
using enr_remise_cheque = enr_journal_ventes_ext;
// A bank record uses the long memo layout: the bank code in the 9-character field.
using enr_banque = enr_memo_long;

// A cheque found in the journal, as the screen lists it.
struct Candidat {
  std::string date;              // of the ticket's total line, "dd-mm-yyyy"
  std::string ticket;            // six digits
  std::string montant;           // amount format, right-aligned in 10 characters
  std::string banque_reference;  // exactly 20 characters
  std::string client;            // customer number on five digits, "00000" for none
  std::string identite() const { return date + ":" + ticket; }
};

// A cheque of a slip: what the screen's row holds, or what a slip record reads back as.
struct Cheque {
  std::string date, ticket, banque_reference, client, montant;
};

// One validated slip of the list: its key (trimmed), date, number, count and total as shown.
struct Bordereau {
  std::string cle, date, numero, nombre, total;
};

struct Banque {
  std::string code, nom, ville, titulaire, compte;
};

// Opens (creating it when absent) the slip file of the data folder; a file of 200 bytes or less
// gets its header: "#INIT#" + today "mm-dd-yyyy", count 0. False, with f.error(), on failure.
bool ouvre_bordereaux(recfile::File& f);
// Opens the bank file; one of 100 bytes or less is written with its 106 blank records, "#INIT#"
// in record 1's key.
bool ouvre_banques(recfile::File& f);

// The first day searched, from parameter 1550; a parameter without "#I#" is first written
// "#I#" + today.
std::string debut_recherche();

// Appends the candidate of a ticket's total line paid `montant` by cheque: the bank and
// reference between "#<" and the next "#" of its details, its ticket number, its customer.
void ajoute_cheque(std::vector<Candidat>& candidats, const enr_journal_ventes& total, double montant);
// The cheques of the journal from day `debut` ("dd-mm-yyyy"), in journal order: each total line
// paid "CHQ", and each paid "#M#" whose payment list holds a "CHQ" part (the first one).
std::vector<Candidat> cherche_cheques(const std::string& debut);
// The identities (date ":" ticket) that begin a cheque record of the slip file, superseded or not.
std::set<std::string> identites_remises(const recfile::File& f);
// The candidates whose identity begins no slip record.
std::vector<Candidat> non_remis(const std::vector<Candidat>& candidats, const std::set<std::string>& remises);

// The number proposed for bank n: the leading digits of its parameter plus 1 (1 when empty).
long numero_propose(int banque);
// The 27-character slip key: the code's first three characters (blank-completed), the date and
// the number as entered.
std::string cle_bordereau(const std::string& code, const std::string& date, const std::string& numero);
// The cheque line of a record.
std::string ligne_cheque(const Cheque& c, const std::string& nombre, const std::string& total);

enum class Issue {
  ecrit,            // the slip's records and the count are written, the number stored
  aucun_cheque,     // nothing ticked: nothing written
  trop_de_cheques,  // more than cheques_maximum: nothing written
  cle_existante,    // current records hold the key and replacing was not asked: nothing written
  deja_remis,       // every cheque was remitted meanwhile by another post: nothing written
  echec             // the lock or a write failed (erreur tells)
};
struct Resultat {
  Issue issue = Issue::echec;
  int ecartes = 0;  // cheques dropped because another post had just remitted them
  std::string erreur;
};

// Validates the slip of bank `banque` (1 to 6): under the file's lock, drops the cheques another
// post has just remitted (then the count and total are those of the cheques kept), writes one
// record per cheque after the count, then the count, then marks "#" the earlier records of the
// same key (only when `remplace`; otherwise such records stop the validation). The number text
// becomes the bank's parameter.
Resultat valide(recfile::File& f, int banque, const std::string& code, const std::string& date,
                const std::string& numero, const std::vector<Cheque>& cheques, const std::string& nombre,
                const std::string& total, bool remplace);

// The current slips in the order of their first records; superseded keys are left out.
std::vector<Bordereau> liste_bordereaux(const recfile::File& f);
// The cheques of the records whose trimmed key is `cle`, in file order.
std::vector<Cheque> lit_bordereau(const recfile::File& f, const std::string& cle);

Banque lit_banque(const recfile::File& f, int banque);
// Writes the bank's four fields into its record (its code and the rest kept).
bool ecrit_banque(recfile::File& f, int banque, const Banque& b);
// Names bank n: its code, as typed, cut to 9 characters.
bool ecrit_code_banque(recfile::File& f, int banque, const std::string& code);
std::array<std::string, 4> lit_entete(const recfile::File& f);
bool ecrit_entete(recfile::File& f, const std::array<std::string, 4>& lignes);

}  // namespace remises_cheques
