/*
 * Keeps a single process-wide check in a function-local static, so setting another replaces it for
 * every form.
 */
#include "platform/ui/entry.h"

namespace ui {

namespace {
std::function<bool(Form&)>& entry_rule() {
  static std::function<bool(Form&)> check;
  return check;
}
}  // namespace

void set_entry_check(std::function<bool(Form&)> check) { entry_rule() = std::move(check); }
const std::function<bool(Form&)>& entry_check() { return entry_rule(); }

}  // namespace ui
