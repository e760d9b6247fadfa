#include "common/datafiles/fichier_endommage.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "common/base/text.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/integrity/Modclclry.h"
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

std::string evenement_creation(const std::string& nom) { return "M9Création du fichier " + txt::lcase(nom); }

std::string absence_perte(const std::string& nom, long lignes) {
  if (lignes <= 0) return {};
  const std::string creation = evenement_creation(nom);
  // Most shops never make some of these files: one search of the journal's digests answers for them.
  if (!Modclclry::evenement_journalise({creation})) return {};
  std::vector<std::string> textes = {creation, evenement_purge_caisse};
  if (txt::lcase(nom) == txt::lcase(CAISSE::nom_receptions) || txt::lcase(nom) == txt::lcase(CAISSE::nom_multistock))
    textes.insert(textes.end(), {evenement_raz_stocks, evenement_effacement_articles});
  if (Modclclry::dernier_evenement_parmi(textes) != creation) return {};
  return "il est absent alors que le journal des événements note sa création et que le journal des ventes "
         "contient " +
         std::to_string(lignes) + " ligne(s)";
}

bool ouvre_avec_entete(recfile::File& f, const std::string& chemin, int longueur) {
  f.close();
  const std::string c = recfile::resolve(chemin);
  std::error_code ec;
  if (!std::filesystem::exists(c, ec) && !ec) {
    const std::string nom = std::filesystem::path(chemin).filename().string();
    if (const std::string perte = absence_perte(nom, reparation::lignes_journal_ventes()); !perte.empty()) {
      static std::set<std::string> dits;
      if (dits.insert(c).second)
        signale_reparation("Le fichier " + nom + " est endommagé : " + perte +
                           ". Il n'est pas refait vide, ce qui perdrait ce qu'il tenait : faites-le restaurer de la "
                           "dernière sauvegarde.");
      return false;
    }
    // Written whole under a name of this process, then named without replacing: of two posts
    // making it at once, one gives it its name and the other opens that one.
    const std::string neuf = c + "." + std::to_string(::getpid()) + ".neuf";
    const bool ecrit = sys::write_file_synced(neuf, std::string(static_cast<size_t>(longueur), '\0'));
    const sys::Publish p = ecrit ? sys::publish_file(neuf, c, false) : sys::Publish::failed;
    if (p != sys::Publish::done) ::unlink(neuf.c_str());
    if (p == sys::Publish::failed) return false;  // nothing made: a later opening tries again
    // Noted once made: found absent after this, it is lost (absence_perte). A stop in between
    // leaves it made and unnoted, as an earlier version's.
    if (p == sys::Publish::done) Modclclry::journalise_evenement(evenement_creation(nom));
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
