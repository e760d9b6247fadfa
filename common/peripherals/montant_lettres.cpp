/*
 * Spells an amount in three passes: it checks and splits the text, reduces it to whole units and
 * cents, then turns both into words. The units are cut into groups of three digits, spelled from
 * the highest down and joined by blanks. The cents go through the same group speller with rank 0,
 * which adds no scale word. The arithmetic is all on integers, so no binary fraction can disturb
 * the cents.
 */
#include "common/peripherals/montant_lettres.h"

#include <array>
#include <cstdint>
#include <vector>

#include "common/base/text.h"

namespace montant_lettres {

namespace {

constexpr std::array<const char*, 20> unites_lettres = {
    "zéro", "un",   "deux",     "trois",    "quatre", "cinq",   "six",      "sept",     "huit",     "neuf",
    "dix",  "onze", "douze",    "treize",   "quatorze", "quinze", "seize", "dix sept", "dix huit", "dix neuf"};
// Seventy and ninety are said sixty-ten and eighty-ten.
constexpr std::array<const char*, 10> dizaines_lettres = {
    "", "dix", "vingt", "trente", "quarante", "cinquante", "soixante", "soixante", "quatre vingt", "quatre vingt"};
// Indexed by group rank, 2 for thousands up to 5; each word brings its own leading blank. Ranks 0
// and 1 have no scale word.
constexpr std::array<const char*, 6> echelles_lettres = {"", "", " mille", " million", " milliard", " billion"};

constexpr int chiffres_max_lettres = 15;

void ajoute_mot_lettres(std::string& phrase, const std::string& mot) {
  if (mot.empty()) return;
  if (!phrase.empty()) phrase += ' ';
  phrase += mot;
}

// The words of one group of three digits. `suite_nulle`: every digit of the same part to the
// right of this group is 0, which lets "cents" and "quatre vingts" take their "s".
std::string groupe_en_lettres(int valeur, int rang, bool suite_nulle) {
  const int centaines = valeur / 100, t = valeur % 100, dizaine = t / 10, unite = t % 10;
  std::string mots;
  if (centaines == 1) {
    mots = "cent";
  } else if (centaines >= 2) {
    mots = std::string(unites_lettres[centaines]) + " cent";
    if (t == 0 && suite_nulle) mots += 's';
  }
  if (t >= 20) {
    std::string dizaines = dizaines_lettres[dizaine];
    if (dizaine == 8 && unite == 0 && suite_nulle) dizaines += 's';
    std::string unites;
    // Tens 7 and 9 borrow the words for ten to nineteen: 75 gives "soixante quinze", 71 "soixante
    // et onze", 91 "quatre vingt onze" without "et".
    if (dizaine == 7 || dizaine == 9) unites = unites_lettres[10 + unite];
    else if (unite != 0) unites = unites_lettres[unite];
    if (!unites.empty()) dizaines += (dizaine >= 2 && dizaine <= 7 && unite == 1 ? " et " : " ") + unites;
    ajoute_mot_lettres(mots, dizaines);
  } else if (t >= 10) {
    ajoute_mot_lettres(mots, unites_lettres[t]);
  } else if (t >= 1 && !(rang == 2 && valeur == 1)) {
    ajoute_mot_lettres(mots, unites_lettres[t]);
  }
  if (rang >= 2) {
    std::string echelle = echelles_lettres[rang];
    if (rang >= 3 && valeur > 1) echelle += 's';
    // Only a thousands group worth 1 arrives here without words, its "un" having been left out
    // above; the cut removes the blank before "mille".
    mots = mots.empty() ? echelle.substr(1) : mots + echelle;
  }
  return mots;
}

bool chiffres_seuls_lettres(std::string_view s) {
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

std::optional<std::string> en_lettres(std::string_view montant, std::string_view devise, std::string_view centime) {
  const size_t point = montant.find('.');
  const std::string_view entier = montant.substr(0, point);
  // A second point stays in the decimals, where the digit check refuses it.
  const std::string_view decimales = point == std::string_view::npos ? std::string_view() : montant.substr(point + 1);
  if (montant.empty() || !chiffres_seuls_lettres(entier) || !chiffres_seuls_lettres(decimales)) return std::nullopt;
  // A lone "." is refused, but ".5" and "5." pass, the missing side counting as 0.
  if (entier.empty() && decimales.empty()) return std::nullopt;

  std::string_view significatifs = entier;
  while (!significatifs.empty() && significatifs.front() == '0') significatifs.remove_prefix(1);
  if (significatifs.size() > chiffres_max_lettres) return std::nullopt;
  uint64_t unites = 0;
  for (char c : significatifs) unites = unites * 10 + static_cast<uint64_t>(c - '0');

  int centimes = 0;
  if (!decimales.empty()) centimes = (decimales[0] - '0') * 10;
  if (decimales.size() >= 2) centimes += decimales[1] - '0';
  // The increment runs only when the third decimal is 5 or more; later decimals are ignored.
  // "1.995" makes 99 + 1 = 100 cents, carried as 2 units and 0 cents.
  if (decimales.size() >= 3 && decimales[2] >= '5' && ++centimes == 100) {
    centimes = 0;
    ++unites;
  }
  // The carry can turn fifteen nines into a sixteen-digit number, whose sixth group would index
  // past the end of echelles_lettres.
  if (unites >= 1'000'000'000'000'000ULL) return std::nullopt;

  // Groups 1 (units) to 5 (billions); `reste` holds the value of the groups below the current one.
  std::vector<int> groupes;
  // Lowest group first: 1575 gives {575, 1}. An amount of 0 gives no group, hence the zero word
  // set after the loop.
  for (uint64_t n = unites; n > 0; n /= 1000) groupes.push_back(static_cast<int>(n % 1000));
  std::string phrase;
  for (int rang = static_cast<int>(groupes.size()); rang >= 1; --rang) {
    const int valeur = groupes[static_cast<size_t>(rang - 1)];
    if (valeur == 0) continue;
    bool suite_nulle = true;
    for (int r = 1; r < rang; ++r) suite_nulle = suite_nulle && groupes[static_cast<size_t>(r - 1)] == 0;
    ajoute_mot_lettres(phrase, groupe_en_lettres(valeur, rang, suite_nulle));
  }
  if (phrase.empty()) phrase = unites_lettres[0];
  phrase += " " + txt::trim(devise) + (unites > 1 ? "s" : "");
  if (centimes != 0)
    phrase += " et " + groupe_en_lettres(centimes, 0, true) + " " + txt::trim(centime) + (centimes > 1 ? "s" : "");
  return txt::trim(txt::ucase(phrase));
}

}  // namespace montant_lettres
