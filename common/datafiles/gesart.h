// Unit gesart: the opener of the article files, as far as the till needs it now: both files
// opened for the run, a new file given its header (count 0). The article quick entry, stock
// movements and import step completes it with the base records of a new file.
#pragma once

#include <string>

#include "common/base/recfile.h"

namespace gesart {

inline constexpr const char* nom_articles = "w_caiar4.wdo";
inline constexpr const char* nom_articles_ext = "w_caur44.wdo";
// Header of the article file: number of articles N.
inline constexpr int offset_nb_articles = 105;

// Opens (or reopens) "w_caiar4.wdo" and "w_caur44.wdo" of the data folder; an empty file gets
// its header record (count 0), a file cut inside a record is reported and kept. False when a file cannot be opened or written.
bool ouvre_fichier_articles();
void ferme_fichier_articles();
// The open files; opened on first use.
recfile::File& fichier_articles();
recfile::File& fichier_articles_ext();
// The record of article `rang` (record rang + 1) is whole in the article file, and the file is
// not damaged.
bool article_complet(long rang);
// Why the article file is damaged (cut inside a record, a count outside its records, emptied
// beside its companion); "" when sound. Nothing is sold nor journalled while it is.
std::string dommage_articles();

}  // namespace gesart
