/*
 * Prepares and feeds the customer window: it picks the folder and the scales, copies ticket lines
 * into the grid and rotates the promotion slides. ouvre_second_ecran sets the order: folder
 * switch, scales, window, then slides. The state is kept in g: g.ecran_client_* for folder, scales
 * and grid position, g.promo_* for the slide lines and the current number. A slide stays raw text
 * until affiche_promotion has analyse_diapo turn it into a Diapo for the window. Functions that
 * draw do nothing while the window is not loaded.
 */
#include "common/display/gesaff.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/dialogs/DATE2000.h"
#include "common/display/affig.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/Module1.h"
#include "common/stores/dossiers.h"
#include "common/stores/m_switchi.h"
#include "common/stores/spec_ind.h"
#include "platform/ui/host.h"

namespace gesaff {

namespace {

constexpr int longueur = 20;
constexpr const char* resolution_defaut = "#R#01024:00768";
constexpr int derniere_rangee = 500;

std::string lit(recfile::File& f, int n) { return CAIS_INI::lit_texte(f, n); }

bool ecrit(recfile::File& f, int n, std::string_view texte) { return CAIS_INI::ecrit_texte(f, n, texte); }

// Raw records: r90 holds the screen resolution behind "#R#", r98 the grid's font size behind
// "#I#".
struct Lus {
  std::string r90, r98;
};

// Records 90 and 98 of the shared folder's "WFICH142.WDO"; false when it cannot be opened.
bool lit_fichier_partage(const std::string& dossier, Lus& lus) {
  recfile::File f;
  if (!f.open(recfile::join(dossier, CAISSE::nom_fichier_local), longueur)) return false;
  lus.r90 = lit(f, 90);
  if (!txt::starts_with(lus.r90, "#R#")) {
    // A record without the "#R#" mark is replaced in the file too, so the next reading finds a
    // valid one.
    lus.r90 = resolution_defaut;
    ecrit(f, 90, lus.r90);
  }
  lus.r98 = lit(f, 98);
  return true;
}

Lus lit_fichier_poste(bool lit_resolution_poste) {
  Lus lus;
  CAISSE::ouvre_fichier_local();
  lus.r90 = resolution_defaut;
  // When false, the post's own record 90 is neither read nor written and the design resolution
  // stands; record 98 is read in both cases.
  if (lit_resolution_poste) {
    lus.r90 = CAISSE::lit_parametre_local(90);
    if (!txt::starts_with(lus.r90, "#R#")) {
      lus.r90 = resolution_defaut;
      CAISSE::ecrit_parametre_local(90, lus.r90);
    }
  }
  lus.r98 = CAISSE::lit_parametre_local(98);
  return lus;
}

// The text after the first `etiquette` of the line, up to the next "}" (or the end).
std::string bloc(std::string_view ligne, std::string_view etiquette, bool& present) {
  const int p = txt::instr(ligne, etiquette);
  present = p > 0;
  if (!present) return {};
  const int debut = p + txt::len(etiquette);
  const int fin = txt::instr(ligne, "}", debut);
  return fin > 0 ? txt::mid(ligne, debut, fin - debut) : txt::mid(ligne, debut);
}

// Cuts a zone into its bracketed items: "[TAIL:24][TEXT:Promo]" gives TAIL with 24, then TEXT with
// Promo. The tag is the first four characters, the fifth is skipped whatever it is, and the value
// starts at the sixth. An item with no closing bracket takes the rest of the text and ends the
// loop.
std::vector<Element> elements(std::string texte) {
  std::vector<Element> v;
  while (txt::instr(texte, "[") > 0) {
    texte = txt::mid(texte, txt::instr(texte, "[") + 1);
    const int fin = txt::instr(texte, "]");
    const std::string item = fin > 0 ? txt::left(texte, fin - 1) : texte;
    texte = fin > 0 ? txt::mid(texte, fin + 1) : std::string();
    v.push_back(Element{txt::left(item, 4), txt::mid(item, 6)});
  }
  return v;
}

dates::Date aujourdhui() { return dates::now().date; }

affig& fenetre() { return ui::the<affig>(); }

}  // namespace

// ---- Opening, folder and scales -------------------------------------------------------------

std::string dossier_partage() {
  const std::string cle = txt::trim(Module1::lit_reglage_local(cle_dossier_partage));
  if (!cle.empty()) return dossiers::dossier_natif(cle);
  return dossiers::dossier_natif(fichier_programme(dossier_partage_defaut));
}

bool active_dossier_partage() {
  // True is returned only by the call that turns the switch on; a switch already on gives false.
  // The background image in the shared folder is the sign that the folder is in use, and the
  // choice is saved for later runs.
  if (m_switchi::lit_switch(switch_dossier_partage) != 0) return false;
  std::error_code ec;
  const std::string image = recfile::resolve(recfile::join(dossier_partage(), image_fond_partage));
  if (!std::filesystem::is_regular_file(image, ec)) return false;
  m_switchi::ecrit_switch(switch_dossier_partage, 1);
  m_switchi::sauve_switchs();
  return true;
}

bool lit_resolution(std::string_view enreg, float& echelle_x, float& echelle_y) {
  // Without the mark both scales keep their values, which lets place_second_ecran call this twice.
  // "#R#01280:01024" has its width at characters 4 to 8 and its height at 10 to 14: 1280 / 1024 =
  // 1.25 and 1024 / 768 = 1.333.
  if (!txt::starts_with(enreg, "#R#")) return false;
  echelle_x = static_cast<float>(txt::val(txt::mid(enreg, 4, 5)) / 1024.0);
  echelle_y = static_cast<float>(txt::val(txt::mid(enreg, 10, 5)) / 768.0);
  return true;
}

void place_second_ecran() {
  Lus lus;
  bool partage = m_switchi::lit_switch(switch_dossier_partage) != 0;
  bool repli = false;
  if (partage) {
    const std::string dossier = dossier_partage();
    if (lit_fichier_partage(dossier, lus)) {
      g.ecran_client_dossier = dossier;
    } else {
      // Share unreachable: the program folder at the design size, so the till still runs.
      partage = false;
      repli = true;
    }
  }
  if (!partage) {
    g.ecran_client_dossier.clear();
    lus = lit_fichier_poste(!repli);
  }
  lit_resolution(lus.r90, g.ecran_client_echelle_x, g.ecran_client_echelle_y);
  // The post's own setting comes second so that it wins over record 90 when it carries the mark.
  lit_resolution(spec_ind::lit_reglage_poste("0001"), g.ecran_client_echelle_x, g.ecran_client_echelle_y);
  g.ecran_client_echelle_police = g.ecran_client_echelle_y;
  // 0 means no size was set: the window then keeps the font size it derives from the grid's width.
  g.ecran_client_taille_grille =
      txt::starts_with(lus.r98, "#I#") ? static_cast<int16_t>(txt::val(txt::mid(lus.r98, 4))) : 0;
  CAISSE::ouvre_fichier_local();
}

std::string fichier_ecran(std::string_view nom) {
  if (g.ecran_client_dossier.empty()) return recfile::resolve(fichier_programme(std::string(nom)));
  return recfile::resolve(recfile::join(g.ecran_client_dossier, nom));
}

void ouvre_second_ecran() {
  g.second_ecran_actif = -1;
  const int largeur_principal = ui::host().screen_width();
  // Goes before place_second_ecran, which reads the switch this may turn on to choose the folder.
  active_dossier_partage();
  place_second_ecran();
  affig& f = fenetre();
  f.load_form();
  f.move(largeur_principal, 0);
  affiche_devise(g.devise_libelle);
  // On a single screen the customer's window would stand over the till: it stays loaded, kept
  // up to date, and unseen.
  if (ui::host().second_screen_width() > 0) f.show();
  charge_promotions();
  affiche_promotion();
}

void affiche_devise(const std::string& devise) { fenetre().Label1.set_caption(devise + " "); }

// ---- Ticket lines ---------------------------------------------------------------------------

void affiche_ligne_client(const std::string& ligne) {
  if (txt::starts_with(ligne, "Total à ") || txt::starts_with(txt::trim(ligne), "------")) return;
  // A line that opens with a parenthesis keeps its first 20 characters, so its two right-hand
  // columns stay empty.
  const std::string l = txt::starts_with(ligne, "(") ? txt::left(ligne, 20) : ligne;
  affig& f = fenetre();
  if (!f.loaded()) return;
  ui::Grid& grille = f.gaf1;
  // The grid ends at row 500: further lines of the ticket overwrite that row.
  const int rangee = std::min<int>(g.ecran_client_nb_lignes, std::min(derniere_rangee, grille.rows() - 1));
  if (rangee < 0 || grille.cols() < 3) return;
  grille.set_text_matrix(rangee, 0, " " + txt::mid(l, 1, 20));
  grille.set_text_matrix(rangee, 1, txt::mid(l, 21, 1));
  grille.set_text_matrix(rangee, 2, txt::mid(l, 22, 9));
  // The count stops at 501, one past the last row, so a very long ticket keeps writing to row 500.
  g.ecran_client_nb_lignes = static_cast<int16_t>(std::min(g.ecran_client_nb_lignes + 1, derniere_rangee + 1));
  // Scrolls so that the newest line stays in view: with 25 lines and 20 visible the top row is 5,
  // and rows 5 to 24 show.
  const int premiere = g.ecran_client_nb_lignes - g.ecran_client_lignes_visibles;
  if (premiere > 0) grille.set_top_row(std::min(premiere, grille.rows() - 1));
}

// ---- Promotions -----------------------------------------------------------------------------

void charge_promotions() {
  g.promo_nombre = 0;
  g.promo_courante = 0;
  for (std::string& l : g.promo_lignes) l.clear();
  recfile::note_lecture(fichier_ecran(nom_liste_promotions));
  std::ifstream in(fichier_ecran(nom_liste_promotions), std::ios::binary);
  if (in) {
    std::stringstream tout;
    tout << in.rdbuf();
    // The designer writes Windows-1252 text, lines ending in CR LF.
    for (std::string ligne : txt::split(cp1252::decode(tout.str()), "\n")) {
      if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
      if (txt::trim(ligne).empty()) continue;
      const int p = txt::instr(ligne, "{#VALI#");
      const int n = p > 0 ? static_cast<int>(txt::val(txt::mid(ligne, p + 7, 2))) : 0;
      // A line is stored under its own number, 1 to 99, not its place in the file; of two lines
      // with the same number the later one wins. The count is the highest number met: with only 1
      // and 3 it is 3, and slide 2 is an empty line that shows as a blank slide.
      if (n > 0 && n < 100) g.promo_lignes[n] = ligne;
      if (n > g.promo_nombre && n < 100) g.promo_nombre = static_cast<int16_t>(n);
    }
  }
  if (fenetre().loaded()) fenetre().premier_plan_droite();
}

Diapo analyse_diapo(std::string_view ligne) {
  Diapo d;
  bool present = false;
  const int p_duree = txt::instr(ligne, "{#DURE#");
  const double secondes = p_duree > 0 ? txt::val(txt::mid(ligne, p_duree + 7, 3)) : 0;
  // Out of range means 5 seconds, not the nearest bound: 12 stays 12, but 45 gives 5, as does a
  // missing duration.
  d.duree = secondes < 5 || secondes > 30 ? 5 : static_cast<int>(secondes);
  const int p_tiers = txt::instr(ligne, "{#TIER#");
  d.pleine_hauteur = p_tiers > 0 && txt::mid(ligne, p_tiers + 7, 3) == "1/1";
  for (int i = 0; i < 3; ++i) {
    const std::string zone = bloc(ligne, "{#DET" + std::to_string(i + 1) + "#", present);
    if (present) d.zones[i] = elements(zone);
  }
  return d;
}

void affiche_promotion() {
  if (g.promo_nombre < 1) return;
  // The number moves on even while the window is not loaded. With three slides it runs 1, 2, 3, 1;
  // charge_promotions sets it to 0, so slide 1 comes first.
  if (++g.promo_courante > g.promo_nombre) g.promo_courante = 1;
  affig& f = fenetre();
  if (!f.loaded()) return;
  f.montre_diapo(analyse_diapo(g.promo_lignes[g.promo_courante]));
}

std::string lit_prenom_du_jour(const dates::Date& jour) {
  recfile::File f;
  if (!f.open(fichier_ecran(nom_prenoms), longueur)) return {};
  // Each month takes 31 records whatever its length: 5 March is record 2 * 31 + 5 = 67.
  return txt::trim(lit(f, (jour.month - 1) * 31 + jour.day));
}

std::string date_longue(const dates::Date& jour) {
  static const char* const jours[] = {"lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche"};
  static const char* const mois[] = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                                     "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
  return std::string(jours[dates::weekday(jour) - 1]) + " " + std::to_string(jour.day) + " " + mois[jour.month - 1];
}

void remplace_variables_texte() {
  std::string& t = g.promo_texte;
  // A name of the day may itself hold a variable: a bound on the passes keeps this finite.
  for (int passe = 0; passe < 1000; ++passe) {
    bool remplace = false;
    if (const int p = txt::instr(t, "XXDATE"); p > 0) {
      // XXDATE gives the first name of a day, not a date. The three characters after it are an
      // offset in days, "001" for tomorrow and "-01" for yesterday, so nine characters are
      // replaced in all.
      const long decalage = static_cast<long>(txt::val(txt::mid(t, p + 6, 3)));
      t = txt::left(t, p - 1) + lit_prenom_du_jour(dates::add_days(aujourdhui(), decalage)) + txt::mid(t, p + 9);
      remplace = true;
    }
    if (const int p = txt::instr(t, "XXJOUR"); p > 0) {
      t = txt::left(t, p - 1) + date_longue(aujourdhui()) + txt::mid(t, p + 6);
      remplace = true;
    }
    if (const int p = txt::instr(t, "XXDECO"); p > 0) {
      const auto nombre = [&](int debut, int n) { return static_cast<int>(txt::val(txt::mid(t, debut, n))); };
      // The target follows the tag as dd/mm/yyyy: day at offset 6, month at 9, year at 12, 16
      // characters with the tag. The result is the number of days left: 1 on the eve, 0 on the
      // day, negative afterwards.
      const long cible = dates::day_number(DATE2000::date_serie(nombre(p + 12, 4), nombre(p + 9, 2), nombre(p + 6, 2)));
      const long jours = cible - dates::day_number(aujourdhui());
      t = txt::left(t, p - 1) + std::to_string(jours) + txt::mid(t, p + 16);
      remplace = true;
    }
    // Each pass replaces at most one of each variable, so the loop runs until a pass finds none.
    if (!remplace) return;
  }
}

}  // namespace gesaff
