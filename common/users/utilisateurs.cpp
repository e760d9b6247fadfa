/*
 * Reads users' names and rights from the parameter file and prepares the pictures, grid and
 * session services that the users' screens share. A user number from 1 to 20 is added to a base
 * constant to find each record. Rights pass through a filter that replaces a damaged string with
 * sixty zeros, and a set shared by droits and controle_droits remembers who has been reported.
 * raccorde_session has to run before the session can use these services or open the two screens by
 * name.
 */
#include "common/users/utilisateurs.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <vector>

#include "common/base/recfile.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/images.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/reparation.h"
#include "common/users/CAISSE_images.h"
#include "common/users/CAISSE_utilisateur.h"
#include "common/users/ch_utils.h"
#include "common/users/codes.h"
#include "common/users/deta_u.h"

namespace utilisateurs {

int utilisateur_du_poste() {
  return numero_utilisateur(g.num_poste != 0 ? CAISSE::lit_parametre_local(local_utilisateur_courant)
                                             : CAIS_INI::lit_parametre(p_utilisateur_courant));
}

int numero_utilisateur(std::string_view texte) {
  const std::string t = txt::trim(texte);
  size_t chiffres = 0;
  while (chiffres < t.size() && t[chiffres] >= '0' && t[chiffres] <= '9') ++chiffres;
  // The digit count is checked before the conversion, so a long run of digits is refused whole and
  // cannot overflow stoi. "12abc" gives 12, while "0512" gives 0 and not 5.
  if (chiffres == 0 || chiffres > 2) return 0;
  const int u = std::stoi(t.substr(0, chiffres));
  return u >= 1 && u <= 20 ? u : 0;
}

std::string nom(int u) { return CAIS_INI::lit_parametre(p_nom + u); }

namespace {
std::string droits_enregistres(int u) {
  return CAIS_INI::lit_parametre(p_droits_1 + u) + CAIS_INI::lit_parametre(p_droits_21 + u) +
         CAIS_INI::lit_parametre(p_droits_41 + u);
}
// Rights are printable characters (digits grant): bytes written over them by accident must grant
// nothing.
bool droits_lisibles(const std::string& d) {
  // Accented letters and control bytes both fail this range. An empty string passes, because
  // all_of is true when there is nothing to test.
  return std::all_of(d.begin(), d.end(), [](char c) { return c >= ' ' && c <= '~'; });
}
std::set<int>& droits_signales() {
  // The set lives as long as the program and is not emptied, so a user is reported at most once
  // per run.
  static std::set<int> signales;
  return signales;
}
void signale_droits_illisibles(const std::vector<int>& users) {
  std::string liste;
  for (int u : users) liste += (liste.empty() ? "" : ", ") + std::to_string(u);
  reparation::signale_dommage(recfile::resolve(fichier_donnees(CAIS_INI::nom_fichier_parametres)),
                              CAIS_INI::nom_fichier_parametres,
                              (users.size() == 1 ? "les droits de l'utilisateur " : "les droits des utilisateurs ") +
                                  liste + " sont illisibles",
                              "Aucun droit ne leur est donné tant qu'ils ne sont pas saisis de nouveau (le mot de "
                              "passe technique reste accepté).");
}
}  // namespace

std::string droits(int u) {
  const std::string d = droits_enregistres(u);
  if (droits_lisibles(d)) return d;
  if (droits_signales().insert(u).second) signale_droits_illisibles({u});
  // Three records of 20 characters make 60, so callers can still index any right from 1 to 60.
  return std::string(60, '0');
}

void controle_droits() {
  std::vector<int> illisibles;
  // The readability test comes first. With the insertion first, healthy users would be marked as
  // reported and later damage to their rights would go unannounced.
  for (int u = 1; u <= 20; ++u)
    if (!droits_lisibles(droits_enregistres(u)) && droits_signales().insert(u).second) illisibles.push_back(u);
  if (!illisibles.empty()) signale_droits_illisibles(illisibles);
}

pic::Picture cadenas() { return images::cadenas(); }

pic::Picture pastille(int n) {
  char fichier[32];
  // The number is padded to two digits: entry 3 looks for "ww_bt_000_03.jpg".
  std::snprintf(fichier, sizeof fichier, "ww_bt_000_%02d.jpg", n);
  pic::Picture p;
  if (p.load(recfile::resolve(fichier_programme(fichier)))) return p;
  pic::Picture carre(39, 63, CAISSE::couleur_palette(n));
  carre.rectangle(0, 0, 39, 63, pic::rgb(64, 64, 64), false, 2);
  return carre;
}

void prepare_grille(ui::Grid& grille, int largeur, int hauteur_rangee, int alignement) {
  grille.set_fixed_rows(0);
  grille.set_fixed_cols(0);
  grille.set_rows(10);
  grille.set_cols(2);
  for (int c = 0; c < 2; ++c) {
    grille.set_col_width(c, largeur / 2);
    grille.set_col_alignment(c, alignement);
  }
  for (int r = 0; r < 10; ++r) grille.set_row_height(r, hauteur_rangee);
  grille.set_top_row(0);
  grille.set_row(0);
  grille.set_col(0);
}

void raccorde_session() {
  auto& s = CAISSE::services_session();
  s.confirme_utilisateur = CAISSE::confirme_utilisateur;
  s.ecrit_preset_code = codes::ecrit_preset_code;
  // The lambda delays ui::the until the screen is asked for, so registering does not create the
  // form.
  CAISSE::enregistre_ecran("ch_utils", [] { ui::the<ch_utils>().show_modal(); });
  CAISSE::enregistre_ecran("deta_u", [] { ui::the<deta_u>().show_modal(); });
}

}  // namespace utilisateurs
