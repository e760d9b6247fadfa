/*
 * Describes the till display page entirely as data, with no loading or saving code of its own.
 * Each row joins a code to a column, a top and its texts; the constructor passes the description
 * to page_options and places the controls made from it. The last number of a code names a
 * parameter in the F20 rows and a switch in the SWW rows. The number that opens a row identifies
 * the option and not its place: option 3 comes first on the screen.
 */
#include "settings/options/quarn3.h"

#include <array>

namespace {

// In screen order, column by column. Pictures 11 and 5 stand under picture 22 in the right
// column, whole inside the page.
constexpr std::array<OptionPage, 23> kOptionsQuarn3 = {{
    {3, "F20:+:01:02:92", false, 2340, "Affiche la caisse en mode élargie dans le cas d'un écran 16/9 eme."},
    {1, "SWW:x:xx:xx:24", false, 3030, "Active la touche ouverture du tiroir caisse dans les fonctions de la caisse."},
    {17, "SWW:x:xx:xx:92", false, 3720, "Ouverture du tiroir en cas de paiement espèces",
     "A valider dans le cas ou vous n'imprimez pas de ticket systèmatiques"},
    {2, "SWW:x:xx:xx:01", false, 4680,
     "Affiche la touche 'X' dans le clavier numérique pour la saisie des références en tactile."},
    {4, "F20:-:01:02:39", false, 5370, "Interdit la sortie de la caisse avec la touche (Echap)"},
    {19, "SWW:x:xx:xx:162", false, 5790, "Annule la confirmation d'impression du ticket en mode de règlement XXX"},
    {8, "SWW:x:xx:xx:34", false, 6540, "Affiche la touche 'Détail' pour les commandes",
     "Remplace la touche 'Outils' par la touche 'Détail' pour saisie un commentaire sur les lignes de commandes"},
    {7, "F20:+:01:02:79", false, 7500, "Touches de fonctions toujours visibles",
     "Si vous n'utilisez pas les touches rapides vous pouvez afficher en permancence les touches de fonctions sur "
     "la caisse."},
    {12, "F20:+:01:02:61", false, 8490, "L'afficheur affiche le sous-total du ticket",
     "L'afficheur affiche le sous total du ticket sur le gros afficheur, sinon il indique le prix du dernier article "
     "vendu"},
    {15, "F20:-:01:02:32", false, 9450, "Activer le rendu de monnaie"},
    {16, "F20:+:01:02:23", true, 570, "Impression des chèques sur imprimante A4"},
    {14, "SWW:x:xx:xx:23", true, 990, "Désactiver les bons cadeaux",
     "Si vous utilisez des codes barres commencants par '99' et que vous n'utilisez pas les bons cadeaux"},
    {6, "SWW:x:xx:xx:29", true, 1950, "Efface le ticket de l'afficheur aprés l'encaissement.",
     "Efface le ticket sur l'écran dés le règlement a été enregsitré."},
    {13, "SWW:x:xx:xx:79", true, 2610, "Ne pas demander les numeros de chèques"},
    {9, "SWW:x:xx:xx:40", true, 3060, "Garde le dernier tarif utilisé",
     "Si vous avez validé le module multi-tarifs, le logiciel garde le dernier tarif utilisé tant que vous ne le "
     "changez pas."},
    {10, "SWW:x:xx:xx:85", true, 4050, "Garde la dernière remise.",
     "Garde la derniere remise tant que vous ne sortez pas de la caisse. Permet des opérations spéciales (10 % sur "
     "tout)"},
    {23, "SWW:x:xx:xx:202", true, 5010, "Raz % remise aprés chaque article"},
    {18, "SWW:x:xx:xx:139", true, 5460, "Autorise le mode Majoration en %",
     "Active le bouton majoration disponible avec la touche 'Remise' dans les fonctions"},
    {20, "SWW:x:xx:xx:167", true, 6420, "Afficher les tickets en attente en mode détaillé",
     "Affiche les tickets sous forme graphique à la place d'une liste"},
    {21, "SWW:x:xx:xx:194", true, 7110, "Affiche les vacances scolaires sur le Calendrier"},
    {22, "SWW:x:xx:xx:201", true, 7590, "Affiche attente et recup attente sur les mini-touches",
     "à gauche du clavier numérique. (Prioritaire sur les autres touches)"},
    {11, "F20:+:01:02:690", true, 8280, "Remettre la numérotation à zéro après le 'Z'"},
    {5, "SWW:x:xx:xx:05", true, 8760, "Annule la confirmation de sortie du logiciel"},
}};

// Each option of this page states its own top, so a row added in the middle means moving the ones
// below it by hand. The gaps follow the texts: after option 4, a short label, the next row is 420
// lower (5370 to 5790), while option 17 with its explanation takes 960 (3720 to 4680). The left
// column starts at 2340 because the picture above it reaches down to 330 + 1635 = 1965.
constexpr DescriptionPage kDescriptionQuarn3 = {
    "Affichage et Fonctionnement de la caisse",
    "Affichage et fonctionnement",
    "kq_img_011.gif",
    {"Image1", 1, ui::Kind::image, 390, 330, 1515, 1635},
    2340,
    570,
    {"Arial", 8.25},
    kOptionsQuarn3,
};

// Made once, when the page is first constructed, and shared by later instances. The empty second
// argument adds no control to those made from the description.
const std::vector<ui::ControlDef>& table_quarn3() {
  static const std::vector<ui::ControlDef> t = page_options::table(kDescriptionQuarn3, {});
  return t;
}

}  // namespace

// The base class gets the same description the table is made from, so an option is added or
// changed in one place only.
quarn3::quarn3() : page_options("quarn3", kDescriptionQuarn3) { pose(table_quarn3()); }
