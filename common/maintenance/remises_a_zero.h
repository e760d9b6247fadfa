// Unit remises_a_zero: the file work of the expert menu's erasures and resets, without dialogs:
// deleting and copying files of a folder (names without regard to case), the stock zones of the
// articles and the statistic zones of the customers, the copy of the sales journal pair kept
// before a clean start, and the checks that refuse a clean start once the till has really been
// used.
#pragma once

#include <string>
#include <vector>

namespace remises_a_zero {

// Copies the whole file `source` to `cible` (replaced), forced to disk. False, with `erreur`,
// when it could not be read or written.
bool copie_fichier(const std::string& source, const std::string& cible, std::string& erreur);

// Deletes every file of `dossier` whose name matches one of `motifs` ("*" and "?", without
// regard to case) and matches none of `gardes` (patterns too). A missing file
// is no failure. The names that could not be deleted, blank-separated ("" when none).
std::string supprime(const std::string& dossier, const std::vector<std::string>& motifs,
                     const std::vector<std::string>& gardes = {});
// The same in the data folder.
std::string supprime_donnees(const std::vector<std::string>& motifs, const std::vector<std::string>& gardes = {});
// The names of `dossier` matching one of `motifs`, sorted.
std::vector<std::string> liste(const std::string& dossier, const std::vector<std::string>& motifs);

// The 20 family quick-key files "w_cai" + letter "a" to "t" + "48.wdo".
std::vector<std::string> fichiers_touches_rapides();

// Every article (1 to the count of record 1), each under the file's lock: stock, entries and
// exits 0, the dates of the last entry and exit blank, characters 1 to 19 of the free text (the
// inventory quantity and date) blank. The articles rewritten; -1, with `erreur`, when the file
// cannot be opened or a record written.
long purge_zones_articles(std::string& erreur);
// Every customer (1 to the count of record 1), through the customer file's locked change:
// characters 1 to 70 and 86 to 93 of the statistics text and 1 to 4 of the tags text blank. The
// customers rewritten; -1, with `erreur`, when the file cannot be opened or a card written.
long purge_zones_clients(std::string& erreur);

// The pair of copies of a clean start on day number `jour`: "W_a" + jour on five digits + "a.wza"
// and "W_b...b.wza", else the first "_2", "_3"... for which neither exists in the data folder.
std::pair<std::string, std::string> noms_copies_purge(long jour);
// Under the sales journal's lock: copies the journal and its extension to `copies` (data folder
// names), then deletes both, and forgets the sealed lines. Nothing is deleted unless both copies
// are whole. False, with `erreur`, when the lock, a copy or a deletion failed.
bool retire_journal(const std::pair<std::string, std::string>& copies, std::string& erreur);

// A month closure on record: parameter 2373 not blank, or an entry in the month-closure journal.
bool cloture_mensuelle_enregistree();

}  // namespace remises_a_zero
