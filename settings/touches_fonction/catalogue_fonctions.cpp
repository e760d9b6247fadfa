/*
 * Turns a constant table of till commands into fixed-column text rows, and cuts a chosen row back
 * to the part that gets stored. The table is formatted once, on the first request, and later
 * callers share the same vector. Each row is the text of ligne_commande followed directly by its
 * icon tail, so the first "|" marks where the command ends and the proposed icons begin.
 * parametres_touche finds the fields of such a row by column number, not by separator, so a change
 * of width or order in that text has to be made there too.
 */
#include "settings/touches_fonction/catalogue_fonctions.h"

#include <array>

#include "common/base/text.h"
#include "common/framework/ligne_commande.h"

namespace touches_fonction {

namespace {

// One command before formatting. The first six members are handed to ligne_commande in this same
// order, while the seventh is appended to the finished text. All of them point to string literals,
// so nothing here is owned or freed.
struct FonctionCatalogue {
  const char* icone;
  // genprogg reads the label back from columns 5 to 24, so 20 characters is the useful maximum.
  const char* libelle;
  // Holds the whole shortcut when it is a single key ("F10", with touche_2 empty), or the modifier
  // when there are two parts ("Alt+" here and "F4" in touche_2).
  const char* touche;
  const char* touche_2;
  // The identity of the command: labels and icons repeat between rows ("Remise" and "Sortie Stock"
  // each appear twice), the codes do not. It is read back from 12 columns and compared exactly, so
  // the two blanks inside "/REMGEN  /" are part of the code.
  const char* code;
  const char* aide;
  // Starts and ends with "|" and gives each icon exactly three digits, because the reader advances
  // four characters at a time. With icon "144" and the tail "|162|155|", genprogg builds
  // "144|162|155|" and offers 144, 162 and 155, the row's own icon first.
  const char* proposes;  // the tail, "" when the function proposes no other icon
};

// The size must follow the number of rows. One row too many does not compile, but one too few
// compiles and leaves an entry of null pointers, which the formatting below would then read as
// text. The order here is the order of the returned vector.
constexpr std::array<FonctionCatalogue, 70> kCatalogueFonctions = {{
    {"096", "Facture", "F10", "", "/NVDEMFAC/", "Demande de facture", ""},
    {"046", "Articles", "Alt+", "F4", "/NVLSFACT/", "Liste des Articles", ""},
    {"097", "Menu Articles", "Ctrl+", "F8", "/NVMEARTI/", "Menu Articles Articles", ""},
    {"165", "Modif.Articles", "", "", "/ARTILIST/", "Articles en liste", ""},
    {"144", "Plan de Table", "", "", "/APLPLAPP/", "Plan de table", "|162|155|"},
    {"098", "Edition X/Z", "Alt+", "F2", "/NVEDIXZZ/", "Edition X / Z", ""},
    {"099", "Dernier Ticket", "F12", "", "/NVDERTIC/", "Reimprime dernier Ticket", ""},
    {"063", "Ticket Provisoire", "", "", "/TICPRROV/", "Ticket Provisoire Restauration", "|000|"},
    {"100", "Crédit Client", "F5", "", "/NVCLICRE/", "Met un ticket en crédit", ""},
    {"102", "Règle.Crédit", "F6", "", "/NVCLIREG/", "Règlement d'un crédit", ""},
    {"103", "Clients", "Alt+", "F5", "/NVACLIEN/", "Accés fiche clients", ""},
    {"049", "Outils", "Alt+", "F9", "/NVOUTILS/", "Accés aux outils", ""},
    {"065", "Commentaires", "Ctrl+", "F3", "/NVCOMMNN/", "Saisie commentaire", ""},
    {"041", "Agenda", "Ctrl+", "F12", "/NVAGENDA/", "Agenda", ""},
    {"104", "Sauvegarde", "Ctrl+", "S", "/NVSAUVEG/", "Sauvegarde", ""},
    {"045", "Edition Caisse", "F11", "", "/NVEDICAI/", "Editions de caisse", ""},
    {"106", "Ouvrir tiroir", "Ctrl+", "F7", "/NVOUVTIR/", "Ouverture Tiroir", ""},
    {"107", "Utilisateurs", "Alt+", "F12", "/NVCHUTIL/", "Changement d'utilisateur", "|116|119|"},
    {"119", "Choix Utilis.", "", "", "/CHGUTILA/", "Changement d'utilisateur", "|116|070|"},
    {"168", "Ticket OUI/NON", "", "", "/CHTICONN/", "Impression du ticket oui ou non", "|045|099|"},
    {"047", "Aide en Ligne", "", "", "/NVAIDLIG/", "Aide en ligne", ""},
    {"083", "Remise", "F7", "", "/NVREEMIS/", "Remises et Cadeaux", ""},
    {"105", "Liste Tickets", "Ctrl+", "F4", "/NVLISTIK/", "Liste des Tickets", ""},
    // No key of its own: Ctrl+F4 is "Liste Tickets"'s.
    {"099", "Imprime Ticket", "", "", "/NIMPTIKC/", "Imprime le ticket en cours", "|105|045|"},
    {"089", "Alerte Stocks", "", "", "/ALERSTO/", "Articles en rupture de stock", "|072|046|069|"},
    {"185", "Entrée Stock", "", "", "/STO-ENT/", "Entrée en stock", "|072|046|069|"},
    {"186", "Sortie Stock", "", "", "/STO-SOR/", "Sortie de stock", "|072|046|069|"},
    {"046", "Sortie Stock", "", "", "/STO-SRR/", "Sortie de stock rapide", "|072|046|069|"},
    {"097", "Récep.Articles", "", "", "/STO-ERR/", "Réception d'articles", "|072|046|069|"},
    {"066", "Sortie caisse", "Alt+", "F7", "/SCAIS/", "Effectuer une sortie de caisse", "|086|"},
    {"014", "Etat détaillé", "", "", "/ETADT/", "Etat détaillé des ventes", "|134|021|"},
    {"003", "Etat Rapide", "", "", "/ETARA/", "Etat rapide des ventes", "|076|071|"},
    {"070", "CA Vendeurs", "", "", "/CAVEN/", "C.A. par vendeurs", "|055|"},
    {"071", "CA Période", "", "", "/CACOMP/", "Comparaison de C.A.", "|022|023|003|041|"},
    {"072", "Dépôt Ventes", "", "", "=ACCDEP74/", "Dépot ventes", ""},
    {"069", "Info Articles", "", "", "/INFOAA/", "Infos sur un article", "|053|046|"},
    {"021", "Module Devis", "", "", "/ADEVIS/", "Devis", "|041|134|"},
    {"074", "Stats Perso", "", "", "/STATPROG/", "Statistiques programmables", "|071|073|023|134|"},
    {"075", "Stats Horaires", "", "", "/STATHORR/", "Statistiques horaires", "|071|073|023|134|"},
    {"093", "Remise CHQ", "", "", "/RRMISC/", "Remise de chèques", "|008|011|"},
    {"181", "Evenements", "", "", "/EVENEMNN/", "Gestion d'evenements (Visites, Degustation,...)",
     "|044|184|179|180|103|"},
    {"187", "Abonnements", "", "", "/ETABONMM/", "Etat des abonnements", "|154|090|080|"},
    {"035", "En Attente", "Alt+", "F10", "/ATTMISE/", "Mise en attente du ticket", "|075|075|"},
    {"134", "Récup Attente", "Alt+", "F11", "/ATTRECP/", "Récupère ticke en attente", "|081|048|"},
    {"182", "Annul.Cuisine", "", "", "/ANUCIOSS/", "Annulation en cuisine", "|168|129|"},
    {"056", "Planning Loca", "", "", "/LOCAPLAN/", "Planning des locations", ""},
    {"042", "Carnet Loca", "", "", "/LOCACARN/", "Carnet des locations", ""},
    {"041", "Réserver Loca", "", "", "/LOCARESE/", "Réservation de location", ""},
    {"209", "Ephéméride", "", "", "/EPHEMERI/", "Informations du jour", "|085|041|"},
    {"054", "Remise", "", "", "/REMGEN  /", "Touche Remise générale, ou article Offert", "|083|079|084|085|068|"},
    {"079", "Tarif:", "", "", "/MODITARR/", "Changement de code Tarif", "|083|079|084|085|024|"},
    {"090", "Cde Fournisseur", "", "", "/CDFOURNN/", "Commandes fournisseurs", "|091|011|003|033|"},
    {"091", "Redevances", "", "", "/REDEVAA/", "Redevances et commissions", "|090|070|003|"},
    {"114", "Modif.Règl", "", "", "/APMRDDD/", "Modification du règlement d'un ticket", "|191|198|"},
    {"077", "Rech Facture", "", "", "/RECHFFA/", "Recherche d'une facture", "|053|"},
    {"080", "Liste Factures", "", "", "/LISTFFA/", "Liste des factures", "|087|"},
    {"081", "Rech Client", "", "", "/RECHCLI/", "Recherche d'un client", "|053|"},
    {"082", "Annule Client", "", "", "/ANNUCLI/", "Retire le client du ticket", "|068|"},
    {"040", "Critère Artic", "", "", "/CCRITRA/", "Articles par critères", "|069|046|"},
    {"174", "Monit.Caisse", "", "", "/TMONIT1/", "Moniteur des caisses", "|173|"},
    {"173", "Monit.Détail", "", "", "/TMONIT2/", "Moniteur détaillé des caisses", "|174|"},
    {"029", "Export Ecritures", "", "", "/EXPECCC/", "Export des écritures", "|003|"},
    {"022", "Export journée", "", "", "/EXPECJJ/", "Export des écritures du jour", "|003|023|"},
    {"003", "Export Compta", "", "", "/EXPECOM/", "Export comptable", "|029|"},
    {"016", "SAV > Bureau", "", "", "/SVCLEAU/", "Service après-vente vers le bureau", "|058|090|111|076|"},
    {"060", "Couleurs Perso", "", "", "/COULPPP/", "Couleurs de la caisse", ""},
    {"092", "Réglages", "", "", "/REGOOUT/", "Réglages de la caisse", "|088|010|134|089|057|"},
    {"010", "Prog Touches", "", "", "/PROTCH/", "Programmation des touches de fonctions", "|088|"},
    {"092", "Text Progr.", "", "", "/TXTPPRG/", "Text programmé", "|050|"},
    {"157", "Assistance", "", "", "/TEAMVIE/", "Assistance à distance", "|103|"},
}};

}  // namespace

// The function-local static is filled by the lambda on the first call and is not changed
// afterwards, so the returned reference stays valid and callers may keep it. A caller that wants
// to adjust a row has to work on its own copy.
const std::vector<std::string>& catalogue_fonctions() {
  static const std::vector<std::string> lignes = [] {
    std::vector<std::string> v;
    for (const FonctionCatalogue& f : kCatalogueFonctions)
      v.push_back(ligne_commande{f.icone, f.libelle, f.touche, f.touche_2, f.code, f.aide}.texte() + f.proposes);
    return v;
  }();
  return lignes;
}

// Works on a catalogue row as well as on one whose tail is already gone, as genprogg leaves it. A
// row shorter than the limit comes back at its own length, without padding.
std::string ligne_placee(std::string_view ligne) {
  // Positions count from 1, and 0 means that no "|" was found. The bar itself is excluded by
  // taking barre - 1 characters: with the bar in column 90, columns 1 to 89 remain.
  const int barre = txt::instr(ligne, "|");
  // The tail goes first and the length limit applies to what is left, so no part of the icon list
  // can end up in the stored row, even when the command text is short.
  return txt::left(barre > 0 ? txt::left(ligne, barre - 1) : std::string(ligne), longueur_ligne);
}

}  // namespace touches_fonction
