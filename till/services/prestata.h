// Unit prestata: the work-order file "wprst3T3.wdo" of the data folder (1024-byte records) and the
// printout of a work order.
//
// Record 1 holds in its head the last number given; records 2 to 7 the six printed lines (2 the
// title, 3 and 4 under it, 5 to 7 at the foot), each with its font size in the head; records 21
// to 70 the fifty preset texts; record 99 the test order (number -1); order n is record 100 + n,
// its head the customer number, its text reference "~" designation "~" description, its details
// "ss:dd-mm-yyyy:dd-mm-yyyy:<amount>|".
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/base/rec.h"
#include "common/base/recfile.h"

struct enr_prestation : rec::Record<enr_prestation, 1024> {
  std::string zone_tete;     // record 1: last number; a work order: the customer number
  std::string zone_texte;    // 938 characters
  std::string zone_details;  // 50 characters
  int32_t numero_ticket = 0;
  std::string zone_fin;      // three zero numbers, 8 zero bytes, CR LF

  static constexpr auto layout() {
    using R = enr_prestation;
    return rec::layout(rec::text(&R::zone_tete, 10), rec::text(&R::zone_texte, 938), rec::text(&R::zone_details, 50),
                       rec::i32(&R::numero_ticket), rec::raw(&R::zone_fin, 22));
  }
};
static_assert(enr_prestation::layout().size() == 1024);

namespace prestata {

inline constexpr const char* nom_fichier_prestations = "wprst3T3.wdo";
inline constexpr int premier_bon = 100;      // work order n is record premier_bon + n
inline constexpr int enregistrement_essai = 99;
inline constexpr int premier_texte = 20;     // preset k is record premier_texte + k
inline constexpr int nombre_textes = 50;
inline constexpr int p_options_impression = 3015;
inline constexpr int p_terme_vendeur = 3016;

// Opens the file (closing it first) and sets it up when it holds 500 bytes or less, or when its
// printed lines were never written (a file of orders only): records 1 to 100 blank with head "0"
// (record 1 and the orders kept in the second case), record 2 "Nom de la Prestation" at size 16,
// records 3 to 6 at size 12. False, with a French message in `erreur`, when it cannot be opened
// or set up.
bool ouvre_fichier_prestations(std::string& erreur);
recfile::File& fichier();

// A work order as the screen shows it.
struct Bon {
  std::string reference;
  std::string designation;
  std::string description;     // lines separated by CR LF
  std::string client;          // the customer number as shown ("" for none)
  int vendeur = 0;             // user number 1 to 20
  std::string date_enregistrement;
  std::string date_echeance;
  std::string montant;         // the indicative amount text ("12.50 ")
  int32_t numero_ticket = 0;
};

// Writes the order shown under number `numero`: 0 gives it the next number first (under the
// file's lock, the ticket in progress kept with it), -1 is the test order (record 99, record 1
// untouched). The number written, or nothing with a French message in `erreur`.
std::optional<int32_t> ecrit_bon(int32_t numero, const Bon& bon, std::string& erreur);
// Order `numero` read back; the fields the record does not split keep those of `avant`.
Bon lit_bon(int32_t numero, const Bon& avant = {});

// Printed line i (0 to 5: records 2 to 7): its text (50 characters, trimmed) and size.
struct Ligne {
  std::string texte;
  int taille = 0;
};
Ligne lit_ligne(int i);
bool ecrit_ligne(int i, const Ligne& l);
// Preset text k (1 to 50), trimmed; writing replaces characters 1-150 of its record.
std::string lit_texte(int k);
bool ecrit_texte(int k, const std::string& texte);

// Prints every copy of order `numero` (text; "-1" the test order) on the graphic-ticket role's
// printer when one is assigned, else on the current one. False, with a French message in
// `erreur`, when a copy could not be printed (the copies after it are dropped).
bool imprime_bordereau(const std::string& numero, std::string& erreur);

}  // namespace prestata
