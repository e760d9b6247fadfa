/*
 * Builds a page of article and stock options from two constant tables, adding a pair of pictures
 * and a hidden marker label to what the base page offers. Option rows and own controls are merged
 * into one table, which the constructor lays out. Loading takes the pictures from the shared image
 * form before the base class loads, because affiche_sww draws the switches from them. Clicks go
 * through a handler that may set the marker; lit_propres clears it, and sauve_propres tests it
 * after saving the switches.
 */
#include "settings/options/quarn55.h"

#include <array>
#include <string>

#include "common/framework/form97.h"
#include "common/stores/m_switchi.h"
#include "settings/commun/quarn100.h"
#include "settings/options/ica.h"

namespace {

using ui::Kind;

// The first number of a row is the index the click handler receives, so it does not follow the
// screen order and must not be renumbered: the distribution row has to keep 4, the value of
// option_repartition. The flag after the descriptor puts the option in the right half when true.
// The array size is written out, so a row added or removed means changing the 15 as well.
constexpr std::array<OptionPage, 15> kOptionsQuarn55 = {{
    {1, "SWW:+:xx:xx:41", false, 2160, "Impose la création du code Alphanumérique pour les articles"},
    {14, "SWW:+:xx:xx:169", false, 2790, "Autorise les codes alphanumériques identiques"},
    {2, "F20:-:01:02:86", false, 3420, "Refuse les ventes d'articles qui ne sont pas en stock. (Dispo inférieur à 1)",
     "Si cette option est activée vous devez impérativement effectuer vos réceptions d'articles pour pouvoir "
     "effectuer les ventes. Tout article dont le stock est inférieur à 1 sera refusé à la vente."},
    {3, "SWW:+:xx:xx:45", false, 4890, "Autorise la vente d'article à prix zéro.",
     "Si cette option est activée le prix ne vous sera pas demandé lors de la vente de l'article si il est à zero. "
     "Vous pourrez le modifier en cliquant sur le ticket et sur la colonne prix."},
    {4, "F20:+:01:01:2016", false, 6150, "Répartition automatique des Articles sur les Touches",
     "Redistribue automatiquement les articles sur les touches rapides lors de la création de nouveaux articles. "
     "Si cette option est désactivée vous pourrez les répartir manuellement avec l'icone 'Boutons' des outils."},
    {5, "SWW:+:xx:xx:70", false, 7620, "Affiche le nom complet de la famille sur les boutons",
     "Sur le bouton de famille affichage du nom complet de la famille  ou  Lettre + separation et debut du nom"},
    {6, "SWW:+:xx:xx:71", false, 8640, "Recherche rapide sur la liste d'articles",
     "Demande un critère de recherche lors de l'appui sur la liste des articles dans le caisse pour accélerer "
     "l'affichage."},
    {8, "SWW:+:xx:xx:58", true, 720, "Supprime les articles non disponibles de la liste",
     "Permet de supprimer des listes les articles ayant dans leur libellé le terme (ND) pour non disponible."},
    {10, "SWW:+:xx:xx:84", true, 1830, "Calcul des stocks avec 3 décimales",
     "Autorise 3 décimales pour la vente des articles au poids"},
    {11, "SWW:+:xx:xx:95", true, 2700, "Procédure d'importation rapide inter/sites",
     "Permet d'acceler les mises à jour de tarif inter-sites en important le fichier avec les derniers paramètres "
     "utilisés"},
    {12, "SWW:+:xx:xx:164", true, 3720, "Cumul des entrées/sorties sur le recalcul des stocks",
     "Si 'OUI' le cumul des entrées/Sorties est calculé depuis le début d'activité sinon il est calculé à partir du "
     "dernier inventaire"},
    {9, "SWW:+:xx:xx:165", true, 4710, "Appelle la dernière fiche article",
     "Quand on rentre dans la fiche article, sinon appelle la denrière fiche utilisée"},
    {13, "SWW:+:xx:xx:14", true, 5700, "Prix d'achat sur la fiche article saisie en TTC",
     "Sinon il est en H.T. pour le calcul de la marge"},
    {15, "SWW:+:xx:xx:216", true, 6450, "Alerte de Stock mini dépassé",
     "Envoi un message d'alerte lors de la vente si le stock mini est atteint (Seulement si stock mini différent "
     "de zéro)"},
    // Alone at the bottom of the right half, narrower so that it stays clear of the end button.
    {7, "SWW:+:xx:xx:12", true, 9930, "Création d'article en mode assisté", "", true, 4500},
}};

// The figures 2160 and 720 equal the positions of the first option on the left (1) and the first
// on the right (8).
constexpr DescriptionPage kDescriptionQuarn55 = {
    "Claviers et Touches",
    "Articles et Stocks",
    "ac_img_000.gif",
    {"Image1", 1, Kind::image, 180, 450, 1920, 1350},
    2160,
    720,
    {"Arial", 8.25},
    kOptionsQuarn55,
};

std::vector<ui::ControlDef> propres_quarn55() {
  // The pair of sliders and the marker hold state; they are not for the eye.
  const ui::Style cache{.visible = false};
  return {
      {"oui", 0, Kind::image, 2430, 10230, page_options::largeur_image, page_options::hauteur_image, "", {}, "", cache},
      {"oui", 1, Kind::image, 3780, 10200, page_options::largeur_image, page_options::hauteur_image, "", {}, "", cache},
      {"Label2", 0, Kind::label, 13230, 10170, 435, 285, "", {}, "", cache},
  };
}

const std::vector<ui::ControlDef>& table_quarn55() {
  // Built at the first call and kept until the program ends, so later instances of the page reuse
  // it.
  static const std::vector<ui::ControlDef> t = page_options::table(kDescriptionQuarn55, propres_quarn55());
  return t;
}

}  // namespace

quarn55::quarn55() : page_options("quarn55", kDescriptionQuarn55) {
  pose(table_quarn55());
  // The first click on option 4 marks the page for good, before the option toggles.
  sww.on_click = [this](int i) {
    // The click must still go on to sww_Click, or the option would not change. Two clicks bring
    // the option back to its first state but leave the marker set.
    if (i == option_repartition) Label2.set_caption(std::to_string(parametre_reindex));
    sww_Click(i);
  };
}

void quarn55::load() {
  oui[0].set_picture(images_options().oui[0].picture());
  oui[1].set_picture(images_options().oui[1].picture());
  page_options::load();
}

// An index without a control is ignored. A state other than 0 counts as yes: 1 and -1 both show
// oui[1].
void quarn55::affiche_sww(int i, int16_t etat) {
  if (!sww.exists(i)) return;
  sww[i].set_picture(oui[etat == 0 ? 0 : 1].picture());
}

// With an empty caption repartition_marquee is false, so a mark from an earlier load cannot blank
// the parameter.
void quarn55::lit_propres() { Label2.set_caption(""); }

void quarn55::sauve_propres() {
  // The page's switches and every other switch changed in memory reach the disk here.
  quarn100::enregistre_switchs("Elles restent en mémoire jusqu'à la sortie du paramétrage.");
  if (repartition_marquee()) ecrit_parametre(parametre_reindex, std::string(20, ' '));
}
