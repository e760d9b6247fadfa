// The printer tool's own small module: its balloon notices by kind and the colour theme it does
// not apply. Not the stores' `Module1` of common/stores.
#pragma once

#include <string>

namespace ui {
class Form;
}

namespace printer_setup::Module1 {

inline constexpr const char* texte_usb = "Problème avec l'imprimante ticket usb, vérifiez qu'elle est en allumée !";
inline constexpr const char* texte_serie =
    "Probleme d'impression sur l'imprimante ticket vérifiez les parametres (N° Port,...) !";
inline constexpr const char* texte_tiroir = "Probleme d'ouverture du tiroir, vérifiez les parametres (N° Port,...) !";

// The balloon by kind: "0" hides it; "1" the caller's text; "2" the USB printer, "3" the serial
// printer, "4" the drawer (their own texts); any other kind shows the text it had.
void signale_probleme(const std::string& texte, const std::string& genre);

// Where the till's screens apply their colour theme, the tool applies none.
void ignore_couleurs(ui::Form& f);

}  // namespace printer_setup::Module1
