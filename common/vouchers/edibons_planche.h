// The voucher barcode sheet of `edibons`, without its window: the background pictures of the
// data folder, the issue of one sheet of vouchers of one kind, and the drawing of the sheet on
// the current page printer (labels row by row, each with its background, cut marks and EAN-13).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/articles/format_etiquettes.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/picture/picture.h"

namespace edibons_planche {

inline constexpr const char* motif_fonds = "fond_carte*.*";
inline constexpr const char* fond_par_defaut = "fond_carte_cadeaux.gif";
inline constexpr const char* image_fond_par_defaut = "kq_img_076.gif";

// Our own card background, for a folder that has none: a pale card of 85 x 54 proportions in a
// frame, a white field where the barcode goes, the top left left plain for the kind and value.
pic::Picture fond_carte();

// Writes "fond_carte_cadeaux.gif" into the data folder: a copy of the data folder's
// "kq_img_076.gif", else of the one shipped with the program, else our own card background.
// False when nothing could be written.
bool cree_fond_par_defaut();

// The text shown under "Format d'étiquettes" for a sheet of that many rows and columns.
std::string description_format(int lignes, int colonnes);

// The amount as shown beside the chosen kind: the number in general format, a space, the currency.
std::string texte_montant(double montant);

// The sheet of the cards' own label format (slot_cartes), in twips: whatever format another
// document chose last.
format_etiquettes::Planche planche_courante();

// Issues `nombre` vouchers of kind `type` for `montant` through boncadomod::cree_bon_cadeau and
// appends their 13-digit codes to `codes`, in issue order. False with a French reason when the
// amount does not fit the 8 characters of the request (nothing issued) or an issue fails (the
// vouchers issued before it stay issued and listed).
bool emet_bons(int32_t type, double montant, int nombre, std::vector<std::string>& codes, std::string& erreur);

struct Options {
  bool code_seul = false;  // "Imprimer seulement le code barre"
  bool reperes = false;    // "Imprimer les repères de coupe (Carton non prédécoupé)"
};

// What a card with its background says besides its code: the kind's name and the value.
struct TexteCarte {
  std::string nom;
  std::string valeur;
};

// The value printed on a card: the amount in the amount format, a space, the currency.
std::string valeur_carte(double montant);

// Draws label i of the sheet for code i, row by row and left to right, on print::current()
// (no page or document started or ended here); labels past the last code stay blank. A card
// with its background also prints `texte` in its top left; a barcode-only card its bars only.
void dessine_planche(const format_etiquettes::Planche& f, const std::vector<std::string>& codes,
                     const pic::Picture& fond, const TexteCarte& texte, Options options);

// Opens the help page of card sheets ("Graphiques/cartes_abonnements.htm" of the help site) in
// the post's browser; a French reason when the site's address is not set or nothing starts.
CAISSE::Lancement ouvre_aide();

}  // namespace edibons_planche
