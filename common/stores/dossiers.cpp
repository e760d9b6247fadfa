#include "common/stores/dossiers.h"

#include <filesystem>

#include "common/base/cp1252.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/stores/Module1.h"

#include <cctype>
#include <fstream>

namespace dossiers {

std::string dossier_natif(std::string_view lu) {
  std::string d = txt::replace(txt::trim(lu), "\\", "/");
  if (!d.empty() && d.back() != '/') d += '/';
  return d;
}

std::string dossier_distant(const std::string& lu) {
  const std::string t = txt::trim(lu);
  if (t.size() >= 2 && std::isalpha(static_cast<unsigned char>(t[0])) && t[1] == ':') {
    const std::string lettre(1, static_cast<char>(std::toupper(static_cast<unsigned char>(t[0]))));
    // With LECTEUR_C set to "/mnt/c/", "c:\caisse\data" gives "/mnt/c/caisse/data/". The read goes
    // through Module1's single handle and closes it, so a store left open there is no longer open
    // afterwards.
    std::string racine = txt::trim(Module1::lit_reglage_local(prefixe_lecteur + lettre));
    while (!racine.empty() && racine.back() == '/') racine.pop_back();
    if (racine.empty()) return "";
    std::string reste = t.substr(2);
    while (!reste.empty() && (reste[0] == '\\' || reste[0] == '/')) reste.erase(0, 1);
    return dossiers::dossier_natif(racine + "/" + reste);
  }
  if (!t.empty() && t[0] == '/') return dossiers::dossier_natif(t);
  // A relative folder, or a network name beginning with "\\", has no equivalent on this post.
  return "";
}

bool forme_windows(std::string_view lu) { return lu.find('\\') != std::string_view::npos; }

std::string dossier_comme_lu(std::string_view natif, std::string_view modele) {
  if (forme_windows(modele)) return txt::replace(natif, "/", "\\");
  return std::string(natif);
}

FichierDossier lit_fichier_dossier(const std::string& chemin_programme) {
  FichierDossier f;
  const std::string chemin =
      recfile::resolve(chemin_programme.empty() ? std::string(nom_fichier_dossier)
                                                : recfile::join(chemin_programme, nom_fichier_dossier));
  recfile::note_lecture(chemin);
  std::ifstream in(chemin, std::ios::binary);
  std::string ligne;
  if (!in || !std::getline(in, ligne)) return f;
  // Binary mode keeps the CR of a Windows line end, which is no part of the line.
  if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
  f.lu = true;
  f.ligne = cp1252::utf8_or_decode(ligne);
  // Positions count from 1: in "/old/{F}2023" the mark is at 6, the folder is the 5 characters
  // before it and the description starts at 9.
  const int p = txt::instr(f.ligne, "{F}");
  f.consultation = p > 0;
  const std::string avant = f.consultation ? txt::left(f.ligne, p - 1) : f.ligne;
  if (f.consultation) f.apres_marque = txt::mid(f.ligne, p + 3);
  if (!txt::trim(avant).empty()) f.dossier = dossier_natif(avant);
  // Every program learns its data folder here: a power cut's tickets go back into the journal
  // before anything reads it (a folder being consulted is an archive, never written).
  if (!f.consultation && !f.dossier.empty()) {
    std::string erreur;
    CAISSE::rejoue_anneau_dossier(f.dossier, erreur);  // a failure is told by the journal's next opening
  }
  return f;
}

std::string dossier_courant() {
  std::error_code ec;
  std::string dossier = std::filesystem::current_path(ec).string();
  if (!dossier.empty() && dossier.back() != '/') dossier += '/';
  return dossier;
}

std::string dossier_donnees(const std::string& chemin_programme) {
  const FichierDossier f = lit_fichier_dossier(chemin_programme);
  return f.dossier.empty() ? chemin_programme : f.dossier;
}

}  // namespace dossiers
