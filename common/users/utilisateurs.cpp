#include "common/users/utilisateurs.h"

#include <cstdio>

#include "common/base/recfile.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "common/users/CAISSE_images.h"
#include "common/users/CAISSE_utilisateur.h"
#include "common/users/ch_utils.h"
#include "common/users/codes.h"
#include "common/users/deta_u.h"

namespace utilisateurs {

int numero_utilisateur(std::string_view texte) {
  const std::string t = txt::trim(texte);
  size_t chiffres = 0;
  while (chiffres < t.size() && t[chiffres] >= '0' && t[chiffres] <= '9') ++chiffres;
  if (chiffres == 0 || chiffres > 2) return 0;
  const int u = std::stoi(t.substr(0, chiffres));
  return u >= 1 && u <= 20 ? u : 0;
}

std::string nom(int u) { return CAIS_INI::lit_parametre(p_nom + u); }

std::string droits(int u) {
  return CAIS_INI::lit_parametre(p_droits_1 + u) + CAIS_INI::lit_parametre(p_droits_21 + u) +
         CAIS_INI::lit_parametre(p_droits_41 + u);
}

pic::Picture cadenas() {
  const pic::Colour corps = pic::rgb(200, 150, 0), trait = pic::rgb(90, 60, 0);
  pic::Picture p(32, 32, pic::rgb(255, 255, 255));
  p.circle(16, 12, 8, trait, false, 3);          // the shackle
  p.rectangle(5, 13, 22, 17, corps, true);       // the body
  p.rectangle(5, 13, 22, 17, trait, false, 2);
  p.circle(16, 20, 2, trait, true);              // the keyhole
  p.line(16, 20, 16, 26, trait, 2);
  return p;
}

pic::Picture pastille(int n) {
  char fichier[32];
  std::snprintf(fichier, sizeof fichier, "ww_bt_000_%02d.jpg", n);
  pic::Picture p;
  if (p.load(recfile::resolve(fichier_programme(fichier)))) return p;
  pic::Picture carre(39, 63, CAISSE::couleur_palette(n));
  carre.rectangle(0, 0, 39, 63, pic::rgb(64, 64, 64), false, 2);
  return carre;
}

void raccorde_session() {
  auto& s = CAISSE::services_session();
  s.confirme_utilisateur = CAISSE::confirme_utilisateur;
  s.ecrit_preset_code = codes::ecrit_preset_code;
  CAISSE::enregistre_ecran("ch_utils", [] { ui::the<ch_utils>().show_modal(); });
  CAISSE::enregistre_ecran("deta_u", [] { ui::the<deta_u>().show_modal(); });
}

}  // namespace utilisateurs
