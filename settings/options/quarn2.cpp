/*
 * Builds the customer options page. A constant table gives each option its code, column, top and
 * texts, and page_options makes the option controls from it. The birthday list Combo1 is the one
 * control with its own loading and saving here, through three overrides. prepare_propres has to
 * fill the list before lit_propres selects an entry, because the selection is checked against the
 * list's length; sauve_propres then stores the selected index.
 */
#include "settings/options/quarn2.h"

#include <array>

#include "common/stores/m_switchi.h"

namespace {

using ui::Kind;

// Top of the birthday row, which fits in the gap of the right column between option 14 (top 5580)
// and option 16 (top 7740). Label3, its lowest control, runs from 6540 + 390 = 6930 down to 7350,
// so moving either option means checking this value too.
constexpr int kHautListeQuarn2 = 6540;
constexpr ui::FontDef kPoliceQuarn2{"Arial", 9.75};

// In screen order, the left column then the right one.
constexpr std::array<OptionPage, 18> kOptionsQuarn2 = {{
    {1, "F20:+:01:02:34", false, 2370, "Inclure le N° de téléphone et l'adresse dans la recherche des clients"},
    {6, "SWW:x:xx:xx:38", false, 3060,
     "Recherche intégrale dans la fiche client (Adresse, tel, commentaires, zones personnelles,..)",
     "Le critére de recherche est saisi avant l'affichage de la liste pour plus de rapidité"},
    {2, "F20:+:01:02:89", false, 4290,
     "Mode 'Compte client approvisionné pour paiement par badge (Caféteria, cantine, cartes pré-payées,...)"},
    {3, "F20:+:04:02:89", false, 5010, "Paiement par badge refusé si le compte n'est pas approvisionné."},
    {7, "SWW:x:xx:xx:50", false, 5700,
     "Appliquer automatiquement la remise indiquée sur la fiche client à toutes les ventes"},
    {5, "SWW:x:xx:xx:76", false, 6390, "Affiche le nom du client en grand dans la caisse"},
    {8, "SWW:x:xx:xx:56", false, 6840, "Saisie du critère de recherche avant d'afficher la liste"},
    {18, "SWW:x:xx:xx:210", false, 7320, "Formate le Telephone a 10 chiffres  xx.xx.xx.xx.xx"},
    {15, "F20:+:01:02:2021", false, 8070, "Affiche le nom du client dans la liste des tickets",
     "Affiche le nom du client si il existe à la place du détail du ticket"},
    {4, "SWW:x:xx:xx:65", false, 8790, "Controle du client avec la photo avant validation"},
    {17, "SWW:x:xx:xx:193", false, 9270, "Imprime ticket référence du ticket en attente"},
    {9, "SWW:x:xx:xx:64", true, 450,
     "Sélectionner le client seulement en cliquant sur le bouton valider (Sinon 'Fin' valide aussi le client)",
     "La photo enregistrée est affichée lors du passage de la carte client pour une validation de votre part"},
    {10, "SWW:x:xx:xx:28", true, 1680, "Appui sur la touche Client de la caisse",
     "Lance la fenêtre de recherche client à la place de l'accès direct à la fiche client."},
    {11, "SWW:x:xx:xx:32", true, 2670, "Click sur la liste des clients",
     "Retourne a la caisse par defaut apres selection dans la liste (Sinon appelle la fiche client)"},
    {12, "SWW:x:xx:xx:128", true, 3630, "Active le module codes-postaux / Pays",
     "Demande le code postal ou du pays à la fin du ticket pour l'analyse statistiques"},
    {13, "F20:+:01:02:1010", true, 4590, "Blocage saisie numérique codes postaux / Pays",
     "Bloquer la saisie en numérique pour les codes postaux, ne permet pas la saisie de codes pays"},
    {14, "SWW:x:xx:xx:129", true, 5580, "Active le module Devis",
     "Permet de créer des devis et de les transformer en ticket/factures"},
    {16, "SWW:x:xx:xx:152", true, 7740, "Imprime le solde du compte client sur le ticket",
     "Si le compte Crédit et créditeur ou débiteur"},
}};

constexpr DescriptionPage kDescriptionQuarn2 = {
    "Parametrage Clients",
    "Comptes Clients, paramètrages",
    "kq_img_130.gif",
    {"Image1", 1, Kind::image, 330, 180, 1590, 1890},
    2370,
    450,
    {"Arial", 8.25},
    kOptionsQuarn2,
    {"Shape1", 0, Kind::shape, 2400, 420, 4800, 600},
    450,
    10410,
};

std::vector<ui::ControlDef> propres_quarn2() {
  return {
      {"Combo1", 0, Kind::combo_box, 8040, kHautListeQuarn2, 1155, 390, "", kPoliceQuarn2},
      {"Label2", 0, Kind::label, 9360, kHautListeQuarn2, 5700, 300, "Jours : Active/Désative  le mode Anniversaire",
       kPoliceQuarn2, "", {.transparent = true, .word_wrap = true}},
      {"Label3", 0, Kind::label, 9360, kHautListeQuarn2 + 390, 5700, 420,
       "Signale l'anniversaire dans la caisse par un icone si la date est dans un encadremlent de 'X' jours. (Zéro "
       "pour désactiver le module)",
       {"Arial", 8.25}, "", {.fore = ui::rgb(192, 64, 0), .transparent = true, .word_wrap = true}},
  };
}

// Built on the first call and kept until the program ends, so a reopened page reuses the same
// table and the returned reference stays valid.
const std::vector<ui::ControlDef>& table_quarn2() {
  static const std::vector<ui::ControlDef> t = page_options::table(kDescriptionQuarn2, propres_quarn2());
  return t;
}

}  // namespace

// The controls are placed in the constructor body because the member Combo1 exists only once the
// base class has been built.
quarn2::quarn2() : page_options("quarn2", kDescriptionQuarn2) {
  pose(table_quarn2());
  // Its eight entries only: a typed text would give the till a number of days it cannot use.
  Combo1.set_style(2);
}

// Clearing first keeps a second call from doubling the entries. They are added in ascending order
// from 0, so that an entry's index equals the number of days it shows; the loading and the saving
// both rely on this.
void quarn2::prepare_propres() {
  Combo1.clear();
  for (int n = 0; n <= 7; ++n) Combo1.add_item(std::to_string(n));
}

// A stored 5 selects the entry "5"; a stored 12 fails the test against the eight entries and gives
// index -1.
void quarn2::lit_propres() {
  const int jours = m_switchi::lit_switch(switch_anniversaire);
  // A value that is no entry leaves the list without a choice, and the switch as it is.
  Combo1.set_list_index(jours >= 0 && jours < Combo1.list_count() ? jours : -1);
  if (Combo1.list_index() < 0) Combo1.set_text("");
}

// Index -1 is skipped, so a stored 12 survives a save unless the user picks an entry. Picking "0"
// is a real choice and is written.
void quarn2::sauve_propres() {
  if (Combo1.list_index() >= 0) lus_.ecrit_switch(switch_anniversaire, Combo1.list_index());
}
