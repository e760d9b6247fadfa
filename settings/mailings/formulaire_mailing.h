// Unit formulaire_mailing: the mailing forms "*.wdu" of the data folder, the page model both
// mailing screens share (zones with their text, font, size, styles, colour and place in twips),
// the one writer and the one reader of the file, the field list offered for a zone, and the
// printing of one page for one customer, of the calibration grid and of the test page.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace print {
class Printer;
}

namespace formulaire_mailing {

inline constexpr double twips_mm = 56.7;
inline constexpr double twips_cm = 567;
// The text of a zone marked for deletion: never written.
inline constexpr const char* zone_effacee = "(AE)";
inline constexpr const char* nouvelle_zone = "(Nouvelle zone)";
inline constexpr const char* extension = ".wdu";
inline constexpr const char* formulaire_standard = "standard.wdu";

struct Zone {
  std::string texte;
  std::string police = "Arial";
  double taille = 12;
  bool gras = false, italique = false, souligne = false;
  int32_t couleur = 0;  // red + 256 green + 65536 blue
  double gauche = 0, haut = 0;
};

// Zones 1 to n in creation, file and print order; the template is `modele()`.
struct Page {
  bool paysage = false;
  std::vector<Zone> zones;
};

// The template every new zone and every zone entry starts from: Arial 12, no style, black, at the
// page's top left.
Zone modele();

// "{" and "}" would end or start a file entry: typed texts keep them as "(" and ")".
std::string texte_saisi(const std::string& texte);

// The file's path in the data folder; "" for a name that is empty or would leave the folder.
std::string chemin(const std::string& nom_fichier);
// The forms of the data folder: the "*.wdu" names (any case) less their last four characters.
std::vector<std::string> liste();

// The whole file text: the orientation line, then one line per zone not marked "(AE)", each
// ended by CR LF (UTF-8; the file is written in the Windows code page).
std::string texte_fichier(const Page& page);
// Writes the file anew. False when it cannot be written whole (the old file is then kept).
bool sauve(const std::string& nom_fichier, const Page& page);

struct Lecture {
  Page page;
  bool entier = true;  // false: an entry with no "{" or no "}" ended the reading
};
// Reads the file text into a page starting with `paysage` (a file without an orientation entry
// keeps it) and no zones.
Lecture analyse(const std::string& texte, bool paysage = false);
// Reads the file; a missing file is a new form: an empty page, read whole.
Lecture lit(const std::string& nom_fichier, bool paysage = false);
// French text of a form that did not read to its end.
std::string message_illisible(const std::string& nom_fichier);

// The field entries of a zone: the 26 fixed ones, then one per zone of the address file
// ("41:E-Mail" for the first zone of a new file).
std::vector<std::string> champs();

// The text a zone prints for the customer in g.fiche_client: a text that starts with a digit,
// or an empty one, is the field of its first two characters (quarn100::texte_champ_client).
std::string texte_imprime(const std::string& texte);
// One page for customer `client` (record client + 1) on `p`, in the page's orientation; field 30
// reads `ligne_client`, the customer's entry of the mailing list ("" for none). The caller ends
// the page or the document.
void imprime_page(print::Printer& p, const Page& page, int32_t client, const std::string& ligne_client);
// The centimetre grid of the calibration sheet, numbered from 1, as one document.
void imprime_grille(print::Printer& p, bool paysage);

}  // namespace formulaire_mailing
