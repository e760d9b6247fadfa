/*
 * Reads a text file once, at load, into a locked text box, then lets two controls change how it
 * looks without touching the text. Combo1 sets the point size. The hidden Check1 holds the
 * fixed-pitch choice, which the picture oui and Label3 toggle for it. The path is read through the
 * pointer chemin at load, so it must be set before the screen is shown.
 */
#include "common/dialogs/editxt.h"

#include <fstream>
#include <utility>

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"

namespace {

using ui::Kind;

constexpr ui::FontDef kTexteEditxt{"Arial", 9.75, true};

constexpr ui::ControlDef kControlsEditxt[] = {
    {"Label1", 0, Kind::label, 240, 120, 9000, 375, "Affichage du fichier exporté", {"Arial", 14, true}},
    {"Image1", 0, Kind::image, 14520, 120, 600, 600, "", {}, "", {.stretch = true}},
    {"Text1", 0, Kind::text_box, 240, 840, 14880, 9540, "", {"Courier New", 9}, "",
     {.multi_line = true, .scroll_bars = 3}},
    {"Label2", 0, Kind::label, 240, 10560, 2400, 300, " Taille des caractères", kTexteEditxt},
    {"Combo1", 0, Kind::combo_box, 2700, 10500, 1200, 360, "", {"Arial", 9.75}},
    {"Check1", 0, Kind::check_box, 0, 0, 0, 0, "Ecriture avec espacement régulier", {}, "", {.visible = false}},
    {"oui", 0, Kind::image, 4500, 10560, 1125, 300, "", {}, "", {.stretch = true}},
    {"Label3", 0, Kind::label, 5760, 10560, 3000, 300, " Espacement régulier", kTexteEditxt},
};

}  // namespace

editxt::editxt() : ui::Form("editxt"), chemin(&g.titre_dialogue) {
  set_border_style(0);
  set_width(15360);
  set_height(11070);
  set_key_preview(true);
  apply(kControlsEditxt);
  Image1.on_click = [this] { unload(); };
  Combo1.on_click = [this] { choisit_taille(); };
  auto bascule = [this] {
    // Check1 is invisible, so this toggle is how the user changes it; affiche_oui then brings
    // picture and font into line.
    Check1.set_value(Check1.value() == ui::vbChecked ? ui::vbUnchecked : ui::vbChecked);
    affiche_oui();
  };
  oui.on_click = [bascule](int) { bascule(); };
  Label3.on_click = bascule;
  Check1.on_click = [this] { choisit_police(); };
}

bool editxt::lit_texte(const std::string& chemin, bool du_magasin, std::string& texte, bool& coupe) {
  texte.clear();
  coupe = false;
  if (du_magasin) recfile::note_lecture(chemin);
  std::ifstream in(chemin, std::ios::binary);
  if (!in) return false;
  std::string ligne;
  int lues = 0;
  while (std::getline(in, ligne)) {
    // Tested after a line has been read: a file of exactly 3000 lines is not reported as cut,
    // while a 3001st line sets coupe and is dropped.
    if (lues == lignes_max) {
      coupe = true;
      break;
    }
    // The file is opened in binary, so a CR LF ending leaves its CR here; without this, "A" would
    // be shown followed by CR CR LF.
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    texte += cp1252::decode(ligne) + "\r\n";
    ++lues;
  }
  // Reaching the end of the file does not set the bad bit; a read error does.
  return !in.bad();
}

void editxt::load() {
  gesecra::plein_ecran(*this);
  gesecra::applique_couleurs(*this);
  Image1.set_picture(images::image_ressource("Image3"));
  Combo1.set_style(2);
  Combo1.clear();
  for (int t = 7; t <= 14; ++t) Combo1.add_item(std::to_string(t));
  // The list starts at 7, so index 2 is size 9.
  Combo1.pick(2);
  choisit_taille();
  Check1.set_value(ui::vbChecked);

  const int pointeur = mouse_pointer();
  set_mouse_pointer(ui::vbHourglass);
  std::string texte;
  bool coupe = false;
  // The flag is lowered as it is read, so a failed reading does not carry it into the next
  // showing.
  const bool lu = lit_texte(*chemin, std::exchange(fichier_du_magasin, false), texte, coupe);
  Text1.set_text(texte);
  Text1.set_locked(true);
  set_mouse_pointer(pointeur);
  affiche_oui();
  if (!lu) boite_message::message("Le fichier ne peut pas être lu : " + *chemin);
  else if (coupe) boite_message::message("Fichier trop important, les dernières lignes sont ignorées !");
}

void editxt::affiche_oui() {
  oui[0].set_picture(images::coche(Check1.value() == ui::vbChecked));
  choisit_police();
}

void editxt::choisit_taille() {
  if (Combo1.list_index() >= 0) Text1.set_font_size(txt::val(Combo1.list(Combo1.list_index())));
}

void editxt::choisit_police() {
  Text1.set_font_name(Check1.value() == ui::vbChecked ? "Courier New" : "Arial");
}

void editxt::form_key_press(int& key_ascii) {
  if (key_ascii == ui::vbKeyEscape) {
    key_ascii = 0;
    unload();
  }
}
