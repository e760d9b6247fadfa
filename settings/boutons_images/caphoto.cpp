/*
 * Composes a small button bitmap live while its text, font, colours, border and source picture are
 * being chosen. Control handlers, palette clicks and the import lead to reajuste, which restyles
 * the input box and the trial label, then has the static compose paint the result into edicon2.
 * load restores the last choices from one "|"-separated text, with chargement_ holding reajuste
 * back until the lists and options are filled. termine_bouton saves whatever edicon2 holds under
 * g.nom_image_perso, so that name must be set before the button is finished.
 */
#include "settings/boutons_images/caphoto.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/framework/FORM31.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/images.h"
#include "common/stores/Module1.h"
#include "platform/sys/sys.h"
#include "settings/boutons_images/images_perso.h"
#include "settings/boutons_images/polices_imprimante.h"

namespace {

using etapes::etape;
using ui::Kind;

// Twips per pixel: control positions and mouse coordinates are in twips, pictures in pixels, so
// each passage between the two multiplies or divides by 15.
constexpr int kTwipsCaphoto = 15;
constexpr int kLargeurCaphoto = 11280, kHauteurCaphoto = 11070;
constexpr const char* kPaletteCaphoto = "kq_img_094.gif";
// The position in this list is the stored thickness: compose draws index + 1 visible outlines, and
// Choix::lit clamps to 0 to 4 to match these five entries.
constexpr const char* kEpaisseursCaphoto[] = {"1 pixel", "2 pixels", "3 pixels", "4 pixels", "5 pixels"};
// Fills List2 with 6 to 20. The choices keep the position, not the size: position 3 is size 9, so
// moving the lower bound would shift the meaning of values already stored.
constexpr int kTailleMiniCaphoto = 6, kTailleMaxiCaphoto = 20;
constexpr ui::FontDef kTexteCaphoto{"Arial", 9};
constexpr ui::Style kLibreCaphoto{.transparent = true, .word_wrap = true};
// The corners, one-pixel border: 2 x 2 squares in white, then in the border colour (pixels).
constexpr int kCoinsBlancsCaphoto[][2] = {{0, 0},    {109, 0},  {0, 64},  {109, 64}, {1, 0},   {0, 1},
                                          {108, 0},  {109, 1},  {109, 63}, {108, 64}, {0, 63}, {1, 64}};
// Painted after the white squares, which also cover part of these. At the top left, white reaches
// (1,1), (2,1) and (1,2), and the square at (1,1) takes them back, leaving five white pixels
// around the corner.
constexpr int kCoinsBordureCaphoto[][2] = {{1, 1}, {108, 1}, {108, 63}, {1, 63}};

std::vector<ui::ControlDef> construit_table_caphoto() {
  std::vector<ui::ControlDef> t = {
      {"Label1", 0, Kind::label, 480, 510, 10200, 360,
       "Création d'un bouton a partir d'une image collée dans la mémoire de Windows", {"Arial", 12, true}, "",
       kLibreCaphoto},
      {"Shape1", 0, Kind::shape, 615, 1215, 1695, 1020, ""},
      {"photo1", 0, Kind::image, 630, 1230, 1665, 990, "", {}, "", {.stretch = true}},
      {"Label2", 0, Kind::label, 630, 1800, 1665, 300, "TEST", {}, "",
       {.alignment = ui::vbCenter, .transparent = true}},
      {"Picture3", 0, Kind::image, 4440, 1200, 2415, 765, ""},
      {"Label9", 0, Kind::label, 4440, 2640, 3600, 480,
       "Choisissez la couleur de fond du bouton si vous n'utilisez pas d'image", kTexteCaphoto, "", kLibreCaphoto},
      {"Label6", 0, Kind::label, 8400, 2460, 2600, 1200,
       "Cliquez pour insérer l'image présente dans le copier/Coller. (Bouton droit lorsque vous etes sur une "
       "image sur internet puis copier)",
       kTexteCaphoto, "", kLibreCaphoto},
      {"Picture1", 0, Kind::image, 480, 3300, 2415, 765, ""},
      {"Label7", 0, Kind::label, 480, 4860, 2400, 300, "Couleur de la bordure", kTexteCaphoto, "", kLibreCaphoto},
      {"Picture2", 0, Kind::image, 4440, 3300, 2415, 765, ""},
      {"Label11", 0, Kind::label, 4440, 4860, 3600, 300, "Couleur de l'écriture du bouton", kTexteCaphoto, "",
       kLibreCaphoto},
      {"Combo1", 0, Kind::combo_box, 480, 5460, 2400, 315, "", kTexteCaphoto},
      {"Label22", 0, Kind::label, 3000, 5490, 3720, 300, "<<< Epaisseur de la bordure", kTexteCaphoto, "",
       kLibreCaphoto},
      {"Check3", 0, Kind::check_box, 6870, 5490, 3000, 300, "Coins arrondis", kTexteCaphoto},
      {"Text1", 0, Kind::text_box, 480, 6210, 1935, 465, "TEST", {}, "", {.alignment = ui::vbCenter}},
      {"Label8", 0, Kind::label, 2520, 6270, 6120, 480,
       "<<< Saisissez ici le texte à inscrire sur le bouton avec un fond", kTexteCaphoto, "", kLibreCaphoto},
      {"Option1", 0, Kind::option_button, 8760, 6360, 1200, 300, "Blanc ou", kTexteCaphoto},
      {"Option2", 0, Kind::option_button, 9990, 6360, 1000, 300, "Noir", kTexteCaphoto},
      {"List1", 0, Kind::list_box, 480, 6990, 3090, 2040, "", kTexteCaphoto},
      {"List2", 0, Kind::list_box, 3690, 6990, 900, 2040, "", kTexteCaphoto},
      {"Check1", 0, Kind::check_box, 6870, 7020, 4200, 300, "Texte en Gras sur le bouton", kTexteCaphoto},
      {"Check2", 0, Kind::check_box, 6870, 7380, 4200, 300, "Texte en Italique sur le bouton", kTexteCaphoto},
      {"Label12", 0, Kind::label, 6870, 8040, 4200, 720,
       "<<< Choisissez la police de caractère et la taille du texte sur le bouton.", kTexteCaphoto, "",
       kLibreCaphoto},
      {"edicon2", 0, Kind::image, 630, 9210, 1665, 990, ""},
      {"Label5", 0, Kind::label, 2400, 9540, 1600, 480, "Visualiser le bouton final >>>", kTexteCaphoto, "",
       kLibreCaphoto},
  };
  // The frame places and the three programmable buttons are appended to the fixed controls.
  // Indexes 0, 1 and 2 are the ones that bouton switches on and that load labels "Fin", "Vidu" and
  // "Import".
  X_CAIS_22::ajoute_places_cadre(t);
  bouton_prog::ajoute_place_bouton(t, 0, 9480, 9150);
  bouton_prog::ajoute_place_bouton(t, 1, 4080, 9150);
  bouton_prog::ajoute_place_bouton(t, 2, 9660, 1230);
  return t;
}

// Built once, at the first call, then shared by the constructor and by each load.
const std::vector<ui::ControlDef>& table_caphoto() {
  static const std::vector<ui::ControlDef> t = construit_table_caphoto();
  return t;
}

void carre(pic::Picture& p, int x, int y, pic::Colour c) { p.rectangle(x, y, 2, 2, c, true); }

// The text's place on a box of 1665 x 990 twips: centred, 2 pixels above the bottom edge.
void place_texte(const ui::Font& f, const std::string& mots, int& gauche, int& haut, int& largeur, int& hauteur) {
  // Works in twips, like the label it places on screen; compose divides the results by 15 to get
  // pixels.
  largeur = static_cast<int>(std::lround(ui::text_width(f, mots)));
  // A point is 20 twips, and a line is taken as 1.2 times the font size: size 9 gives 9 * 20 * 1.2
  // = 216 twips, hence a top of 990 - 216 - 30 = 744.
  hauteur = static_cast<int>(std::lround(f.size * 20 * 1.2));
  // A text 600 twips wide starts at 832 - 300 = 532. One wider than the box gives a negative
  // start, so it overflows equally on both sides.
  gauche = 1665 / 2 - largeur / 2;
  haut = 990 - hauteur - 30;
}

}  // namespace

// The order of the fields is the storage format, and lit reads them back by position, so a new
// field can only go at the end. The default choices give "-1|-1|0|0|0|0|0|-1|0|0|", where true is
// written -1 for entree_claire and 1 for the other flags.
std::string caphoto::Choix::valeur() const {
  std::string v;
  for (long n : {static_cast<long>(police), static_cast<long>(taille), static_cast<long>(gras), static_cast<long>(italique),
                 static_cast<long>(epaisseur), static_cast<long>(bordure), static_cast<long>(texte),
                 entree_claire ? -1L : 0L, static_cast<long>(fond), static_cast<long>(coins)})
    v += std::to_string(n) + "|";
  return v;
}

caphoto::Choix caphoto::Choix::lit(const std::string& valeur) {
  Choix c;
  std::vector<std::string> champs;
  // The added "|" closes a last field that has none. A text that already ends with "|" just yields
  // one more empty field, which is not read.
  std::string reste = valeur + "|";
  for (size_t p; (p = reste.find('|')) != std::string::npos; reste.erase(0, p + 1)) champs.push_back(reste.substr(0, p));
  // The default serves when the text has too few fields: "3|2" sets police to 3 and taille to 2
  // and leaves the other eight at their defaults.
  auto n = [&](size_t i, long defaut) { return i < champs.size() ? static_cast<long>(txt::val(champs[i])) : defaut; };
  // The font and size positions are not bounded here, as the lists are unknown at this point; load
  // checks them against the list counts before selecting.
  c.police = static_cast<int>(n(0, -1));
  c.taille = static_cast<int>(n(1, -1));
  c.gras = n(2, 0) != 0;
  c.italique = n(3, 0) != 0;
  // Bounded because load hands it straight to Combo1 and compose derives its number of outlines
  // from it.
  c.epaisseur = static_cast<int>(std::clamp(n(4, 0), 0L, 4L));
  c.bordure = static_cast<pic::Colour>(n(5, 0));
  c.texte = static_cast<pic::Colour>(n(6, 0));
  c.entree_claire = n(7, -1) != 0;
  c.fond = static_cast<pic::Colour>(n(8, 0));
  c.coins = n(9, 0) != 0;
  return c;
}

// Layers are painted in a fixed order: background, pasted picture, text, border, white last
// column, corners. Each covers what lies beneath, so a long text is cut by the border and not the
// reverse.
pic::Picture caphoto::compose(const Choix& c, const pic::Picture* collee, const Texte& t) {
  // The working copy: the background colour, the pasted picture at its own size from the top
  // left, at least the button's size.
  const int lw = std::max(largeur, collee ? collee->width() : 0), lh = std::max(hauteur, collee ? collee->height() : 0);
  // Never smaller than the button, so a small pasted picture keeps its size at the top left with
  // the background colour around it.
  pic::Picture bb1(lw, lh, c.fond);
  if (collee) bb1.draw(*collee, 0, 0);
  // One sample a pixel; a picture larger than 1700 x 1005 twips is reduced by point sampling.
  const double sx = std::max(1.0, lw * kTwipsCaphoto / 1700.0), sy = std::max(1.0, lh * kTwipsCaphoto / 1005.0);
  // Width and height are scaled apart, so proportions can change. A picture 400 pixels wide gives
  // sx = 6000 / 1700 = 3.53, and column 110 reads 3.53 * 1651 / 15 = column 388. Up to 113 x 67
  // pixels the factor stays 1, and what exceeds 111 x 66 is cut off.
  pic::Picture b(largeur, hauteur, c.fond);
  for (int px = 0; px < largeur; ++px)
    for (int py = 0; py < hauteur; ++py) {
      // With a factor of 1 the added twip leaves x equal to px after truncation; the min keeps a
      // sample inside the working copy whatever the rounding.
      const int x = std::min(lw - 1, static_cast<int>(sx * (1 + px * kTwipsCaphoto) / kTwipsCaphoto));
      const int y = std::min(lh - 1, static_cast<int>(sy * (1 + py * kTwipsCaphoto) / kTwipsCaphoto));
      b.set_point(px, py, bb1.point(x, y));
    }
  int gauche, haut, l, h;
  place_texte(t.police, t.mots, gauche, haut, l, h);
  // Both divisions truncate to whole pixels: a top of 744 twips becomes row 49.
  b.text(gauche / kTwipsCaphoto, haut / kTwipsCaphoto, t.mots, t.couleur, t.police.name, t.police.size, t.police.bold,
         t.police.italic);
  // Border: n outlines from the edge inwards; the first pass lies one pixel outside on the
  // left and top.
  const int n = c.epaisseur + 1;
  // Pass 0 runs from -1 and reaches only column 110, which is painted white afterwards. "1 pixel"
  // (epaisseur 0) makes two passes, d = -1 and d = 0, and the second is the visible outline from
  // (0,0) to (109,65); "5 pixels" goes on to d = 4.
  for (int i = 0; i <= n; ++i) {
    const int d = i - 1;
    b.rectangle(d, d, 109 - 2 * d + 1, 65 - 2 * d + 1, c.bordure, false);
  }
  // The last column is always white.
  b.rectangle(110, 0, 1, hauteur, pic::rgb(255, 255, 255), true);
  // The corner coordinates suit a one-pixel border and are used unchanged for thicker ones. They
  // must come after the outlines, which would otherwise fill the corners again.
  if (c.coins) {
    for (const auto& p : kCoinsBlancsCaphoto) carre(b, p[0], p[1], pic::rgb(255, 255, 255));
    for (const auto& p : kCoinsBordureCaphoto) carre(b, p[0], p[1], c.bordure);
  }
  return b;
}

// Wires the handlers once. The picture and the label of a programmable button both lead to bouton
// with the same index.
caphoto::caphoto() : ui::Form("caphoto") {
  apply(table_caphoto());
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Check1, &Check2, &Check3, &Option1, &Option2})
    c->on_click = [this] { reajuste(); };
  Combo1.on_click = [this] { reajuste(); };
  Text1.on_change = [this] { reajuste(); };
  List1.on_click = [this] {
    applique_police();
    reajuste();
  };
  // Font and size share one handler: applique_police reads both lists, then the previews follow.
  List2.on_click = List1.on_click;
  // k is the palette number expected by choisit_couleur, so the order of this loop ties Picture1
  // to the border, Picture2 to the text and Picture3 to the background. The handler captures it by
  // value, before the increment.
  int k = 1;
  for (ui::Image* p : {&Picture1, &Picture2, &Picture3}) {
    p->on_mouse_down = [this, p, k](const ui::MouseArgs& m) {
      // Read at the click, as load replaces the palette after this handler is set. Clicks outside
      // the picture are ignored.
      const pic::Picture& img = p->picture();
      const int x = m.x / kTwipsCaphoto, y = m.y / kTwipsCaphoto;
      if (x >= 0 && y >= 0 && x < img.width() && y < img.height()) choisit_couleur(k, img.point(x, y));
    };
    ++k;
  }
}

void caphoto::load() {
  set_border_style(0);
  apply(table_caphoto());
  // Filling lists and setting options can fire the handlers above; the flag makes reajuste return
  // at once, so nothing is composed from half-restored choices.
  chargement_ = true;
  // Pasted picture and colours start afresh at each opening; the colours may then be restored
  // below, the picture is not stored.
  collee_.reset();
  bordure_ = texte_ = fond_ = 0;
  etape([this] { move(left(), top(), kLargeurCaphoto, kHauteurCaphoto); });
  etape([this] { X_CAIS_22::place_cadre_habillage(*this); });
  etape([this] { FORM31::centre_fenetre(*this); });
  etape([this] {
    List1.clear();
    for (const std::string& nom : polices_imprimante::liste()) List1.add_item(nom);
  });
  etape([this] {
    List2.clear();
    for (int t = kTailleMiniCaphoto; t <= kTailleMaxiCaphoto; ++t) List2.add_item(std::to_string(t));
  });
  for (const char* b : {"000:108:Fin", "001:051:Vidu", "002:076:Import"})
    etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  for (ui::Image* p : {&Picture1, &Picture2, &Picture3})
    etape([&] {
      const pic::Picture palette = images::charge_image(kPaletteCaphoto);
      p->set_picture(palette);
      // The box takes the exact size of the palette, which lets the mouse handler turn twips into
      // a pixel with a plain division by 15.
      p->move(p->left(), p->top(), palette.width() * kTwipsCaphoto, palette.height() * kTwipsCaphoto);
    });
  etape([this] {
    Combo1.clear();
    for (const char* e : kEpaisseursCaphoto) Combo1.add_item(e);
    Combo1.set_list_index(0);
  });
  Option1.set_value(true);
  etape([this] {
    // With nothing stored, the return leaves only this step: the defaults set above stand, and the
    // first composition below still takes place.
    const std::string v = txt::trim(Module1::lit_reglage_local(images_perso::cle_composeur));
    if (v.empty()) return;
    const Choix c = Choix::lit(v);
    // The stored value is a position, so it selects whatever font is there now; one beyond the
    // list, or -1, leaves the list without a selection from here.
    if (c.police >= 0 && c.police < List1.list_count()) List1.set_list_index(c.police);
    if (c.taille >= 0 && c.taille < List2.list_count()) List2.set_list_index(c.taille);
    applique_police();
    Check1.set_value(c.gras ? 1 : 0);
    Check2.set_value(c.italique ? 1 : 0);
    Combo1.set_list_index(c.epaisseur);
    bordure_ = c.bordure;
    texte_ = c.texte;
    (c.entree_claire ? Option1 : Option2).set_value(true);
    fond_ = c.fond;
    Check3.set_value(c.coins ? 1 : 0);
  });
  // Must be cleared before the call that follows, which would otherwise do nothing and leave
  // edicon2 uncomposed.
  chargement_ = false;
  reajuste();
}

// Starts from the current font of Text1, so a list without a selection leaves that name or size as
// it was. Text1 thus holds the reference font that reajuste reads.
void caphoto::applique_police() {
  ui::Font f = Text1.font();
  if (List1.list_index() >= 0) f.name = List1.list(List1.list_index());
  if (List2.list_index() >= 0) f.size = txt::val(List2.list(List2.list_index()));
  Text1.set_font(f);
}

caphoto::Choix caphoto::choix() const {
  Choix c;
  c.police = List1.list_index();
  c.taille = List2.list_index();
  c.gras = Check1.value() != 0;
  c.italique = Check2.value() != 0;
  // No selection counts as the thinnest border, whereas police and taille keep -1 to mean none
  // chosen.
  c.epaisseur = std::max(0, Combo1.list_index());
  c.bordure = bordure_;
  c.texte = texte_;
  c.entree_claire = Option1.value();
  c.fond = fond_;
  c.coins = Check3.value() != 0;
  return c;
}

// Name and size come from Text1, bold and italic from the check boxes; the one font built here
// serves the input box, the trial label and the composed button, so the three agree.
void caphoto::reajuste() {
  if (chargement_) return;
  ui::Font f = Text1.font();
  f.bold = Check1.value() != 0;
  f.italic = Check2.value() != 0;
  etape([&] {
    Text1.set_font(f);
    // The white or black background only helps to read the input box; it is saved with the choices
    // but has no part in the composed button.
    Text1.set_back_colour(Option1.value() ? pic::rgb(255, 255, 255) : 0);
    Text1.set_fore_colour(texte_);
  });
  etape([&] {
    int gauche, haut, l, h;
    // The same placement as in compose, here offset by the corner of photo1 so that the label lies
    // over the picture.
    place_texte(f, Text1.text(), gauche, haut, l, h);
    Label2.set_font(f);
    Label2.set_fore_colour(texte_);
    Label2.set_caption(Text1.text());
    Label2.move(photo1.left() + gauche, photo1.top() + haut, l, h);
  });
  etape([&] {
    edicon2.set_picture(compose(choix(), collee_ ? &*collee_ : nullptr, Texte{Text1.text(), f, texte_}));
  });
}

// An empty or unusable clipboard gives a message and keeps the picture pasted earlier.
void caphoto::colle_image() {
  pic::Picture p;
  if (!sys::clipboard_picture(p) || p.empty()) {
    boite_message::message(message_format);
    return;
  }
  // collee_ keeps the picture at its own size for compose, while photo1 only shows it stretched to
  // its box.
  collee_ = p;
  photo1.set_picture(p);
  reajuste();
}

void caphoto::choisit_couleur(int palette, pic::Colour c) {
  (palette == 1 ? bordure_ : palette == 2 ? texte_ : fond_) = c;
  reajuste();
}

// The choices are stored only once the bitmap is written. On failure the screen stays open with
// everything in place, so "Fin" can be pressed again.
void caphoto::termine_bouton() {
  const std::string nom = g.nom_image_perso;
  if (!edicon2.picture().save_bmp(fichier_programme(nom))) {
    boite_message::message(message_non_ecrit);
    return;
  }
  Module1::ecrit_reglage_local(images_perso::cle_composeur, choix().valeur());
  unload();
}

void caphoto::bouton(int i) {
  switch (i) {
    case 0: termine_bouton(); break;
    case 1: reajuste(); break;
    case 2: colle_image(); break;
    default: break;
  }
}
