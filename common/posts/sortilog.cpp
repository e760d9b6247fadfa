/*
 * Lays out the exit dialog from a constant table, fills in its pictures and texts on loading, and
 * closes with a code for the caller. The backup band is computed by a static function from the
 * last line of the tool's report, while the form reads the file and shows the result. The clicks
 * and Escape all end in choisit, which sets the shared work text and then unloads the form.
 */
#include "common/posts/sortilog.h"

#include <filesystem>
#include <fstream>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/peripherals/icc.h"
#include "common/session/postes_actifs.h"
#include "common/startup/sell_version.h"
#include "common/stores/CAIS_INI.h"

namespace fs = std::filesystem;

namespace {

using ui::ControlDef;
using ui::Kind;

// Shift of the right-hand column on a wide screen: Label4 goes from 11880 to 17010.
constexpr int decalage_large = 5130;
constexpr ui::Colour rouge = ui::rgb(255, 0, 0);
constexpr ui::Colour vert = ui::rgb(128, 255, 128);
constexpr ui::Colour orange = ui::rgb(255, 192, 128);
constexpr ui::Colour jaune_pale = ui::rgb(255, 255, 192);
constexpr ui::Colour bord_orange = ui::rgb(255, 128, 0);

constexpr ui::FontDef kTexteSortilog{"Arial", 9.75, true};
constexpr ui::FontDef kGrand{"Arial", 12, true};
constexpr ui::Style kTexteLibre{.transparent = true, .word_wrap = true};
constexpr ui::Style kCentre{.alignment = ui::vbCenter, .transparent = true, .word_wrap = true};
constexpr ui::Style kZone{.transparent = true};
constexpr ui::Style kCadre{.transparent = true, .shape = ui::vbShapeRoundedRectangle, .border_colour = bord_orange,
                           .border_width = 2};
constexpr ui::Style kImage{.stretch = true};

// The order matters. Entry 0 must stay "fond", since the table built below places it ahead of the
// "ccb" images. Label10, the colour band, comes before Label9, the text that stands on it. The
// last three labels have no caption: they are transparent click areas laid over the 'Z', backup
// and cancel blocks, so moving a block means moving its area too.
constexpr ControlDef kControlesSortilog[] = {
    {"fond", 0, Kind::image, 0, 0, 15360, 11070, "", {}, "", {.visible = false, .stretch = true}},
    {"Label1", 0, Kind::label, 570, 870, 9495, 375, "", kGrand, "", {.back = ui::rgb(255, 224, 192)}},
    {"Label2", 0, Kind::label, 10050, 870, 4605, 375, "", kGrand, "", {.back = ui::rgb(255, 224, 192)}},
    {"Image1", 0, Kind::image, 12120, 450, 720, 720, "", {}, "", kImage},
    {"Label3", 0, Kind::label, 540, 1680, 11055, 855,
     "Vous avez demandé à quitter le logiciel, si votre journée n'est pas terminée, cliquez sur le bouton de "
     "sortie, vous pourrez effectuer les tâches de clôture ultérierement (sauvegardes, édition du 'Z', "
     "clôture...)",
     kGrand, "", kTexteLibre},
    // The backup's picture stands above its state's text, at its own size: stretched over the
    // block, the text was drawn over it.
    {"Image12", 0, Kind::image, 1710, 3090, 720, 720, "", {}, "", kImage},
    // The state's text stands in its colour band: drawn apart, the band was an empty bar below it.
    // Its three lines ("Dernière sauvegarde" / "effectuée le" / the date) show whole.
    {"Label10", 0, Kind::label, 870, 3870, 2355, 975, "", kTexteSortilog, "", {.back = jaune_pale, .border_style = 1}},
    {"Label9", 0, Kind::label, 900, 3930, 2295, 855, "", kTexteSortilog, "", kCentre},
    {"Label5", 0, Kind::label, 6300, 3360, 4605, 1665,
     "Il est impératif d'effectuer une sauvegarde de vos données sur clé usb ou disque externe le plus souvent "
     "possible, seule une sauvegarde vous permet de récupérer vos données en cas de défaillance de votre "
     "matériel.",
     kTexteSortilog, "", kTexteLibre},
    {"Shape1", 0, Kind::shape, 570, 8070, 3135, 1875, "", {}, "", kCadre},
    {"Image11", 0, Kind::image, 1560, 7410, 1095, 1095, "", {}, "", kImage},
    {"Label6", 0, Kind::label, 1410, 8910, 2190, 855, "Imprimer le 'Z' et clôturer la journée", kTexteSortilog, "",
     kCentre},
    {"Label8", 0, Kind::label, 4080, 8070, 3705, 1935,
     "Vous devez imprimer un 'Z' pour clôturer vos journées de travail.  Le 'Z' est le document comptable "
     "officiel vous permettant de valider votre journée, imprimez le et stockez le chronologiquement dans un "
     "classeur .",
     kTexteSortilog, "", kTexteLibre},
    {"Shape2", 0, Kind::shape, 11460, 3240, 3135, 1875, "", {}, "", kCadre},
    {"Image7", 0, Kind::image, 12330, 2820, 1095, 1095, "", {}, "", kImage},
    {"Label7", 0, Kind::label, 12270, 4200, 1800, 495, "Effectuer une sauvegarde", kTexteSortilog, "", kCentre},
    {"Shape3", 0, Kind::shape, 11460, 6090, 3135, 1875, "", {}, "", kCadre},
    {"Image2", 0, Kind::image, 12570, 5730, 720, 720, "", {}, "", kImage},
    {"Label13", 0, Kind::label, 11790, 6870, 2500, 855, "Annuler la demande de sortie et retourner dans la caisse",
     kTexteSortilog, "", kCentre},
    {"Label4", 0, Kind::label, 11880, 9390, 1545, 855, "Je confirme la sortie du Logiciel", kTexteSortilog, "",
     kCentre},
    {"Image10", 0, Kind::image, 13650, 9390, 960, 960, "", {}, "", kImage},
    {"Label11", 0, Kind::label, 510, 7290, 3285, 2835, "", {}, "", kZone},
    {"Label12", 0, Kind::label, 11370, 2730, 3375, 2505, "", {}, "", kZone},
    {"Label14", 0, Kind::label, 11370, 5700, 3345, 2415, "", {}, "", kZone},
};

// Puts the eight "ccb" images, indexes 0 to 7, between the background and the other controls. One
// entry, then eight, then the remaining size - 1 fill the array exactly; another count of images
// must be changed both in the array size and in the loop.
constexpr auto table = [] {
  std::array<ControlDef, 8 + std::size(kControlesSortilog)> t{};
  size_t i = 0;
  t[i++] = kControlesSortilog[0];
  for (int k = 0; k < 8; ++k) t[i++] = {"ccb", k, Kind::image, 0, 0, 480, 480};
  for (size_t k = 1; k < std::size(kControlesSortilog); ++k) t[i++] = kControlesSortilog[k];
  return t;
}();

using etapes::etape;

// An empty string is refused too, so a true result means that std::stoi has digits to read.
bool chiffres(const std::string& s) {
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return !s.empty();
}

}  // namespace

sortilog::sortilog() : ui::Form("sortilog") {
  set_caption("Fermeture");
  set_border_style(0);
  // The form must see the keys itself for form_key_press to catch Escape.
  set_key_preview(true);
  move(left(), top(), gesecra::largeur_ecran, gesecra::hauteur_ecran);
  apply(table);
  Label11.on_click = [this] { choisit("#EDZ#"); };
  Label12.on_click = [this] { choisit("#SAV#"); };
  Label14.on_click = [this] { choisit("#NSS#"); };
  Image10.on_click = [this] { choisit("#FIN#"); };
}

// Three cases are tried in order: no report, a last line that begins with the failure mark, then a
// last line that names a dated archive. An empty text means that nothing can be told, and
// montre_etat_sauvegarde then hides the band.
sortilog::Etat sortilog::etat_sauvegarde(bool present, const std::string& derniere_ligne,
                                         const dates::DateTime& maintenant) {
  if (!present) return {"Pensez à effectuer des sauvegardes régulières", rouge};
  if (derniere_ligne.starts_with(marque_echec)) {
    // The mark has 7 characters, so the date starts at the 8th: "#ECHEC#05-03-2024 18:30" gives
    // "05-03-2024", shown as 05/03/2024.
    const std::string d = txt::mid(derniere_ligne, txt::len(marque_echec) + 1, 10);  // dd-mm-yyyy
    return {"La dernière sauvegarde a échoué le" + g.crlf + txt::left(d, 2) + "/" + txt::mid(d, 4, 2) + "/" +
                txt::mid(d, 7, 4),
            rouge};
  }
  const int p = txt::instr(txt::lcase(derniere_ligne), ".zip");
  // Positions count from 1 and ten characters must stand before the dot, so it is at the 11th
  // place or later. In "2403051830.zip" p is 11 and the ten characters start at 1.
  if (p <= 10) return {"", jaune_pale};
  const std::string horodatage = txt::mid(derniere_ligne, p - 10, 10);
  if (!chiffres(horodatage)) return {"", jaune_pale};
  // The digits run year, month, day: "2403051830" is 5 March 2024. The last four must be digits
  // but play no part in the date or the age.
  const dates::Date jour{2000 + std::stoi(horodatage.substr(0, 2)), std::stoi(horodatage.substr(2, 2)),
                         std::stoi(horodatage.substr(4, 2))};
  // Digits alone do not make a date: a month 13 passes the previous test and is stopped here.
  if (!jour.valid()) return {"", jaune_pale};
  const std::string texte = "Dernière sauvegarde effectuée le" + g.crlf + horodatage.substr(4, 2) + "/" +
                            horodatage.substr(2, 2) + "/20" + horodatage.substr(0, 2);
  // The age runs in days from midnight at the start of the backup's day, with the present time as
  // a fraction. For a backup of 5 March, 6 March at 18:00 gives 1.75 and green, 7 March at 00:00
  // gives 2 and orange, 10 March at 00:00 gives 5 and red.
  const double age = static_cast<double>(dates::day_number(maintenant.date) - dates::day_number(jour)) +
                     (maintenant.hour * 3600 + maintenant.minute * 60 + maintenant.second) / 86400.0;
  return {texte, age < 2 ? vert : age < 5 ? orange : rouge};
}

void sortilog::load() {
  etape([&] { gesecra::plein_ecran_large(*this); });
  etape([&] { X_CAIS_22::place_cadre_habillage(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  etape([&] {
    // The picture source is itself optional and is tested before the call.
    if (images::image_message) Image1.set_picture(images::image_message());
  });
  etape([&] {
    icc& r = ressources();
    // The resource window's cancel picture.
    auto* annule = dynamic_cast<ui::Image*>(r.find("Image7"));
    // The cast gives null when "Image7" is absent or is not an image; Image3 of the same window
    // then serves.
    Image2.set_picture(annule ? annule->picture() : r.Image3.picture());
  });
  etape([&] {
    // The background needs a "1" as 12th character of parameter 3008. It also needs a picture that
    // loads: until then "fond" stays hidden, as the table declares it.
    if (txt::mid(CAIS_INI::lit_parametre(3008), 12, 1) != "1") return;
    if (fond.load_picture(recfile::resolve(fichier_programme("persimg_008.gif")))) {
      fond.move(0, 0, width(), height());
      fond.set_visible(true);
      // The picture is as large as the form, so it goes behind the other controls.
      fond.zorder(1);
    }
  });
  etape([&] { Image11.set_picture(images::charge_image("kq_img_008.gif")); });
  etape([&] { Image12.set_picture(images::charge_image("kq_img_049.gif")); });
  etape([&] { Image7.set_picture(images::charge_image("kq_img_048.gif")); });
  etape([&] { Image10.set_picture(images::charge_image("kq_img_128.gif")); });
  place_colonne_droite();
  Label1.set_caption("Fermeture de " + g.textes_edition[sell_version::indice_texte(g.indice_edition, 1)]);
  etape([&] { montre_etat_sauvegarde(); });
  // A day closed already (by this post or another) has no Z left to offer.
  etape([&] {
    // Label11 is the click area of the 'Z' block: hiding it with the rest takes away the choice
    // "#EDZ#" as well as its picture and texts.
    const bool z = !postes_actifs::jour_clos();
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Shape1, &Image11, &Label6, &Label8, &Label11})
      c->set_visible(z);
  });
  ui::do_events();
}

void sortilog::place_colonne_droite() {
  // Each position is the table's value plus the shift, not the current position plus the shift, so
  // a second call moves nothing further. The numbers repeat those of kControlesSortilog and must
  // change with them.
  const int s = decalage_large * (g.mode_ecran_large == 1 ? 1 : 0);
  Label4.set_left(11880 + s);
  Image10.set_left(13650 + s);
  Image1.set_left(12120 + s);
  Image7.set_left(12330 + s);
  Image2.set_left(12570 + s);
  Shape2.set_left(11460 + s);
  Shape3.set_left(11460 + s);
  Label7.set_left(12270 + s);
  Label13.set_left(11790 + s);
  Label5.set_left(6300 + s);
  Label12.set_left(11370 + s);
  Label14.set_left(11370 + s);
  // The title's second part is widened, not moved, to stay joined to Label1: its right edge goes
  // from 14655 to 19785.
  Label2.set_width(4605 + s);
}

void sortilog::montre_etat_sauvegarde() {
  const std::string chemin = recfile::resolve(fichier_programme(nom_rapport));
  std::error_code ec;
  const bool present = fs::exists(chemin, ec);
  std::string derniere;
  if (present) {
    recfile::note_lecture(chemin);
    std::ifstream in(chemin, std::ios::binary);
    // Each line replaces the one before, so the last one remains. A final line break adds no empty
    // line, but a blank last line does count and leaves the band hidden.
    for (std::string ligne; std::getline(in, ligne);) {
      if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
      derniere = ligne;
    }
  }
  const Etat e = etat_sauvegarde(present, derniere, dates::now());
  Label9.set_caption(e.texte);
  Label10.set_back_colour(e.couleur);
  // A report whose last line names no dated archive tells nothing: no band then.
  Label10.set_visible(!e.texte.empty());
}

void sortilog::form_key_press(int& key_ascii) {
  if (key_ascii != ui::vbKeyEscape) return;
  // Zero consumes the key, so Escape is not handled further once it has made its choice.
  key_ascii = 0;
  choisit("#NSS#");
}

void sortilog::choisit(const char* code) {
  // The code is set before the unloading, so that it is in place once the form has gone.
  g.texte_travail = code;
  unload();
}
