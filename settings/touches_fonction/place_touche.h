// The four controls of a function key for a screen's table, laid as the till's sales screen lays
// them: face `bt_prog2`(i) 1635 x 945 twips at (gauche, haut), icon `ic_prog2`, caption
// `li_prog2` and key label `lj_prog2`, those three hidden until the key is drawn.
#pragma once

#include <vector>

#include "platform/ui/control.h"

namespace touches_fonction {

void ajoute_place_touche(std::vector<ui::ControlDef>& table, int i, int gauche, int haut);

}  // namespace touches_fonction
