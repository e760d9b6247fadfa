#include "common/datafiles/fic_selection_codes.h"

#include <filesystem>

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/lignes_texte.h"
#include "platform/sys/sys.h"

namespace fic_selection_codes {

std::string chemin() { return recfile::resolve(fichier_programme(nom)); }

Entree entree_fiche(const std::string& code, const std::string& designation) {
  return {txt::left(txt::pad_right(code, 15), 15), txt::left(txt::pad_right(designation, 40), 40), std::nullopt, "1"};
}

std::optional<std::vector<Entree>> lit(const std::string& chemin) {
  std::vector<Entree> v;
  std::error_code e;
  if (!std::filesystem::exists(recfile::resolve(chemin), e)) return v;
  const auto l = lignes_texte::lit(chemin);
  if (!l) return std::nullopt;
  auto ligne = [&](size_t i) { return i < l->size() ? (*l)[i] : std::string(); };
  for (size_t i = 0; i < l->size(); i += 3) {
    Entree x;
    x.code = ligne(i);
    const std::string d = ligne(i + 1);
    const int barre = txt::instr(d, "|");
    if (barre > 0) {
      x.designation = txt::left(d, barre - 1);
      x.numero = txt::mid(d, barre + 1);
    } else {
      x.designation = d;
    }
    x.nombre = ligne(i + 2);
    v.push_back(std::move(x));
  }
  return v;
}

bool ecrit(const std::string& chemin, const std::vector<Entree>& entrees, std::string& erreur) {
  std::string contenu;
  for (const Entree& x : entrees) {
    const std::string d = x.numero ? x.designation + "|" + *x.numero : x.designation;
    contenu += cp1252::encode(x.code) + "\r\n" + cp1252::encode(d) + "\r\n" + cp1252::encode(x.nombre) + "\r\n";
  }
  if (sys::replace_file_synced(recfile::resolve(chemin), contenu)) return true;
  erreur = "La liste des codes à imprimer « " + std::string(nom) + " » n'a pas pu être écrite : " + sys::error();
  return false;
}

}  // namespace fic_selection_codes
