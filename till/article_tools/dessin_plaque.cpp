#include "till/article_tools/dessin_plaque.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/documents/CBEAN13.h"
#include "platform/picture/picture.h"
#include "platform/print/printer.h"

namespace dessin_plaque {

namespace {

constexpr double kTwipsParMmPlaque = 56.7;
constexpr int kTailleSansTaille = 8;
// A text too wide for its place is printed smaller, by steps, down to this share of its size,
// before anything of it is cut.
constexpr double kReductionMinimale = 0.6;
constexpr double kPasReduction = 0.05;

std::string ajuste(Toile& t, std::string texte, double limite) {
  while (!texte.empty() && t.largeur(texte) > limite) texte = txt::left(texte, txt::len(texte) - 1);
  return texte;
}

// The words of `texte` that fit in `limite`, the rest in `reste`; a first word too long for the
// place is cut there.
std::string premiers_mots(Toile& t, const std::string& texte, double limite, std::string& reste) {
  std::string ligne;
  std::string suite = txt::trim(texte);
  while (!suite.empty()) {
    const int blanc = txt::instr(suite, " ");
    const std::string mot = blanc == 0 ? suite : txt::left(suite, blanc - 1);
    const std::string candidat = ligne.empty() ? mot : ligne + " " + mot;
    if (t.largeur(candidat) > limite) break;
    ligne = candidat;
    suite = blanc == 0 ? "" : txt::trim(txt::mid(suite, blanc + 1));
  }
  if (ligne.empty() && !suite.empty()) {
    ligne = ajuste(t, suite, limite);
    suite = txt::trim(txt::mid(suite, txt::len(ligne) + 1));
  }
  reste = suite;
  return ligne;
}

// The article's name, whole (zone 2) or on two lines (zone 23): it takes a second line when the
// zone under it is free.
bool zone_du_nom(const enr_format_plaque& l) {
  if (!est_reference(l.contenu)) return false;
  const int z = numero_zone(l.contenu);
  return z == 2 || z == 23;
}

// The text of line `contenu`: a zone reference replaced by its value, with its caption first
// when the line asks for it.
std::string texte_ligne(Toile& t, const enr_format_plaque& l, const valeurs_plaque::ArticlePlaque& a, double prix,
                        const valeurs_plaque::Reglages& r, double limite, std::string& suite) {
  std::string texte = l.contenu;
  const bool reference = est_reference(texte);
  if (reference) {
    const int zone = numero_zone(texte);
    const int tiret = txt::instr(texte, "-");
    const std::string argument = tiret == 0 ? "" : txt::mid(texte, tiret + 1);
    if (zone >= 1 && zone <= valeurs_plaque::nb_zones_valeurs) {
      const valeurs_plaque::Mesure m{[&t](const std::string& s) { return t.largeur(s); }, limite};
      texte = valeurs_plaque::valeur(zone, argument, a, prix, r, m, suite);
    }
  }
  texte = txt::trim(texte);
  // A caption is not printed alone over a zone that has no value.
  if (reference && l.libelle != 0 && !texte.empty()) {
    const int tiret = txt::instr(l.contenu, "-");
    std::string libelle = tiret == 0 ? "" : txt::trim(txt::mid(l.contenu, tiret + 1));
    const int crochet = txt::instr(libelle, "[");
    if (crochet > 0) libelle = txt::left(libelle, crochet - 1);
    if (!txt::trim(libelle).empty()) texte = libelle + " " + texte;
  }
  return texte;
}

}  // namespace

void ToileImprimante::police(const std::string& nom, double taille, bool gras, bool italique, bool souligne) {
  if (!nom.empty()) p_.set_font_name(nom);
  p_.set_font_size(taille);
  p_.set_font_bold(gras);
  p_.set_font_italic(italique);
  p_.set_font_underline(souligne);
}
void ToileImprimante::sans_styles() {
  p_.set_font_bold(false);
  p_.set_font_italic(false);
  p_.set_font_underline(false);
}
double ToileImprimante::largeur(const std::string& texte) { return p_.text_width(texte); }
double ToileImprimante::hauteur(const std::string& texte) { return p_.text_height(texte); }
void ToileImprimante::texte(double x, double y, const std::string& texte) {
  p_.set_current_x(x);
  p_.set_current_y(y);
  p_.print(texte, false);
}

Cadre Cadre::en_mm(double largeur_mm, double hauteur_mm) {
  return {largeur_mm * kTwipsParMmPlaque, hauteur_mm * kTwipsParMmPlaque};
}
int Cadre::largeur_arrondie() const { return static_cast<int>(std::lround(largeur)); }
int Cadre::marge() const { return static_cast<int>(std::lround(largeur / 20)); }

Lignes lit_lignes() {
  Lignes l;
  for (int i = 0; i < formats_plaque::nb_zones; ++i) l[i] = formats_plaque::lit(i + 2);
  return l;
}

bool est_reference(const std::string& contenu) { return txt::starts_with(contenu, "Zone "); }
int numero_zone(const std::string& contenu) { return static_cast<int>(std::lround(txt::val(txt::mid(contenu, 6)))); }

bool utilise_notes(const Lignes& lignes) {
  for (const enr_format_plaque& l : lignes) {
    const int z = numero_zone(l.contenu);
    if (est_reference(l.contenu) && z >= 25 && z <= 29) return true;
  }
  return false;
}

void dessine_etiquette(Toile& t, double x, double y, const Lignes& lignes, const valeurs_plaque::ArticlePlaque& a,
                       double prix, const valeurs_plaque::Reglages& r, const Cadre& c) {
  const int wr = c.largeur_arrondie();
  const int m = c.marge();
  const double limite = wr - 2.0 * m;
  struct Zone {
    bool presente = false;
    std::string texte, suite, entier;
    double place = 0, reduction = 1;
  };
  std::array<Zone, formats_plaque::nb_zones> z;
  auto police = [&](int i) {
    const enr_format_plaque& l = lignes[i];
    const double taille = c.echelle() * (l.taille == 0 ? kTailleSansTaille : l.taille) * z[i].reduction;
    t.police(txt::trim(l.police), taille, l.gras != 0, l.italique != 0, l.souligne != 0);
  };
  // Zone i's whole text printed smaller until it is no wider than `place`; false, and its size
  // kept, when even the smallest size is too wide.
  auto reduit = [&](int i, double place) {
    const double avant = z[i].reduction;
    for (double r = avant; r >= kReductionMinimale - 1e-9; r -= kPasReduction) {
      z[i].reduction = r;
      police(i);
      if (t.largeur(z[i].entier) <= place) return true;
    }
    z[i].reduction = avant;
    return false;
  };
  for (int i = 0; i < formats_plaque::nb_zones; ++i) {
    const enr_format_plaque& l = lignes[i];
    if (txt::trim(l.contenu).empty()) continue;
    police(i);
    z[i].presente = true;
    z[i].place = limite;
    z[i].entier = texte_ligne(t, l, a, prix, r, limite, z[i].suite);
    if (zone_du_nom(l)) z[i].entier = txt::trim(z[i].entier + " " + z[i].suite);
    z[i].suite.clear();
    z[i].texte = ajuste(t, z[i].entier, limite);
  }
  // On a row, nothing is printed over another zone: the centre keeps its text, the sides end a
  // margin before it; without a centre the left ends a margin before the right.
  auto largeur = [&](int i) {
    police(i);
    return t.largeur(z[i].texte);
  };
  auto coupe = [&](int i, double place) {
    z[i].place = std::max(0.0, place);
    if (reduit(i, z[i].place)) z[i].texte = z[i].entier;
    police(i);
    z[i].texte = ajuste(t, z[i].texte, z[i].place);
  };
  for (int rang = 0; rang < 5; ++rang) {
    const int gauche = rang, centre = rang + 5, droite = rang + 10;
    if (z[centre].presente) {
      const double wc = largeur(centre);
      const double xc = std::round(wr / 2.0 - wc / 2);
      if (z[gauche].presente) coupe(gauche, xc - 2.0 * m);
      if (z[droite].presente) coupe(droite, wr - m - (xc + wc) - m);
    } else if (z[gauche].presente && z[droite].presente) {
      // Both sides printed smaller alike before the left one is cut.
      const double place = limite - m;
      for (double r = 1; r >= kReductionMinimale - 1e-9 && largeur(gauche) + largeur(droite) > place;
           r -= kPasReduction) {
        z[gauche].reduction = z[droite].reduction = r;
        for (int cote : {gauche, droite}) {
          police(cote);
          z[cote].texte = ajuste(t, z[cote].entier, limite);
        }
      }
      coupe(gauche, wr - m - largeur(droite) - 2.0 * m);
    }
  }
  // Where zone i is printed across the label: its column's place for its text.
  auto gauche_de = [&](int i) {
    const double w = largeur(i);
    return i / 5 == 0 ? m : i / 5 == 1 ? std::round(wr / 2.0 - w / 2) : std::round(wr - w - m);
  };
  auto haut_de = [&](int i) { return std::round(0.1 * c.hauteur + (0.8 * c.hauteur / 5) * (i % 5)); };
  auto hauteur_de = [&](int i) {
    police(i);
    return t.hauteur(z[i].texte);
  };
  // A name too long for its place goes on by words to a second line under it where no other
  // zone is printed, between the zones beside that line; otherwise it stops at its place (zone
  // 23 after its last whole word), never printed over another zone.
  for (int i = 0; i < formats_plaque::nb_zones; ++i) {
    if (!z[i].presente || !zone_du_nom(lignes[i])) continue;
    const bool zone23 = numero_zone(lignes[i].contenu) == 23;
    std::string reste;
    police(i);
    const std::string premiere = premiers_mots(t, z[i].entier, z[i].place, reste);
    if (zone23) z[i].texte = premiere;
    if (reste.empty()) continue;
    police(i);
    const double w = t.largeur(premiere), h = t.hauteur(reste);
    const double x = i / 5 == 0 ? m : i / 5 == 1 ? std::round(wr / 2.0 - w / 2) : std::round(wr - w - m);
    const double haut = haut_de(i) + h, bas = haut + h;
    double fin = std::min(x + z[i].place, wr - static_cast<double>(m));
    bool libre = bas <= c.hauteur;
    for (int j = 0; j < formats_plaque::nb_zones && libre; ++j) {
      if (!z[j].presente || j == i) continue;
      if (haut_de(j) >= bas || haut_de(j) + hauteur_de(j) <= haut) continue;
      const double gj = gauche_de(j), dj = gj + largeur(j);
      if (gj >= x)
        fin = std::min(fin, gj - m);
      else if (dj + m > x)
        libre = false;
    }
    police(i);
    const std::string seconde = libre ? ajuste(t, reste, fin - x) : "";
    // Without a free line under it, the name is printed smaller on its own line.
    if (seconde.empty()) {
      if (reduit(i, z[i].place)) z[i].texte = z[i].entier;
      continue;
    }
    z[i].texte = premiere;
    z[i].suite = seconde;
    z[i].place = fin - x;
  }
  for (int i = 0; i < formats_plaque::nb_zones; ++i) {
    if (!z[i].presente) continue;
    police(i);
    const std::string& texte = z[i].texte;
    const double ty = std::round(0.1 * c.hauteur + (0.8 * c.hauteur / 5) * (i % 5));
    const double tw = t.largeur(texte);
    double tx = m;
    if (i / 5 == 1) tx = std::round(wr / 2.0 - tw / 2);
    else if (i / 5 == 2) tx = std::round(wr - tw - m);
    t.texte(x + tx, y + ty, texte);
    if (!z[i].suite.empty()) t.texte(x + tx, y + ty + t.hauteur(z[i].suite), z[i].suite);
  }
  t.sans_styles();
}

bool dessine_code_barre(const std::string& reference, double x, double y, const Cadre& c) {
  std::string code = valeurs_plaque::code_barre(reference, g.prefixe_cb_2050);
  if (code.empty()) return false;
  return CBEAN13::dessine_ean13(code, x + 20, y + 0.75 * c.hauteur, 0.2 * c.hauteur, 0.9 * c.largeur, 0);
}

std::string fichier_photo(const std::string& reference) {
  const std::string nom = GES_ART::nom_fichier_reference("", reference, ".jpg");
  return nom.empty() ? "" : recfile::resolve(fichier_donnees(nom));
}

bool dessine_photo(const std::string& reference, int mode_photo, double x, double y, const Cadre& c) {
  if (mode_photo <= 0) return false;
  const std::string chemin = fichier_photo(reference);
  pic::Picture p;
  if (chemin.empty() || !p.load(chemin)) return false;
  const double h = 0.8 * c.hauteur / mode_photo;
  print::current().paint_picture(p, x, y, 1.33 * h, h);
  return true;
}

}  // namespace dessin_plaque
