// The answers of the till run without a screen: each form the start-up and a sale may show,
// answered as its default button would. The program's headless run and the start-up benchmark
// share them.
#pragma once

#include "platform/ui/headless.h"

namespace reponses_sans_ecran {

void repond_au_demarrage(ui::Headless& hote);

}  // namespace reponses_sans_ecran
