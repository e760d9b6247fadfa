// Unit CAISSE, session preparation: puts the till into its working state when the sales screen
// loads (files reopened, first run of a new data folder with its set-up assistant, settings
// loaded into the globals with their repairs, current user confirmed).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace CAISSE {

// The tools menu's groups, by what a shop does; `aucun` keeps a screen out of the menu.
enum class GroupeMenu {
  aucun,
  ventes_journaux,
  articles_stock,
  clients,
  bons_cartes,
  rapports_statistiques,
  clotures,
  configuration,
  maintenance,
};

// Screens shown by name: each owner registers how its screen is shown modally (for instance
// [] { ui::the<Form16>().show_modal(); }); a name nobody registered is skipped. A screen
// registered with a caption and a group gets its entry in the tools menu; dialogs registered
// without one stay out of it. An empty `montre` withdraws the name.
void enregistre_ecran(const std::string& nom, std::function<void()> montre, const std::string& libelle = "",
                      GroupeMenu groupe = GroupeMenu::aucun);
void montre_ecran_enregistre(const std::string& nom);
bool ecran_enregistre(const std::string& nom);
// Every name registered, in alphabetical order.
std::vector<std::string> ecrans_enregistres();

struct EntreeMenu {
  std::string nom;
  std::string libelle;
  GroupeMenu groupe = GroupeMenu::aucun;
};
// The registered screens with a caption and a group, in the order they were first registered.
std::vector<EntreeMenu> ecrans_du_menu();

// The defaults of entries below: the protected event journal, the host's screen width, the
// screens registered by name.
void journal_protege(const std::string& evenement);
int largeur_ecran_hote();

// What the preparation asks of the units and screens of other subsystems. The program wires
// each entry once at start; an entry left empty is skipped like a step that failed.
struct ServicesSession {
  // Closes every open file of the program (the preparation starts from a clean set).
  std::function<void()> ferme_fichiers;
  // Key index "W_caiind.WDO" and article files (gesart.ouvre_fichier_articles).
  std::function<void()> ouvre_index_cles;
  std::function<void()> ouvre_fichier_articles;
  // Memo file "wdecot61.wdo" (bbignote.ouvre_editions): its opening, the text of a record, and
  // the write of a record's text, second number and closing field (other fields kept).
  std::function<void()> ouvre_editions;
  std::function<std::string(int)> texte_memo;
  std::function<void(int, const std::string&, int, const std::string&)> ecrit_memo;
  // Module7.met_a_jour_module_fidelite, CAISSE.ouvre_touches_famille,
  // modiutarffi.charge_tarifs_speciaux.
  std::function<void()> met_a_jour_module_fidelite;
  std::function<void()> ouvre_touches_famille;
  std::function<void()> charge_tarifs_speciaux;
  // CAISSE.confirme_utilisateur (the current user's name, rights and password question).
  std::function<void()> confirme_utilisateur;
  // GES_CLI.ouvre_clients and bbignote.ouvre_messages_clients.
  std::function<void()> ouvre_clients;
  std::function<void()> ouvre_messages_clients;
  // The code service of the users' records: a preset of parameter 1993 or 230 to 249 holding
  // a code is stored through it (never in clear); false when it could not.
  std::function<bool(int numero, const std::string& valeur)> ecrit_preset_code;
  // The first run's choice of the installation's own technical password (after the welcome
  // page); none ships with the suite.
  std::function<bool()> choisit_mot_passe_technique;
  // Event journal (Modclclry.journalise_evenement).
  std::function<void(const std::string&)> journalise_evenement = journal_protege;
  // Shows a screen modally by its name ("form97", "ch_utils", "attrep", the assistant's pages)
  // and returns once it is closed; screens exchange through the globals.
  std::function<void(const std::string&)> montre_modal = montre_ecran_enregistre;
  // Width of the screen in pixels.
  std::function<int()> largeur_ecran = largeur_ecran_hote;
  // Display name of the current edition and the version banner.
  std::function<std::string()> nom_programme;
  std::function<std::string()> banniere_version;
  // The sales screen's total display: text label (with font) or seven-segment lines.
  std::function<void(bool texte, double taille_police, const std::string& police)> prepare_afficheur;
  // CAISSE.charge_images_boutons and TIROIR.charge_parametres_peripheriques.
  std::function<void()> charge_images_boutons;
  std::function<void()> charge_parametres_peripheriques;
  // The second screen's currency label (when the second screen is in use).
  std::function<void(const std::string&)> affiche_devise_second_ecran;
};

ServicesSession& services_session();

// Prepares the till's working state; called by the sales screen's loading while
// g.preparation_faite is 0. Never stops on an error: a failing step is skipped.
void prepare_session();

// Why the data folder's parameter file is damaged ("" when it is not): not a whole number of
// records, a full-size file (records 1 to 5001, as a first run leaves it) without the "#INIT#"
// mark of an installed folder, which is never taken for a new one, or a file shorter than that
// beside a journal holding sales. The file is copied beside itself; the caller (the till and the
// settings program alike) stops before anything writes to it, the event journal included.
// A file missing, empty or without its mark while the sales journal holds lines is lost, not new:
// its report names the file to restore.
std::string dommage_parametres();
// Why the program folder (g.chemin_programme) may not serve: its "wfichdir.wdo" is there, emptied or
// naming no data folder, and the folder holds no parameter file of a shop of its own, so a program
// taking it for the data folder would open a new empty shop there. The file is copied beside; the
// French message the program stops with, "" when the folder names its data folder or is one.
std::string fichier_dossier_vide();
// What a program that writes the data folder's shared files asks before it writes any, as the
// till's start does: a program folder naming no data folder (fichier_dossier_vide), locks that stay
// on this post (verrous_non_partages), then a damaged parameter file (dommage_parametres); the
// French message it stops with, "" when none.
std::string refus_dossier_donnees();

// The first run of a new data folder: defaults, first switches, installation event, presets of
// "cinibase.txt", then the set-up assistant. Part of prepare_session; exposed for tests.
void ecrit_defauts_premier_lancement();
void assistant_installation();

// A parameter preset by a delivered file (named `fichier` in the messages): a number outside 1
// to 5001 is refused and reported; a code (technical passwords, users' codes) goes through the
// users' code service, never in clear.
void ecrit_preset_parametre(const std::string& fichier, int numero, const std::string& valeur);

// Pages of the set-up assistant, in the order they are shown before the style actions.
inline constexpr const char* pages_assistant_debut[] = {"bienvenu010", "init_00", "init_1001", "Form16",
                                                        "config1"};

}  // namespace CAISSE
