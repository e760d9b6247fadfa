/*
 * Prepares the backup tool's settings, starts the tool and ends the till. The existing settings
 * lines are read, corrected in memory and written back in one replacement, so what the unit does
 * not set is carried over. The till ends only after both the writing and the start have succeeded.
 */
#include "common/posts/sauvegar.h"

#include <filesystem>
#include <fstream>

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/framework/form97.h"
#include "common/posts/fin_programme.h"
#include "platform/sys/sys.h"
#include "platform/ui/host.h"

namespace sauvegar {

namespace {

std::vector<std::string> lit_reglages(const std::string& chemin) {
  std::vector<std::string> lignes;
  recfile::note_lecture(chemin);
  std::ifstream in(chemin, std::ios::binary);
  for (std::string ligne; in && std::getline(in, ligne);) {
    // The file is read in binary, so the carriage return is still there; ecrit_reglages adds its
    // own "\r\n" to each line.
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    lignes.push_back(cp1252::utf8_or_decode(ligne));
  }
  return lignes;
}

std::string dossier_courant() {
  std::error_code ec;
  return std::filesystem::current_path(ec).string();
}

}  // namespace

std::vector<std::string> reglages_mis_a_jour(std::vector<std::string> lues, const std::string& dossier) {
  if (lues.size() > static_cast<size_t>(lignes_gardees)) lues.resize(lignes_gardees);
  // The tool backs up the folder of line 1 and restarts the program of line 3: both always go.
  if (lues.size() < 3) lues.resize(3);
  std::string d = dossier;
  // One final separator goes: "C:\caisse\" gives "C:\caisse".
  if (!d.empty() && (d.back() == '/' || d.back() == '\\')) d.pop_back();
  lues[0] = d;
  if (lues[2].empty()) lues[2] = programme_a_relancer;
  return lues;
}

bool ecrit_reglages(const std::string& dossier) {
  const std::string chemin = recfile::resolve(fichier_programme(nom_reglages));
  std::string contenu;
  // The whole text is built before the replacement, because the lines come from the very file
  // being replaced. A missing file gives no lines, and three are written all the same.
  for (const auto& ligne : reglages_mis_a_jour(lit_reglages(chemin), dossier)) contenu += ligne + "\r\n";
  return sys::replace_file_synced(chemin, contenu);
}

bool lance_sauvegarde() {
  if (!ecrit_reglages(g.chemin_donnees.empty() ? dossier_courant() : g.chemin_donnees)) {
    boite_message::message(std::string("La sauvegarde n'a pas pu être préparée : le fichier ") + nom_reglages +
                           " n'a pas pu être écrit.");
    return false;
  }
  boite_message::message("La caisse va se fermer pendant la sauvegarde, elle redémarrera à la fin.");
  if (!fin_programme::lance(fin_programme::outil_sauvegarde,
                            "Le programme de sauvegarde n'a pas pu être démarré, la sauvegarde n'est pas faite."))
    return false;
  ui::do_events();
  fin_programme::termine();
  return true;
}

}  // namespace sauvegar
