// Unit cadre_stat: the frame that the statistics screens of both programs share around their own
// analysis: the dressing and the button bar, the period of the two date boxes remembered in
// parameter 40 and chosen through `ch_perio`, the grid's writing-size list, the blinking hint on
// the "Analyse" button, and the exit that keeps the period for the next screen. A screen calls
// the pieces it has, in the order of its set-up.
//
// A frame screen carries `bt_prog`, `im_prog`, `li_prog` (the buttons), `souris_clic` and
// `Timer_clic` (the hint) and, when it has a period, `imgdate` and the date boxes.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/ui/ui.h"

namespace cadre_stat {

inline constexpr int parametre_periode = 40;
// The button the hint points at.
inline constexpr const char* bouton_analyse = "003";

// Full screen, colour theme, the period picture of the resource form when the screen has
// `imgdate`, then one button per description ("NNN:III:Caption"), in order.
void habille(ui::Form& ecran, std::initializer_list<std::string_view> boutons);

// The period picture on `image`: a calendar icon, square on the left of its place so that the
// date fields beside it never cover it nor is it drawn flattened under them.
void pose_icone_date(ui::Image& image);

// A click on button n or on its caption runs `action(n)`; each tick of `Timer_clic` shows the
// hint when hidden and hides it when shown.
void branche(ui::Form& ecran, std::function<void(int)> action);

// The writing-size list: "5" to "11", "8" chosen; each choice sets the whole grid's writing.
void remplit_tailles(ui::ComboBox& tailles, ui::Grid& grille);

// The family list: "- : Toutes les familles", then each family's letter, " : " and its trimmed
// name (parameters 100 to 119); nothing chosen.
void remplit_familles(ui::ComboBox& familles);

// The period of parameter 40: characters 1-10 into `debut`, 11-20 into `fin`.
void lit_periode(ui::TextBox& debut, ui::TextBox& fin);
// Parameter 40 = each box's text padded with blanks or cut to 10 characters.
void sauve_periode(const ui::TextBox& debut, const ui::TextBox& fin);
// The period chooser; a chosen period fills both boxes and brings the hint back on "Analyse"
// (true); a cancelled one changes nothing (false).
bool choisit_periode(ui::Form& ecran, ui::TextBox& debut, ui::TextBox& fin);

// The hint shown on, or taken off, the "Analyse" button.
void montre_indice(ui::Form& ecran);
void cache_indice(ui::Form& ecran);

// "|DEU|Analyse du " + start + " au " + end: the sub-title of a period's print.
std::string sous_titre(const ui::TextBox& debut, const ui::TextBox& fin);

// Item `texte` names in the list, or 0 when it names none (a typed text).
int choix(const ui::ComboBox& liste);

}  // namespace cadre_stat
