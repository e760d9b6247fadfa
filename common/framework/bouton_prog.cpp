/*
 * Draws the programmable buttons, function keys, quick keys, family keys and keypads on a form,
 * and loads the skin they share. Text rows with fixed columns say which indexed controls to fill,
 * with which icon, caption and command. applique_habillage puts the chosen faces into the shared
 * resources and the text colours into g; the drawing functions read both, so it must run before
 * them for a choice to show. Function key records pass through g.fiche_touche, which each read
 * overwrites. Adding or removing a function key scans both key ranges of the command table and
 * rewrites the matching record.
 */
#include "common/framework/bouton_prog.h"

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/nom_fichier.h"
#include "common/base/text.h"
#include "common/framework/bbignote_commandes.h"
#include "common/framework/form97.h"
#include "common/framework/icr.h"
#include "common/framework/ligne_commande.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "platform/ui/controls.h"

namespace bouton_prog {

namespace {

constexpr int kIconeMax = icc::nombre_p11 - 1;
constexpr int kImagesPropres = -1985;  // g.boutons_images when keys show their own pictures

// Columns count from 1: on "003 012 Clients", a start of 5 and a length of 3 give 12.
int numero(std::string_view texte, int debut, int longueur) {
  return static_cast<int>(txt::val(txt::mid(texte, debut, longueur)));
}

// Null for a missing control or one of another kind, so that callers can skip what a form does not
// have.
ui::PictureBox* image_de(ui::Form& f, std::string_view nom, int i) {
  ui::Control* c = f.find(nom, i);
  if (!c || (c->kind() != ui::Kind::image && c->kind() != ui::Kind::picture_box)) return nullptr;
  return static_cast<ui::PictureBox*>(c);
}

// For the button bar, where a missing image is an error and not a choice of the form.
ui::PictureBox& image_requise(ui::Form& f, std::string_view nom, int i) {
  ui::PictureBox* p = image_de(f, nom, i);
  if (!p) throw ui::Error(f.name() + " n'a pas d'image " + std::string(nom) + "(" + std::to_string(i) + ")");
  return *p;
}

// Throws outside the library, whereas affiche_touche_fonction tests the range itself and keeps the
// icon already there.
const pic::Picture& icone(int n) {
  if (n < 0 || n > kIconeMax) throw ui::Error("Icône " + std::to_string(n) + " hors de la bibliothèque (0 à 216)");
  return ressources().p11[n].picture();
}

// ---- Skin ----

constexpr const char* kHabillageDefaut = "##00:00:10:00:00:00";
// 4210752 is 404040 in hexadecimal, a dark grey. The "##" marks a parameter that has been set;
// couleur skips it.
constexpr const char* kCouleurDefaut = "##4210752";

// A file of the program folder as a picture; nothing when it is missing or not a picture.
std::optional<pic::Picture> image_programme(const char* nom) {
  pic::Picture p;
  if (!p.load(recfile::resolve(fichier_programme(nom)))) return std::nullopt;
  return p;
}

// Face `choix` of a built-in set; nothing for a choice outside the set.
std::optional<pic::Picture> face_choisie(const ui::ControlArray<ui::Image>& jeu, int choix) {
  // A face number comes from a stored parameter, so it may be outside the set; the caller then
  // keeps the current face.
  if (!jeu.exists(choix)) return std::nullopt;
  return jeu[choix].picture();
}

// The range is tested on the double, because converting a value that does not fit an int32_t is
// undefined. The negated test also sends a NaN to 0.
int32_t couleur(std::string_view valeur) {
  const double v = txt::val(txt::mid(valeur, 3));
  if (!(v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())) return 0;
  return static_cast<int32_t>(v);
}

// ---- Function keys ----

recfile::File& ouvre_table() {
  // Reopens the table at each call and turns a failure into an exception, so the callers can use
  // the result without testing it.
  if (!bbignote::ouvre_commandes_programmables())
    throw std::runtime_error("La table des commandes programmables \"" +
                             std::string(bbignote::nom_commandes_programmables) +
                             "\" ne peut pas être ouverte ou écrite.");
  return bbignote::commandes_programmables();
}

// Replaces g.fiche_touche, shared with the rest of the program: whatever the caller kept there is
// lost.
void lit_touche(recfile::File& t, int i) { g.fiche_touche = enr_article::read(t, i + 1); }

// Writes whatever g.fiche_touche holds, so lit_touche must have read the same key just before;
// otherwise another key's fields are copied into this record.
void ecrit_touche(recfile::File& t, int i) {
  if (!g.fiche_touche.write(t, i + 1))
    throw std::runtime_error("Écriture impossible dans la table des commandes programmables : " + t.error());
}

// Keys of the two function rows: 0 to 20 (23 on a wide screen), then 50 to 70.
template <class F>
void pour_chaque_touche(F f) {
  // With g.mode_ecran_large at 0 the first row ends at key 20, with 1 at key 23.
  for (int i = 0; i <= 3 * g.mode_ecran_large + 20; ++i) f(i);
  for (int i = 50; i <= 70; ++i) f(i);
}

}  // namespace

std::optional<pic::Picture> image_touche(const std::string& nom) {
  // Only a bare name of the data folder: a record cannot make the till read any other file.
  if (!fichiers::nom_simple(nom)) return std::nullopt;
  pic::Picture p;
  if (!p.load(recfile::resolve(fichier_donnees(nom)))) return std::nullopt;
  return p;
}

// Columns 71 to 73 hold the "#G#" marker and the file name follows from column 74. An unreadable
// file falls back to the colour tile, and an unknown colour to tile 0.
pic::Picture image_touche_rapide(std::string_view zone_infos, int couleur) {
  if (txt::mid(zone_infos, 71, 3) == "#G#")
    if (auto image = image_touche(txt::trim(txt::mid(zone_infos, 74)))) return *image;
  icc& r = ressources();
  return r.bt_coul[r.bt_coul.exists(couleur) ? couleur : 0].picture();
}

// Centres the caption slightly above the middle. On a key 960 high, a caption 290 high goes 290
// below the top (480 - 145 - 45). One taller than the key less 60 starts 45 below the top, so that
// its first line stays visible. The caption's height must be set before the call.
void place_legende_touche(const ui::Control& face, ui::Control& legende) {
  legende.set_left(face.left() + 60);
  legende.set_width(face.width() - 120);
  if (legende.height() <= face.height() - 60)
    legende.set_top(face.top() + face.height() / 2 - legende.height() / 2 - 45);
  else
    legende.set_top(face.top() + 45);
}

namespace {

// Size in twips of a key of one unit; the size code gives multiples of it.
constexpr int kLargeurTouche = 1635, kHauteurTouche = 960;
// The smallest size a caption shrinks to.
constexpr double kTailleLegendeMin = 6;

// A digit of the size code's dimensions: a blank or any other character counts 0.
int unites_touche(std::string_view code, int colonne) {
  // The digit counts the units added to the first, so a blank leaves a key of one unit.
  const std::string c = txt::mid(code, colonne, 1);
  return c.size() == 1 && c[0] >= '0' && c[0] <= '9' ? c[0] - '0' : 0;
}

}  // namespace

// Estimates the wrapped height by laying the words out one by one. A line takes 26 twips per
// point, rounded up: at size 10 that is 260, so two lines need 2 x 260 + 30 = 550. An empty text
// still counts one line.
int hauteur_legende(const ui::Font& police, const std::string& texte, int largeur) {
  const int interligne = static_cast<int>(std::ceil(police.size * 26));
  int lignes = 1;
  double ligne = 0;
  const double espace = ui::text_width(police, " ");
  for (const std::string& mot : txt::split(txt::trim(texte), " ")) {
    if (mot.empty()) continue;
    const double l = ui::text_width(police, mot);
    // The first word of a line is accepted whatever its width, so a word that is too long adds no
    // empty line; taille_legende is what shrinks the font for it.
    if (ligne > 0 && ligne + espace + l > largeur) {
      ++lignes;
      ligne = l;
    } else {
      ligne += (ligne > 0 ? espace : 0) + l;
    }
  }
  return lignes * interligne + 30;
}

// Goes down by half points until the widest word fits, so that no word is cut in the middle.
// Returns 6 when nothing larger fits, and also when the size asked for is below 6.
double taille_legende(ui::Font police, const std::string& texte, int largeur, double taille) {
  // Line breaks separate words too; otherwise two words on different lines would be measured as
  // one.
  const std::vector<std::string> mots = txt::split(txt::replace(txt::replace(texte, "\r", " "), "\n", " "), " ");
  for (police.size = taille; police.size > kTailleLegendeMin; police.size -= 0.5) {
    bool tient = true;
    for (const std::string& mot : mots)
      if (!mot.empty() && ui::text_width(police, mot) > largeur) tient = false;
    if (tient) return police.size;
  }
  return kTailleLegendeMin;
}

// Fits the width first, then the height. For a height of 900, four lines at size 10 need 4 x 260 +
// 30 = 1070; if they remain four lines, the size goes down to 8, where they need 862.
double taille_legende_touche(ui::Font police, const std::string& texte, int largeur, int hauteur, double taille) {
  police.size = taille_legende(police, texte, largeur, taille);
  while (police.size > kTailleLegendeMin && hauteur_legende(police, texte, largeur) > hauteur) police.size -= 0.5;
  return police.size;
}

// The caption text is set first because the later steps measure it. The face is sized before the
// caption is placed, as the caption's position is derived from the face.
void dessine_touche_rapide(ui::PictureBox& face, ui::Label& legende, const enr_article& touche, double taille_defaut) {
  etapes::etape([&] {
    legende.set_caption(txt::trim(touche.designation));
    legende.set_fore_colour(g.couleur_texte_boutons_rapides);
    legende.set_opaque(false);
    legende.set_word_wrap(true);
    legende.set_alignment(ui::vbCenter);
  });
  double taille = taille_defaut;
  int largeur = kLargeurTouche, hauteur = kHauteurTouche;
  const std::string& code = touche.date_sortie;
  // In the size code, column 2 adds width units, column 3 height units, and columns 5 and 6 give
  // the font size. "#10 12" makes a key 3270 wide and 960 high with a caption at 12.
  if (txt::starts_with(code, "#")) {
    // A blank or zero size keeps the caller's default.
    if (const double t = txt::val(txt::mid(code, 5, 2)); t != 0) taille = t;
    largeur = (unites_touche(code, 2) + 1) * kLargeurTouche;
    hauteur = (unites_touche(code, 3) + 1) * kHauteurTouche;
  }
  etapes::etape([&] {
    face.set_stretch(true);
    face.move(face.left(), face.top(), largeur, hauteur);
  });
  etapes::etape([&] {
    // With the marker present the colour tile is not used: an unreadable picture leaves the face
    // as it was. The return leaves this step alone, and the caption is still placed.
    if (txt::mid(touche.zone_infos, 71, 3) == "#G#") {
      if (auto p = image_touche(txt::trim(txt::mid(touche.zone_infos, 74)))) face.set_picture(*p);
      return;
    }
    icc& r = ressources();
    face.set_picture(r.bt_coul[r.bt_coul.exists(touche.no_memo_notes) ? touche.no_memo_notes : 0].picture());
  });
  etapes::etape([&] {
    // A default of 0 with no size in the code keeps the label's current font size.
    if (taille > 0)
      legende.set_font_size(
          taille_legende_touche(legende.font(), legende.caption(), largeur - 120, hauteur - 60, taille));
    // Computed after the font size, and before the placing that needs this height. The 120 matches
    // the side margins of place_legende_touche.
    legende.set_height(hauteur_legende(legende.font(), legende.caption(), largeur - 120));
    place_legende_touche(face, legende);
    // Stops at column 70, as the picture marker may follow.
    legende.set_tooltip(txt::trim(txt::left(touche.zone_infos, 70)));
    legende.zorder(0);
  });
}

// The family's own "#G#" picture is applied last and so replaces the numbered picture or the
// colour tile, while the caption stays as the first step left it.
void dessine_touche_famille(ui::PictureBox& face, ui::Label& legende, const enr_article& famille,
                            int premiere_tuile) {
  etapes::etape([&] {
    // A nonzero value here is a picture number, not a price: 12 loads "w_ic0012.bmp". The caption
    // is emptied even when that file cannot be read.
    if (famille.premier_tarif != 0) {
      legende.set_caption("");
      pic::Picture p;
      if (p.load(recfile::resolve(fichier_programme("w_ic" + txt::zeros(famille.premier_tarif, 4) + ".bmp")))) {
        face.set_stretch(false);
        face.set_picture(p);
      }
    } else {
      legende.set_caption(txt::trim(famille.designation));
      icc& r = ressources();
      // The family's colour counts from the first tile given by the caller; a number without a
      // tile leaves the face unchanged.
      const int n = premiere_tuile + famille.no_composition;
      // The colour face keeps its key's size, as the key widens with the screen.
      if (r.bt_coul.exists(n)) {
        face.set_stretch(true);
        face.set_picture(r.bt_coul[n].picture());
      }
    }
  });
  etapes::etape([&] {
    // Own pictures are shown unstretched, unlike the colour tiles.
    if (txt::mid(famille.zone_infos, 71, 3) == "#G#")
      if (auto p = image_touche(txt::trim(txt::mid(famille.zone_infos, 74)))) {
        face.set_stretch(false);
        face.set_picture(*p);
      }
  });
}

// ---- Button bar ----

void affiche_bouton_prog(ui::Form& f, std::string_view description) {
  // Columns 1 to 3 give the button's index, 5 to 7 its icon, and the caption starts at column 9:
  // "003 012 Clients" puts icon 12 and "Clients" on button 3.
  const int n = numero(description, 1, 3);

  ui::PictureBox& face = image_requise(f, "bt_prog", n);
  face.set_stretch(true);  // the face keeps its key's size, as the key widens with the screen
  face.set_picture(ressources().btc[71].picture());
  face.set_visible(true);
  face.set_enabled(true);
  face.zorder(0);

  // Face, icon and caption are each brought to the front in this order, so the caption ends on
  // top. Moving the face's zorder later would cover the other two.
  ui::PictureBox& im = image_requise(f, "im_prog", n);
  im.set_picture(icone(numero(description, 5, 3)));
  im.move(face.left() + 300, face.top() + 90);
  im.set_enabled(false);  // the icon takes no click: it falls to the face under it
  im.set_visible(true);
  im.zorder(0);

  ui::Control& li = f.control("li_prog", n);
  li.set_caption(txt::mid(description, 9));
  li.set_enabled(true);
  li.set_fore_colour(g.couleur_texte_boutons_prog);
  li.move(face.left() + 30, face.top() + 690, li.width(), 255);
  li.set_visible(true);
  li.zorder(0);
}

// Takes the index from the same first three columns, so the row used to show a button can also
// hide it.
void cache_bouton_prog(ui::Form& f, std::string_view texte) {
  const int n = numero(texte, 1, 3);
  for (const char* nom : {"bt_prog", "im_prog", "li_prog"}) f.control(nom, n).set_visible(false);
}

// ---- Touch keypads ----

void habille_pave_tactile(ui::Form& f) {
  // Without its "#I#" marker the stored size is ignored and 36 is used; with it the number starts
  // at column 4 and is rounded to a whole size.
  std::string taille_param = CAIS_INI::lit_parametre(2038);
  if (!txt::starts_with(taille_param, "#I#")) taille_param = "#I#36";
  const double taille = std::nearbyint(txt::val(txt::mid(taille_param, 4)));
  std::string police = CAIS_INI::lit_parametre(2039);
  if (txt::trim(police).empty()) police = "Arial";
  police = txt::trim(police);

  const pic::Picture& face_touche = ressources().tclavv.picture();
  for (int k = 0; k < 16; ++k) {
    // A form may have fewer than sixteen keys, or captions without faces: what is missing is
    // skipped.
    if (ui::PictureBox* face = image_de(f, "ifondc", k)) {
      face->set_stretch(true);  // the face keeps its key's size, as the key widens with the screen
      face->set_picture(face_touche);
    }
    if (ui::Control* legende = f.find("Label17", k)) {
      legende->set_fore_colour(g.couleur_texte_pave);
      legende->zorder(0);
      // Caption 10 takes the colour but keeps the font and size of its own form.
      if (k != 10) {
        legende->set_font_size(taille);
        legende->set_font_name(police);
      }
    }
  }

  // With switch 10 at any value but 1 the rows stay where the form's table put them.
  if (m_switchi::lit_switch(10) != 1) return;
  // Calculator order: 7-8-9 on the top row, 1-2-3 on the third; indexes stay. On the 1110-twip
  // keypads, below the grid's top: faces at 0 and 2220, captions at 180 and 2370. A keypad of
  // another pitch (the sales screen's) has its two rows trade their table places.
  ui::Control* face1 = f.find("ifondc", 1);
  ui::Control* face4 = f.find("ifondc", 4);
  // Compares the places of the table, not the current ones, so a second call finds the same layout
  // and gives the same result.
  const bool standard = face1 && face4 && face4->design_place().top - face1->design_place().top == 1110;
  if (standard) {
    // The table has 1-2-3 on top, so key 1 gives the top of the grid. The third row is two pitches
    // lower: 2 x 1110 = 2220.
    const int origine = face1->design_place().top;
    auto place = [&](std::string_view nom, int k, int haut) {
      if (ui::Control* c = f.find(nom, k)) c->set_top(origine + haut);
    };
    for (int k : {1, 2, 3}) {
      place("Label17", k, 2370);
      place("ifondc", k, 2220);
    }
    for (int k : {7, 8, 9}) {
      place("Label17", k, 180);
      place("ifondc", k, 0);
    }
    return;
  }
  for (int k : {1, 2, 3})
    for (std::string_view nom : {"Label17", "ifondc"}) {
      ui::Control* haut = f.find(nom, k);
      ui::Control* bas = f.find(nom, k + 6);
      // A row is exchanged key by key, 1 with 7, 2 with 8, 3 with 9, and only when both controls
      // exist.
      if (!haut || !bas) continue;
      // Reading the table's places keeps a second call from exchanging the rows back.
      const int top_haut = haut->design_place().top, top_bas = bas->design_place().top;
      haut->set_top(top_bas);
      bas->set_top(top_haut);
    }
}

// ---- Skin ----

void applique_habillage() {
  // Loads in order of priority: the built-in faces chosen by parameter 1999, then the personal
  // pictures of parameter 3008 over them, then the text colours.
  icc& res = ressources();
  icr& faces = faces_habillage();

  std::string choix = CAIS_INI::lit_parametre(1999);
  // A parameter without its "##" marker is replaced by the default and stored, so the next start
  // finds a valid choice.
  if (txt::left(choix, 2) != "##") {
    choix = kHabillageDefaut;
    CAIS_INI::ecrit_parametre(1999, choix);
  }
  // Three two-digit face numbers stand at columns 3, 6 and 9. The default gives bxr 0 for the
  // function keys, bxm 0 for the buttons and bxm 10 for the keypads.
  if (auto p = face_choisie(faces.bxr, numero(choix, 3, 2))) res.bt_fonc[46].set_picture(*p);
  if (auto p = face_choisie(faces.bxm, numero(choix, 6, 2))) res.btc[71].set_picture(*p);
  if (auto p = face_choisie(faces.bxm, numero(choix, 9, 2))) res.tclavv.set_picture(*p);

  const std::string perso = CAIS_INI::lit_parametre(3008);
  if (txt::starts_with(perso, "#P#")) {
    // Columns 6 to 9 each switch one picture on with "1"; a file that cannot be read leaves the
    // built-in face.
    auto voulu = [&](int colonne) { return txt::mid(perso, colonne, 1) == "1"; };
    if (voulu(6))
      if (auto p = image_programme("persimg_002.gif")) res.ticket2.set_picture(*p);
    if (voulu(7))
      if (auto p = image_programme("persimg_003.gif")) {
        // The picture also goes into the set of faces, at place 13 here and 16 for the buttons, so
        // that a later choice of that number finds it.
        res.bt_fonc[46].set_picture(*p);
        faces.bxr[13].set_picture(*p);
      }
    if (voulu(8))
      if (auto p = image_programme("persimg_004.gif")) {
        res.btc[71].set_picture(*p);
        faces.bxm[16].set_picture(*p);
      }
    if (voulu(9))
      if (auto p = image_programme("persimg_005.gif")) res.tclavv.set_picture(*p);
  }

  // Parameter 2042 alone decides for the six colours: without its marker all of them are reset,
  // including any set in 2043 to 2047.
  if (txt::left(CAIS_INI::lit_parametre(2042), 2) != "##")
    for (int n = 2042; n <= 2047; ++n) CAIS_INI::ecrit_parametre(n, kCouleurDefaut);
  // The order is that of parameters 2042 to 2047; exchanging two entries exchanges the stored
  // colours of two kinds of key.
  int32_t* globales[] = {&g.couleur_texte_boutons_prog, &g.couleur_texte_touches_fonction,
                         &g.couleur_texte_pave,         &g.couleur_texte_touches_rapides,
                         &g.couleur_texte_familles,     &g.couleur_texte_boutons_rapides};
  for (int k = 0; k < 6; ++k) *globales[k] = couleur(CAIS_INI::lit_parametre(2042 + k));
}

// ---- Function keys ----

void affiche_touche_fonction(ui::Form& f, std::string_view d) {
  // 1-2. Caption and the special codes that change the key label.
  const std::string libelle = txt::trim(txt::mid(d, 9, 20));
  // The row has fixed columns: key 1 to 3, icon 5 to 7, caption 9 to 28, key label 30 to 34 and 36
  // to 40, command 42 to 53, tooltip from 55. For the commands tested here, columns 30 to 34 hold
  // a percentage or a short text to be shown large.
  std::optional<std::string> pourcentage, texte_special;
  if (txt::mid(d, 42, 10) == "/REMGEN  /") pourcentage = txt::trim(txt::mid(d, 30, 5));
  if (txt::mid(d, 42, 9) == "/TXTPPRG/" || txt::mid(d, 42, 10) == "/CHGUTILA/")
    texte_special = txt::trim(txt::mid(d, 30, 5));

  // 3-4.
  const int n = numero(d, 1, 3);
  // Controls are looked up without being required: a form that lacks the label, icon or caption
  // still gets the rest of the key.
  ui::Control* etiquette = f.find("lj_prog2", n);
  // Emptied at once, because step 11 writes a text only when there is one and an earlier command's
  // label would otherwise remain.
  if (etiquette) etiquette->set_caption("");

  // 5. Face.
  const std::string info_bulle = txt::trim(txt::mid(d, 55));
  ui::PictureBox* face = image_de(f, "bt_prog2", n);
  if (face) {
    face->set_picture(ressources().bt_fonc[46].picture());
    face->set_visible(true);
    face->set_tooltip(info_bulle);
  }

  // 6. Icon.
  ui::PictureBox* ic = image_de(f, "ic_prog2", n);
  if (ic) {
    const int numero_icone = numero(d, 5, 3);
    // A number outside the library keeps the picture already in place instead of stopping the
    // drawing.
    if (numero_icone >= 0 && numero_icone <= kIconeMax) ic->set_picture(ressources().p11[numero_icone].picture());
    if (face) ic->move(face->left() + 225, face->top() + 105);
    ic->set_visible(true);
    ic->set_enabled(false);
    ic->zorder(0);
  }

  // 7. Caption, right of the icon by the reference label's width.
  ui::Control* li = f.find("li_prog2", n);
  if (li) {
    li->set_caption(libelle);
    li->set_enabled(true);
    li->set_fore_colour(g.couleur_texte_touches_fonction);
    if (face) {
      li->set_top(face->top() + 615);
      // The reference label's width is subtracted, so the wider it is, the further left the
      // caption starts: a width of 600 puts it 180 right of the face's left edge.
      li->set_left(face->left() + 780 - ressources().long_prog2.width());
    }
    li->set_visible(true);
    li->zorder(0);
  }

  // 8. Tooltips and the command code.
  if (li) li->set_tooltip(info_bulle);
  if (etiquette) etiquette->set_tooltip(info_bulle);
  // The face carries the command code as its tag, without the padding of its twelve columns.
  if (face) face->set_tag(txt::trim(txt::mid(d, 42, 12)));

  // 9-10. Key label text and sizes.
  std::string texte = txt::trim(txt::mid(d, 30, 5));
  if (li) li->set_font_size(txt::mid(d, 42, 10) == "/MODITARR/" ? 11 : 10);
  if (etiquette) {
    // Back to the normal look first, as the same label may have been drawn large and bold for its
    // previous command.
    etiquette->set_font_size(10);
    etiquette->set_font_bold(false);
  }
  if (pourcentage) {
    // A "10" in columns 30 to 34 becomes "10%".
    texte = *pourcentage + "%";
    if (etiquette) {
      etiquette->set_font_size(14);
      etiquette->set_font_bold(true);
    }
  }
  if (texte_special) {
    texte = *texte_special;
    if (etiquette) {
      etiquette->set_font_size(14);
      etiquette->set_font_bold(true);
    }
  }

  // 11. Key label.
  if (etiquette && !txt::trim(texte).empty()) {
    // Two lines, for instance "Ctrl+" above "F8".
    etiquette->set_caption(texte + g.crlf + txt::trim(txt::mid(d, 36, 5)));
    etiquette->set_enabled(true);
    etiquette->set_fore_colour(g.couleur_texte_touches_fonction);
    if (face) etiquette->move(face->left() + 720, face->top() + 105);
    etiquette->set_visible(true);
    etiquette->zorder(0);
  }

  // 12. The key's own picture, alone on the face; an unreadable one leaves the key as drawn.
  const std::string nom_image = txt::trim(g.fiche_touche.designation);
  // The picture's name comes from g.fiche_touche and not from the row, so the caller must have
  // read this key's record before the call.
  if (g.boutons_images == kImagesPropres && !nom_image.empty() && face) {
    if (auto p = image_touche(nom_image)) {
      face->set_picture(*p);
      // The picture replaces the whole drawing, so the label, caption and icon made above are
      // hidden; those the form lacks are null and skipped.
      for (ui::Control* c : {etiquette, li, static_cast<ui::Control*>(ic)})
        if (c) c->set_visible(false);
    }
  }
}

void cache_touche_fonction(ui::Form& f, std::string_view texte) {
  const int n = numero(texte, 1, 3);
  for (const char* nom : {"bt_prog2", "ic_prog2", "li_prog2", "lj_prog2"}) f.control(nom, n).set_visible(false);
}

// Gives the command a key unless one already has it. The comparison is on the command code, so a
// row with another caption or icon counts as the same command.
void cree_touche_fonction(std::string_view ligne) {
  recfile::File& table = ouvre_table();
  const std::string code = ligne_commande::code_de(ligne);
  // -1 stands for none: key 0 is a key like the others.
  int libre = -1, trouvee = -1;
  pour_chaque_touche([&](int i) {
    lit_touche(table, i);
    const std::string& rangee = g.fiche_touche.zone_infos;
    // The scan does not stop at the first blank row, so the last free key is taken: 70 when it is
    // free, before any key of the first row.
    if (txt::trim(rangee).empty()) libre = i;
    if (ligne_commande::code_de(rangee) == code) trouvee = i;
  });
  if (trouvee >= 0) return;
  if (libre < 0) {
    boite_message::message("Créez la touche de cette option avec les boutons programmables !");
    return;
  }
  // Read again because the scan left the last key's record in g.fiche_touche; its other fields
  // would otherwise be written into the free key.
  lit_touche(table, libre);
  g.fiche_touche.zone_infos = std::string(ligne);
  ecrit_touche(table, libre);
  bbignote::ferme_commandes_programmables();
}

// Clears every key that holds the command, not just the first one found.
void supprime_touche_fonction(std::string_view code) {
  recfile::File& table = ouvre_table();
  // The stored code is compared over its full twelve columns, so a short code such as "/ETADT/" is
  // padded before the comparison.
  const std::string cherche = txt::pad_right(code, 12);
  pour_chaque_touche([&](int i) {
    lit_touche(table, i);
    if (ligne_commande::code_de(g.fiche_touche.zone_infos) != cherche) return;
    // A blank row is what cree_touche_fonction takes for a free key. The rest of the record, such
    // as the picture name, is kept.
    g.fiche_touche.zone_infos = " ";
    ecrit_touche(table, i);
  });
  bbignote::ferme_commandes_programmables();
}

// Declares the three controls that affiche_bouton_prog fills, under the same names and index. The
// offsets of the icon (300, 90) and of the caption (30, 690) repeat those used there, so change
// them in both places.
void ajoute_place_bouton(std::vector<ui::ControlDef>& table, int i, int gauche, int haut) {
  constexpr ui::Style face{.stretch = true};
  constexpr ui::Style legende{.alignment = ui::vbCenter, .transparent = true, .word_wrap = true};
  table.push_back({"bt_prog", i, ui::Kind::image, gauche, haut, 1095, 1095, "", {}, "", face});
  table.push_back({"im_prog", i, ui::Kind::image, gauche + 300, haut + 90, 495, 495, "", {}, "", face});
  table.push_back({"li_prog", i, ui::Kind::label, gauche + 30, haut + 690, 1035, 255, "", {"Arial", 9.75, true}, "",
                   legende});
}

}  // namespace bouton_prog
