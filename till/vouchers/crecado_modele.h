// Graphic vouchers: the designs kept in records 150 to 199 of the editions memo file
// "wdecot61.wdo" (record 150 marks the area, design n is record 150 + n, n from 1 to 49), the
// designer's working copy of one design, and the rendering of a design as one page of the current
// page printer. Positions are twips of the voucher: 4050 wide, centred on the line at 2030.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/datafiles/datafile_records.h"
#include "platform/picture/picture.h"

namespace crecado {

inline constexpr int enregistrement_marque = 150;
inline constexpr int dernier_billet = 49;
inline constexpr int nb_zones = 16;
inline constexpr int ligne_code_barre = 17;  // the zone table's barcode row
inline constexpr double largeur_canevas = 4050;
inline constexpr double hauteur_canevas_initiale = 7050;
inline constexpr double twips_par_mm = 56.7;
inline constexpr const char* fond_standard = "bc_tic_000.jpg";
inline constexpr const char* nom_standard = "Nouveau Graphique";
inline constexpr const char* code_essai = "990000000000";
inline constexpr const char* question_essai = "ON|Confirmez l'impression d'un bon test ?";

// Places of the printed page.
inline constexpr double centre_billet = 2030;
inline constexpr double marge_billet = 100;
inline constexpr double bord_droit_billet = 3950;
inline constexpr double gauche_code_barre = 630;
inline constexpr double hauteur_barres = 700;
inline constexpr double largeur_code_barre = 2500;
inline constexpr double decalage_chiffres = 750;

// The 2000-character text of a design (enr_billet_graphique), positions from 1.
namespace billet {
inline constexpr sous_champ fond{1, 30};
inline constexpr sous_champ nom{31, 30};
inline constexpr sous_champ imprime_numero{71, 1};
inline constexpr sous_champ y_code_barre{80, 7};       // ":" + 5 digits + ":"
inline constexpr sous_champ valeur_code_barre{81, 5};
inline constexpr sous_champ imprime_entete{88, 1};
inline constexpr sous_champ sans_fond{90, 1};
inline constexpr sous_champ hauteur_mm{91, 6};         // "|" + 4 digits + "|"
inline constexpr sous_champ chiffres_hauteur{92, 4};
inline constexpr sous_champ zone(int k) { return {100 * k, 100}; }
}  // namespace billet

// One 100-character zone of a design (zone_billet), positions from 1.
namespace zone_billet {
inline constexpr sous_champ x{1, 5};
inline constexpr sous_champ y{7, 5};
inline constexpr sous_champ taille{13, 4};
inline constexpr sous_champ taille_lue{13, 3};
inline constexpr sous_champ style{17, 3};
inline constexpr sous_champ style_ecrit{17, 4};
inline constexpr sous_champ visible{21, 1};
inline constexpr sous_champ alignement{25, 1};
inline constexpr sous_champ police{30, 30};
inline constexpr sous_champ texte{61, 30};
}  // namespace zone_billet

bool numero_valide(int numero);

// Writes the marker ("#INIT#" + mm-dd-yyyy) and 49 blank designs unless record 150 already
// starts with "#INIT#"; an initialised area is left alone. False when the file cannot be written.
bool initialise_billets();

// The text of design `numero` (2000 characters); false, `texte` untouched, for a number outside
// 1 to 49.
bool lit_billet(int numero, std::string& texte);

// Field k (from 1) of a text of fields each followed by "|": the text before the k-th "|", after
// the one before it; "" when there are fewer fields or k is below 1.
std::string champ_liste(const std::string& champs, int k);

// What a blank zone k reads as in the designer: visible, centred, Arial 12, 250·k below the top.
std::string zone_defaut(int k);

// Renames design `numero` (its name field only, cut to 30 characters). False for a number
// outside 1 to 49 or when the record cannot be written.
bool renomme_billet(int numero, const std::string& nom);

// One zone of a stored design as the page draws it.
struct ZoneLue {
  bool visible = false;  // position 21 reads exactly 1
  std::string texte;     // stored text, trimmed
  std::string police;    // trimmed, may be empty
  double taille = 0;     // points, 0 when blank
  bool gras = false, italique = false, souligne = false;
  int alignement = 0;    // 0 centred, 1 left, 2 right, 3 free at x
  double x = 0, y = 0;
};
ZoneLue lit_zone(const std::string& texte_billet, int k);

// Left of a text `largeur` wide by its alignment code: centred on `centre`, at the left margin,
// ending at the right edge, or at `x` ("Libre"); `actuel` for any other code.
double gauche_texte(int alignement, double x, double largeur, double centre, double actuel);

// The background pictures "bc_tic_*.jpg" of the data folder, by name.
std::vector<std::string> liste_graphiques();

// Renders design `numero` on the current page printer and ends the page: the shop header when
// asked, the background, the visible zones, the bars of `code` and, when asked, its digits. Zones
// 1 to 8 print the stored texts, or the fields of `champs` ("|" after each) when given. Does not
// choose the printer nor end the job. False, nothing drawn, for a number outside 1 to 49.
bool rend_billet(const std::string& numero, const std::string& code, const std::string* champs);

// The designer's rendering: the "IMP_BILL_AUT" printer made current when the role has one, then
// the design with its stored texts.
bool imprime_crecado(const std::string& code, const std::string& numero);

// The designer's working copy of one design, to which the designer screen binds its controls.
class ModeleCrecado {
 public:
  // One row of the zone table; rows 1 to 16 the text zones, row 17 the barcode (its top only).
  struct Ligne {
    std::string libelle;     // "Libellé": sample (rows 1 to 8) or free text
    std::string visible;     // flag "1" / "0"
    std::string police;      // "Police"
    std::string taille;      // "Taille", points
    std::string style;       // bold, italic, underline as three "0"/"1"
    std::string haut;        // top in twips from the top of the voucher
    std::string gauche;      // left in twips, for alignment 3
    std::string alignement;  // "0" centred, "1" left, "2" right, "3" free
  };

  int numero = 1;                       // "N° du Billet"
  std::string fond = fond_standard;     // background file name
  std::string nom = nom_standard;       // design name
  bool imprime_entete = false;          // "Imprimer l'entete du ticket sur le billet graphique"
  bool sans_fond = false;               // "Supprimer fond graphique"
  bool imprime_numero = false;          // "Imprimer N° du Code Barre"
  bool bordures = true;                 // "Afficher les bordures": display only, never stored
  std::string hauteur;                  // "Hauteur du Billet", millimetres
  double hauteur_canevas = hauteur_canevas_initiale;
  pic::Picture image_fond;              // what the canvas shows behind the zones
  std::array<Ligne, ligne_code_barre> lignes{};

  Ligne& ligne(int k) { return lignes[static_cast<size_t>(k - 1)]; }
  const Ligne& ligne(int k) const { return lignes[static_cast<size_t>(k - 1)]; }
  // The barcode's top on the canvas (row 17's top).
  double haut_code_barre() const;

  // Loads design `numero` into the copy (rows 1 to 8 keep their sample texts) and its background.
  // False, nothing changed, for a number outside 1 to 49.
  bool decode_fiche();
  // Writes the copy into design `numero`, keeping the positions it does not own. False for a
  // number outside 1 to 49 or when the record cannot be written.
  bool sauve_fiche() const;
  // The canvas picture: empty with "Supprimer fond graphique", else the picture `fond` of the
  // data folder; one that cannot be read leaves the picture as it was.
  void analyse_gafff();
  // Test print after the question: saves, prints the sample code "990000000000" on the voucher
  // printer, ends the job and makes the invoice printer current again. False when declined or
  // when the design cannot be saved (told).
  bool imprime_bon();
};

}  // namespace crecado
