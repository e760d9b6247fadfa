// The per-program globals that screens and units share: each program has its own `g`. Steps
// add their fields here, one field per global, under the name the system gives it.
#pragma once

#include <array>
#include <string>
#include <vector>

// Data files (common/datafiles): record buffers of the key index, articles, cards.
#include "common/datafiles/datafile_records.h"
// Sales journal and extension (common/datafiles): their record buffers.
#include "common/datafiles/journal_records.h"

struct Globals {
  // Folder of the running program (its current folder at start), ending in "/".
  std::string chemin_programme;
  // Data-folder prefix, ending in the native separator; every shared file name starts with it.
  std::string chemin_donnees;
  // 0 for the server or a single post, 1 to 16 for network posts.
  int num_poste = 0;
  std::string crlf = "\r\n";

  // Settings stores (common/stores): family labels ("A Famille A"), index 0 to 19 for families
  // "A" to "T", filled with g.tab_taux_tva by CAIS_INI::charge_familles; entry 20 stays as is.
  std::array<std::string, 21> tab_noms_taux;

  // --- Till services: payment modes, VAT split, table number, work texts ---
  // "===" then each distinct code of payment-mode slots 1 to 12 and "/", ending "CRE/".
  std::string codes_reglement;
  int nombre_codes_reglement = 0;
  // Last record read or written of "W_CAI064.WDO" (80 characters).
  std::string mode_reglement;
  // VAT rate of each family, index 0 = "A" .. 19 = "T"; entry 20 stays 0.
  std::array<double, 21> tab_taux_tva{};
  int indice_taux_ligne = 0;
  double montant_ttc_ligne = 0;
  double taux_ligne = 0;
  // Rates present on the document, entries 1 to nb_taux_presents (at most 21 distinct rates).
  std::array<double, 22> taux_presents{};
  int nb_taux_presents = 0;
  int rang_taux_ligne = 0;
  std::array<double, 22> cumul_tva_base{};
  std::array<double, 22> cumul_tva_taxe{};
  // Table string of the current ticket: "#N", table on characters 3-5, covers on 6-7.
  std::string table_courante;
  // Amount display format ("0.00", "0.000" or "0").
  std::string format_montant = "0.00";
  // Work text and message-box text passed to and from modal screens.
  std::string texte_travail;
  std::string msg_texte;
  // Number (1 to 20) of the current user.
  int utilisateur_courant = 0;
  // --- end of till services ---

  // --- Sales journal, annexes, integrity (common/datafiles, common/integrity) ---
  // Journal and extension record buffers shared by every reader and writer of the journal.
  enr_journal_ventes ligne_journal;
  enr_journal_ventes_ext enr_csis;
  // Entry number of the last annex append (payment or line annex).
  long numero_annexe = 0;
  // User number that names per-user files and stamps protected events (chr(65 + n)).
  int utilisateur_fichier = 0;
  // --- end of sales journal, annexes, integrity ---

  // --- Data files (common/datafiles): key index, articles, cards, stock, invoices ---
  // Last key-index search: the entry found (or read last) with its kind, its position in the
  // index (0 when nothing was found) and the article number found (-1 when none).
  enr_index_cle fiche_index;
  long position_cle = 0;
  int32_t article_trouve = -1;
  // Article buffer (also the quick keys') and its companion; category and set-menu buffers.
  enr_article fiche_article;
  enr_article_ext fiche_note;
  enr_article fiche_categorie;
  enr_article fiche_menu;
  // Current article, set by GES_ART::cree_article and the screens that load an article.
  int32_t no_article = 0;
  int32_t nb_articles = 0;
  // -1 once an article was created: the article card refreshes what depends on the list.
  int compactage_articles = 0;
  // Current storage location of the multi-stock (its first 6 characters are the code).
  std::string emplacement_stock;
  // Suffix template of article labels, from the notes memo file at session preparation.
  std::string modele_designation = " (#ALPHA#)";
  enr_fiche fiche_client;
  enr_fiche fiche_fournisseur;
  int32_t nb_fiches_clients = 0;
  int16_t nb_fournisseurs = 0;
  // Last record read or written of the month's invoice file.
  enr_fiche fiche_facture;
  // First number of record 1 of "w_mulc93.wdo".
  int16_t nb_touches_multiples = 0;
  // Child-card field templates of the group loaded last (332 characters each, at most 8).
  std::vector<std::string> zones_enfants;
  // --- end of data files ---

  // --- Session preparation (common/session): settings loaded at every preparation ---
  int preparation_faite = 0;           // -1 once the till is prepared; 0 asks for a re-reading
  int16_t ticket_vide = -1;            // -1: no ticket open
  int16_t ticket_rappele = 0;          // -1: the ticket came back from a held ticket or order
  int32_t client_ticket = 0;           // customer of the current ticket
  std::string format_prix_unitaire = "0.00";
  int afficheur_texte = 0;             // switch 107: total shown as text
  std::string fidelite_familles;       // character f "N": family f earns no points
  int16_t index_factures = 0;
  std::string couleurs_familles;
  std::string couleurs_utilisateurs;
  int16_t couleur_touches_defaut = 0;
  int16_t valeur_param_20 = 0;         // -1: receipt printed at the end of each sale
  int16_t heure_changement_jour = 0;
  int16_t mode_ecran_large = 0;
  std::string famille_touches = "a";
  double longueur_code = 0;            // entries longer than this are looked up as barcodes
  int32_t valeur_param_87 = 0;
  double taux_devise_2 = 6.55957;
  bool sans_tva = false;
  double valeur_param_688 = 0;
  int16_t mode_commandes = 0;
  int16_t option_commandes = 0;
  int16_t echo_afficheur = 0;
  int16_t seuil_fidelite = 0;
  std::string valeur_param_76;
  int16_t menu_apres_touche = 0;
  std::string libelle_taxe = "Tva";
  double valeur_param_32 = 0;
  int16_t impression_cheque = 0;
  int16_t mode_affichage_total = 0;
  int16_t multi_tarif = 0;
  int16_t style_tarif = 0;
  int niveaux_tarif = 0;               // switch 46
  std::string devise_libelle;          // symbol printed after amounts
  std::string devise_nom;              // code of the main currency
  std::string devise_2_symbole;
  std::string devise_2_libelle;
  double touche_echap = 0;
  int16_t valeur_param_66 = 0;
  int option_switch_36 = 0;
  int nb_exemplaires = 1;
  int16_t valeur_param_73 = 0;
  int32_t couleur_multi_reglement = 8421504;
  std::array<std::string, 21> noms_utilisateurs;  // 1 to 20
  // Seven-segment total display: the twelve characters shown and their patterns.
  std::string chiffres_afficheur;
  std::array<std::string, 12> segments_afficheur;
  // Printer codes of é è ê ï î ç à ° € û ù ô ö, each held as the Windows-1252 character of
  // its code so that the channel's code-page conversion sends that byte.
  std::string codes_imprimante_accents;
  std::string mois_noms;               // month m at character 10m
  std::string noms_jours;              // day d (1 = Sunday) at character 8d
  // Operator chosen at start (once per run) and the chooser's mode.
  int choix_operateur_fait = 0;
  int mode_choix_operateur = 0;
  // First run and its set-up assistant.
  int assistant_en_cours = 0;          // -1 while the assistant's pages show
  std::string options_style;           // "#O#..." tags left by the base set-up page
  std::string titre_dialogue;          // program started by the wait screen attrep
  int msg_reponse = 0;                 // message box: mode in, result out
  int16_t mode_couleurs = 0;
  int32_t couleur_fond = 0;
  int32_t couleur_1 = 0;
  int16_t numero_couleur = 0;
  int16_t format_facture = 0;          // parameter 80
  int16_t marge_ticket = 0;            // parameter 19, in characters
  // --- end of session preparation ---

  // --- Window framework (common/framework): themes, message box, on-screen keyboard ---
  // Colour theme entries 0 to 10 (fore and back), -1 = not set; start-up fills 1 to 9.
  std::array<int32_t, 11> theme_couleur_texte = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  std::array<int32_t, 11> theme_couleur_fond = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  int16_t numero_langue = 0;   // 0 = French texts
  int16_t mode_tactile = 0;    // parameter 42: text entries open the on-screen keyboard
  int16_t msg_icone = 0;       // message box: blinking picture number, reset by the box
  std::string msg_option;      // message box: "0:" or "1:" + caption of the tick box; "0"/"1" out
  std::string champ_recherche; // message box: hint line above the field, reset by the box
  // --- end of window framework ---
};

extern Globals g;

// The path of a data-folder file: g.chemin_donnees + name.
std::string fichier_donnees(const std::string& name);
// The path of a program-folder file: g.chemin_programme + name.
std::string fichier_programme(const std::string& name);
