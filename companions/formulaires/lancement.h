// The main() of a companion program: its program folder is the current folder, its data folder
// the one "wfichdir.wdo" names; it shows its first screen and ends when that screen is unloaded.
// CAISSE_SANS_ECRAN=1 runs it under the headless host with the key script of CAISSE_TOUCHES
// (common/startup/script_touches.h), as the till does; otherwise in real windows.
#pragma once

#include <functional>
#include <string>

#include "common/startup/script_touches.h"
#include "platform/ui/form.h"
#include "platform/ui/headless.h"

namespace lancement {

struct Programme {
  std::function<ui::Form&()> ecran;                      // the first screen, shown modeless
  std::function<void(ui::Headless&)> reponses;           // answers of the headless run's modal forms
  script_touches::VerbePropre verbes;                    // the program's own script verbs
  std::function<void(ui::Headless&, ui::Form&)> apres;   // headless, after the script, screen still up
};

// Sets g.chemin_programme and g.chemin_donnees, runs the program, returns the exit status (1
// when the key script cannot be read or stops on an unknown line). A data folder whose locks stay
// on this machine (CAISSE::verrous_non_partages), then a damaged file among those the program's
// units open (recfile::Declaration), judged as the till judges them (fichiers_magasin::
// controle_declares; CAISSE::dommage_parametres for the parameter file), are refused first, said
// in `mini_97` (each damage also told as the till tells it, with its copy): status 1, nothing
// written.
int execute(int argc, char** argv, const Programme& p);

}  // namespace lancement
