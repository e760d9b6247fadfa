// The shelf-label formats of the data folder: the standard format "Wplaq51p.wdo" and the named
// formats "Wplaq5x1p_" + number on three digits + ".wdo", 31 records of 384 bytes each.
//   record 1        header: `taille` = barcode in place of the last row (0/1), `gras` = photo
//                   mode 0-4, `police` = "#INIT#" + creation date "mm-dd-yyyy"
//   records 2-16    zones 1-15: text (free, or "Zone " + number + "-" + caption), size, styles
//   record 25       the format's name in `contenu` (blank for the standard format)
// Zone k stands in column (k - 1) / 5 (left, centre, right) and row (k - 1) % 5. The sheet the
// labels go on is label format group 0 of the parameter file (format_etiquettes).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/base/rec.h"
#include "common/base/recfile.h"

struct enr_format_plaque : rec::Record<enr_format_plaque, 384> {
  std::string contenu;     // 332 characters
  int32_t taille = 0;      // header: barcode option
  int32_t gras = 0;        // header: photo mode
  int32_t italique = 0;
  int32_t souligne = 0;
  int32_t libelle = 0;     // 1: the zone's caption printed before its value
  int32_t reserve = 0;
  std::string police;      // 27 characters; header: "#INIT#" + creation date
  std::string fin = " ";

  static constexpr auto layout() {
    using R = enr_format_plaque;
    return rec::layout(rec::text(&R::contenu, 332), rec::i32(&R::taille), rec::i32(&R::gras), rec::i32(&R::italique),
                       rec::i32(&R::souligne), rec::i32(&R::libelle), rec::i32(&R::reserve),
                       rec::text(&R::police, 27), rec::text(&R::fin, 1));
  }
};
static_assert(enr_format_plaque::layout().size() == 384);

namespace formats_plaque {

inline constexpr const char* nom_standard = "Wplaq51p.wdo";
inline constexpr const char* motif_nommes = "Wplaq5x1p_*.wdo";
inline constexpr int nb_enregistrements = 31;
inline constexpr int enregistrement_nom = 25;
inline constexpr int nb_zones = 15;
inline constexpr int nb_entrees_zones = 34;
inline constexpr int longueur_nom_liste = 50;

// "Wplaq5x1p_" + the number on three digits + ".wdo".
std::string nom_numero(int numero);

// Opens the format `fichier` of the data folder ("" = the standard format), closing the one open
// before. A file shorter than one record is created: its header, 30 blank zone records, and the
// standard zones when `fichier` is "". A longer file is used as it stands; one that is not a
// whole number of records is said in `alerte`. False with the French reason when it cannot be
// opened or written.
bool ouvre(const std::string& fichier, std::string& alerte);
recfile::File& format_ouvert();
void ferme();

// Record n of the open format (a blank zone past the end) and its write.
enr_format_plaque lit(int n);
bool ecrit(int n, const enr_format_plaque& e);

// The name of the open format, "Etiquette Standard" when blank.
std::string nom_affiche();

// The five standard zones written over the open format, each write starting from the values of
// the previous one (a flag once set stays set).
bool ecrit_zones_standard();
// Zones 1-15 blanked (text, size and flags; font and `reserve` kept), then the standard zones.
bool reinitialise();

// The named formats of the data folder, sorted by trimmed name (cut to 50 characters), and the
// highest number found among them (0 when none).
struct FormatNomme {
  std::string nom;
  std::string fichier;
};
struct Liste {
  std::vector<FormatNomme> formats;
  int plus_grand = 0;
};
Liste liste();

// Creates the named format after the highest number, its name in record 25; the open format is
// then the new one. Its file name, or "" with the French reason in `erreur`.
std::string cree(const std::string& nom, int plus_grand, std::string& erreur);

// The 34 entries of the zone table ("001 - Reference article" ...): criteria 1-5 named from the
// editions memo file, entry 022 from the tax name.
std::vector<std::string> table_zones();

// The sheet of label format group 0: height and width in millimetres (14 and 37 when never
// validated), rows and columns.
struct Geometrie {
  double hauteur = 14, largeur = 37;
  int lignes = 0, colonnes = 0;
};
Geometrie lit_geometrie();
// rows + " x " + columns + " Etiquettes " + line break + "Format : " + height + " mm x " + width + " mm".
std::string texte_dimensions(const Geometrie& p);

}  // namespace formats_plaque
