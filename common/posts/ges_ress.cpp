#include "common/posts/ges_ress.h"

#include <filesystem>
#include <utility>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "platform/sys/sys.h"

namespace fs = std::filesystem;

namespace ges_ress {

namespace {

recfile::File table;
std::string derniere_erreur;

// The fields that the server's record and a station's record both set.
enr_fiche fiche_commune(enr_fiche f, const std::string& adresse_1, const char* telephone) {
  f.adresse_1 = adresse_1;
  f.adresse_2.clear();
  f.adresse_3.clear();
  f.zone_06 = std::string(30, 'O');
  f.telephone = telephone;
  f.credit_max.clear();
  f.categorie.clear();
  f.entier_250 = 0;
  f.etat = valeur_etat;
  f.long_270 = f.long_274 = f.rang_zones_perso = f.rang_listes = 0;
  f.remise.clear();
  f.zone_compte.clear();
  f.bloc_notes.clear();
  f.zone_identite.clear();
  f.zone_longue.clear();
  return f;
}

enr_fiche fiche_serveur(enr_fiche f) {
  f = fiche_commune(std::move(f), "Serveur", "OUI");
  const dates::DateTime maintenant = dates::now();
  f.nom = "#INIT#" + dates::stamp_date(maintenant.date) + ":" + dates::stamp_time(maintenant);
  f.nb_fiches = nombre_postes;
  return f;
}

enr_fiche fiche_station(enr_fiche f, int n) {
  f = fiche_commune(std::move(f), "Windows", "NON");
  f.code = txt::zeros(n, 2);
  f.nom = "Poste N° " + txt::zeros(n, 2);
  f.nb_fiches = n;
  f.entier_430 = 0;
  return f;
}

// The check and the initialisation hold the file's lock: two posts opening a new table
// together initialise it once.
bool initialise() {
  auto verrou = table.lock();
  if (!verrou.owns()) {
    derniere_erreur = table.error();
    return false;
  }
  if (rec::get(table.read(1), &enr_fiche::nb_fiches) > 0) return true;
  bool ok = fiche_serveur(enr_fiche::read(table, 1)).write(table, 1);
  for (int n = 1; n <= nombre_postes && ok; ++n) ok = fiche_station(enr_fiche::read(table, n + 1), n).write(table, n + 1);
  if (!ok) derniere_erreur = "Le tableau des postes réseau n'a pas pu être écrit : " + table.error();
  return ok;
}

}  // namespace

bool ouvre_postes_reseau() {
  derniere_erreur.clear();
  table.close();
  if (!table.open(fichier_donnees(nom_postes_reseau), enr_fiche::size)) {
    derniere_erreur = table.error();
    return false;
  }
  if (rec::get(table.read(1), &enr_fiche::nb_fiches) > 0) return true;
  return initialise();
}

void ferme_postes_reseau() { table.close(); }
bool postes_ouverts() { return table.is_open(); }
const std::string& erreur() { return derniere_erreur; }

enr_fiche lit_poste(int n) {
  if (!table.is_open()) return enr_fiche{};
  return enr_fiche::read(table, n + 1);
}

bool ecrit_poste(int n, const enr_fiche& fiche) {
  if (!table.is_open()) return false;
  if (fiche.write(table, n + 1)) return true;
  derniere_erreur = table.error();
  return false;
}

std::optional<int> compte_postes_dossier(const std::string& dossier) {
  std::error_code ec;
  if (dossier.empty() || !fs::is_directory(dossier, ec)) return std::nullopt;
  const std::string chemin = recfile::resolve(recfile::join(dossier, nom_postes_reseau));
  if (!fs::exists(chemin, ec)) return ec ? std::nullopt : std::optional<int>(0);
  recfile::File f;
  if (!f.open(chemin, enr_fiche::size)) return std::nullopt;
  return rec::get(f.read(1), &enr_fiche::nb_fiches);
}

std::string texte_poste(int n, const enr_fiche& fiche) {
  return txt::zeros(n, 2) + " : " + txt::pad_right(txt::left(fiche.nom, 20), 20) + " - " +
         txt::pad_right(txt::left(fiche.adresse_1, 20), 20);
}

namespace {
std::string verrou_numero(const std::string& dossier, int n) {
  return recfile::join(dossier, "W_PST" + txt::zeros(n, 2) + ".lck");
}
}  // namespace

// The station lock this program holds ("" before it took one).
std::string& verrou_tenu_ici() {
  static std::string v;
  return v;
}

bool prend_numero_poste(int n, std::string& autre) {
  const std::string texte = "poste " + txt::zeros(n, 2) + " sur l'ordinateur « " + sys::host_name() +
                            " » (dossier du programme « " + g.chemin_programme + " »)";
  if (sys::hold_lock_file(verrou_numero(g.chemin_donnees, n), texte, autre)) {
    verrou_tenu_ici() = verrou_numero(g.chemin_donnees, n);
    return true;
  }
  // A folder where no lock can be made must not stop the till: there is nothing to share then.
  if (!sys::error().empty()) return true;
  if (autre.empty()) autre = "poste " + txt::zeros(n, 2);
  return false;
}

bool numero_en_service(const std::string& dossier, int n) { return sys::lock_file_held(verrou_numero(dossier, n)); }

bool numero_pris_ailleurs(const std::string& dossier, int n) {
  const std::string verrou = verrou_numero(dossier, n);
  return verrou != verrou_tenu_ici() && sys::lock_file_held(verrou);
}

}  // namespace ges_ress
