/*
 * Drives the settings screen for currencies, decimals and the tax rate of the product families.
 * Loading reads the stored parameters into combos, options and a grid with one row per family;
 * edits to names and rates stay there until valide_configuration gathers them for devises_tva. The
 * fixed presets and the country panel meet in applique_pays, which applies one main rate and then
 * rereads the stored rates. The string marques_, with 'X' at the position of a family that has
 * sales, blocks presets, the switch to no tax and rate edits, so it must be read before the grid
 * is filled. Three panels share the window with the main screen, and montre_panneau swaps them in
 * and out.
 */
#include "till/toolbox/Form16.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAIS_INI_fichiers.h"
#include "common/dialogs/doubleoui.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/framework/timerr_clic.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAIS_INI.h"
#include "common/users/CAISSE_images.h"
#include "platform/sys/sys.h"
#include "till/toolbox/devises_tva.h"

namespace {

using ui::ControlDef;
using ui::Kind;
using etapes::etape;
using boite_message::message;
namespace dt = devises_tva;

constexpr ui::FontDef texte = {"Arial", 9.75, true};
constexpr ui::FontDef titre = {"Arial", 12, true};
constexpr ui::FontDef courier = {"Courier New", 9.75, true};
// The styles whose names end in "cache" or "cachee" start a control hidden. Panel controls wait in
// that state for montre_panneau; the buttons of the main screen also start hidden and are shown by
// load.
constexpr ui::Style cache{.visible = false};
constexpr ui::Style enveloppe{.transparent = true, .word_wrap = true};
constexpr ui::Style enveloppe_cachee{.visible = false, .transparent = true, .word_wrap = true};
constexpr ui::Style encadre{.border_style = 1};
constexpr ui::Style encadre_cache{.visible = false, .border_style = 1};
constexpr ui::Style avis{.fore = ui::rgb(192, 0, 0), .transparent = true, .word_wrap = true};
constexpr ui::Style face{.stretch = true};
constexpr ui::Style face_cachee{.visible = false, .stretch = true};
constexpr ui::Style legende{.alignment = ui::vbCenter, .transparent = true};
constexpr ui::Style legende_cachee{.visible = false, .alignment = ui::vbCenter, .transparent = true};
constexpr ui::Style option_cachee{.visible = false};
// A panel hides the screen under it; its frame is the title band at its top.
constexpr ui::Style fond_panneau{.visible = false, .fill_colour = ui::colour_button_face,
                                 .border_colour = ui::colour_button_face};

// This sentence labels the grid, and the same label is the double-click target that runs exporte.
constexpr const char* instruction_export =
    "3 ) Modifiez les noms des familles et les taux de TVA en cliquant sur la colonne 'Famille'.";

// Static texts: index 0-19 main screen, 20-29 country panel, 30-39 "Configuration spécifique".
constexpr int t_code_taxe = 8;
// Index in Label3 of the heading above the family grid; the double-click handler compares against
// it, so renumbering the label in the table means changing this too.
constexpr int t_export = 10;

// One button is three controls sharing index i: the face, its picture and its caption, placed at
// fixed offsets from (x, y). The last ControlDef closes without a comma, so the macro is used like
// one ordinary table entry.
#define BOUTON(i, x, y, st, st_li)                                                                       \
  ControlDef{"bt_prog", i, Kind::image, x, y, 1095, 1095, "", {}, "", st},                               \
      ControlDef{"im_prog", i, Kind::image, (x) + 300, (y) + 90, 495, 495, "", {}, "", st}, ControlDef { \
    "li_prog", i, Kind::label, (x) + 30, (y) + 690, 1035, 255, "", texte, "", st_li                      \
  }

// Control names and indexes here are what the handlers and the panel lists rely on. Shape3,
// Picture2 and bt_coul appear with index 0 alone: it serves as the starting element, and further
// ones are created at run time by construit_pays and load. Label23 and Label28 stay hidden and
// hold state: the chosen country number, and "OK" once the country grid is built.
constexpr auto controles16 = std::to_array<ControlDef>({
    // Main screen, left: presets and currencies.
    {"Label3", 0, Kind::label, 240, 180, 7200, 720,
     "1 ) Cliquez sur le pays choisi et saisissez votre taux de TVA principal, ensuite adaptez les taux de chaque "
     "famille si vous gérez plusieurs taux de TVA",
     texte, "", enveloppe},
    {"Label3", 1, Kind::label, 240, 960, 6480, 720,
     "Cliquez sur le drapeau de votre pays, Les taxes seront créées par défaut pour les familles d'articles mais vous "
     "pouvrrez les modifier individuellement famille par famille.",
     {"Arial", 8.25}, "", enveloppe},
    {"Image202", 0, Kind::image, 6840, 1020, 600, 600, "", {}, "", face},
    {"Command1", 0, Kind::button, 240, 1740, 6480, 420, "Taxes Françaises par défaut (20 %, 5,5 % ou 10 %)", texte},
    {"Command1", 1, Kind::button, 240, 2220, 6480, 420, "Taxes pour la Belgique  (TVA : 21 % ou 6 %)", texte},
    {"Command1", 2, Kind::button, 240, 2700, 6480, 420, "Taxes pour le luxembourg  (TVA 15 % ou 6 %)", texte},
    {"Command1", 3, Kind::button, 240, 3180, 6480, 420, "Taxes pour la Suisse  (TVA 7.6 % ou 2.4 %)", texte},
    {"Command2", 0, Kind::button, 240, 3660, 6480, 420, "Autres pays Francophones (Afrique,...)", texte},
    {"Label3", 2, Kind::label, 240, 4140, 7200, 480,
     "Si votre pays ne figure pas en 'préréglage' vous pouvez adapter vos devises et taux de Taxes en cliquant sur les "
     "zones.",
     {"Arial", 8.25}, "", enveloppe},
    {"Label3", 3, Kind::label, 240, 4680, 7200, 300, "2 ) Modifiez les symboles des devises ", texte, "", enveloppe},
    {"Label3", 4, Kind::label, 240, 5040, 3960, 345, " Symbole devise principale (1 car)", texte, "", enveloppe},
    {"Combo1", 0, Kind::combo_box, 4320, 5040, 1800, 345, "", texte},
    {"Label3", 5, Kind::label, 240, 5440, 3960, 345, " Symbole devise principale (3 car)", texte, "", enveloppe},
    {"Combo2", 0, Kind::combo_box, 4320, 5440, 1800, 345, "", texte},
    {"Label3", 6, Kind::label, 240, 5840, 3960, 345, " Nom de la Taxe (par défaut Tva)", texte, "", enveloppe},
    {"Label7", 0, Kind::label, 4320, 5840, 1800, 345, "", texte, "", encadre},
    {"Label3", 7, Kind::label, 240, 6240, 3960, 345, "Nom du Code Taxe", texte, "", enveloppe},
    {"Text3", 0, Kind::text_box, 4320, 6240, 1800, 345, "", texte},
    {"Label3", 8, Kind::label, 6240, 6240, 1200, 345, "Code Taxe", texte, "", enveloppe},
    {"Label3", 9, Kind::label, 240, 6640, 3960, 345, "Nb de décimales", texte, "", enveloppe},
    {"Label32", 0, Kind::label, 4320, 6640, 1800, 345, "", texte, "", encadre},
    {"Option2", 0, Kind::option_button, 240, 7140, 3840, 345, "2 décimales         0.00", texte},
    {"Option2", 1, Kind::option_button, 240, 7530, 3840, 345, "3 décimales       0.000", texte},
    {"Option2", 2, Kind::option_button, 240, 7920, 3840, 345, "Sans décimales        0 ", texte},
    BOUTON(7, 4320, 7140, face_cachee, legende_cachee),
    {"Label3", 11, Kind::label, 240, 8400, 7200, 1200,
     "IMPORTANT : Les taux de TVA des familles sont donnés à titre d'exemple, vérifiez avec votre expert comptable les "
     "taux applicables à votre activité. Vous ne pourrez plus les modifier une fois  que vous aurez commencé votre "
     "activité en réel.",
     texte, "", avis},
    // Main screen, right: the families.
    {"Label3", 10, Kind::label, 7680, 180, 7440, 480, instruction_export, texte, "", enveloppe},
    {"g1", 0, Kind::grid, 7680, 720, 7440, 6720, "", {"Arial", 9.75}},
    {"Label22", 0, Kind::label, 7680, 7560, 3600, 300, "....:....:....:....:", courier, "", {.transparent = true}},
    {"mini_bloc", 0, Kind::image, 7680, 8010, 240, 240, "", {}, "", face},
    {"Label3", 12, Kind::label, 8040, 7920, 7080, 600,
     "Indique que des ventes ont été enregistrées dans cette famille, vous ne pouvez donc plus modifier le taux de TVA",
     {"Arial", 8.25}, "", enveloppe},
    // Main screen, bottom bar.
    BOUTON(5, 240, 9720, face_cachee, legende_cachee),
    {"Label3", 13, Kind::label, 1440, 9960, 5760, 600, "Autres options. (2ème devise, Infos auto- entrepreneur)", texte,
     "", enveloppe},
    BOUTON(1, 7680, 9720, face_cachee, legende_cachee),
    {"Label3", 14, Kind::label, 8880, 9960, 4920, 600,
     "Recopier les libellés des familles sur la sélection des touches rapides ", texte, "", enveloppe},
    BOUTON(0, 14040, 9720, face_cachee, legende_cachee),
    {"souris_clic", 0, Kind::image, -500, -500, 600, 600, "", {}, "", face},

    // Country panel, over the whole screen.
    {"fond", 0, Kind::shape, 0, 0, 15360, 11070, "", {}, "", fond_panneau},
    {"Frame1", 0, Kind::frame, 0, 0, 15360, 480, "Autres pays Francophones système de taxes compatibles", titre, "",
     cache},
    {"Picture1", 0, Kind::picture_box, 0, 0, 8400, 5400, "", {}, "", cache},
    {"Label3", 20, Kind::label, 240, 600, 14880, 600,
     "Cliquez sur le pays choisi et validez. Vous pourrez modifier la taxe principale et les codes de monnaie dans "
     "l'écran suivant si vous le souhaitez.",
     texte, "", enveloppe_cachee},
    {"Shape3", 0, Kind::shape, 200, 1800, 1040, 540, "", {}, "", {.visible = false, .fill_colour = ui::rgb(255, 255, 255)}},
    {"Picture2", 0, Kind::picture_box, 420, 1860, 600, 420, "", {}, "", cache},
    {"g5", 0, Kind::grid, 1440, 1800, 8400, 7260, "", {"Arial", 9.75}, "", cache},
    {"Label3", 21, Kind::label, 10200, 1800, 4800, 345, "Pays Sélectionné", texte, "", enveloppe_cachee},
    {"Label25", 0, Kind::label, 10200, 2220, 4800, 420, "", titre, "", encadre_cache},
    {"Label23", 0, Kind::label, 10200, 2760, 600, 300, "0", {}, "", cache},
    {"Label28", 0, Kind::label, 10920, 2760, 600, 300, "", {}, "", cache},
    {"Label3", 22, Kind::label, 10200, 3240, 2400, 345, "Nb de décimales", texte, "", enveloppe_cachee},
    {"Label34", 0, Kind::label, 12720, 3240, 1200, 345, "", texte, "", encadre_cache},
    {"Option3", 0, Kind::option_button, 10200, 3720, 3720, 345, "2 décimales         0.00", texte, "", option_cachee},
    {"Option3", 1, Kind::option_button, 10200, 4110, 3720, 345, "3 décimales       0.000", texte, "", option_cachee},
    {"Option3", 2, Kind::option_button, 10200, 4500, 3720, 345, "Sans décimales        0 ", texte, "", option_cachee},
    BOUTON(8, 14040, 3720, face_cachee, legende_cachee),
    BOUTON(3, 10200, 6000, face_cachee, legende_cachee),
    {"Label3", 23, Kind::label, 11400, 6240, 3720, 600, "Valider le pays sélectionné ci-dessus", texte, "",
     enveloppe_cachee},
    BOUTON(4, 10200, 7440, face_cachee, legende_cachee),
    {"Label3", 24, Kind::label, 11400, 7680, 3720, 600, "Annuler et choisir un autre pays Européen ", texte, "",
     enveloppe_cachee},

    // Colour panel.
    {"fond", 2, Kind::shape, 0, 0, 2400, 6720, "", {}, "", fond_panneau},
    {"Frame2", 0, Kind::frame, 0, 0, 2400, 480, "Couleur", titre, "", cache},
    {"bt_coul", 0, Kind::image, 600, 480, 1200, 420, "", {}, "", face_cachee},
    BOUTON(2, 600, 5460, face_cachee, legende_cachee),

    // "Configuration spécifique" panel.
    {"fond", 1, Kind::shape, 0, 0, 15360, 11070, "", {}, "", fond_panneau},
    {"Frame3", 0, Kind::frame, 0, 0, 15360, 480, "Configuration spécifique", titre, "", cache},
    {"Label3", 30, Kind::label, 720, 1200, 4200, 345, " Symbole devise secondaire (1 car)", texte, "", enveloppe_cachee},
    {"Combo3", 0, Kind::combo_box, 5040, 1200, 1800, 345, "", texte, "", cache},
    {"Label3", 31, Kind::label, 720, 1680, 4200, 345, " Symbole devise secondaire (3 car)", texte, "", enveloppe_cachee},
    {"Combo4", 0, Kind::combo_box, 5040, 1680, 1800, 345, "", texte, "", cache},
    {"Label3", 32, Kind::label, 720, 2160, 4200, 345, " Cofficient multiplicateur", texte, "", enveloppe_cachee},
    {"Text1", 0, Kind::text_box, 5040, 2160, 1800, 345, "", texte, "", cache},
    {"oui", 0, Kind::image, 720, 2760, 1125, 300, "", {}, "", face_cachee},
    {"Label3", 33, Kind::label, 1965, 2760, 4800, 345, " Afficher la deuxième devise", texte, "", enveloppe_cachee},
    {"Check1", 0, Kind::check_box, 720, 3240, 4800, 345, " Ne pas afficher de deuxième devise", texte, "", cache},
    {"Label3", 34, Kind::label, 720, 4200, 4200, 345, "Factures Sans TVA ", titre, "", enveloppe_cachee},
    {"Label3", 35, Kind::label, 720, 4680, 7200, 600,
     "Si vous etes auto -entrepreneur ou que vous ne facturez pas de TVA, cliquez sur ce bouton -->", texte, "",
     enveloppe_cachee},
    {"Label20", 0, Kind::label, 8040, 4680, 1440, 600, "", texte, "", encadre_cache},
    {"Image1", 0, Kind::image, 8200, 4830, 1125, 300, "", {}, "", face_cachee},
    BOUTON(6, 14040, 9720, face_cachee, legende_cachee),

    {"Timer1", 0, Kind::timer, 0, 0, 0, 0},
    {"Timer2", 0, Kind::timer, 0, 0, 0, 0},
    {"Timer3", 0, Kind::timer, 0, 0, 0, 0},
    {"Timer_clic", 0, Kind::timer, 0, 0, 0, 0},
});

#undef BOUTON

// Entry i must describe button i, because load picks entries by position when it hides buttons.
// The leading number repeats that index.
constexpr const char* boutons[] = {"000:124:Valider", "001:109:Recopier", "002:108:Fin",      "003:124:Valider",
                                   "004:129:Annuler", "005:146:Spécific", "006:108:Fin",      "007:003:Nb Déc.",
                                   "008:003:Nb Déc."};
// Buttons left visible on the main screen once load has finished; 2, 3, 4, 6 and 8 belong to
// panels and are hidden until their panel opens.
constexpr int boutons_principaux[] = {0, 1, 5, 7};

constexpr ui::Colour couleur_selection = 0x00C0E0FF;
constexpr ui::Colour blanc = ui::rgb(255, 255, 255);

// The flag rows of the country panel.
constexpr int haut_pays = 1800, pas_pays = 600;

std::string lit(int n) { return CAIS_INI::lit_parametre(n); }

// A message box answer: the typed text when validated, "" when cancelled.
std::string demande(const std::string& question, int mode = 129) {
  // The reply comes back through the globals msg_reponse and msg_texte, so the text must be taken
  // before another message box runs. Validating an empty text and cancelling both give "", and
  // callers can't tell them apart.
  message(question, mode);
  return g.msg_reponse == 6 ? g.msg_texte : std::string();
}

bool oui_non(const std::string& question) {
  // Mode 4 asks yes or no; a reply other than 6 counts as no, closing the box included.
  message(question, 4);
  return g.msg_reponse == 6;
}

bool double_confirmation(const std::string& question) {
  // g.msg_texte works in both directions: it carries the question into the dialog and holds the
  // answer when show_modal returns. Anything but exactly "OUI" is a refusal.
  g.msg_texte = question;
  ui::the<doubleoui>().show_modal();
  return g.msg_texte == "OUI";
}

void liste(ui::ComboBox& c, std::initializer_list<const char*> items) {
  // Emptying the list first keeps entries from doubling when the form is loaded again.
  c.clear();
  for (const char* i : items) c.add_item(i);
}

// A plain flag: vertical or horizontal bands of colours.
void bandes(pic::Picture& p, int x, int y, std::initializer_list<pic::Colour> couleurs, bool verticales) {
  // The band edges are computed from the whole size, not by adding a rounded width, so the bands
  // leave no gap and end exactly at 40 or 28. With three vertical bands the edges are 0, 13, 26
  // and 40, giving widths 13, 13 and 14; with five horizontal ones the heights are 5, 6, 5, 6 and
  // 6.
  const int n = static_cast<int>(couleurs.size());
  int k = 0;
  for (pic::Colour c : couleurs) {
    if (verticales) p.rectangle(x + 40 * k / n, y, 40 * (k + 1) / n - 40 * k / n, 28, c, true);
    else p.rectangle(x, y + 28 * k / n, 40, 28 * (k + 1) / n - 28 * k / n, c, true);
    ++k;
  }
}

void etoile(pic::Picture& p, int cx, int cy, int r, pic::Colour c) {
  // Five points joined every second one, filled by its centre disc.
  constexpr double pi = 3.14159265358979;
  int px[5], py[5];
  // Point 0 is at the top, the next ones follow clockwise 72 degrees apart, and the casts cut
  // towards zero. With r = 8, point 1 lies at (cx + 7, cy - 2).
  for (int k = 0; k < 5; ++k) {
    px[k] = cx + static_cast<int>(r * std::sin(2 * pi * k / 5));
    py[k] = cy - static_cast<int>(r * std::cos(2 * pi * k / 5));
  }
  for (int k = 0; k < 5; ++k) p.line(px[k], py[k], px[(k + 2) % 5], py[(k + 2) % 5], c, 2);
  // The disc fills the middle that the five strokes leave open; max keeps a radius of at least 1
  // for very small stars. For r = 5 the radius is 1, for r = 8 it is 2.
  p.circle(cx, cy, std::max(1, r / 3), c, true);
}

}  // namespace

// Draws the strip of eleven flags that construit_pays cuts up, used when load finds no strip file.
// Position and size of the flags must match the reading side: 40 by 28 pixels, left edge at 511,
// one flag every 32 pixels.
pic::Picture bande_drapeaux() {
  constexpr pic::Colour rouge = pic::rgb(206, 17, 38), vert = pic::rgb(0, 133, 63), jaune = pic::rgb(252, 209, 22),
                        orange = pic::rgb(247, 127, 0), bleu = pic::rgb(58, 117, 196), blanc_ = pic::rgb(255, 255, 255);
  pic::Picture p(560, 360, blanc_);
  // Top of flag n, counted from 1: 9 for the first and 329 for the eleventh, which ends at 357 and
  // so fits the strip's height of 360.
  auto y = [](int n) { return 32 * n - 23; };
  constexpr int x = 511;
  // Tunisia: red, white disc, red crescent.
  p.rectangle(x, y(1), 40, 28, rouge, true);
  // The order of the discs makes the crescent: a red disc of 5 on the white one of 8, then a white
  // disc of 4 moved 2 pixels to the right, which leaves red mainly on the left.
  p.circle(x + 20, y(1) + 14, 8, blanc_, true);
  p.circle(x + 20, y(1) + 14, 5, rouge, true);
  p.circle(x + 22, y(1) + 14, 4, blanc_, true);
  // Algeria: green and white halves, red crescent.
  bandes(p, x, y(2), {vert, blanc_}, true);
  p.circle(x + 20, y(2) + 14, 7, rouge, true);
  p.circle(x + 22, y(2) + 14, 6, blanc_, true);
  // Morocco: red with a green star.
  p.rectangle(x, y(3), 40, 28, rouge, true);
  etoile(p, x + 20, y(3) + 14, 8, vert);
  // Senegal: green, yellow, red with a green star.
  bandes(p, x, y(4), {vert, jaune, rouge}, true);
  etoile(p, x + 20, y(4) + 14, 5, vert);
  // Guinea: red, yellow, green.
  bandes(p, x, y(5), {rouge, jaune, vert}, true);
  // Ivory Coast: orange, white, green.
  bandes(p, x, y(6), {orange, blanc_, vert}, true);
  // Togo: green and yellow stripes, red canton with a white star.
  bandes(p, x, y(7), {vert, jaune, vert, jaune, vert}, false);
  p.rectangle(x, y(7), 17, 17, rouge, true);
  etoile(p, x + 8, y(7) + 8, 5, blanc_);
  // Cameroon: green, red, yellow with a yellow star.
  bandes(p, x, y(8), {vert, rouge, jaune}, true);
  etoile(p, x + 20, y(8) + 14, 5, jaune);
  // Gabon: green, yellow, blue.
  bandes(p, x, y(9), {vert, jaune, bleu}, false);
  // Madagascar: white hoist, red over green.
  bandes(p, x, y(10), {rouge, vert}, false);
  // Drawn after the two full-width bands, so that it covers their left 13 pixels.
  p.rectangle(x, y(10), 13, 28, blanc_, true);
  // Mali: green, yellow, red.
  bandes(p, x, y(11), {vert, jaune, rouge}, true);
  return p;
}

// Creates the controls from the table first, then attaches the handlers to them. Values are left
// to load, which fills the screen from the parameters.
Form16::Form16() : ui::Form("Form16") {
  apply(controles16);
  Option3.each([](ui::OptionButton& o) { o.set_container("Frame1"); });
  // Face, picture and caption of a button lie over one another, so all three send their index to
  // the same dispatcher and the click works wherever it lands.
  bt_prog.on_click = [this](int i) { bouton(i); };
  im_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  Command1.on_click = [this](int k) { preset_europe(k); };
  Command2.on_click = [this] {
    ouvre_pays();
  };
  g1.on_click = [this] { edite_famille(g1.row(), g1.col()); };
  // Row 0 holds the headings and selects nothing.
  g5.on_click = [this] {
    if (g5.row() >= 1) sel_pays(g5.row());
  };
  // The index of a flag picture is its row in the country grid, so a click on the flag selects the
  // same country as a click on the row.
  Picture2.on_click = [this](int n) {
    if (n >= 1) sel_pays(n);
  };
  Label7.on_click = [this] { change_code_taxe(); };
  Label20.on_click = [this] { bascule_sans_tva(); };
  Image1.on_click = [this](int) { bascule_sans_tva(); };
  Label3.on_dbl_click = [this](int i) {
    if (i == t_export) exporte();
  };
  // The tick box itself is in no panel list and stays hidden; it keeps the value, while this
  // picture shows it and takes the click.
  oui.on_click = [this](int) {
    Check1[0].set_value(Check1[0].value() ? 0 : 1);
    affiche_oui();
  };
  bt_coul.on_click = [this](int n) { choisit_couleur(n); };
  // Leaving the field parses what was typed and writes it back with 5 decimals, so the coefficient
  // later read by valide_configuration has one form.
  Text1.on_lost_focus = [this] { Text1.set_text(money::text(txt::valeur_saisie(Text1.text()), 5)); };
  // A single shot: the interval is set to 0 before the panel opens, otherwise the tick would come
  // back and open it again.
  Timer1.on_timer = [this] {
    Timer1.set_interval(0);
    ouvre_pays();
  };
  // Also a single shot. The word "NONO" tells preset_europe to skip its two questions and apply
  // 20.00 straight away.
  Timer2.on_timer = [this] {
    Timer2.set_interval(0);
    g.texte_travail = "NONO";
    preset_europe(dt::preset_france);
  };
  Timer3.on_timer = [this] {
    // The flag picture blinks on the main screen alone. While a full-size panel is open
    // sous_panneau_ is not empty, and toggling here would make the picture appear over the panel.
    if (Timer3.interval() != 0 && sous_panneau_.empty()) Image202.set_visible(!Image202.visible());
  };
  Timer_clic.on_timer = [this] { souris_clic.set_visible(!souris_clic.visible()); };
}

// The order matters: the tax name, the colour and loyalty strings, the sales marks and the small
// block picture must be ready before remplit_grille uses them. The wizard's changes come after the
// ordinary button captions, since they replace one of them.
void Form16::load() {
  set_caption("Configuration des Monnaies et des taux de TVA");
  // A list left over from an earlier showing would make montre_panneau believe a panel is open: it
  // would hide nothing, and the picture would not blink.
  sous_panneau_.clear();
  ligne_couleur_ = 1;
  etape([] { g.couleurs_familles = lit(dt::p_couleurs); });
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  etape([&] {
    // The tag at the start of the parameter is enough to turn the no-tax mode on; text after it
    // does not matter here.
    g.sans_tva = txt::starts_with(lit(dt::p_sans_tva), CAIS_INI::tag_notva);
    affiche_sans_tva();
  });
  etape([&] {
    pic::Picture bande;
    // A shop's own strip in the program folder wins over ours.
    if (!bande.load(recfile::resolve(fichier_programme("kq_img_120.gif")))) bande = bande_drapeaux();
    Picture1.set_picture(bande);
  });
  etape([&] { Image202.set_picture(images::charge_image("kq_img_057.gif")); });
  etape([&] { mini_bloc.set_picture(ressources().mini_bloc.picture()); });
  // With no stored string every family counts for loyalty: the grid shows "Non" for an 'N' and
  // "Oui" for anything else.
  if (txt::trim(g.fidelite_familles).empty()) g.fidelite_familles = std::string(21, 'O');
  etape([&] {
    // At most 3 characters are kept, then padded with three blanks. A blank parameter gives blanks
    // alone, which the next test turns into "Tva".
    g.libelle_taxe = txt::left(txt::trim(lit(dt::p_code_taxe)), 3) + "   ";
    if (txt::trim(g.libelle_taxe).empty()) g.libelle_taxe = "Tva";
    Label7.set_caption(g.libelle_taxe);
  });
  for (const char* b : boutons) etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  // Hides the buttons that the previous loop has just prepared but that belong to a panel;
  // montre_panneau will show them with their captions already in place.
  for (int i = 0; i <= 8; ++i)
    if (std::find(std::begin(boutons_principaux), std::end(boutons_principaux), i) == std::end(boutons_principaux))
      etape([&] { bouton_prog::cache_bouton_prog(*this, boutons[i]); });
  etape([&] {
    liste(Combo1, {"€", "F", "$", "£"});
    liste(Combo3, {"€", "F", "$", "£"});
    liste(Combo2, {"EUR", "FF", "FB", "FCH", "USD", "CAN"});
    liste(Combo4, {"EUR", "FF", "FB", "FCH", "USD", "CAN"});
    // The useful part of these four parameters starts at the 4th character: 1 character for a
    // symbol, 3 for a code.
    Combo1.set_text(txt::mid(lit(dt::p_symbole), 4, 1));
    Combo2.set_text(txt::mid(lit(dt::p_code), 4, 3));
    Combo3.set_text(txt::mid(lit(dt::p_symbole_2), 4, 1));
    Combo4.set_text(txt::mid(lit(dt::p_code_2), 4, 3));
  });
  etape([&] {
    Text1.set_text(money::text(g.taux_devise_2, 5));
    Text3.set_text(txt::trim(lit(dt::p_nom_taxe)));
  });
  // The stored number is the reverse of the box: a value read as 0 ticks it, another value leaves
  // it clear.
  etape([&] { Check1[0].set_value(txt::val(lit(dt::p_deuxieme_devise)) != 0 ? 0 : 1); });
  // Reads which families already have sales, with the hourglass shown meanwhile and the former
  // pointer put back afterwards. Label22 shows the marks as they are, one character per family.
  etape([&] {
    const int pointeur = mouse_pointer();
    set_mouse_pointer(ui::vbHourglass);
    marques_ = dt::marques_ventes();
    Label22.set_caption(marques_);
    set_mouse_pointer(pointeur);
  });
  etape([&] { remplit_grille(); });
  etape([&] {
    for (int n = 0; n <= 9; ++n) {
      // Button 0 comes from the table and the others are created on first use; the exists test
      // avoids creating them twice. Spaced by 500, the tenth starts at 480 + 4500 = 4980 and ends
      // at 5400, just above the panel's close button at 5460.
      ui::Image& b = bt_coul.exists(n) ? bt_coul[n] : bt_coul.load(n);
      b.move(bt_coul[0].left(), bt_coul[0].top() + 500 * n);
      b.set_picture(pic::Picture(40, 14, CAISSE::couleur_palette(n)));
    }
  });
  etape([&] {
    // The first option is set beforehand, so that one is chosen even if reading the stored format
    // fails. test_decimales then copies the choice into g.format_montant, which means that opening
    // the screen also refreshes that global.
    Option2[0].set_value(true);
    const int option = dt::option_record_4(lit(dt::p_format_montant));
    Option2[option].set_value(true);
    test_decimales();
  });
  // In the first-run wizard (-1) button 0 reads "Suite" instead of "Valider", and the blinking
  // click marker is shown on it.
  if (g.assistant_en_cours == -1) {
    etape([&] { bouton_prog::affiche_bouton_prog(*this, "000:128:Suite"); });
    etape([&] { timerr_clic::montre_clic(*this, "0"); });
  }
  affiche_oui();
  // The two timers exclude each other: the country panel comes first, and the French preset is
  // applied by itself only in the wizard when no currency symbol is stored yet. Going through a
  // timer lets load finish before either one starts.
  if (g.code_edition == 50) {
    Timer1.set_interval(300);
  } else if (g.assistant_en_cours == -1 && txt::trim(Combo1.text()).empty()) {
    Timer2.set_interval(300);
  }
  if (g.assistant_en_cours == -1)
    message(
        "Vérifiez bien les taux de tva des différentes familles avant de commencer a travailler en réel, vous ne "
        "pourrez plus modifier la tva des familles déja utilisée dans les écritures !");
  Timer3.set_interval(1000);
}

void Form16::remplit_grille() {
  g1.set_rows(dt::nb_familles + 1);
  g1.set_cols(5);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(1);
  // The other columns first; the name takes what is left inside the grid's border.
  constexpr int autres = 400 + 1000 + 800 + 1000;
  // With a grid 7440 wide the name column gets 7440 - 3200 - 90 = 4150.
  const int largeurs[] = {400, g1.width() - autres - 90, 1000, 800, 1000};
  const int alignements[] = {ui::vbCenter, ui::vbLeftJustify, ui::vbRightJustify, ui::vbCenter, ui::vbCenter};
  for (int c = 0; c < 5; ++c) {
    g1.set_col_width(c, largeurs[c]);
    g1.set_col_alignment(c, alignements[c]);
  }
  for (int r = 0; r <= dt::nb_familles; ++r) g1.set_row_height(r, 315);
  const char* entetes[] = {"", "Famille", nullptr, "Fidélité", ""};
  for (int c = 0; c < 5; ++c) {
    // The null entry marks the column whose heading depends on the tax name, so g.libelle_taxe
    // must be set by now.
    g1.set_text_matrix(0, c, entetes[c] ? entetes[c] : ("Taux " + g.libelle_taxe).c_str());
    g1.set_cell_alignment(0, c, ui::vbCenter);
    if (c >= 1 && c <= 3) {
      ui::Font f = g1.font();
      f.size = 10;
      g1.set_cell_font(0, c, f);
    }
  }
  const pic::Picture bloc = mini_bloc.picture();
  for (int r = 1; r <= dt::nb_familles; ++r) {
    const int i = r - 1;
    g1.set_text_matrix(r, 0, std::string(1, static_cast<char>('A' + i)));
    // Names and rates are stored under consecutive parameter numbers, so family i (0 for 'A') is
    // found at p_noms + i and p_taux + i, and shown in grid row i + 1.
    g1.set_text_matrix(r, 1, txt::trim(lit(dt::p_noms + i)));
    // A family with sales shows the block at the right of its cell, clear of its name.
    if (i < static_cast<int>(marques_.size()) && marques_[i] == 'X') {
      g1.set_cell_picture(r, 1, bloc);
      g1.set_cell_picture_alignment(r, 1, ui::flexAlignRightCenter);
    }
    // The stored text is turned into a number and written again, so the column has one format
    // whatever the parameter looks like.
    g1.set_text_matrix(r, 2, dt::texte_taux(txt::val(lit(dt::p_taux + i))));
    g1.set_text_matrix(r, 3, txt::mid(g.fidelite_familles, r, 1) == "N" ? "Non" : "Oui");
    // Character r of the string is the palette number of row r, a single digit; where the string
    // is too short the value is 0 and the first palette colour is used.
    g1.set_cell_back_colour(r, 4, CAISSE::couleur_palette(static_cast<int>(txt::val(txt::mid(g.couleurs_familles, r, 1)))));
  }
}

void Form16::affiche_oui() {
  Check1.each([&](ui::CheckBox& c) {
    if (oui.exists(c.index())) oui[c.index()].set_picture(ressources().oui[c.value() ? 1 : 0].picture());
  });
}

void Form16::affiche_sans_tva() { Image1[0].set_picture(ressources().oui[g.sans_tva ? 1 : 0].picture()); }

// Lists the controls of the country panel. The background must come first: montre_panneau takes
// the panel's width from it and raises the controls in list order.
std::vector<ui::Control*> Form16::panneau_pays() {
  std::vector<ui::Control*> c = {&fond[0], &Frame1, &Label3[20], &g5, &Label3[21], &Label25, &Label3[22], &Label34,
                                 &Label3[23], &Label3[24]};
  for (int k = 0; k <= 2; ++k) c.push_back(&Option3[k]);
  // These elements do not exist until construit_pays has run, and this list is also asked for
  // before that, when another full-size panel opens. Element 0 is left out, so it stays hidden.
  for (int n = 1; n <= 11; ++n) {
    if (Shape3.exists(n)) c.push_back(&Shape3[n]);
    if (Picture2.exists(n)) c.push_back(&Picture2[n]);
  }
  for (int i : {3, 4, 8}) {
    c.push_back(&bt_prog[i]);
    c.push_back(&im_prog[i]);
    c.push_back(&li_prog[i]);
  }
  return c;
}

// The background is 2400 wide, so montre_panneau treats this one as a small panel laid over the
// main screen, which stays visible.
std::vector<ui::Control*> Form16::panneau_couleur() {
  std::vector<ui::Control*> c = {&fond[2], &Frame2, &bt_prog[2], &im_prog[2], &li_prog[2]};
  bt_coul.each([&](ui::Image& b) { c.push_back(&b); });
  return c;
}

// Check1 is left out on purpose of the list's use: its value is seen through the "oui" picture.
// The background comes first here too.
std::vector<ui::Control*> Form16::panneau_specifique() {
  std::vector<ui::Control*> c = {&fond[1], &Frame3, &Combo3, &Combo4, &Text1, &oui[0], &Label20, &Image1[0],
                                 &bt_prog[6], &im_prog[6], &li_prog[6]};
  for (int k = 30; k <= 35; ++k) c.push_back(&Label3[k]);
  return c;
}

// Shows or hides a panel given as a list whose first control is its background. For a full-size
// panel it also puts the visible main-screen controls away in sous_panneau_, and on closing makes
// exactly those visible again.
void Form16::montre_panneau(const std::vector<ui::Control*>& panneau, bool visible) {
  // A panel over the whole screen takes the screen's place: the controls under it are hidden
  // while it shows, then shown again as they were.
  if (panneau.front()->width() >= width()) {
    // The controls are put away once: a second showing before a closing leaves the list as it is,
    // otherwise the controls to bring back would be lost.
    if (visible && sous_panneau_.empty()) {
      // The controls of the three panels are kept out of the list, because closing the full-size
      // panel would otherwise make them visible on the main screen.
      std::vector<ui::Control*> tous = panneau_pays();
      for (const auto& autre : {panneau_couleur(), panneau_specifique()}) tous.insert(tous.end(), autre.begin(), autre.end());
      for (ui::Control* c : controls())
        if (c->visible() && c->kind() != ui::Kind::timer && std::find(tous.begin(), tous.end(), c) == tous.end()) {
          sous_panneau_.push_back(c);
          c->set_visible(false);
        }
    } else if (!visible) {
      for (ui::Control* c : sous_panneau_) c->set_visible(true);
      sous_panneau_.clear();
    }
  }
  // zorder(0) brings a control to the front, so the background, raised first, ends up behind the
  // rest of its panel.
  for (ui::Control* c : panneau) {
    c->set_visible(visible);
    if (visible) c->zorder(0);
  }
}

// Single entry for the program buttons, by index. Buttons 7 and 8 do the same thing, one on the
// main screen and one on the country panel.
void Form16::bouton(int i) {
  switch (i) {
    case 0: valide_configuration(); break;
    case 1: recopie_familles(); break;
    case 2: montre_panneau(panneau_couleur(), false); break;
    case 3: valide_pays(); break;
    case 4: annule_pays(); break;
    case 5: montre_panneau(panneau_specifique(), true); break;
    case 6: montre_panneau(panneau_specifique(), false); break;
    case 7:
    case 8: modif_decim(); break;
    default: break;
  }
}

// Returns -1, after telling the user, when sales exist and the rates can't be assigned in bulk,
// and 0 when the caller may go on.
int Form16::test_xx() {
  if (!dt::a_des_ventes(marques_)) return 0;
  message("Vous avez deja des ventes enregistrées, vous ne pouvez plus attribuer automatiquement les familles de tva !");
  return -1;
}

// Puts the exempt family in row 20, letter 'T', in the grid only. It has to run after
// applique_pays, whose rereading of the rates rewrites that row too; valide_configuration then
// picks the values up.
void Form16::genere_zero() {
  g1.set_text_matrix(20, 1, std::string(dt::nom_exonere));
  g1.set_text_matrix(20, 2, std::string(dt::taux_exonere));
}

// The families' rates as recorded.
void Form16::affiche_taux() {
  for (int r = 1; r <= dt::nb_familles; ++r)
    g1.set_text_matrix(r, 2, dt::texte_taux(txt::val(CAIS_INI::lit_parametre(dt::p_taux + r - 1))));
}

// Applies one of the fixed country presets: refuses if there are sales, asks for confirmation and
// for the main rate, then fills rates and currencies. Cancelling or leaving the rate empty changes
// nothing on the screen.
void Form16::preset_europe(int k) {
  if (test_xx() == -1) return;
  const dt::PresetEurope& p = dt::presets_europe[k];
  const bool france = k == dt::preset_france;
  std::string reponse;
  // "NONO" is set by Timer2 for the wizard: the French rate is taken without a question. The word
  // is cleared further down, so a later click on the same preset asks normally.
  if (france && g.texte_travail == "NONO") {
    reponse = "20.00";
  } else {
    if (france) g.texte_travail.clear();
    if (!oui_non(std::string(p.confirmation))) return;
    reponse = txt::trim(demande(std::string(p.question)));
    if (reponse.empty()) return;
  }
  if (france) g.texte_travail.clear();
  if (applique_pays(reponse, {std::string(p.symbole), std::string(p.code), std::string(p.symbole_2),
                              std::string(p.code_2),
                              p.coefficient.empty() ? g.format_montant : std::string(p.coefficient)}))
    genere_zero();
}

// Common end of both preset paths. `devises` holds, in order, main symbol, main code, second
// symbol, second code and coefficient. An unreadable rate is reported and gives false before the
// screen or the rates are touched.
bool Form16::applique_pays(const std::string& reponse, const std::array<std::string, 5>& devises) {
  const auto taux = dt::lit_taux(reponse);
  if (!taux) {
    message("Valeur incorrecte !");
    return false;
  }
  // The rates are applied first because affiche_taux shows what the parameters contain, not the
  // number typed. The currencies below are placed in the fields alone and wait for validation.
  dt::applique_taux(*taux, g.assistant_en_cours == -1);
  affiche_sans_tva();
  affiche_taux();
  Combo1.set_text(devises[0]);
  Combo2.set_text(devises[1]);
  Combo3.set_text(devises[2]);
  Combo4.set_text(devises[3]);
  Text1.set_text(devises[4]);
  Text3.set_text("T.V.A.");
  Label3[t_code_taxe].set_visible(false);
  return true;
}

// Opens the country panel, unless families already have sales.
void Form16::ouvre_pays() {
  if (test_xx() == -1) return;
  // The blinking picture is hidden and its timer stopped before the panel opens, so it is not
  // among the controls put away. valide_pays and annule_pays start the timer again.
  Image202.set_visible(false);
  Timer3.set_interval(0);
  // The grid and the flags are built on the first opening; the hidden caption "OK" records that it
  // is done.
  if (Label28.caption() != "OK") construit_pays();
  montre_panneau(panneau_pays(), true);
}

// Fills the country grid and sets beside each row a flag picture on its selection frame. Grid row
// n, frame n, flag n of the strip and entry n - 1 of the country table stand for the same country,
// so their orders must agree.
void Form16::construit_pays() {
  g5.set_cols(5);
  g5.set_rows(12);
  g5.set_fixed_rows(1);
  g5.set_fixed_cols(1);
  g5.set_col_width(0, 15);
  const int largeurs[] = {15, 2000, 1000, 1000, 1300};
  const int alignements[] = {ui::vbLeftJustify, ui::vbLeftJustify, ui::vbCenter, ui::vbCenter, ui::vbRightJustify};
  const char* entetes[] = {"", "Pays", "Devise", "Symb", "Taxe"};
  for (int c = 0; c < 5; ++c) {
    g5.set_col_width(c, largeurs[c]);
    g5.set_col_alignment(c, alignements[c]);
    g5.set_text_matrix(0, c, entetes[c]);
    g5.set_cell_alignment(0, c, ui::vbCenter);
  }
  // The name takes what is left, short of the border and the fixed column's least width.
  g5.set_col_width(1, g5.width() - 15 - 1000 - 1000 - 1300 - 450);
  // The heading is as high as a country row, so row n starts at 1800 + 600 * n, the height given
  // to its frame: 2400 for row 1, 8400 for row 11.
  g5.set_row_height(0, pas_pays);
  const pic::Picture& bande = Picture1.picture();
  for (int n = 1; n <= 11; ++n) {
    etape([&] {
      ui::Shape& s = Shape3.exists(n) ? Shape3[n] : Shape3.load(n);
      s.move(200, haut_pays + pas_pays * n);
      s.set_fill_style(0);
      s.set_fill_colour(blanc);
      ui::PictureBox& p = Picture2.exists(n) ? Picture2[n] : Picture2.load(n);
      p.move(420, haut_pays + 60 + pas_pays * n);
      // The flag of row n: 40 x 28 pixels of the strip at (511, 32n - 23).
      pic::Picture drapeau(40, 28, blanc);
      for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 28; ++y) {
          // A negative colour is not copied and the pixel stays white, which covers a strip that
          // has nothing to give at that place.
          const pic::Colour c = bande.point(x + 511, y + 32 * n - 23);
          if (c >= 0) drapeau.set_point(x, y, c);
        }
      p.set_picture(drapeau);
    });
    const dt::Pays& pays = dt::pays_francophones[n - 1];
    g5.set_row_height(n, pas_pays);
    g5.set_text_matrix(n, 1, " " + std::string(pays.nom));
    g5.set_text_matrix(n, 2, std::string(pays.code));
    g5.set_text_matrix(n, 3, std::string(pays.symbole));
    // valide_pays cuts this text at the "%" to get the number back, so the sign must stay.
    g5.set_text_matrix(n, 4, std::string(pays.taxe) + " % ");
  }
  Label28.set_caption("OK");
}

// Colours the frame of the chosen row, resets the others and keeps the number in Label23, where
// valide_pays finds it.
void Form16::sel_pays(int n) {
  for (int k = 1; k <= 11; ++k)
    if (Shape3.exists(k)) Shape3[k].set_fill_colour(k == n ? couleur_selection : blanc);
  Label23.set_caption(std::to_string(n));
  Label25.set_caption(g5.text_matrix(n, 1));
}

// Applies the selected country after a confirmation and a rate question. The early returns leave
// the panel open, so the user can choose again or cancel.
void Form16::valide_pays() {
  Timer3.set_interval(1000);
  if (test_xx() == -1) return;
  // Label23 starts at "0", which means no country chosen and is refused by the range test.
  const int n = static_cast<int>(txt::val(Label23.caption()));
  if (n < 1 || n > 11) {
    message("Vous n'avez pas sélectionné de pays ?");
    return;
  }
  const std::string nom = g5.text_matrix(n, 1), taxe = g5.text_matrix(n, 4);
  if (!oui_non("ON|Voulez-vous initialiser une caisse '" + nom + "' avec une Taxe principale de " + taxe + " ?")) return;
  const int pourcent = txt::instr(taxe, "%");
  // Keeps what stands before the sign as the proposed rate: from "18 % " the sign is at position 4
  // and the first 3 characters, "18 ", are kept.
  const std::string propose = pourcent > 0 ? txt::left(taxe, pourcent - 1) : taxe;
  const std::string reponse = txt::trim(demande("Entrez le taux de Taxe le plus utilisé pour vos articles ?|" + propose));
  if (reponse.empty()) return;
  // In the country grid the code comes before the symbol, while applique_pays expects the symbol
  // first, hence columns 3 then 2. The blanks and the empty text clear the second currency and its
  // coefficient.
  if (!applique_pays(reponse, {g5.text_matrix(n, 3), g5.text_matrix(n, 2), " ", " ", ""})) return;
  // Carries the decimals chosen on the panel over to the main options, which are the ones
  // valide_configuration reads.
  for (int k = 0; k <= 2; ++k)
    if (Option3[k].value()) Option2[k].set_value(true);
  montre_panneau(panneau_pays(), false);
}

void Form16::annule_pays() {
  Timer3.set_interval(1000);
  montre_panneau(panneau_pays(), false);
}

// Handles a click on a family row. Column 4 opens the colour panel; the other columns go through
// the same three questions: name, rate, loyalty. Name and rate go to the grid, while the loyalty
// string changes at once in the globals.
void Form16::edite_famille(int r, int c) {
  if (r < 1 || r > dt::nb_familles) return;
  if (c == 4) {
    // The colour is picked later in another handler, so the row is remembered here for
    // choisit_couleur.
    ligne_couleur_ = r;
    montre_panneau(panneau_couleur(), true);
    return;
  }
  const std::string L(1, static_cast<char>('A' + r - 1));

  const std::string nom = txt::trim(demande("Entrez le libellé de la famille '" + L + "' ?|" + g1.text_matrix(r, 1)));
  // An empty reply may be a cancel or a wish to erase, so erasing needs its own confirmation;
  // refusing it keeps the old name.
  if (!nom.empty()) g1.set_text_matrix(r, 1, nom);
  else if (oui_non("ON|Confirmez l'effacement de la famille ?")) g1.set_text_matrix(r, 1, "");

  // A family with sales keeps its rate, except in programmer mode. The name before and the loyalty
  // answer after this test are not affected.
  if (marques_[r - 1] == 'X' && g.mode_programmeur == 0) {
    message(
        "#A#Vous avez deja des ventes enregistrées dans cette famille, vous ne pouvez plus modifier le taux de TVA, si "
        "vous etes en période de test, vous pouvez purger votre logiciel pour remettre les bons taux, et recommencer "
        "vos tests.");
  } else {
    const std::string ancien = g1.text_matrix(r, 2);
    const std::string reponse =
        txt::trim(demande("Entrez le taux de " + g.libelle_taxe + " pour la famille " + L + " ?|" + ancien));
    if (!reponse.empty()) {
      if (const auto taux = dt::lit_taux(reponse)) {
        const std::string nouveau = dt::texte_taux(*taux);
        g1.set_text_matrix(r, 2, nouveau);
        // The old text goes through the same formatting before the comparison, so the same rate
        // written differently is not logged as a change. The log entry is made now, before the
        // configuration is validated.
        if (dt::texte_taux(txt::val(ancien)) != nouveau) dt::journalise(dt::evenement_taux(r - 1, ancien, nouveau));
      } else {
        message("Valeur incorrecte !");
      }
    }
  }

  const bool fidele = oui_non("ON|Cette famille entre-elle dans le cumul fidelité ?");
  g1.set_text_matrix(r, 3, fidele ? "Oui" : "Non");
  // Lengthens the string to at least 21 characters, the added ones being 'O', so that position r
  // exists before it is replaced.
  g.fidelite_familles = txt::pad_right(g.fidelite_familles, std::max(txt::len(g.fidelite_familles), 21), 'O');
  // Replaces character r and keeps the rest: for r = 3 and a refusal, the first 2 characters, "N",
  // then everything from the 4th.
  g.fidelite_familles = txt::left(g.fidelite_familles, r - 1) + (fidele ? "O" : "N") + txt::mid(g.fidelite_familles, r + 1);
}

// Gives the remembered row the colour n of the palette, in the grid and in the global string, then
// closes the panel.
void Form16::choisit_couleur(int n) {
  g1.set_cell_back_colour(ligne_couleur_, 4, CAISSE::couleur_palette(n));
  std::string c = txt::pad_right(g.couleurs_familles, std::max(txt::len(g.couleurs_familles), dt::nb_familles), '0');
  // The string holds one digit per family, which works because the palette buttons run from 0 to
  // 9; a two-digit number would shift the families after it.
  g.couleurs_familles = txt::left(c, ligne_couleur_ - 1) + std::to_string(n) + txt::mid(c, ligne_couleur_ + 1);
  montre_panneau(panneau_couleur(), false);
}

// Changes the short tax name at once, without waiting for validation. An empty code ends the
// action, and a second confirmation is asked before it is stored.
void Form16::change_code_taxe() {
  const std::string code = dt::code_taxe(demande("Entrez le code taxe (Maximum 3 caractères) ?|" + g.libelle_taxe));
  if (code.empty()) return;
  if (!double_confirmation("Confirmez le changement du code taxe en " + code + " ?")) return;
  dt::enregistre_code_taxe(code);
  Label7.set_caption(g.libelle_taxe);
}

void Form16::bascule_sans_tva() {
  if (dt::a_des_ventes(marques_)) {
    message("Vous ne pouvez pas modifier le mode de TVA, vous avez déja des écritures enregistrées !");
    return;
  }
  // The answer is the new mode, not a permission to toggle: "OUI" turns invoicing without tax on,
  // and another answer turns it off.
  const bool oui = double_confirmation(
      "Confirmez l'annulation de la facturation de la tva (Mode auto-entrepreneur), vos factures seront faites H.T. "
      "et les taux seront remis à zéro ?");
  dt::regle_sans_tva(oui);
  // The stored rates are shown again only when the mode is turned on, the case in which the
  // question announces that they go back to zero.
  if (oui) affiche_taux();
  affiche_sans_tva();
}

// Copies the family names to the quick keys after a double confirmation. The names come from the
// grid, so edits not yet validated are copied as well.
void Form16::recopie_familles() {
  if (!double_confirmation(
          "Confirmez la recopie des familles sur les selection de boutons rapides, la suppression des boutons "
          "graphiques et des libellés 'sélections rapides' ?"))
    return;
  std::array<std::string, dt::nb_familles> noms;
  for (int i = 0; i < dt::nb_familles; ++i) noms[i] = g1.text_matrix(i + 1, 1);
  const bool ok = dt::recopie_familles(noms, false);
  // The quick keys are reopened whether or not the copy succeeded; the message afterwards tells
  // which it was.
  CAIS_INI::ouvre_touches_rapides();
  message(ok ? "Procédure terminée !"
             : "Les sélections rapides n'ont pas pu être toutes enregistrées dans " +
                   std::string(CAIS_INI::nom_touches_rapides) + ".");
}

// Gives two separate results: a file in the program folder, and the names shown in the grid on the
// clipboard. A failure to write the file is reported, and the clipboard is filled all the same.
void Form16::exporte() {
  std::array<std::string, dt::nb_familles> noms;
  for (int i = 0; i < dt::nb_familles; ++i) noms[i] = g1.text_matrix(i + 1, 1);
  if (!dt::exporte_familles(recfile::resolve(fichier_programme(dt::nom_export))))
    message("Le fichier " + std::string(dt::nom_export) + " n'a pas pu être écrit dans le dossier du programme.");
  sys::set_clipboard_text(dt::noms_presse_papiers(noms));
}

// Changes the number of decimals after a first question, the typed number and a double
// confirmation. Refusing at one of them, or a number that can't be read, leaves the format as it
// was.
void Form16::modif_decim() {
  if (!oui_non(
          "ON|Modifier le nb de décimales modifiera toutes les écritures enregistrées, une information sera inscrite "
          "dans le livre des évenements, vouslez vous modifier le nb de décimales ?"))
    return;
  const std::string reponse =
      txt::trim(demande("Entrez le nb de décimales à utiliser dans le logiciel 0,2 ou 3 ?", 10129));
  if (reponse.empty()) return;
  const auto decimales = dt::lit_decimales(reponse);
  if (!decimales) {
    message("Valeur incorrecte !");
    return;
  }
  if (!double_confirmation("Confirmez le passage en mode " + reponse + " décimales ?")) return;
  // The option must be set before test_decimales, which derives g.format_montant from it, and the
  // log line after that quotes the new format.
  Option2[dt::option_decimales(*decimales)].set_value(true);
  test_decimales();
  dt::journalise("G2Passage en mode decimales : " + g.format_montant);
}

// Spreads the choice made in Option2: the same option on the country panel, the global amount
// format and the two captions that show it.
void Form16::test_decimales() {
  for (int k = 0; k <= 2; ++k)
    if (Option2[k].value()) {
      Option3[k].set_value(true);
      g.format_montant = dt::format_option(k);
    }
  Label34.set_caption(g.format_montant);
  Label32.set_caption(g.format_montant);
}

// Validates the screen: gathers the fields, the grid and the options into one structure, hands it
// to devises_tva and closes the form. Without a main currency symbol it refuses and the form stays
// open.
void Form16::valide_configuration() {
  if (txt::trim(Combo1.text()).empty()) {
    message("Vous n'avez pas choisi de devise, cliquez sur le pays de votre choix avant de continuer !");
    return;
  }
  dt::Configuration c;
  c.symbole = Combo1.text();
  c.code = Combo2.text();
  c.symbole_2 = Combo3.text();
  c.code_2 = Combo4.text();
  c.coefficient = Text1.text();
  c.nom_taxe = Text3.text();
  // Grid row i + 1 goes back to family i, the reverse of remplit_grille; the rates are passed on
  // as the texts shown.
  for (int i = 0; i < dt::nb_familles; ++i) {
    c.noms[i] = g1.text_matrix(i + 1, 1);
    c.taux[i] = g1.text_matrix(i + 1, 2);
  }
  // Ticked, the toggle " Afficher la deuxième devise" is on: totals also in the second currency.
  c.deuxieme_devise = Check1[0].value() != 0;
  for (int k = 0; k <= 2; ++k)
    if (Option2[k].value()) c.option_decimales = k;
  dt::valide(c, g.assistant_en_cours == -1);
  // The timers are stopped before the form is unloaded, so that no tick works on controls that are
  // going away.
  Timer1.set_interval(0);
  Timer2.set_interval(0);
  Timer3.set_interval(0);
  timerr_clic::cache_clic(*this);
  unload();
}
