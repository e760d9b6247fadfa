// `quarn21` "Parametrage des utilisateurs", title "Utilisateurs": four options on users and
// sellers (parameters 7 and 73, switches 6 and 62) and nothing else. Switch 62 is also an
// option of the restaurant kit page; both read the in-memory switch store.
#pragma once

#include "settings/options/page_options.h"

class quarn21 : public page_options {
 public:
  quarn21();
};
