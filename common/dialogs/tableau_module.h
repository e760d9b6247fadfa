// Unit tableau_module: a list screen's grid `g1` put outside the program, as a delimited text
// file (Windows-1252, CR LF) chosen with the export file chooser, or as an A4 list through the
// list engine; and the cleaning of exported cells and file names.
//
// Option text: tags "|XXX|", a value running to the next "|" or the end: "|TIT|" title of the
// export; "|POR|" portrait print (else landscape); "|TAI|" font size (9); "|COU|" cells' own
// background colours; "|PAS|" line step in twips (height of "X" + 50); "|DEU|" sub-title.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ui {
class Form;
class Grid;
}

namespace tableau_module {

// Columns 0 to `derniere_colonne` of the rows whose cell in `colonne_cle`, trimmed, is not
// empty. Before the call g.format_export_ref holds the chooser's key and g.titre_dialogue the
// proposed file name. Reports "N lignes exportées !" and shows the file, or "Erreur
// d'exportation, vérifiez le chemin !"; nothing is written when the chooser is cancelled.
// `entete_toujours` writes the title row whatever the chooser's header setting.
void exporte_tableau(ui::Form& ecran, int derniere_colonne, int colonne_cle, std::string_view options,
                     bool entete_toujours = false);

// The pieces of an export that writes other lines than a grid's: one line of fields (quote,
// cleaned field, trimmed when `rogne`, quote and separator each); the lines written to `chemin`
// in Windows-1252, each ended by CR LF, replacing the file (false, with nothing left of the new
// text, when it cannot be written whole); then "N lignes exportées !" and the file shown.
std::string ligne_export(const std::vector<std::string>& champs, const std::string& guillemet, char separateur,
                         bool rogne);
bool ecrit_export(const std::string& chemin, const std::vector<std::string>& lignes);
void annonce_export(int lignes, const std::string& chemin);

// Prints columns 0 to `nb_colonnes` - 1 after the confirmation "Confirmez l'impression du
// tableau ?", on the printer chosen for A4 documents (g.imprimante_redir_2) when there is one.
void imprime_tableau(ui::Form& ecran, int nb_colonnes, int colonne_cle, std::string_view options,
                     std::string_view titre);

// A double quote becomes "'", "," and ";" become ".", a character below code 32 a blank; a text
// that begins with "=", "+", "-" or "@" and is not a number gets a leading "'".
std::string nettoie_cellule(std::string_view texte);

// Lower case, trimmed, every character other than a-z, 0-9, "-", "." and "_" becomes "_".
std::string nom_fichier_valide(std::string_view nom);
// The same on g.texte_travail, in place.
void nom_fichier_valide();

// The text after `tag` up to the next "|" or the end; "" when the tag is absent.
std::string valeur_option(std::string_view options, std::string_view tag);

// Save and restore entries 0 to 20 of the list engine's column table around a print.
void sauve_colonnes();
void restaure_colonnes();

// Print layout read from the option text.
struct MiseEnPage {
  bool portrait = false;
  double bas = 10500;         // bottom of the list
  double echelle = 1;         // printed width / grid column width
  float taille = 9;           // font size of the cells and titles
  bool couleurs = false;
  double pas = 0;             // line step; 0: the height of "X" in the cell font + 50
  std::string sous_titre;
};
MiseEnPage lit_mise_en_page(std::string_view options);

// Fills entries 0 to n + 1 of g.colonnes_impression from the grid's row 0 and column widths:
// edges from 100, widths times the layout's scale, entry n + 1 the end + "     fin ligne".
void prepare_colonnes(const ui::Grid& grille, int nb_colonnes, const MiseEnPage& page);

}  // namespace tableau_module
