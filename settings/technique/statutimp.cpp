/*
 * Shows ten stored settings of the receipt printer, cash drawer and related devices in a grid, and
 * lets a double click change one. The table `kLignesStatut` drives both directions: `construit`
 * reads and explains each entry, and `modifie_ligne` finds the same entry from the clicked row,
 * writes the answer and calls `construit` again. The global `g.num_poste` decides which file holds
 * the printer values, so `construit` sets it before it reads any row. It also opens the
 * peripherals file, when one is needed, before the rows and closes it after them.
 */
#include "settings/technique/statutimp.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/TIROIR.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/Module1.h"
#include "common/stores/m_switchi.h"
#include "platform/picture/picture.h"
#include "settings/commun/quarn100.h"
#include "common/framework/sortie_echap.h"

namespace {

using etapes::etape;
using ui::Kind;

// Used both to pad the values and to count the ruler's squares; the two must agree for the marks
// to line up.
constexpr int kLargeurValeurStatut = 20;
constexpr int kHauteurLigneStatut = 600;
// Row 0 holds the titles, rows 1 to 10 the settings, and rows 11 and 12 stay blank.
constexpr int kLignesGrilleStatut = 13;  // the ten rows, then empty ones to the grid's foot
// Widths of the first four columns only; the fifth takes what is left of the grid.
constexpr int kLargeursStatut[] = {700, 700, 4000, 2900};
constexpr const char* kTitresStatut[] = {"Fic", "N°", "Donnée", "Valeur", "Information"};
constexpr const char* kPosteServeurStatut = "Poste Principal / Serveur";

// Where a row's value is stored: the printer-settings file ("20" or "120"), the per-post file,
// the switch store.
enum class Source { imprimante, poste, switchs };

// `information` is a plain function pointer, so the lambdas in the table cannot capture anything;
// they work from the stored text alone.
struct LigneStatut {
  Source source;
  int numero;
  const char* donnee;
  // The Information text from the stored value.
  std::string (*information)(const std::string& valeur);
};

long entier(double v) { return std::lround(v); }
std::string nombre(double v) { return std::to_string(entier(v)); }
// Only a value of exactly 1 reads "Oui"; 2 or -1 reads "Non".
std::string oui_non(const std::string& valeur) { return txt::val(valeur) == 1 ? "Oui" : "Non"; }

// The slots show what the till makes of each value when it loads its printer settings.
const LigneStatut kLignesStatut[statutimp::nombre_lignes] = {
    {Source::imprimante, 70, "Imp série",
     [](const std::string& v) {
       // The sign is flipped for display and the port is read from the fourth character on: "01 3"
       // gives ok_imp_caisse% = -1 and port 3.
       return "(1-2) Utilise port série imprimante, (4) = N° de port\r\nok_imp_caisse% = " +
              nombre(-txt::val(txt::left(v, 2))) + " /  N° de port série " + nombre(txt::val(txt::mid(v, 4, 2)));
     }},
    {Source::imprimante, 81, "Imprimante USB",
     [](const std::string& v) { return "Imprimante USB - imp_usb = " + std::string(txt::val(v) != 0 ? "-1" : "0"); }},
    {Source::imprimante, 22, "Nb de ligne fin de ticket",
     [](const std::string& v) { return "Nb de lignes - nbls% = " + nombre(std::max(0.0, txt::val(txt::left(v, 2)))); }},
    {Source::imprimante, 19, "Décalage ticket vers la droite",
     [](const std::string& v) { return "Decalage Droite - decal_tic = " + nombre(std::max(0.0, txt::val(v))); }},
    {Source::poste, 190, "Tiroir indépendant",
     [](const std::string& v) { return "(1) tiroir independant /  tir_indep = " + nombre(txt::val(txt::left(v, 1))); }},
    {Source::poste, 140, "Etiquetteuse connectée",
     [](const std::string& v) { return "(1) Etiquetteuse /  etiquetteuse = " + nombre(txt::val(v)); }},
    {Source::imprimante, 700, "Tiroir OK - Imprimante",
     [](const std::string& v) { return "(1) tiroir_ok /  tiroir_ok = " + nombre(txt::val(v)); }},
    {Source::imprimante, 24, "Cutter OK - Imprimante",
     [](const std::string& v) { return "(1) Cuter imprimante /  tcutter$ = " + txt::trim(v); }},
    {Source::switchs, 160, "Ticket en mode Graphique",
     [](const std::string& v) { return "Ticket graphique = " + oui_non(v); }},
    {Source::switchs, 196, "Envoi imprimante cuisine standard sur l'imprimante preparation N° 1",
     [](const std::string& v) { return "Redirection Imprimante  = " + oui_non(v); }},
};

constexpr ui::Style kTexteStatut{.transparent = true};

const std::vector<ui::ControlDef>& table_statutimp() {
  static const std::vector<ui::ControlDef> t = {
      {"Label1", 0, Kind::label, 240, 120, 14880, 480, "Attention module technique - A manipuler avec précaution",
       {"Arial", 14, true}, "", {.fore = ui::rgb(192, 0, 0), .alignment = ui::vbCenter, .transparent = true}},
      {"g1", 0, Kind::grid, 240, 720, 14880, 7620, "", {"Arial", 9}},
      {"Label2", 0, Kind::label, 240, 9840, 9000, 480, "", {"Arial", 12, true}, "", kTexteStatut},
      {"Image3", 0, Kind::image, 14040, 9600, 1095, 1095, "", {}, "", {.stretch = true}},
  };
  return t;
}

// Number 0 is the main till; any other number is a networked post, whose printer values lie in the
// peripherals file.
bool serveur() { return g.num_poste == 0; }

// Switches are turned into text here so that `construit` can treat the three sources alike.
std::string lit_source(Source s, int n) {
  switch (s) {
    case Source::imprimante: return serveur() ? CAIS_INI::lit_parametre(n) : TIROIR::lit_fichier_peripheriques(n);
    case Source::poste: return CAISSE::lit_parametre_local(n);
    case Source::switchs: return std::to_string(m_switchi::lit_switch(n));
  }
  return {};
}

bool ecrit_source(Source s, int n, const std::string& v) {
  switch (s) {
    case Source::imprimante:
      if (serveur()) return CAIS_INI::ecrit_parametre(n, v);
      // The write is attempted only once the file has opened; a failed opening is reported as a
      // failed write.
      return TIROIR::ouvre_fichier_peripheriques() && TIROIR::ecrit_fichier_peripheriques(n, v);
    case Source::poste: return CAISSE::ecrit_parametre_local(n, v);
    // Switches are not written through here: `modifie_ligne` sets and saves them itself, so this
    // case ends in false.
    case Source::switchs: break;
  }
  return false;
}

// The text must not be empty, because `modifie_ligne` takes a row with a blank first column as
// having nothing to edit.
std::string etiquette(Source s) {
  switch (s) {
    case Source::imprimante: return serveur() ? "20" : "120";
    case Source::poste: return "142";
    case Source::switchs: return "SW";
  }
  return {};
}

// The 20 character positions of a value: a row of small squares above and below the text,
// every fifth darker. Drawn at the cell's proportions (three pixels per 15 twips), so that the
// grid fits it to the cell at any scale, as it does the text: Courier New 11 advances 132 twips
// a character, the 20 characters stand centred in the column's 2900.
const pic::Picture& reglette_statut() {
  // Drawn once, on first use, then shared by all the value cells that show a ruler.
  static const pic::Picture p = [] {
    constexpr double unite = 5;  // twips a pixel
    constexpr double largeur = kLargeursStatut[3], hauteur = kHauteurLigneStatut, pas = 132;
    // The 20 characters take 2640 of the 2900 twips, which leaves a margin of 130 on each side.
    constexpr double debut = (largeur - pas * kLargeurValeurStatut) / 2;
    pic::Picture r(static_cast<int>(largeur / unite), static_cast<int>(hauteur / unite), 0xFFFFFF);
    const int carre = static_cast<int>(pas / unite) - 4, epaisseur = 8;
    // On the 120-pixel height the bands cover 28 to 36 and 84 to 92, so each stands 24 pixels from
    // the middle, where the text runs.
    const int haut = static_cast<int>(hauteur / unite / 2) - 32, bas = static_cast<int>(hauteur / unite / 2) + 24;
    for (int i = 0; i < kLargeurValeurStatut; ++i) {
      const ui::Colour c = (i + 1) % 5 == 0 ? ui::rgb(90, 90, 90) : ui::rgb(190, 190, 190);
      // Each square is placed from the unrounded pitch of 26.4 pixels, so rounding does not build
      // up along the row: the first starts at 28, the last at 529. Adding a rounded step instead
      // would drift away from the characters.
      const int x = static_cast<int>((debut + i * pas) / unite) + 2;
      r.rectangle(x, haut, carre, epaisseur, c, true);
      r.rectangle(x, bas, carre, epaisseur, c, true);
    }
    return r;
  }();
  return p;
}

}  // namespace

statutimp::statutimp() : ui::Form("statutimp") {
  set_caption("Statut imprimante principale");
  apply(table_statutimp());
  Image3.on_click = [this] { unload(); };
  sortie_echap::designe(Image3);  // Escape closes as the close picture does
  g1.on_dbl_click = [this] { modifie_ligne(); };
}

void statutimp::load() { construit(); }

// Serves both the opening and the refresh after an edit, so it rebuilds the whole grid and reloads
// the switches on each call.
void statutimp::construit() {
  etape([this] { gesecra::plein_ecran(*this); });
  etape([] { quarn100::ouvre_param_142(); });
  etape([] { m_switchi::charge_switchs(); });
  etape([this] {
    // Has to run before the rows are read, since `serveur` chooses their file and their label from
    // this number.
    g.num_poste = static_cast<int>(txt::val(txt::trim(Module1::lit_reglage_local("NUM_POSTE"))));
    if (serveur()) {
      Label2.set_caption(kPosteServeurStatut);
    } else {
      Label2.set_caption("Poste réseau N° " + std::to_string(g.num_poste));
      // Opened only on a networked post; on the main till the printer rows come from the parameter
      // file.
      TIROIR::ouvre_fichier_peripheriques();
    }
  });
  etape([this] { Image3.set_picture(ressources().Image3.picture()); });
  etape([this] {
    g1.set_rows(kLignesGrilleStatut);
    g1.set_cols(5);
    g1.set_fixed_rows(1);
    g1.set_fixed_cols(0);
    g1.clear();
    // With a grid 14880 wide, 280 is held back and the four fixed columns take 8300, leaving 6300
    // for the Information text.
    int reste = g1.width() - 280;
    for (int c = 0; c < 4; ++c) {
      g1.set_col_width(c, kLargeursStatut[c]);
      reste -= kLargeursStatut[c];
    }
    g1.set_col_width(4, reste);
    for (int c = 0; c < 5; ++c) {
      g1.set_text_matrix(0, c, kTitresStatut[c]);
      g1.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
      g1.set_col_alignment(c, c == 2 || c == 4 ? ui::flexAlignLeftCenter : ui::flexAlignCenterCenter);
    }
    for (int r = 1; r < kLignesGrilleStatut; ++r) g1.set_row_height(r, kHauteurLigneStatut);
  });
  for (int r = 1; r <= nombre_lignes; ++r)
    etape([&] {
      // Grid rows are one ahead of the table because of the title row.
      const LigneStatut& l = kLignesStatut[r - 1];
      const std::string valeur = lit_source(l.source, l.numero);
      g1.set_text_matrix(r, 0, etiquette(l.source));
      g1.set_text_matrix(r, 1, std::to_string(l.numero));
      g1.set_text_matrix(r, 2, l.donnee);
      // Padding to the full 20 characters keeps position 1 under the first mark; a shorter text
      // would be centred in the cell and slide along the ruler. A switch is a bare number without
      // a ruler and needs no padding.
      g1.set_text_matrix(r, 3, l.source == Source::switchs ? valeur : txt::pad_right(valeur, kLargeurValeurStatut));
      g1.set_text_matrix(r, 4, l.information(valeur));
      if (l.source != Source::switchs) {
        // The ruler's pitch is computed for this font and size; changing either means changing
        // `pas` in `reglette_statut`.
        g1.set_cell_font(r, 3, ui::Font{"Courier New", 11});
        g1.set_cell_picture(r, 3, reglette_statut());
        g1.set_cell_picture_alignment(r, 3, ui::flexAlignCenterCenter);
      }
      g1.set_cell_font(r, 4, ui::Font{g1.font().name, 8});
      if (r == nombre_lignes) g1.set_cell_font(r, 2, ui::Font{g1.font().name, 10});
    });
  etape([] { TIROIR::ferme_fichier_peripheriques(); });
}

void statutimp::modifie_ligne() {
  const int r = g1.row();
  // The bounds come first, so that the cell is read only for an existing row below the titles.
  if (r < 1 || r >= g1.rows() || txt::trim(g1.text_matrix(r, 0)).empty()) return;
  // Keeps the table index below within its ten entries even if a later grid row had text.
  if (r > nombre_lignes) return;
  const LigneStatut& l = kLignesStatut[r - 1];
  if (l.source == Source::switchs) {
    boite_message::message("Entrez la valeur '" + std::string(l.donnee) + "' Switch N° " + std::to_string(l.numero) +
                               " ?|" + std::to_string(m_switchi::lit_switch(l.numero)),
                           10129);
    // "Annuler" keeps the switch.
    if (g.msg_reponse == 2) return;
    // The first call sets the switch and the second saves the store; the result of saving decides
    // whether the failure message appears.
    m_switchi::ecrit_switch(l.numero, txt::val(g.msg_texte));
    if (!m_switchi::sauve_switchs()) boite_message::message("Le fichier des switchs n'a pas pu être enregistré.");
    construit();
    return;
  }
  // `construit` closed this file when it finished, so a networked post has to open it again before
  // the current value can be read.
  if (l.source == Source::imprimante && !serveur()) TIROIR::ouvre_fichier_peripheriques();
  const std::string actuelle = txt::pad_right(lit_source(l.source, l.numero), kLargeurValeurStatut);
  boite_message::message(
      "Entrez la valeur '" + std::string(l.donnee) + "', attention de respecter le format ?|" + actuelle, 129);
  if (g.msg_reponse == 2) return;
  // Copied at once, because the confirmation box below reports through the same globals.
  const std::string reponse = g.msg_texte;
  // A blank answer would overwrite the record with 20 spaces, so it needs an explicit yes (6); any
  // other reply leaves the value as it was.
  if (txt::trim(reponse).empty()) {
    boite_message::message("ON|Confirmez vous la remise à zero de la valeur ?", 4);
    if (g.msg_reponse != 6) return;
  }
  const bool ecrit = ecrit_source(l.source, l.numero, txt::pad_right(reponse, kLargeurValeurStatut));
  TIROIR::ferme_fichier_peripheriques();
  if (!ecrit) boite_message::message("La valeur n'a pas pu être enregistrée : le fichier des réglages est inaccessible.");
  // Runs after a failed write too, so the grid shows what the store holds and not what was typed.
  // The file is closed just before, since `construit` opens it for itself.
  construit();
}
