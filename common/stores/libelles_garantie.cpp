/*
 * Composes and splits the six-line text of the slips, and keeps it as two settings of the shared
 * store through Module1.
 */
#include "common/stores/libelles_garantie.h"

#include "common/base/text.h"
#include "common/stores/Module1.h"

namespace fic_libelles_garantie {

namespace {

constexpr const char* kCle1Garantie = "LIBCADGAR1";
constexpr const char* kCle2Garantie = "LIBCADGAR2";
constexpr int kPartieGarantie = 106;

// Here k counts from 0: the lines start at 5, 35, 65, 95, 125 and 155. The fourth spans 95 to 122,
// so the first key holds 12 of its characters and the second the other 16.
int debut_ligne(int k) { return 5 + 30 * k; }

}  // namespace

std::string compose(const Lignes& lignes) {
  std::string t = "#I# ";
  for (const std::string& l : lignes) t += txt::pad_right(l, largeur_ligne) + "  ";
  return txt::pad_right(t, longueur);
}

std::optional<Lignes> lignes(std::string_view texte) {
  if (txt::left(texte, 3) != "#I#") return std::nullopt;
  Lignes r;
  for (int k = 0; k < nombre_lignes; ++k) r[static_cast<size_t>(k)] = txt::trim(txt::mid(texte, debut_ligne(k), largeur_ligne));
  return r;
}

std::string lit() {
  const std::string t =
      txt::pad_right(Module1::lit_reglage(kCle1Garantie), kPartieGarantie) + Module1::lit_reglage_brut(kCle2Garantie);
  return txt::pad_right(t, longueur);
}

bool ecrit(std::string_view texte) {
  const std::string t = txt::pad_right(texte, longueur);
  // Both writes are made before their results are joined, so a failed first one does not skip the
  // second.
  const bool premiere = Module1::ecrit_reglage(kCle1Garantie, txt::left(t, kPartieGarantie));
  const bool seconde = Module1::ecrit_reglage(kCle2Garantie, txt::mid(t, kPartieGarantie + 1));
  return premiere && seconde;
}

}  // namespace fic_libelles_garantie
