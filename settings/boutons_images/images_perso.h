// The personal button pictures of the program folder, shared by the button pictures screen and
// its two designers: the ten personal colour buttons "ww_bt_perso_00.jpg" to "..._09.jpg", the
// colour-button sets "ww_bt_" + set + "_" + two digits + ".jpg" (a set exists when its "00"
// picture does), and the numbered pictures "ww_bx_" + number on three digits + "_" + name +
// ".jpg" or ".bmp". Every picture is written as a bitmap whatever its extension; readers take
// the format from the content.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/picture/picture.h"

namespace images_perso {

inline constexpr const char* prefixe_perso = "ww_bt_perso_";
inline constexpr const char* prefixe_numerote = "ww_bx_";
inline constexpr int nombre_perso = 10;
// Blank of a new picture for the outside editor and of a missing colour button: the inside of a
// 111 x 66 box with a one-pixel border.
inline constexpr int largeur_vierge = 109, hauteur_vierge = 64;
// The system colours of the pictures: the window background of a blank, the button face of an
// untouched key.
inline constexpr pic::Colour couleur_fenetre = pic::rgb(255, 255, 255);
inline constexpr pic::Colour couleur_bouton = pic::rgb(240, 240, 240);
// The composer's choices, per post.
inline constexpr const char* cle_composeur = "FONT-BOU-CRE";

// Picture i of a colour-button set: its prefix + i on two digits + ".jpg".
std::string nom_couleur(const std::string& jeu, int i);
// "ww_bt_perso_" + i on two digits + ".jpg".
std::string nom_perso(int i);
// The name part of a typed name: trimmed, lower case, every character other than a digit, a
// letter a to z, "_" or "-" becomes "_" (one "_" for an accented letter). Nothing for a name of
// blanks.
std::optional<std::string> partie_nom(const std::string& saisi);
// The files of `dossier` matching "ww_bx_*.*", sorted by name without regard to case.
std::vector<std::string> catalogue(const std::string& dossier);
// The number of the next picture: the highest number the catalogue bears, plus 1, so that an
// existing picture is never replaced after another was erased.
int prochain_numero(const std::string& dossier);
// "ww_bx_" + numero on three digits + "_" + partie + extension.
std::string nom_numerote(int numero, const std::string& partie, const std::string& extension);
// The colour-button sets of `dossier`, in name order: each "ww_bt_*" file whose name ends, in
// lower case, with "00.jpg" gives its name without the last six characters ("ww_bt_perso_").
std::vector<std::string> jeux_couleurs(const std::string& dossier);
// A blank picture filled with the window colour, written as a bitmap; false when it cannot be
// written.
bool ecrit_vierge(const std::string& chemin, int largeur = largeur_vierge, int hauteur = hauteur_vierge);

}  // namespace images_perso
