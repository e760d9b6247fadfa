#include "till/graphic_printing/code_cle.h"

#include "common/base/globals.h"
#include "common/base/text.h"

namespace ticketgraf::code_cle {

std::string code(long ligne) { return txt::left(g.prefixe_cb_2040, 4) + txt::zeros(ligne, 8); }

void dessine(long ligne) { (void)code(ligne); }

}  // namespace ticketgraf::code_cle
