#include "common/peripherals/logoimp.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/base/cp1252.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/framework/form97.h"
#include "common/framework/temposer.h"
#include "common/peripherals/ges_usb.h"
#include "common/peripherals/icc.h"
#include "common/peripherals/imp_virtuu.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/print/printer.h"

namespace logoimp {

namespace {

// Bit-image framing, as bytes.
const std::string unites_avant("\x1d\x50\x5a\xff", 4);
const std::string unites_apres("\x1d\x50\x5a\xb4", 4);
const std::string interligne("\x1b\x33\x1e", 3);
const std::string image_8_points("\x1b\x2a\x00", 3);
const std::string initialise("\x1b\x40", 2);
const std::string saut("\n");

constexpr int twips_par_point = 15;
constexpr int cadre = 2;  // dots of frame on each side of a picture area
constexpr int largeur_billet = 260, hauteur_billet = 144;  // ticket area without a background
constexpr int haut_champs[4] = {10, 750, 1150, 1550};      // twips

recfile::File& canal_134() {
  static recfile::File f;
  return f;
}

// ---- Parameter 698, read as raw bytes: its nL and nH may be zero bytes ---------------------

std::string parametre_logo_brut() {
  const std::string chemin = recfile::resolve(fichier_donnees(CAIS_INI::nom_fichier_parametres));
  if (!recfile::exists_at_least(chemin, 1)) return std::string(20, ' ');
  recfile::File f(chemin, 20);
  return f.is_open() ? f.read(parametre_logo) : std::string(20, ' ');
}

int nombre(const std::string& brut, int debut, int n) {
  return static_cast<int>(txt::val(brut.substr(static_cast<size_t>(debut - 1), static_cast<size_t>(n))));
}

// ---- A picture area sampled into bands --------------------------------------------------

// What is drawn inside the frame, from its top left, and the whole area's size in dots.
struct Zone {
  pic::Picture image;
  int largeur = 0, hauteur = 0;
};

// The band starting at dot row y0, `colonnes` bytes: bit 7 - i of column c is set when the
// dot (c, y0 + i) is exactly black; a dot outside the picture is blank.
std::string bande(const Zone& z, int y0, int colonnes) {
  std::string out(static_cast<size_t>(colonnes), '\0');
  for (int c = 0; c < colonnes; ++c) {
    unsigned char octet = 0;
    for (int i = 0; i < 8; ++i)
      if (z.image.point(c, y0 + i) == 0) octet |= static_cast<unsigned char>(0x80 >> i);
    out[static_cast<size_t>(c)] = static_cast<char>(octet);
  }
  return out;
}

std::vector<std::string> bandes(const Zone& z, int colonnes, int maximum) {
  std::vector<std::string> out;
  for (int y0 = 0; y0 <= z.hauteur && static_cast<int>(out.size()) < maximum; y0 += 8)
    out.push_back(bande(z, y0, colonnes));
  return out;
}

std::string largeur_commande(int colonnes) {
  return std::string{static_cast<char>(colonnes % 256), static_cast<char>(colonnes / 256)};
}

// ---- Output: serial control or USB writer, one write a piece ----------------------------

enum class Voie { serie, usb };

bool envoie(Voie v, const std::string& octets) {
  const std::string texte = cp1252::decode(octets);
  if (v == Voie::usb) {
    // The USB writer tells its own failures; the picture goes on.
    ges_usb::ecrit_usb(texte);
    return true;
  }
  return ges_usb::ecrit_serie(texte);
}

bool envoie_tous(Voie v, std::initializer_list<std::string> pieces) {
  for (const auto& p : pieces)
    if (!envoie(v, p)) return false;
  return true;
}

// ---- Logo -------------------------------------------------------------------------------

bool envoie_logo(Voie v, const std::string& entete) {
  const int colonnes = std::clamp(nombre(entete, 2, 4), 0, largeur_donnees_ligne);
  const std::string nl_nh = entete.substr(5, 2);
  const int lignes = nombre(entete, 10, 2);
  if (!envoie_tous(v, {unites_avant, interligne})) return false;
  for (int r = 1; r <= lignes; ++r) {
    const std::string fiche = canal_134().read(r);
    if (!envoie_tous(v, {image_8_points + nl_nh,
                         fiche.substr(debut_donnees_ligne, static_cast<size_t>(colonnes)), saut}))
      return false;
  }
  if (!envoie_tous(v, {unites_apres, interligne})) return false;
  return v == Voie::usb || envoie(v, initialise);
}

bool peint_logo() {
  const pic::Picture& image = ressources().logoimp.picture();
  if (image.empty()) return false;
  print::Printer& p = print::current();
  p.paint_picture(image, 0, 0);
  p.set_current_y(image.height() * twips_par_point + 100);
  return true;
}

// ---- Tickets ------------------------------------------------------------------------------

std::string remplace_premier(const std::string& s, const std::string& de, const std::string& par) {
  const size_t p = s.find(de);
  if (p == std::string::npos) return s;
  return s.substr(0, p) + par + s.substr(p + de.size());
}

std::string avec_dates(std::string texte) {
  const dates::DateTime m = dates::now();
  const std::string jour = txt::zeros(m.date.day, 2) + "/" + txt::zeros(m.date.month, 2) + "/" +
                           std::to_string(m.date.year);
  texte = remplace_premier(texte, "#DATE+HEURE#", jour + " - " + txt::zeros(m.hour, 2) + ":" + txt::zeros(m.minute, 2));
  return remplace_premier(texte, "#DATE#", jour);
}

// The ticket picture: icc.ticket's background when it has one, else a blank 260 x 144 area.
Zone zone_billet() {
  const pic::Picture& fond = ressources().ticket.picture();
  if (fond.empty())
    return {pic::Picture(largeur_billet - 2 * cadre, hauteur_billet - 2 * cadre), largeur_billet, hauteur_billet};
  return {fond, fond.width() + 2 * cadre, fond.height() + 2 * cadre};
}

bool sombre(pic::Colour c) {
  if (c < 0) return false;
  const int r = c & 0xff, v = (c >> 8) & 0xff, b = (c >> 16) & 0xff;
  return r * 299 + v * 587 + b * 114 < 128 * 1000;
}

// Draws a line of text in pure black, centred across the area, its top at `haut` twips. The
// text is drawn apart first: the printer prints exact black only, so the smoothed edges of
// the glyphs are made black or left out, and the ink gives the width to centre.
void dessine_centre(Zone& z, const std::string& texte, int haut, double taille) {
  const int em = static_cast<int>(taille * 4 / 3) + 2;
  pic::Picture brouillon((txt::len(texte) + 2) * em, 2 * em);
  brouillon.text(0, 0, texte, 0, "Arial", taille, true);
  int gauche = brouillon.width(), droite = -1;
  for (int y = 0; y < brouillon.height(); ++y)
    for (int x = 0; x < brouillon.width(); ++x)
      if (sombre(brouillon.point(x, y))) {
        gauche = std::min(gauche, x);
        droite = std::max(droite, x);
      }
  if (droite < 0) return;
  const int origine = z.largeur / 2 - (gauche + droite + 1) / 2;
  const int y0 = haut / twips_par_point;
  for (int y = 0; y < brouillon.height(); ++y)
    for (int x = gauche; x <= droite; ++x)
      if (sombre(brouillon.point(x, y))) z.image.set_point(origine + x, y0 + y, 0);
}

Zone dessine_billet(const std::vector<std::string>& champs) {
  print::ensure_application();
  Zone z = zone_billet();
  const double taille = m_switchi::lit_switch(53) != 0 ? 14 : 18;
  for (int i = 0; i < 4; ++i) dessine_centre(z, champs[static_cast<size_t>(i)], haut_champs[i], taille);
  return z;
}

bool envoie_billet(Voie v, const Zone& z) {
  const int colonnes = z.largeur;
  if (!envoie_tous(v, {unites_avant, interligne})) return false;
  for (const std::string& b : bandes(z, colonnes, z.hauteur / 8 + 1))
    if (!envoie_tous(v, {image_8_points + largeur_commande(colonnes), b, saut})) return false;
  return envoie_tous(v, {unites_apres, interligne});
}

// A printer without bit images still gets the ticket: painted at the top of its page, or
// written as text lines for the on-screen printer.
void billet_sans_image(const Zone& z, const std::vector<std::string>& champs) {
  if (ges_usb::canal() == ges_usb::Canal::virtuel) {
    for (int i = 0; i < 4; ++i) imp_virtuu::ajoute_ligne(champs[static_cast<size_t>(i)]);
    return;
  }
  print::Printer& p = print::current();
  p.paint_picture(z.image, 0, 0);
  p.set_current_y(z.hauteur * twips_par_point + 100);
}

void termine_sur_port_billets() {
  ControleSerie& c = ressources().MSComm1;
  if (!g.ticket_sequence_coupe.empty() && g.ticket_sans_coupe != -1) {
    // The serial writer tells its own failure.
    std::string coupe = g.ticket_sequence_coupe + "\n";
    CAISSE::envoie_imprimante_serie(coupe, c.port());
  }
  g.ticket_sans_coupe = 0;
  c.set_port_open(false);
  if (g.durees_attente[0] != 0) {
    g.popup_duree = g.durees_attente[0];
    g.popup_texte = "Fin Impression";
    ui::the<temposer>().show_modal();
  }
}

// One ticket from its begin to its end; false on a failure that ends the copies.
bool imprime_billet(const std::string& texte) {
  std::vector<std::string> champs = txt::split(avec_dates(texte + "||||"), "|");
  champs.resize(4);
  const bool port_billets = g.billets_port_com != 0;
  if (port_billets) {
    if (!ges_usb::ouvre_port_serie(g.billets_port_com)) return false;
  } else {
    ges_usb::debut_impression();
  }

  const Zone z = dessine_billet(champs);
  const ges_usb::Canal k = ges_usb::canal();
  if (port_billets || k == ges_usb::Canal::serie) {
    if (!envoie_billet(Voie::serie, z)) return false;
  } else if (k == ges_usb::Canal::usb) {
    envoie_billet(Voie::usb, z);
  } else {
    billet_sans_image(z, champs);
  }

  if (port_billets) termine_sur_port_billets();
  else ges_usb::fin_impression();
  return true;
}

}  // namespace

bool ouvre_fichier_logo() {
  recfile::File& f = canal_134();
  f.close();
  return f.open(recfile::resolve(fichier_donnees(nom_fichier_logo)), longueur_fiche_logo);
}

void ferme_fichier_logo() { canal_134().close(); }

bool enregistre_logo(const pic::Picture& image, bool logo_imprime) {
  const Zone z{image, std::min(image.width() + 2 * cadre, largeur_max_logo), image.height() + 2 * cadre};
  const int colonnes = z.largeur;
  bool ok = ouvre_fichier_logo();
  const std::vector<std::string> lignes = bandes(z, colonnes, bandes_max);
  for (size_t r = 0; r < lignes.size(); ++r) {
    std::string fiche(longueur_fiche_logo, ' ');
    fiche.replace(debut_donnees_ligne, lignes[r].size(), lignes[r]);
    ok = canal_134().write(static_cast<long>(r) + 1, fiche) && ok;
  }
  ferme_fichier_logo();

  std::string entete = parametre_logo_brut();
  entete.resize(20, ' ');
  entete[0] = logo_imprime ? '1' : '0';
  entete.replace(1, 4, txt::pad_left(std::to_string(colonnes), 4, '0'));
  entete.replace(5, 2, largeur_commande(colonnes));
  entete.replace(9, 2, txt::zeros(static_cast<int>(lignes.size()), 2));
  return CAIS_INI::ecrit_parametre(parametre_logo, cp1252::decode(entete)) && ok;
}

void imprime_logo() {
  std::string entete = parametre_logo_brut();
  if (entete.empty() || entete[0] != '1') return;
  entete.resize(20, ' ');
  bool ok = ouvre_fichier_logo();
  switch (ges_usb::canal()) {
    case ges_usb::Canal::virtuel: return;
    case ges_usb::Canal::page: ok = ok && peint_logo(); break;
    case ges_usb::Canal::serie: ok = ok && envoie_logo(Voie::serie, entete); break;
    case ges_usb::Canal::usb: ok = ok && envoie_logo(Voie::usb, entete); break;
  }
  if (!ok) boite_message::message("Erreur d'impression de logo !");
}

bool ecrit_etat_logo(bool logo_imprime) {
  std::string entete = parametre_logo_brut();
  entete.resize(20, ' ');
  entete[0] = logo_imprime ? '1' : '0';
  return CAIS_INI::ecrit_parametre(parametre_logo, cp1252::decode(entete));
}

void envoie_logo_usb() {
  std::string entete = parametre_logo_brut();
  entete.resize(20, ' ');
  if (ouvre_fichier_logo()) envoie_logo(Voie::usb, entete);
}

int copies_billet(std::string& texte) {
  int copies = 1;
  if (txt::starts_with(texte, "#*#")) {
    const double n = std::nearbyint(txt::val(CAIS_INI::lit_parametre(parametre_copies_billets)));
    copies = n < 1 || n > 3 ? 3 : static_cast<int>(n);
    texte = txt::mid(texte, 4);
  } else if (txt::starts_with(texte, "#2#")) {
    // The cloakroom's two halves.
    copies = 2;
    texte = txt::mid(texte, 4);
  }
  return copies;
}

std::string dates_billet(const std::string& texte) { return avec_dates(texte); }

void imprime_billets() {
  std::string texte = g.texte_travail;
  const int copies = copies_billet(texte);
  for (int k = 0; k < copies; ++k) {
    if (imprime_billet(texte)) continue;
    if (g.billets_port_com != 0) ressources().MSComm1.set_port_open(false);
    boite_message::message("Erreur d'impression de billet !");
    return;
  }
}

}  // namespace logoimp
