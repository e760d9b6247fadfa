// The settings program's list printing: its tables go through the list engine of
// common/documents (IMP_LIST::imprime_entetes_colonnes, imprime_entete_page, imprime_cellule,
// saut_ligne_page and CAIS_INI::coupe_largeur), with the program's own engine settings.
#pragma once

namespace quarnimp {

// The settings program's engine settings, set once at its start: lines of 250 twips, column
// titles in Arial 8, and a blank sub-title that prints nothing and stays blank.
void reglages_quarnet();

}  // namespace quarnimp
