/*
 * Edits one mailing form on screen: page_ holds the zones, and zone i, numbered from 1, is shown
 * over the drawn page by the label tt(i). Edits of a zone change page_ first and then refresh the
 * label, so a label is not the source of a value. The detail frame works on the zone numbered
 * courant_, and remplit_ keeps its handlers quiet while code fills the boxes. The form is read at
 * opening and saved on closing. A zone deletion also saves the whole page, then reads it back.
 */
#include "settings/mailings/mailll1.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/customers/Module6.h"
#include "common/datafiles/GES_CLI.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "platform/print/printer.h"

namespace {

using boite_message::message;
using etapes::etape;
using ui::ControlDef;
using ui::Kind;
namespace fm = formulaire_mailing;

constexpr int kGaucheVueMailll1 = 120, kHautVueMailll1 = 120;
constexpr int kColonneMailll1 = 11550;
constexpr int kLargeurColonneMailll1 = 3650;
constexpr int kHautBoutonsMailll1 = 7560;
constexpr int kHautDetailMailll1 = 0;
constexpr int kHautBoutonsDetailMailll1 = 4320;
constexpr int kGrisNumerosMailll1 = 8421504, kGrisLignesMailll1 = 14737632;

constexpr const char* kTaillesMailll1[] = {"6", "8.25", "9.75", "12", "14", "18", "24", "36", "48"};
constexpr const char* kAidesMailll1[] = {
    "Créez une nouvelle zone sur le formulaire, positionnez le et spécifiez les critères.",
    "Cliquez et restez appuyé avec le bouton gauche sur la zone, déplacez, et relachez à l'endroit choisi",
    "Cliquez avec le bouton droit pour modifier la zone.",
};
// The palette: four rows of four colours, 375 twips a square.
constexpr int kPaletteMailll1[16] = {
    0,        8421504,  12632256, 16777215,  // black, grey, light grey, white
    128,      255,      32896,    65535,     // dark red, red, olive, yellow
    32768,    65280,    8421376,  16776960,  // green, lime, teal, cyan
    8388608,  16711680, 8388736,  16711935,  // navy, blue, purple, magenta
};

const std::vector<ControlDef>& table_mailll1() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v;
    const int c = kColonneMailll1, l = kLargeurColonneMailll1;
    v.push_back({"p1", 0, Kind::picture_box, kGaucheVueMailll1, kHautVueMailll1, mailll1::largeur_vue,
                 mailll1::hauteur_vue, "", {"Arial", 7}, "", {.back = ui::rgb(160, 160, 160), .border_style = 1}});
    v.push_back({"vx", 0, Kind::hscroll, kGaucheVueMailll1, kHautVueMailll1 + mailll1::hauteur_vue,
                 mailll1::largeur_vue, 255});
    v.push_back({"vy", 0, Kind::vscroll, kGaucheVueMailll1 + mailll1::largeur_vue, kHautVueMailll1, 255,
                 mailll1::hauteur_vue});
    // Element 0 is the hidden pattern; the labels of zones are loaded from index 1, so index and
    // zone number agree.
    v.push_back({"tt", 0, Kind::label, 0, 0, 1500, 300, "", {"Arial", 12}, "",
                 {.visible = false, .transparent = true}});
    v.push_back({"Label7", 0, Kind::label, c, 120, l, 255, "Formulaire en Cours", {"Arial", 9.75, true}});
    v.push_back({"Label8", 0, Kind::label, c, 390, l, 315, "", {"Arial", 12, true}, "",
                 {.fore = ui::rgb(0, 0, 160)}});
    v.push_back({"Option0", 0, Kind::option_button, c, 780, 1700, 300, "Portrait", {"Arial", 9.75, true}});
    v.push_back({"Option1", 0, Kind::option_button, c + 1850, 780, 1700, 300, "Paysage", {"Arial", 9.75, true}});
    v.push_back({"Label9", 0, Kind::label, c, 1200, l, 255, "Liste des zones utilisées", {"Arial", 9.75, true}});
    v.push_back({"List1", 0, Kind::list_box, c, 1470, l, 3300, "", {"Arial", 9.75}});
    for (int i = 0; i < 3; ++i)
      v.push_back({"aide", i, Kind::label, c, 4890 + 870 * i, l, 810, kAidesMailll1[i], {"Arial", 8.25}, "",
                   {.fore = ui::rgb(0, 0, 160), .word_wrap = true}});
    bouton_prog::ajoute_place_bouton(v, 3, c, kHautBoutonsMailll1);
    bouton_prog::ajoute_place_bouton(v, 1, c + 1260, kHautBoutonsMailll1);
    bouton_prog::ajoute_place_bouton(v, 2, c + 2520, kHautBoutonsMailll1);
    bouton_prog::ajoute_place_bouton(v, 0, c + 2520, kHautBoutonsMailll1 + 1260);
    // The zone detail, over the top of the right-hand column.
    const int d = c + 90;
    v.push_back({"Frame1", 0, Kind::frame, c, kHautDetailMailll1, l, 5600, "Détail de la zone", {"Arial", 9.75, true},
                 "", {.visible = false}});
    v.push_back({"Label1", 0, Kind::label, d, 270, 3450, 255, "Zone de la fiche Client", {"Arial", 8.25, true}});
    v.push_back({"Combo1", 0, Kind::combo_box, d, 525, 3450, 315, "", {"Arial", 9.75}});
    v.push_back({"Label2", 0, Kind::label, d, 930, 3450, 255, "Police de caractères", {"Arial", 8.25, true}});
    v.push_back({"lde1", 0, Kind::combo_box, d, 1185, 3450, 315, "", {"Arial", 9.75}});
    v.push_back({"Label3", 0, Kind::label, d, 1590, 1200, 255, "Taille", {"Arial", 8.25, true}});
    v.push_back({"lde2", 0, Kind::combo_box, d, 1845, 1200, 315, "", {"Arial", 9.75}});
    v.push_back({"Check1", 0, Kind::check_box, d + 1500, 1590, 1900, 285, "Gras", {"Arial", 9.75, true}});
    v.push_back({"Check2", 0, Kind::check_box, d + 1500, 1890, 1900, 285, "Italique", {"Arial", 9.75, false, true}});
    v.push_back({"Check3", 0, Kind::check_box, d + 1500, 2190, 1900, 285, "Souligné",
                 {"Arial", 9.75, false, false, true}});
    v.push_back({"Picture1", 0, Kind::picture_box, d, 2640, 1500, 1500, "", {}, "", {.border_style = 1}});
    v.push_back({"Picture2", 0, Kind::picture_box, d + 1950, 2640, 1500, 1500, "", {}, "",
                 {.back = ui::rgb(255, 255, 255), .border_style = 1}});
    bouton_prog::ajoute_place_bouton(v, 4, d, kHautBoutonsDetailMailll1);
    bouton_prog::ajoute_place_bouton(v, 5, d + 1185, kHautBoutonsDetailMailll1);
    bouton_prog::ajoute_place_bouton(v, 6, d + 2370, kHautBoutonsDetailMailll1);
    return v;
  }();
  return t;
}

int largeur_page(bool paysage) { return paysage ? 17000 : 12500; }
int hauteur_page(bool paysage) { return paysage ? 12500 : 17000; }

// Whole millimetres, rounded down.
double au_millimetre(int v) { return std::floor(std::floor(v / fm::twips_mm) * fm::twips_mm); }

}  // namespace

mailll1::mailll1() : Form("mailll1") {
  set_caption("Création / Modification des Formulaires");
  set_border_style(0);
  move(0, 0, 15360, 11070);
  apply(table_mailll1());
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Label1, &Combo1, &Label2, &lde1, &Label3, &lde2, &Check1,
                                                            &Check2, &Check3, &Picture1, &Picture2})
    c->set_holder(&Frame1);
  for (int i = 4; i <= 6; ++i)
    for (ui::Control* c : std::initializer_list<ui::Control*>{&bt_prog[i], &im_prog[i], &li_prog[i]})
      c->set_holder(&Frame1);
  // The field box and the font box show the zone's own text even when no entry matches it.
  Combo1.set_style(0);
  lde1.set_style(0);
  lde2.set_style(2);
  bt_prog.on_click = [this](int i) { bt_prog_Click(i); };
  li_prog.on_click = [this](int i) { bt_prog_Click(i); };
  Option0.on_click = [this] {
    page_.paysage = false;
    ajuste_page();
  };
  Option1.on_click = [this] {
    page_.paysage = true;
    ajuste_page();
  };
  // Zone positions are kept relative to the page, so a scroll redraws the page and places the
  // labels anew at the new offset.
  vx.on_change = [this] {
    dessine_page();
    place_zones();
  };
  vy.on_change = vx.on_change;
  tt.on_mouse_down = [this](int i, const ui::MouseArgs& m) {
    if (m.button == ui::vbRightButton) select_zonenc(i);
  };
  // The zone follows the pointer during the drag, each move storing a new position in page_, so
  // the drop has nothing left to do.
  p1.on_drag_over = [this](ui::Control& source, int x, int y, int) {
    if (source.name() == "tt") depose_zone(source.index(), x, y);
  };
  p1.on_drag_drop = [](ui::Control&, int, int) {};
  // The whole chosen entry becomes the zone's text. List1 shows texts, so it is rebuilt too, which
  // the font and style handlers need not do.
  Combo1.on_click = [this] {
    if (remplit_ || !zone() || Combo1.list_index() < 0) return;
    zone()->texte = Combo1.list(Combo1.list_index());
    place_zone(courant_);
    regenere_zones();
  };
  lde1.on_click = [this] {
    if (remplit_ || !zone() || lde1.list_index() < 0) return;
    zone()->police = lde1.list(lde1.list_index());
    place_zone(courant_);
  };
  lde2.on_click = [this] {
    if (remplit_ || !zone() || lde2.list_index() < 0) return;
    zone()->taille = txt::val(lde2.list(lde2.list_index()));
    place_zone(courant_);
  };
  // One handler serves the three style boxes through a pointer to member. champ is copied because
  // it is gone once the constructor ends, while c refers to a control of the form itself.
  auto style = [this](bool fm::Zone::*champ, ui::CheckBox& c) {
    c.on_click = [this, champ, &c] {
      if (remplit_ || !zone()) return;
      zone()->*champ = c.value() == 1;
      place_zone(courant_);
    };
  };
  style(&fm::Zone::gras, Check1);
  style(&fm::Zone::italique, Check2);
  style(&fm::Zone::souligne, Check3);
  Picture1.on_mouse_down = [this](const ui::MouseArgs& m) { clic_palette(m.x, m.y); };
  Picture2.on_mouse_down = [this](const ui::MouseArgs& m) { clic_pave(m.x, m.y); };
}

void mailll1::load() {
  etape([this] { gesecra::plein_ecran(*this); });
  etape([this] { gesecra::applique_couleurs(*this); });
  for (const char* b : {"000:108:Fin", "001:099:Imprime", "002:146:Param.", "003:131:Créer", "004:124:Valider",
                        "005:139:Détail", "006:133:Effacer"})
    etape([this, b] { bouton_prog::affiche_bouton_prog(*this, b); });
  Frame1.move(kColonneMailll1, kHautDetailMailll1);
  Frame1.set_visible(false);
  etape([this] { dessine_palette(); });
  etape([this] { dessine_pave(); });
  Option0.set_value(true);
  // Reset before ouverture, because lit_wdu passes the orientation of page_ to the reader as the
  // default for a file that gives none.
  page_ = fm::Page{};
  courant_ = 0;
  nom_ = txt::trim(g.rg_nom_formulaire).empty() ? std::string(fm::formulaire_standard) : g.rg_nom_formulaire;
  g.rg_nom_formulaire = nom_;
  ouverture();
  if (!lu_entier_) message(fm::message_illisible(nom_));
}

// What opening and a zone deletion both run: the lists, the form read again, the page drawn.
void mailll1::ouverture() {
  // While the flag is up, a click handler fired by the filling leaves the zones alone.
  remplit_ = true;
  Combo1.clear();
  for (const std::string& c : fm::champs()) Combo1.add_item(c);
  lde2.clear();
  for (const char* t : kTaillesMailll1) lde2.add_item(t);
  lde1.clear();
  etape([this] {
    for (const std::string& f : print::current().fonts()) lde1.add_item(f);
  });
  remplit_ = false;
  lit_zones_prog();
  // Takes off the four characters of the extension: "standard.wdu" shows as "standard", and a name
  // shorter than four gives an empty caption.
  Label8.set_caption(txt::left(nom_, std::max(0, txt::len(nom_) - 4)));
  lit_wdu();
}

void mailll1::lit_zones_prog() {
  // The address-file zones come with the field list (formulaire_mailing::champs); the address
  // records stay open for the test page's free zones.
  etape([] { Module6::ouvre_fiches_adresse(); });
}

void mailll1::lit_wdu() {
  for (int i = tt.ubound(); i >= 1; --i) tt.unload(i);
  const fm::Lecture l = fm::lit(nom_, page_.paysage);
  lu_entier_ = l.entier;
  page_ = l.page;
  Option0.set_value(!page_.paysage);
  Option1.set_value(page_.paysage);
  // No zone label exists yet, so the placing inside ajuste_page skips them all; the loop below
  // then loads and places each one.
  ajuste_page();
  for (int i = 1; i <= static_cast<int>(page_.zones.size()); ++i) {
    tt.load(i);
    place_zone(i);
  }
  regenere_zones();
}

// The scroll range allows 1000 twips more than the page needs. Both bars return to 0, and the page
// is drawn here directly so that the result does not depend on set_value firing a change.
void mailll1::ajuste_page() {
  vx.set_range(0, largeur_page(page_.paysage) - largeur_vue + 1000);
  vy.set_range(0, hauteur_page(page_.paysage) - hauteur_vue + 1000);
  vx.set_value(0);
  vy.set_value(0);
  dessine_page();
  place_zones();
}

void mailll1::dessine_page() {
  const int ox = vx.value(), oy = vy.value();
  const int w = largeur_page(page_.paysage), h = hauteur_page(page_.paysage);
  p1.cls();
  p1.rectangle(0, 0, largeur_vue, hauteur_vue, ui::rgb(160, 160, 160), true);
  const int bord_x = std::min(w - ox, largeur_vue), bord_y = std::min(h - oy, hauteur_vue);
  p1.rectangle(0, 0, bord_x, bord_y, ui::rgb(255, 255, 255), true);
  p1.set_fore_colour(kGrisNumerosMailll1);
  for (int k = 0, p = 275; p <= 17000; ++k, p += 567) {
    if (p <= h && p - oy >= 0 && p - oy <= bord_y) p1.line(0, p - oy, bord_x, p - oy, kGrisLignesMailll1);
    if (p <= w && p - ox >= 0 && p - ox <= bord_x) p1.line(p - ox, 0, p - ox, bord_y, kGrisLignesMailll1);
    if (k == 0) continue;
    // The numbers belong to the page, 50 twips from its edge: those down the left side vanish once
    // the page is scrolled right by more than 50, and those along the top once it is scrolled down
    // as far.
    if (p - 200 - oy >= 0 && p - 200 <= h && 50 - ox >= 0) p1.write(50 - ox, p - 200 - oy, std::to_string(k));
    if (p - 200 - ox >= 0 && p - 200 <= w && 50 - oy >= 0) p1.write(p - 200 - ox, 50 - oy, std::to_string(k));
  }
}

// Brings label i in line with zone i. It may be called before the label is loaded, and then does
// nothing.
void mailll1::place_zone(int i) {
  if (i < 1 || i > static_cast<int>(page_.zones.size()) || !tt.exists(i)) return;
  const fm::Zone& z = page_.zones[i - 1];
  ui::Label& l = tt[i];
  ui::Font f;
  f.name = z.police;
  f.size = z.taille > 0 ? z.taille : 12;
  f.bold = z.gras;
  f.italic = z.italique;
  f.underline = z.souligne;
  l.set_font(f);
  l.set_fore_colour(z.couleur);
  l.set_caption(z.texte);
  const int w = std::max(300, static_cast<int>(ui::text_width(f, z.texte)) + 60);
  // A point is 20 twips and 1.4 leaves room for the line: size 12 gives 336.
  const int h = static_cast<int>(f.size * 20 * 1.4);
  const int x = static_cast<int>(std::lround(z.gauche)) - vx.value();
  const int y = static_cast<int>(std::lround(z.haut)) - vy.value();
  // A zone is shown only while its top left corner lies in the view. Its label is then cut at the
  // right and bottom edges, though the cut itself goes no lower than 300 wide and 200 high.
  const bool dedans = x >= 0 && y >= 0 && x < largeur_vue && y < hauteur_vue;
  l.move(kGaucheVueMailll1 + x, kHautVueMailll1 + y, std::min(w, std::max(300, largeur_vue - x)),
         std::min(h, std::max(200, hauteur_vue - y)));
  l.set_visible(dedans);
  l.zorder(0);
}

void mailll1::place_zones() {
  for (int i = 1; i <= static_cast<int>(page_.zones.size()); ++i) place_zone(i);
}

// Entry k of the list is zone k + 1; select_zonenc counts on that order to highlight the zone.
void mailll1::regenere_zones() {
  List1.clear();
  for (int i = 1; i <= static_cast<int>(page_.zones.size()); ++i) {
    etape([&] {
      List1.add_item(page_.zones[i - 1].texte);
      List1.set_item_data(List1.list_count() - 1, i);
    });
  }
}

// Null when no zone is chosen. The pointer goes into the vector, so it must not be kept across
// cree_zone or a new reading, which may move the zones.
fm::Zone* mailll1::zone() {
  if (courant_ < 1 || courant_ > static_cast<int>(page_.zones.size())) return nullptr;
  return &page_.zones[courant_ - 1];
}

void mailll1::select_zonenc(int i) {
  if (i < 1 || i > static_cast<int>(page_.zones.size())) return;
  courant_ = i;
  if (i - 1 < List1.list_count()) List1.set_list_index(i - 1);
  Frame1.set_visible(true);
  Frame1.zorder(0);
  remplit_detail();
}

void mailll1::remplit_detail() {
  const fm::Zone* z = zone();
  if (!z) return;
  remplit_ = true;
  Combo1.set_list_index(-1);
  Combo1.set_text(z->texte);
  for (int k = 0; k < lde1.list_count(); ++k)
    if (txt::iequals(lde1.list(k), z->police)) lde1.set_list_index(k);
  // The text is set after the selection, so a font missing from the list still shows under its own
  // name.
  lde1.set_text(z->police);
  lde2.set_list_index(-1);
  for (int k = 0; k < lde2.list_count(); ++k)
    if (txt::val(lde2.list(k)) == z->taille) lde2.set_list_index(k);
  lde2.set_text(txt::str(z->taille));
  Check1.set_value(z->gras ? 1 : 0);
  Check2.set_value(z->italique ? 1 : 0);
  Check3.set_value(z->souligne ? 1 : 0);
  remplit_ = false;
}

// The pointer gives a place in the view; the scroll offset makes it a place on the page, rounded
// down to a millimetre. At x = 1000 with the bar at 567, 1567 / 56.7 gives 27 whole millimetres,
// stored as 1530.
void mailll1::depose_zone(int i, int x, int y) {
  if (i < 1 || i > static_cast<int>(page_.zones.size())) return;
  fm::Zone& z = page_.zones[i - 1];
  z.gauche = au_millimetre(x + vx.value());
  z.haut = au_millimetre(y + vy.value());
  place_zone(i);
}

// The colour is read back from the drawn picture, so a change to the palette table is enough to
// offer other colours.
void mailll1::clic_palette(int x, int y) {
  if (!zone()) return;
  zone()->couleur = Picture1.point(x, y);
  place_zone(courant_);
}

void mailll1::clic_pave(int x, int y) {
  if (!zone()) return;
  // The further from the centre, the longer the move: 2.5 steps to the right give 2 mm, and the
  // same distance to the left gives 3, because floor rounds toward the left and the top.
  const int dx = static_cast<int>(std::floor((x - centre_pave) / static_cast<double>(pas_pave)));
  const int dy = static_cast<int>(std::floor((y - centre_pave) / static_cast<double>(pas_pave)));
  zone()->gauche += fm::twips_mm * dx;
  zone()->haut += fm::twips_mm * dy;
  place_zone(courant_);
}

void mailll1::dessine_palette() {
  Picture1.cls();
  for (int k = 0; k < 16; ++k) {
    // Four squares a row: colour 5 starts at 375, 375.
    const int x = (k % 4) * 375, y = (k / 4) * 375;
    Picture1.rectangle(x, y, x + 375, y + 375, kPaletteMailll1[k], true);
  }
}

void mailll1::dessine_pave() {
  Picture2.cls();
  const int c = centre_pave;
  const ui::Colour trait = ui::rgb(0, 0, 160);
  Picture2.line(c, 150, c, 1350, trait);
  Picture2.line(150, c, 1350, c, trait);
  Picture2.circle(c, c, 150, trait);
  // One arrow head a direction.
  Picture2.line(c, 150, c - 100, 300, trait);
  Picture2.line(c, 150, c + 100, 300, trait);
  Picture2.line(c, 1350, c - 100, 1200, trait);
  Picture2.line(c, 1350, c + 100, 1200, trait);
  Picture2.line(150, c, 300, c - 100, trait);
  Picture2.line(150, c, 300, c + 100, trait);
  Picture2.line(1350, c, 1200, c - 100, trait);
  Picture2.line(1350, c, 1200, c + 100, trait);
}

void mailll1::cree_zone() {
  // A new zone takes its font and colour from the template but its place from the last zone, moved
  // by 500 twips each way so that both can be seen: after one at 1000, 2000 it lands at 1500,
  // 2500.
  fm::Zone z = fm::modele();
  if (!page_.zones.empty()) {
    z.gauche = page_.zones.back().gauche;
    z.haut = page_.zones.back().haut;
  }
  z.gauche += 500;
  z.haut += 500;
  z.texte = fm::nouvelle_zone;
  page_.zones.push_back(z);
  const int i = static_cast<int>(page_.zones.size());
  if (!tt.exists(i)) tt.load(i);
  place_zone(i);
  regenere_zones();
}

void mailll1::saisit_texte_zone() {
  if (!zone()) return;
  message("Zntrez le texte pour la zone ?|" + zone()->texte, 129);
  if (g.msg_reponse == 6) {
    // Braces delimit the entries of the file, so they are replaced before the text enters the
    // zone.
    zone()->texte = fm::texte_saisi(txt::trim(g.msg_texte));
    place_zone(courant_);
    regenere_zones();
    remplit_detail();
  }
}

// Only hides the frame: each change was applied to the zone as it was made, and courant_ keeps its
// value.
void mailll1::cache_detail() { Frame1.set_visible(false); }

// True means written. False has two meanings, told apart by refuse_: the user declined to
// overwrite a form read in part, or the write failed.
bool mailll1::sauve_wdu() {
  refuse_ = false;
  if (!lu_entier_) {
    message("ON|Le formulaire '" + Label8.caption() +
                "' n'a pas été lu en entier : l'enregistrer remplacera les zones qui n'ont pas pu être lues. "
                "Confirmez l'enregistrement ?",
            4);
    if (g.msg_reponse != 6) {
      refuse_ = true;
      return false;
    }
  }
  if (!fm::sauve(nom_, page_)) {
    message("Le formulaire '" + Label8.caption() + "' n'a pas pu être enregistré : vérifiez le dossier des données.");
    return false;
  }
  // The file now matches page_, so later saves no longer ask.
  lu_entier_ = true;
  return true;
}

void mailll1::efface_zone() {
  if (!zone()) return;
  message("Confirmez l'effacement de cette zone ?", 1);
  if (g.msg_reponse != 6) return;
  const std::string avant = zone()->texte;
  // The writer leaves out a zone with this text, so marking and saving is the whole deletion; the
  // save carries the other pending changes too. If it does not succeed, the old text returns.
  zone()->texte = fm::zone_effacee;
  if (!sauve_wdu()) {
    zone()->texte = avant;
    return;
  }
  // The deleted zone's number may name another zone once the file is read again.
  courant_ = 0;
  Frame1.set_visible(false);
  ouverture();
}

void mailll1::imprime_grille() {
  message("Confirmez l'impression d'une grille de réglage ?", 1);
  if (g.msg_reponse != 6) return;
  print::Printer& p = print::current();
  fm::imprime_grille(p, page_.paysage);
  const bool ok = p.end_doc();
  // The printer is the shared current one, so a landscape grid must not leave its orientation
  // behind.
  p.set_orientation(print::Orientation::portrait);
  if (!ok) message("La grille de réglage n'a pas été imprimée : " + p.error());
}

void mailll1::imprime_essai() {
  message("Insérez le document (Publicité, enveloppe,...) et confirmez l'impression test des zones avec la dernière "
          "fiche client ?",
          1);
  if (g.msg_reponse != 6) return;
  if (!GES_CLI::ouvre_clients()) {
    message("Le fichier des clients n'a pas pu être ouvert : la page test n'est pas imprimée.");
    return;
  }
  print::Printer& p = print::current();
  // Prints page_ as it stands on screen, saved or not; the empty last argument means there is no
  // mailing list entry for the field that reads one.
  fm::imprime_page(p, page_, g.nb_fiches_clients, "");
  if (!p.end_doc()) message("La page test n'a pas été imprimée : " + p.error());
}

void mailll1::ferme_formulaire() {
  // A failed write keeps the screen and its zones; a refused one leaves the file as it was.
  if (sauve_wdu() || refuse_) unload();
}

// Buttons 0 to 3 act on the form; 4 to 6 sit in the detail frame and serve the chosen zone.
void mailll1::bt_prog_Click(int i) {
  switch (i) {
    case 0: ferme_formulaire(); break;
    case 1: imprime_essai(); break;
    case 2: imprime_grille(); break;
    case 3: cree_zone(); break;
    case 4: cache_detail(); break;
    case 5: saisit_texte_zone(); break;
    case 6: efface_zone(); break;
    default: break;
  }
}
