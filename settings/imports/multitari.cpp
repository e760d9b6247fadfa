/*
 * Lets the user set up the multi-tariff option: whether it is on, which of two modes it works in,
 * and the name and colour of each tariff code. load() turns the stored parameter, the mode switch
 * and the level file into hidden check boxes and grid rows, and analyse_oui() redraws from them
 * after each option change. Painting a code is a two-click exchange in which the mouse pointer's
 * shape remembers that a palette colour is waiting to be placed. valide_codes() writes options and
 * codes back and closes, while remise_a_zero() marks the file's first record and runs load()
 * again.
 */
#include "settings/imports/multitari.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "common/articles/modiutarffi.h"
#include "settings/commun/quarn100.h"

namespace {

using etapes::etape;
using ui::Kind;

constexpr int kLargeurMultitari = 11400, kHauteurMultitari = 9120;
constexpr int kParametreMultitari = 207;
constexpr int kSwitchModeMultitari = 46;
constexpr const char* kBoutonsMultitari[] = {"000:124:Valider", "001:133:Effacer"};
constexpr const char* kOptionsMultitari[] = {
    "Activer le module multi-tarifs", "Mode Global", "Mode Détail", "La couleur concerne l'écriture sur un fond Blanc",
    "La couleur concerne le fond et l'éctirure en Noir"};
// The gaps are uneven because each mode has its explanation under it: option 1 starts at 3840, its
// Label6 runs from 4110 to 4770, and option 2 follows at 4800.
constexpr int kHautOptionsMultitari[] = {3420, 3840, 4800, 5640, 6000};
constexpr ui::FontDef kPetitMultitari{"Arial", 8.25};
constexpr ui::FontDef kOptionMultitari{"Arial", 9.75, true};
constexpr ui::Colour kBlancMultitari = ui::rgb(255, 255, 255);

// The relative luminance of a colour (sRGB, as contrast ratios are reckoned).
double luminance(ui::Colour c) {
  // Undoes the sRGB gamma of one channel, with the linear segment near black. The calls below show
  // the byte order: red in the low byte, then green, then blue.
  auto canal = [](int v) {
    const double x = v / 255.0;
    return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * canal(c & 0xFF) + 0.7152 * canal((c >> 8) & 0xFF) + 0.0722 * canal((c >> 16) & 0xFF);
}

double contraste(ui::Colour a, ui::Colour b) {
  const double la = luminance(a), lb = luminance(b);
  // Runs from 1 for equal colours to 21 for black against white, (1 + 0.05) / (0 + 0.05). Taking
  // the larger luminance first makes the order of the arguments indifferent.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast a name needs to be read on its cell.
constexpr double kContrasteLisible = 4.5;

// A colour of that hue and saturation (HSL) at the lightness `l` (0 to 1).
ui::Colour a_la_clarte(ui::Colour c, double l) {
  const double r = (c & 0xFF) / 255.0, v = ((c >> 8) & 0xFF) / 255.0, b = ((c >> 16) & 0xFF) / 255.0;
  const double haut = std::max({r, v, b}), bas = std::min({r, v, b}), clarte = (haut + bas) / 2;
  // A grey has no spread between its channels; testing it first also avoids dividing 0 by 0 for
  // black and for white.
  const double saturation =
      haut == bas ? 0 : (clarte > 0.5 ? (haut - bas) / (2 - haut - bas) : (haut - bas) / (haut + bas));
  // The point's place between the colour's grey and its own channels, at the new lightness.
  const double etendue = saturation * std::min(l, 1 - l);
  // Puts one channel back around the new lightness. Pure yellow has saturation 1, so at l = 0.4
  // the spread is 0.4: red and green give 255 * 0.8 = 204, and blue gives 0.
  auto canal = [&](double x) {
    const double part = haut == bas ? 0 : (x - bas) / (haut - bas);  // 0 at the lowest channel, 1 at the highest
    return static_cast<int>(std::lround(255 * (l - etendue + 2 * etendue * part)));
  };
  return ui::rgb(canal(r), canal(v), canal(b));
}

// A code's name drawn in its colour on white: a colour too pale to read there is darkened, its
// hue and saturation kept, until the name reads; the code keeps its colour as stored.
ui::Colour ecriture_sur_blanc(ui::Colour c) {
  if (contraste(c, kBlancMultitari) >= kContrasteLisible) return c;
  // Goes down from half lightness in steps of 2 % and stops at the first shade that reads, so the
  // result stays as close to the chosen colour as it can. Pure yellow still fails at 26 %, with a
  // contrast near 3.9, and is accepted at 24 % as rgb(122, 122, 0), near 4.55.
  for (int clarte = 50; clarte > 0; clarte -= 2) {
    const ui::Colour sombre = a_la_clarte(c, clarte / 100.0);
    if (contraste(sombre, kBlancMultitari) >= kContrasteLisible) return sombre;
  }
  return ui::rgb(0, 0, 0);
}

// A code's name on a cell of its colour: black, or white on a colour too dark for black.
ui::Colour ecriture_sur_fond(ui::Colour fond) {
  // Black reaches 4.5 from a background luminance of 0.175 upwards. Below that, white has at least
  // 1.05 / 0.225, about 4.67, so one of the two is readable on whatever colour is stored. Pure red
  // (0.2126) gets black, pure blue (0.0722) gets white.
  return contraste(ui::rgb(0, 0, 0), fond) >= kContrasteLisible ? ui::rgb(0, 0, 0) : kBlancMultitari;
}

const std::vector<ui::ControlDef>& table_multitari() {
  // Built at the first call and kept for the life of the program; later forms receive the same
  // table.
  static const std::vector<ui::ControlDef> t = [] {
    const ui::Style enveloppe{.transparent = true, .word_wrap = true};
    std::vector<ui::ControlDef> v = {
        {"Label1", 0, Kind::label, 480, 540, 10440, 450, "Gestion des Tarifs multiples", {"Arial", 14.25, true}, "",
         {.alignment = ui::vbCenter, .transparent = true}},
        {"g1", 0, Kind::grid, 480, 1080, 1080, 7200, "", {"Arial", 9.75, true}},
        {"Label2", 0, Kind::label, 3600, 1080, 7320, 900,
         "Cliquez sur le tableau pour créer des codes tarifs (Exemple : Tarif Nuit, Tarif Jour, Tarif Bar, Tarif, "
         "Salle, Tarif 1, small, medium, large,...)  Les codes sont limités à 11 caractères maximum",
         kPetitMultitari, "", enveloppe},
        {"Label3", 0, Kind::label, 3600, 2040, 7320, 300, "Le premier tarif concerne le tarif standard de la fiche article. ",
         kPetitMultitari, "", enveloppe},
        {"Picture1", 0, Kind::picture_box, 3600, 2460, 2415, 765},
        {"Label4", 0, Kind::label, 6180, 2580, 4740, 540, "Cliquez sur une couleur et sur le tarif à colorer",
         kOptionMultitari, "", enveloppe},
        {"Label6", 1, Kind::label, 4140, 4110, 6780, 660,
         "Le tarif est sélectionné en fonction du code tarif affiché dans la caisse (a droite de la touche 3 du clavier "
         "numérique). Le tarif code tarif en cours peut être sélectionné en cliquant sur cette touche.",
         kPetitMultitari, "", enveloppe},
        {"Label6", 2, Kind::label, 4140, 5070, 6780, 450,
         "Le tarif est demandé à chaque vente de l'article. (Exemple pizza a emporter ou sur place)", kPetitMultitari,
         "", enveloppe},
        {"Label7", 0, Kind::label, 3600, 6420, 7320, 900,
         "Quand le multi-tarif est activé, si vous avez entré plusieurs tarifs sur la fiche article, le tarif "
         "correspondant au code en cours est sélectionné, sinon c'est le prix standard qui est sélectionné.",
         kPetitMultitari, "", enveloppe},
    };
    for (int i = 0; i < 5; ++i) {
      v.push_back({"oui", i, Kind::image, 3600, kHautOptionsMultitari[i], 450, 240, "", {}, "", {.stretch = true}});
      v.push_back({"Label5", i, Kind::label, 4140, kHautOptionsMultitari[i] - 30, 6780, 300, kOptionsMultitari[i],
                   kOptionMultitari, "", {.transparent = true}});
      // The check box is invisible and serves as the option's state; what the user sees and clicks
      // are the picture `oui` and the caption of the same index.
      v.push_back({"checki", i, Kind::check_box, 0, 0, 255, 255, "", {}, "", {.visible = false}});
    }
    bouton_prog::ajoute_place_bouton(v, 1, 8520, 7500);
    bouton_prog::ajoute_place_bouton(v, 0, 9720, 7500);
    X_CAIS_22::ajoute_places_cadre(v);
    return v;
  }();
  return t;
}

void coche(ui::CheckBox& c, bool v) { c.set_value(v ? ui::vbChecked : ui::vbUnchecked); }

}  // namespace

multitari::multitari() : Form("multitari") {
  set_caption("Gestion des Tarifs multiples");
  set_border_style(0);
  set_key_preview(true);  // Escape closes whatever has the focus (the grid)
  set_back_colour(kBlancMultitari);
  apply(table_multitari());
  move(left(), top(), kLargeurMultitari, kHauteurMultitari);
  // Picture and caption of a button or an option lead to the same handler with the same index, so
  // a click on either has the same effect.
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  oui.on_click = [this](int i) { option(i); };
  Label5.on_click = [this](int i) { option(i); };
  Picture1.on_mouse_down = [this](const ui::MouseArgs& m) { prend_couleur(m); };
  g1.on_click = [this] { clic_code(); };
}

// Also run by remise_a_zero() on the open form, so each step here must bear being repeated.
void multitari::load() {
  lus_ = m_switchi::Lus();
  etape([&] { gesecra::centre_premier_plan(*this); });
  etape([&] { X_CAIS_22::place_cadre_habillage(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  etape([&] { Picture1.set_picture(ressources().Picture1.picture()); });
  std::string alerte;
  // An opening that succeeds can still leave a warning, hence the second test. In both cases the
  // screen goes on loading.
  if (!modiutarffi::ouvre_tarifs_speciaux(&alerte) || !alerte.empty()) boite_message::message(alerte);
  for (const char* b : kBoutonsMultitari) etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });

  const std::string p = CAIS_INI::lit_parametre(kParametreMultitari);
  // The first two characters are read as a number: "1 " turns the module on, "0 " or an empty
  // parameter leaves it off. valide_codes() writes the first of them.
  coche(checki[0], txt::val(txt::left(p, 2)) != 0);
  const bool detail = m_switchi::lit_switch(kSwitchModeMultitari) != 0;
  coche(checki[1], !detail);
  coche(checki[2], detail);
  // Position 3 counted from 1 is the p[2] that valide_codes() writes; the two must move together.
  const bool fond = txt::val(txt::mid(p, 3, 2)) == 1;
  coche(checki[3], !fond);
  coche(checki[4], fond);
  // Column 0 shows the code; column 1 carries its colour as a number and is given no width by
  // adapt_tableau().
  g1.set_cols(2);
  g1.set_rows(nombre_codes);
  g1.set_fixed_rows(0);
  g1.set_fixed_cols(0);
  // Has to come after the check boxes are set and the grid has its rows: it colours the cells
  // according to checki[4] and fills all 50 lines.
  analyse_oui();
  g1.set_top_row(0);
  g1.set_col_alignment(0, ui::flexAlignCenterCenter);
  couleur_choisie_ = 0;
  set_mouse_pointer(ui::vbDefault);
}

void multitari::form_key_press(int& key_ascii) {
  if (key_ascii != ui::vbKeyEscape) return;
  key_ascii = 0;
  user_close();
}

void multitari::analyse_oui() {
  etape([&] {
    for (int i = 0; i < 5; ++i) oui[i].set_picture(ressources().oui[checki[i].value() == ui::vbChecked ? 1 : 0].picture());
  });
  adapt_tableau();
  affiche_touches();
}

void multitari::adapt_tableau() {
  const bool detail = mode_detail();
  // Both widths leave 285 units beside the visible column (2820 - 2535 and 1080 - 795). The wider
  // grid ends at 480 + 2820 = 3300, short of the texts that start at 3600.
  g1.set_width(detail ? 2820 : 1080);
  g1.set_col_width(0, detail ? 2535 : 795);
  g1.set_col_width(1, 0);
}

void multitari::colore(int r) {
  const bool fond = mode_couleur() == 1;
  // The colour comes from couleurs_, not from the grid, so a caller updates that entry first.
  const ui::Colour c = couleurs_[static_cast<size_t>(r)];
  g1.set_cell_back_colour(r, 0, fond ? c : kBlancMultitari);
  g1.set_cell_fore_colour(r, 0, fond ? ecriture_sur_fond(c) : ecriture_sur_blanc(c));
}

void multitari::affiche_touches() {
  recfile::File& f = modiutarffi::fichier_niveaux();
  for (int r = 0; r < nombre_codes; ++r) {
    // Record 1 is the file's header, which remise_a_zero() marks; row 0 is therefore record 2 and
    // row 49 is record 51. Reading and writing use the same r + 2.
    const enr_niveau_tarif n = enr_niveau_tarif::read(f, r + 2);
    couleurs_[static_cast<size_t>(r)] = n.couleur;
    g1.set_text_matrix(r, 1, std::to_string(n.couleur));
    colore(r);
    g1.set_text_matrix(r, 0, txt::trim(n.nom));
  }
}

// Option 0 toggles by itself. 1 and 2, then 3 and 4, behave as radio pairs: clicking one clears
// the other, and clicking the one already chosen changes nothing.
void multitari::option(int i) {
  switch (i) {
    case 0: coche(checki[0], checki[0].value() != ui::vbChecked); break;
    case 1:
    case 2:
      coche(checki[1], i == 1);
      coche(checki[2], i == 2);
      break;
    case 3:
    case 4:
      coche(checki[3], i == 3);
      coche(checki[4], i == 4);
      break;
    default: return;
  }
  analyse_oui();
}

void multitari::prend_couleur(const ui::MouseArgs& m) {
  // The up arrow means that the next click on the grid paints. A second click on the palette puts
  // the normal pointer back, and the next grid click edits the name instead.
  set_mouse_pointer(mouse_pointer() == ui::vbUpArrow ? ui::vbDefault : ui::vbUpArrow);
  const ui::Colour c = Picture1.point(m.x, m.y);
  // A point outside the picture gives -1, and the colour picked before is then kept.
  if (c != -1) couleur_choisie_ = c;
}

void multitari::clic_code() {
  const int r = g1.row();
  if (r < 0 || r >= nombre_codes) return;
  if (mouse_pointer() == ui::vbUpArrow) {
    set_mouse_pointer(ui::vbDefault);
    couleurs_[static_cast<size_t>(r)] = couleur_choisie_;
    colore(r);
    g1.set_text_matrix(r, 1, std::to_string(couleur_choisie_));
    // The colour is kept at once; the code stays as stored until "Valider".
    recfile::File& f = modiutarffi::fichier_niveaux();
    enr_niveau_tarif n = enr_niveau_tarif::read(f, r + 2);
    n.couleur = couleur_choisie_;
    if (!n.write(f, r + 2))
      boite_message::message("La couleur n'a pas pu être enregistrée dans " + std::string(modiutarffi::nom_niveaux) +
                             " : " + f.error());
    return;
  }
  boite_message::message("Entrez le code tarif (Max : 2 x 5  caractères ) ou mettez un espace pour effacer le code ?|" +
                             g1.text_matrix(r, 0),
                         129);
  // A cancelled prompt keeps the code; a blank answer erases it.
  if (g.msg_reponse == 2) return;
  // Cut or filled to exactly longueur_code characters. A single space becomes twelve blanks, which
  // valide_codes() trims to an empty name.
  g1.set_text_matrix(r, 0, txt::left(txt::pad_right(txt::trim(g.msg_texte), longueur_code), longueur_code));
}

void multitari::bouton(int i) {
  switch (i) {
    case 0: valide_codes(); break;
    case 1: remise_a_zero(); break;
    default: break;
  }
}

void multitari::valide_codes() {
  const bool module = checki[0].value() == ui::vbChecked;
  const int mode = mode_couleur();
  if (!CAIS_INI::leve_parametre(kParametreMultitari, [&](const std::string& actuel) {
        // Starts from the parameter as stored now, so the characters other than p[0] and p[2] are
        // kept. The padding guarantees that both positions exist even when the parameter was
        // empty.
        std::string p = txt::pad_right(actuel, 20);
        p[0] = module ? '1' : '0';
        p[2] = mode == 1 ? '1' : '0';
        return p;
      }))
    boite_message::message("Le paramètre des tarifs multiples n'a pas pu être enregistré.");
  // The mode goes into the switches first; enregistre_switchs() then saves them.
  lus_.ecrit_switch(kSwitchModeMultitari, mode_detail() ? 1 : 0);
  quarn100::enregistre_switchs();
  recfile::File& f = modiutarffi::fichier_niveaux();
  bool ecrit = true;
  for (int r = 0; r < nombre_codes; ++r) {
    enr_niveau_tarif n;
    n.nom = txt::trim(g1.text_matrix(r, 0));
    n.couleur = couleurs_[static_cast<size_t>(r)];
    // The write stands before the && so that a failed row does not stop the following ones from
    // being written.
    ecrit = n.write(f, r + 2) && ecrit;
  }
  if (!ecrit)
    boite_message::message("Les codes tarifs n'ont pas pu être enregistrés dans " + std::string(modiutarffi::nom_niveaux) +
                           " : " + f.error());
  f.close();
  set_mouse_pointer(ui::vbDefault);
  unload();
}

void multitari::remise_a_zero() {
  boite_message::message("Confirmez la remise à zero des codes tarifs ?, tapez 'OUI' pour confirmer.|NON", 129);
  // The answer must be exactly OUI; the NON given with the question, or a cancelled prompt, leaves
  // the file alone.
  if (g.msg_texte != "OUI") return;
  recfile::File& f = modiutarffi::fichier_niveaux();
  // Read before being written so that the header's other fields survive; the code records
  // themselves are not touched here.
  enr_niveau_tarif tete = enr_niveau_tarif::read(f, 1);
  tete.marque = "------";
  if (!tete.write(f, 1)) {
    boite_message::message("La remise à zéro des codes tarifs n'a pas pu être écrite : " + f.error());
    return;
  }
  // Closed so that load() goes through ouvre_tarifs_speciaux() again and shows what the file then
  // holds.
  f.close();
  load();
}
