// Unit Module7 (loyalty and analytic buttons), the part both programs share: the analytic
// buttons file "wxgab88l.wdo" (channel 88), 192-byte records in the sales-journal layout (record 1
// is the grid layout; section s (1 to 3) has its header in record (s - 1) * 120 + 21 and its
// value v (1 to 99) in record (s - 1) * 120 + 25 + v; the button at row r and column c (from 0)
// is record 500 + 10 r + c), and the loyalty offers file "w_offd98.wdo" (channel 98, 256-byte
// records in the article layout, the count of offers ever created at offset 105 of record 1,
// offer n in record n + 1).
#pragma once

#include <cstdint>
#include <string>

#include "common/base/recfile.h"

namespace Module7 {

inline constexpr const char* nom_offres = "w_offd98.wdo";

// Opens the offers file again (a missing file starts empty). False when it cannot be opened.
bool ouvre_offres_fidelite();
recfile::File& fichier_offres();

// Appends a blank offer (family "A") to the open offers file: under the file's lock the record
// is written first, then the count of record 1, so two posts never take one number and a kill
// leaves no counted record unwritten. The new offer's number, or 0 with the reason in `erreur`
// when the file is busy or cannot be written (nothing counted then).
int32_t cree_offre_fidelite(std::string& erreur);

inline constexpr const char* nom_boutons_analytiques = "wxgab88l.wdo";

// Opens the file of the data folder (closing it first) and leaves it open; a file of 50 bytes
// or less is created first: record 1 with the date, the time, "L05H05" and CR LF at 190, then
// records 2 to 1001, the same record with a blank text. False when it cannot be opened or
// written.
bool ouvre_boutons_analytiques();
recfile::File& fichier_boutons_analytiques();

}  // namespace Module7
