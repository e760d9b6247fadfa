// Unit depocc: the consignment articles file "w_ep74oo.wdo" of the data folder (256-byte
// enr_article_depot records, article k in record k + 1, the count of articles at offset 105 of
// record 1), its opener, and the sale of one article under the file's lock.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "common/base/rec.h"
#include "common/base/recfile.h"

// A consignment article: the article record's layout with meanings of its own.
struct enr_article_depot : rec::Record<enr_article_depot, 256> {
  std::string reference;         // consignment code; "(NUL)" once erased
  std::string designation;
  double prix_achat = 0;         // due to the depositor, and the lowest sale price (0 = none)
  double prix_vente = 0;         // price asked; the price confirmed at the sale replaces it
  float part_deposant = 0;       // share of the sale price due to the depositor, in percent
  float zone_75 = 0;
  float zone_79 = 0;
  std::string date_depot;        // "dd-mm-yyyy"
  std::string date_vente;        // "dd-mm-yyyy"; blank while on sale
  std::string code_famille;      // first letter: the tax family "A" to "T"
  int32_t nb_fiches = 0;         // header: number of articles; article: purchase docket number
  int32_t zone_109 = 0;
  std::string zone_texte;        // 101 characters: due date, depositor, payment date, free zones
  int32_t zone_214 = 0;
  int32_t zone_218 = 0;
  int32_t achat_exonere = 0;     // 1 when the purchase part is exempt of tax
  int16_t zone_226 = 0;
  int16_t famille_exoneree = 0;  // tax index of the exempt family, -1 when none
  int16_t zone_230 = 0;
  double montant_reverse = 0;    // paid to the depositor
  double zone_240 = 0;
  double dernier_prix = 0;

  static constexpr auto layout() {
    using R = enr_article_depot;
    return rec::layout(
        rec::text(&R::reference, 15), rec::text(&R::designation, 40), rec::f64(&R::prix_achat),
        rec::f64(&R::prix_vente), rec::f32(&R::part_deposant), rec::f32(&R::zone_75), rec::f32(&R::zone_79),
        rec::text(&R::date_depot, 10), rec::text(&R::date_vente, 10), rec::text(&R::code_famille, 2),
        rec::i32(&R::nb_fiches), rec::i32(&R::zone_109), rec::text(&R::zone_texte, 101), rec::i32(&R::zone_214),
        rec::i32(&R::zone_218), rec::i32(&R::achat_exonere), rec::i16(&R::zone_226), rec::i16(&R::famille_exoneree),
        rec::i16(&R::zone_230), rec::f64(&R::montant_reverse), rec::f64(&R::zone_240), rec::f64(&R::dernier_prix));
  }
};
static_assert(enr_article_depot::layout().size() == 256);

namespace depocc {

inline constexpr const char* nom_depot_vente = "w_ep74oo.wdo";

// (Re)opens the data folder's file; a new file reads as a header of 0 articles. False when it
// cannot be opened.
bool ouvre_depot_vente();
recfile::File& fichier_depot_vente();

// Article k (record k + 1), opening the file when needed; a blank record past the end.
enr_article_depot lit_article_depot(int32_t k);
// The reference of article k as stored (15 characters); "" for a number outside the file.
std::string reference_depot(int32_t k);

// Changes article k under the file's lock: the record is read afresh, `modifie` changes it and it
// is written back, so what another post wrote meanwhile in the fields `modifie` leaves alone is
// kept. False when the lock cannot be taken, k is outside the file or the write fails.
bool modifie_article_depot(int32_t k, const std::function<void(enr_article_depot&)>& modifie);

// Marks article k sold: under the file's lock the record is read afresh and, when its date of
// sale is still blank, takes the sale price, the purchase price and the date of sale.
enum class Vente { vendu, deja_vendu, echec };
Vente enregistre_vente(int32_t k, double prix_vente, double prix_achat, const std::string& date);

// ---- Codes ---------------------------------------------------------------------------------
// The code of consignment number n: "885", n on 9 digits and the EAN-13 check digit.
std::string code_depot(long numero);
// The quick code of a consignment code: "XDP" + characters 4 to 12 as a number
// ("8850000001239" gives "XDP123").
std::string code_rapide(std::string_view code);
// The 12 characters every code of a quick code starts with: "885" + the number after its first
// three characters on 9 digits ("XDP123" gives "885000000123").
std::string cle_code_rapide(std::string_view code_rapide);
// The first article whose code starts with the key of `code_rapide`; -1 when none does (an erased article reads "(NUL)" and never matches) or the
// file cannot be opened.
int32_t cherche_code_rapide(std::string_view code_rapide);
// A code typed or scanned where articles are looked up: with the consignment mode on (switch 48),
// a text starting "XDP" in any case is returned as typed and a scanned code starting "885" as its
// quick code; "" for any other text, and for every text with the mode off.
std::string code_depot_saisi(std::string_view saisie);

}  // namespace depocc
