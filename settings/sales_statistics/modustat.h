// Unit modustat: the colours of the turnover comparison charts.
#pragma once

namespace modustat {

// Entries 1 to 20 of g.tab_couleurs_stat, from the one colour table of the turnover charts.
void charge_couleurs_graphe();

}  // namespace modustat
