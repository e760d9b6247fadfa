#include "common/datafiles/fichier_endommage.h"

#include <unistd.h>

#include <cstdio>
#include <set>

#include "common/base/dates.h"
#include "common/stores/reparation.h"

namespace fichier_endommage {

namespace {

std::string horodatage() {
  const dates::DateTime t = dates::now();
  char b[32];
  std::snprintf(b, sizeof b, "%04d%02d%02d%02d%02d%02d", t.date.year, t.date.month, t.date.day, t.hour, t.minute,
                t.second);
  return b;
}

}  // namespace

std::string copie_a_cote(const std::string& chemin, long debut, const std::string& suffixe) {
  std::FILE* in = std::fopen(chemin.c_str(), "rb");
  if (!in) return {};
  // A copy never replaces an earlier one.
  std::string copie = chemin + "." + suffixe + "-" + horodatage();
  std::FILE* out = std::fopen(copie.c_str(), "wbx");
  for (int i = 2; !out && i < 100; ++i) {
    copie = chemin + "." + suffixe + "-" + horodatage() + "-" + std::to_string(i);
    out = std::fopen(copie.c_str(), "wbx");
  }
  bool ok = out != nullptr && std::fseek(in, debut, SEEK_SET) == 0;
  char b[65536];
  size_t n = 0;
  while (ok && (n = std::fread(b, 1, sizeof b, in)) > 0) ok = std::fwrite(b, 1, n, out) == n;
  std::fclose(in);
  if (out) {
    ok = std::fflush(out) == 0 && ::fsync(fileno(out)) == 0 && ok;
    std::fclose(out);
  }
  return ok ? copie : std::string();
}

std::string constat(const std::string& chemin, const std::string& nom, const std::string& raison,
                    const std::string& consequence) {
  const std::string copie = copie_a_cote(chemin, 0, "endommage");
  return "Le fichier " + nom + " est endommagé : " + raison + ". Il est conservé tel quel" +
         (copie.empty() ? " (copie impossible)" : " (copie : " + copie + ")") + " ; " + consequence;
}

std::string taille_non_entiere(const recfile::File& f) {
  const long taille = f.size_bytes();
  if (f.record_length() <= 0 || taille % f.record_length() == 0) return {};
  return "sa taille (" + std::to_string(taille) + " octets) n'est pas un nombre entier d'enregistrements de " +
         std::to_string(f.record_length()) + " octets";
}

bool verifie_entier(const recfile::File& f, const std::string& nom, const std::string& consequence) {
  const std::string raison = taille_non_entiere(f);
  if (raison.empty()) return true;
  static std::set<std::string> signales;
  if (signales.insert(f.path() + ":" + std::to_string(f.size_bytes())).second)
    signale_reparation(constat(f.path(), nom, raison, consequence));
  return false;
}

}  // namespace fichier_endommage
