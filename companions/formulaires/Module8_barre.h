// Unit Module8, the progress bar drawn inside the calling form (the closure archiving and the
// automatic backup): a track, a fill that comes in from the left and a percentage label. The
// host form has the controls `qzibbf` (the bar's frame, a picture box), `qzibbim1` (the track),
// `qzibbim2` (the fill) and `qzibbl` (the label); the bar's controls are placed on the form, so
// the part of the fill left of the frame is cut off rather than moved out of view. The track and
// the fill are the resource window's `qzibb1` and `qzibb2`.
#pragma once

#include "platform/ui/form.h"

namespace Module8 {

// Shows the bar of `f` at 0 %, centred on the form (`centre` false: the frame keeps its
// designed place, as the backup tool has it); each advance adds 100 / `etapes` percent. A step
// of the set-up that fails is skipped; with `etapes` 0 the step keeps its earlier value.
void installe_barre(ui::Form& f, double etapes, bool centre = true);
// One step on: when the whole percentage changes, the fill and "n %" follow (100 at most) and
// pending events run.
void avance_barre(ui::Form& f);

// The bar's state, for the screens' tests.
struct EtatBarre {
  float pas = 0;            // percent per advance
  float cumul = 0;          // percent reached
  int affiche = 0;          // whole percent shown
  float twips_par_pourcent = 0;
  float gauche_depart = 0;  // the fill's left at 0 %, relative to the frame
  float gauche = 0;         // the fill's left last set
};
const EtatBarre& etat_barre();

}  // namespace Module8
