// The control table of `paradiw`, tab by tab, with the page (or tab header) each control stands in.
#pragma once

#include <vector>

#include "platform/ui/control.h"

namespace paradiw_table {

struct Place {
  ui::ControlDef def;
  int page;             // -1: the screen itself
  bool dans_onglet;     // held by its tab header rather than a page
};

const std::vector<Place>& table();
// The help-line description of tab t (0 to 5).
const char* description_onglet(int t);

}  // namespace paradiw_table
