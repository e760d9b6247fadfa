/*
 * Runs the screen that edits the graphic ticket's head and foot lines and its logo. The preview
 * labels are the working copy: loading fills them from the header store, edits change them and
 * they are read back when the lines are saved. One current zone number links the grids, font lists
 * and style boxes to the label they act on. A change of text, font, size or weight is followed by
 * a new measure on the printer, then by a restacking of the whole preview. The logo takes another
 * path, through a temporary bitmap and a record of its own.
 */
#include "till/graphic_printing/form95g.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/dialogs/revenddddd.h"
#include "common/documents/entete_document.h"
#include "common/framework/FORM31.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images_ressources.h"
#include "common/peripherals/icc.h"
#include "common/printers/choix_printer.h"
#include "common/startup/CAISSE_demarrage.h"
#include "common/stores/CAIS_INI.h"
#include "platform/print/printer.h"
#include "till/graphic_printing/ticketgraf.h"

namespace form95g_regles {

// Reads through the store as it stands and does not open it, so the caller must have done so;
// load() opens it before charge_zones(). A style counts as set for anything but 0, which accepts
// the -1 written by enregistre_zones.
std::array<Zone, kZones> lit_zones() {
  std::array<Zone, kZones> zones;
  recfile::File& f = GESENTE::fichier_entete_graphique();
  for (int z = 0; z < kZones; ++z) {
    const enr_entete_document e = enr_entete_document::read(f, z + 2);
    zones[size_t(z)] = {txt::rtrim(e.texte), e.x,  e.y, e.gras != 0, e.italique != 0, e.souligne != 0,
                        e.taille,            txt::trim(e.police)};
  }
  return zones;
}

bool enregistre_zones(const std::array<Zone, kZones>& zones) {
  if (!GESENTE::ouvre_entete_graphique()) return false;
  recfile::File& f = GESENTE::fichier_entete_graphique();
  bool ok = true;
  for (int z = 0; z < kZones; ++z) {
    const Zone& l = zones[size_t(z)];
    // The record is read before it is changed, so a field that Zone does not carry goes back as it
    // was.
    enr_entete_document e = enr_entete_document::read(f, z + 2);
    e.texte = txt::left(l.texte, 200);
    e.x = l.x;
    e.y = l.y;
    e.police = txt::left(l.police, 27);
    e.gras = l.gras ? -1 : 0;
    e.italique = l.italique ? -1 : 0;
    e.souligne = l.souligne ? -1 : 0;
    e.taille = static_cast<float>(l.taille);
    // The write stands to the left of && so that it still runs after an earlier failure: one bad
    // record does not keep the following zones from being saved, and ok stays false.
    ok = e.write(f, z + 2) && ok;
    // Zones 0 to 4 also go to the receipt lines, numbered from 300 in steps of two: zone 3 goes to
    // 306. The text passed here is the full one, not the copy cut to 200.
    if (z < 5) ok = GESENTE::ecrit_ligne_recu(300 + 2 * z, l.texte) && ok;
  }
  return ok;
}

std::string question_zone(int zone, const std::string& texte) {
  // The bar separates the question from the text offered for editing.
  return std::string("Entrez le texte de ") + (zone >= 8 ? "ligne de fin de ticket" : "ligne d'entête") + " ?|" +
         texte;
}

std::string taille_affichee(double taille) {
  char t[32];
  std::snprintf(t, sizeof t, "%.2f", taille);
  return t;
}

std::optional<std::string> texte_repondu(int reponse, const std::string& texte) {
  if (reponse == 2) return std::nullopt;
  return txt::trim(texte);
}

// A source 400 by 200 points measures 6000 by 3000 twips, so it is reduced: largeur 3700, hauteur
// 3000 * 3700 / 6000 = 1850, held in 247 by 124 points. At 246 points (3690 twips) a picture is
// still returned unchanged. An empty picture also leaves by that first test, before any division
// by its width.
pic::Picture reduit_logo(const pic::Picture& source, int& largeur, int& hauteur) {
  const double w = source.width() * 15.0, h = source.height() * 15.0;
  if (w <= kLargeurLogoMax) {
    largeur = static_cast<int>(std::lround(w));
    hauteur = static_cast<int>(std::lround(h));
    return source;
  }
  largeur = kLargeurLogoMax;
  hauteur = static_cast<int>(h * kLargeurLogoMax / w);
  // One source point every s twips, across and down: destination point (c, r) takes the source
  // point at (c s, r s).
  const double s = w / kLargeurLogoMax * 15;
  const int colonnes = static_cast<int>(std::ceil(largeur / 15.0));
  // At least one row is kept, because the height of a very wide, flat picture can truncate to 0.
  const int rangs = std::max(1, static_cast<int>(std::ceil(hauteur / 15.0)));
  pic::Picture p(colonnes, rangs);
  for (int c = 0; c < colonnes; ++c)
    for (int r = 0; r < rangs; ++r) {
      // c * s is a distance in source twips, and dividing by 15 turns it into a point. With the
      // 400-point source, s is about 24.32 and the last column, 246, reads point 398. The bound
      // keeps rounding from reaching past the last point.
      const int x = std::min(source.width() - 1, static_cast<int>(c * s / 15));
      const int y = std::min(source.height() - 1, static_cast<int>(r * s / 15));
      p.set_point(c, r, source.point(x, y));
    }
  return p;
}

}  // namespace form95g_regles

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;
namespace regles = form95g_regles;

// Place of Picture1 on the form. The zone labels, plogo and corps2 use form coordinates too, not
// coordinates inside Picture1, which is why its left and top are added when a stored position is
// shown and subtracted when it is saved.
constexpr int kApercuGaucheForm95g = 240, kApercuHautForm95g = 840;
constexpr int kCentreApercuForm95g = 2300;  // the preview's centre, inside Picture1
constexpr int kCentreCadreLogoForm95g = 2315;
constexpr ui::Colour kOrangeForm95g = 33023;
constexpr ui::Colour kBlancForm95g = 0x00FFFFFF;
// The reduced logo waits in this bitmap between choisit_logo and valide_logo, which copies it over
// the ticket's logo file.
constexpr const char* kProvisoireForm95g = "provpicxx.bmp";
constexpr const char* kLogoForm95g = "logtcgrf.bmp";

// Worn by Option1 to Option3, which hold the three styles while the oui images show them and take
// the clicks, and by Picture2, which only serves to load a logo file.
constexpr ui::Style kCacheForm95g{.visible = false};
constexpr ui::Style kLibreForm95g{.transparent = true, .word_wrap = true};
constexpr ui::Style kImageForm95g{.stretch = true};
constexpr ui::Style kLegendeForm95g{.alignment = ui::vbCenter, .transparent = true};

constexpr ControlDef kControlesForm95g[] = {
    {"Label1", 0, Kind::label, 240, 240, 4605, 315, "Entête et lignes du ticket graphique", {"Arial", 12, true}, "",
     kLibreForm95g},
    {"Picture1", 0, Kind::picture_box, kApercuGaucheForm95g, kApercuHautForm95g, 4605, 9000, "", {}, "",
     {.back = 0x00FFFFFF, .border_style = 1}},
    {"plogo", 0, Kind::image, kApercuGaucheForm95g, kApercuHautForm95g, 100, 0, "", {}, "",
     {.visible = false, .stretch = true}},
    {"corps2", 0, Kind::label, kApercuGaucheForm95g + 300, kApercuHautForm95g, 3700, 1005, "", {}, "",
     {.back = 0x00E0E0E0, .border_style = 1}},
    {"Label1", 1, Kind::label, 5160, 840, 5000, 255, "Sélectionnez une ligne d'entête ci dessous", {"Arial", 9.75, true}},
    {"g1", 0, Kind::grid, 5160, 1140, 5000, 360},
    {"Label1", 2, Kind::label, 5160, 1620, 5000, 255, "Sélectionnez une ligne fin de ticket ci dessous",
     {"Arial", 9.75, true}},
    {"g2", 0, Kind::grid, 5160, 1920, 5000, 360},
    {"Label1", 3, Kind::label, 5160, 2520, 2500, 255, "Zone en cours", {"Arial", 9.75, true}},
    {"Label1", 4, Kind::label, 5160, 2880, 2500, 255, "Police"},
    {"Lde1", 0, Kind::combo_box, 5160, 3180, 3000, 405, "", {"Arial", 9.75}},
    {"Label1", 5, Kind::label, 8400, 2880, 1455, 255, "Taille"},
    {"lde2", 0, Kind::combo_box, 8400, 3180, 1455, 405, "", {"Arial", 9.75}},
    {"oui", 0, Kind::image, 5160, 3840, 300, 300, "", {}, "", kImageForm95g},
    {"Option1", 0, Kind::check_box, 5520, 3840, 300, 300, "", {}, "", kCacheForm95g},
    {"Label1", 6, Kind::label, 5520, 3870, 3000, 255, " Ecriture en Gras"},
    {"oui", 1, Kind::image, 5160, 4260, 300, 300, "", {}, "", kImageForm95g},
    {"Option2", 0, Kind::check_box, 5520, 4260, 300, 300, "", {}, "", kCacheForm95g},
    {"Label1", 7, Kind::label, 5520, 4290, 3000, 255, " Ecriture en Italiques"},
    {"oui", 2, Kind::image, 5160, 4680, 300, 300, "", {}, "", kImageForm95g},
    {"Option3", 0, Kind::check_box, 5520, 4680, 300, 300, "", {}, "", kCacheForm95g},
    {"Label1", 8, Kind::label, 5520, 4710, 3000, 255, " Ecriture Soulignée"},
    {"Label1", 9, Kind::label, 5160, 5280, 5000, 900,
     "Sélectionnez une des lignes du ticket, tapez votre texte et choisissez la police, taillle,... ", {}, "",
     kLibreForm95g},
    {"Frame1", 0, Kind::frame, 10440, 240, 4630, 8400, "Logo"},
    {"Label1", 10, Kind::label, 10560, 540, 4400, 420,
     "Choisissez un repertoire pour rechercher un logo sur vtre disque", {}, "", kLibreForm95g},
    {"Drive1", 0, Kind::combo_box, 10560, 1020, 4400, 375},
    {"Dir1", 0, Kind::dir_list, 10560, 1440, 4400, 1230},
    {"File1", 0, Kind::file_list, 10560, 2730, 4400, 1400},
    {"Shape1", 0, Kind::shape, 10560, 4540, 4400, 400},
    {"provpic", 0, Kind::image, 10560 + kCentreCadreLogoForm95g, 4740, 0, 0, "", {}, "", kImageForm95g},
    {"Label6", 0, Kind::label, 10560, 7400, 4400, 500, "", {}, "", kLibreForm95g},
    {"Check2", 0, Kind::check_box, 10560, 8000, 2400, 300, "Check1"},
    {"Picture2", 0, Kind::picture_box, 20000, 0, 100, 100, "", {}, "", kCacheForm95g},
    {"Label1", 11, Kind::label, 5160, 9000, 2300, 500, "Valider le logo sur le ticket", {}, "", kLibreForm95g},
    {"Label1", 12, Kind::label, 7560, 9000, 2300, 500, "Annuler le logo ", {}, "", kLibreForm95g},
    {"Label1", 13, Kind::label, 9960, 9000, 2300, 500, "Tester l'impression sur l'imprimante ticket ", {}, "",
     kLibreForm95g},
};

// The eight buttons' faces, left to right along the bottom.
constexpr int kBoutonsForm95g[8][2] = {{5160, 6360}, {6360, 6360}, {7560, 6360}, {8760, 6360},
                                       {13920, 9480}, {5160, 9480}, {7560, 9480}, {9960, 9480}};

// Joins the fixed controls with the sixteen zone labels and three controls for each of the eight
// buttons. The array size repeats the counts of the loops: a control added to a loop needs its
// place in the size, or the table no longer compiles.
constexpr auto kTableForm95g = [] {
  std::array<ControlDef, std::size(kControlesForm95g) + regles::kZones + 3 * 8> t{};
  size_t i = 0;
  for (const auto& d : kControlesForm95g) t[i++] = d;
  for (int z = 0; z < regles::kZones; ++z)
    t[i++] = {"Etiquette1", z, Kind::label, kApercuGaucheForm95g + 300, kApercuHautForm95g, 240, 240, "",
              {"Arial", 9}, "", {.transparent = true}};
  for (int b = 0; b < 8; ++b) {
    const int x = kBoutonsForm95g[b][0], y = kBoutonsForm95g[b][1];
    t[i++] = {"bt_prog", b, Kind::image, x, y, 1095, 1095, "", {}, "", kImageForm95g};
    t[i++] = {"im_prog", b, Kind::image, x + 300, y + 90, 495, 495, "", {}, "", kImageForm95g};
    t[i++] = {"li_prog", b, Kind::label, x + 30, y + 690, 1035, 255, "", {"Arial", 9.75, true}, "", kLegendeForm95g};
  }
  return t;
}();

// The leading numbers run from 0 to 7 like the cases of bt_prog_Click, so a button given another
// place here needs its case moved as well.
constexpr const char* kBoutonsLegendesForm95g[8] = {"000:016:Bureau", "001:044:Images", "002:018:Mes Docs",
                                                    "003:045:Caisse", "004:108:Fin",    "005:124:Valider",
                                                    "006:129:Annuler", "007:045:Tester"};

// The graphic header store, opened again after the test print closed it.
recfile::File& entete_form95g() {
  if (!GESENTE::fichier_entete_graphique().is_open()) GESENTE::ouvre_entete_graphique();
  return GESENTE::fichier_entete_graphique();
}

// The path follows the current directory at the time of the call. choisit_logo writes there and
// valide_logo reads there, so the directory must stay the same between the two.
std::string provisoire_form95g() {
  std::error_code ec;
  return (std::filesystem::current_path(ec) / kProvisoireForm95g).string();
}

}  // namespace

form95g::form95g() : ui::Form("form95g") {
  set_caption("Paramètrage du ticket graphique");
  move(left(), top(), 15360, 10650);
  apply(kTableForm95g);
  // The face, the icon and the caption of a button share one index, so a click on any of the three
  // runs the same action.
  bt_prog.on_click = [this](int i) { bt_prog_Click(i); };
  im_prog.on_click = [this](int i) { bt_prog_Click(i); };
  li_prog.on_click = [this](int i) { bt_prog_Click(i); };
  Etiquette1.on_click = [this](int z) { edite_zone(z); };
  g1.on_click = [this] { edite_zone(g1.col()); };
  // The second grid's columns 0 to 7 stand for zones 8 to 15: column 2 edits zone 10.
  g2.on_click = [this] { edite_zone(g2.col() + 8); };
  // A new font changes the label's width and height, so the label is measured first and the
  // preview stacked again afterwards; the reverse order would centre it on its old width.
  Lde1.on_click = [this] {
    Etiquette1[zone_].set_font_name(Lde1.text());
    ajuste(Etiquette1[zone_]);
    affiche_logo();
  };
  lde2.on_click = [this] {
    const double t = txt::val(lde2.text());
    // A size that does not read as a positive number leaves the label's size alone.
    if (t > 0) Etiquette1[zone_].set_font_size(t);
    ajuste(Etiquette1[zone_]);
    affiche_logo();
  };
  Option1.on_click = [this] {
    Etiquette1[zone_].set_font_bold(Option1.value() == ui::vbChecked);
    ajuste(Etiquette1[zone_]);
    affiche_logo();
  };
  Option2.on_click = [this] {
    Etiquette1[zone_].set_font_italic(Option2.value() == ui::vbChecked);
    ajuste(Etiquette1[zone_]);
    affiche_logo();
  };
  // No new measure here: ajuste() gives the printer the name, size, bold and italic only, so
  // underlining cannot change the result.
  Option3.on_click = [this] {
    ui::Label& l = Etiquette1[zone_];
    ui::Font f = l.font();
    f.underline = Option3.value() == ui::vbChecked;
    l.set_font(f);
    affiche_logo();
  };
  // Only flips the hidden check box and redraws the ticks; the change to the label's font is made
  // in that box's own handler.
  oui.on_click = [this](int k) {
    ui::CheckBox* boites[] = {&Option1, &Option2, &Option3};
    if (k < 0 || k > 2) return;
    ui::CheckBox& b = *boites[k];
    b.set_value(b.value() == ui::vbChecked ? ui::vbUnchecked : ui::vbChecked);
    affiche_oui();
  };
  Drive1.on_change = [this] { Dir1.set_path(Drive1.drive()); };
  Dir1.on_change = [this] { File1.set_path(Dir1.path()); };
  File1.on_click = [this] { choisit_logo(); };
}

// The order matters: the store must be open before charge_zones() reads it, the lists filled
// before affiche_zone() looks for the zone's font in them, and the labels measured before
// affiche_logo() stacks them.
void form95g::load() {
  etape([&] { FORM31::centre_fenetre(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  etape([] { GESENTE::ouvre_entete_document(); });
  etape([] { GESENTE::ouvre_entete_graphique(); });
  // The test on the font list also covers the sizes and both grids, which init_listes() sets up in
  // the same pass.
  if (Lde1.list_count() == 0) etape([&] { init_listes(); });
  for (const char* b : kBoutonsLegendesForm95g) etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  etape([&] { charge_zones(); });
  zone_ = 0;
  etape([&] { affiche_zone(); });
  etape([&] { affiche_logo(); });
  etape([&] { affiche_oui(); });
  etape([] { ui::do_events(); });
}

void form95g::init_listes() {
  lde2.clear();
  for (const char* t : regles::kTaillesListe) lde2.add_item(t);
  Lde1.clear();
  etape([&] {
    // The fonts offered are those of the current printer, the one ajuste() measures with.
    for (const std::string& f : print::current().fonts()) Lde1.add_item(f);
  });
  for (ui::Grid* g : {&g1, &g2}) {
    g->set_rows(1);
    g->set_cols(8);
    g->set_fixed_rows(0);
    g->set_fixed_cols(0);
    g->set_row_height(0, g->height() - 60);
    for (int c = 0; c < 8; ++c) {
      // The grid's border takes a few twips: the eight cells fill the rest.
      g->set_col_width(c, (g->width() - 60) / 8);
      g->set_col_alignment(c, ui::flexAlignCenterCenter);
      g->set_text_matrix(0, c, std::to_string(c + 1));
    }
  }
}

// The label sized by its text as the printer measures it.
void form95g::ajuste(ui::Label& l) {
  // Measuring sets the font of the shared current printer and does not restore it, so code that
  // prints afterwards must choose its own font.
  print::Printer& p = print::current();
  const ui::Font& f = l.font();
  p.set_font_name(f.name);
  p.set_font_size(f.size);
  p.set_font_bold(f.bold);
  p.set_font_italic(f.italic);
  // A blank line is measured as one space, which leaves its label a height and a small width
  // instead of nothing to click on.
  const std::string texte = txt::trim(l.caption()).empty() ? " " : l.caption();
  l.move(l.left(), l.top(), static_cast<int>(std::ceil(p.text_width(texte))) + 30,
         static_cast<int>(std::ceil(p.text_height(texte))));
}

void form95g::charge_zones() {
  const auto zones = regles::lit_zones();
  for (int z = 0; z < regles::kZones; ++z)
    etape([&] {
      const regles::Zone& l = zones[size_t(z)];
      ui::Label& e = Etiquette1[z];
      e.set_caption(l.texte);
      // This stored position holds only until affiche_logo(), which load() calls later and which
      // places the sixteen labels again.
      e.move(Picture1.left() + l.x, Picture1.top() + l.y);
      // A record without a font name or a positive size falls back to Arial 9.
      e.set_font({l.police.empty() ? "Arial" : l.police, l.taille > 0 ? l.taille : 9, l.gras, l.italique, l.souligne});
      ajuste(e);
    });
}

// Copies the current label's font into the lists and boxes; the label is the reference and the
// controls follow it. A font missing from the list leaves the list's selection as it was.
void form95g::affiche_zone() {
  const ui::Label& e = Etiquette1[zone_];
  for (int k = 0; k < Lde1.list_count(); ++k)
    if (Lde1.list(k) == e.font().name) {
      Lde1.pick(k);
      break;
    }
  // The text is set first so that a size outside the list still shows: 10 gives "10.00" and
  // matches no entry, while 9.75 goes on to pick its own.
  lde2.set_text(regles::taille_affichee(e.font().size));
  for (int k = 0; k < lde2.list_count(); ++k)
    if (std::abs(txt::val(lde2.list(k)) - e.font().size) < 0.001) {
      lde2.pick(k);
      break;
    }
  Option1.set_value(e.font().bold ? ui::vbChecked : ui::vbUnchecked);
  Option2.set_value(e.font().italic ? ui::vbChecked : ui::vbUnchecked);
  Option3.set_value(e.font().underline ? ui::vbChecked : ui::vbUnchecked);
  // Both grids are repainted so that a single cell stays orange: zone 10 colours column 2 of g2
  // and turns the whole of g1 white.
  for (int c = 0; c < 8; ++c) {
    g1.set_cell_back_colour(0, c, zone_ == c ? kOrangeForm95g : kBlancForm95g);
    g2.set_cell_back_colour(0, c, zone_ == c + 8 ? kOrangeForm95g : kBlancForm95g);
  }
}

void form95g::affiche_oui() {
  const ui::CheckBox* boites[] = {&Option1, &Option2, &Option3};
  for (int k = 0; k < 3; ++k)
    etape([&] { oui[k].set_picture(ressources().oui[boites[k]->value() == ui::vbChecked ? 1 : 0].picture()); });
}

// Lays out the preview from top to bottom: logo, header lines, ticket body, footer lines. With a
// logo 1850 high, the first line starts at 1900. If it is 200 high and the other header lines are
// blank, corps2 lands at 2200 and, being 1005 high, puts the footer at 3305.
void form95g::affiche_logo() {
  int y = 0;
  etape([&] {
    const enr_entete_document e = enr_entete_document::read(entete_form95g(), regles::kEnregistrementLogo);
    // Only a size of 1 prints the logo; the 8 of a new store leaves the box unticked.
    Check2.set_value(e.taille == 1 ? ui::vbChecked : ui::vbUnchecked);
    if (e.taille != 0) {
      plogo.set_picture(images_ressources::image("plogo"));
      // The logo's record reuses the line fields: gras holds the width, italique the height, and
      // taille tells whether there is a logo.
      plogo.move(Picture1.left() + e.x, Picture1.top() + e.y, e.gras, e.italique);
      plogo.set_visible(true);
      y = e.italique + 50;
    } else {
      plogo.set_visible(false);
      plogo.set_height(0);
    }
  });
  auto empile = [&](int premiere) {
    for (int z = premiere; z < premiere + 8; ++z) {
      ui::Label& l = Etiquette1[z];
      l.move(Picture1.left() + kCentreApercuForm95g - l.width() / 2, Picture1.top() + y);
      // A blank line takes no height, so the next line is placed at the same top and the printed
      // text shows no gap.
      if (!txt::trim(l.caption()).empty()) y += l.height();
    }
  };
  empile(0);
  y += 100;
  corps2.move(corps2.left(), Picture1.top() + y);
  y += corps2.height() + 100;
  empile(8);
}

void form95g::edite_zone(int zone) {
  if (zone < 0 || zone >= regles::kZones) return;
  zone_ = zone;
  ui::Label& l = Etiquette1[zone];
  boite_message::message(regles::question_zone(zone, l.caption()), 129);
  // The answer comes back through the globals g.msg_reponse and g.msg_texte, so it must be read
  // before another message box replaces it. After a cancel the text stays, but the zone clicked
  // still becomes the current one.
  if (const auto texte = regles::texte_repondu(g.msg_reponse, g.msg_texte)) {
    l.set_caption(*texte);
    ajuste(l);
  }
  affiche_zone();
  affiche_logo();
}

bool form95g::enregistre_zones() {
  std::array<regles::Zone, regles::kZones> zones;
  for (int z = 0; z < regles::kZones; ++z) {
    const ui::Label& e = Etiquette1[z];
    const ui::Font& f = e.font();
    // Positions are saved relative to the preview, as affiche_logo() last stacked them.
    zones[size_t(z)] = {e.caption(), e.left() - Picture1.left(), e.top() - Picture1.top(), f.bold, f.italic,
                        f.underline, f.size, f.name};
  }
  if (regles::enregistre_zones(zones)) return true;
  boite_message::message("Les lignes du ticket n'ont pas pu être enregistrées : " + GESENTE::erreur_entete());
  return false;
}

void form95g::va_au_dossier(const std::string& chemin) {
  etape([&] {
    Dir1.set_path(chemin);
    File1.set_pattern("*.jpg;*.gif;*.bmp");
    // The file list takes the path Dir1 reports, not the one asked for, so the two lists show the
    // same folder.
    File1.set_path(Dir1.path());
  });
}

void form95g::bt_prog_Click(int index) {
  switch (index) {
    case 0: va_au_dossier(revenddddd::dossier_special(revenddddd::dossier_bureau)); break;
    case 1: va_au_dossier(revenddddd::dossier_special(revenddddd::dossier_images)); break;
    case 2: va_au_dossier(revenddddd::dossier_special(revenddddd::dossier_documents)); break;
    case 3: {
      std::error_code ec;
      va_au_dossier(g.chemin_donnees.empty() ? std::filesystem::current_path(ec).string() : g.chemin_donnees);
      break;
    }
    case 4: termine(); break;
    case 5: valide_logo(); break;
    case 6: annule_logo(); break;
    case 7: teste_impression(); break;
    default: break;
  }
}

void form95g::choisit_logo() {
  if (File1.list_index() < 0) return;
  set_mouse_pointer(ui::vbHourglass);
  etape([&] {
    const std::string chemin = (std::filesystem::path(File1.path()) / File1.file_name()).string();
    Picture2.set_auto_size(true);
    // This return leaves only the lambda: the mouse pointer is still restored below, and the logo
    // chosen before stays in place.
    if (!Picture2.load_picture(chemin)) return;
    Label6.set_caption(chemin);
    int largeur = 0, hauteur = 0;
    provpic.set_picture(regles::reduit_logo(Picture2.picture(), largeur, hauteur));
    // Centred in the frame: a logo 3700 wide starts at 10440 + 2315 - 1850 = 10905.
    provpic.move(Frame1.left() + kCentreCadreLogoForm95g - largeur / 2, 4500, largeur, hauteur);
    provpic.set_visible(true);
    provpic.picture().save_bmp(provisoire_form95g());
    // The outline starts 200 twips above the logo and is 400 taller, which leaves 200 below as
    // well.
    Shape1.move(Shape1.left(), 4300, Shape1.width(), hauteur + 400);
  });
  set_mouse_pointer(0);
}

// Relies on a previous choisit_logo(): Label6 tells that a logo was loaded, provpic gives the size
// and the temporary bitmap the picture.
void form95g::valide_logo() {
  if (Label6.caption().empty()) {
    boite_message::message("Vous devez sélectionner un logo !");
    return;
  }
  if (File1.list_index() < 0) return;
  etape([] {
    std::error_code ec;
    const std::string logo = recfile::resolve(fichier_donnees(kLogoForm95g));
    std::filesystem::copy_file(provisoire_form95g(), logo, std::filesystem::copy_options::overwrite_existing, ec);
    pic::Picture p;
    // The shared "plogo" image is replaced before affiche_logo() runs, since that is where the
    // preview takes its picture from.
    if (p.load(logo)) images_ressources::place("plogo", 0, p);
  });
  etape([&] {
    recfile::File& f = entete_form95g();
    enr_entete_document e = enr_entete_document::read(f, regles::kEnregistrementLogo);
    // Centres the logo on the ticket: a width of 3700 gives 2300 - 1850 = 450.
    e.x = kCentreApercuForm95g - provpic.width() / 2;
    e.y = 0;
    e.gras = provpic.width();
    e.italique = provpic.height();
    e.taille = 1;
    e.write(f, regles::kEnregistrementLogo);
  });
  affiche_logo();
}

void form95g::annule_logo() {
  boite_message::message("ON|Confirmez l'annulation du logo ?", 4);
  if (g.msg_reponse != 6) return;
  etape([] {
    recfile::File& f = entete_form95g();
    enr_entete_document e = enr_entete_document::read(f, regles::kEnregistrementLogo);
    // Only the mark is cleared; the place and size stay in the record. affiche_logo() then hides
    // the logo, unticks Check2 and moves the header lines up to the top.
    e.taille = 0;
    e.write(f, regles::kEnregistrementLogo);
  });
  affiche_logo();
}

// Saves the zones, then the logo's record, then the parameter, and closes the form only when all
// three succeed; after a failure it stays open with the edits still on the labels.
void form95g::termine() {
  if (!enregistre_zones()) return;
  // Check2 has the last word: unticking it drops the logo from the ticket even while the preview
  // still shows it.
  const bool logo = Check2.value() == ui::vbChecked;
  recfile::File& f = entete_form95g();
  enr_entete_document e = enr_entete_document::read(f, regles::kEnregistrementLogo);
  e.taille = logo ? 1 : 0;
  e.x = plogo.left() - Picture1.left();
  e.y = plogo.top() - Picture1.top();
  e.gras = plogo.width();
  e.italique = plogo.visible() ? plogo.height() : 0;
  const bool ecrit = e.write(f, regles::kEnregistrementLogo);
  // The parameter is written only once the record has been, so a failed record leaves the former
  // parameter in force.
  if (!ecrit || !CAIS_INI::ecrit_parametre(2640, logo ? "#I#Logo" : " ")) {
    boite_message::message("Le logo du ticket n'a pas pu être enregistré.");
    return;
  }
  CAISSE::charge_logo_ticket();
  unload();
}

void form95g::teste_impression() {
  // The test prints nothing unless the lines on screen have been saved first.
  if (!enregistre_zones()) return;
  // The page printer of the graphic ticket, its header, the ticket body's outline, its footer.
  etape([] { ticketgraf::imprime_entete_graphique(); });
  etape([] {
    print::Printer& p = print::current();
    // g.y_graphique is the print position shared with ticketgraf. The empty box stands for the
    // ticket body, and its 1000 must be added before the footer is printed, or the footer would
    // overlap it.
    p.box(ticketgraf::marge_gauche, g.y_graphique, ticketgraf::bord_droit, g.y_graphique + 1000, 0);
    g.y_graphique += 1000;
  });
  etape([] { ticketgraf::imprime_pied_graphique(); });
  etape([] { ticketgraf::termine_document_graphique(); });
}
