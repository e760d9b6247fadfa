/*
 * Sets up the ticket options page and the number of tickets printed after each sale, chosen in
 * Combo1. page_options makes the option rows from the table, while the number is read and written
 * here as a tagged text record, so lit_propres and sauve_propres have to agree on its form. The
 * record is matched with the list by text and not by index.
 */
#include "settings/options/quarn4.h"

#include <array>

#include "common/base/text.h"
#include "common/stores/CAIS_INI.h"

namespace {

using ui::Kind;

// Shared by option 1, Combo1 and Label2, which read as one sentence across the page: "Imprimer",
// the number, then "ticket(s) à la fin de chaque vente". A change here moves all three together,
// and the left column's start in the description with them.
constexpr int kHautOption1Quarn4 = 2340;

// In screen order, the left column then the right one; option 1's label reads on after the count.
constexpr std::array<OptionPage, 23> kOptionsQuarn4 = {{
    {1, "F20:-:01:02:20", false, kHautOption1Quarn4, "Imprimer", "", true, 840},
    {21, "SWW:+:xx:xx:185", false, -1, "Tickets à la demande. Bascule en mode avec ou sans ticket dans la caisse"},
    {19, "SWW:+:xx:xx:166", false, -1, "Désactive le rappel des tickets en attente"},
    {20, "SWW:+:xx:xx:83", false, -1, "Inverse Nb et Prix (en mode texte)", "(2 x 1.25) à la place de (1.25 x 2)"},
    {2, "F20I-:01:02:688", false, -1, "Afficher le détail  de la famille sur la ligne du ticket de caisse."},
    {4, "SWW:+:xx:xx:7", false, -1, "Imprimer le code et le nom du vendeur sur le ticket de caisse."},
    {8, "SWW:+:xx:xx:39", false, -1, "Imprimer le nom et l'adresse du client sur le ticket de caisse."},
    {13, "SWW:+:xx:xx:89", false, -1, "Ne pas détailler les lignes d'un forfait ou article composés sur le ticket",
     "Imprime une seule ligne (Exemple : Menu tout comrpis' tout en détaillant les différentes Tva)"},
    {14, "SWW:+:xx:xx:118", false, -1, "Imprime la quantité vendue devant le libellé sur le ticket de caisse",
     "Pour ls tickets en mode 'Texte'"},
    {3, "SWW:+:xx:xx:135", false, -1, "Imprime 'Offert' si le prix de l'article est a zéro"},
    {5, "SWW:+:xx:xx:25", false, 9600, "Suppression du mode de reglement sur le ticket de caisse.", "", false},
    {12, "SWW:+:xx:xx:87", true, 570, "Imprimer les catégories articles sur les tickets",
     "Imprime sur le ticket les différentes catégories de l'article (Couleurs, taille,..)"},
    {15, "SWW:+:xx:xx:124", true, -1, "Imprimer le détail multi-Stock sur le ticket"},
    {6, "SWW:+:xx:xx:44", true, -1, "Supprime l'impression en écriture large du TTC",
     "Imprime le montant TTC sur le ticket en écriture normale"},
    {17, "SWW:+:xx:xx:133", true, -1, "Supprimer le détail de la tva sur le ticket"},
    {7, "SWW:+:xx:xx:77", true, -1, "Détailler la remise sur le ticket",
     "Imprime le détail de la remise sur le ticket en ajoutant des lignes supplémentaires (Uniquement sur le ticket "
     "de caisse)"},
    {9, "SWW:+:xx:xx:68", true, -1, "Ne pas imprimer le détail des quantités sur le ticket",
     "Evite de surcharger l'historique avec les quantités des ventes sans fiches articles. Evite  le (1.5 x 2.25) "
     "dans l'historique."},
    {10, "SWW:+:xx:xx:49", true, -1, "Afficher le nb de points sur le ticket", "Imprime le nb de pints acquis et cumulés"},
    {16, "SWW:+:xx:xx:137", true, -1, "Imprime le nb d'articles présents sur le ticket"},
    {11, "SWW:x:xx:xx:138", true, -1, "Imprime le nb d'articles Facturés sur le ticket"},
    {18, "SWW:+:xx:xx:161", true, -1, "Imprime un code-barre sur le ticket",
     "Indique le numéro du ticket pour un rappel du ticket avec la douchette"},
    {22, "SWW:+:xx:xx:203", true, -1, "Imprime article avec Choix 'Détaillé' sur le ticket"},
    {23, "SWW:+:xx:xx:211", true, -1, "Force l'impression du detail sur l'imprimante standard"},
}};

// Only options 1, 5 and 12 state a top; the other rows carry -1. Option 12, at 570, opens the
// right column.
constexpr DescriptionPage kDescriptionQuarn4 = {
    "Parametrage Ticket",
    "Parametrage du Ticket",
    "kq_img_083.gif",
    {"Image1", 1, Kind::image, 390, 330, 1515, 1635},
    kHautOption1Quarn4,
    570,
    {"Arial", 8.25},
    kOptionsQuarn4,
};

std::vector<ui::ControlDef> propres_quarn4() {
  return {
      {"Combo1", 0, Kind::combo_box, 2580, kHautOption1Quarn4, 660, 300, "", {"Arial", 9.75}},
      {"Label2", 0, Kind::label, 3330, kHautOption1Quarn4, 4150, 300, "ticket(s)  à la fin de chaque vente",
       {"Arial", 9.75}, "", {.transparent = true}},
  };
}

const std::vector<ui::ControlDef>& table_quarn4() {
  static const std::vector<ui::ControlDef> t = page_options::table(kDescriptionQuarn4, propres_quarn4());
  return t;
}

}  // namespace

quarn4::quarn4() : page_options("quarn4", kDescriptionQuarn4) {
  pose(table_quarn4());
  // Entries can be picked but not typed, so the text saved for a choice is one of "0" to "9".
  Combo1.set_style(2);
}

void quarn4::lit_propres() {
  // The list is filled anew on each load, so that a reload does not double its entries.
  Combo1.clear();
  for (int n = 0; n <= 9; ++n) Combo1.add_item(std::to_string(n));
  // A record without the tag counts as one ticket. Otherwise the number is taken from position 4,
  // after a tag of three characters, and the blanks around it are dropped.
  const std::string r = CAIS_INI::lit_parametre(parametre_copies);
  // A count that is not in the list leaves the list without a choice.
  const std::string copies = txt::starts_with(r, CAIS_INI::tag_t) ? txt::trim(txt::mid(r, 4)) : "1";
  int choix = -1;
  // Texts are compared, not numbers: "2" selects index 2, while "12" or "02" equals no entry and
  // leaves -1.
  for (int i = 0; i < Combo1.list_count(); ++i)
    if (Combo1.list(i) == copies) choix = i;
  Combo1.set_list_index(choix);
  if (choix < 0) Combo1.set_text("");
}

// The tag has to stand in front of the number, because the next load would take an untagged record
// for 1. A choice of 3 is stored as the tag followed by "3".
void quarn4::sauve_propres() { ecrit_parametre(parametre_copies, std::string(CAIS_INI::tag_t) + Combo1.text()); }
