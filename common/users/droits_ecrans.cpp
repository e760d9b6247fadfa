/*
 * Decides whether a window of a program may open, from one constant table of lines keyed by window
 * name and program. The form host calls entree_autorisee, which either spends an admission left by
 * entree_preparee or hands the window's name to entree_nom_autorisee. That function finds the
 * name's line for the current program, derives the right to ask from the line's access kind, and
 * leaves the decision on the user to CAISSE::autorise. Two values are shared between calls: the
 * current program, set by installe before any lookup counts on it, and the name of one window
 * already let by.
 */
#include "common/users/droits_ecrans.h"

#include <string>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/form97.h"
#include "common/integrity/Modclclry.h"
#include "common/stores/CAIS_INI.h"
#include "common/users/CAISSE_utilisateur.h"
#include "common/users/utilisateurs.h"
#include "platform/ui/entry.h"

namespace droits_ecrans {

namespace {

using A = Acces;
using P = Programme;

// These numbers are copied into the table and reach CAISSE::autorise unchanged, so they must stay
// the numbers the user's rights are stored under. Changing one here does not renumber a right: it
// makes the doors of the lines using it ask a different one. This one guards the two screens that
// alter the current ticket, editick and editavoo.
constexpr int droit_correction = 3;      // "Autorisation de corriger le ticket en cours ou générer un avoir"
// Used by the till's article screens and also by modmulti of the settings program, so moving it
// affects the doors of both programs.
constexpr int droit_articles = 7;        // "Autorisation de créer des articles à partir de la caisse"
constexpr int droit_stocks = 9;          // "... mouvements de stocks rapides ... et réception de marchandises"
constexpr int droit_sorties = 2;         // "Autorisation de faire des sorties de caisse"
constexpr int droit_liste_tickets = 12;  // "... modifier le mode de règlement d'un ticket / Acces liste des tickets"
// Asked for the two backup windows of tolv02 only. The window qzizipf1 of tolv07 has a line of its
// own that asks nothing, so this right does not bear on it.
constexpr int droit_sauvegarde = 11;     // "Autorisation de faire des Sauvegardes sur Clé"
// Kept apart from droit_articles: a user who may create or change articles does not thereby pass
// the door of purgart1, the one line that asks this right.
constexpr int droit_suppression = 19;    // "Autorisation de supprimer des fiches Articles"
constexpr int droit_utilisateurs = 20;   // "Autorisation d'acceder au controles utilisateurs"
// An alias rather than a number of its own, so that the doors follow utilisateurs::droit_reglages
// if that constant changes.
constexpr int reglages = utilisateurs::droit_reglages;

// One line holds a name, an access kind, a right, a title and a set of programs. A name may come
// back as long as its program sets do not overlap: genprogg has a till line asking the toolbox
// right and a settings program line asking reglages. If two lines shared both name and program,
// the upper one would win and the lower would never be found. The name must be spelled as the form
// gives it, capitals included, because the lookup compares it exactly.
constexpr DroitEcran table_droits[] = {
    // The till: prices, articles and stock.
    {"Form5", A::droit, droit_articles, "Fiche article", P::caisse},
    {"form29", A::droit, droit_articles, "Liste des articles (Modification)", P::caisse},
    {"tarspe", A::droit, droit_articles, "Tarif spécial", P::caisse},
    {"sairapart", A::droit, droit_articles, "Saisie rapide d'articles ou de Prestations", P::caisse},
    {"saiassist", A::droit, droit_articles, "Saisie rapide d'articles Standards", P::caisse},
    {"creartrap", A::droit, droit_articles, "Création rapide d'un article", P::caisse},
    {"creartico", A::droit, droit_articles, "Forfaits ou articles composés", P::caisse},
    {"artico", A::droit, droit_articles, "Articles Composés", P::caisse},
    {"entsto", A::droit, droit_stocks, "Réception de Marchandises", P::caisse},
    {"mouvstk", A::droit, droit_stocks, "Mouvements de stocks en liste", P::caisse},
    {"sortis", A::droit, droit_stocks, "Sorties de Stocks", P::caisse},
    // The till: tickets, money and users.
    {"editick", A::droit, droit_correction, "Correction du ticket", P::caisse},
    {"editavoo", A::droit, droit_correction, "Générer des lignes d'avoir sur un ticket", P::caisse},
    {"listic", A::droit, droit_liste_tickets, "Liste des derniers tickets", P::caisse},
    {"gescais", A::droit, droit_sorties, "Mouvements de Caisse", P::caisse},
    {"sorticais", A::droit, droit_sorties, "Sorties de caisse", P::caisse},
    {"ch_utils2", A::droit, droit_utilisateurs, "Gestion des Utilisateurs", P::caisse},
    {"deta_u", A::droit, droit_utilisateurs, "Autorisation d'un Utilisateur", P::caisse | P::quarnet},
    // The till: settings.
    {"Form16", A::droit, reglages, "Configuration des Monnaies et des taux de TVA", P::caisse},
    {"config1", A::droit, reglages, "Configuration Générale", P::caisse},
    {"imporexpor", A::droit, reglages, "Imports / Exports", P::caisse},
    {"gesress", A::droit, reglages, "Connexion du poste au serveur de Caisse", P::caisse | P::quarnet},
    {"listpr", A::droit, reglages, "Gestion des Postes Réseau", P::caisse | P::quarnet},
    // The first run's pages, as its other pages Form16 and config1 (the door lets the assistant by).
    {"init_00", A::droit, reglages, "Choix du paramétrage de base", P::caisse},
    {"bienvenu010", A::droit, reglages, "Aide à l'installation de votre logiciel de Caisse", P::caisse},
    {"init_1001", A::droit, reglages, "Choix des couleurs des zones de saisies", P::caisse},
    {"bienvenu015", A::droit, reglages, "Format des factures", P::caisse | P::quarnet},
    {"bienvenue16", A::droit, reglages, "Entête pour les tickets et factures", P::caisse},
    // Screens whose right their caller asks before it shows them (the sales screen the toolbox's,
    // the Z its right 6, or right 21 for a blind closure), or that ask it themselves as they load.
    {"form2", A::lui_meme, droit_outils, "Menu Outils", P::caisse},
    {"clotcaiss", A::lui_meme, 6, "Edition du 'Z' et Clôture de la caisse", P::caisse},
    {"menuexp", A::lui_meme, reglages, "Menu expert", P::caisse},
    {"quarn1", A::lui_meme, reglages, "Parametrage Assisté", P::caisse | P::quarnet},
    // The till: the tools' settings and files.
    {"ccompta", A::outils, droit_outils, "Export des écritures comptables", P::caisse},
    {"etabons", A::outils, droit_outils, "Etat des Bons et Cartes", P::caisse},
    {"esthetic", A::outils, droit_outils, "Esthetique de la caisse", P::caisse},
    {"ggcoul", A::outils, droit_outils, "Gestion des Couleurs", P::caisse},
    {"ges_touc", A::outils, droit_outils, "Gestion des touches rapides", P::caisse},
    {"detabout", A::outils, droit_outils, "Gestion des touches rapides", P::caisse},
    {"form95g", A::outils, droit_outils, "Paramètrage du ticket graphique", P::caisse},
    {"edimultii", A::outils, droit_outils, "Compteurs de Cartes MultiPass", P::caisse},
    {"smsann", A::outils, droit_outils, "Gestion des SMS", P::caisse},
    {"crecado", A::outils, droit_outils, "Bons Graphiques", P::caisse},
    {"gesetic", A::outils, droit_outils, "Gestion des étiquettes", P::caisse},
    {"edicbcli", A::outils, droit_outils, "Etiquettes Code-barres Clients", P::caisse},
    {"edicli", A::outils, droit_outils, "Exportation - Impression - Etiquettes", P::caisse},
    {"edicb", A::outils, droit_outils, "Edition de Codes Barres sélectionnés", P::caisse},
    {"deta_zones", A::outils, droit_outils, "Zones de détail", P::caisse},
    {"bonctypf", A::outils, droit_outils, "Création des Bons / Cartes", P::caisse | P::quarnet},
    {"edibons", A::outils, droit_outils, "Impression des Bons / Cartes", P::caisse},
    {"carteprep", A::outils, droit_outils, "Paramètrage des bons et cartes", P::caisse | P::quarnet},
    {"anavent", A::outils, droit_outils, "Attribution des Livraisons", P::caisse},
    {"remch", A::outils, droit_outils, "Les remises de chèques", P::caisse},
    {"contoool", A::outils, droit_outils, "Exportation d'écritures", P::caisse},
    {"contoool_jour", A::outils, droit_outils, "Exportation d'écritures du jour", P::caisse},
    {"Form12", A::outils, droit_outils, "Parametrage de l'imprimante ticket", P::caisse | P::quarnet},
    {"redirimp", A::outils, droit_outils, "Redirection d'imprimantes", P::caisse | P::quarnet},
    {"form95", A::outils, droit_outils, "Paramètrage de l'entête des documents A4/B5", P::caisse | P::quarnet},
    {"aide_inst", A::outils, droit_outils, "Aide à l'installation des Périphériques", P::caisse | P::quarnet},
    {"genprogg", A::outils, droit_outils, "Boutons Favoris", P::caisse},
    {"styyl", A::outils, droit_outils, "Styles de cuisine", P::caisse | P::quarnet},
    {"exptcc", A::outils, droit_outils, "Répartition des touches rapides", P::caisse},
    {"raprap", A::outils, droit_outils, "Répartition rapide", P::caisse},
    {"etiqrapid", A::outils, droit_outils, "Impression d'étiquettes articles", P::caisse},
    {"gesplaq", A::outils, droit_outils, "Gestion des Etiquettes Articles", P::caisse},
    {"verif_i", A::outils, droit_outils, "Entretien du Logiciel", P::caisse},
    {"ficateg", A::outils, droit_outils, "Fichier des Catégories", P::caisse},
    {"edicbchoix", A::outils, droit_outils, "Sélectionnez les articles", P::caisse},
    {"parame", A::outils, droit_outils, "Parametrage des Tableaux et des Editions", P::caisse},
    {"ini_tt", A::outils, droit_outils, "Tableaux de suivi personnalisés", P::caisse},
    {"comfou", A::outils, droit_outils, "Commandes Fournisseurs", P::caisse},
    {"mmaj", A::outils, droit_outils, "Mises à jour", P::caisse | P::quarnet},
    // The till: lists, reports and viewers, and the choosers and messages.
    {"etacredit", A::consultation, 0, "Contrôle des recrédits de cartes", P::caisse},
    {"form97", A::consultation, 0, "Message", P::caisse | P::quarnet},
    {"clavv", A::consultation, 0, "Clavier", P::caisse | P::quarnet},
    {"etaprese", A::consultation, 0, "Etat des Présences", P::caisse},
    {"etabon", A::consultation, 0, "Etat des Abonnements", P::caisse},
    {"histophotos", A::consultation, 0, "Historique des Photos", P::caisse},
    {"comptcli", A::consultation, 0, "Compte Client", P::caisse},
    {"histocli", A::consultation, 0, "Historique client", P::caisse},
    {"detacartep", A::consultation, 0, "Détail d'une carte", P::caisse},
    {"ducli", A::consultation, 0, "Dù CLients - Suivi des Crédits", P::caisse},
    {"pointrapide", A::consultation, 0, "Point rapide sur les Ventes", P::caisse},
    {"recacon", A::consultation, 0, "Planning des Réservations / Locations", P::caisse},
    {"recaconrecap", A::consultation, 0, "Planning des Réservations / Locations", P::caisse},
    {"evenemm", A::consultation, 0, "Evénements", P::caisse},
    {"edicli2", A::consultation, 0, "Sélection dans le Fichier Adresses", P::caisse | P::quarnet},
    {"edicli3", A::consultation, 0, "Sélection de clients", P::caisse | P::quarnet},
    {"lit_cli", A::consultation, 0, "Liste des Clients", P::caisse},
    {"menu_aidd", A::consultation, 0, "Aide", P::caisse},
    {"bible", A::consultation, 0, "Bible", P::caisse | P::quarnet},
    {"ch_mois", A::consultation, 0, "Choix du mois", P::caisse | P::quarnet},
    {"ch_date", A::consultation, 0, "Choix de la date", P::caisse | P::quarnet},
    {"ch_perio", A::consultation, 0, "Choix de la période", P::caisse | P::quarnet},
    {"lisfac14", A::consultation, 0, "Liste des Factures éditées", P::caisse},
    {"lisfac14_recherche", A::consultation, 0, "Recherche d'une facture", P::caisse},
    {"form59", A::consultation, 0, "Etat détaillé des Ventes", P::caisse},
    {"histoart", A::consultation, 0, "Historique d'un article", P::caisse},
    {"statmm", A::consultation, 0, "Statistiques mensuelles", P::caisse},
    {"listic2", A::consultation, 0, "Contrôle des tickets", P::caisse},
    {"monica2", A::consultation, 0, "Moniteur de caisse Détaillé", P::caisse},
    {"monica4", A::consultation, 0, "Caisses Règlements", P::caisse},
    {"qzistat", A::consultation, 0, "Affichage Statistiques", P::caisse},
    {"calcfondcais", A::consultation, 0, "Calcul du fond de caisse", P::caisse},
    {"form49", A::consultation, 0, "Etat des ventes par Catégories", P::caisse | P::quarnet},
    {"lit_art", A::consultation, 0, "Liste des Articles", P::caisse | P::quarnet},
    {"ch_fam", A::consultation, 0, "Choix de la famille", P::caisse | P::quarnet},
    {"lisar2", A::consultation, 0, "Liste des articles / Prestations", P::caisse | P::quarnet},
    {"crirap", A::consultation, 0, "Choix d'une valeur", P::caisse},
    {"detamouv", A::consultation, 0, "Récapitulatif des mouvements", P::caisse},
    {"lit_fou", A::consultation, 0, "Liste des Fournisseurs", P::caisse | P::quarnet},
    {"selfict", A::consultation, 0, "Recherche d'un fichier texte", P::caisse | P::quarnet},
    {"Form6", A::consultation, 0, "Liste des Inventaires", P::caisse | P::quarnet},
    {"infotxt", A::consultation, 0, "Information", P::caisse},
    {"Form1", A::consultation, 0, "Démarrage", P::caisse},
    // Both programs: the choosers, viewers, messages and hidden resource windows.
    {"Form7", A::consultation, 0, "Choix du fichier d'export", P::caisse | P::quarnet},
    {"affig", A::consultation, 0, "Afficheur client", P::caisse | P::quarnet},
    {"barret", A::consultation, 0, "Merci de patienter", P::caisse | P::quarnet},
    {"doubleoui", A::consultation, 0, "Trés Important", P::caisse | P::quarnet},
    {"editxt", A::consultation, 0, "Affichage du fichier exporté", P::caisse | P::quarnet},
    {"icc", A::consultation, 0, "Ressources", P::caisse | P::quarnet},
    {"icr", A::consultation, 0, "Ressources", P::caisse | P::quarnet},
    {"infoobulle", A::consultation, 0, "Information !", P::caisse | P::quarnet},
    {"temposer", A::consultation, 0, "Message", P::caisse | P::quarnet},
    {"ticv", A::consultation, 0, "Visualisation du ticket", P::caisse | P::quarnet},
    // The till: the steps of a sale (customers, held tickets, orders, tables, services, rentals,
    // quotes, payments, the reports screen whose X and Z ask their rights), and the screens the
    // sales screen opens for any seller (the discounts of the ticket, a stock location chosen in
    // a quick exit, a customer's photo, the data folders, the credit notes' own articles made as
    // it loads).
    {"chremb", A::vente, 0, "Remboursement", P::caisse},
    {"menufor", A::vente, 0, "Composition forfaitaire", P::caisse},
    {"attrep", A::vente, 0, "Attente d'un programme", P::caisse},
    {"rapatt", A::vente, 0, "Liste des Tickets en Attente", P::caisse},
    {"rapattnn", A::vente, 0, "Liste des Tickets en Attente", P::caisse},
    {"multuuu", A::vente, 0, "Vendeurs", P::caisse},
    {"multipas", A::vente, 0, "MultiPass", P::caisse},
    {"locadetail", A::vente, 0, "Fiche de location", P::caisse},
    {"prestati", A::vente, 0, "Prestations à Faire", P::caisse},
    {"devismenu", A::vente, 0, "Gestion des Devis", P::caisse},
    {"devis01", A::vente, 0, "Gestion des Devis", P::caisse},
    {"pressing", A::vente, 0, "Pressing", P::caisse},
    {"fichinfo", A::vente, 0, "Informations du jour", P::caisse},
    {"sepatic", A::vente, 0, "Séparation de règlements sur Ticket", P::caisse},
    {"commad", A::vente, 0, "Commandes en cours", P::caisse},
    {"ch_numtab", A::vente, 0, "Saisie du N° de table et du nombre de couverts", P::caisse},
    {"plant", A::vente, 0, "Plan de Tables", P::caisse},
    {"plaat", A::vente, 0, "Planning des Prestations", P::caisse},
    {"edit_com", A::vente, 0, "Modification de commande", P::caisse},
    {"cclicom", A::vente, 0, "Client de la commande", P::caisse},
    {"cclipres", A::vente, 0, "Confirmation de dépôt", P::caisse},
    {"minimess", A::vente, 0, "Message client", P::caisse},
    {"ccli", A::vente, 0, "Fiche Client", P::caisse},
    {"sel_typr", A::vente, 0, "Modes de règlement", P::caisse | P::quarnet},
    {"paradi", A::vente, 0, "Listes", P::caisse},
    {"fienfant", A::vente, 0, "Données en listes", P::caisse},
    {"locationn", A::vente, 0, "Gestion des Locations", P::caisse},
    {"comman_enc", A::vente, 0, "Commandes en cours", P::caisse | P::quarnet},
    {"quarnsi", A::vente, 0, "Saisie", P::caisse},
    {"ptscado", A::vente, 0, "Points cadeaux", P::caisse},
    {"fidepot", A::vente, 0, "Dépôts", P::caisse},
    {"depocli", A::vente, 0, "Dépôts client", P::caisse},
    {"chmodar", A::vente, 0, "Choix du mode", P::caisse},
    {"surtick", A::vente, 0, "Editions de Caisse", P::caisse},
    {"reindex", A::vente, 0, "Reconstruction de l'index", P::caisse | P::quarnet},
    {"change_typ", A::vente, 0, "Type de fiche", P::caisse},
    {"ch_arti", A::vente, 0, "Créer une nouvelle fiche article / Prestation", P::caisse},
    {"ch_utils", A::vente, 0, "Choix de l'opérateur", P::caisse | P::quarnet},
    {"ticketr", A::vente, 0, "Gestion des Avoirs / trop percu", P::caisse},
    {"lisdoss", A::vente, 0, "Liste des Dossiers", P::caisse | P::quarnet},
    {"Form11", A::vente, 0, "Gestion des Remises", P::caisse},
    {"ins_logo", A::vente, 0, "Logo", P::caisse},
    {"multiss", A::vente, 0, "Parametrage multi-stocks", P::caisse},
    {"formcais1", A::vente, 0, "Ecran de vente", P::caisse},
    {"Form14", A::vente, 0, "Rendu de Monnaie", P::caisse},
    {"multi_regl", A::vente, 0, "Gestion des Règlements", P::caisse},
    {"gescred", A::vente, 0, "Gestion des Crédits / Acomptes", P::caisse},
    {"ch_mon", A::vente, 0, "Règlement supérieur au ticket", P::caisse},
    {"cpcli", A::vente, 0, "Cartes de paiement", P::caisse},
    {"ch_uti_bons", A::vente, 0, "Carte Abonnements", P::caisse},
    {"cclifa", A::vente, 0, "Client de la facture", P::caisse},
    {"ch_crea", A::vente, 0, "Code inconnu", P::caisse},
    {"chtardii", A::vente, 0, "Choix de tarif", P::caisse},
    {"clav_num", A::vente, 0, "Pavé numérique", P::caisse},
    {"saipas", A::vente, 0, "Code d'accès", P::caisse},
    {"saisinot99", A::vente, 0, "Note du ticket", P::caisse},
    {"lisart2", A::vente, 0, "Choix d'un article", P::caisse},
    {"selgabo", A::vente, 0, "Zones analytiques", P::caisse},
    {"verifoto", A::vente, 0, "Vérification visuelle", P::caisse},
    {"gene_log", A::vente, 0, "Photo", P::caisse},
    {"ch_imp", A::vente, 0, "Choix du jour des éditions", P::caisse},
    // The analytic groupings the detailed sales report's reader names for his selection.
    {"sel_ana", A::vente, 0, "Sélection Analytique", P::caisse},
    // Both programs: the steps of a sale and the dialogs any user answers (the printer chosen
    // for the post, a cheque printed, a ticket printed again, the exit, the data version's passage
    // at the start-up).
    {"cadoauto", A::vente, 0, "Bons cadeaux automatiques", P::caisse | P::quarnet},
    {"calc_num", A::vente, 0, "Calculatrice", P::caisse | P::quarnet},
    {"datactile", A::vente, 0, "Saisie date en mode tactile", P::caisse | P::quarnet},
    {"gesimpr", A::vente, 0, "Imprimantes", P::caisse | P::quarnet},
    {"reedit", A::vente, 0, "Réédition d'un ticket de caisse", P::caisse | P::quarnet},
    {"saisipoids", A::vente, 0, "Saisie du poids", P::caisse | P::quarnet},
    {"saitact", A::vente, 0, "Saisie manuelle d'une référence", P::caisse | P::quarnet},
    {"sortilog", A::vente, 0, "Fermeture", P::caisse | P::quarnet},
    {"tm6000", A::vente, 0, "Impression de chèque", P::caisse | P::quarnet},
    {"xtransit", A::vente, 0, "Transition Version 3", P::caisse | P::quarnet},
    // The settings program: its settings, as its hub asks right 13.
    {"quarn8", A::droit, reglages, "Outils d'imports / Exports", P::quarnet},
    {"casstech", A::droit, reglages, "Réglages techniques", P::quarnet},
    {"uti001", A::droit, reglages, "Importation de fichier PrestaShop ou compatibles", P::quarnet},
    {"Form15", A::droit, reglages, "Importation d'articles", P::quarnet},
    {"Form25", A::droit, reglages, "Importation de clients", P::quarnet},
    {"multitari", A::droit, reglages, "Gestion des Tarifs multiples", P::quarnet},
    {"modmulti", A::droit, droit_articles, "Modification Multi-Tarifs / Préparation des Soldes", P::quarnet},
    {"purgart1", A::droit, droit_suppression, "Purge des Articles", P::quarnet},
    {"remplacebout", A::droit, reglages, "Remplacement des boutons", P::quarnet},
    {"techni01", A::droit, reglages, "Images des boutons", P::quarnet},
    {"quarn2", A::droit, reglages, "Comptes Clients, Crédits", P::quarnet},
    {"quarn3", A::droit, reglages, "Affichage et fonctionnement de la caisse", P::quarnet},
    {"quarn4", A::droit, reglages, "Tickets", P::quarnet},
    {"quarn5", A::droit, reglages, "Touches et claviers", P::quarnet},
    {"quarn7", A::droit, reglages, "Options des tickets", P::quarnet},
    {"quarn21", A::droit, reglages, "Gestion des Utilisateurs", P::quarnet},
    {"quarn41", A::droit, reglages, "Factures", P::quarnet},
    {"quarn48", A::droit, reglages, "Edition des 'X' et 'Z'", P::quarnet},
    {"quarn55", A::droit, reglages, "Articles Stocks", P::quarnet},
    {"quarn211", A::droit, reglages, "Tickets de préparation", P::quarnet},
    {"quarn6", A::droit, reglages, "Restauration", P::quarnet},
    {"quarnon", A::droit, reglages, "Gestion des sons", P::caisse | P::quarnet},
    {"cre_bible", A::droit, reglages, "Cree Bible", P::quarnet},
    {"parmod", A::droit, reglages, "Options spécifiques", P::quarnet},
    {"paradi100", A::droit, reglages, "Options spécifiques", P::quarnet},
    {"selgabon", A::droit, reglages, "Boutons analytiques", P::quarnet},
    {"paradi_cbar", A::droit, reglages, "Paramètrage Code-Barres", P::quarnet},
    {"cretcpo", A::droit, reglages, "Macros Commandes", P::quarnet},
    {"tc_prog", A::droit, reglages, "Touches de fonction", P::quarnet},
    {"modi_rrr", A::droit, reglages, "Boutons règlements sur la caisse", P::quarnet},
    {"gesplan", A::droit, reglages, "Gestion du plan de la Salle", P::quarnet},
    {"gesplan2", A::droit, reglages, "Gestion du plan de la Salle", P::quarnet},
    {"paradiw", A::droit, reglages, "Parametrage commandes", P::quarnet},
    {"gerefidel", A::droit, reglages, "Gestion de la fidèlité", P::quarnet},
    {"maiill2", A::droit, reglages, "Formulaires / Enveloppes", P::quarnet},
    {"mailll1", A::droit, reglages, "Création / Modification des Formulaires", P::quarnet},
    {"genprogg", A::droit, reglages, "Génération des touches de fonctions", P::quarnet},
    {"edicon1", A::droit, reglages, "Création de touches personnelles", P::quarnet},
    {"caphoto", A::droit, reglages, "Création de boutons personnels", P::quarnet},
    {"statutimp", A::droit, reglages, "Statut imprimante principale", P::quarnet},
    // The settings program: files of the tools (its inventory asks right 9 at its validation).
    {"CCFOU", A::outils, droit_outils, "Fichier Fournisseurs", P::quarnet},
    {"ggbillet", A::outils, droit_outils, "Impression de Billets ou Autocollants", P::quarnet},
    {"form19", A::outils, droit_outils, "Inventaire", P::quarnet},
    {"menu_invv", A::outils, droit_outils, "Inventaires et valorisation du stock", P::quarnet},
    {"gperso", A::outils, droit_outils, "Planning du personnel", P::quarnet},
    {"gperso2", A::outils, droit_outils, "Planning du personnel", P::quarnet},
    {"stock_expp", A::outils, droit_outils, "Exportation Stock Déporté", P::quarnet},
    {"importstk", A::outils, droit_outils, "Importation de données de stocks", P::quarnet},
    {"gperso1", A::outils, droit_outils, "Saisie de la journée", P::quarnet},
    {"edibons", A::outils, droit_outils, "Génération de codes Barres Bons et cartes", P::quarnet},
    // The settings program: statistics and the protected journals, read only.
    {"recacli", A::consultation, 0, "Récapitulatif clients", P::quarnet},
    {"sttmoy", A::consultation, 0, "Panier Moyen", P::quarnet},
    {"budget", A::consultation, 0, "Controle de Budget", P::quarnet},
    {"statcli", A::consultation, 0, "Statistiques Clients", P::quarnet},
    {"visu_ann_cde", A::consultation, 0, "Journal des annulations de commandes", P::quarnet},
    {"form269", A::consultation, 0, "Horaires sur période", P::quarnet},
    {"form9", A::consultation, 0, "Hit Parade des ventes", P::quarnet},
    {"sstat2", A::consultation, 0, "Comparaison du C.A. Annuel", P::quarnet},
    {"conffonc", A::consultation, 0, "Contrôle des procédures", P::quarnet},
    {"gescaisclo", A::consultation, 0, "Historique des Clôtures de caisse", P::quarnet},
    {"conffmmoi", A::consultation, 0, "Historique des Clôtures", P::quarnet},
    {"form149", A::consultation, 0, "Inventaire", P::quarnet},
    {"stclass", A::consultation, 0, "Stocks Classés", P::quarnet},
    {"statjour", A::consultation, 0, "Comparaison du C.A. d'une journée", P::quarnet},
    {"form69", A::consultation, 0, "Récapitulatif des Livraisons", P::quarnet},
    {"formbi49", A::consultation, 0, "Contrôle de la Billetterie", P::quarnet},
    {"statvend", A::consultation, 0, "Vendeurs / Période", P::quarnet},
    {"ccache", A::consultation, 0, "Chargement", P::quarnet},
    {"ica", A::consultation, 0, "Options", P::quarnet},

    // The printer tool qzi_serie, started from the toolbox, and the backup tolv02, started by the
    // sales screen after right 11: neither program has a user of its own, their lines say what
    // their starter asked. The exit's automatic backup tolv07 is started by any seller's exit.
    {"menuimp", A::outils, droit_outils, "Imprimantes", P::qzi_serie},
    {"Form1", A::outils, droit_outils, "Réglage d'un périphérique", P::qzi_serie},
    {"Form2", A::outils, droit_outils, "Réglage d'un périphérique", P::qzi_serie},
    {"selimp1", A::outils, droit_outils, "Choix de l'imprimante", P::qzi_serie},
    {"selimp4", A::outils, droit_outils, "Choix de l'imprimante", P::qzi_serie},
    {"Param_serie", A::outils, droit_outils, "Paramètres du port série", P::qzi_serie},
    {"Param_seriel", A::outils, droit_outils, "Paramètres du port série", P::qzi_serie},
    {"tirrro", A::outils, droit_outils, "Tiroir-caisse", P::qzi_serie},
    {"etiqqq", A::outils, droit_outils, "Etiquettes", P::qzi_serie},
    {"qzi_sei2", A::outils, droit_outils, "Test de l'imprimante", P::qzi_serie},
    {"form97", A::consultation, 0, "Message", P::qzi_serie | P::tolv02 | P::dispeno},
    {"qzizipf1", A::droit, droit_sauvegarde, "Sauvegarde", P::tolv02},
    {"qzizipf2", A::droit, droit_sauvegarde, "Sauvegarde", P::tolv02},
    {"erreur_zip", A::consultation, 0, "Erreur de sauvegarde", P::tolv02},
    {"qzizipf1", A::vente, 0, "Archives de Sécurité", P::tolv07},
    // The companions' windows (the closure archive, the display set-up, the link, the messages).
    {"Forme", A::outils, droit_outils, "Jepster", P::jepster},
    {"Form1", A::outils, droit_outils, "Gestion de l'Afficheur", P::dispeno},
    {"Form1", A::outils, droit_outils, "Réinitialisation", P::qzilien},
    {"Form1", A::outils, droit_outils, "Cloture et Archivage de Caisse", P::tolv05},
    {"mini_97", A::consultation, 0, "Message", P::dispeno | P::jepster | P::qzilien | P::tolv05 | P::tolv07},
};

// Returns a reference to the single stored value, so installe can assign through it while the
// lookups read it. Being a static inside the function, it is initialised at the first call,
// whatever the order in which other globals are built.
Programme& programme() {
  // Until installe runs, names are looked up among the till's lines. A program that skipped
  // installe would have its own windows treated as undeclared, or matched to a till window of the
  // same name.
  static Programme p = P::caisse;
  return p;
}

// The window a route's check already let by, for its next opening only.
std::string& deja_admis() {
  // Empty means that no admission is waiting. There is room for one name only, so preparing a
  // second window before the first has opened replaces the first, which will then be checked again
  // at its door. Nothing locks it, so it must be used from one thread.
  static std::string nom;
  return nom;
}

}  // namespace

// The span points straight at the constant table without copying it, so it stays valid for the
// whole run and gives the lines in the order they are written above.
std::span<const DroitEcran> table() { return table_droits; }

// Also the default argument of ligne and droit, evaluated again at each of their calls: a lookup
// that names no program follows whatever installe set last.
Programme programme_courant() { return programme(); }

// Gives back a copy of the line. Its title and name are views on string literals, so they remain
// usable after the optional is gone.
std::optional<DroitEcran> ligne(std::string_view ecran, Programme p) {
  for (const DroitEcran& d : table_droits)
    if (d.ecran == ecran && (d.programmes & p) != 0) return d;
  // An empty result means that the window is undeclared for this program, which is not the same as
  // a line that asks nothing: entree_nom_autorisee refuses the first and opens the second.
  return std::nullopt;
}

namespace {

// The right the door of the line's window asks, 0 for none.
int droit_a_la_porte(const DroitEcran& d) {
  // The access kind decides, not the number in the line. The switch has no default on purpose of
  // coverage: each kind of Acces is listed, so a compiler that warns on unhandled enumerators
  // points here when a kind is added. A kind left out would fall to the final 0 and open without
  // asking.
  switch (d.acces) {
    // Both kinds return the line's own number. The toolbox right is not supplied here for
    // A::outils, so such a line must itself carry droit_outils; with 0 in that place its window
    // would open to any user.
    case A::droit:
    case A::outils:
      return d.droit;
    // The number in such a line is informative for the door: clotcaiss carries 6, yet 0 is
    // returned, because that right is asked elsewhere and asking it here too would put the
    // question to the user twice. Before giving a line this kind, make sure that the screen or its
    // caller does ask.
    case A::lui_meme:
    // These two kinds open without asking any right, so the number in their lines is not read; the
    // table writes 0 there.
    case A::consultation:
    case A::vente:
      break;
  }
  // Zero is reserved for "nothing to ask", so no real right may be numbered 0.
  return 0;
}

}  // namespace

// Reads the table only. It takes no account of the user, of the start-up or of the first-run
// assistant, so it can give a number for a window that entree_nom_autorisee would let by at that
// moment without asking.
int droit(std::string_view ecran, Programme p) {
  const std::optional<DroitEcran> d = ligne(ecran, p);
  // An undeclared window gives 0 just like one that asks nothing, so this result alone must not be
  // used to open a window; call ligne to tell the two apart. With the till as program, "comfou"
  // gives 1, "ch_date" gives 0, and "form2" gives 0 although its line carries 1.
  return d ? droit_a_la_porte(*d) : 0;
}

// The steps go from the widest exemption to the narrowest question: start-up and assistant first,
// then the presence of a line, then whether that line asks anything, and only then the user's
// right. Because the exemption comes before the lookup, even a name without a line passes during
// start-up and during the assistant.
bool entree_nom_autorisee(const std::string& nom) {
  // No user is known before the parameter file is open; the first run's assistant sets the shop
  // up before any user is chosen.
  if (!CAIS_INI::parametres_ouverts() || g.assistant_en_cours == -1) return true;
  // The lookup is made for the current program, so a name declared only for another one counts as
  // undeclared: "quarn8" has a line for the settings program alone and is refused in the till.
  // ligne is used rather than droit because droit would turn the missing line into 0, and the
  // window would open.
  const std::optional<DroitEcran> l = ligne(nom);
  if (!l) {
    // A window nobody declared: it stays closed, told and journalled, rather than open to anyone.
    Modclclry::journalise_evenement("C6Ecran sans droit déclaré refusé à l'utilisateur " +
                                    txt::zeros(g.utilisateur_courant, 2) + " : " + nom);
    // The name is shown in the message, as it is in the event, so that what the user reports leads
    // straight to the line to add in the table. The event is written first, so it does not wait
    // for the message to be closed.
    boite_message::message("Cet écran n'est pas disponible : aucun droit ne lui est attribué (" + nom + ").");
    // Refused outright, without consulting CAISSE::autorise: with no line there is no right number
    // to ask for, so no user's rights can open the window.
    return false;
  }
  // From here on the name has a line, so 0 can only mean that the door has nothing to ask.
  const int n = droit_a_la_porte(*l);
  // Leaves before CAISSE::autorise is called, so 0 is never passed to it as a right number. This
  // is the way through for choosers, viewers, steps of a sale and the screens whose right is asked
  // elsewhere.
  if (n == 0) return true;
  // The title comes from the line found for this program, so the same window name can be reported
  // differently: genprogg is "Boutons Favoris" in the till and "Génération des touches de
  // fonctions" in the settings program. For the till's genprogg the call is made with right 1 and
  // the first of these titles.
  return CAISSE::autorise(n, std::string(l->module));
}

// Meant for a route that does work before showing its window: call it first, do the work only on
// true, then open that window before any other. The name given must be the one the form itself
// returns, or the admission will not be recognised at the door.
bool entree_preparee(const std::string& nom) {
  // On a refusal nothing is noted, so the window would be checked in full if it were opened all
  // the same.
  if (!entree_nom_autorisee(nom)) return false;
  // Noted after the check and not before, because any window that opens during the check passes
  // through entree_autorisee and would wipe the name.
  deja_admis() = nom;
  return true;
}

// The function given to the form host. An admission serves the very next window to open, whichever
// it is: after entree_preparee("comfou") passes, opening comfou goes straight through, but if
// ch_date opens first the admission is lost and comfou is asked its right again.
bool entree_autorisee(ui::Form& ecran) {
  // The test for an empty string is needed because empty means no admission: without it, a form
  // whose name is empty would equal the empty slot and be let by.
  if (!deja_admis().empty() && deja_admis() == ecran.name()) {
    // Used up before returning, so that a second opening of the same window is checked normally.
    deja_admis().clear();
    return true;
  }
  // A different window is opening, so the waiting admission no longer describes the next opening
  // and is dropped. Were it kept, it could let its window by much later, on a route that had
  // prepared nothing. It is dropped before the check below, which may itself lead to other windows
  // opening.
  deja_admis().clear();
  // From here a window is treated just like a registered name that runs a function: the form
  // serves only to provide its name, and the same table lines apply.
  return entree_nom_autorisee(ecran.name());
}

// Call it before the first window opens: until then the form host has not been given this check by
// this code, and lookups use the till's lines.
void installe(Programme p) {
  // Set before the check is handed over, so that the first window to be checked is already looked
  // up under the right program. A single program is expected here: with several bits set, ligne
  // would accept the first line sharing any one of them, and names such as "Form1" would become
  // ambiguous.
  programme() = p;
  ui::set_entry_check(entree_autorisee);
}

}  // namespace droits_ecrans
