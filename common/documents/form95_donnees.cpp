/*
 * Converts between the editor's plain structures and the stored forms: records of the document
 * header store for the lines, parameters for the logo. ouvre comes first, since the line functions
 * work on the store it opens. Saving a line rereads its record and changes only the edited fields.
 * Reading the end lines can itself write, because an untagged record is initialised on the way.
 */
#include "common/documents/form95_donnees.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/documents/entete_document.h"
#include "common/stores/CAIS_INI.h"

namespace form95_donnees {

namespace {

// Header line i is record 2 + i and end line k is record 10 + k. The ranges touch, so a ninth
// header line would overwrite the first end line.
constexpr long kPremiereLigne = 2;
constexpr long kPremiereFin = 10;
constexpr const char* kMarqueFin = "#FINL#";

recfile::File& magasin() { return GESENTE::fichier_entete_document(); }

int32_t style(bool actif) { return actif ? -1 : 0; }

// Millimetres into the five digits of parameter 2632: twips rounded, halves upwards.
std::string cinq_chiffres(double mm) { return txt::zeros(static_cast<long>(std::floor(mm * kTwipsParMm + 0.5)), 5); }

}  // namespace

bool ouvre() { return GESENTE::ouvre_entete_document(); }

std::array<LigneEntete, 8> lit_lignes() {
  std::array<LigneEntete, 8> out;
  for (int i = 0; i < 8; ++i) {
    const enr_entete_document r = enr_entete_document::read(magasin(), kPremiereLigne + i);
    out[size_t(i)] = {txt::rtrim(r.texte), r.x, r.y, r.gras != 0, r.italique != 0, r.souligne != 0, r.taille,
                      txt::rtrim(r.police)};
  }
  return out;
}

bool enregistre_lignes(const std::array<LigneEntete, 8>& lignes) {
  bool ok = true;
  for (int i = 0; i < 8; ++i) {
    const LigneEntete& l = lignes[size_t(i)];
    enr_entete_document r = enr_entete_document::read(magasin(), kPremiereLigne + i);
    r.texte = txt::left(l.texte, 200);
    r.x = l.x;
    r.y = l.y;
    r.gras = style(l.gras);
    r.italique = style(l.italique);
    r.souligne = style(l.souligne);
    r.taille = static_cast<float>(l.taille);
    r.police = l.police;
    // The write stands before "&& ok", so one failure does not keep the remaining lines from being
    // written.
    ok = r.write(magasin(), kPremiereLigne + i) && ok;
  }
  return ok;
}

std::array<std::string, 4> lit_lignes_fin() {
  std::array<std::string, 4> out;
  for (int k = 0; k < 4; ++k) {
    const long n = kPremiereFin + k;
    const enr_entete_document r = enr_entete_document::read(magasin(), n);
    // In an end line the font field holds the tag instead of a font name.
    if (txt::starts_with(r.police, kMarqueFin)) {
      out[size_t(k)] = txt::trim(r.texte);
      continue;
    }
    enr_entete_document vierge;
    vierge.texte = " ";
    vierge.taille = 8;
    vierge.police = kMarqueFin;
    vierge.write(magasin(), n);
    out[size_t(k)] = " ";
  }
  return out;
}

bool enregistre_lignes_fin(const std::array<std::string, 4>& textes) {
  bool ok = true;
  for (int k = 0; k < 4; ++k) {
    // Rereading keeps the tag in police; without it, lit_lignes_fin would blank the line at the
    // next load.
    enr_entete_document r = enr_entete_document::read(magasin(), kPremiereFin + k);
    r.texte = txt::left(textes[size_t(k)], 200);
    ok = r.write(magasin(), kPremiereFin + k) && ok;
  }
  return ok;
}

double mm_controle(const std::string& texte, double defaut) {
  const double v = txt::val(texte);
  // Both bounds are accepted: 0 and 210 stay, -3 and 250 give the default.
  return v < 0 || v > kMmMax ? defaut : v;
}

std::string texte_mm(double mm) {
  char s[32];
  std::snprintf(s, sizeof s, "%.2f", mm);
  return s;
}

bool enregistre_logo(const Logo& logo) {
  // 10, 10, 40 and 40 mm become "00570005700228002280". The largest value, 210 mm, is 11970 and
  // still fits its five digits.
  const std::string place = cinq_chiffres(logo.x) + cinq_chiffres(logo.y) + cinq_chiffres(logo.largeur) +
                            cinq_chiffres(logo.hauteur);
  bool ok = CAIS_INI::ecrit_parametre(2630, logo.imprime ? "#I#1" : "#I#0");
  ok = CAIS_INI::ecrit_parametre(2631, txt::trim(logo.fichier)) && ok;
  return CAIS_INI::ecrit_parametre(2632, place) && ok;
}

std::optional<std::string> copie_logo(const std::string& chemin) {
  namespace fs = std::filesystem;
  const std::string nom = fs::path(chemin).filename().string();
  const int point = txt::instr_rev(nom, ".");
  // "photo.v2.jpg" gives "flogo.jpg", and a file named "dessin" gives "flogo.dessin".
  const std::string cible = "flogo." + (point > 0 ? txt::mid(nom, point + 1) : nom);
  std::error_code e;
  // With the error code argument a failed copy is reported in e rather than thrown.
  fs::copy_file(chemin, recfile::resolve(fichier_donnees(cible)), fs::copy_options::overwrite_existing, e);
  if (e) return std::nullopt;
  return cible;
}

}  // namespace form95_donnees
