// Unit import_clients: the import of customers from a tab-separated text file, without the
// screen. The targets (the customer card's fields and the free zones of the address file) with
// the file zone assigned to each, the mapping file "formexcl.wdo", the three grouping rules of
// IMPCLIPAR, the whole-file check, the preview rows and the run into "W_CAI038.WDO" and
// "W_FADMIN.WDO".
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace import_clients {

inline constexpr const char* nom_correspondance = "formexcl.wdo";
inline constexpr const char* cle_regles = "IMPCLIPAR";
inline constexpr const char* fichier_defaut = "impcli.txt";
inline constexpr const char* message_absent = "Erreur fichier d'import non trouvé !";
inline constexpr int zones_max = 1000;
inline constexpr int positions = 50;
inline constexpr int lignes_apercu = 9;

// ---- Targets --------------------------------------------------------------------------------

// The 17 card targets, the two free ones, then "Z" + nn + " " + name (12) + " : " for each free
// zone of "W_PADMIN.WDO" (opened here).
std::vector<std::string> cibles_defaut();
// The target entry given the picked file zone entry: its first 18 characters, then the pick.
std::string assigne(std::string_view cible, std::string_view zone);
// The file zone assigned to an entry (characters 24-25), 0 when none.
int zone_assignee(std::string_view cible);
// Zone numbers of positions 1 to 50 (index 0 to 49) from the target list.
std::vector<int> carte(const std::vector<std::string>& cibles);
// The preview's column titles: 19 fixed ones, then "Z" + nn + " " + the free zone's name (15).
std::vector<std::string> titres_apercu();

struct Correspondance {
  std::vector<std::string> cibles;   // List1
  std::vector<std::string> seconde;  // List2
};
// "formexcl.wdo" of the working folder: false when absent.
bool lit_correspondance(Correspondance& c);
bool ecrit_correspondance(const Correspondance& c, std::string& erreur);

// ---- Grouping rules -------------------------------------------------------------------------

// Text1 to Text6 as IMPCLIPAR stores them: two digits each ("00" for an empty box, a longer
// number keeps its first two), then 12 blanks.
std::string texte_regles(const std::array<std::string, 6>& boites);
std::array<std::string, 6> boites_regles(std::string_view texte);

// ---- The file -------------------------------------------------------------------------------

// The entries of List3: "Zone nn : " + each zone of the line read with five TABs appended.
std::vector<std::string> zones_premiere_ligne(std::string_view ligne);
// Zones 1 to n of a line (index 0 is zone 0, always empty).
std::vector<std::string> zones(std::string_view ligne);
// The three rules applied in their order (Text1 to Text2, Text6 to Text5, Text4 to Text3).
void applique_regles(std::vector<std::string>& z, const std::array<std::string, 6>& boites);

struct Reglages {
  std::string fichier;
  std::vector<int> carte;  // positions 1 to 50
  std::array<std::string, 6> boites;
  bool entete = false;     // Check1
  bool reference = false;  // Check2
};
// The non-blank lines' zones, the header left out when asked, the rules applied. False with a
// French message for a missing file (message_absent), a NUL byte or a line of more than 1000
// zones, naming the line.
bool lit_fichier(const Reglages& r, std::vector<std::vector<std::string>>& lignes, std::string& erreur);
// The preview row: column c the zone of position c + 1.
std::vector<std::string> ligne_apercu(const std::vector<std::string>& z, const std::vector<int>& carte);

// ---- Run ------------------------------------------------------------------------------------

struct Bilan {
  int ecrites = 0;
  int ignorees = 0;     // reference mode lines with no such customer
  std::string erreur;   // "" when every line was written
};
// Writes the customers: new cards under the customer file's lock, each card before the count;
// in reference mode only the assigned targets of the customer of zone 1.
Bilan importe(const Reglages& r, const std::vector<std::vector<std::string>>& lignes);
std::string message_fin(const Bilan& b);

}  // namespace import_clients
