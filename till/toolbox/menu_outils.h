// Unit menu_outils: what the tools menu offers and what its module codes do, as data apart from
// the screen. An entry reaches a screen registered by name (CAISSE::enregistre_ecran) or one of
// the menu's own operations; an entry whose screen nobody registered is offered disabled.
// Screens registered later with a caption and a group join their group without a change here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/session/CAISSE_session.h"

namespace menu_outils {

using CAISSE::GroupeMenu;

// The groups in the order the menu shows them, and their captions.
inline constexpr GroupeMenu groupes[] = {
    GroupeMenu::ventes_journaux,       GroupeMenu::articles_stock, GroupeMenu::clients,
    GroupeMenu::bons_cartes,           GroupeMenu::rapports_statistiques,
    GroupeMenu::clotures,              GroupeMenu::configuration, GroupeMenu::maintenance,
};
std::string libelle_groupe(GroupeMenu g);

// What an entry does besides showing its screen.
enum class Operation {
  ecran,                  // the screen, nothing before
  fiche_articles,         // Form5, then the re-index on the server post
  saisie_rapide,          // the quick entry of articles, then the re-index
  bordereau,              // g.texte_travail "#88#-1", then the services screen
  graphique,              // g.mode_appel = mode, then the chart screen
  graphique_famille,      // family chooser, then the monthly chart of that family
  mises_a_jour,           // g.texte_travail emptied, then the updates screen
  mode_appel,             // g.mode_appel = mode, then the screen, then 0 again
  mouvements_caisse,      // payment mode chosen, then the cash movement screen
  cloture_mois,
  cloture_annee,
  menu_expert,            // right 13 or the technical password
  reparation_journal,     // the torn last journal line cut back; right 13 or the technical password
  archives,               // the closure-archiving tool, then the till ends
  regeneration_favoris,
  impressions_attente,
  styles,                 // g.styles_mode = mode, then the styles screen
  imports_exports,        // the imports and exports menu, then the sales export it may ask for
  reglage_multistock,     // g.choix_stock = "PARA", then the detail chooser edits its criteria
  liste_articles,         // the article list's filters cleared (g.colonnes_impression), then the list
  export_ecritures,       // the question of the journal entries export, then its screen
  programmation_touches,  // the restart accepted, the settings program's keys designer, then the till ends
  parametrage,            // the settings program started on the entry's request code
};

struct Entree {
  std::string libelle;
  GroupeMenu groupe = GroupeMenu::aucun;
  std::string ecran;  // the screen's registered name; "" for the menu's own operations
  Operation operation = Operation::ecran;
  int mode = 0;
  std::string texte_travail = {};  // handed over in g.texte_travail
  std::string parametrage = {};    // the settings program's request code
  std::string filtre_actions = {};  // the action log's preset, record 45 of the per-post file
};

// The settings program's action log, opened on the preset of record 45 (blank: none).
inline constexpr const char* requete_controle_actions = "4724";

// The switch of the invoice options that leaves the lists of invoices out of the menu.
inline constexpr int switch_sans_factures = 182;

// The entries of every group, in the order shown: the fixed ones, then the registered screens
// that no fixed entry names. `num_poste` and `style` (parameter 2362) drop the entries that
// only the server post or a chosen business style offer; switch 182 drops the invoice lists.
std::vector<Entree> entrees(int num_poste, std::string_view style);
// True when the entry can run now: its screen is registered, or it is the menu's own operation.
bool disponible(const Entree& e);

// The user right an entry asks before it runs, 0 for none of its own (the menu's right 1
// suffices, and a screen asks its own right at its door, droits_ecrans): cash movements right 2,
// as the till's cash-out screen; the assisted settings right 13, as the expert settings.
int droit_entree(const Entree& e);

// What a favourite's action tag runs; the entry has an empty screen when no screen serves it.
Entree entree_favori(std::string_view tag);

// Module codes carried out as the menu loads.
enum class Preparation {
  rien,
  jour_particulier,  // "/MODIF/": a day on request
  nom_client,        // "/RECHFFA/": part of a customer name
  confirmation_export,
};
struct Code {
  std::string_view code = {};
  std::string_view ecran = {};      // registered name; "" for a settings-program request
  std::string_view parametrage = {};  // the settings program's request code
  std::string_view texte_travail = {};  // handed over in g.texte_travail
  std::string_view titre_dialogue = {};  // handed over in g.titre_dialogue
  Operation operation = Operation::ecran;
  int mode = 0;
  Preparation preparation = Preparation::rien;
};
// The row of a code compared exactly (case included); nullptr for a code no row names.
const Code* cherche_code(std::string_view code);
const std::vector<Code>& codes();

// Month and year closing rules.
// The month to close, "mm-yyyy": the month after parameter 2373 ("#V#mm-yyyy"), else the month
// of the first-version date (characters 13 to 19 of parameter 2371); "" when neither reads.
std::string mois_a_cloturer(std::string_view p2373, std::string_view p2371);
// The year to close, "yyyy": the year after parameter 3017 ("#V#yyyy"), else the year of the
// journal's first line ("dd-mm-yyyy"); "" when neither reads.
std::string annee_a_cloturer(std::string_view p3017, std::string_view date_premiere_ligne);
enum class EtatZ { aucun_z, jours_ouverts, pret };
// Whether every day up to `dernier_jour` ("dd-mm-yyyy") is closed by the last Z ("" when none).
EtatZ etat_z(std::string_view dernier_z, std::string_view dernier_jour);
// The last day of "mm-yyyy" and of "yyyy", "dd-mm-yyyy".
std::string fin_du_mois(std::string_view mois);
std::string fin_de_annee(std::string_view annee);

}  // namespace menu_outils
