// Unit smsmod002: the queue of the outside SMS sender. The till never sends a text itself: it
// appends each message to the sender's queue "wmesanev.wdo" (512-byte records: record 1 counts
// the messages at byte 502, message k is record k + 1: its 500-character body, two blanks, two
// zero numbers, CR LF) beside its settings file "winit20v.wdo" (20-byte records, started once
// with "#INIT#" and the date, "60" in record 5). Both lie in the sender's folder on this post,
// the per-post setting "DOSSIER_SMARVO" ("Smarvo/" under the program folder by default).
#pragma once

#include <cstdint>
#include <string>

#include "common/base/dates.h"
#include "common/base/rec.h"

// One record of the queue "wmesanev.wdo"; in record 1, `nombre` counts the messages.
struct enr_message_sms : rec::Record<enr_message_sms, 512> {
  std::string texte;  // the 500-character body and two blanks
  int32_t nombre = 0;
  int32_t zone_506 = 0;
  std::string fin = "\r\n";
  static constexpr auto layout() {
    using R = enr_message_sms;
    return rec::layout(rec::text(&R::texte, 502), rec::i32(&R::nombre), rec::i32(&R::zone_506), rec::raw(&R::fin, 2));
  }
};
static_assert(enr_message_sms::layout().size() == 512);

namespace smsmod002 {

inline constexpr const char* nom_file_sms = "wmesanev.wdo";
inline constexpr const char* nom_reglages_sms = "winit20v.wdo";
inline constexpr const char* cle_dossier_sms = "DOSSIER_SMARVO";
inline constexpr int longueur_corps = 500;
inline constexpr int longueur_texte_sms = 150;

// The sender's folder, ending in "/".
std::string dossier_sms();

// Opens the queue (created empty when absent, never the folder) and starts the settings file
// when its record 1 lacks "#INIT#". False when the queue cannot be opened; a settings file that
// cannot be written does not stop it.
bool ouvre_file_sms();

// Appends one message body as the next message, under the queue's lock: the message record
// first, then the count, so the sender never finds a count naming a record not yet written.
// False, with nothing of the message counted, when the queue cannot be opened or written.
bool ajoute_sms(const std::string& corps);

// The shop's message kept in memo record r of the editions file (records 100 to 119; 100 is the
// birthday text): the 150 characters after its 10-character "#INIT#" prefix, trimmed. The
// editions file is opened first; "" when it cannot be.
std::string texte_memo(int r);

// The digits of a phone number, in their order.
std::string chiffres(const std::string& telephone);

// The fields of a message body.
struct Sms {
  std::string envoi;       // send time "yyyymmddhhnn"
  std::string telephone;   // as typed: its first 15 digits are kept
  std::string tampon;      // 20 characters (birthday messages)
  std::string affichage;   // "dd/mm/yyyy   hh:nn"
  std::string texte;       // at most 150 characters
  dates::DateTime quand;   // the queueing time (minutes since midnight)
};
// The 500-character body of a message.
std::string corps_sms(const Sms& s);

// A message sent at once (test and bulk sends): a send time long past.
Sms sms_immediat(const std::string& telephone, const std::string& texte);
// A birthday message, sent at 10:00 today.
Sms sms_anniversaire(const std::string& telephone, const std::string& texte);

}  // namespace smsmod002
