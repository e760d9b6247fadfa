// The control table of `paradi100` and where each control stands: in page `feuill`(page), or
// in a frame or tab of its own (the captions of the tabs, the export VAT frame's fields).
#pragma once

#include <vector>

#include "platform/ui/control.h"

namespace paradi100_table {

struct Tenant {
  int page;            // -1: the screen itself
  const char* cadre;   // a holder other than the page, or nullptr
};

struct Table {
  std::vector<ui::ControlDef> controles;
  std::vector<Tenant> tenants;  // one per control
};

const Table& table();

}  // namespace paradi100_table
