#include "common/posts/historique_versions.h"

#include <fstream>

#include "common/base/cp1252.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/posts/mmaj.h"
#include "common/stores/CAIS_INI.h"

namespace historique_versions {

namespace {

std::string chemin_historique() { return recfile::resolve(fichier_programme(nom_historique)); }

}  // namespace

bool note_version(const std::string& banniere) {
  if (txt::trim(CAIS_INI::lit_parametre(parametre_banniere)) == txt::trim(banniere)) return true;
  const dates::DateTime maintenant = dates::now();
  std::ofstream out(chemin_historique(), std::ios::binary | std::ios::app);
  out << dates::format(maintenant.date) << " " << dates::hour_minute(maintenant) << " : " << banniere << "\r\n";
  out.close();
  if (!out) return false;
  return CAIS_INI::ecrit_parametre(parametre_banniere, banniere);
}

std::string derniere_ligne() {
  recfile::note_lecture(chemin_historique());
  std::ifstream in(chemin_historique(), std::ios::binary);
  std::string derniere;
  bool une_ligne = false;
  for (std::string ligne; in && std::getline(in, ligne);) {
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    derniere = cp1252::utf8_or_decode(ligne);
    une_ligne = une_ligne || !txt::trim(derniere).empty();
  }
  return une_ligne ? derniere : "";
}

std::string rappel_dans_30_jours() {
  return "#I#" + txt::pad_left(std::to_string(dates::day_number(dates::now().date) + 30), 5, '0') + std::string(6, ' ');
}

void rappel_mise_a_jour() {
  const std::string r = CAIS_INI::lit_parametre(parametre_rappel);
  if (!CAIS_INI::a_tag(r, CAIS_INI::tag_i)) {
    CAIS_INI::ecrit_parametre(parametre_rappel, rappel_dans_30_jours());
    return;
  }
  if (static_cast<long>(txt::val(txt::mid(r, 4, 5))) >= dates::day_number(dates::now().date)) return;
  g.texte_travail = "DEMAUTOO";
  ui::the<mmaj>().show_modal();
  CAIS_INI::ecrit_parametre(parametre_rappel, rappel_dans_30_jours());
}

}  // namespace historique_versions
