// Unit GESENTE: the cash drawer opened after a document.
#pragma once

#include <functional>

namespace GESENTE {

// Opens the drawer when g.texte_travail is "#OKT-IT#" or the drawer mode (g.tiroir_mode) is not
// 0, emptying the work string; otherwise does nothing and leaves it as it is. The first channel
// that applies: the independent drawer, the USB printer (g.tiroir_sequence), the serial printer
// (init sequence then g.tiroir_sequence, a port kept open is reused and left open, then the
// "Tiroir" pop-up when its duration is set), else the page printer (a "." and the end of the
// job, which the driver turns into the drawer pulse). A failure shows balloon "4".
// apres_document: the caller has just printed a document; on the page printer the driver opened
// the drawer with that document's job, so no job of its own (no sheet with a ".") is sent.
void ouvre_tiroir_caisse(bool apres_document = false);

// Where the independent serial drawer is opened from (the peripherals' drawer unit). Until set,
// an independent drawer cannot open and balloon "4" tells it.
void regle_tiroir_independant(std::function<void()> ouvre_tiroir_serie);

}  // namespace GESENTE
