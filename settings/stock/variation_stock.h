// Unit variation_stock: the stock movements of a period per article reference, as the inventory
// menu writes them to "prvstkmb.txt" for the classified stock: the sold lines of the sales
// journal ("T" lines and blank references passed over), then the movements of "W_CAIREC.WDO".
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace variation_stock {

inline constexpr const char* nom_fichier = "prvstkmb.txt";

// One reference: out and in zones of 10 characters each ("0.00" sums, blank when never given).
struct Ligne {
  std::string reference;  // 15 characters as stored
  std::string sorties;
  std::string entrees;
  // The 35 characters of the file's line.
  std::string texte() const;
};

// The lines of the period of keys `debut` to `fin` ("yyyymmdd", both included), in the order
// their references were first met; `avance` runs once per counted journal line and per movement.
// As many lines as references, with no bound.
std::vector<Ligne> calcule(const std::string& debut, const std::string& fin, const std::function<void()>& avance = {});
// The steps of calcule: counted journal lines plus movements.
long etapes();

// Writes the lines, each ended by CR LF, to `chemin`; false when it cannot be written.
bool ecrit(const std::vector<Ligne>& lignes, const std::string& chemin);

}  // namespace variation_stock
