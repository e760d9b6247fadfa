// Unit CAISSE, start-up routines: the family quick-key files, the held-ticket housekeeping and
// the look resources shared by screens and printouts (button pictures, document logo, text
// colours, printer fonts list). The family palette and the access-refused sign are the users'
// (common/users/CAISSE_images.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/base/recfile.h"

namespace CAISSE {

// ---- Family quick keys

// "w_cai" + family + "48.wdo" (family "a" to "t", or the other key pages' names).
std::string nom_touches_famille(std::string_view famille);
// Opens the file of g.famille_touches on channel 48. A file without "#INIT#" in record 1 gets
// its header and 200 blank keys coloured g.couleur_touches_defaut; keys already in the file are
// kept (only the header is rewritten, and the repair reported). Leaves record 1 in
// g.fiche_article. False when the file cannot be opened or written.
bool ouvre_touches_famille();
// Channel 48: the family file opened last.
recfile::File& fichier_touches_famille();
void ferme_touches_famille();

// ---- Held tickets

// An empty or zero-count held ticket is deleted only once unchanged for this long: a post may
// be writing it.
inline constexpr int delai_ticket_incomplet_s = 600;
// Key of the shared store holding the support address quoted by the open-tables warning.
inline constexpr const char* cle_adresse_support = "ADRESSE_SUPPORT";

// Tidies the "*.wta" held tickets of the data folder, leaves the count of valid ones in
// g.texte_travail, and warns of open restaurant tables ("w_at_*.xxx") outside developer mode.
void verifie_tables_attente();
// The held tickets ("*.wta" holding lines) and the parked tables ("W_AT_*.xxx") of the data
// folder, counted as they stand (nothing tidied, nothing shown).
struct EnAttente {
  int tickets = 0;
  int tables = 0;
};
EnAttente compte_attente();
std::string message_tables_attente(int nombre, const std::string& adresse);

// ---- Pictures, colours, logo and fonts

// Button picture groups of parameter 8 into `bt_coul` (0 to 29) from "ww_bt_000_nn.jpg".
void charge_images_boutons();
// Document logo (parameters 2630 to 2632) into g.logo_document and `logof`; the graphic ticket
// logo (parameter 2640) into `plogo`.
void charge_logo_ticket();
// The 16 colours of the classic text-mode palette, numbers 0 to 15 (0 outside).
int32_t couleur_texte(int numero);
// Rewrites "Lisfonts.txt" of the program folder when per-post record 47 does not hold
// "#I#" + the count of `polices`, or the file is missing. The no-argument form asks the
// current printer.
void liste_polices(const std::vector<std::string>& polices);
void liste_polices();
// The current printer's drawing position, in twips.
void place_imprimante(double x, double y);

}  // namespace CAISSE
