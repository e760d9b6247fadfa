/*
 * Copies listed folders into an archive folder one file at a time, and finds such archives again
 * later. The archiving step works from name lists made beforehand, as fichiers_du_dossier returns
 * them, passes each name through exclu, and copies through the function held by copie_fichier. Its
 * outcome gathers in one Bilan, which message_fin turns into the sentence for the user. Folders
 * are read with error codes, not exceptions, so an unreadable folder gives an empty or shortened
 * list.
 */
#include "companions/tolv05/archivage.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>

#include "backup/zip/zip_dossiers.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "platform/sys/sys.h"

namespace archivage {

namespace fs = std::filesystem;

namespace {

constexpr int kLongueurNom = 20;

bool termine_par(const std::string& nom, const char* fin) {
  // The size test comes first because the subtraction is unsigned and would wrap for a name
  // shorter than the ending.
  const std::string f(fin);
  return nom.size() >= f.size() && nom.compare(nom.size() - f.size(), f.size(), f) == 0;
}

}  // namespace

std::string verifie_nom(const std::string& texte) {
  const std::string debut = txt::left(texte, kLongueurNom);
  std::string nom;
  for (int i = 1; i <= txt::len(debut); ++i) {
    const std::string c = txt::mid(debut, i, 1);
    // A piece that is not exactly one byte, such as an accented letter in UTF-8, becomes 0 and so
    // "_". Capitals are replaced, not lowered: "Mai 24" gives "_ai_24".
    const char a = c.size() == 1 ? c[0] : 0;
    const bool admis = (a >= 'a' && a <= 'z') || (a >= '0' && a <= '9') || a == '-';
    nom += admis ? a : '_';
  }
  return nom;
}

bool exclu(const std::string& nom) {
  // What the backup leaves out (the running programs' marks and locks, the journal's ring), then
  // the tool itself and what is no shop's file.
  if (zip_dossiers::hors_archive(nom)) return true;
  const std::string n = txt::lcase(nom);
  if (n == "tolv05.exe" || n == "tolv08.exe" || n == "bibliotheque.exe") return true;
  if (n.find("kitgraf") != std::string::npos) return true;
  for (const char* fin : {".pdf", ".zzz", ".zip", ".rar"})
    if (termine_par(n, fin)) return true;
  return false;
}

std::vector<std::string> fichiers_du_dossier(const std::string& dossier) {
  std::vector<std::string> noms;
  std::error_code ec;
  for (fs::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec)) {
    const std::string nom = it->path().filename().string();
    if (nom.empty() || nom[0] == '.') continue;
    // A separate error code, so that one entry that cannot be examined is skipped without ending
    // the loop, which tests ec.
    std::error_code e2;
    if (it->is_regular_file(e2)) noms.push_back(nom);
  }
  std::sort(noms.begin(), noms.end());
  return noms;
}

Copie& copie_fichier() {
  static Copie copie = [](const std::string& de, const std::string& vers) {
    std::error_code ec;
    fs::copy_file(de, vers, fs::copy_options::overwrite_existing, ec);
    return ec;
  };
  return copie;
}

Bilan archive(const std::vector<Source>& sources, const std::string& archive, const std::string& rapport,
              const std::function<bool()>& avance) {
  Bilan b;
  std::ofstream r(rapport, std::ios::binary | std::ios::trunc);
  if (!r) {
    b.erreur = "L'archivage n'a pas pu être fait : le rapport " + rapport + " n'a pas pu être écrit (" +
               sys::error_text(errno) + ").";
    return b;
  }
  b.fait = true;
  for (const Source& s : sources) {
    for (const std::string& nom : s.fichiers) {
      // Asked before exclu, so excluded files count as steps too. A stop returns before
      // wfichdir.wdo is written and leaves the copies already made.
      if (avance && !avance()) {
        b.interrompu = true;
        return b;
      }
      if (exclu(nom)) continue;
      // All sources share one flat target: for a name found in two of them, the default copier
      // lets the later file replace the earlier.
      const std::error_code ec = copie_fichier()(s.prefixe + nom, archive + nom);
      if (!ec) {
        ++b.copies;
        r << "Ok > " << nom << "\r\n";
      } else {
        b.problemes.push_back(nom);
        r << "Probleme : " << nom << " : " << ec.value() << " - " << sys::error_text(ec.value()) << "\r\n";
      }
      r.flush();
    }
  }
  // Closing writes out what is still buffered, and the stream remembers any earlier failure, so
  // one test covers the whole report.
  r.close();
  if (!r) b.erreur = "Le rapport " + rapport + " n'a pas pu être écrit en entier.";
  std::ofstream w(archive + "wfichdir.wdo", std::ios::binary | std::ios::trunc);
  w << "\r\n\r\n\r\n";
  w.close();
  if (!w) b.erreur = "Le fichier wfichdir.wdo de l'archive n'a pas pu être écrit : le logiciel ne s'y ouvrira pas.";
  return b;
}

std::string message_fin(const Bilan& b) {
  if (!b.erreur.empty()) return b.erreur;
  if (b.problemes.empty()) return "Archivage terminé, relancez votre logiciel.";
  std::string noms;
  // At most three names are shown: failures a, b, c, d give "a, b, c..." with the count 4.
  for (size_t i = 0; i < b.problemes.size() && i < 3; ++i) noms += (i ? ", " : "") + b.problemes[i];
  if (b.problemes.size() > 3) noms += "...";
  return "Archivage terminé avec " + std::to_string(b.problemes.size()) +
         " fichier(s) non copié(s) (" + noms + ") : voyez le fichier " + nom_rapport +
         ", puis relancez votre logiciel.";
}

std::vector<Archive> archives(const std::string& dossier) {
  std::vector<Archive> liste;
  std::error_code ec;
  for (fs::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec)) {
    std::error_code e2;
    if (!it->is_directory(e2)) continue;
    const std::string nom = it->path().filename().string();
    // The position found in the lowered name cuts the original one, so lowering must keep byte
    // positions: "Zarch_mai" gives "mai".
    const size_t p = txt::lcase(nom).find(prefixe_archive);
    if (p == std::string::npos) continue;
    liste.push_back({nom.substr(p + std::string(prefixe_archive).size()), it->path().string()});
  }
  std::sort(liste.begin(), liste.end(), [](const Archive& a, const Archive& b) { return a.chemin < b.chemin; });
  return liste;
}

std::string commande_relance(const std::string& dossier) {
  std::string commande;
  recfile::note_lecture((fs::path(dossier) / nom_reglages_sauvegarde).string());
  std::ifstream in(recfile::resolve((fs::path(dossier) / nom_reglages_sauvegarde).string()), std::ios::binary);
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    // Each match replaces the one before, so a last "#L#" line with only blanks after it leads to
    // commande_defaut.
    if (l.rfind("#L#", 0) == 0) commande = l.substr(3);
  }
  commande = txt::trim(commande);
  return commande.empty() ? commande_defaut : commande;
}

}  // namespace archivage
