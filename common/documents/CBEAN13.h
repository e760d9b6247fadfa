// Unit CBEAN13: EAN-13 codes. The check digit of a code of twelve digits, and the symbol with
// its human-readable digits drawn on the current printer (print::current()) in twips, at the
// caller's place; no page or job is started or ended here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace CBEAN13 {

// The code becomes the last twelve characters of twelve zeros followed by the trimmed code
// (written back); g.texte_travail becomes those twelve followed by the check digit. A character
// that is not a digit counts as 0 in the sum, except among characters 2 to 7, which cannot be
// encoded: false then, and g.texte_travail keeps its value.
bool calcule_ean13(std::string& code);

// The till's next own barcode: parameter 3 raised by one under the parameter file's lock (two
// posts never take the same value), then "888" + the counter on nine digits + the check digit.
// g.texte_travail is kept. "" when the counter could not be raised (CAIS_INI::erreur_parametres()).
std::string code_barre_genere();
// A short reference made a barcode: the trimmed text followed by zeros, cut to twelve
// characters, + the check digit; g.texte_travail is kept. "" when it cannot be encoded.
std::string code_barre_libre(std::string_view saisie);

// A reference of thirteen digits whose last is not the EAN-13 check digit of the first twelve:
// the French refusal naming the code with its check digit corrected; "" for any other reference
// (shorter, longer, not all digits, or a sound EAN-13). g.texte_travail is kept.
std::string refus_cle_ean13(std::string_view reference);

// The 13 characters an article's label draws for its reference so that the till reads the
// reference back from the scan: a reference of 13 characters as it is; one of 1 to 12 digits
// padded on the left with zeros to twelve and followed by its check digit (drawn as given, it
// would lose its last digit to the check digit); any other, its first 13 characters.
std::string code_etiquette(std::string_view reference);
// The references a scanned label of code_etiquette may stand for, longest first: for 13 digits
// that begin with 0 and end with their check digit, the twelve digits, then each shorter by one
// leading zero; nothing for any other code.
std::vector<std::string> references_etiquette(std::string_view code);

// The symbol of a code: the code becomes the last thirteen characters of twelve zeros followed by
// the trimmed code (written back, check digit as given); the first twelve are encoded with the
// check digit computed over them. Bars from x + 7 modules (module = width / 99), guard bars
// bar_height tall, data bars text_offset shorter; when text_offset is not 0 the digits encoded
// are printed in Arial 7 under the data bars. False, nothing drawn, when a character among
// 2 to 7 is not a digit.
bool dessine_ean13(std::string& code, double x, double y, double bar_height, double width,
                   double text_offset);

// Draws a pattern of "1" (dark module), "0" (light module), "-" (following bars text_offset
// shorter) and "+" (back to full height) from x + 7 modules; returns the module width,
// width / the pattern's length.
double trace_barres(double y, double x, double bar_height, double width, double text_offset,
                    const std::string& pattern);

// The default barcode-label sheet shared by the label prints that have no format of their own,
// in twips.
struct PlancheEtiquettes {
  double largeur = 0, hauteur = 0;
  int lignes = 0, colonnes = 0;
  double marge = 0;
};
// Resets the shared sheet: labels of 2160.27 x 1196.37, 13 rows of 5, margins of 56.7.
void init_planche_etiquettes();
const PlancheEtiquettes& planche_etiquettes();

}  // namespace CBEAN13
