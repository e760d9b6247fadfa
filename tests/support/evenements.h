// The events of the protected journal written so far with one two-character code: each its
// message, without the code and the stamp.
#pragma once

#include <string>
#include <vector>

#include "common/base/text.h"
#include "common/integrity/Modclclry.h"

namespace testsupport {

inline std::vector<std::string> messages_evenements(const std::string& code) {
  std::vector<std::string> out;
  if (!Modclclry::ouvre_journal_evenements()) return out;
  for (long k = 1; k <= Modclclry::nombre_entrees_journal(); ++k) {
    const std::string e = Modclclry::lit_entree_journal(std::to_string(k));
    if (txt::left(e, 2) == code) out.push_back(txt::mid(e, 15));
  }
  return out;
}

}  // namespace testsupport
