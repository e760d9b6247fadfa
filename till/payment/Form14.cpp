#include "till/payment/Form14.h"

namespace rendu {

void montre_Form14() {}

}  // namespace rendu
