// The letterhead of page documents: the logo of the document logo settings (g.logo_document,
// the picture `logof` of icc) and header lines 1 to 8 of the document header store, each at its
// own place and in its own font, on the page the caller has begun on the current printer.
#pragma once

namespace HOR_MES {

// Lines at their stored X - 400. A step that fails (no logo, a font or size refused, a store
// that cannot be read) is skipped and the rest printed. Bold, italic and underline are off
// afterwards; the font and size are those of the last line printed.
void imprime_entete_document();

}  // namespace HOR_MES

namespace GESENTE {

// The same letterhead with the lines moved right by the invoice pages' left margin
// (g.valeur_param_87); the logo stays where it is stored.
void imprime_entete_document_marge();

}  // namespace GESENTE
