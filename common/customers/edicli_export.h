// The customer export of the address file edition: one header line of field tags, then one line
// per customer (identity, statistics, address zones, notepad), each field quoted and followed by
// the separator, in Windows-1252 with CR LF.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/datafiles/datafile_records.h"

namespace edicli_export {

// The value trimmed, every double quote turned into an apostrophe.
std::string sup_guill(std::string_view valeur);

// The layout chosen in the export file chooser: character 4 of its format text is the separator
// (a tab when missing), character 5, trimmed, the quote ("" for none).
struct Format {
  std::string separateur = "\t";
  std::string guillemet;
};
Format format_choisi(const std::string& texte_format);

struct Options {
  bool nom_seul = false;   // the name alone instead of the ten address fields
  bool complete = false;   // the nine statistics fields
  bool notes = false;      // the notepad as the last field
  std::vector<int> zones;  // the address zones exported (numbers from 1), in zone order
};

// The label of address zone `zone` (from 1), from the open zone definitions.
std::string libelle_zone(long zone);

// The value of zone `zone` in a customer's zones text: what lies between its mark "{nn}" and the
// next "{"; nothing when the mark is missing or no "{" follows it.
bool valeur_zone(const std::string& texte, int zone, std::string& valeur);

// The tag line; `libelles` holds the label of each zone of `o.zones`.
std::string ligne_entete(const Format& f, const Options& o, const std::vector<std::string>& libelles);
// The line of the rang-th customer (from 1); `texte_zones` is his zones text.
std::string ligne_client(int rang, const enr_fiche& fiche, const std::string& texte_zones, const Format& f,
                         const Options& o);

// Writes the file for these customers, reading them from the customer file and their zones from
// the open address-zone files. False when the file could not be written whole (nothing is left
// behind).
bool ecrit_export(const std::string& chemin, const Format& f, const Options& o, const std::vector<int32_t>& clients);

}  // namespace edicli_export
