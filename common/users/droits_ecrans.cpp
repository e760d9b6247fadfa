#include "common/users/droits_ecrans.h"

#include <string>

#include "common/base/globals.h"
#include "common/stores/CAIS_INI.h"
#include "common/users/CAISSE_utilisateur.h"
#include "common/users/utilisateurs.h"
#include "platform/ui/entry.h"

namespace droits_ecrans {

namespace {

using A = Acces;

constexpr int droit_correction = 3;      // "Autorisation de corriger le ticket en cours ou générer un avoir"
constexpr int droit_articles = 7;        // "Autorisation de créer des articles à partir de la caisse"
constexpr int droit_stocks = 9;          // "... mouvements de stocks rapides ... et réception de marchandises"
constexpr int droit_sorties = 2;         // "Autorisation de faire des sorties de caisse"
constexpr int droit_liste_tickets = 12;  // "... modifier le mode de règlement d'un ticket / Acces liste des tickets"
constexpr int droit_sauvegarde = 11;     // "Autorisation de faire des Sauvegardes sur Clé"
constexpr int droit_suppression = 19;    // "Autorisation de supprimer des fiches Articles"
constexpr int droit_utilisateurs = 20;   // "Autorisation d'acceder au controles utilisateurs"
constexpr int reglages = utilisateurs::droit_reglages;

constexpr DroitEcran table_droits[] = {
    // The till: prices, articles and stock.
    {"Form5", A::droit, droit_articles, "Fiche article"},
    {"form29", A::droit, droit_articles, "Liste des articles (Modification)"},
    {"tarspe", A::droit, droit_articles, "Tarif spécial"},
    {"sairapart", A::droit, droit_articles, "Saisie rapide d'articles ou de Prestations"},
    {"saiassist", A::droit, droit_articles, "Saisie rapide d'articles Standards"},
    {"creartrap", A::droit, droit_articles, "Création rapide d'un article"},
    {"creartico", A::droit, droit_articles, "Forfaits ou articles composés"},
    {"artico", A::droit, droit_articles, "Articles Composés"},
    {"entsto", A::droit, droit_stocks, "Réception de Marchandises"},
    {"mouvstk", A::droit, droit_stocks, "Mouvements de stocks en liste"},
    {"sortis", A::droit, droit_stocks, "Sorties de Stocks"},
    // The till: tickets, money and users.
    {"editick", A::droit, droit_correction, "Correction du ticket"},
    {"editavoo", A::droit, droit_correction, "Générer des lignes d'avoir sur un ticket"},
    {"listic", A::droit, droit_liste_tickets, "Liste des derniers tickets"},
    {"gescais", A::droit, droit_sorties, "Mouvements de Caisse"},
    {"sorticais", A::droit, droit_sorties, "Sorties de caisse"},
    {"ch_utils2", A::droit, droit_utilisateurs, "Gestion des Utilisateurs"},
    {"deta_u", A::droit, droit_utilisateurs, "Autorisation d'un Utilisateur"},
    // The till: settings.
    {"Form16", A::droit, reglages, "Configuration des Monnaies et des taux de TVA"},
    {"config1", A::droit, reglages, "Configuration Générale"},
    {"imporexpor", A::droit, reglages, "Imports / Exports"},
    {"gesress", A::droit, reglages, "Connexion du poste au serveur de Caisse"},
    {"listpr", A::droit, reglages, "Gestion des Postes Réseau"},
    // The first run's pages, as its other pages Form16 and config1 (the door lets the assistant by).
    {"init_00", A::droit, reglages, "Choix du paramétrage de base"},
    {"bienvenu010", A::droit, reglages, "Aide à l'installation de votre logiciel de Caisse"},
    {"init_1001", A::droit, reglages, "Choix des couleurs des zones de saisies"},
    {"bienvenu015", A::droit, reglages, "Format des factures"},
    {"bienvenue16", A::droit, reglages, "Entête pour les tickets et factures"},
    // Screens that ask their right themselves as they load.
    {"menuexp", A::lui_meme, reglages, "Menu expert"},
    {"quarn1", A::lui_meme, reglages, "Parametrage Assisté"},
    // The till: the tools' settings and files.
    {"ccompta", A::outils, droit_outils, "Export des écritures comptables"},
    {"etabons", A::outils, droit_outils, "Etat des Bons et Cartes"},
    {"esthetic", A::outils, droit_outils, "Esthetique de la caisse"},
    {"ggcoul", A::outils, droit_outils, "Gestion des Couleurs"},
    {"ges_touc", A::outils, droit_outils, "Gestion des touches rapides"},
    {"detabout", A::outils, droit_outils, "Gestion des touches rapides"},
    {"form95g", A::outils, droit_outils, "Paramètrage du ticket graphique"},
    {"edimultii", A::outils, droit_outils, "Compteurs de Cartes MultiPass"},
    {"smsann", A::outils, droit_outils, "Gestion des SMS"},
    {"crecado", A::outils, droit_outils, "Bons Graphiques"},
    {"gesetic", A::outils, droit_outils, "Gestion des étiquettes"},
    {"edicbcli", A::outils, droit_outils, "Etiquettes Code-barres Clients"},
    {"edicli", A::outils, droit_outils, "Exportation - Impression - Etiquettes"},
    {"edicb", A::outils, droit_outils, "Edition de Codes Barres sélectionnés"},
    {"deta_zones", A::outils, droit_outils, "Zones de détail"},
    {"bonctypf", A::outils, droit_outils, "Création des Bons / Cartes"},
    {"edibons", A::outils, droit_outils, "Impression des Bons / Cartes"},
    {"anavent", A::outils, droit_outils, "Attribution des Livraisons"},
    {"remch", A::outils, droit_outils, "Les remises de chèques"},
    {"contoool", A::outils, droit_outils, "Exportation d'écritures"},
    {"contoool_jour", A::outils, droit_outils, "Exportation d'écritures du jour"},
    {"Form12", A::outils, droit_outils, "Parametrage de l'imprimante ticket"},
    {"redirimp", A::outils, droit_outils, "Redirection d'imprimantes"},
    {"form95", A::outils, droit_outils, "Paramètrage de l'entête des documents A4/B5"},
    {"aide_inst", A::outils, droit_outils, "Aide à l'installation des Périphériques"},
    {"genprogg", A::outils, droit_outils, "Boutons Favoris"},
    {"styyl", A::outils, droit_outils, "Styles de cuisine"},
    {"exptcc", A::outils, droit_outils, "Répartition des touches rapides"},
    {"raprap", A::outils, droit_outils, "Répartition rapide"},
    {"etiqrapid", A::outils, droit_outils, "Impression d'étiquettes articles"},
    {"gesplaq", A::outils, droit_outils, "Gestion des Etiquettes Articles"},
    {"verif_i", A::outils, droit_outils, "Entretien du Logiciel"},
    {"ficateg", A::outils, droit_outils, "Fichier des Catégories"},
    {"edicbchoix", A::outils, droit_outils, "Sélectionnez les articles"},
    {"parame", A::outils, droit_outils, "Parametrage des Tableaux et des Editions"},
    {"ini_tt", A::outils, droit_outils, "Tableaux de suivi personnalisés"},
    {"comfou", A::outils, droit_outils, "Commandes Fournisseurs"},
    {"mmaj", A::outils, droit_outils, "Mises à jour"},
    // The till: lists, reports and viewers, and the choosers and messages.
    {"etacredit", A::consultation, 0, "Contrôle des recrédits de cartes"},
    {"form97", A::consultation, 0, "Message"},
    {"clavv", A::consultation, 0, "Clavier"},
    {"etaprese", A::consultation, 0, "Etat des Présences"},
    {"etabon", A::consultation, 0, "Etat des Abonnements"},
    {"histophotos", A::consultation, 0, "Historique des Photos"},
    {"comptcli", A::consultation, 0, "Compte Client"},
    {"histocli", A::consultation, 0, "Historique client"},
    {"detacartep", A::consultation, 0, "Détail d'une carte"},
    {"ducli", A::consultation, 0, "Dù CLients - Suivi des Crédits"},
    {"pointrapide", A::consultation, 0, "Point rapide sur les Ventes"},
    {"recacon", A::consultation, 0, "Planning des Réservations / Locations"},
    {"recaconrecap", A::consultation, 0, "Planning des Réservations / Locations"},
    {"evenemm", A::consultation, 0, "Evénements"},
    {"edicli2", A::consultation, 0, "Sélection dans le Fichier Adresses"},
    {"edicli3", A::consultation, 0, "Sélection de clients"},
    {"lit_cli", A::consultation, 0, "Liste des Clients"},
    {"menu_aidd", A::consultation, 0, "Aide"},
    {"bible", A::consultation, 0, "Bible"},
    {"ch_mois", A::consultation, 0, "Choix du mois"},
    {"ch_date", A::consultation, 0, "Choix de la date"},
    {"ch_perio", A::consultation, 0, "Choix de la période"},
    {"lisfac14", A::consultation, 0, "Liste des Factures éditées"},
    {"lisfac14_recherche", A::consultation, 0, "Recherche d'une facture"},
    {"form59", A::consultation, 0, "Etat détaillé des Ventes"},
    {"histoart", A::consultation, 0, "Historique d'un article"},
    {"statmm", A::consultation, 0, "Statistiques mensuelles"},
    {"listic2", A::consultation, 0, "Contrôle des tickets"},
    {"monica2", A::consultation, 0, "Moniteur de caisse Détaillé"},
    {"monica4", A::consultation, 0, "Caisses Règlements"},
    {"qzistat", A::consultation, 0, "Affichage Statistiques"},
    {"calcfondcais", A::consultation, 0, "Calcul du fond de caisse"},
    {"form49", A::consultation, 0, "Etat des ventes par Catégories"},
    {"lit_art", A::consultation, 0, "Liste des Articles"},
    {"ch_fam", A::consultation, 0, "Choix de la famille"},
    {"lisar2", A::consultation, 0, "Liste des articles / Prestations"},
    {"crirap", A::consultation, 0, "Choix d'une valeur"},
    {"detamouv", A::consultation, 0, "Récapitulatif des mouvements"},
    {"lit_fou", A::consultation, 0, "Liste des Fournisseurs"},
    {"selfict", A::consultation, 0, "Recherche d'un fichier texte"},
    {"Form6", A::consultation, 0, "Liste des Inventaires"},
    // The till: the steps of a sale (customers, held tickets, orders, tables, services, rentals,
    // quotes, payments, the reports screen whose X and Z ask their rights), and the screens the
    // sales screen opens for any seller (the discounts of the ticket, a stock location chosen in
    // a quick exit, a customer's photo, the data folders, the credit notes' own articles made as
    // it loads).
    {"chremb", A::vente, 0, "Remboursement"},
    {"menufor", A::vente, 0, "Composition forfaitaire"},
    {"attrep", A::vente, 0, "Attente d'un programme"},
    {"rapatt", A::vente, 0, "Liste des Tickets en Attente"},
    {"rapattnn", A::vente, 0, "Liste des Tickets en Attente"},
    {"multuuu", A::vente, 0, "Vendeurs"},
    {"multipas", A::vente, 0, "MultiPass"},
    {"locadetail", A::vente, 0, "Fiche de location"},
    {"prestati", A::vente, 0, "Prestations à Faire"},
    {"devismenu", A::vente, 0, "Gestion des Devis"},
    {"devis01", A::vente, 0, "Gestion des Devis"},
    {"pressing", A::vente, 0, "Pressing"},
    {"fichinfo", A::vente, 0, "Informations du jour"},
    {"sepatic", A::vente, 0, "Séparation de règlements sur Ticket"},
    {"commad", A::vente, 0, "Commandes en cours"},
    {"ch_numtab", A::vente, 0, "Saisie du N° de table et du nombre de couverts"},
    {"plant", A::vente, 0, "Plan de Tables"},
    {"plaat", A::vente, 0, "Planning des Prestations"},
    {"edit_com", A::vente, 0, "Modification de commande"},
    {"cclicom", A::vente, 0, "Client de la commande"},
    {"cclipres", A::vente, 0, "Confirmation de dépôt"},
    {"minimess", A::vente, 0, "Message client"},
    {"ccli", A::vente, 0, "Fiche Client"},
    {"sel_typr", A::vente, 0, "Modes de règlement"},
    {"paradi", A::vente, 0, "Listes"},
    {"fienfant", A::vente, 0, "Données en listes"},
    {"locationn", A::vente, 0, "Gestion des Locations"},
    {"comman_enc", A::vente, 0, "Commandes en cours"},
    {"quarnsi", A::vente, 0, "Saisie"},
    {"ptscado", A::vente, 0, "Points cadeaux"},
    {"fidepot", A::vente, 0, "Dépôts"},
    {"depocli", A::vente, 0, "Dépôts client"},
    {"chmodar", A::vente, 0, "Choix du mode"},
    {"surtick", A::vente, 0, "Editions de Caisse"},
    {"reindex", A::vente, 0, "Reconstruction de l'index"},
    {"change_typ", A::vente, 0, "Type de fiche"},
    {"ch_arti", A::vente, 0, "Créer une nouvelle fiche article / Prestation"},
    {"ch_utils", A::vente, 0, "Choix de l'opérateur"},
    {"ticketr", A::vente, 0, "Gestion des Avoirs / trop percu"},
    {"lisdoss", A::vente, 0, "Liste des Dossiers"},
    {"Form11", A::vente, 0, "Gestion des Remises"},
    {"ins_logo", A::vente, 0, "Logo"},
    {"multiss", A::vente, 0, "Parametrage multi-stocks"},
    // The settings program: its settings, as its hub asks right 13.
    {"quarn8", A::droit, reglages, "Outils d'imports / Exports"},
    {"casstech", A::droit, reglages, "Réglages techniques"},
    {"uti001", A::droit, reglages, "Importation de fichier PrestaShop ou compatibles"},
    {"Form15", A::droit, reglages, "Importation d'articles"},
    {"Form25", A::droit, reglages, "Importation de clients"},
    {"multitari", A::droit, reglages, "Gestion des Tarifs multiples"},
    {"modmulti", A::droit, droit_articles, "Modification Multi-Tarifs / Préparation des Soldes"},
    {"purgart1", A::droit, droit_suppression, "Purge des Articles"},
    {"remplacebout", A::droit, reglages, "Remplacement des boutons"},
    {"techni01", A::droit, reglages, "Images des boutons"},
    {"quarn2", A::droit, reglages, "Comptes Clients, Crédits"},
    {"quarn3", A::droit, reglages, "Affichage et fonctionnement de la caisse"},
    {"quarn4", A::droit, reglages, "Tickets"},
    {"quarn5", A::droit, reglages, "Touches et claviers"},
    {"quarn7", A::droit, reglages, "Options des tickets"},
    {"quarn21", A::droit, reglages, "Gestion des Utilisateurs"},
    {"quarn41", A::droit, reglages, "Factures"},
    {"quarn48", A::droit, reglages, "Edition des 'X' et 'Z'"},
    {"quarn55", A::droit, reglages, "Articles Stocks"},
    {"quarn211", A::droit, reglages, "Tickets de préparation"},
    {"quarn6", A::droit, reglages, "Restauration"},
    {"quarnon", A::droit, reglages, "Gestion des sons"},
    {"cre_bible", A::droit, reglages, "Cree Bible"},
    {"parmod", A::droit, reglages, "Options spécifiques"},
    {"paradi100", A::droit, reglages, "Options spécifiques"},
    {"selgabon", A::droit, reglages, "Boutons analytiques"},
    {"paradi_cbar", A::droit, reglages, "Paramètrage Code-Barres"},
    {"cretcpo", A::droit, reglages, "Macros Commandes"},
    {"tc_prog", A::droit, reglages, "Touches de fonction"},
    {"modi_rrr", A::droit, reglages, "Boutons règlements sur la caisse"},
    {"gesplan", A::droit, reglages, "Gestion du plan de la Salle"},
    {"gesplan2", A::droit, reglages, "Gestion du plan de la Salle"},
    {"paradiw", A::droit, reglages, "Parametrage commandes"},
    {"gerefidel", A::droit, reglages, "Gestion de la fidèlité"},
    {"maiill2", A::droit, reglages, "Formulaires / Enveloppes"},
    // The settings program: files of the tools (its inventory asks right 9 at its validation).
    {"CCFOU", A::outils, droit_outils, "Fichier Fournisseurs"},
    {"ggbillet", A::outils, droit_outils, "Impression de Billets ou Autocollants"},
    {"form19", A::outils, droit_outils, "Inventaire"},
    {"menu_invv", A::outils, droit_outils, "Inventaires et valorisation du stock"},
    {"gperso", A::outils, droit_outils, "Planning du personnel"},
    {"gperso2", A::outils, droit_outils, "Planning du personnel"},
    {"stock_expp", A::outils, droit_outils, "Exportation Stock Déporté"},
    // The settings program: statistics and the protected journals, read only.
    {"recacli", A::consultation, 0, "Récapitulatif clients"},
    {"sttmoy", A::consultation, 0, "Panier Moyen"},
    {"budget", A::consultation, 0, "Controle de Budget"},
    {"statcli", A::consultation, 0, "Statistiques Clients"},
    {"visu_ann_cde", A::consultation, 0, "Journal des annulations de commandes"},
    {"form269", A::consultation, 0, "Horaires sur période"},
    {"form9", A::consultation, 0, "Hit Parade des ventes"},
    {"sstat2", A::consultation, 0, "Comparaison du C.A. Annuel"},
    {"conffonc", A::consultation, 0, "Contrôle des procédures"},
    {"gescaisclo", A::consultation, 0, "Historique des Clôtures de caisse"},
    {"conffmmoi", A::consultation, 0, "Historique des Clôtures"},
    {"form149", A::consultation, 0, "Inventaire"},
    {"stclass", A::consultation, 0, "Stocks Classés"},
    {"statjour", A::consultation, 0, "Comparaison du C.A. d'une journée"},
    {"form69", A::consultation, 0, "Récapitulatif des Livraisons"},
    {"formbi49", A::consultation, 0, "Contrôle de la Billetterie"},
    {"statvend", A::consultation, 0, "Vendeurs / Période"},
};

constexpr DroitEcran table_annexes[] = {
    // The printer tool qzi_serie, started from the toolbox, and the backup tolv02, started by the
    // sales screen after right 11: neither program has a user of its own, their lines say what
    // their starter asked.
    {"menuimp", A::outils, droit_outils, "Imprimantes"},
    {"Form1", A::outils, droit_outils, "Réglage d'un périphérique"},
    {"Form2", A::outils, droit_outils, "Réglage d'un périphérique"},
    {"selimp1", A::outils, droit_outils, "Choix de l'imprimante"},
    {"selimp4", A::outils, droit_outils, "Choix de l'imprimante"},
    {"Param_serie", A::outils, droit_outils, "Paramètres du port série"},
    {"Param_seriel", A::outils, droit_outils, "Paramètres du port série"},
    {"tirrro", A::outils, droit_outils, "Tiroir-caisse"},
    {"etiqqq", A::outils, droit_outils, "Etiquettes"},
    {"qzi_sei2", A::outils, droit_outils, "Test de l'imprimante"},
    {"qzizipf1", A::droit, droit_sauvegarde, "Sauvegarde"},
    {"qzizipf2", A::droit, droit_sauvegarde, "Sauvegarde"},
    {"erreur_zip", A::consultation, 0, "Erreur de sauvegarde"},
    {"form97", A::consultation, 0, "Message"},
    // The companions' windows (the closure archive, the display set-up, the link, the messages).
    {"Forme", A::outils, droit_outils, "Jepster"},
    {"mini_97", A::consultation, 0, "Message"},
};

}  // namespace

std::span<const DroitEcran> table(Programmes p) {
  if (p == Programmes::annexes) return table_annexes;
  return table_droits;
}

std::optional<DroitEcran> ligne(std::string_view ecran, Programmes p) {
  for (const DroitEcran& d : table(p))
    if (d.ecran == ecran) return d;
  return std::nullopt;
}

int droit(std::string_view ecran) {
  const std::optional<DroitEcran> d = ligne(ecran);
  if (!d) return 0;
  switch (d->acces) {
    case A::droit:
    case A::outils:
      return d->droit;
    case A::lui_meme:
    case A::consultation:
    case A::vente:
      break;
  }
  return 0;
}

bool entree_autorisee(ui::Form& ecran) {
  const int n = droit(ecran.name());
  // No user is known before the parameter file is open; the first run's assistant sets the shop
  // up before any user is chosen.
  if (n == 0 || !CAIS_INI::parametres_ouverts() || g.assistant_en_cours == -1) return true;
  return CAISSE::autorise(n, std::string(ligne(ecran.name())->module));
}

void installe() { ui::set_entry_check(entree_autorisee); }

}  // namespace droits_ecrans
