// Pictures of the screens: numbered files of the program folder ("kq_img_057.gif",
// "ac_img_002.gif"), button icons by number, the skin frame pieces and the tick pictures. A
// shop's own file in the program folder wins; otherwise we give our own stand-in: an icon of
// the installed Adwaita theme or a picture drawn here.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/picture/picture.h"

namespace images {

// A file the suite ships beside its programs (the notices file...): the program folder's own
// copy first (a shop may put its own), else the one beside the binaries; the program-folder
// path when neither exists.
std::string fichier_livre(const std::string& nom);

// The program-folder file of that name (matched without case), else our stand-in for it.
pic::Picture charge_image(const std::string& nom);
// "kq_img_" + n on three digits + ".gif" for 1 to 999, "ac_img_" + (n - 1000) for 1000 up.
std::string nom_image_numerotee(int n);

// The numbers of the "ac_img_" pictures we give ourselves (beside a shop's own files).
std::vector<int> numeros_images_ac();

// A picture of the hidden resource window by its control's name ("gflg", "fll(0)", "loupe").
pic::Picture image_ressource(const std::string& controle);

// Icon n of the button icon set; face of a programmable button; tick box pictures.
pic::Picture icone_bouton(int n);
pic::Picture fond_bouton();
// The face of the quick keys' mode under its caption: the family keys' icon when `familles`, else
// the families' list icon.
pic::Picture face_mode_touches(bool familles);
// The built-in skin faces: function-key faces 0 to 13 (109 x 63) and button or keypad-key faces
// 0 to 16 (73 x 73); face 0 of the buttons is fond_bouton(). Our own drawings, one colour each.
pic::Picture face_touche_fonction(int choix);
pic::Picture face_bouton(int choix);
pic::Picture coche(bool cochee);
// The padlock that marks a user who has a code (the resource window's Image5(3)).
pic::Picture cadenas();
// The key that unlocks a locked card, `taille` pixels square.
pic::Picture cle(int taille);
// The restaurant's table pictures: kind k (0 to 15) free, k + 100 open, k + 200 waiting for its
// payment; kinds 9 to 14 have only their free picture (an empty picture for the others).
pic::Picture image_table(int n);
// Whether image_table(n) draws a picture, without drawing it.
bool image_table_existe(int n);
// The kitchen status of a dish: 0 not sent, 1 chosen for sending, 2 already sent.
pic::Picture statut_cuisine(int statut);
// A person's sex code: 0 man, 1 woman, 2 boy, 3 girl (a figure, smaller for a child).
pic::Picture code_sexe(int code);
// The face of a covers cell of the table plan.
pic::Picture case_couverts();
// Piece k (0 to 7) of the normal (C = 480) or thin (C = 180) skin frame.
pic::Picture piece_cadre(bool fin, int k);

// The names asked for since the program started (or the set was cleared) that fell to the
// generic stand-in disc: "kq_img_057.gif", "ac_img_002.gif", or "icone 131" for button icons.
std::set<std::string>& noms_remplaces();

// Seam: the message picture of the resource window (the third of its message set), shown by
// the message box and the on-screen keyboard. A later step sets it; until then, our drawing.
extern std::function<pic::Picture()> image_message;

}  // namespace images
