// The record of the voucher and card file "w_bkd154.wdo": one issued voucher or card, in the
// byte layout of the article record. Header (record 1): nb_fiches = number of vouchers issued.
#pragma once

#include <cstdint>
#include <string>

#include "common/base/rec.h"
#include "common/datafiles/datafile_records.h"

struct enr_bon : rec::Record<enr_bon, 256> {
  std::string code;                    // EAN-13 code, blank-padded to 15
  std::string nom;                     // name of the kind at issue
  double valeur_decompte = 0;          // value deducted at each use; 0 = asked at each use
  double solde = 0;                    // balance still available
  float utilisations_restantes = 0;
  float zone_75 = 0;
  float zone_79 = 0;
  std::string date_emission;           // "dd-mm-yyyy"; the validation date once validated
  std::string date_echeance;           // last day of validity, "dd-mm-yyyy"
  std::string famille;                 // family letter of the kind
  int32_t nb_fiches = 0;               // header: number of vouchers issued
  int32_t jours_validite = 0;
  std::string zone_bon;                // 101 characters, sub-fields below
  int32_t style_avoir = 0;             // 1 purchase voucher, 0 card
  int32_t etat = 0;                    // 0 to validate, 1 validated, -99 spent
  int32_t actif = 0;
  int16_t zone_226 = 0;
  int16_t numero_client = 0;           // holder: customer record numero_client + 1; 0 = none
  int16_t nb_utilisations = 0;
  double credit_cadeau = 0;
  std::string zone_240 = std::string(8, '\0');
  double credit_initial = 0;

  static constexpr auto layout() {
    using R = enr_bon;
    return rec::layout(
        rec::text(&R::code, 15), rec::text(&R::nom, 40), rec::f64(&R::valeur_decompte), rec::f64(&R::solde),
        rec::f32(&R::utilisations_restantes), rec::f32(&R::zone_75), rec::f32(&R::zone_79),
        rec::text(&R::date_emission, 10), rec::text(&R::date_echeance, 10), rec::text(&R::famille, 2),
        rec::i32(&R::nb_fiches), rec::i32(&R::jours_validite), rec::text(&R::zone_bon, 101),
        rec::i32(&R::style_avoir), rec::i32(&R::etat), rec::i32(&R::actif), rec::i16(&R::zone_226),
        rec::i16(&R::numero_client), rec::i16(&R::nb_utilisations), rec::f64(&R::credit_cadeau),
        rec::raw(&R::zone_240, 8), rec::f64(&R::credit_initial));
  }
};
static_assert(enr_bon::layout().size() == 256);

// Sub-fields of enr_bon::zone_bon.
namespace zone_bon {
inline constexpr sous_champ reference_type{1, 15};
inline constexpr sous_champ echeance_aaaammjj{20, 8};
inline constexpr sous_champ module{30, 4};      // "#CP#" payment card, "#CC#" gift card
}  // namespace zone_bon

// The record of the voucher kinds file "w_bkd155.wdo": one kind of voucher or card, in the
// byte layout of the article record. Header (record 1): nb_fiches = number of kinds.
struct enr_type_bon : rec::Record<enr_type_bon, 256> {
  std::string reference;               // "99" + 3-digit serial + "0000000"; the kind's article
  std::string nom;                     // "(NUL)" in front once withdrawn
  double valeur_decompte = 0;
  double valeur = 0;                   // 0 = asked at issue
  float utilisations_max = 0;
  float zone_75 = 0;
  float zone_79 = 0;
  std::string zone_83;                 // 10 characters
  std::string module;                  // "#CP#" payment card, "#CC#" gift card, 10 characters
  std::string famille;
  int32_t nb_fiches = 0;               // header: number of kinds
  int32_t jours_validite = 0;
  std::string zone_type;               // 101 characters: 99 direct use, 100 reusable
  int32_t style_avoir = 0;
  int32_t sans_validation = 0;         // 1 = usable without validation at the till
  int32_t actif = 0;                   // 1 = offered at the till
  int16_t compteur = 0;                // vouchers issued of this kind
  int16_t zone_228 = 0;
  int16_t zone_230 = 0;
  double credit_cadeau = 0;
  std::string zone_240 = std::string(8, '\0');
  double compte_client_requis = 0;

  static constexpr auto layout() {
    using R = enr_type_bon;
    return rec::layout(
        rec::text(&R::reference, 15), rec::text(&R::nom, 40), rec::f64(&R::valeur_decompte), rec::f64(&R::valeur),
        rec::f32(&R::utilisations_max), rec::f32(&R::zone_75), rec::f32(&R::zone_79),
        rec::text(&R::zone_83, 10), rec::text(&R::module, 10), rec::text(&R::famille, 2),
        rec::i32(&R::nb_fiches), rec::i32(&R::jours_validite), rec::text(&R::zone_type, 101),
        rec::i32(&R::style_avoir), rec::i32(&R::sans_validation), rec::i32(&R::actif), rec::i16(&R::compteur),
        rec::i16(&R::zone_228), rec::i16(&R::zone_230), rec::f64(&R::credit_cadeau),
        rec::raw(&R::zone_240, 8), rec::f64(&R::compte_client_requis));
  }
};
static_assert(enr_type_bon::layout().size() == 256);
