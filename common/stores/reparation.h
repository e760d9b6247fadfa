// Repairs of damaged store files are reported in one French line: on standard error until the
// program points the report elsewhere (its message box).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/datafiles/journal_records.h"

void signale_reparation(const std::string& texte);
// nullptr restores standard error.
void regle_signale_reparation(std::function<void(const std::string&)> destination);

namespace reparation {

// CAISSE_JOURNAL_ALARMES names a file where each damage report (signale_reparation) and each event
// of the two highest levels (a write cut, a damaged file: "G8", "G9") is appended, a line written in
// one go: the whole-program tests of a sound shop's day check that it stays empty.
void note_alarme(std::string_view texte);

// The data folder's sales journal, as the stores that depend on it see it: its name, record
// length and the place of its line count in record 1.
inline constexpr const char* nom_journal_ventes = "W_CAI028.WDO";
constexpr int longueur_ligne_journal = enr_journal_ventes::size;
constexpr int offset_lignes_journal = rec::offset_of(&enr_journal_ventes::num_ticket);
// Lines counted by the data folder's sales journal, read without creating or repairing it; 0 when
// absent, -1 when it is there but cannot be opened or read (then nothing tells that the folder is
// new). A folder whose journal has lines is not new: a store found missing beside it is lost.
long lignes_journal_ventes();

// Copies the bytes of the file at `chemin` from `debut` to its end into a new file beside it,
// named after it, `suffixe` and the time; its path, or "" when it could not be written. A copy
// already made beside it with the same bytes is kept and its path returned instead, so that the
// same damage met at every start leaves one copy.
std::string copie_a_cote(const std::string& chemin, long debut, const std::string& suffixe);

// True when `octets` hold something else than NUL bytes and blanks: what a write past the end
// of a new file leaves before it is nothing to keep.
bool tient_quelque_chose(std::string_view octets);

// A damaged store file about to be made anew: copied beside first, then reported with the
// `raison` and what the program does (`consequence`).
void signale_dommage(const std::string& chemin, const std::string& nom, const std::string& raison,
                     const std::string& consequence);

}  // namespace reparation
