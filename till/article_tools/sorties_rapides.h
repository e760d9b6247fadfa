// Quick stock exits from the sales screen, under right 9: goods taken out of stock without a
// sale, with a reason. Each exit lowers the article's stock, raises its exits and dates it (one
// locked write), appends one movement to "W_CAIREC.WDO" and, for a multi-stock article, lowers
// the stock of the location chosen in "W_MULTS7.WDO".
#pragma once

namespace sorties_rapides {

// One exit of one article picked from the article list `lit_art`.
void sorti_stock_rap();
// One exit per scanned code until the scan question is left empty.
void sorti_rap_barre();

}  // namespace sorties_rapides
