/*
 * Converts and checks what is typed about the objects of a room plan, and saves, deletes or
 * initialises the plan file. The conversions keep no state, whereas the file functions share the
 * one handle held by plan_mod and one error text, cleared on entry and read through erreur() after
 * a false return. Saving writes the object records first and their count last. It stores captions
 * as they come, so a caller that wants valid table numbers must run numero_table_valide
 * beforehand.
 */
#include "settings/restaurant/plan_salle.h"

#include <cmath>
#include <filesystem>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/restaurant/plan_mod.h"

namespace {

constexpr int kAttenteVerrouPlanSalle = 5000;  // ms another post may hold the plan file

std::string& erreur_plan_salle() {
  static std::string e;
  return e;
}

// Every failure inside sauve leaves through here, so the shared handle is closed whichever step
// failed. The constant false lets the caller return the call itself.
bool echec_plan_salle(std::string texte) {
  erreur_plan_salle() = std::move(texte);
  plan_mod::fichier_plan_salle().close();
  return false;
}

std::string nom_plan_salle() { return std::string("« ") + plan_mod::nom_plan_salle + " »"; }

}  // namespace

namespace plan_salle {

const std::string& erreur() { return erreur_plan_salle(); }

std::string mm_affiche(int twips) { return std::to_string(std::lround(twips / twips_par_mm)); }

int twips_saisis(std::string_view mm) {
  // The tiny margin keeps 20 mm at 1134 twips whatever the binary form of 56.7.
  return static_cast<int>(std::trunc(txt::val(mm) * twips_par_mm + 1e-9));
}

bool numero_table_valide(std::string_view libelle) {
  const size_t debut = libelle.find_first_not_of(" \r\n");
  if (debut == std::string_view::npos) return true;
  // Trailing blanks are dropped but trailing line feeds are not: "\n\n12 " is checked as "12" and
  // accepted, "12\n" is refused.
  const std::string_view n = libelle.substr(debut, libelle.find_last_not_of(' ') + 1 - debut);
  return n.size() <= 3 && n.find_first_not_of("0123456789") == std::string_view::npos;
}

// Only the unbroken run of line feeds at the start counts; those further on stay as they are.
// Moving "\n\nA" up gives "\nA", and "A" moved up stays "A".
std::string decale_libelle(std::string_view libelle, bool vers_le_bas) {
  size_t sauts = 0;
  while (sauts < libelle.size() && libelle[sauts] == '\n') ++sauts;
  const std::string_view reste = libelle.substr(sauts);
  if (vers_le_bas) ++sauts;
  else if (sauts > 0) --sauts;
  return std::string(sauts, '\n') + std::string(reste);
}

std::optional<int> taille_police_saisie(std::string_view saisi) {
  if (txt::trim(saisi).empty()) return std::nullopt;
  // Rounding comes before the range test, so 24.4 is taken as 24 while 24.5 becomes 25 and gives
  // -1.
  const long taille = std::lround(txt::val(saisi));
  return taille < 10 || taille > 24 ? -1 : static_cast<int>(taille);
}

bool sauve(const std::vector<Objet>& objets) {
  erreur_plan_salle().clear();
  if (!plan_mod::ouvre_plan_salle()) return echec_plan_salle("le fichier " + nom_plan_salle() + " ne s'ouvre pas");
  recfile::File& f = plan_mod::fichier_plan_salle();
  // A till post reading the plan meanwhile sees the old count until every object is written.
  const recfile::File::Lock verrou = f.lock(kAttenteVerrouPlanSalle);
  if (!verrou.owns()) return echec_plan_salle("le fichier " + nom_plan_salle() + " est tenu par un autre poste");
  long k = 0;
  for (const Objet& o : objets) {
    // Skipping before k advances is what closes the gaps: A, a removed object and B go to records
    // 2 and 3, with a count of 2. Removed objects do not use up the limit of 200 either; objects
    // past that limit are left unwritten.
    if (o.libelle == libelle_supprime) continue;
    if (k == objets_max) break;
    ++k;
    enr_plan_table t = enr_plan_table::read(f, k + 1);
    t.libelle = o.libelle;
    t.reserve_55.clear();
    t.taille_police = o.taille_police;
    t.image = static_cast<float>(o.forme);
    t.reserve_82 = 0;
    t.reserve_86 = t.reserve_94 = t.reserve_106 = t.reserve_114 = 0;
    t.couleur_texte = o.couleur;
    t.reserve_122.clear();
    t.ecrit_130 = 1;
    t.gauche = o.gauche;
    t.haut = o.haut;
    t.largeur = o.largeur;
    t.hauteur = o.hauteur;
    t.reserve_154 = 0;
    t.marque_158.clear();
    t.police = o.police;
    t.reserve_187.clear();
    t.reserve_188.clear();
    if (!t.write(f, k + 1)) return echec_plan_salle("l'objet " + std::to_string(k) + " n'a pas pu être écrit");
  }
  enr_plan_table tete = enr_plan_table::read(f, 1);
  // In record 1 this field holds the number of objects, not a colour. It is written last so that
  // it never announces records not yet written.
  tete.couleur_texte = static_cast<int32_t>(k);
  if (!tete.write(f, 1) || !f.flush()) return echec_plan_salle("le nombre d'objets n'a pas pu être écrit");
  f.close();
  return true;
}

bool efface() {
  erreur_plan_salle().clear();
  plan_mod::fichier_plan_salle().close();
  std::error_code ec;
  const std::string nom = recfile::resolve(fichier_donnees(plan_mod::nom_plan_salle));
  std::filesystem::remove(nom, ec);
  // The outcome is judged by whether the file is still there, not by what remove returns, so a
  // plan that never existed counts as deleted.
  if (!std::filesystem::exists(nom, ec)) return true;
  erreur_plan_salle() = "le fichier " + nom_plan_salle() + " n'a pas pu être effacé";
  return false;
}

bool cree_standard_si_vide() {
  erreur_plan_salle().clear();
  // A plan with at least one object ends here, before anything is written.
  if (!plan_mod::lit_tables_plan().empty()) return true;
  const bool ecrit = plan_mod::cree_plan_standard();
  plan_mod::fichier_plan_salle().close();
  if (!ecrit) erreur_plan_salle() = "le plan standard n'a pas pu être écrit dans " + nom_plan_salle();
  return ecrit;
}

}  // namespace plan_salle
