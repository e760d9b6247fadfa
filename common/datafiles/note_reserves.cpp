/*
 * Stores lists of Entree as text, one tab-separated line per entry, and refuses a whole file as
 * soon as one line of it does not check. remplace, ajoute and retire load the note through lit,
 * change the list in memory and write it all back through ecrit, so a note that cannot be read
 * makes them return false and stays untouched. An empty list is stored as no file at all. The
 * post's note and a held ticket's note share ecrit_dans and lit_dans and differ only in their
 * path.
 */
#include "common/datafiles/note_reserves.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include <zlib.h>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/stores/reparation.h"
#include "platform/sys/sys.h"

namespace note_reserves {

namespace {

// Fields are separated by tabs, entries by line ends: those and "%" are written "%XX".
std::string protege(const std::string& s) {
  // The percent sign is escaped too, otherwise a text that already holds "%09" would come back as
  // a tab. "5%" followed by a tab becomes "5%25%09".
  std::string o;
  for (const char c : s) {
    if (c == '%' || c == '\t' || c == '\r' || c == '\n') {
      char b[4];
      std::snprintf(b, sizeof b, "%%%02X", static_cast<unsigned char>(c));
      o += b;
    } else {
      o += c;
    }
  }
  return o;
}

// Undoes protege. A percent sign without two hexadecimal digits after it gives nothing rather than
// a guess, and the digits are tested before std::stoi, which would throw on other text.
std::optional<std::string> deprotege(const std::string& s) {
  std::string o;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '%') {
      o += s[i];
      continue;
    }
    if (i + 2 >= s.size() || !std::isxdigit(static_cast<unsigned char>(s[i + 1])) ||
        !std::isxdigit(static_cast<unsigned char>(s[i + 2])))
      return std::nullopt;
    o += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
    i += 2;
  }
  return o;
}

// The check closing each entry: crc32 of the entry's text before it, 8 hexadecimal digits.
std::string somme_entree(const std::string& t) {
  char b[12];
  std::snprintf(b, sizeof b, "%08lX",
                crc32(0L, reinterpret_cast<const Bytef*>(t.data()), static_cast<uInt>(t.size())) & 0xFFFFFFFFUL);
  return b;
}

// Nine fields, each followed by a tab, then the check as the tenth. The check covers the ninth tab
// as well, and entree() relies on this exact order and count, so both must change together.
std::string texte(const Entree& e) {
  char montant[40];
  std::snprintf(montant, sizeof montant, "%.6f", e.montant);
  const std::string t = std::to_string(e.ticket) + "\t" + std::to_string(static_cast<int>(e.sorte)) + "\t" +
                        std::to_string(e.index) + "\t" + protege(e.code) + "\t" + montant + "\t" +
                        (e.en_cours ? "P" : "C") + "\t" + protege(e.avant) + "\t" + protege(e.apres) + "\t" +
                        protege(e.ligne) + "\t";
  return t + somme_entree(t) + "\r\n";
}

// A whole number written by texte(): digits alone, within 0 to INT32_MAX.
std::optional<int32_t> entier(const std::string& c) {
  // Ten digits at most keeps std::stoll from overflowing; the next test then does the exact bound:
  // 2147483647 passes, 2147483648 is refused.
  if (c.empty() || c.size() > 10 || !std::all_of(c.begin(), c.end(), [](char x) { return x >= '0' && x <= '9'; }))
    return std::nullopt;
  const long long v = std::stoll(c);
  if (v > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(v);
}

// An amount written by texte() ("%.6f"): an optional sign, digits, a point and digits.
std::optional<double> montant_lu(const std::string& c) {
  // For "-12.500000", i is 1 and point is 3. "-.5" fails because no digit stands before the point,
  // "12." because none follows, and a second point fails the digit loop, which excuses only the
  // first one.
  size_t i = c.size() > 0 && c[0] == '-' ? 1 : 0;
  const size_t point = c.find('.');
  if (point == std::string::npos || point == i || point + 1 >= c.size() || c.size() > 24) return std::nullopt;
  for (size_t k = i; k < c.size(); ++k)
    if (k != point && !(c[k] >= '0' && c[k] <= '9')) return std::nullopt;
  return txt::val(c);
}

std::optional<Entree> entree(const std::string& ligne) {
  const std::vector<std::string> c = txt::split(ligne, "\t");
  // The check is computed on the line as read, minus its last field, before any field is
  // interpreted. Tabs inside the texts were escaped, so they cannot raise the number of fields.
  if (c.size() != 10 || c[9] != somme_entree(ligne.substr(0, ligne.size() - c[9].size()))) return std::nullopt;
  const auto ticket = entier(c[0]), sorte = entier(c[1]), index = entier(c[2]);
  const auto montant = montant_lu(c[4]);
  // The upper bound is the last value of Sorte: a kind added after cagnotte_reglement must replace
  // it here, or its entries make the whole note unreadable.
  if (!ticket || !sorte || !index || !montant || *sorte > static_cast<int>(Sorte::cagnotte_reglement))
    return std::nullopt;
  Entree e;
  e.ticket = *ticket;
  e.sorte = static_cast<Sorte>(*sorte);
  e.index = *index;
  e.montant = *montant;
  e.en_cours = c[5] == "P";
  const auto code = deprotege(c[3]), avant = deprotege(c[6]), apres = deprotege(c[7]), l = deprotege(c[8]);
  if ((c[5] != "P" && c[5] != "C") || !code || !avant || !apres || !l) return std::nullopt;
  e.code = *code;
  e.avant = *avant;
  e.apres = *apres;
  e.ligne = *l;
  return e;
}

// The last line: the count of the entries before it, so that a note cut between two entries is
// told too.
constexpr const char* marque_fin = "#FIN#";

bool ecrit_dans(const std::string& chemin, const std::vector<Entree>& entrees) {
  // Removing a file that is not there sets no error, so writing an empty list where no note exists
  // succeeds.
  if (entrees.empty()) {
    std::error_code ec;
    std::filesystem::remove(chemin, ec);
    return !ec;
  }
  std::string t;
  for (const Entree& e : entrees) t += texte(e);
  t += marque_fin + std::to_string(entrees.size()) + "\r\n";
  return sys::replace_file_synced(chemin, t);
}

bool ecrit(const std::vector<Entree>& entrees) { return ecrit_dans(chemin(), entrees); }

std::optional<std::vector<Entree>> lit_dans(const std::string& chemin);

}  // namespace

std::string chemin() { return fichier_donnees("W_RESTK" + txt::zeros(g.num_poste, 2) + ".wdo"); }

std::optional<std::vector<Entree>> lit() { return lit_dans(chemin()); }

std::string chemin_attente(int32_t ticket) { return fichier_donnees("W_RESTA" + std::to_string(ticket) + ".wdo"); }

std::optional<std::vector<Entree>> lit_attente(int32_t ticket) { return lit_dans(chemin_attente(ticket)); }

bool ecrit_attente(int32_t ticket, const std::vector<Entree>& entrees) {
  return ecrit_dans(chemin_attente(ticket), entrees);
}

namespace {

std::optional<std::vector<Entree>> lit_dans(const std::string& chemin) {
  std::vector<Entree> v;
  std::error_code ec;
  // Only a file known to be absent counts as an empty note. When the lookup itself fails, the
  // tests below decide, and a refusal there keeps callers from writing over a note they could not
  // see.
  if (!std::filesystem::exists(chemin, ec) && !ec) return v;
  if (!std::filesystem::is_regular_file(chemin, ec)) return std::nullopt;
  recfile::note_lecture(chemin);
  std::ifstream in(chemin, std::ios::binary);
  if (!in) return std::nullopt;
  std::string tout;
  try {
    tout.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::exception&) {
    return std::nullopt;
  }
  if (in.bad()) return std::nullopt;
  // A note is removed once empty: an empty file, as any line that does not check, is damage.
  std::vector<std::string> lignes = txt::split(tout, "\r\n");
  // The line end after the closing line leaves one empty piece, dropped before counting.
  if (!lignes.empty() && lignes.back().empty()) lignes.pop_back();
  // Two entries give three lines, and the last must be "#FIN#2". A note cut after its first entry
  // ends on an entry line instead and is refused.
  if (lignes.empty() || lignes.back() != marque_fin + std::to_string(lignes.size() - 1)) return std::nullopt;
  lignes.pop_back();
  for (const std::string& l : lignes) {
    const std::optional<Entree> e = entree(l);
    if (!e) return std::nullopt;
    v.push_back(*e);
  }
  return v;
}

}  // namespace

std::string constat_illisible() {
  const std::string copie = reparation::copie_a_cote(recfile::resolve(chemin()), 0, "endommage");
  return "La note de reprise des tickets « " + chemin() + " » est endommagée" +
         (copie.empty() ? " (copie impossible)" : " (copie : " + copie + ")") +
         " : elle est gardée telle quelle, rien n'en est rendu ; vérifiez les comptes, cagnottes et bons du dernier "
         "ticket interrompu.";
}

bool remplace(int32_t ticket, const std::vector<Entree>& entrees) {
  std::optional<std::vector<Entree>> v = lit();
  if (!v) return false;
  // Entries of other tickets keep their order; the new ones go to the end, stamped with this
  // ticket whatever number they came with.
  std::erase_if(*v, [&](const Entree& e) { return e.ticket == ticket; });
  for (Entree e : entrees) {
    e.ticket = ticket;
    v->push_back(std::move(e));
  }
  return ecrit(*v);
}

bool ajoute(const Entree& e) {
  std::optional<std::vector<Entree>> v = lit();
  if (!v) return false;
  // No equal entry is looked for: one added twice is held twice, and retire() takes out one per
  // call.
  v->push_back(e);
  return ecrit(*v);
}

bool retire(const Entree& e) {
  std::optional<std::vector<Entree>> v = lit();
  if (!v) return false;
  // The amount and the ticket line are not compared, so an entry that differs only by these still
  // matches.
  const auto meme = [&](const Entree& x) {
    return x.ticket == e.ticket && x.sorte == e.sorte && x.index == e.index && x.en_cours == e.en_cours &&
           x.code == e.code && x.avant == e.avant && x.apres == e.apres;
  };
  // The search runs from the end, so the most recent of several equal entries goes.
  const auto it = std::find_if(v->rbegin(), v->rend(), meme);
  // An entry that is not there counts as taken out, and the file is not rewritten.
  if (it == v->rend()) return true;
  // The base of a reverse iterator is one element further on, hence the step before converting: a
  // match on the last of three entries erases index 2, not the end.
  v->erase(std::next(it).base());
  return ecrit(*v);
}

}  // namespace note_reserves
