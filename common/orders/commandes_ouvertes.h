// The orders still open in the order files of every post, read as they stand (no lock: the
// readers only show or print them). An order is an "E" record and the records that follow it
// up to its "F"; orders taken back ("-") and the header are passed over.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/base/recfile.h"

namespace commandes_ouvertes {

struct Enregistrement {
  std::string cle;    // order key, trimmed
  std::string texte;  // text, trimmed
  std::string date;   // date field (bytes 215-232), as stored
  std::string type;   // kind, one character
  int32_t numero = 0; // entry number
};

struct Commande {
  std::string fichier;                // order file name
  Enregistrement debut;               // the "E" record
  std::vector<Enregistrement> suite;  // the records after it, up to (not with) its "F"
};

// Record r of an order file; a record cut short reads blank.
Enregistrement lit_enregistrement(const recfile::File& f, long r);

// The value of a tagged text: the text from its 8th character, trimmed.
std::string valeur(const std::string& texte);

// Opens each order file of the data folder in file-name order and hands it over with its count
// of records (the header's, at most what the file holds) and its name. A file that cannot be
// opened is skipped and its error goes to `erreurs` when given.
void pour_chaque_fichier(const std::function<void(const recfile::File&, long, const std::string&)>& lit_fichier,
                         std::vector<std::string>* erreurs = nullptr);

// Every open order of the order files, in file-name order then record order. A file that
// cannot be opened adds nothing and its error goes to `erreurs` when given.
std::vector<Commande> lit(std::vector<std::string>* erreurs = nullptr);

}  // namespace commandes_ouvertes
