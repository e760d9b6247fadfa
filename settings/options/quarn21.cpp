/*
 * Defines the user options page purely as data: the constructor hands the description to
 * page_options and places the table made from it, with an empty list where other pages add
 * controls of their own.
 */
#include "settings/options/quarn21.h"

#include <array>

namespace {

// The array size has to follow the number of rows: one row too many does not compile, while a size
// left too large adds empty rows at the end without an error. All four rows stand in the left
// column.
constexpr std::array<OptionPage, 4> kOptionsQuarn21 = {{
    {1, "F20:+:01:02:7", false, 2670, "Imposer la saisie de l'utilisateur au démarrage de la caisse.",
     "A chaque démarrage de la caisse il faudra spécifier l'utilisateur et donner le mot de passe si celui ci en a "
     "un."},
    {2, "F20:-:01:02:73", false, 3900, "Imposer la saisie de l'utilisateur à chaque nouveau ticket de caisse.",
     "A chaque nouveau ticket il faudra spécifier l'utilisateur et donner le mot de passe si celui ci en a un."},
    {3, "SWW:x:xx:xx:06", false, 5130, "Imprime le CA vendeur sur le 'X' et le 'Z'",
     "Récapitule en fin de 'X' et de 'Z' le CA réalisé par les vendeurs"},
    {4, "SWW:x:xx:xx:62", false, 5850, "Dispatch le vendeur sur chaque ligne",
     "Dispatch les différentes lignes d'un ticket sur plusieurs vendeurs. Sinon le ticket est attribué au vendeur "
     "qui cré le ticket."},
}};

constexpr DescriptionPage kDescriptionQuarn21 = {
    "Parametrage des utilisateurs",
    "Utilisateurs",
    "kq_img_079.gif",
    {"Image1", 3, ui::Kind::image, 330, 270, 1440, 1440},
    2670,
    570,
    {"Arial", 8.25},
    kOptionsQuarn21,
    {"Shape1", 0, ui::Kind::shape, 2280, 390, 4905, 585},
    450,
    9960,
};

const std::vector<ui::ControlDef>& table_quarn21() {
  static const std::vector<ui::ControlDef> t = page_options::table(kDescriptionQuarn21, {});
  return t;
}

}  // namespace

quarn21::quarn21() : page_options("quarn21", kDescriptionQuarn21) { pose(table_quarn21()); }
