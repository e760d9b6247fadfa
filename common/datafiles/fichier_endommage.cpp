#include "common/datafiles/fichier_endommage.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

#include "common/stores/reparation.h"
#include "platform/sys/sys.h"

namespace fichier_endommage {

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

void signale_une_fois(const recfile::File& f, const std::string& nom, const std::string& raison,
                      const std::string& consequence) {
  static std::set<std::string> signales;
  if (signales.insert(f.path() + ":" + std::to_string(f.size_bytes()) + ":" + raison).second)
    signale_reparation(constat(f.path(), nom, raison, consequence));
}

bool verifie_entier(const recfile::File& f, const std::string& nom, const std::string& consequence) {
  const std::string raison = taille_non_entiere(f);
  if (raison.empty()) return true;
  signale_une_fois(f, nom, raison, consequence);
  return false;
}

std::string compte_impossible(const recfile::File& f, long compte) {
  const long presentes = std::max(0L, f.count() - 1);
  if (compte > presentes)
    return "son en-tête compte " + std::to_string(compte) + " fiches, le fichier n'en contient que " +
           std::to_string(presentes);
  if (compte <= 0 && presentes > 0)
    return "son en-tête compte " + std::to_string(compte) + " fiches, le fichier en contient " + std::to_string(presentes);
  return {};
}

bool ouvre_avec_entete(recfile::File& f, const std::string& chemin, int longueur) {
  f.close();
  const std::string c = recfile::resolve(chemin);
  std::error_code ec;
  if (!std::filesystem::exists(c, ec) && !ec) {
    // Written whole under a name of this process, then named without replacing: of two posts
    // making it at once, one gives it its name and the other opens that one.
    const std::string neuf = c + "." + std::to_string(::getpid()) + ".neuf";
    const bool ecrit = sys::write_file_synced(neuf, std::string(static_cast<size_t>(longueur), '\0'));
    const sys::Publish p = ecrit ? sys::publish_file(neuf, c, false) : sys::Publish::failed;
    if (p != sys::Publish::done) ::unlink(neuf.c_str());
    if (p == sys::Publish::failed) return false;  // nothing made: a later opening tries again
  }
  if (!f.open(c, longueur)) return false;
  const long taille = f.size_bytes();
  if (taille >= longueur) return true;
  // Left empty by an opening that made no record 1 (an earlier version's) beside a journal without
  // sales: new, given its record 1.
  if (taille == 0 && reparation::lignes_journal_ventes() <= 0)
    return f.write(1, std::string(static_cast<size_t>(longueur), '\0')) && f.size_bytes() >= longueur;
  const std::string nom = std::filesystem::path(c).filename().string();
  signale_une_fois(f, nom,
                   taille == 0 ? "il est vide"
                               : "il ne contient pas son premier enregistrement entier (" + std::to_string(taille) +
                                     " octets sur " + std::to_string(longueur) + ")",
                   "il n'est pas refait vide, ce qui perdrait ce qu'il tenait : faites-le restaurer de la dernière "
                   "sauvegarde.");
  f.close();
  return false;
}

}  // namespace fichier_endommage
