// Unit categories: the category file "w_cate34.wdo" (256-byte enr_article records): record 1
// holds the number N of categories (int32 at 105), category i is record i + 1 with its code
// (15 characters, upper case) in the reference field and its label in the designation. Every
// write holds the file's lock; `ficateg` is the only caller that writes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace categories {

struct Categorie {
  std::string code;     // 15 characters, blank-padded
  std::string libelle;  // 40 characters, blank-padded
};

// A typed code as stored: trimmed, upper case, blank-padded and cut to 15 characters.
std::string code_saisi(std::string_view saisie);

// The categories in file order (records 2 to N + 1 that exist).
std::vector<Categorie> lit();
// The same, in ascending order of code then label.
std::vector<Categorie> triees();

// Appends a category, then rewrites every category record in sorted order. False when the file
// cannot be locked or written.
bool cree(std::string_view code, std::string_view libelle);
// The first record whose code is `ancien` takes the new code and label, at its place.
bool modifie(std::string_view ancien, std::string_view code, std::string_view libelle);
// Removes every record whose code is `code` (15 characters), the others packed from record 2
// in their order; N becomes the number kept.
bool efface(std::string_view code);

// The turnover of each code over a period: the journal's article lines ("L") dated from `debut`
// to `fin` ("dd-mm-yyyy", both included) whose article's category (zone characters 70-84)
// equals the code; each addition rounded to `decimales`, as a running displayed sum. `avance`
// is called once per journal line read.
std::vector<double> chiffre_affaires(const std::vector<std::string>& codes, std::string_view debut,
                                     std::string_view fin, int decimales, void (*avance)() = nullptr);

}  // namespace categories
