// Unit verifpassa: the attendance file "xpas9mouv.wdo" and the subscription file "xpax8mouv.wdo"
// of the data folder, 128-byte enr_presence records. Record 1 of each is a header whose
// customer-index field holds the number of entries; entry k is record k + 1.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "common/base/dates.h"
#include "common/base/rec.h"
#include "common/base/recfile.h"

struct enr_presence : rec::Record<enr_presence, 128> {
  std::string code_client;     // customer code "000000"
  double debut = 0;            // day count (with the time as its fraction): arrival, or sold at
  double fin = 0;              // day count: departure (0 while present), or valid until
  float duree = 0;             // days between start and departure; 0 while open
  std::string reference;       // article reference, 15 characters
  double montant = 0;
  int32_t rang_client = 0;     // customer index; in record 1 the number of entries
  int16_t utilisateur = 0;
  std::string reserve;         // 23 characters
  std::string designation;     // 50 characters

  static constexpr auto layout() {
    using R = enr_presence;
    return rec::layout(rec::text(&R::code_client, 6), rec::f64(&R::debut), rec::f64(&R::fin),
                       rec::f32(&R::duree), rec::text(&R::reference, 15), rec::f64(&R::montant),
                       rec::i32(&R::rang_client), rec::i16(&R::utilisateur), rec::text(&R::reserve, 23),
                       rec::text(&R::designation, 50));
  }
};
static_assert(enr_presence::layout().size() == 128);

namespace verifpassa {

inline constexpr const char* nom_passages = "xpas9mouv.wdo";
inline constexpr const char* nom_abonnements = "xpax8mouv.wdo";
inline constexpr int offset_nombre_passages = rec::offset_of(&enr_presence::rang_client);  // in record 1

// Closes and reopens both files; a file shorter than one record gets a blank header (count 0).
// False when either cannot be opened or its header cannot be written.
bool ouvre_passages();
void ferme_passages();
recfile::File& fichier_passages();
recfile::File& fichier_abonnements();
// The entries of an open file, the count read from its header (never past the file's end).
long nombre_entrees(recfile::File& f);

// A moment as the records hold it: days from 30-12-1899, the time of day as the fraction.
double date_heure(const dates::DateTime& t);
// The current moment (dates::now()) in that form.
double maintenant();
// The record's moment back as a date and a time to the minute.
dates::DateTime moment(double jours);

// The customer code as the records match it: its leading number on six digits ("1" and "0001"
// both give "000001"; a code without leading digits gives "000000").
std::string code_six(std::string_view code);

// Entry k (record k + 1) of an open file changed in place: under the file's lock the record is
// read again, `change` edits it and it is written back whole. False, with a French message in
// `erreur`, when the lock or the write failed or k is past the count.
bool modifie_entree(recfile::File& f, long k, const std::function<void(enr_presence&)>& change, std::string& erreur);

}  // namespace verifpassa
