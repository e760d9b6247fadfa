// The pictures the companion programs draw for themselves (their hidden picture form): the
// picture buttons of 1095 x 1095 twips (a sign over a word) and the two pictures of the in-form
// progress bar.
#pragma once

#include <string>

#include "platform/picture/picture.h"

namespace images_companions {

enum class Signe { coche, croix, arret, oeil };

// A button face of 73 x 73 pixels: the sign (green tick, red cross, stop sign, eye) over `mot`.
pic::Picture bouton(Signe signe, const std::string& mot);
// The bar's track (540 x 30: white, thin green lines along its top and bottom) and its fill
// (540 x 30: green, shaded dark to light to dark).
pic::Picture piste_barre();
// A toggle of 75 x 20: "NON" on grey, or "OUI" on green.
pic::Picture bascule(bool active);
// The dark frame around the customer display's preview (573 x 181).
pic::Picture cadre_afficheur();
pic::Picture remplissage_barre();

}  // namespace images_companions
