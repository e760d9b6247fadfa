// Unit Cb_speciaux, the special-barcode table "w_cbspe99.wdo", as far as the sales screen's
// loading calls it now. The companions step fills it in.
#pragma once

namespace Cb_speciaux {

// Loads the special barcodes of the table. Does nothing yet.
void charge_codes_speciaux();

}  // namespace Cb_speciaux
