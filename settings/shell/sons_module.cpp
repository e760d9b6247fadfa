/*
 * Keeps the event sounds in one record file shared through a function static, and turns stored
 * names into paths for the player. ouvre_sons must succeed before records are read or written;
 * joue does not touch that file.
 */
#include "settings/shell/sons_module.h"

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/images.h"
#include "platform/sys/sys.h"

namespace sons_module {

recfile::File& fichier_sons() {
  static recfile::File f;
  return f;
}

bool ouvre_sons() {
  recfile::File& f = fichier_sons();
  f.close();
  if (!f.open(recfile::resolve(fichier_donnees(nom_fichier)), enr_son::size)) return false;
  // The limit is below one 256-byte record, so a file that already holds a complete record is kept
  // without being padded to 250.
  if (f.size_bytes() > 200) return true;
  const std::string vide = enr_son{}.encode();
  for (int n = 1; n <= nombre_enregistrements; ++n)
    if (!f.write(n, vide)) return false;
  return true;
}

void ferme_sons() { fichier_sons().close(); }

enr_son lit_son(int n) { return enr_son::read(fichier_sons(), n); }

bool ecrit_son(int n, const enr_son& son) { return son.write(fichier_sons(), n); }

std::string dossier_sons() { return images::fichier_livre(nom_dossier); }

std::string chemin_son(const std::string& nom) {
  const std::string n = txt::trim(nom);
  // Refusing both separators and the dot names keeps the joined path directly inside the sound
  // folder.
  if (n.empty() || n == "." || n == ".." || n.find('/') != std::string::npos || n.find('\\') != std::string::npos)
    return "";
  return recfile::resolve(recfile::join(dossier_sons(), n));
}

std::function<void(const std::string&)>& lecteur() {
  static std::function<void(const std::string&)> f = sys::play_sound;
  return f;
}

void joue(const std::string& nom) {
  const std::string chemin = chemin_son(nom);
  if (!chemin.empty() && lecteur()) lecteur()(chemin);
}

}  // namespace sons_module
