// The pictures the companion programs draw for themselves (their hidden picture form): the
// picture buttons of 1095 x 1095 twips (a sign over a word), toggles, the display's frame and the
// strip's close icon (the in-form progress bar takes the resource window's pictures).
#pragma once

#include <string>

#include "platform/picture/picture.h"

namespace images_companions {

enum class Signe { coche, croix, arret, oeil };

// A button face of 73 x 73 pixels: the sign (green tick, red cross, stop sign, eye) over `mot`.
pic::Picture bouton(Signe signe, const std::string& mot);
// A toggle of 75 x 20: "NON" on grey, or "OUI" on green.
pic::Picture bascule(bool active);
// The dark frame around the customer display's preview (573 x 181).
pic::Picture cadre_afficheur();
// The close icon of a borderless strip (25 x 25): a red cross on white.
pic::Picture fermeture();
// Piece k (0 to 7, in the skin frame's order) of a strip's border, 32 x 32: white, a green line
// along its outer sides, so that the strip keeps its whole height for its content.
pic::Picture piece_bandeau(int k);

}  // namespace images_companions
