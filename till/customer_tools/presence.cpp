#include "till/customer_tools/presence.h"

#include <algorithm>
#include <cctype>

#include "common/base/text.h"
#include "common/stores/CAIS_INI.h"

namespace presence {

namespace {

constexpr const char* kTagPresence = "#I#";

std::string trois_chiffres_presence(std::string_view texte) {
  const long n = static_cast<long>(txt::val(texte));
  return txt::zeros(std::clamp(n, 0L, 999L), 3);
}

}  // namespace

Reglages lit_reglages() {
  Reglages r;
  const std::string options = CAIS_INI::lit_tag_ou_defaut(p_options, kTagPresence, "00000000000000");
  for (int i = 0; i < nombre_options; ++i) r.options[i] = txt::val(txt::mid(options, 1 + i, 1)) != 0;
  const std::string jours = CAIS_INI::lit_tag_ou_defaut(p_jours, kTagPresence, "03000000000000");
  r.seuil = static_cast<int>(txt::val(txt::mid(jours, 1, 3)));
  r.grace = static_cast<int>(txt::val(txt::mid(jours, 4, 3)));
  return r;
}

std::string texte_options(const std::array<bool, nombre_options>& options) {
  std::string t = kTagPresence;
  for (bool o : options) t += o ? '1' : '0';
  return t;
}

std::string texte_jours(std::string_view seuil, std::string_view grace) {
  return kTagPresence + trois_chiffres_presence(seuil) + trois_chiffres_presence(grace);
}

bool enregistre_reglages(const std::array<bool, nombre_options>& options, std::string_view seuil,
                         std::string_view grace) {
  const bool a = CAIS_INI::ecrit_parametre(p_options, texte_options(options));
  const bool b = CAIS_INI::ecrit_parametre(p_jours, texte_jours(seuil, grace));
  return a && b;
}

Statut statut_abonnement(long jours, int seuil, int grace) {
  // A due date exactly at the threshold already warns.
  Statut s = seuil < jours ? Statut{124, ui::rgb(192, 255, 192)} : Statut{183, ui::rgb(255, 192, 128)};
  if (jours + grace < 0) s = {129, ui::rgb(255, 192, 192)};
  return s;
}

PlaceTouche place_touche(int i, int mode_ecran_large) {
  PlaceTouche p;
  p.gauche = 9300 + (i / 8) * (1650 - 30 * mode_ecran_large);
  p.haut = 4680 + 960 * (i % 8);
  if (i % 8 >= 4) {
    p.gauche = -2000;
    p.montree = false;
  }
  return p;
}

int minutes_saisies(std::string_view texte) {
  const std::string t = txt::trim(texte);
  std::string h, m;
  size_t k = 0;
  while (k < t.size() && std::isdigit(static_cast<unsigned char>(t[k]))) h += t[k++];
  if (k < t.size() && (t[k] == ':' || t[k] == '.' || t[k] == 'h' || t[k] == 'H')) {
    ++k;
  } else if (k == t.size() && h.size() == 4) {
    m = h.substr(2);
    h = h.substr(0, 2);
  }
  while (k < t.size() && std::isdigit(static_cast<unsigned char>(t[k]))) m += t[k++];
  if (k != t.size() || h.empty() || h.size() > 2 || m.size() != 2) return -1;
  const int heures = std::stoi(h), minutes = std::stoi(m);
  if (heures > 23 || minutes > 59) return -1;
  return heures * 60 + minutes;
}

}  // namespace presence
