// Steps and helpers shared by the files of the session preparation (not for other folders).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/base/etape.h"
#include "common/base/recfile.h"
#include "common/session/registre_parametres.h"

namespace CAISSE::session {

void appelle(const std::function<void()>& f);
// Runs one step; a step that throws is skipped.
using etapes::etape;

std::string lit(int n);
void ecrit(int n, std::string_view v);
// Reads the setting, rewriting it first with its default when it is invalid.
std::string repare(const registre::Reparation& r);
// Blanks records premier to dernier, keeping those the start-up of this start wrote.
void blanchit(int premier, int dernier);

// The per-post slot file "WFICH015.WDO" of the program folder, open during the run.
recfile::File& fichier_015();

void prepare_afficheur_total();
std::string lit_utilisateur_courant();
void ecrit_utilisateur_courant(std::string_view v);
void choisit_operateur_demarrage();
void decide_utilisateur();

// The report of a parameter file missing, empty or without its "#INIT#" mark while the sales
// journal holds lines: a lost file, never a new folder. "" otherwise.
std::string parametres_perdus();

}  // namespace CAISSE::session
