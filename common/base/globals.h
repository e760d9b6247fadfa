// The per-program globals that screens and units share: each program has its own `g`. Steps
// add their fields here, one field per global, under the name the system gives it.
#pragma once

#include <array>
#include <string>
#include <vector>

// Common dialogs (common/dialogs): the date value of the date routines.
#include "common/base/dates.h"
// Data files (common/datafiles): record buffers of the key index, articles, cards.
#include "common/datafiles/datafile_records.h"
// Sales journal and extension (common/datafiles): their record buffers.
#include "common/datafiles/journal_records.h"
// Vouchers and cards (common/datafiles): the voucher and card record buffer.
#include "common/datafiles/enr_bon.h"
// Quotes (till/quotes_pressing): the quote record buffer.
#include "common/datafiles/enr_devis.h"
// Statistics charts (till/statistics): the 3D chart geometry.
#include "common/base/enr_graphique.h"

struct Globals {
  // Defined in globals.cpp: a unit that resets `g` (g = Globals{}) calls them instead of
  // compiling the move and the destruction of every field again. Globals stays an aggregate.
  ~Globals();
  Globals& operator=(const Globals&);
  Globals& operator=(Globals&&);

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
  // The ticket's table number on 3 digits, as the table dialog last validated it.
  std::string numero_table;
  // The table clicked last on the table plan ("000"), and -1 when the plan asked to split the
  // bill of the table it sends to be printed (the sales screen clears it).
  std::string table_choisie;
  int16_t table_a_repartir = 0;
  // Amount display format ("0.00", "0.000" or "0").
  std::string format_montant = "0.00";
  // Work text and message-box text passed to and from modal screens.
  std::string texte_travail;
  // Second work text: the picture base name of a quick key handed to the key detail screen.
  std::string texte_travail_2;
  std::string msg_texte;
  // Work integer handed to a routine with texte_travail (the font size of change_afficc).
  int32_t entier_travail = 0;
  // Number (1 to 20) of the current user.
  int utilisateur_courant = 0;
  // -1 once CAISSE::nettoie_nom_article() masked or replaced something; the caller clears it.
  int16_t drapeau_modification = 0;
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
  // The article card: kind of the card shown (1 article, 0 service), a second article buffer for
  // reading another article without disturbing the shown one, the article picker's request to
  // leave composed articles out (-1) and the rental number handed to the rental card.
  int16_t type_fiche = 1;
  enr_article fiche_article_2;
  int16_t sans_composes = 0;
  // Current storage location of the multi-stock (its first 6 characters are the code).
  std::string emplacement_stock;
  // Suffix template of article labels, from the notes memo file at session preparation.
  std::string modele_designation = " (#ALPHA#)";
  enr_fiche fiche_client;
  // The customer record as stored, read again by the customer card's save.
  enr_fiche fiche_client_origine;
  enr_fiche fiche_fournisseur;
  int32_t nb_fiches_clients = 0;
  int16_t nb_fournisseurs = 0;
  // Last record read or written of the month's invoice file.
  enr_fiche fiche_facture;
  // Invoices counted in record 1 of the open month's invoice file, and the invoice printed.
  int32_t nb_factures = 0;
  int32_t num_facture = 0;
  // Customer record whose identity a new invoice takes (0 = none); cleared once used.
  int32_t client_facture = 0;
  // Non-zero: the next invoice printing skips its customer dialog (reset by it).
  int16_t sans_dialogue_client = 0;
  // First number of record 1 of "w_mulc93.wdo".
  int16_t nb_touches_multiples = 0;
  // Child-card field templates of the group loaded last (332 characters each, at most 8).
  std::vector<std::string> zones_enfants;
  // --- end of data files ---

  // --- Session preparation (common/session): settings loaded at every preparation ---
  int preparation_faite = 0;           // -1 once the till is prepared; 0 asks for a re-reading
  int16_t ticket_vide = -1;            // -1: no ticket open
  int16_t ticket_rappele = 0;          // -1: the ticket came back from a held ticket or order
  std::string format_prix_unitaire = "0.00";
  int afficheur_texte = 0;             // switch 107: total shown as text
  std::string fidelite_familles;       // character f "N": family f earns no points
  int16_t index_factures = 0;
  // The monthly journal index's lookup: the period asked ("dd-mm-yyyy" or "mm-yyyy", left as
  // "mm-yyyy") and the first and last journal lines to read.
  std::string debut_periode_index;
  std::string fin_periode_index;
  std::array<int32_t, 2> bornes_periode{};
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
  int32_t index_tarif = 0;             // the article's tariff line handed to the line editor tarspe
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
  int code_edition = 0;                // edition code; 50 opens the currencies screen on its countries
  std::string options_style;           // "#O#..." tags left by the base set-up page
  std::string ligne_familles;          // "#G#" + the family names of the style applied last
  std::string titre_dialogue;          // program started by the wait screen attrep
  std::string jeton_parametrage;       // one-time token of the settings request, for attrep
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

  // --- Button bar, skins and function keys (common/framework bouton_prog) ---
  // Caption colours of the skin, parameters 2042 to 2047 ("##" and a colour).
  int32_t couleur_texte_boutons_prog = 4210752;
  int32_t couleur_texte_touches_fonction = 4210752;
  int32_t couleur_texte_pave = 4210752;
  int32_t couleur_texte_touches_rapides = 4210752;
  int32_t couleur_texte_familles = 4210752;
  int32_t couleur_texte_boutons_rapides = 4210752;
  // Record buffer of the command tables "w_tcppr96.wdo" and "w_tcppr-f93.wdo".
  enr_article fiche_touche;
  // -1985 when function keys show the picture their record names (switch 195); the sales
  // screen's loading sets it.
  int16_t boutons_images = 0;
  // --- end of button bar ---

  // --- Users and rights (common/users): the current user, the editor's user ---
  std::string nom_utilisateur;         // name of the current user, trimmed
  std::string droits_utilisateur;      // the current user's 60 rights characters
  int compteur_travail = 0;            // work counter (the rights editor's user number)
  // --- end of users and rights ---

  // --- Customer displays (common/display): pole display, second screen, promotions ---
  // Pole display settings ("lowaff99.wdo", per-post records 41 and 80, parameters 29 and 30).
  int16_t afficheur_actif = 0;          // -1: a display is in use
  int16_t afficheur_port = 0;           // 0: no settings loaded
  std::string afficheur_parametres_serie;
  std::string afficheur_sequence_1;     // raw bytes
  std::string afficheur_sequence_2;     // raw bytes
  std::string afficheur_fin_ligne;      // "", LF, CR or LF CR
  double afficheur_delai = 0;           // ms between two characters
  int16_t afficheur_garder_port_ouvert = 0;
  std::string afficheur_accueil_1;
  std::string afficheur_accueil_2;
  // Second screen `affig` (g.second_ecran_actif is the start-up's).
  std::string ecran_client_dossier;     // "" (program folder) or a folder ending in "/"
  float ecran_client_echelle_x = 0;
  float ecran_client_echelle_y = 0;
  float ecran_client_echelle_police = 0;
  int16_t ecran_client_taille_grille = 0;
  int16_t ecran_client_nb_lignes = 0;
  int16_t ecran_client_lignes_visibles = 0;
  // Promotion slides: line of slide n at index n.
  std::array<std::string, 101> promo_lignes;
  int16_t promo_nombre = 0;
  int16_t promo_courante = 0;
  std::string promo_texte;
  // --- end of customer displays ---

  // --- Common dialogs (common/dialogs): dates, choosers, grid export ---
  // The last date normalised by DATE2000::normalise_date: as a date value, "ddmmyy", "ddmmyyyy".
  dates::Date date_calcul;
  std::string date_ddmmyy;
  std::string date_ddmmyyyy;
  // Date chooser: the proposed day (read, never cleared) and the refusal of a future day (-1),
  // set back to 0 whenever the chooser closes.
  std::string date_proposee;
  int16_t refus_date_future = 0;
  // Export file chooser: the settings key in, the 20-character export format out.
  std::string format_export_ref;
  // Picture dialog `ins_logo`: source picture, target name in the data folder (without
  // ".jpg"), JPEG quality, size "wwwwwxhhhhh" in twips, and the name proposed to the search.
  std::string image_source;
  std::string image_cible;
  int image_qualite = 0;
  std::string image_taille;
  std::string image_recherche;
  // --- end of common dialogs ---

  // --- List engine (common/documents): page state shared by the lists printed on A4 ---
  std::array<std::string, 2001> colonnes_impression;
  int imp_nb_colonnes = 0;
  // Up to 30 columns: edges 1 to 31 (the last closes the table), widths 1 to 30.
  std::array<double, 32> imp_x_colonnes{};
  std::array<int32_t, 31> tab_imp_valeurs{};
  double imp_y_entete_colonnes = 0;
  double imp_y_bas_page = 0;
  double imp_y_ligne = 0;
  double imp_hauteur_ligne = 0;   // 0 stands for 250
  float imp_taille_police = 0;    // 0 stands for 8
  int16_t imp_sans_totaux = 0;    // -1 leaves out the four boxes under the list
  std::string titre_etat;
  std::string sous_titre_etat;
  // 0: a blank sub-title prints "Edition du " and the time; 1 (the settings program): it prints
  // nothing and stays blank.
  int16_t imp_sous_titre_libre = 0;
  int imp_num_page = 0;
  int imp_colonne = 0;
  int imp_alignement = 0;         // 0 left, 1 right, other centred
  double imp_largeur_colonne = 0;

  // --- Letterhead editor form95 (common/documents) ---
  int ligne_entete_choisie = 0;                  // 0 to 7
  std::array<std::string, 16> polices_entete{};  // saved font name of each line (0 to 7)
  int pas_deplacement = 60;                      // twips a press of the direction pad
  // --- end of list engine ---

  // --- Document printing (common/documents): the recorded document, VAT slots, payments ---
  // The recorded ticket to print: its number and its date "dd-mm-yyyy" (10 characters count).
  int32_t num_ticket_document = 0;
  std::string date_document;
  // The invoice list's search: "" a month's invoices, "*" every invoice, else an upper-case
  // fragment of the invoice's text.
  std::string recherche_factures;
  // The ticket chosen in a ticket list: the journal line of its total line and its customer
  // index (0 when none).
  int32_t ligne_ticket_choisi = 0;
  int32_t client_document = 0;
  // Replacement label of a ticket printed without detail (30 characters; blank = none).
  std::string libelle_sans_detail;
  // "#OLS#" while a sub-ticket prints from the provisional journal pair.
  std::string mode_sous_ticket;
  long nb_lignes_journal = 0;
  long ligne_debut_ticket = 0;
  // Payment text of g.ligne_journal, resolved through the payment annex.
  std::string espece_code;
  // Per-family amounts (0 to 19 used), document totals with and without VAT.
  std::array<double, 31> tab_montants_list{};
  double montant_travail = 0;
  double total_ht_document = 0;
  // Distinct family rates in family order, with their summed family amounts (1 to m).
  std::array<double, 21> taux_regroupes{};
  std::array<double, 21> montants_regroupes{};
  int nb_taux_regroupes = 0;
  // Parameter 78 as the sales screen loads it: 0 prints the second-currency total.
  int16_t option_devise_2 = -1;
  // Invoice pages: Y of the current row and the row advance of the layout (twips), the Y of
  // the next payment line, 0 while the next line starts a page (-1 once begun), the unit price
  // and quantity carried to the next printed line (0 = none), -1 while the line is hidden, the
  // journal line being printed.
  long y_ligne_facture = 0;
  int pas_ligne_facture = 0;
  long compteur_boucle = 0;
  int page_facture_commencee = 0;
  double prix_unitaire_ligne_suivante = 0;
  double quantite_ligne_suivante = 0;
  int ligne_masquee = 0;
  long ligne_journal_courante = 0;
  // Top of the next line of a graphic page, in twips from the top of the page.
  int32_t y_graphique = 0;
  // --- end of document printing ---

  // --- Day and period reports (common/documents): set by the till reports screen before a report ---
  std::string date_etat;           // the day of the X or Z, "dd-mm-yyyy"
  std::string date_debut_etat;     // first and last day of a period report, "dd-mm-yyyy"
  std::string date_fin_etat;
  std::string ligne_titre_etat;    // title line; its fifth character "Z" marks a Z
  std::string lettres_familles;    // family letters counted as sales
  std::string groupe_analytique;   // analytic group to print once, then emptied
  long dernier_total_jour = 0;     // line number of the day's last ticket total; 0 when none
  // --- end of day and period reports ---

  // --- Day closure, cash movements (till/day_closure, till/journals) ---
  int16_t duplicata_z = 0;                // -1 while a duplicate Z prints
  int32_t type_liste = 0;                 // list of "W_PARAPL.wdo" read or edited (8412: cash texts)
  std::string cle_recherche_liste;        // "ccc:lll:" + text: the entry the list editor selects
  std::string aide_liste;                 // help line the list editor shows under the list
  // --- end of day closure, cash movements ---

  // --- Printer roles (common/printers): the post's printers by name, in the printer list's order ---
  // The printer table: one name per listed printer (as long as the list, however long).
  std::vector<std::string> liste_imprimantes;
  int nb_imprimantes = 0;
  // Positions in the printer list of each role's printer, -1 when the role has none.
  int imprimante_redir_1 = -1;   // main ticket and invoice printer ("IMP_DEF_FACT")
  int imprimante_redir_2 = -1;   // A4 printer ("IMP_FORM_A4")
  int imprimante_redir_3 = -1;   // label printer ("IMP_ETIQ_DEF")
  int imprimante_redir_4 = -1;   // preparation printer 1 ("IMP_CUIS_AUT")
  int imprimante_redir_8 = -1;   // graphic bills printer ("IMP_BILL_AUT")
  int imprimante_redir_9 = -1;   // preparation printer 2 ("IMP_CUI2_AUT")
  int imprimante_redir_10 = -1;  // preparation printer 3 ("IMP_CUI3_AUT")
  int imprimante_windows = -1;   // the default printer
  // Family A to T at characters 1 to 20: "0", "1" or "2" for preparation printer 1, 2 or 3.
  std::string routage_familles = std::string(20, '0');
  // Copy of per-post record 214 (preparation ticket options) while a preparation ticket prints.
  std::string format_bon_cuisine;
  // Header fields of a kitchen ticket, slots 1 to 4: order number, table, server, covers.
  std::array<std::string, 101> tab_libelles_stat;
  // Accent mode of the serial kitchen printer, read at each raw opening (0, 1 or 2).
  int16_t mode_accents_cuisine = 0;
  // General loop counter; an order's document index (0 to 2) when its kitchen copy prints.
  int compteur_j = 0;
  // A caller that made its own printer current sets -1 before a graphic page's header, which
  // then keeps that printer once and puts the flag back to 0.
  int16_t garde_imprimante = 0;
  // --- end of printer roles ---

  // --- Till start-up (common/startup): left by Form1 for the rest of the run ---
  std::string banniere_version;          // release year and version number
  int16_t mode_programmeur = 0;          // -1: developer mode of this post
  int16_t consultation_archive = 0;      // -1: an archived folder is consulted, no sales
  std::string mots_passe_techniques;     // "|" + entries + "|" (hashed entries)
  int16_t clotures_en_retard = 0;        // 0, -1 (till reports) or -2 (expert menu)
  std::array<int16_t, 6> durees_attente{};  // pop-up wait times, milliseconds
  int16_t journal_tables_resto = 0;      // parameter 3007
  int16_t delai_fermeture_outils = 0;    // parameter 2003, milliseconds
  std::string num_poste_texte;           // the per-post "NUM_POSTE" setting
  int16_t second_ecran_actif = 0;        // -1: the customer second screen is in use
  int16_t montant_ttc_factures = 0;      // parameter 1904
  // Quick-key fonts from record 8 of the memo file: keys, then families.
  std::string police_touches;
  float taille_police_touches = 0;
  int32_t couleur_police_touches = 0;
  std::string police_familles;
  float taille_police_familles = 0;
  int32_t couleur_police_familles = 0;
  // Edition: its index (0, 5 or 9), texts at index + 11k (k 0 to 9), the reseller's number.
  int16_t indice_edition = 0;
  std::array<std::string, 110> textes_edition;
  std::string numero_revendeur;
  // A new personal button picture: its file name, handed to the designer that writes it, and
  // how it is made (1 outside editor, 2 key designer, 3 picture composer).
  std::string nom_image_perso;
  int mode_creation_image = 0;
  // Document logo: printed (1) or not, then left, top, width and height.
  std::array<int16_t, 5> logo_document{};
  // --- end of till start-up ---

  // --- Peripherals (common/peripherals): receipt-printer settings `reglages_ticket`, flags ---
  int16_t ticket_serie = 0;               // -1: ESC/POS printer on a serial port
  int16_t ticket_port_com = 0;
  std::string ticket_parametres_serie;    // "9600,n,8,1"
  int16_t ticket_usb = 0;                 // -1: ESC/POS printer on USB
  int16_t ticket_usb_t3 = 0;              // parameter 160, set by the sales screen's loading
  int16_t ticket_escpos = 0;              // -1 when serial or USB
  int16_t ticket_garder_port_ouvert = 0;  // -1: the serial port stays open between documents
  // Byte strings: each byte n held as the Windows-1252 character of n.
  std::string ticket_sequence_init;
  std::string ticket_sequence_coupe;
  int16_t ticket_sauts_avant_coupe = 0;
  int16_t ticket_mode_accents = 0;        // 0 none, 1 plain letters, 2 code page, 3 own table
  std::string ticket_table_accents;       // parameter 41 as stored (20 characters)
  int16_t ticket_table_caracteres = -1;   // the n of the last ESC t n of the init, -1 none
  std::array<std::string, 4> ticket_sequences_style;  // bold on, bold off, italic on, off
  float ticket_taille_police = 0;         // page-printer receipt font size
  int16_t ticket_gras = 0;
  std::string ticket_caractere_fin;       // printed on each end line of the page printer
  int16_t tiroir_independant = 0;
  double tiroir_mode = 0;
  std::string tiroir_sequence;
  int16_t ticket_delai = 0;               // switch 126, hundredths of a second after a write
  int16_t ticket_virtuelle = 0;           // -1: the document goes to the on-screen viewer
  int16_t ticket_sans_coupe = 0;          // -1: the next end neither cuts nor ends the job
  int16_t copie_texte_rapport = 0;        // 1: printed lines are copied into the report's text
  int16_t cloture_aveugle = 0;            // -1 during a blind closure
  // COM port of a separate admission-ticket printer (per-post record 111, loaded by the sales
  // screen); 0: tickets go to the receipt printer.
  int16_t billets_port_com = 0;
  // The printer tool's file of this post's receipt-printer and drawer settings: 20 the parameter
  // file (station 0), 120 the post's "w_perifx.wdo" (any other station); set at the tool's start.
  int16_t canal_peripheriques = 20;
  // --- end of peripherals ---

  // --- Sales screen (till/sales_screen): the ticket in progress and the screen's options ---
  std::string saisie;                     // entry buffer
  std::string montant_affiche;            // amount last shown on affiledd and the display
  double total_ticket = 0;
  int32_t numero_ticket = 0;
  double quantite_saisie = 0;             // quantity for the next line; 0 = none
  std::string code_famille_ligne;         // family letter of the line being sold
  std::string libelle_ligne;              // label of the line being sold
  std::string code_reglement_special;     // payment code chosen for the ticket; "" = none
  int16_t mode_commande = 0;              // -1 while a customer order is entered
  std::string afficheur_ligne_1;          // the two lines last sent to the pole display
  std::string afficheur_ligne_2;
  std::string codes_touches_reglement;    // "CB :CHQ:ESP:", 4 characters per key F1-F3
  int16_t jour_cloture = 0;               // -1: the last closure is today or later
  dates::Date date_derniere_cloture;
  std::string texte_derniere_cloture;     // "dd-mm-yyyy"
  dates::Date date_jour_caisse;
  std::string date_du_jour_texte;         // "dd-mm-yyyy" shown in Label1 at load
  double valeur_param_1945 = 0;
  double seuil_montant_ligne = 1000;      // parameter 3013
  double seuil_cagnotte = 5;              // parameter 3024
  double coef_code_poids = 1;             // parameter 74
  std::string decimal_saisie = ".";
  std::array<int16_t, 20> options_actives{};
  int16_t menu_fonctions_permanent = 0;
  int16_t mode_touches_familles = 0;      // parameter 88
  int16_t mode_badges = 0;                // parameter 89, characters 1-2 and 4-5
  int16_t option_badge_2 = 0;
  int16_t bouton_devis_barre = 0;         // switch 129
  int16_t option_commande_auto = 0;       // parameter 26
  int16_t attente_outils = 0;             // -1 until the tools menu opened on a closed day is up
  std::string code_module_outils;         // module code the tools menu carries out as it loads
  int mode_appel = 0;                     // request code a caller sets before showing a screen
  std::string nom_fichier_choisi;         // the file chooser's answer without its folder ("" none)
  int mode_reglements = 0;                // how the payment modes screen is used (0: a choice)
  std::string code_reglement_caisse;      // till management: the payment mode's code (3 characters)
  std::string libelle_reglement_caisse;   // and its label
  int decalage_format_etiquettes = 0;     // label format editor: offset of the format shown
  int16_t derniere_famille_rapide = 0;    // quick-key editor: family key last clicked, index + 1
  std::array<int16_t, 11> etat_touches{}; // quick-key editor state; element 4 = 98: open it again
  // Quick-key editor: the pending selection (an article number, 100000 + a sub-category number or
  // 120000 + a macro number), the key being placed or edited on the page, the family key clicked.
  int32_t selection_touche = 0;
  int16_t index_touche = 0;
  int16_t index_famille = 0;
  // --- end of sales screen ---

  // --- Sales screen payment keys, commands and layout options (till/sales_screen) ---
  int16_t etat_multi_reglement = 0;       // state left by the payment window; 0 before it opens
  int16_t credit_interdit = 0;            // -1: the payment window hides its credit mode
  double credit_fidelite = 0;             // loyalty credit offered on this ticket
  int16_t credit_fidelite_utilise = 0;    // -1 once the loyalty credit was used
  int16_t badge_utilise = 0;              // -1: the ticket was paid by customer badge
  double solde_compte_client = 0;         // account balance read for the badge payment
  std::string regles_fidelite = "4:010:0:5";  // parameter 43: family, base flag, percentage
  int32_t rg_numero_offre = 0;            // the loyalty gift open on the settings program's gift card
  // Barcode prefixes read back at the till (parameters 1982, 1983, 1984, 1985, 1992).
  std::string prefixe_cb_commande = "2020";
  std::string prefixe_cb_2040 = "2040";
  std::string prefixe_cb_pressing = "203";
  // Keys of the lines the dry-cleaning follow-up shows, each followed by "|".
  std::string lignes_pressing_vues;
  std::string prefixe_cb_2050 = "2050";
  std::string prefixe_cb_2060 = "2060";
  int16_t vente_en_attente_rapide = 0;    // switch 121
  int16_t delai_imprimante = 0;           // switch 126
  int16_t mode_planning_resto = 0;        // switch 73
  int16_t coupure_inactive = 0;
  std::string libelle_facture = "Facture";  // parameter 83, 7 characters
  int32_t couleur_fond_caisse = 0xFFFFFF;   // parameter 1906
  std::string prefixe_macro_touche;       // parameter 1965 with switch 168; "" = none
  int16_t ticket_papier_devant = 0;       // switch 123
  std::string liste_tables_plan;          // "001|002|..." tables of the plan file
  int16_t plan_nb_tables = 0;            // tables of the room plan as drawn last
  std::array<float, 201> plan_images{};   // picture kind of drawn table k (1 to 200)
  int16_t plan_fond = 0;                  // 1: the room plan is drawn over its background picture
  int16_t multi_utilisateur = 0;          // -1: the multi-user features are present
  int16_t nb_multi_utilisateurs = 0;      // users of the quick multi-user panel; 0 = mode off
  int multi_utilisateur_choisi = 0;       // user chosen by the last touch on the panel
  int16_t decalage_page_touches = 0;      // 0 or 24: quick-key page shown with switch 208
  std::string date_du_jour_2;             // caption of Label1 at loading
  std::string liste_tarifs;               // "#" + 11-character name + colour on 9 digits + ":" ...
  std::string tarif_courant;              // current price level name
  // --- end of sales screen payment keys, commands and layout options ---

  // --- Sale entry (till/sale_entry): the article sold, its line, prices and discounts ---
  // (g.ligne_papier, g.remise_client, g.total_remises and g.mode_vente_rapide are with payment.)
  int32_t rang_article = -1;              // article to sell: record rang_article + 1
  int32_t rang_depot = 0;                 // consignment item to sell: record rang_depot + 1
  double prix_impose = 0;                 // unit price for the next sale; -999999 imposes 0
  double prix_touche_rapide = 0;          // price of the quick key just pressed; 0 = none
  std::string famille_imposee;            // family letter imposed on the next line; "" = none
  std::string commentaire_ligne;          // "#W " comment of the line; "" = none
  std::string ligne_en_cours;             // the ticket line being built
  std::string suffixe_ligne;              // print tags appended after the line being sold
  std::string marque_remise_ligne;        // "#(" + discount + "X" of the line being built
  std::string libelle_paiement_special;   // fixed label of the next family amount line; "" = none
  std::string libelle_impose;             // label handed by the code analysis; "" = none
  std::string prix_article_lie;           // price rule of the linked article
  std::string reference_a_creer;          // code handed to the quick article creation
  std::string type_nouvelle_fiche;        // new-reference dialog: "1" article, "0" service, "" none
  std::string choix_stock;                // stock location chosen for the line
  // The detail chooser's picked values: three slots of 17 characters, blank when none.
  std::string libelle_detail;
  double coef_remise = 1;                 // (100 - remise_client) / 100
  int16_t remise_unique = 0;              // -1: the discount ends with the next article
  int16_t option_code_86 = 0;             // parameter 86: -1 refuses a sale beyond the stock
  int16_t mode_location = 0;              // 1: rentals at the till (switch 159)
  int32_t num_location = 0;               // rental shown by the rental card: record num_location + 1
  int16_t mode_resto = 0;                 // 1: restaurant features present
  int16_t depot_pressing_ouvert = 0;      // -1 while a dry-cleaning deposit ticket is open
  std::string numero_depot_pressing;      // the deposit's number: "yymm" + its counter
  int16_t commande_cuisine_ecrite = 0;    // -1 once a kitchen block was written for this sale
  int32_t compteur_commandes_cuisine = 0; // number of the last kitchen block
  // Comment of the last sold line handed to and back from the styles chooser: each style then the
  // free text followed by "*", then one closing "|".
  std::string article_ligne_type;
  int16_t styles_mode = 0;                // 1: the styles chooser works on the last sold line; 2: picks a column
  int16_t styles_premiere_colonne = 0;    // first column the styles chooser shows (0 to 20)
  int16_t nb_lignes_detail = 0;           // detail lines asked at the sale of a "Détail" unit (1 to 3)
  int32_t rang_client_ticket = 0;         // customer attached to the ticket; 0 = none
  int32_t nb_clients = 0;                 // customer shown by the customer card
  // The customer card's hand-over to the sales screen's customer pick: the customer chosen (0 =
  // none) and its trimmed name ("" = none). The pick attaches the ticket's customer from them.
  int32_t client_selectionne = 0;
  std::string nom_client_selectionne;
  // Inputs of screens opened from the customer card: the data list (0 to 4) of `fienfant`, the
  // customer filter of the detailed sales report `form59` (0 = all), the depositor code of
  // `depocli`, and the rows of the loyalty stamp card of `ptscado` (first character of parameter 43).
  int16_t numero_liste = 0;
  int32_t client_stats = 0;
  // The analytic grouping chosen on `sel_ana`: its 20-character family selection (character j
  // the letter of family j when included, a blank otherwise) and its trimmed name.
  std::string selection_familles;
  std::string nom_edition_analytique;
  std::string code_deposant;
  int16_t lignes_carte_fidelite = 0;
  // Customer whose card g.fiche_client holds for the next loyalty check when it is not the
  // ticket's ("$" look-up); 0 = the ticket's. The check sets it back to 0.
  int32_t client_fidelite = 0;
  // Customer picker: -1 when the sales screen's customer pick opens it (Créer, return flag).
  int16_t choix_client_caisse = 0;
  int page_liste_tactile = 0;             // page of the touch lists of the pickers, first 0
  // --- end of sale entry ---

  // --- Till look (till/look_and_setup): timed banner and balloon ---
  std::string popup_texte;                // the banner's word
  int16_t popup_duree = 0;                // the banner's time in milliseconds
  int16_t bulle_compte = 0;               // balloon countdown in 300 ms ticks; 0 = none
  // --- end of till look ---

  // --- Payment and ticket validation (till/payment): the ticket's life, its payment state ---
  std::string ligne_papier;               // paper image: 18 lines, each ended by CR LF
  int16_t garde_numero = 0;               // -1: a reloaded ticket keeps g.numero_ticket
  int16_t suspend_coupure = 0;            // set: nothing reaches the power-cut journal
  std::string zones_analytiques;          // three 2-character zones; blank = none
  std::string note_ticket;
  std::string preneur_commande;           // user who took the order the ticket came from
  std::string reference_commande;         // reference of the customer order on the ticket
  std::string cle_commande;               // key of the order being recorded (station + yymmddhhmmss)
  int32_t numero_saisie_commande = 0;     // entry number written with each order record
  int32_t nb_enregistrements_commande = 0;  // count of the order file after the last append
  std::string commande_a_modifier;        // key of an order taken back to be changed; "" = none
  std::string filtre_client_commandes;    // "#carte:" + customer number: list only its orders
  int ligne_choisie = 0;                  // chosen row of a list grid; 0 = none
  std::string nom_client_ticket;
  std::string tarif_client;
  double remise_client = 0;               // global discount in percent (below 0: surcharge)
  std::string nom_attente_rappele;
  double total_remises = 0;               // running total of the line discounts
  // Payment state set by the payment keys and windows, read by the validation.
  std::string paiement_especes;           // "OK" when the key chose cash
  std::string paiement_cheque;            // "CHQ" when a cheque reference is to be asked
  std::string code_reglement_ticket;      // code recorded for the ticket
  std::string repartition_reglement;      // "ESP7.50|CB 12.50|" of several modes
  std::string texte_rendu_especes;        // paper line of the cash given back
  std::string ligne_trop_percu;           // excess line of the payment window
  std::string cartes_paiement_utilisees;
  int16_t paiement_badge = 0;             // -1: the badge payment debited the account
  int16_t relance_multi_reglement = 0;    // 1: Timer1 finishes a credit settlement
  int16_t sans_ticket = 0;                // "PAS DE TICKETS": no receipt
  int16_t mode_vente_rapide = 0;          // 1: the kitchen print runs after validation
  double montant_remis = 0;               // cash tendered in the change-due window
  double montant_du = 0;
  // Left by the validation.
  int16_t reglement_credit = 0;           // -1: the ticket holds a credit settlement line
  std::string vendeur_ticket;             // two characters
  int32_t points_ticket = 0;
  std::string nouveau_total_points;
  int32_t derniere_ligne_journal = 0;
  std::string texte_afficheur;            // the large amount, 9 characters
  // Text receipt (till/payment): delivery lines of an order, each ended by "|"; cleared once
  // printed.
  std::string bloc_livraison;
  // --- end of payment and ticket validation ---

  // --- Multi-mode payment window, payment cards, vouchers (till/payment, till/vouchers) ---
  std::string demande_ticket_resto;       // "#TIR#": the payment window opens on meal vouchers
  int16_t reglement_credit_en_cours = 0;  // -1 while a credit-settlement ticket is paid
  std::string choix_trop_percu;           // excess choice: "", "ES", "TP" or "AV"
  // Voucher and card buffer of "w_bkd154.wdo"; bon.solde is the current card's balance.
  enr_bon bon;
  int32_t nb_bons = 0;                    // count read from the header at opening
  int32_t nb_avoirs = 0;                  // credit notes of "w_bav145.wdo", read at opening
  // Amounts handed back by a card screen: the prepaid card's recharge puts the amount paid,
  // the free credit and the total credited in slots 1 to 3.
  std::array<double, 101> tab_valeurs_stat{};
  enr_type_bon type_bon;                  // kind buffer of "w_bkd155.wdo"
  int32_t num_bon = 0;                    // number of the voucher in hand (record + 1)
  int32_t num_type_bon = 0;               // number of the kind in hand
  std::string demande_bon;                // "kkkkkk:" + amount on 8 + ":", a voucher to issue
  // Automatic loyalty offers, 16 characters each: points "000000000", ":", offer "00000", "|";
  // from the last offer of the file to the first (built once at start-up).
  std::string offres_auto;
  enr_article fiche_offre;                // last offer read from "w_offd98.wdo"
  enr_article fiche_bon_reduction;        // last coupon read or created in "w_bav146.wdo"
  double valeur_travail = 0;              // work number handed to a chooser (customer of `cpcli`)
  // --- end of multi-mode payment ---

  // --- Screen actions and quick keys (till/sales_screen actions, till/sale_entry quick keys) ---
  // (page offset, macro prefix, tariffs, multi-user and pass-card modes are with the payment keys.)
  int16_t derniere_touche_famille = 0;    // index + 1 of the family button pressed last
  std::string touches_clients;            // one "1"/"0" per family key: a customer key
  std::string codes_touches_clients;      // 15-character customer category of each family key
  int32_t rang_article_choisi = 0;        // article list answer; above 1000000 a consignment item
  std::string lettre_liste_articles;      // family letter the article list opens on; "" = all
  std::string reponse_location;           // "#RRC#RECUPRS#": load the chosen rental ticket
  std::string carte_passe_ticket;         // pass card shown on the ticket; "" = none
  std::string carte_passe_courante;       // pass card code just read
  int16_t appel_menu_articles = 0;        // -1: the module dispatcher skips its own right check
  // --- end of screen actions and quick keys ---

  // --- Sales-screen companions (till/sales_companions): the special-barcode table ---
  std::array<std::string, 501> codes_speciaux;  // entries 1 to nb_codes_speciaux, 40 characters
  int nb_codes_speciaux = 0;
  // --- end of sales-screen companions ---

  // --- Settings program (settings/): the request it serves and its screens' hand-overs ---
  std::string rg_demande;                 // the whole request text, kept for the opened screen
  int32_t rg_compteur_import = 0;         // the request code: leading number of the request, else 0
  int16_t rg_onglet = 0;                  // tab of a tabbed option window ("|CLIS2000=" + n)
  // Two uses that never overlap (a page is modal): the field table of a mailing (free zone z at
  // 40 + z), and the option descriptors 1 to rg_nb_descripteurs of the open option page.
  std::array<std::string, 101> rg_descripteurs;
  int16_t rg_nb_descripteurs = 0;
  int32_t rg_numero_adresse = 0;          // address record of the current customer's free zones
  int32_t rg_resultat_cle = -1;           // record number of the last key search, -1 when absent
  std::string rg_ligne_client;            // customer line of a mailing ("[Du:" + the sum owed)
  std::string rg_nom_formulaire;          // the mailing form being printed or edited, "name.wdu"
  std::string rg_mode_inventaire;         // "#STTK#": the provisional inventory of the stock
  std::string rg_nom_inventaire;          // "ddmmyy" or "_prov_"
  std::string rg_fichier_inventaire;      // "w_" + name + ".wiv"
  std::string rg_date_choisie;            // date or month handed to a statistics screen
  std::string rg_selection_stat;          // customer selection of the statistics screens
  std::string rg_ligne_fonction;          // the function row chosen in tc_prog, adjusted by genprogg, not placed yet
  enr_article rg_enr_256;                 // an inventory line
  // The printed sheet of button frames: column, row, cells on the page and the skip flag.
  int rg_colonne_bouton = 0;
  int rg_ligne_bouton = 0;
  int rg_compte_boutons = 0;
  int rg_saute_bouton = 0;
  // --- end of settings program ---
  // --- Article list (till/article_tools form29, parame): the edition shown, kept for the run ---
  std::array<std::string, 51> descripteurs_colonnes;  // 1 to 40: "caption(20):code:width:align:O:total"
  std::string nom_edition;
  int nb_colonnes = 0;                      // columns of the current edition; 0 = none chosen yet
  std::array<int, 51> colonnes_edition{};   // 1 to nb_colonnes: the column codes
  int code_colonne = 0;                     // code of the column being computed
  int chargement_en_cours = 0;              // -1 while a screen fills its lists
  // --- end of article list ---

  // --- ZIP tools (backup/: tolv02, tolv07): set at their start, read by their forms ---
  std::string zip_dossier_donnees;    // data folder to back up or restore
  std::string zip_lecteur;            // backup drive ("E:") of the request
  std::string zip_dossier_archives;   // archive folder name ("S_c_caisse_")
  std::string zip_chemin_archives;    // folder holding the archives
  std::string zip_nom_archive;        // archive being written or restored
  int zip_echec_ecriture = 0;         // -1 once an archive could not be written
  std::string zip_restau_dossier;     // the four lines of the restore request
  std::string zip_restau_repertoire;
  std::string zip_restau_fichier;
  std::string zip_restau_raison;
  // --- end of ZIP tools ---

  // --- Quotes (till/quotes_pressing): set by the quote list, read by the quote editor ---
  std::string mois_devis;   // "mmyy" of the month file in use
  int32_t numero_devis = 0; // the quote being created, opened or copied
  enr_devis fiche_devis;    // the quote record buffer
  // --- end of quotes ---

  // --- Turnover charts (till/statistics qzistat): the series and the chart state; the values
  // and labels are g.tab_valeurs_stat and g.tab_libelles_stat, entries 0 to 100 ---
  int nb_valeurs_stat = 0;
  std::string titre_stat;
  double cumul_stat = 0;                    // pie total, or largest bar value
  std::array<int32_t, 101> tab_couleurs_stat{};  // entries 1 to 20 filled by init_qzi_couleurs
  // The general work array of the settings program; the turnover comparisons keep their chart
  // frame in entries 1 to 11.
  std::array<int32_t, 101> tab_entiers{};
  enr_graphique graphique;
  std::string impression_stat;              // "NON", "OUI" while a print is asked, "" once handed over
  std::string cle_debut_periode;            // "yyyymmdd", both ends included
  std::string cle_fin_periode;
  int jour_choisi_stat = 8;                 // hourly chart: 1 Sunday ... 7 Saturday, 8 every day
  // --- end of turnover charts ---
};

extern Globals g;

// The path of a data-folder file: g.chemin_donnees + name.
std::string fichier_donnees(const std::string& name);
// The path of a program-folder file: g.chemin_programme + name.
std::string fichier_programme(const std::string& name);
