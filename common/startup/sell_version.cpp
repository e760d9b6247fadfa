#include "common/startup/sell_version.h"

#include <filesystem>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/framework/images.h"
#include "common/framework/images_ressources.h"
#include "common/startup/demarrage.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/reparation.h"

namespace fs = std::filesystem;

namespace sell_version {

namespace {

constexpr int longueur_texte_revendeur = enr_texte_revendeur::size;
constexpr int pas_texte_revendeur = 7;
constexpr int nombre_textes_revendeur = 10;

std::string fichier_edition() {
  return g.chemin_donnees.empty() ? fichier_programme(nom_fichier_edition) : fichier_donnees(nom_fichier_edition);
}

// Copies the reseller logo over the message logo when their dates differ; the copy takes the
// reseller file's date so that the next start finds them equal.
void rafraichit_logo(const std::string& revendeur) {
  const std::string logo = recfile::resolve(fichier_programme(nom_logo));
  std::error_code ec;
  const auto date = fs::last_write_time(revendeur, ec);
  if (ec) return;
  std::error_code ec2;
  if (fs::exists(logo, ec2) && fs::last_write_time(logo, ec2) == date && !ec2) return;
  if (!fs::copy_file(revendeur, logo, fs::copy_options::overwrite_existing, ec)) return;
  fs::last_write_time(logo, date, ec);
}

void textes_fixes() {
  auto& t = g.textes_edition;
  t[indice_texte(0, 1)] = "Brelun Caisse";
  t[indice_texte(0, 2)] = "Brelun";
  t[indice_texte(5, 1)] = "Brelun Caisse Pro";
  t[indice_texte(5, 2)] = "Brelun";
}

void textes_revendeur() {
  lit_textes_revendeur();
  const auto champs = txt::split(g.texte_travail, "|");
  auto champ = [&](size_t i) { return i < champs.size() ? txt::trim(champs[i]) : std::string(); };
  auto& t = g.textes_edition;
  g.numero_revendeur = champ(0);
  t[indice_texte(9, 1)] = champ(1);
  t[indice_texte(9, 2)] = champ(2);
  t[indice_texte(9, 4)] = champ(3);
  t[indice_texte(9, 5)] = champ(4);
  t[indice_texte(9, 6)] = champ(5);
  t[indice_texte(9, 0)] = champ(8);
  t[indice_texte(9, 3)] = champ(9);
  t[indice_texte(9, 9)] = t[indice_texte(9, 4)];
}

}  // namespace

void lit_textes_revendeur() {
  g.texte_travail.clear();
  const std::string chemin = recfile::resolve(fichier_programme(nom_textes_revendeur));
  std::error_code ec;
  if (!fs::exists(chemin, ec)) return;
  recfile::File f;
  if (!f.open(chemin, longueur_texte_revendeur)) return;
  std::string liste;
  for (int i = 1; i <= nombre_textes_revendeur; ++i)
    liste += enr_texte_revendeur::read(f, i * pas_texte_revendeur).texte;
  g.texte_travail = txt::rtrim(liste);
}

bool ecrit_textes_revendeur(const std::string& chemin, const std::string& liste) {
  recfile::File f;
  if (!f.open(chemin, longueur_texte_revendeur)) return false;
  for (int i = 1; i <= nombre_textes_revendeur; ++i)
    if (!f.write(i * pas_texte_revendeur,
                 txt::pad_right(txt::mid(liste, (i - 1) * longueur_texte_revendeur + 1, longueur_texte_revendeur),
                                longueur_texte_revendeur)))
      return false;
  return true;
}

void charge_marque() {
  int indice = 0;
  try {
    recfile::File f(recfile::resolve(fichier_edition()), 20);
    std::string r = CAIS_INI::lit_texte(f, 1);
    if (!txt::starts_with(r, "#INTY#")) {
      // Only a file holding nothing is new: what a damaged one held is kept beside before its mark.
      const bool tient = reparation::tient_quelque_chose(f.read(1));
      if (tient)
        reparation::signale_dommage(f.path(), nom_fichier_edition, "son premier enregistrement ne porte pas sa marque",
                                    "il reprend l'édition standard.");
      r = "#INTY#0";
      // The data folder's file emptied beside a journal with sales was told by the start's check of
      // the shop's files: kept as it is for its restore, the standard edition is used meanwhile.
      if (tient || g.chemin_donnees.empty() || reparation::lignes_journal_ventes() <= 0) f.write(1, r);
    }
    indice = static_cast<int>(txt::val(txt::mid(r, 7, 1)));
    const std::string revendeur = recfile::resolve(fichier_programme(nom_logo_revendeur));
    std::error_code ec;
    if (fs::exists(revendeur, ec)) {
      rafraichit_logo(revendeur);
      f.write(1, "#INTY#9");
      indice = 9;
    }
  } catch (...) {
    // The edition stays the standard one.
  }
  pic::Picture logo = images::charge_image(nom_logo);
  images::image_message = [logo] { return logo; };
  if (indice == 9) {
    pic::Picture titre;
    if (titre.load(recfile::resolve(fichier_programme(nom_titre_revendeur))))
      images_ressources::place("titre_edition", 9, titre);
    textes_revendeur();
  }
  textes_fixes();
  g.indice_edition = static_cast<int16_t>(indice == 5 || indice == 9 ? indice : 0);
}

}  // namespace sell_version
