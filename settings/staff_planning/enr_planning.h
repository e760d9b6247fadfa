// The staff planning's records: the day record of the yearly file "W_pers64.Wyy" and the
// standard-week record of "W_pedet0.wdo".
#pragma once

#include <cstdint>
#include <string>

#include "common/base/rec.h"

// One employee's day (record 400k + d of the year file; record 400k is the block's header).
struct enr_planning_personnel : rec::Record<enr_planning_personnel, 1024> {
  std::string heures_effectuees;  // decimal hours as typed, trimmed
  std::string heures_normales;    // "#INIT#" on the block's header
  int32_t reserve_12 = 0;
  int32_t statut = 0;             // 0 to 8
  int32_t reserve_20 = 0;
  std::string reserve_24;
  std::string reserve_31;
  float heures_10 = 0, heures_25 = 0, heures_50 = 0, heures_100 = 0;
  float heures_recuperees = 0, heures_a_recuperer = 0;
  int32_t reserve_56 = 0;
  std::string reserve_60;
  std::string horaires;           // four "hh:mm" of 5 characters, then "X" once the day is filled
  std::string reserve_110;
  std::string remarques;
  std::string reserve_384;
  std::string remplissage = std::string(128, '\0');

  static constexpr auto layout() {
    using R = enr_planning_personnel;
    return rec::layout(rec::text(&R::heures_effectuees, 6), rec::text(&R::heures_normales, 6), rec::i32(&R::reserve_12),
                       rec::i32(&R::statut), rec::i32(&R::reserve_20), rec::text(&R::reserve_24, 7),
                       rec::text(&R::reserve_31, 1), rec::f32(&R::heures_10), rec::f32(&R::heures_25),
                       rec::f32(&R::heures_50), rec::f32(&R::heures_100), rec::f32(&R::heures_recuperees),
                       rec::f32(&R::heures_a_recuperer), rec::i32(&R::reserve_56), rec::text(&R::reserve_60, 25),
                       rec::text(&R::horaires, 25), rec::text(&R::reserve_110, 18), rec::text(&R::remarques, 256),
                       rec::text(&R::reserve_384, 512), rec::raw(&R::remplissage, 128));
  }
};
static_assert(enr_planning_personnel::layout().size() == 1024);

// The standard day of employee k for weekday w (1 Sunday to 7 Saturday): record 50k + w + 1.
// Laid out as the article extension record.
struct enr_semaine_type : rec::Record<enr_semaine_type, 512> {
  std::string cle;       // record 1: "#INIT#" and the creation date
  std::string creneaux;  // ten slots of 5 characters from character 5
  std::string reserve;

  static constexpr auto layout() {
    using R = enr_semaine_type;
    return rec::layout(rec::text(&R::cle, 15), rec::text(&R::creneaux, 450), rec::text(&R::reserve, 47));
  }
  // Slot s (1 to 10) as stored, 5 characters.
  std::string creneau(int s) const;
  void pose_creneau(int s, std::string_view texte);
};
static_assert(enr_semaine_type::layout().size() == 512);
