/*
 * Shows the help tiles and sends each click to a web page, to a registered screen or to the update
 * dialogue. A fixed table lays out the controls, then load fills in what depends on the edition,
 * the settings and the registered screens: captions, the documentation address, and which tiles
 * are shown or enabled. The page tiles share one path: the opener returns a result, and dit_echec
 * speaks only if it failed. Only the close picture and an accepted update request close the menu.
 */
#include "till/look_and_setup/menu_aidd.h"

#include <array>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/peripherals/icc.h"
#include "common/posts/CAISSE_mise_a_jour.h"
#include "common/posts/fin_programme.h"
#include "common/session/CAISSE_session.h"
#include "common/startup/sell_version.h"
#include "common/stores/Module1.h"
#include "common/tillservices/CAISSE_services.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;

constexpr ui::Colour kOrangeAide = 0x0040C0;
constexpr ui::FontDef kTexteTuile{"Arial", 12};
constexpr ui::Style kContour{.border_style = 3, .transparent = true, .border_colour = kOrangeAide};
// Hidden twin of the outline style above. The forum tile uses the hidden styles so that it stays
// invisible unless load shows it.
constexpr ui::Style kContourCache{
    .visible = false, .border_style = 3, .transparent = true, .border_colour = kOrangeAide};
constexpr ui::Style kTexte{.fore = kOrangeAide, .alignment = ui::vbCenter, .transparent = true, .word_wrap = true};
constexpr ui::Style kTexteCache{
    .visible = false, .fore = kOrangeAide, .alignment = ui::vbCenter, .transparent = true, .word_wrap = true};
constexpr ui::Style kClic{.transparent = true};
constexpr ui::Style kClicCache{.visible = false, .transparent = true};
constexpr ui::Style kImage{.stretch = true};
constexpr ui::Style kImageCachee{.visible = false, .stretch = true};

// Takes the style by value and returns the changed copy, so the shared outline constants keep
// their own shape and one constant can serve both oval and rounded tiles.
constexpr ui::Style ovale(ui::Style s) {
  s.shape = ui::vbShapeOval;
  return s;
}
constexpr ui::Style arrondi(ui::Style s) {
  s.shape = ui::vbShapeRoundedRectangle;
  return s;
}

// Ends on a colon because the address is not part of it: Label2, placed over the lower part of
// this text's label, shows the address that load reads from the settings.
constexpr const char* kAvertissementAide =
    "Si votre poste n'est pas connecté à Internet vous pouvez consulter la documentation générale dans le menu "
    "démarrer de windows et dossier brelun_caisse.. Vous pouvez aussi imprimer la documentation à partir d'un autre "
    "poste à l'adresse :";

// Each tile: its outline, its picture, its text, then the label over it that takes the click.
constexpr auto kControlsMenuAidd = std::to_array<ControlDef>({
    {"ccb", 0, Kind::image, 0, 0, 480, 480}, {"ccb", 1, Kind::image, 0, 0, 480, 480},
    {"ccb", 2, Kind::image, 0, 0, 480, 480}, {"ccb", 3, Kind::image, 0, 0, 480, 480},
    {"ccb", 4, Kind::image, 0, 0, 480, 480}, {"ccb", 5, Kind::image, 0, 0, 480, 480},
    {"ccb", 6, Kind::image, 0, 0, 480, 480}, {"ccb", 7, Kind::image, 0, 0, 480, 480},
    // Online help.
    {"Shape8", 0, Kind::shape, 1110, 1020, 4695, 3255, "", {}, "", ovale(kContour)},
    {"Image8", 0, Kind::image, 2985, 1290, 960, 960, "", {}, "", kImage},
    {"Label10", 0, Kind::label, 1590, 2340, 3735, 1500,
     "Consultez les pages d'aide en ligne actualisées téléchargez et imprimer les différentes documentations",
     kTexteTuile, "", kTexte},
    {"Label13", 0, Kind::label, 1110, 990, 4725, 3375, "", {}, "", kClic},
    // Latest update.
    {"Shape4", 0, Kind::shape, 6840, 840, 2535, 4275, "", {}, "", ovale(kContour)},
    {"Image4", 0, Kind::image, 7620, 1320, 960, 960, "", {}, "", kImage},
    {"Label7", 0, Kind::label, 7020, 2400, 2175, 2160, "", kTexteTuile, "", kTexte},
    {"Label11", 0, Kind::label, 6780, 510, 2685, 4935, "", {}, "", kClic},
    // Recent changes.
    {"Shape5", 0, Kind::shape, 10230, 750, 4215, 2565, "", {}, "", arrondi(kContour)},
    {"Image2", 0, Kind::image, 10470, 1020, 960, 960, "", {}, "", kImage},
    {"Label8", 0, Kind::label, 11520, 930, 2805, 2250,
     "Tenez vous informés des dernières Evolutions, Modifications, Nouvelles normes.", kTexteTuile, "", kTexte},
    {"Label12", 0, Kind::label, 10170, 690, 4335, 2655, "", {}, "", kClic},
    // The program's web site.
    {"Shape1", 0, Kind::shape, 11940, 4140, 2535, 4695, "", {}, "", ovale(kContour)},
    {"Image6", 0, Kind::image, 12720, 4800, 960, 960, "", {}, "", kImage},
    {"Label4", 0, Kind::label, 12120, 5880, 2175, 1800, "", kTexteTuile, "", kTexte},
    {"Label9", 0, Kind::label, 11880, 3990, 2685, 4935, "", {}, "", kClic},
    // Procedures base.
    {"Shape2", 0, Kind::shape, 810, 5220, 2715, 3555, "", {}, "", arrondi(kContour)},
    {"Image3", 0, Kind::image, 1680, 5460, 960, 960, "", {}, "", kImage},
    {"Label1", 0, Kind::label, 930, 6540, 2475, 2100,
     "Consultez les procédures rapides, effectuez une recherche par mots clés", kTexteTuile, "", kTexte},
    {"Label3", 0, Kind::label, 780, 5190, 2805, 3615, "", {}, "", kClic},
    // Questions forum, for the program's own edition only.
    {"Shape3", 0, Kind::shape, 5160, 6030, 5805, 2745, "", {}, "", ovale(kContourCache)},
    {"Image5", 0, Kind::image, 5940, 6900, 960, 960, "", {}, "", kImageCachee},
    {"Label5", 0, Kind::label, 7020, 6480, 3300, 1860,
     "Forum de questions, consultez les réponses aux questions les plus posées, posez vos propres questions ",
     kTexteTuile, "", kTexteCache},
    {"Label6", 0, Kind::label, 5160, 5970, 5955, 2865, "", {}, "", kClicCache},
    // The documentation address and the close picture.
    {"Label16", 0, Kind::label, 720, 9360, 12675, 1275, kAvertissementAide, {"Arial", 9.75, true}, "", kTexte},
    {"Label2", 0, Kind::label, 4770, 9990, 4635, 435, "", {"Arial", 9.75, true}, "", kTexte},
    {"Image1", 0, Kind::image, 13800, 9420, 960, 960, "", {}, "", kImage},
});

// Holds a pointer to member rather than a control, so the table can be a constant that exists
// before any form does. load applies it to its own form with this->*.
struct ImageTuile {
  ui::Image menu_aidd::*image;
  const char* fichier;
};
// The forum's picture is loaded even when its tile stays hidden. The close picture is not listed
// here, as it comes from the shared resources.
constexpr std::array<ImageTuile, 6> kImagesMenuAidd = {{
    {&menu_aidd::Image8, "kq_img_085.gif"},
    {&menu_aidd::Image4, "kq_img_143.gif"},
    {&menu_aidd::Image2, "kq_img_068.gif"},
    {&menu_aidd::Image6, "kq_img_024.gif"},
    {&menu_aidd::Image3, "kq_img_169.gif"},
    {&menu_aidd::Image5, "kq_img_079.gif"},
}};

// One key serves both the test in load and the opening in Label3_Click; the two must name the same
// screen, or the tile would be enabled for another one.
constexpr const char* kEcranProcedures = "bible";

// Gives text k of the current edition: indice_texte turns the edition and k into a position in the
// shared list. Here text 1 is used as the program's name and text 4 as its site address.
std::string texte_edition(int k) { return g.textes_edition.at(sell_version::indice_texte(g.indice_edition, k)); }

}  // namespace

// The clicks are wired to the transparent label of each tile, not to its outline, picture or text.
// That label covers the tile, so a click anywhere on it has one handler. A new tile needs its
// label placed after its other controls in the table, as here.
menu_aidd::menu_aidd() : ui::Form("menu_aidd") {
  Label13.on_click = [this] { Label13_Click(); };
  Label11.on_click = [this] { Label11_Click(); };
  Label12.on_click = [this] { Label12_Click(); };
  Label9.on_click = [this] { Label9_Click(); };
  Label3.on_click = [this] { Label3_Click(); };
  Label6.on_click = [this] { Label6_Click(); };
  Image1.on_click = [this] { unload(); };
}

void menu_aidd::load() {
  set_caption("Aide");
  set_border_style(0);
  set_back_colour(ui::rgb(255, 255, 255));
  // Comes before the captions, pictures and visibility set below, because the table carries its
  // own starting values for them, such as the empty captions of Label7, Label4 and Label2.
  apply(kControlsMenuAidd);
  // Sized first: the skin frame follows the window's size.
  etape([this] { gesecra::plein_ecran(*this); });
  etape([this] { X_CAIS_22::place_cadre_habillage(*this); });
  etape([this] { Image1.set_picture(ressources().Image3.picture()); });
  for (const ImageTuile& t : kImagesMenuAidd) etape([&] { (this->*t.image).set_picture(images::charge_image(t.fichier)); });
  // Trimmed once, then used at the end of both the update caption and the site caption.
  const std::string programme = txt::trim(texte_edition(1));
  etape([&] { Label7.set_caption("Téléchargez la dernière Mise à jour de " + programme); });
  etape([&] { Label4.set_caption("Site in ternet de " + programme); });
  etape([this] { Label2.set_caption(Module1::lit_reglage(CAISSE::cle_adresse_aide)); });
  // The four forum controls change together. For any other edition they keep the table's hidden
  // state, the click label included, so there is nothing to click.
  if (g.indice_edition == 0)
    for (ui::Control* c : {static_cast<ui::Control*>(&Label6), static_cast<ui::Control*>(&Label5),
                           static_cast<ui::Control*>(&Shape3), static_cast<ui::Control*>(&Image5)})
      c->set_visible(true);
  // The procedures base is a screen of its own step: until it is there its tile waits, greyed.
  etape([this] {
    // Tested once per load: a screen registered while the menu is open does not enable the tile
    // until the menu is loaded again.
    const bool pret = CAISSE::ecran_enregistre(kEcranProcedures);
    for (ui::Control* c : {static_cast<ui::Control*>(&Label3), static_cast<ui::Control*>(&Label1),
                           static_cast<ui::Control*>(&Image3)}) {
      // The click label is among the three controls, so the tile does not just look grey: its
      // click is disabled too. The outline is left as it is.
      c->set_enabled(pret);
      c->set_tooltip(pret ? "" : "Bientôt disponible");
    }
  });
  etape([] { ui::do_events(); });
}

// Silent on success, since the opened page is the answer; on failure it shows the message carried
// by the result.
void menu_aidd::dit_echec(const CAISSE::Lancement& l) {
  if (!l.ok) boite_message::message(l.message);
}

void menu_aidd::Label13_Click() { dit_echec(CAISSE::ouvre_aide_en_ligne("00001")); }

// The recent changes sit beside the online help pages: base + "aide_cai_evolution.htm".
void menu_aidd::Label12_Click() { dit_echec(CAISSE::ouvre_aide_en_ligne("evolution")); }

void menu_aidd::Label9_Click() { dit_echec(CAISSE::ouvre_navigateur(texte_edition(4))); }

// Our editions give no questions site: the blank address is told.
void menu_aidd::Label6_Click() { dit_echec(CAISSE::ouvre_navigateur("")); }

// Returns no result to report, unlike the page tiles; load has already disabled this tile when the
// screen is not registered.
void menu_aidd::Label3_Click() { CAISSE::montre_ecran_enregistre(kEcranProcedures); }

void menu_aidd::Label11_Click() {
  // The 4 asks for Yes and No buttons. The answer does not come back as a return value but through
  // g.msg_reponse, so it must be read before another message box can replace it.
  boite_message::message("ON|Voulez vous visiter le site de mise à jour, vous devrez ensuite relancer votre logiciel ?",
                         4);
  // 6 is the Yes answer; any other one leaves the menu open and the update unchecked.
  if (g.msg_reponse != 6) return;
  // No update page for the edition: its message, and the till stays.
  CAISSE::verifie_mise_a_jour();
  // The menu closes only if the request to end the program is accepted; when demande returns false
  // it stays open.
  if (fin_programme::demande()) unload();
}
