// Unit gesart: the opener of the article files: both files opened for the run, the companion
// given its "#INIT#" header, a new article file its four base cards.
#pragma once

#include <string>
#include <string_view>

#include "common/base/recfile.h"
#include "common/datafiles/datafile_records.h"

namespace gesart {

inline constexpr const char* nom_articles = "w_caiar4.wdo";
inline constexpr const char* nom_articles_ext = "w_caur44.wdo";
// Header of the article file: number of articles N.
inline constexpr int offset_nb_articles = rec::offset_of(&enr_article::nb_fiches);

// Opens (or reopens) "w_caiar4.wdo" and "w_caur44.wdo" of the data folder and sets g.nb_articles.
// An article file of fewer than two records gets, under its lock, the till's own cards
// "000000001", "8888880000004" (credit note), "8888880000005" (payment-card discount) and
// "8888880000006" (overpayment), their companions, their key-index entries, then the count 4;
// a longer file whose count is 0 or less is told, never written over. A companion without its
// "#INIT#" header gets it in record 1 and, past its end, one record per counted article holding
// the article's reference. A file cut inside a record is reported and kept. False when a file
// cannot be opened or written. The lazy openers below open the files without the base cards.
bool ouvre_fichier_articles();
void ferme_fichier_articles();
// The open files; opened on first use.
recfile::File& fichier_articles();
recfile::File& fichier_articles_ext();
// The record of article `rang` (record rang + 1) is whole and passes its record check, and the
// file is not damaged. A card that fails its check is told once, the file copied beside.
bool article_complet(long rang);
// Why the bytes of an article record are none its writers leave (control characters in its
// reference or designation, header counts that are not 0, a price that is no number); "" when
// sound.
std::string dommage_fiche(std::string_view octets);
// Why the article file is damaged (cut inside a record, a count outside its records, emptied
// beside its companion); "" when sound. Nothing is sold nor journalled while it is.
std::string dommage_articles();

}  // namespace gesart
