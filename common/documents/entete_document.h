// The letterhead stores: "W_FIC032.WDO" (the header lines and end lines of page documents) and
// "W_FE1032.WDO" (the header and end lines of the graphic receipt), 256-byte records, one
// printed line each.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/base/rec.h"
#include "common/base/recfile.h"

struct enr_entete_document : rec::Record<enr_entete_document, 256> {
  std::string texte;  // 200 characters; record 1: "#INIT#" + mm-dd-yyyy
  int32_t x = 0;      // twips
  int32_t y = 0;
  int32_t gras = 0;
  int32_t italique = 0;
  int32_t souligne = 0;
  int32_t reserve = 0;
  float taille = 0;
  std::string police;  // 27 characters, or a tag: "INIT", "#FINL#"
  std::string fin;     // 1 character, never set

  static constexpr auto layout() {
    using R = enr_entete_document;
    return rec::layout(rec::text(&R::texte, 200), rec::i32(&R::x), rec::i32(&R::y), rec::i32(&R::gras),
                       rec::i32(&R::italique), rec::i32(&R::souligne), rec::i32(&R::reserve), rec::f32(&R::taille),
                       rec::text(&R::police, 27), rec::text(&R::fin, 1));
  }
};
static_assert(enr_entete_document::layout().size() == 256);

namespace GESENTE {

inline constexpr const char* nom_entete_document = "W_FIC032.WDO";
inline constexpr const char* nom_entete_graphique = "W_FE1032.WDO";
inline constexpr long nb_enregistrements_entete = 102;

// Open the store of the data folder (created when missing) and leave it open. A store whose
// record 1 lacks "#INIT#" is given its default lines when it holds nothing past record 1;
// otherwise only record 1 is rewritten, the lines are kept, the missing records are added and
// the repair is reported. False, with the reason in erreur_entete(), when it cannot be opened
// or written.
bool ouvre_entete_document();
bool ouvre_entete_graphique();
recfile::File& fichier_entete_document();
recfile::File& fichier_entete_graphique();
const std::string& erreur_entete();

// The text receipt's copy of a header or footer line: parameter `premier` takes characters 1 to
// 20 of the trimmed text, `premier + 1` characters 21 to 30 and blanks, which clears the style
// marks the text receipt keeps at its characters 11 to 14. False when a write failed.
bool ecrit_ligne_recu(int premier, std::string_view texte);
// The graphic ticket's copy of a header line typed for the text receipt: the text of zone `zone`
// (record zone + 2) of "W_FE1032.WDO", its place, font and style kept. False with erreur_entete()
// when the store cannot be opened or written.
bool ecrit_texte_graphique(int zone, std::string_view texte);

}  // namespace GESENTE
