#include "common/tillservices/attentes_ticket.h"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "platform/sys/sys.h"

namespace attentes_ticket {

Fichier::Fichier(std::string nom, std::string quoi, std::string verifier, bool donnees)
    : nom_(std::move(nom)), quoi_(std::move(quoi)), verifier_(std::move(verifier)), donnees_(donnees) {}

std::string Fichier::chemin() const {
  return recfile::resolve(donnees_ ? fichier_donnees(nom_) : fichier_programme(nom_));
}

bool Fichier::ecrit(const std::vector<std::string>& lignes, std::string& erreur) const {
  std::string texte;
  for (const std::string& l : lignes) texte += l + "\n";
  if (texte.empty()) {
    std::error_code ec;
    std::filesystem::remove(chemin(), ec);
    if (!ec) return true;
    erreur = "Le fichier " + nom_ + " ne peut pas être effacé : " + ec.message();
    return false;
  }
  if (sys::replace_file_synced(chemin(), texte)) return true;
  erreur = "Le fichier " + nom_ + " ne peut pas être écrit : " + sys::error();
  return false;
}

bool Fichier::lit(const std::function<bool(const std::string&)>& prend, bool& sain, std::string& erreur) const {
  sain = true;
  // Found once: a file that is absent is looked for in its folder under any case of its name.
  const std::string c = chemin();
  std::error_code ec;
  const bool present = std::filesystem::exists(c, ec) || ec;
  {
    recfile::note_lecture(c);
    std::ifstream in(c, std::ios::binary);
    // There but not to be read (not a file, no right, a read error): no mark is known, none is
    // read as absent.
    const bool lisible = !present || (std::filesystem::is_regular_file(c, ec) && in.is_open());
    for (std::string ligne; lisible && in && std::getline(in, ligne);)
      if (!ligne.empty() && !prend(ligne)) sain = false;
    if (!lisible || in.bad()) {
      sain = false;
      erreur = "Le fichier " + nom_ + " " + quoi_ + " ne peut pas être lu" + (ec ? " (" + ec.message() + ")" : "") +
               " : il reste tel quel et rien n'en est repris ; " + verifier_ + ".";
      return false;
    }
  }
  if (sain) return true;
  const std::string copie = c + ".abime";
  ec.clear();
  std::filesystem::copy_file(c, copie, std::filesystem::copy_options::overwrite_existing, ec);
  erreur = "Le fichier " + nom_ + " " + quoi_ + " a des lignes illisibles";
  if (ec) {
    erreur += " ; il ne peut pas être copié (" + ec.message() + ") et reste tel quel.";
    return false;
  }
  erreur += " : elles sont gardées dans " + copie + " ; " + verifier_ + ".";
  return true;
}

}  // namespace attentes_ticket
