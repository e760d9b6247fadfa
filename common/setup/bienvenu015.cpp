/*
 * Shows the page where the invoice print format is picked, keeps the pick in the shared settings
 * and adjusts the side offset of the smaller invoices. A picture click goes through `choisit`,
 * which changes g.format_facture in memory and repaints the frames; parameter 80 is written when
 * button 0 runs `enregistre_format`, which also closes the page. Button 1 runs `regle_decal`,
 * which writes parameter 87 by itself and leaves the page open. The format value ties everything
 * together: it is the stored number and also the index of the frame and of the description.
 */
#include "common/setup/bienvenu015.h"

#include <array>
#include <cmath>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/framework/images_ressources.h"
#include "common/stores/CAIS_INI.h"

namespace bienvenu015_regles {

// One millimetre is about 56.7 twips (1440 per inch), so "10" gives 567 and "2.5" gives 141.75,
// rounded to 142. Both limits are accepted: -50 gives -2835 and 150 gives 8505. An empty optional
// means a refused answer, which differs from a valid 0.
std::optional<int> lit_decalage_mm(const std::string& reponse) {
  const std::optional<double> mm = txt::nombre_saisi(reponse);
  if (!mm || *mm < -50 || *mm > 150) return std::nullopt;
  return static_cast<int>(std::lround(*mm * 56.7));
}

// Rounds to whole millimetres, so the display can differ from what was typed: 567 shows "10",
// while 142, stored for 2.5 mm, shows "3".
std::string en_mm(int twips) { return std::to_string(std::lround(twips / 56.7)); }

}  // namespace bienvenu015_regles

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;
using boite_message::message;

constexpr int p_format_bienvenu015 = 80;
constexpr int p_decalage_bienvenu015 = 87;
// Colours hold red in the low byte, so 0x000000FF is pure red.
constexpr ui::Colour gris_cadre = 0x00E0E0E0;
constexpr ui::Colour rouge_cadre = 0x000000FF;

constexpr ui::FontDef texte_bienvenu015 = {"Arial", 11, true};
constexpr ui::FontDef description_bienvenu015 = {"Arial", 11.25, false};
constexpr ui::Style libre_bienvenu015{.transparent = true, .word_wrap = true};
constexpr ui::Style description_style{.fore = 0x000040C0, .transparent = true, .word_wrap = true};
constexpr ui::Style image_bienvenu015{.stretch = true};
constexpr ui::Style cadre_bienvenu015{.transparent = true, .border_colour = gris_cadre, .border_width = 5};
constexpr ui::Style legende_bienvenu015{.alignment = ui::vbCenter, .transparent = true};

// One button is three controls sharing index i: background, icon and caption. The icon is centred
// across the width, (1095 - 495) / 2 = 300, and the caption leaves 30 on each side.
#define BOUTON_BIENVENU015(i, x, y)                                                          \
  ControlDef{"bt_prog", i, Kind::image, x, y, 1095, 1095, "", {}, "", image_bienvenu015},      \
      ControlDef{"im_prog", i, Kind::image, x + 300, y + 90, 495, 495, "", {}, "", image_bienvenu015}, \
      ControlDef{"li_prog", i, Kind::label, x + 30, y + 690, 1035, 255, "", {"Arial", 9.75, true}, "", \
                 legende_bienvenu015}

// Pairs a format value with its picture control and image file. The control numbers don't follow
// the values (Image2 is format 3), and the same pairs are repeated in the constructor's click
// handlers and in the frame indexes of the screen table, so a change must be made in all three
// places.
struct Format_bienvenu015 {
  int valeur;
  const char* controle;
  const char* fichier;
};
constexpr std::array<Format_bienvenu015, 6> formats_bienvenu015 = {{
    {0, "Image5", "kq_img_025.gif"},
    {3, "Image2", "kq_img_020.gif"},
    {2, "Image3", "kq_img_026.gif"},
    {5, "Image4", "kq_img_046.gif"},
    {1, "Image6", "kq_img_027.gif"},
    {4, "Image7", "kq_img_028.gif"},
}};

constexpr const char* suite_bienvenu015 = "Continuer l'installation";

// The index of a Shape2 or Label2 entry is the format value, not its position on screen: the frame
// around Image2 is Shape2 3 and its text is Label2 3. `select_shape` relies on this to light the
// right frame.
constexpr auto ecran_bienvenu015 = std::to_array<ControlDef>({
    {"Label1", 0, Kind::label, 840, 720, 13680, 480, "Aide à l'installation de votre logiciel de Caisse",
     {"Arial", 18, true}, "", libre_bienvenu015},
    {"Label1", 1, Kind::label, 630, 1560, 14100, 600,
     "Si vous imprimez des factures en plus des tickets de caisse ou si vous n'utilisez qu'une imprimante au format "
     "A4 (Laser ou Jet d'Encre) , choisissez le format d'impression :",
     texte_bienvenu015, "", libre_bienvenu015},
    {"Label1", 2, Kind::label, 630, 2400, 3600, 300, "Facture Ticket", texte_bienvenu015, "", libre_bienvenu015},
    {"Label1", 3, Kind::label, 4680, 2400, 9600, 300, "Impression sur Imprimante Normale A4", texte_bienvenu015, "",
     libre_bienvenu015},
    {"Label1", 4, Kind::label, 510, 10140, 9600, 300,
     "Cliquez sur le format choisi et sur le bouton valider pour confirmer votre choix.", texte_bienvenu015, "",
     libre_bienvenu015},
    {"Label1", 5, Kind::label, 10410, 9480, 1680, 1095, "Règlage de marge pour les facturettes demi A4 et 1/3",
     {"Arial", 9.75, true}, "", libre_bienvenu015},
    {"Shape2", 0, Kind::shape, 630, 3060, 2295, 2985, "", {}, "", cadre_bienvenu015},
    {"Image5", 0, Kind::image, 780, 3210, 2010, 2685, "", {}, "", image_bienvenu015},
    {"Shape2", 3, Kind::shape, 4710, 3480, 2295, 2985, "", {}, "", cadre_bienvenu015},
    {"Image2", 0, Kind::image, 4890, 3690, 1905, 2610, "", {}, "", {.stretch = true, .tooltip = suite_bienvenu015}},
    {"Shape2", 2, Kind::shape, 7230, 3450, 2295, 2985, "", {}, "", cadre_bienvenu015},
    {"Image3", 0, Kind::image, 7440, 3660, 1905, 2610, "", {}, "", {.stretch = true, .tooltip = suite_bienvenu015}},
    {"Shape2", 5, Kind::shape, 9750, 4410, 1545, 2055, "", {}, "", cadre_bienvenu015},
    {"Image4", 0, Kind::image, 9900, 4560, 1245, 1755, "", {}, "", {.stretch = true, .tooltip = suite_bienvenu015}},
    {"Shape2", 1, Kind::shape, 11580, 4410, 1545, 2055, "", {}, "", cadre_bienvenu015},
    {"Image6", 0, Kind::image, 11730, 4560, 1245, 1755, "", {}, "", {.stretch = true, .tooltip = suite_bienvenu015}},
    {"Shape2", 4, Kind::shape, 13350, 4410, 1185, 2055, "", {}, "", cadre_bienvenu015},
    {"Image7", 0, Kind::image, 13500, 4560, 900, 1755, "", {}, "", {.stretch = true, .tooltip = suite_bienvenu015}},
    {"Label2", 0, Kind::label, 630, 6240, 3900, 1200,
     "Format à choisir si vous n'utilisez qu'une imprimante de caisse format ticket.", description_bienvenu015, "",
     description_style},
    {"Label2", 3, Kind::label, 630, 7560, 4500, 2400,
     "Impression au format A4 avec fond de facture graphique modifiable. Vous pouvez modifier le fond de facture avec "
     "un simple éditeur graphque style 'Paint' fourni avec Windows",
     description_bienvenu015, "", description_style},
    {"Label2", 2, Kind::label, 5280, 6660, 3960, 1500,
     "Impression au format A4 sur papier blanc, les cadres sont dessinés par l'ordinateur", description_bienvenu015,
     "", description_style},
    {"Label2", 5, Kind::label, 9600, 6600, 5400, 900,
     "Impression au format demi-A4 (demi-page) Graphique. Vous pouvez modifier le fond de facture avec un éditeur "
     "graphique.",
     description_bienvenu015, "", description_style},
    {"Label2", 1, Kind::label, 9600, 7560, 5400, 900,
     "Impression au format demi-A4 (demi-page) sur papier blanc, les cadres sont dessinés par l'ordinateur",
     description_bienvenu015, "", description_style},
    {"Label2", 4, Kind::label, 5280, 8280, 5040, 1140,
     "Impression au format 1/3 (page divisée en trois) sur papier blanc, les cadres sont dessinés par l'ordinateur",
     description_bienvenu015, "", description_style},
    BOUTON_BIENVENU015(0, 13500, 9480),
    BOUTON_BIENVENU015(1, 12180, 9480),
});

#undef BOUTON_BIENVENU015

}  // namespace

// The background, icon and caption of a button all lead to the same handler, so a click works
// wherever it lands on the button.
bienvenu015::bienvenu015() : ui::Form("bienvenu015") {
  bt_prog.on_click = [this](int i) { bt_prog_Click(i); };
  im_prog.on_click = [this](int i) { bt_prog_Click(i); };
  li_prog.on_click = [this](int i) { bt_prog_Click(i); };
  Image5.on_click = [this] { choisit(0); };
  Image2.on_click = [this] { choisit(3); };
  Image3.on_click = [this] { choisit(2); };
  Image4.on_click = [this] { choisit(5); };
  Image6.on_click = [this] { choisit(1); };
  Image7.on_click = [this] { choisit(4); };
}

void bienvenu015::load() {
  set_caption("Aide à l'installation de votre logiciel de Caisse");
  apply(ecran_bienvenu015);
  set_border_style(0);
  // Each of these steps runs in its own `etape`, so one that throws is skipped and the rest of the
  // page is still prepared.
  etape([&] { X_CAIS_22::place_cadre_habillage(*this); });
  etape([&] { gesecra::plein_ecran(*this); });
  // The cast to ui::Image is unchecked, so each name in the table must be that of an image
  // control. With one `etape` per picture, a file that throws on loading doesn't stop the next
  // ones.
  for (const Format_bienvenu015& f : formats_bienvenu015)
    etape([&] { static_cast<ui::Image&>(control(f.controle)).set_picture(images::charge_image(f.fichier)); });
  // The leading number is the button index that `bt_prog_Click` tests: 000 saves and closes, 001
  // opens the offset question.
  etape([&] { bouton_prog::affiche_bouton_prog(*this, "000:108:Fin"); });
  etape([&] { bouton_prog::affiche_bouton_prog(*this, "001:099:Marges"); });
  // Frames the format already held in g.format_facture, so the page opens on the current choice.
  etape([&] { select_shape(); });
  etape([] { ui::do_events(); });
}

void bienvenu015::bt_prog_Click(int index) {
  if (index == 0) enregistre_format();
  if (index == 1) regle_decal();
}

void bienvenu015::choisit(int valeur) {
  g.format_facture = static_cast<int16_t>(valeur);
  select_shape();
}

void bienvenu015::select_shape() {
  // All six frames go back to grey first, since the previous choice isn't remembered. A value
  // outside 0 to 5 then leaves no frame red instead of indexing past the array.
  for (int i = 0; i <= 5; ++i) Shape2[i].set_border_colour(gris_cadre);
  if (g.format_facture >= 0 && g.format_facture <= 5) Shape2[g.format_facture].set_border_colour(rouge_cadre);
}

void bienvenu015::enregistre_format() {
  // The graphic formats 3 and 5 print over a background picture, refreshed here from the data
  // folder. When the load fails, `place` isn't called and the resource is left as it was.
  etape([] {
    if (g.format_facture == 3 || g.format_facture == 5) {
      pic::Picture p;
      if (p.load(fichier_donnees("fonfact.gif"))) images_ressources::place("fondfact", 0, p);
    }
  });
  // The offset serves the half-page and one-third invoices, so choosing a full A4 format (2 or 3)
  // resets it to 0. Formats 0, 1, 4 and 5 keep the stored value.
  etape([] {
    if (g.format_facture == 2 || g.format_facture == 3) CAIS_INI::ecrit_parametre(p_decalage_bienvenu015, "0");
  });
  // A separate step, so that a failure with the picture or the offset doesn't prevent the format
  // from being written.
  etape([] { CAIS_INI::ecrit_parametre(p_format_bienvenu015, std::to_string(g.format_facture)); });
  unload();
}

void bienvenu015::regle_decal() {
  // Read again from the settings so that the question shows the stored offset, converted to
  // millimetres after the "|".
  g.valeur_param_87 = static_cast<int32_t>(txt::val(CAIS_INI::lit_parametre(p_decalage_bienvenu015)));
  message("#A#Entrez la valeur en mm pour cadrer votre facturette entre les graphiques et les textes" + g.crlf +
              g.crlf + "- en négatif vers la gauche" + g.crlf + "- en positif vers la droite.|" +
              bienvenu015_regles::en_mm(g.valeur_param_87),
          1129);
  // "Annuler" or an empty answer changes nothing.
  if (g.msg_reponse != 6 || txt::trim(g.msg_texte).empty()) return;
  const std::optional<int> twips = bienvenu015_regles::lit_decalage_mm(g.msg_texte);
  if (!twips) {
    message("Valeur incorrecte !");
    return;
  }
  // The value in memory follows only when the write succeeds, so a failed write leaves the old
  // offset in use. An answer of "12" is stored as "680" (680.4 rounded).
  if (CAIS_INI::ecrit_parametre(p_decalage_bienvenu015, std::to_string(*twips))) g.valeur_param_87 = *twips;
}
