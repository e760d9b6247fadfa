/*
 * Turns a data folder and a request line into the places where archives lie, by rules on text and
 * the post's settings. A line counts as a drive when, once trimmed, it starts with a letter and a
 * colon; that one test steers both the drive name and the archive root. No state is kept between
 * calls.
 */
#include "backup/zip/zip_dossiers.h"

#include <cctype>
#include <filesystem>

#include "common/base/text.h"
#include "common/datafiles/anneau_journal.h"
#include "common/stores/Module1.h"
#include "common/stores/dossiers.h"

namespace zip_dossiers {

namespace {

bool a_lettre(const std::string& t) {
  return t.size() >= 2 && std::isalpha(static_cast<unsigned char>(t[0])) && t[1] == ':';
}

}  // namespace

std::string nom_dossier_archives(const std::string& dossier_donnees) {
  std::string lu = txt::lcase(dossier_donnees);
  // An empty folder gets its separator too, giving "S__", and back() is not reached on an empty
  // string.
  if (lu.empty() || (lu.back() != '\\' && lu.back() != '/')) lu += '\\';
  std::string nom = "S_";
  for (char c : lu) {
    if (c == '\\' || c == '/') nom += '_';
    else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) nom += c;
  }
  return nom;
}

std::string lecteur(const std::string& ligne) {
  const std::string t = txt::trim(ligne);
  if (!a_lettre(t)) return ligne;
  const std::string lettre(1, static_cast<char>(std::toupper(static_cast<unsigned char>(t[0]))));
  // A drive with a blank setting gives back the line untrimmed, just as it came.
  if (txt::trim(Module1::lit_reglage_local(std::string(dossiers::prefixe_lecteur) + lettre)).empty()) return ligne;
  return lettre + ":";
}

std::string racine_sauvegardes(const std::string& ligne, const std::string& dossier_donnees) {
  const std::string t = txt::trim(ligne);
  if (a_lettre(t)) return dossiers::dossier_distant(t.substr(0, 2));
  const std::string reglage = txt::trim(Module1::lit_reglage_local(cle_dossier_sauvegardes));
  if (!reglage.empty()) return dossiers::dossier_natif(reglage);
  std::filesystem::path d(dossiers::dossier_natif(dossier_donnees));
  // The first parent_path only drops the final "/", the second the folder itself; without that "/"
  // the result would be one level too high.
  d = d.parent_path().parent_path();  // "/srv/restau/" -> "/srv"
  return dossiers::dossier_natif(d.string());
}

bool hors_archive(const std::string& nom) {
  const std::string n = txt::lcase(nom);
  return n.empty() || n[0] == '.' || n.ends_with(".lock") || n.ends_with(".lck") ||
         n == txt::lcase(anneau_journal::nom_anneau);
}

}  // namespace zip_dossiers
