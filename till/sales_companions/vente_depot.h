// The sale of a consignment article at the till: the article g.rang_depot of "w_ep74oo.wdo",
// its price confirmed (never below the depositor's amount), the record marked sold under the
// file's lock, its ticket line, and two lines that take the depositor's amount out of the
// shop's VAT base.
#pragma once

namespace vente_depot {

// Refusals (order mode, already sold), the price question, the record, the lines, the totals.
void valide_vente_depot();

}  // namespace vente_depot
