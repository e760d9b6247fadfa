// The multi-user panel `multiccca` of the sales screen: one place per user of the quick
// multi-user mode. Stand-in until the panel's own step draws it.
#pragma once

class formcais1;

namespace multiccc {

// With no users in the quick multi-user mode (g.nb_multi_utilisateurs 0) the panel has no place
// and stays hidden; otherwise it is left as it is.
void affiche_multiccc(formcais1& f);

}  // namespace multiccc
