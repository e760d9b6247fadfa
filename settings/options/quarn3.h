// `quarn3` "Affichage et Fonctionnement de la caisse": 23 options on what the till shows and how
// its sales screen behaves, 7 parameter fields and 16 switches; nothing else.
#pragma once

#include "settings/options/page_options.h"

class quarn3 : public page_options {
 public:
  quarn3();
};
