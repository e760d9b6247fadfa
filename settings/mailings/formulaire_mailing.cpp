/*
 * Stores mailing forms as lines of {tag:value} entries, reads them back and prints them for a
 * customer. Reading goes from lit, which finds and decodes the file, to analyse, which splits
 * lines, and then to the entry parser, which opens a zone at each nom_zone and applies the
 * following tags to it. Saving goes the other way, through texte_fichier and sauve. Printing
 * passes the customer and each zone's text to quarn100 through the global g, so imprime_page fills
 * g before it resolves a text.
 */
#include "settings/mailings/formulaire_mailing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/customers/Module6.h"
#include "common/datafiles/GES_CLI.h"
#include "platform/print/printer.h"
#include "settings/commun/quarn100.h"

namespace formulaire_mailing {

namespace {

// The numbers have gaps, so an entry's index is not its field number: "10:N° Fiche" is at index 7.
constexpr const char* kChampsFixesMailing[] = {
    "00:Titre",          "01:Nom",           "02:Adresse",          "03:Adresse 2",     "04:Code + Ville",
    "05:Téléphone",      "06:Date Naissance", "10:N° Fiche",        "12:Code barre",    "13:Categorie",
    "14:Premier ticket", "15:Nb de tickets", "17:CA Total",         "18:Dernier Ticket", "19:Montant dernier ticket",
    "20:Cumul Fidélité", "21:Crédit Max",    "22:Remise",           "23:Pts Fidélité",  "24:Crédit en cours",
    "25:Pays",           "26:N° TVA",        "27:memo",             "28:Date du jour",  "29:Date en lettres",
    "30:Somme due",
};

constexpr print::Colour kGrisNumeros = 8421504;
constexpr print::Colour kGrisLignes = 14737632;

// The tag must have exactly eight characters, since analyse_ligne cuts it by length and does not
// look for the colon.
std::string entree(const char* etiquette, const std::string& valeur) {
  return std::string("{") + etiquette + ":" + valeur + "}";
}

std::string entier(double v) { return std::to_string(std::lround(v)); }

std::string booleen(bool v) { return v ? "-1" : "0"; }

std::string taille_ecrite(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.2f", v);
  return b;
}

// Tags not listed here are ignored without an error, and the zone keeps its previous value.
void applique(Zone& z, const std::string& etiquette, const std::string& valeur) {
  const double v = txt::val(valeur);
  if (etiquette == "fontbold") z.gras = v != 0;
  else if (etiquette == "fontital") z.italique = v != 0;
  else if (etiquette == "fontsoul") z.souligne = v != 0;
  else if (etiquette == "fontsize") z.taille = v;
  else if (etiquette == "fontcoul") z.couleur = static_cast<int32_t>(std::lround(v));
  else if (etiquette == "fontleft") z.gauche = v;
  else if (etiquette == "font_top") z.haut = v;
  else if (etiquette == "fontname") z.police = valeur;
}

// One line's entries; false when an entry has no "{" or no "}" (the reading stops there).
bool analyse_ligne(std::string reste, Page& page, Zone& avant_zone) {
  // Traced on "{nom_zone:Bonjour}{fontbold:-1}": the tag is "nom_zone", the value "Bonjour", and
  // "{fontbold:-1}" is left for the next turn, which makes that zone bold. Text between a "}" and
  // the next "{" is dropped.
  while (!txt::trim(reste).empty()) {
    const size_t ouvre = reste.find('{');
    if (ouvre == std::string::npos) return false;
    reste.erase(0, ouvre + 1);
    // The tag is the next eight characters; the ninth (the ":") is skipped whatever it is.
    const std::u32string u = txt::to_u32(reste);
    const std::string etiquette = txt::from_u32(u.substr(0, std::min<size_t>(8, u.size())));
    // The size test is needed because substr throws when its start lies beyond the end; a cut-off
    // entry gives an empty text here and then fails for want of "}".
    const std::string apres = txt::from_u32(u.size() > 9 ? u.substr(9) : std::u32string());
    const size_t ferme = apres.find('}');
    // The first "}" ends the value, whatever was meant, which is why texte_saisi turns typed
    // braces into parentheses.
    if (ferme == std::string::npos) return false;
    const std::string valeur = apres.substr(0, ferme);
    reste = apres.substr(ferme + 1);
    if (etiquette == "nom_zone") {
      // A new zone starts from the model, so attributes absent from the file keep the model's
      // values.
      Zone z = modele();
      z.texte = valeur;
      page.zones.push_back(z);
    } else if (etiquette == "orientat") {
      // Only 1 means portrait; the empty value that texte_fichier writes for landscape comes back
      // as landscape.
      page.paysage = txt::val(valeur) != 1;
    } else {
      // Entries before the first zone set nothing that is kept.
      applique(page.zones.empty() ? avant_zone : page.zones.back(), etiquette, valeur);
    }
  }
  return true;
}

}  // namespace

Zone modele() { return Zone{}; }

std::string texte_saisi(const std::string& texte) { return txt::replace(txt::replace(texte, "{", "("), "}", ")"); }

// An empty result means the name is refused: blank, "." or "..", or holding a slash, backslash or
// colon. Callers must test for it before using the path.
std::string chemin(const std::string& nom_fichier) {
  const std::string nom = txt::trim(nom_fichier);
  if (nom.empty() || nom == "." || nom == ".." || nom.find_first_of("/\\:") != std::string::npos) return {};
  return recfile::resolve(fichier_donnees(nom));
}

std::vector<std::string> liste() {
  std::vector<std::string> r;
  std::error_code ec;
  // "x" is a placeholder name, used only to learn which folder the data files resolve to.
  const std::filesystem::path dossier = std::filesystem::path(recfile::resolve(fichier_donnees("x"))).parent_path();
  // Errors go to ec instead of being thrown, so a folder that cannot be opened gives an empty
  // list.
  for (std::filesystem::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string nom = it->path().filename().string();
    if (recfile::matches_pattern(nom, "*.wdu")) r.push_back(txt::left(nom, txt::len(nom) - 4));
  }
  std::sort(r.begin(), r.end());
  return r;
}

// nom_zone must come first on each zone's line, because the reader attaches attributes to the last
// zone opened. Positions are rounded to whole numbers and sizes to two decimals.
std::string texte_fichier(const Page& page) {
  std::string t = entree("orientat", page.paysage ? "" : "1") + "\r\n";
  for (const Zone& z : page.zones) {
    // Zones marked as erased are dropped here, so they are gone when the form is next read.
    if (txt::trim(z.texte) == zone_effacee) continue;
    t += entree("nom_zone", z.texte) + entree("fontbold", booleen(z.gras)) + entree("fontital", booleen(z.italique)) +
         entree("fontsoul", booleen(z.souligne)) + entree("fontsize", taille_ecrite(z.taille)) +
         entree("fontcoul", std::to_string(z.couleur)) + entree("fontleft", entier(z.gauche)) +
         entree("font_top", entier(z.haut)) + entree("fontname", z.police) + "\r\n";
  }
  return t;
}

bool sauve(const std::string& nom_fichier, const Page& page) {
  const std::string c = chemin(nom_fichier);
  if (c.empty()) return false;
  // Written beside, then renamed over: a failed write keeps the form as it was.
  const std::string provisoire = c + ".tmp";
  {
    std::ofstream f(provisoire, std::ios::binary | std::ios::trunc);
    f << cp1252::encode(texte_fichier(page));
    // Flushing brings a late write error into the stream state before the test below, which also
    // catches a file that could not be opened. The enclosing block closes the stream before the
    // rename.
    f.flush();
    if (!f) {
      std::error_code ec;
      std::filesystem::remove(provisoire, ec);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(provisoire, c, ec);
  if (ec) std::filesystem::remove(provisoire, ec);
  return !ec;
}

// paysage applies only when the text has no orientat entry. At the first incomplete line the
// reading stops, with entier false and the zones already read kept.
Lecture analyse(const std::string& texte, bool paysage) {
  Lecture l;
  l.page.paysage = paysage;
  Zone avant_zone = modele();
  size_t debut = 0;
  while (debut < texte.size()) {
    size_t fin = texte.find('\n', debut);
    if (fin == std::string::npos) fin = texte.size();
    std::string ligne = texte.substr(debut, fin - debut);
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    debut = fin + 1;
    if (!analyse_ligne(ligne, l.page, avant_zone)) {
      l.entier = false;
      break;
    }
  }
  return l;
}

Lecture lit(const std::string& nom_fichier, bool paysage) {
  const std::string c = chemin(nom_fichier);
  if (!c.empty()) recfile::note_lecture(c);
  std::ifstream f(c, std::ios::binary);
  if (c.empty() || !f) {
    Lecture l;
    l.page.paysage = paysage;
    // A file that does not exist counts as a complete, empty form; a refused name or an existing
    // file that will not open does not.
    l.entier = !c.empty() && !std::filesystem::exists(c);
    return l;
  }
  std::string octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  return analyse(cp1252::utf8_or_decode(octets), paysage);
}

// Removes the four characters of the extension, so "promo.wdu" is shown as 'promo'; the lower
// bound of 0 covers shorter names.
std::string message_illisible(const std::string& nom_fichier) {
  return "Le formulaire '" + txt::left(nom_fichier, std::max(0, txt::len(nom_fichier) - 4)) +
         "' n'a pas pu être lu en entier (une ligne est incomplète) : les zones qui suivent ne sont pas affichées.";
}

std::vector<std::string> champs() {
  std::vector<std::string> r(std::begin(kChampsFixesMailing), std::end(kChampsFixesMailing));
  if (!Module6::ouvre_zones_adresse()) return r;
  // Address zone 1 holds the count and the labels start at zone 2: i = 1 reads zone 2, characters
  // 41 to 71, and becomes field "41:".
  const int n = std::max(0, static_cast<int>(Module6::lit_zone(1).numero_liste));
  for (int i = 1; i <= n; ++i)
    r.push_back(txt::zeros(40 + i, 2) + ":" + txt::trim(txt::mid(Module6::lit_zone(i + 1).texte, 41, 31)));
  return r;
}

// texte_champ_client takes no argument: the text travels in g.texte_travail, overwriting what was
// there, and the customer must already be in g.
std::string texte_imprime(const std::string& texte) {
  // An empty text is field 00, the title.
  g.texte_travail = texte.empty() ? "00" : texte;
  return quarn100::texte_champ_client();
}

void imprime_page(print::Printer& p, const Page& page, int32_t client, const std::string& ligne_client) {
  g.fiche_client = GES_CLI::lit_fiche_client(client);
  g.rg_ligne_client = ligne_client;
  quarn100::charge_zones_admin();
  p.set_orientation(page.paysage ? print::Orientation::landscape : print::Orientation::portrait);
  // The printer keeps its settings between calls, so each zone sets them all; otherwise it would
  // inherit those of the zone before.
  for (const Zone& z : page.zones) {
    p.set_current_x(z.gauche);
    p.set_current_y(z.haut);
    p.set_font_name(z.police);
    p.set_font_size(z.taille);
    p.set_font_bold(z.gras);
    p.set_font_italic(z.italique);
    p.set_font_underline(z.souligne);
    p.set_fore_colour(z.couleur);
    p.print(texte_imprime(z.texte), false);
  }
  // Only colour and font name are reset; size, bold, italic and underline stay as the last zone
  // left them.
  p.set_fore_colour(0);
  p.set_font_name("Arial");
}

void imprime_grille(print::Printer& p, bool paysage) {
  const double w = paysage ? 17000 : 12000, h = paysage ? 12000 : 17000;
  p.set_orientation(paysage ? print::Orientation::landscape : print::Orientation::portrait);
  p.set_font_name("Arial");
  p.set_font_size(7);
  p.set_font_bold(false);
  p.set_font_italic(false);
  p.set_font_underline(false);
  p.set_draw_width(1);
  p.set_fore_colour(kGrisNumeros);
  // A number that would pass the bottom of the sheet is off the paper: drawing it would start a
  // second page.
  auto numero = [&p](double x, double y, int k) {
    // page_height is read after the orientation is set, so the limit is that of the sheet being
    // printed.
    if (y + p.text_height() > p.page_height()) return;
    p.set_current_x(x);
    p.set_current_y(y);
    p.print(std::to_string(k), false);
  };
  for (int k = 0; k * twips_cm <= h; ++k) {
    const double y = k * twips_cm;
    p.line(0, y, w, y, kGrisLignes);
    if (k >= 1) numero(50, y - 200, k);
  }
  for (int k = 0; k * twips_cm <= w; ++k) {
    const double x = k * twips_cm;
    p.line(x, 0, x, h, kGrisLignes);
    // Column numbers sit 200 units left of their line near the top edge, as row numbers sit 200
    // above theirs near the left edge.
    if (k >= 1) numero(x - 200, 50, k);
  }
  p.set_fore_colour(0);
}

}  // namespace formulaire_mailing
