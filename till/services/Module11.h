// Unit Module11: the birthday messages of the day, queued at the till's start for every customer
// born today (day and month of the birth date, "dd/mm/yyyy" or "dd-mm-yyyy") who has a
// ten-digit phone number, with the shop's birthday text (memo record 100 of the editions file).
#pragma once

namespace Module11 {

// Queues the day's birthday messages and tells how many went. True when the day is done (all or
// some queued, or none due); false when messages were due and none could be queued, told in
// French, so the day is not stamped and a later start sends them.
bool envoie_sms_anniversaires();

}  // namespace Module11
