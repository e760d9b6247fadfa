// Unit CAISSE, the update check: tells the user that the till will close, opens the current
// edition's update page in the browser and ends the till.
#pragma once

namespace CAISSE {

void verifie_mise_a_jour();

}  // namespace CAISSE
