#include "common/datafiles/note_reserves.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "platform/sys/sys.h"

namespace note_reserves {

namespace {

// Fields are separated by tabs, entries by line ends: those and "%" are written "%XX".
std::string protege(const std::string& s) {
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

std::string texte(const Entree& e) {
  char montant[40];
  std::snprintf(montant, sizeof montant, "%.6f", e.montant);
  return std::to_string(e.ticket) + "\t" + std::to_string(static_cast<int>(e.sorte)) + "\t" + std::to_string(e.index) +
         "\t" + protege(e.code) + "\t" + montant + "\t" + (e.en_cours ? "P" : "C") + "\t" + protege(e.avant) + "\t" +
         protege(e.apres) + "\t" + protege(e.ligne) + "\r\n";
}

std::optional<Entree> entree(const std::string& ligne) {
  const std::vector<std::string> c = txt::split(ligne, "\t");
  if (c.size() != 9) return std::nullopt;
  Entree e;
  e.ticket = static_cast<int32_t>(txt::val(c[0]));
  const int sorte = static_cast<int>(txt::val(c[1]));
  if (sorte < 0 || sorte > static_cast<int>(Sorte::cagnotte_reglement)) return std::nullopt;
  e.sorte = static_cast<Sorte>(sorte);
  e.index = static_cast<int32_t>(txt::val(c[2]));
  e.montant = txt::val(c[4]);
  e.en_cours = c[5] == "P";
  const auto code = deprotege(c[3]), avant = deprotege(c[6]), apres = deprotege(c[7]), l = deprotege(c[8]);
  if (e.ticket < 0 || (c[5] != "P" && c[5] != "C") || !code || !avant || !apres || !l) return std::nullopt;
  e.code = *code;
  e.avant = *avant;
  e.apres = *apres;
  e.ligne = *l;
  return e;
}

bool ecrit(const std::vector<Entree>& entrees) {
  if (entrees.empty()) {
    std::error_code ec;
    std::filesystem::remove(chemin(), ec);
    return !ec;
  }
  std::string t;
  for (const Entree& e : entrees) t += texte(e);
  return sys::replace_file_synced(chemin(), t);
}

}  // namespace

std::string chemin() { return fichier_donnees("W_RESTK" + txt::zeros(g.num_poste, 2) + ".wdo"); }

std::optional<std::vector<Entree>> lit() {
  std::vector<Entree> v;
  std::error_code ec;
  if (!std::filesystem::exists(chemin(), ec) && !ec) return v;
  if (!std::filesystem::is_regular_file(chemin(), ec)) return std::nullopt;
  std::ifstream in(chemin(), std::ios::binary);
  if (!in) return std::nullopt;
  std::string tout;
  try {
    tout.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::exception&) {
    return std::nullopt;
  }
  if (in.bad()) return std::nullopt;
  for (const std::string& l : txt::split(tout, "\r\n")) {
    if (l.empty()) continue;
    const std::optional<Entree> e = entree(l);
    if (!e) return std::nullopt;
    v.push_back(*e);
  }
  return v;
}

bool remplace(int32_t ticket, const std::vector<Entree>& entrees) {
  std::optional<std::vector<Entree>> v = lit();
  if (!v) return false;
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
  v->push_back(e);
  return ecrit(*v);
}

bool retire(const Entree& e) {
  std::optional<std::vector<Entree>> v = lit();
  if (!v) return false;
  const auto meme = [&](const Entree& x) {
    return x.ticket == e.ticket && x.sorte == e.sorte && x.index == e.index && x.en_cours == e.en_cours &&
           x.code == e.code && x.avant == e.avant && x.apres == e.apres;
  };
  const auto it = std::find_if(v->rbegin(), v->rend(), meme);
  if (it == v->rend()) return true;
  v->erase(std::next(it).base());
  return ecrit(*v);
}

}  // namespace note_reserves
