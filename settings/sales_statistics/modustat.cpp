/*
 * Fills the turnover charts' colour table by delegating to graphes_stat.
 */
#include "settings/sales_statistics/modustat.h"

#include "common/reports/graphes_stat.h"

namespace modustat {

void charge_couleurs_graphe() { graphes_stat::init_couleurs(); }

}  // namespace modustat
