#include "settings/boutons_images/images_perso.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "common/base/text.h"

namespace images_perso {

namespace {

std::vector<std::string> fichiers_commencant(const std::string& dossier, const std::string& debut) {
  std::vector<std::string> noms;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(dossier, ec)) {
    if (!e.is_regular_file(ec)) continue;
    const std::string n = e.path().filename().string();
    if (n.size() > debut.size() && txt::lcase(n.substr(0, debut.size())) == debut) noms.push_back(n);
  }
  std::sort(noms.begin(), noms.end(),
            [](const std::string& a, const std::string& b) { return txt::lcase(a) < txt::lcase(b); });
  return noms;
}

}  // namespace

std::string nom_couleur(const std::string& jeu, int i) {
  char n[8];
  std::snprintf(n, sizeof n, "%02d", i);
  return jeu + n + ".jpg";
}

std::string nom_perso(int i) { return nom_couleur(prefixe_perso, i); }

std::optional<std::string> partie_nom(const std::string& saisi) {
  const std::string t = txt::trim(saisi);
  if (t.empty()) return std::nullopt;
  std::string r;
  for (size_t i = 0; i < t.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(t[i]);
    if (c >= 0x80) {
      // One "_" for a whole UTF-8 character.
      while (i + 1 < t.size() && (static_cast<unsigned char>(t[i + 1]) & 0xC0) == 0x80) ++i;
      r += '_';
      continue;
    }
    const char m = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    r += (m >= 'a' && m <= 'z') || (m >= '0' && m <= '9') || m == '_' || m == '-' ? m : '_';
  }
  return r;
}

std::vector<std::string> catalogue(const std::string& dossier) { return fichiers_commencant(dossier, prefixe_numerote); }

int prochain_numero(const std::string& dossier) {
  int haut = 0;
  for (const std::string& n : catalogue(dossier)) haut = std::max(haut, static_cast<int>(txt::val(n.substr(6, 3))));
  return haut + 1;
}

std::string nom_numerote(int numero, const std::string& partie, const std::string& extension) {
  char n[16];
  std::snprintf(n, sizeof n, "%03d", numero);
  return std::string(prefixe_numerote) + n + "_" + partie + extension;
}

std::vector<std::string> jeux_couleurs(const std::string& dossier) {
  std::vector<std::string> jeux;
  for (const std::string& n : fichiers_commencant(dossier, "ww_bt_"))
    if (n.size() >= 6 && txt::lcase(n.substr(n.size() - 6)) == "00.jpg") jeux.push_back(n.substr(0, n.size() - 6));
  return jeux;
}

bool ecrit_vierge(const std::string& chemin, int largeur, int hauteur) {
  return pic::Picture(largeur, hauteur, couleur_fenetre).save_bmp(chemin);
}

}  // namespace images_perso
