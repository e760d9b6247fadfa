// The sales screen's steps handed to the till's units through ecran_vente::ecran().
#pragma once

// Fills the table with this screen's steps; the till's start-up calls it once.
void branche_ecran_vente();
