/*
 * Builds the article picker's lists by walking through the article file and keeping the lines that
 * pass the tests of the mode. The list functions, apart from the consignment one, share parcourt,
 * which supplies the number, the article and a way to read its companion record. The lines come
 * back in file order, and sorting is left to the caller. Lines made by ligne_modele pass through
 * the shared buffers g.fiche_article and g.fiche_note. The option functions keep the
 * multi-criteria choices in one parameter, and mots_cles and texte_multicritere prepare the two
 * sides that recherche_multicritere compares.
 */
#include "common/articles/listes_articles.h"

#include <algorithm>

#include "common/articles/depocc.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/bbignote.h"
#include "common/datafiles/gesart.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"

namespace listes_articles {

namespace {

constexpr int kParametreOptions = 1994;
constexpr int kMotsMax = 10;

// The deletion mark counts only at the start of the name, whereas "(ND)" below may stand anywhere
// in it.
bool supprime(const enr_article& a) { return txt::starts_with(a.designation, "(NUL)"); }
bool indisponible(const enr_article& a) {
  return m_switchi::lit_switch(58) != 0 && txt::instr(a.designation, "(ND)") > 0;
}
bool compose(const enr_article& a) { return a.code_famille == "XX"; }

// The line the article list template gives, from the article and its companion record.
std::string ligne_modele(const enr_article& a, const enr_article_ext& e) {
  // The template function gets no argument, so the record pair is put in the shared buffers first.
  // They are not restored: after a list they hold the last article that was given a line.
  g.fiche_article = a;
  g.fiche_note = e;
  return GES_CLI::remplit_modele_article();
}

// Every article n with its companion record, in number order.
template <typename F>
void parcourt(F&& prend) {
  // Article i is record i + 1, after the count in record 1. nombre_articles opens the article file
  // if needed, so it must run before the first read.
  recfile::File& articles = gesart::fichier_articles();
  recfile::File& complements = gesart::fichier_articles_ext();
  const int32_t n = nombre_articles();
  // The companion is passed as a function and read when that function is called, so an article
  // rejected on its own record costs a single read.
  for (int32_t i = 1; i <= n; ++i)
    prend(i, enr_article::read(articles, i + 1), [&complements, i] { return enr_article_ext::read(complements, i + 1); });
}

}  // namespace

int32_t nombre_articles() {
  if (!gesart::fichier_articles().is_open()) gesart::ouvre_fichier_articles();
  // A negative stored count is taken as 0, which gives empty lists.
  return std::max<int32_t>(0, enr_article::read(gesart::fichier_articles(), 1).nb_fiches);
}

// Only the first character of `lettre` is compared: "B" takes the article families "B", "B1" and
// "B2".
std::vector<Ligne> liste_normale(const std::string& lettre, bool sans_composes) {
  std::vector<Ligne> v;
  const bool cheques_cadeaux = m_switchi::lit_switch(23) != 0;
  const std::string famille = txt::left(lettre, 1);
  parcourt([&](int32_t n, const enr_article& a, auto complement) {
    if (supprime(a) || indisponible(a)) return;
    const enr_article_ext e = complement();
    if (!famille.empty()) {
      // The code of a composed article is "XX" and says nothing of its family, so its letter comes
      // from the companion record.
      const std::string code = compose(a) ? lit_sous_champ(e.zone_complement, complement_article::colisage) : a.code_famille;
      if (txt::left(code, 1) != famille) return;
    }
    if (compose(a) && sans_composes) return;
    if (!cheques_cadeaux && txt::starts_with(a.reference, "99")) return;
    v.push_back({ligne_modele(a, e), n});
  });
  return v;
}

std::vector<Ligne> liste_location() {
  std::vector<Ligne> v;
  parcourt([&](int32_t n, const enr_article& a, auto complement) {
    const enr_article_ext e = complement();
    // The eight characters compared are the length of "location", and lower-casing also accepts
    // "Location".
    if (supprime(a) || txt::lcase(txt::mid(e.zone_complement, 201, 8)) != "location") return;
    v.push_back({ligne_modele(a, e), n});
  });
  return v;
}

std::vector<Ligne> liste_billets() {
  std::vector<Ligne> v;
  parcourt([&](int32_t n, const enr_article& a, auto complement) {
    const enr_article_ext e = complement();
    if (txt::mid(e.zone_complement, 121, 8) == "#BILLET#") v.push_back({ligne_modele(a, e), n});
  });
  return v;
}

std::vector<Ligne> liste_depots(const std::string& mot) {
  std::vector<Ligne> v;
  // When the consignment file cannot be opened the list is empty, with no error.
  if (!depocc::ouvre_depot_vente()) return v;
  recfile::File& f = depocc::fichier_depot_vente();
  const int32_t c = enr_article_depot::read(f, 1).nb_fiches;
  // Limited both by the stored count and by the records really present, so a count that is too
  // high does not read past the end.
  for (int32_t n = 1; n <= c && n + 1 <= f.count(); ++n) {
    const enr_article_depot d = enr_article_depot::read(f, n + 1);
    if (txt::starts_with(d.reference, "(NUL)")) continue;
    // Only the name is put in lower case here, so the caller must pass `mot` already lowered.
    if (!mot.empty() && txt::instr(txt::lcase(d.designation), mot) == 0) continue;
    v.push_back({txt::trim(d.designation) + " (" + txt::trim(d.reference) + ")", base_depot + n});
  }
  return v;
}

std::vector<Ligne> recherche_mot_cle(const std::string& mot, bool sans_composes) {
  std::vector<Ligne> v;
  parcourt([&](int32_t n, const enr_article& a, auto) {
    if (supprime(a) || (compose(a) && sans_composes) || indisponible(a)) return;
    const std::string alpha = lit_sous_champ(a.zone_infos, infos_article::code_alpha);
    // Padding the name to 40 keeps a short name apart from the reference: "ab" followed by "cd" is
    // not found as "abcd".
    if (txt::instr(txt::lcase(txt::pad_right(a.designation, 40) + txt::pad_right(alpha, 15)), mot) == 0) return;
    v.push_back({txt::trim(a.designation) + " (" + txt::trim(alpha) + ")", n});
  });
  return v;
}

Options lit_options() {
  std::string p = CAIS_INI::lit_parametre(kParametreOptions);
  if (!txt::starts_with(p, "#")) {
    p = "#111111111111111111";
    CAIS_INI::ecrit_parametre(kParametreOptions, p);
  }
  Options o{};
  // Character 1 is the "#", so option 0 is character 2 and option 6 character 8. A character other
  // than "1", or a missing one, means off.
  for (size_t i = 0; i < o.size(); ++i) o[i] = txt::mid(p, int(i) + 2, 1) == "1";
  return o;
}

bool sauve_options(const Options& o) {
  // Padded so that a short or empty parameter has a character at each option's place; the blanks
  // left at the end are removed before writing.
  std::string p = txt::pad_right(CAIS_INI::lit_parametre(kParametreOptions), 20);
  // Replaces one character: for option 3, characters 1 to 4, then the new digit as character 5,
  // then the rest from character 6.
  for (size_t i = 0; i < o.size(); ++i) p = txt::left(p, int(i) + 1) + (o[i] ? "1" : "0") + txt::mid(p, int(i) + 3);
  return CAIS_INI::ecrit_parametre(kParametreOptions, txt::rtrim(p));
}

// " pain  bio " gives "PAIN" and "BIO". After the last word find_first_not_of returns npos, which
// is beyond the size and ends the loop.
std::vector<std::string> mots_cles(const std::string& saisie) {
  const std::string t = txt::ucase(txt::trim(saisie));
  std::vector<std::string> mots;
  size_t i = 0;
  while (i < t.size() && static_cast<int>(mots.size()) < kMotsMax) {
    const size_t fin = std::min(t.find(' ', i), t.size());
    mots.push_back(t.substr(i, fin - i));
    i = t.find_first_not_of(' ', fin);
  }
  if (mots.empty()) mots.push_back("");
  return mots;
}

std::string texte_multicritere(const enr_article& a, const enr_article_ext& e, const std::string& note,
                               const Options& o) {
  const std::string n = txt::pad_right(note, 2000);
  // The order must follow that of Options, since zones[i] is added for option i. The texts are
  // padded before being cut, so a short note gives blanks.
  const std::string zones[7] = {
      lit_sous_champ(a.zone_infos, infos_article::code_alpha),
      txt::mid(txt::pad_right(e.zone_complement, 450), 1, 150),
      txt::mid(n, 1, 201),
      lit_sous_champ(a.zone_infos, infos_article::fournisseur),
      txt::mid(txt::pad_right(e.zone_complement, 450), 201, 9),
      lit_sous_champ(e.zone_complement, complement_article::colisage),
      txt::mid(n, 1000, 1000),
  };
  std::string t = txt::pad_right(a.designation, 40);
  for (size_t i = 0; i < o.size(); ++i) {
    if (!o[i]) continue;
    t += " " + zones[i];
    if (i == 4 || i == 5) t += " ";
  }
  return txt::trim(txt::ucase(t));
}

std::vector<Ligne> recherche_multicritere(const std::vector<std::string>& mots, const Options& o, bool sans_composes) {
  std::vector<Ligne> v;
  bbignote::ouvre_notes_articles();
  recfile::File& notes = bbignote::fichier_notes_articles();
  parcourt([&](int32_t n, const enr_article& a, auto complement) {
    if ((indisponible(a)) || (compose(a) && sans_composes) || supprime(a)) return;
    const enr_article_ext e = complement();
    // Note number 0 means the article has no note. Otherwise note n is record n + 1.
    const std::string note = a.no_memo_notes != 0 ? enr_memo_long::read(notes, a.no_memo_notes + 1L).texte : "";
    const std::string t = texte_multicritere(a, e, note, o);
    // One missing keyword rejects the article. The empty keyword of an empty box is passed over,
    // so that search takes each article left by the earlier tests.
    for (const std::string& m : mots)
      if (txt::instr(t, m) == 0 && !m.empty()) return;
    v.push_back({ligne_modele(a, e), n});
  });
  return v;
}

}  // namespace listes_articles
