// The business styles of "stylepar.txt": their categories and headers, the detail of one style
// and the application of a style to a new data folder (parameters, switches, editions memo
// records, address zones, touch keys, item pictures). The base set-up screen `init_00` calls it.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace style_base {

// The message when the file cannot give a style.
inline constexpr const char* message_sans_style =
    "Le fichier des paramétrages de base « stylepar.txt » est absent, illisible ou ne contient "
    "aucun paramétrage : votre caisse garde ses réglages par défaut et l'installation continue.";

inline constexpr int places_styles = 199;

struct Categorie {
  std::string titre;
  bool a_couleur = false;
  long couleur = 0;
  std::string membres;  // "/" + code + "/" for each style of the category
};

struct Catalogue {
  std::vector<std::string> styles;  // the header lines, in file order
  std::vector<Categorie> categories;
};

// The header and category lines; category 0 lists every style.
Catalogue lit_catalogue(const std::vector<std::string>& lignes);
// The headers of category `index`'s styles, in file order; none for an unknown index.
std::vector<std::string> styles_de(const Catalogue& c, int index);

// Header fields: the code (positions 4-10), the name (12 to end, trimmed), the style number
// (4-6) and the picture number of the style grid (services picture when position 7 is ">").
std::string code(const std::string& entete);
std::string nom(const std::string& entete);
int numero(const std::string& entete);
int image_grille(const std::string& entete);
// "ac_img_" + n on three digits + ".gif".
std::string nom_image(int n);

// The lines of every section of the style named `nom`, three blanks appended, in file order.
std::vector<std::string> section(const std::vector<std::string>& lignes, const std::string& nom);

struct Option {
  std::string code;  // "SW" or "ZZ" + four digits; empty when the style offers none
  int etat = 0;
  std::string libelle;
};

// What the detail of a style shows.
struct Detail {
  int numero = 0;
  int image_prestations = 0;
  std::string titre;
  std::string description;  // "|" become line breaks
  std::string fonctions;    // "- " + text + line break for each "#M#" line
  Option option;
  bool a_familles = false;
  std::array<std::string, 20> familles;
  std::string options_style;  // "  /  " + the whole line for each "#O#" line
};
Detail decode(const std::vector<std::string>& section);

// What the application asks of other units: item picture i (0 articles, 1 services) of the
// resource window `icc` loaded from a picture file, the screens shown by name ("quarnsi").
// Wired by the program; an empty entry is skipped.
struct Voisins {
  std::function<void(int i, const std::string& fichier)> place_image_article;
  std::function<void(const std::string&)> montre;
};
Voisins& voisins();

// Writes the lines of the sections of the style named `nom` in order into the open stores,
// then its option (the option last).
void applique(const std::vector<std::string>& section, const std::string& nom, const Option& option);
// The special option `code` ("ZZ0001" only) in state `etat`.
void applique_special(const std::string& code, int etat);

}  // namespace style_base
