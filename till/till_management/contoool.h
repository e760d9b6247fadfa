// Unit contoool: the lines of a sales journal for a period written to a delimited text file that
// a spreadsheet or an accounting tool reads: one "L" line per sold line, one "T" line per ticket
// total (payment modes, credit, customer), after an optional description of the format and an
// optional header line. Interactive (the export file chooser) or unattended (g.mode_appel -8521
// with the description, -8522 without: the path remembered under g.format_export_ref and the
// post's layout of record 20).
#pragma once

#include <functional>
#include <string>

#include "common/base/recfile.h"
#include "common/dialogs/format_export.h"

namespace contoool {

inline constexpr int mode_sans_questions = -8521;        // unattended, with the description
inline constexpr int mode_sans_questions_brut = -8522;   // unattended, without it
inline constexpr const char* historique = "HISTOH";      // the archive the caller opened
inline constexpr const char* pas_de_fichier =
    "Aucun fichier n'a encore été choisi pour l'exportation d'écritures : faites d'abord une exportation "
    "depuis le menu des outils !";
inline constexpr const char* erreur_export = "Erreur d'exportation, vérifiez le chemin !";

// The text of customer n (name and three address lines), or "" for none.
using LecteurClient = std::function<std::string(long n)>;

// The export's lines, CR LF ended, in Windows-1252: the description (with `description`), the
// header line when the layout asks for it, then the kept lines of `journal` (line k is record
// k + 1, the count in record 1) dated between the keys `debut` and `fin` ("yyyymmdd", both
// included). `lignes` gets the number of L and T lines written.
std::string texte_export(const recfile::File& journal, const std::string& debut, const std::string& fin,
                         const format_export::Format& format, bool description, const LecteurClient& client,
                         long& lignes);

// `periode`: "" (01-01-2000 to today), 20 characters (first day then last day "dd-mm-yyyy"), or
// "HISTOH" (emptied: 01-01-2000 to today in the journal the caller left open on the journal
// channel). Ends with the count + " lignes exportées !".
void exporte_historique(std::string& periode);

// The two entries of the tools menu: a period, then the interactive export ("contoool"); a day
// and the option of the description, then the unattended export ("contoool_jour").
void exporte_periode();
void exporte_jour();

}  // namespace contoool
