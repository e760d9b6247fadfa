/*
 * Converts the two key fonts between fixed columns of one memo record and the globals. charge
 * reads the record, filling in default fonts when it is unusable, while enregistre builds it anew
 * with texte. Both end in lit_globales, so the columns written and the columns read must stay in
 * step.
 */
#include "common/datafiles/polices_touches.h"

#include <cstdio>
#include <string_view>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/bbignote.h"

namespace polices_touches {

namespace {

constexpr int kEnregistrementPolices = 8;
constexpr const char* kPoliceDefaut = "0011.00:Arial";

// The text with `s` over its characters from `colonne` (1-based), blank-padded first if short.
std::string place_polices(std::string t, int colonne, std::string_view s) {
  // Column 50 is offset 49, so the 14 characters of kPoliceDefaut cover columns 50 to 63.
  const size_t debut = static_cast<size_t>(colonne - 1);
  if (t.size() < debut + s.size()) t.resize(debut + s.size(), ' ');
  t.replace(debut, s.size(), s);
  return t;
}

// A size of 11 gives "0011.00": seven characters put the colon at column 57 and the name at 58,
// where lit_globales looks for it. A size of 10000 or more would shift the name.
std::string taille_et_nom(const Police& p) {
  char taille[32];
  std::snprintf(taille, sizeof taille, "%07.2f", p.taille);
  return std::string(taille) + ":" + p.nom;
}

void lit_globales(const std::string& t) {
  g.police_touches = txt::trim(txt::mid(t, 58, 30));
  g.taille_police_touches = static_cast<float>(txt::val(txt::mid(t, 50, 7)));
  // Ten columns are read for nine digits; the tenth, column 49, is the blank before the size.
  g.couleur_police_touches = static_cast<int32_t>(txt::val(txt::mid(t, 40, 10)));
  g.police_familles = txt::trim(txt::mid(t, 158, 30));
  g.taille_police_familles = static_cast<float>(txt::val(txt::mid(t, 150, 7)));
  g.couleur_police_familles = static_cast<int32_t>(txt::val(txt::mid(t, 140, 10)));
}

}  // namespace

bool charge() {
  if (!bbignote::ouvre_editions()) return false;
  enr_memo_long memo = bbignote::lit_edition(kEnregistrementPolices);
  std::string t = txt::pad_right(memo.texte, 2000);
  bool ok = true;
  if (!txt::starts_with(t, "#F#") || txt::trim(txt::mid(t, 58, 30)).empty()) {
    t = place_polices(place_polices(txt::pad_right("#F#", 2000), 50, kPoliceDefaut), 150, kPoliceDefaut);
    memo.texte = t;
    ok = bbignote::ecrit_edition(kEnregistrementPolices, memo);
  }
  lit_globales(t);
  bbignote::ferme_editions();
  return ok;
}

std::string texte(const Police& rapides, const Police& familles) {
  char couleur[16];
  std::string t = txt::pad_right("#F#", 2000);
  t = place_polices(t, 50, taille_et_nom(rapides));
  t = place_polices(t, 150, taille_et_nom(familles));
  std::snprintf(couleur, sizeof couleur, "%09ld", static_cast<long>(rapides.couleur));
  t = place_polices(t, 40, couleur);
  std::snprintf(couleur, sizeof couleur, "%09ld", static_cast<long>(familles.couleur));
  t = place_polices(t, 140, couleur);
  return t;
}

bool enregistre(const Police& rapides, const Police& familles) {
  if (!bbignote::ouvre_editions()) return false;
  enr_memo_long memo = bbignote::lit_edition(kEnregistrementPolices);
  // The record is read first so that only its text is replaced in what is written back.
  memo.texte = texte(rapides, familles);
  lit_globales(memo.texte);
  const bool ok = bbignote::ecrit_edition(kEnregistrementPolices, memo);
  bbignote::ferme_editions();
  return ok;
}

}  // namespace polices_touches
