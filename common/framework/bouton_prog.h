// Unit bouton_prog: the programmable buttons of the windows, the touch keypads' look, the skin
// that gives buttons and keys their faces and caption colours, and the sales screen's function
// keys.
//
// A window carries button places `bt_prog(i)` (the face), `im_prog(i)` (the icon) and
// `li_prog(i)` (the caption); a description "NNN:III:Caption" shows place NNN with icon III
// (0 to 216) and the caption. A window reacts to a click on the face or the caption of button
// i with one handler chosen by i.
//
// Function keys are `bt_prog2(i)` (face, whose tag keeps the command code), `ic_prog2(i)`
// (icon), `li_prog2(i)` (caption) and `lj_prog2(i)` (key label); a key description is the key
// index on three digits, ":" and the trimmed command row (common/framework/ligne_commande.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/datafiles/datafile_records.h"
#include "platform/picture/picture.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace bouton_prog {

// Shows the button place of the description with the skin's face and caption colour, face,
// icon and caption stacked in that order in front. A window without that place, or an icon
// number outside 0 to 216, raises ui::Error to the caller once the steps before it are done.
void affiche_bouton_prog(ui::Form& f, std::string_view description);
// The three controls of button place i for a screen's table, the face's top left at (gauche,
// haut): a 1095-twip square face, the icon and the caption over it.
void ajoute_place_bouton(std::vector<ui::ControlDef>& table, int i, int gauche, int haut);

// Hides the button whose index is the number at the start of the text (three digits or a
// whole description). A window without that place raises ui::Error.
void cache_bouton_prog(ui::Form& f, std::string_view texte);

// A key picture named by a shared record: a bare file name of the data folder, read only as a
// picture; nothing for any other name or a file that is no picture.
std::optional<pic::Picture> image_touche(const std::string& nom);
// The face of a quick key from its record: its own picture ("#G#" at characters 71-73 of the
// free text and the file name from character 74), else colour tile `couleur` of the resource
// window's `bt_coul` (tile 0 when it has none of that number).
pic::Picture image_touche_rapide(std::string_view zone_infos, int couleur);
// Lays a quick key's caption over its face: 60 twips in from each side, centred in the face's
// height when it fits in it, else 45 twips under its top.
void place_legende_touche(const ui::Control& face, ui::Control& legende);

// Draws a quick key from its record: caption = the trimmed name in the quick keys' caption colour
// (parameter 2047), transparent, word-wrapped and as high as its text; a size code "#wh f.."
// (offset 93) makes the face (w + 1) x 1635 by (h + 1) x 960 twips and gives the caption font
// size f when not 0, else `taille_defaut` on 1635 x 960, made smaller (taille_legende_touche) for a
// name that would not stand inside the key at that size; the face shows the record's own picture
// ("#G#" at columns 71-73, a bare name of the data folder from column 74; a name that does not
// load keeps the face's picture) or colour tile (offset 222) of `bt_coul`; tooltip = the trimmed
// columns 1-70. The face keeps its top left.
void dessine_touche_rapide(ui::PictureBox& face, ui::Label& legende, const enr_article& touche, double taille_defaut);
// Draws a family key from its family record: with an icon number (offset 226) no caption and the
// program folder's "w_ic" + number on four digits + ".bmp", else the trimmed name on colour tile
// `premiere_tuile` + the colour number (offset 214) of `bt_coul` (the family tiles 20 to 29 of
// the sales screen; the quick-key placement screen shows the quick keys' tiles, 0); the record's
// own "#G#" picture wins over both. A picture that does not load keeps the face's picture.
void dessine_touche_famille(ui::PictureBox& face, ui::Label& legende, const enr_article& famille,
                            int premiere_tuile = 20);
// Height in twips of a caption of that font wrapped in `largeur` twips (one line at the least).
int hauteur_legende(const ui::Font& police, const std::string& texte, int largeur);
// The size, `taille` or the largest below it by half points (6 at the least), at which every
// word of `texte` in that font fits in `largeur` twips: a word no line break can cut.
double taille_legende(ui::Font police, const std::string& texte, int largeur, double taille);
// As taille_legende, and also small enough (6 at the least) for the wrapped caption to stand within
// `hauteur` twips: a key's name stays inside its key.
double taille_legende_touche(ui::Font police, const std::string& texte, int largeur, int hauteur, double taille);

// Dresses the touch keypad `ifondc(k)` / `Label17(k)`, k 0 to 15: the skin's keypad face, the
// caption colour, the font of parameters 2038 ("#I#" and a size, else 36) and 2039 (a name,
// else "Arial") except on key 10, and with switch 10 at 1 rows 7-8-9 and 1-2-3 exchanged. A key
// the window lacks is skipped.
void habille_pave_tactile(ui::Form& f);

// The skin: faces of the resource form `icc` (function key `bt_fonc(46)`, button `btc(71)`,
// keypad key `tclavv`) from the choices of parameter 1999 among the faces of `icr`, the shop's
// own pictures "persimg_002.gif" to "persimg_005.gif" of the program folder when parameter 3008
// asks for them, and the six caption colours of parameters 2042 to 2047. Writes the defaults
// of 1999 and 2042-2047 when their "##" mark is missing. Each step goes on whatever the
// previous one did; nothing is reported.
void applique_habillage();

// Draws function key NNN of the window from its key description; the key's own picture is the
// name field of g.fiche_touche (shown alone when g.boutons_images is -1985). Each step goes on
// when the window lacks a control.
void affiche_touche_fonction(ui::Form& f, std::string_view description);
// Hides the function key whose index is the number at the start of the text ("112:118" hides
// key 112). A window without that key raises ui::Error.
void cache_touche_fonction(ui::Form& f, std::string_view texte);

// Makes sure the function of a command row has a key in the command table: nothing when a key
// 0-20 (0-23 on a wide screen) or 50-70 already carries its code, else the row goes into the
// last blank key of those, else the message box says to create the key by hand.
void cree_touche_fonction(std::string_view ligne);
// Blanks every key 0-20 (0-23 on a wide screen) and 50-70 whose command code (columns 38-49 of
// its row) is the given code, padded to 12 characters.
void supprime_touche_fonction(std::string_view code);

}  // namespace bouton_prog
