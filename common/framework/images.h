// Pictures of the screens: numbered files of the program folder ("kq_img_057.gif",
// "ac_img_002.gif"), button icons by number, the skin frame pieces and the tick pictures. A
// shop's own file in the program folder wins; otherwise we give our own stand-in: an icon of
// the installed Adwaita theme or a picture drawn here.
#pragma once

#include <functional>
#include <string>

#include "platform/picture/picture.h"

namespace images {

// The program-folder file of that name (matched without case), else our stand-in for it.
pic::Picture charge_image(const std::string& nom);
// "kq_img_" + n on three digits + ".gif" for 1 to 999, "ac_img_" + (n - 1000) for 1000 up.
std::string nom_image_numerotee(int n);

// Icon n of the button icon set; face of a programmable button; tick box pictures.
pic::Picture icone_bouton(int n);
pic::Picture fond_bouton();
// The built-in skin faces: function-key faces 0 to 13 (109 x 63) and button or keypad-key faces
// 0 to 16 (73 x 73); face 0 of the buttons is fond_bouton(). Our own drawings, one colour each.
pic::Picture face_touche_fonction(int choix);
pic::Picture face_bouton(int choix);
pic::Picture coche(bool cochee);
// Piece k (0 to 7) of the normal (C = 480) or thin (C = 180) skin frame.
pic::Picture piece_cadre(bool fin, int k);

// Seam: the message picture of the resource window (the third of its message set), shown by
// the message box and the on-screen keyboard. A later step sets it; until then, our drawing.
extern std::function<pic::Picture()> image_message;

}  // namespace images
