// Unit reglages_expert: the file work of the expert menu's working switches and small repairs,
// without dialogs: the serial delays of the post, the limit line of the invoice duplicates, the
// compaction of the customer-order files and the cleaning of the article names.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/datafiles/mm_ficajo.h"

namespace reglages_expert {

// A delay record ("#I#" + milliseconds on four digits, or blank) in seconds, "0.00"; a record
// without "#I#" reads "0.00".
std::string texte_temporisation(const std::string& enregistrement);
// The record of `secondes` (0 to 5): blank for 0, else "#I#" + milliseconds on four digits.
std::string enregistrement_temporisation(double secondes);

// The last line of the sales journal dated before the day of key `cle` ("yyyymmdd"), walking
// from the last line down; 0 when none is. -1, with `erreur`, when the journal cannot be opened.
long ligne_limite(const std::string& cle, std::string& erreur);

// Customer-order files.
inline constexpr const char* nom_copie_commandes = "vvvrovcc.txt";
// The order files "k_com*.wco" of the data folder (names without regard to case), sorted.
std::vector<std::string> fichiers_commandes();
// Keeps the lines of the order file whose status is not "-", in order, under the file's lock:
// the former file is copied whole to "vvvrovcc.txt" of the data folder first, then the kept
// lines and the header (its count set to them, its other fields kept) are written over it and
// the file is cut after them. The lines kept; -1, with `erreur`, when nothing was changed
// (lock, copy or read failed) or the rewrite failed after the copy was made.
long compacte_commandes(const std::string& chemin, std::string& erreur);

// The articles' names cleaned (CAISSE::nettoie_nom_article, control characters included) and
// the control characters of their companion texts blanked, each record rewritten under its
// file's lock when it changed; `avance` runs once per article. The corrections: one for a name,
// one for a companion text. -1, with `erreur`, when the article files cannot be opened.
long normalise_articles(const std::function<void()>& avance, std::string& erreur);

}  // namespace reglages_expert
