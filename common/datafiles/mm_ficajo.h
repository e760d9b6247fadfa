// Unit mm_ficajo: the payment annex "W_FIJO33.WDO" (channel 33) and the line annex
// "W_FIJI53.WDO" (channel 53) of the data folder, which hold the texts too long for a journal
// line. Record 1 counts the entries; entry n lies in record n + 1; entries are only appended,
// under the file's lock from reading the count to writing the entry.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/base/rec.h"

// Short memo record (256 bytes), also the layout of other short memo files.
struct enr_memo_court : rec::Record<enr_memo_court, 256> {
  std::string cle;     // writer's label ("Caisse"), or the sale line's reference
  std::string texte;
  std::string blanc;
  int32_t numero = 0;  // header: number of entries; entries: the writer's number
  int32_t couleur = 0;
  std::string zone_241;  // the three last texts keep the header's content
  std::string zone_253;
  std::string zone_254;

  static constexpr auto layout() {
    using R = enr_memo_court;
    return rec::layout(rec::text(&R::cle, 15), rec::text(&R::texte, 200),
                       rec::text(&R::blanc, 18), rec::i32(&R::numero), rec::i32(&R::couleur),
                       rec::raw(&R::zone_241, 12), rec::raw(&R::zone_253, 1),
                       rec::raw(&R::zone_254, 2));
  }
};
static_assert(enr_memo_court::layout().size() == 256);

namespace mm_ficajo {

inline constexpr const char* nom_annexe_reglements = "W_FIJO33.WDO";
inline constexpr const char* nom_annexe_lignes = "W_FIJI53.WDO";
constexpr int offset_nombre = rec::offset_of(&enr_memo_court::numero);

bool ouvre_annexe_reglements();
bool ouvre_annexe_lignes();

// Appends an entry (key cut to 15, text cut to 200) and returns its number n, also left in
// g.numero_annexe; -1 when it could not be written (erreur()). The file stays open.
long ajoute_annexe_reglement(std::string_view cle, int32_t numero, std::string_view texte);
long ajoute_annexe_ligne(std::string_view cle, int32_t numero, std::string_view texte);

// Entry n of an annex (record n + 1); the annex is closed afterwards.
enr_memo_court lit_annexe_reglement(long n);
enr_memo_court lit_annexe_ligne(long n);

// Replaces the 200-character text of entry n of an annex, the other bytes of its record kept,
// under the annex's lock, flushed. False when it cannot be written (erreur()).
bool ecrit_texte_annexe_ligne(long n, std::string_view texte);
bool ecrit_texte_annexe_reglement(long n, std::string_view texte);

// The journal's link to payment-annex entry n: "##FICA:" + n on six digits + "##".
std::string lien_annexe(long n);
// Entry number of a link, or 0 when the text does not start with "##FICA:".
long numero_lien(std::string_view detail_reglement);

const std::string& erreur();

}  // namespace mm_ficajo
