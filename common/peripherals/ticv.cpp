/*
 * Rebuilds a ticket as plain lines in the hidden List1 and paints up to 32 of them into the single
 * label Label1. Loading fills the list in reading order (shop header, rule, lines of the shared
 * icc list) and paints the first page. The scroll pictures then go through defile, which stores
 * position_, the index of the first line shown, and repaints. The export reads List1 itself, so it
 * writes the whole ticket wherever the page stands.
 */
#include "common/peripherals/ticv.h"

#include <array>
#include <cmath>
#include <fstream>

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/FORM31.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAIS_INI.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr ui::Style papier() {
  ui::Style s;
  s.shape = ui::vbShapeRectangle;
  s.fill_colour = ui::rgb(255, 255, 255);
  s.border_colour = ui::rgb(160, 160, 160);
  s.border_width = 1;
  return s;
}

constexpr ui::Style transparent() {
  ui::Style s;
  s.transparent = true;
  return s;
}

constexpr ui::Style cache() {
  ui::Style s;
  s.visible = false;
  return s;
}

constexpr ui::Style bulle(std::string_view aide) {
  ui::Style s;
  s.stretch = true;
  s.tooltip = aide;
  return s;
}

constexpr std::array<ControlDef, 17> table_ticv = {{
    {"ccb", 0, Kind::image, 0, 0, 180, 180},
    {"ccb", 1, Kind::image, 0, 0, 180, 180},
    {"ccb", 2, Kind::image, 0, 0, 180, 180},
    {"ccb", 3, Kind::image, 0, 0, 180, 180},
    {"ccb", 4, Kind::image, 0, 0, 180, 180},
    {"ccb", 5, Kind::image, 0, 0, 180, 180},
    {"ccb", 6, Kind::image, 0, 0, 180, 180},
    {"ccb", 7, Kind::image, 0, 0, 180, 180},
    {"Shape1", 0, Kind::shape, 300, 300, 4440, 7320, {}, {}, {}, papier()},
    {"Label1", 0, Kind::label, 360, 360, 4320, 7200, "....5....1....5....2....5....3..", {"Courier New", 9}, {},
     transparent()},
    {"List1", 0, Kind::list_box, 360, 7800, 4320, 300, {}, {}, {}, cache()},
    {"Image4", 0, Kind::image, 4980, 360, 720, 720, {}, {}, {}, bulle("Début du ticket")},
    {"fll", 1, Kind::image, 4980, 1260, 720, 720, {}, {}, {}, bulle("")},
    {"fll", 0, Kind::image, 4980, 2160, 720, 720, {}, {}, {}, bulle("")},
    {"Image6", 0, Kind::image, 4980, 3060, 720, 720, {}, {}, {}, bulle("Fin du ticket")},
    {"Image2", 0, Kind::image, 4980, 5400, 720, 720, {}, {}, {}, bulle("Exporte le ticket dans un fichier texte")},
    {"Image1", 0, Kind::image, 4980, 6780, 720, 720, {}, {}, {}, bulle("Sortie")},
}};

}  // namespace

ticv::ticv() : ui::Form("ticv") {}

void ticv::load() {
  set_border_style(0);
  move(left(), top(), 6000, 7980);
  apply(table_ticv);

  icc& r = ressources();
  Image1.set_picture(r.Image3.picture());
  fll[0].set_picture(r.fll[0].picture());
  fll[1].set_picture(r.fll[1].picture());
  Image4.set_picture(r.p11[142].picture());
  Image6.set_picture(r.p11[141].picture());
  Image2.set_picture(r.p11[29].picture());
  gesecra::place_cadre_fin(*this);
  FORM31::centre_fenetre(*this);

  Image1.on_click = [this] { unload(); };
  Image2.on_click = [this] { exporte(); };
  Image2.on_mouse_move = [this, &r](const ui::MouseArgs&) { Image2.set_picture(r.p11[29].picture()); };
  fll.on_click = [this](int i) { defile(i == 0 ? position_ + 10 : std::max(0, position_ - 10)); };
  Image4.on_click = [this] { defile(0); };
  Image6.on_click = [this] { defile(std::max(0, List1.list_count() - 31)); };

  position_ = 0;
  List1.clear();
  ajoute_entete();
  List1.add_item(" " + std::string(31, '-'));
  ajoute_lignes();
  if (List1.list_count() > 0) List1.set_list_index(0);
  affiche_decavv();
  ui::do_events();
}

// Takes five pairs of settings, 300 and 301 up to 308 and 309, and joins 20 characters of the
// first to 10 of the second. A blank first setting drops the pair, whatever the second holds.
void ticv::ajoute_entete() {
  for (int i = 0; i < 5; ++i) {
    const std::string nom = CAIS_INI::lit_parametre(300 + 2 * i);
    if (txt::trim(nom).empty()) continue;
    const std::string ligne =
        txt::trim(txt::left(nom, 20) + txt::left(CAIS_INI::lit_parametre(301 + 2 * i), 10));
    // Centres on 30 columns, then shifts by two: 12 characters give 9 + 2 = 11 blanks; 11
    // characters give 11.5, rounded to 12. With 29 or 30 characters only the two blanks remain.
    double d = (30.0 - txt::len(ligne)) / 2;
    if (d < 1) d = 0;
    // A half blank goes to the even neighbour.
    const int blancs = static_cast<int>(std::nearbyint(d + 2));
    List1.add_item(std::string(blancs, ' ') + ligne);
  }
}

// With a margin of 4 the copy starts at the fourth character and so drops three blanks.
void ticv::ajoute_lignes() {
  ui::ListBox& virt = ressources().listvirt;
  std::string ligne;
  for (int i = 0; i < virt.list_count(); ++i) {
    const std::string item = virt.list(i);
    // The printing code put the margin's blanks in front; the viewer keeps only one.
    if (g.marge_ticket == 0)
      ligne.assign(1, ' ').append(item);
    else
      ligne = txt::mid(item, g.marge_ticket);
    List1.add_item(ligne);
  }
}

void ticv::affiche_decavv() {
  std::string page = g.crlf;
  for (int k = 0; k < lignes_page; ++k) {
    const int n = position_ + k;
    if (n < List1.list_count()) page += "  " + txt::pad_right(List1.list(n), 32) + g.crlf;
  }
  Label1.set_caption(page);
}

// position_ has 16 bits: the bound comes before the cast so that a large index cannot wrap to a
// negative one.
void ticv::defile(int position) {
  position_ = static_cast<int16_t>(std::min(position, 32767));
  affiche_decavv();
}

void ticv::exporte() {
  boite_message::message(
      "Entrez le nom du fichier qui sera enregistré à la racine de votre disque dur ?|" + fichier_programme(nom_export),
      129);
  const std::string nom = txt::trim(g.msg_texte);
  if (g.msg_reponse != 6 || nom.empty()) return;

  std::ofstream f(nom, std::ios::binary | std::ios::trunc);
  for (int i = 0; f && i < List1.list_count(); ++i) f << cp1252::encode(List1.list(i)) << "\r\n";
  f.close();
  // Tested after the close, which writes the last buffered bytes; on failure the viewer stays open
  // for another try.
  if (!f) {
    boite_message::message("Erreur d'exportation !");
    return;
  }
  unload();
}
