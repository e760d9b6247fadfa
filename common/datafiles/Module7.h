// Unit Module7 (loyalty and analytic buttons). Stand-in: only the analytic buttons file
// "wxgab88l.wdo" (channel 88), 192-byte records in the sales-journal layout. Record 1 is the grid
// layout; section s (1 to 3) has its header in record (s - 1) * 120 + 21 and its value v (1 to
// 99) in record (s - 1) * 120 + 25 + v; the button at row r and column c (from 0) is record
// 500 + 10 r + c.
#pragma once

#include "common/base/recfile.h"

namespace Module7 {

inline constexpr const char* nom_boutons_analytiques = "wxgab88l.wdo";

// Opens the file of the data folder (closing it first) and leaves it open; a file of 50 bytes
// or less is created first: record 1 with the date, the time, "L05H05" and CR LF at 190, then
// records 2 to 1001, the same record with a blank text. False when it cannot be opened or
// written.
bool ouvre_boutons_analytiques();
recfile::File& fichier_boutons_analytiques();

}  // namespace Module7
