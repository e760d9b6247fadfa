// The users' records of the parameter file and what the users' screens share: names, rights
// strings, the colour of a user, the pictures of the padlock and of the colour swatches, and
// the wiring of the users' services into the session preparation.
#pragma once

#include <string>
#include <string_view>

#include "platform/picture/picture.h"
#include "platform/ui/grid.h"

namespace utilisateurs {

// Record of user u (1 to 20) = base + u.
inline constexpr int p_nom = 209;           // name, 20 characters
inline constexpr int p_code = 229;          // code record ("U" + salt + hash, or "E")
inline constexpr int p_droits_1 = 249;      // rights 1 to 20
inline constexpr int p_droits_21 = 900;     // rights 21 to 40
inline constexpr int p_droits_41 = 940;     // rights 41 to 60
inline constexpr int p_badge = 749;         // badge code, blank when none
// Single records.
inline constexpr int p_utilisateur_courant = 206;  // current user of the server or single post
inline constexpr int p_couleurs = 1980;             // character u: colour digit of user u
inline constexpr int p_mots_passe_techniques = 1993;
// Rights asked besides the screens' own: the settings (the till's general configuration and
// assisted settings, the settings program started by hand) ask the expert menu's right.
inline constexpr int droit_reglages = 13;
// Record of the per-post parameter file holding a network post's current user.
inline constexpr int local_utilisateur_courant = 9;

// The user a text names by its leading number ("05 Nom", "7"): 1 to 20, or 0 when the text
// does not start with a number of one or two digits, or names no user ("00", "21", "Paul",
// "0512").
int numero_utilisateur(std::string_view texte);

// The current user of this post: per-post record 9 on a network post (g.num_poste not 0),
// parameter 206 otherwise; 0 when the record names no user.
int utilisateur_du_poste();

// The 20 characters of user u's name record.
std::string nom(int u);
// The 60 rights characters of user u: records 249 + u, 900 + u and 940 + u joined.
std::string droits(int u);
// Reads the rights of users 1 to 20: those found unreadable are reported together, once, with the
// parameter file copied beside (droits() then gives them none).
void controle_droits();

// The padlock shown beside a user who has a code; the swatch of palette entry n (0 to 9): the
// program folder's "ww_bt_000_" + n + ".jpg" when a shop put one there, else a square of the
// palette colour.
pic::Picture cadenas();
pic::Picture pastille(int n);

// The users' grid of the chooser and of the users list: 10 rows by 2 columns (users 1 to 10, then
// 11 to 20), no fixed row or column, each column half of `largeur`, rows `hauteur_rangee` high,
// text aligned by the grid code `alignement`; user 1's cell current and the first row at the top
// (a grid's top row is 1 until set, which would hide user 1).
void prepare_grille(ui::Grid& grille, int largeur, int hauteur_rangee, int alignement);

// Wires the services of this folder into the session preparation (confirmation of the current
// user, presets of codes) and registers the screens "ch_utils" and "deta_u" by name.
void raccorde_session();

}  // namespace utilisateurs
