/*
 * Describes the toolbox's menu as tables and answers the questions the form asks of them: which
 * entries to show, whether one can run, and what a favourite's tag or a module code stands for.
 * One fixed table is the base: entrees filters it and adds the registered screens, while
 * entree_favori looks up tags in it so that a favourite runs just like its menu entry. Module
 * codes have a table of their own. The last functions work out the next month or year to close
 * from stored texts, and compare its last day with the last Z. They report an undeterminable
 * period as an empty string and leave messages to the caller.
 */
#include "till/toolbox/menu_outils.h"

#include <algorithm>

#include "common/base/dates.h"
#include "common/base/text.h"
#include "common/stores/m_switchi.h"
#include "common/users/utilisateurs.h"

namespace menu_outils {

namespace {

using G = GroupeMenu;
using O = Operation;

// The fixed entries: caption, group, registered screen, operation, request mode.
const std::vector<Entree>& fixes() {
  // After the request mode come the work text handed to the screen, the settings program's
  // request, and for the "4724" rows one more text that tells them apart. Row order matters twice:
  // it is the order of the buttons within a group, and a lookup by screen name stops at the first
  // row. The plain "form29" list must therefore stay above the "#ALERTART#" and "#TABTAR#" rows,
  // and "comfou" with mode 0 above the one with 5656.
  static const std::vector<Entree> e = {
      {"Liste des derniers tickets", G::ventes_journaux, "listic"},
      {"Liste des Factures éditées", G::ventes_journaux, "lisfac14"},
      {"Point sur les Ventes", G::ventes_journaux, "pointrapide"},
      {"Etat des ventes en Global", G::ventes_journaux, "form59"},
      {"Mouvements de Caisse", G::ventes_journaux, "gescais", O::mouvements_caisse},
      {"Les remises de chèques", G::ventes_journaux, "remch"},
      {"Impressions en Attente", G::ventes_journaux, "", O::impressions_attente},
      {"Exportation d'écritures", G::ventes_journaux, "contoool", O::export_ecritures},
      {"Export Compta", G::ventes_journaux, "ccompta"},
      {"Journal des annulations de commandes", G::ventes_journaux, "", O::parametrage, 0, "", "2356"},
      {"Contrôle des procédures", G::ventes_journaux, "", O::parametrage, 0, "", "4724", ""},
      {"Articles sur Tickets", G::ventes_journaux, "", O::parametrage, 0, "", "4724", "F2"},
      {"Articles sur commandes", G::ventes_journaux, "", O::parametrage, 0, "", "4724", "F1"},
      {"Création-Modifications Articles/Prestations", G::articles_stock, "Form5", O::fiche_articles},
      {"Saisie rapide d'articles ou de Prestations", G::articles_stock, "sairapart", O::saisie_rapide},
      {"Liste des articles (Modification/Export/Impression)", G::articles_stock, "form29", O::liste_articles},
      {"Analyse des Manquants (Rupture)", G::articles_stock, "form29", O::ecran, 0, "#ALERTART#"},
      {"Modification rapide des tarifs", G::articles_stock, "form29", O::ecran, 0, "#TABTAR#"},
      {"Liste des articles / Prestations", G::articles_stock, "lisar2"},
      {"Imports / Exports", G::articles_stock, "imporexpor", O::imports_exports},
      {"Commandes Fournisseurs", G::articles_stock, "comfou", O::mode_appel, 0},
      {"Fichier Fournisseurs", G::articles_stock, "", O::parametrage, 0, "", "4919"},
      {"Redevances et Commisions", G::articles_stock, "comfou", O::mode_appel, 5656},
      {"Fichier des catégories", G::articles_stock, "ficateg", O::mode_appel, 0},
      {"Catégories sur période", G::articles_stock, "ficateg", O::mode_appel, 9998},
      {"Génération automatique d'articles standards", G::articles_stock, "saiassist"},
      {"Impression de Billets ou Autocollants", G::articles_stock, "", O::parametrage, 0, "", "49"},
      {"Gestion des Tarifs multiples", G::articles_stock, "", O::parametrage, 0, "", "4928"},
      {"Modification Multi-Tarifs / Préparation des Soldes", G::articles_stock, "", O::parametrage, 0, "", "6321"},
      {"Zones de détail", G::articles_stock, "styyl", O::styles, 0},
      {"Détail complément Articles", G::articles_stock, "styyl", O::styles, 0},
      {"Parametrage multi-stocks", G::articles_stock, "multiss", O::reglage_multistock},
      {"Inventaires et valorisation du stock", G::articles_stock, "", O::parametrage, 0, "", "8111"},
      {"Stocks Classés", G::articles_stock, "", O::parametrage, 0, "", "4925"},
      {"Exportation Stock Déporté", G::articles_stock, "", O::parametrage, 0, "", "4929"},
      {"Module SMS (Anniversaires / Pubs)", G::clients, "smsann"},
      {"Dù CLients - Suivi des Crédits", G::clients, "", O::parametrage, 0, "", "4911"},
      {"Bordereau de Prestation", G::clients, "prestati", O::bordereau},
      {"Etiquettes Code-barres Clients", G::clients, "edicbcli"},
      {"Gestion de la fidèlité", G::clients, "", O::parametrage, 0, "", "256"},
      {"Impression de cartes MultiPass", G::bons_cartes, "edimultii"},
      {"Génération de codes Barres Bons et cartes", G::bons_cartes, "", O::parametrage, 0, "", "51472"},
      {"Analyse horaire / Moyenne", G::rapports_statistiques, "qzistat", O::graphique, 4589},
      {"Répartition des Ventes", G::rapports_statistiques, "qzistat", O::graphique, 4590},
      {"Par jour de la semaine", G::rapports_statistiques, "qzistat", O::graphique, 25451},
      {"Par jour du mois", G::rapports_statistiques, "qzistat", O::graphique, 25452},
      {"Par mois", G::rapports_statistiques, "qzistat", O::graphique, 25453},
      {"Par Mois / Famille", G::rapports_statistiques, "qzistat", O::graphique_famille, 25453},
      {"Statistiques Mensuelles Programmables", G::rapports_statistiques, "statmm"},
      {"Contrôle Détaillé", G::rapports_statistiques, "listic2", O::mode_appel, 9999},
      {"Contrôle Regroupé", G::rapports_statistiques, "listic2", O::mode_appel, 9998},
      {"Horaires sur période", G::rapports_statistiques, "", O::parametrage, 0, "", "4923"},
      {"Hit Parade des ventes", G::rapports_statistiques, "", O::parametrage, 0, "", "4924"},
      {"Comparaison du C.A. Annuel", G::rapports_statistiques, "", O::parametrage, 0, "", "4918"},
      {"Panier Moyen", G::rapports_statistiques, "", O::parametrage, 0, "", "3169"},
      {"Controle de Budget", G::rapports_statistiques, "", O::parametrage, 0, "", "4913"},
      {"Statistiques Clients", G::rapports_statistiques, "", O::parametrage, 0, "", "4916"},
      {"Statistiques par code postal / Pays", G::rapports_statistiques, "", O::parametrage, 0, "", "4917"},
      {"Comparaison du C.A. d'une journée", G::rapports_statistiques, "", O::parametrage, 0, "", "62114"},
      {"Vendeurs / Période", G::rapports_statistiques, "", O::parametrage, 0, "", "4915"},
      {"Récapitulatif des Livraisons", G::rapports_statistiques, "", O::parametrage, 0, "", "4926"},
      {"Contrôle de la Billetterie", G::rapports_statistiques, "", O::parametrage, 0, "", "3258"},
      {"Clôturer un mois", G::clotures, "", O::cloture_mois},
      {"Clôturer une année", G::clotures, "", O::cloture_annee},
      {"Historique des Clôtures de caisse", G::clotures, "", O::parametrage, 0, "", "5954"},
      {"Historique des Clôtures Mensuelles", G::clotures, "", O::parametrage, 0, "", "5444"},
      {"Historique des Clôtures Annuelles", G::clotures, "", O::parametrage, 0, "", "5445"},
      {"Configuration des Monnaies et des taux de TVA", G::configuration, "Form16"},
      {"Configuration Générale", G::configuration, "config1"},
      {"Parametrage Assisté", G::configuration, "quarn1"},
      {"Paramètrage Code-Barres", G::configuration, "", O::parametrage, 0, "", "4914"},
      {"Macros Commandes", G::configuration, "", O::parametrage, 0, "", "4912"},
      {"Planning du personnel", G::configuration, "", O::parametrage, 0, "", "5928"},
      {"Modules accessibles de la caisse", G::configuration, "", O::programmation_touches},
      {"Boutons règlements sur la caisse", G::configuration, "", O::parametrage, 0, "", "2259"},
      {"Formulaires / Enveloppes", G::configuration, "", O::parametrage, 0, "", "10"},
      {"Gestion du plan de la Salle", G::configuration, "", O::parametrage, 0, "", "211"},
      {"Parametrage commandes", G::configuration, "", O::parametrage, 0, "", "2256"},
      {"Esthetique de la caisse", G::configuration, "esthetic"},
      {"Parametrage Entête", G::configuration, "form95g"},
      {"Mises à jour / Dernières Modifications", G::configuration, "mmaj", O::mises_a_jour},
      {"Vérification des Fichiers", G::maintenance, "verif_i"},
      {"Menu expert", G::maintenance, "menuexp", O::menu_expert},
      {"Réparation de la dernière ligne du journal", G::maintenance, "", O::reparation_journal},
      {"Exportation des ecritures de test avant purge", G::maintenance, "paradi", O::mode_appel, 11166},
      {"Archives des Dossiers", G::maintenance, "", O::archives},
      {"Régénération des favoris standards", G::maintenance, "", O::regeneration_favoris},
  };
  return e;
}

// Returns the first row with this screen, as a pointer into the static table, so it stays valid
// for the whole run. The name must not be empty: many rows have no screen, and the first of them
// would match.
const Entree* fixe_nommant(const std::string& ecran) {
  for (const Entree& e : fixes())
    if (e.ecran == ecran) return &e;
  return nullptr;
}

}  // namespace

// There is no default case, so a compiler that checks switches can point out a new group that has
// no caption. The group aucun gives an empty text.
std::string libelle_groupe(GroupeMenu g) {
  switch (g) {
    case G::ventes_journaux: return "Ventes et journaux";
    case G::articles_stock: return "Articles et stock";
    case G::clients: return "Clients";
    case G::bons_cartes: return "Bons et cartes";
    case G::rapports_statistiques: return "Rapports et statistiques";
    case G::clotures: return "Clôtures";
    case G::configuration: return "Configuration";
    case G::maintenance: return "Maintenance";
    case G::aucun: break;
  }
  return "";
}

// Builds the list afresh at each call: the fixed rows that suit this till, then the registered
// screens, then a sort by group.
std::vector<Entree> entrees(int num_poste, std::string_view style) {
  std::vector<Entree> r;
  // The invoice options can leave the lists of invoices out of the menu.
  const bool sans_factures = m_switchi::lit_switch(switch_sans_factures) != 0;
  // The test is on the beginning of the name, so it also covers longer names such as
  // "lisfac14_recherche".
  const auto liste_factures = [](const std::string& ecran) { return txt::starts_with(ecran, "lisfac14"); };
  for (const Entree& e : fixes()) {
    // The file check is offered on till number 0 only.
    if (e.ecran == "verif_i" && num_poste != 0) continue;
    // The standard article generator needs a style; a blank one, even made of spaces, removes the
    // entry.
    if (e.ecran == "saiassist" && txt::trim(style).empty()) continue;
    if (sans_factures && liste_factures(e.ecran)) continue;
    r.push_back(e);
  }
  // A registered screen is added only when no fixed row names it, which avoids showing it twice.
  // The test is made against the whole fixed table and not against r, so an entry filtered out
  // above, such as "verif_i" on till 2, does not come back through its registration.
  for (const CAISSE::EntreeMenu& m : CAISSE::ecrans_du_menu())
    if (!fixe_nommant(m.nom) && !(sans_factures && liste_factures(m.nom))) r.push_back({m.libelle, m.groupe, m.nom});
  // Each group's entries together, the groups in the menu's order, each group's order kept.
  auto rang = [](GroupeMenu g) { return std::find(std::begin(groupes), std::end(groupes), g) - std::begin(groupes); };
  // The sort must be stable: within a group, the fixed rows keep their table order and the
  // registered screens follow them. A group absent from groupes gets the end position as its rank
  // and so goes last.
  std::stable_sort(r.begin(), r.end(), [&](const Entree& a, const Entree& b) { return rang(a.groupe) < rang(b.groupe); });
  return r;
}

// Tells whether the entry has something to run here. The operations listed first do not depend on
// a registered screen; the others need theirs.
bool disponible(const Entree& e) {
  switch (e.operation) {
    case O::cloture_mois:
    case O::cloture_annee:
    case O::archives:
    case O::regeneration_favoris:
    case O::impressions_attente:
    case O::reparation_journal:
    case O::programmation_touches:
    case O::parametrage:
      // For a settings request, true means only that it can be sent. Whether the settings program
      // starts is known when the entry is run.
      return true;
    case O::mouvements_caisse:
      // This operation and graphique_famille each need a second screen besides their own, so both
      // must be registered before the entry is enabled.
      return CAISSE::ecran_enregistre("sel_typr") && CAISSE::ecran_enregistre(e.ecran);
    case O::graphique_famille:
      return CAISSE::ecran_enregistre("ch_fam") && CAISSE::ecran_enregistre(e.ecran);
    default:
      return CAISSE::ecran_enregistre(e.ecran);
  }
}

int droit_entree(const Entree& e) {
  // The screens' own rights are asked at their door (droits_ecrans); these entries show none.
  if (e.operation == O::mouvements_caisse) return 2;
  if (e.ecran == "quarn1") return utilisateurs::droit_reglages;
  return 0;
}

// Turns a favourite's tag into an entry by trying three tables in turn: settings requests, work
// texts, then screens. For example "#PANIER#" gives request "3169", whose fixed row is "Panier
// Moyen". Returning the full row keeps its operation, mode and texts.
Entree entree_favori(std::string_view tag) {
  static const std::pair<std::string_view, std::string_view> ecrans[] = {
      {"#CREART#", "Form5"}, {"#LISART#", "form29"},  {"#POINTR#", "pointrapide"},
      {"#DETAIL#", "form59"}, {"#COULEU#", "esthetic"}, {"#REGLAG#", "config1"},
      {"#LISCLI#", "edicli"}, {"#PERIPH#", "aide_inst"}, {"#FACTUR#", "lisfac14"}, {"#IMPEXP#", "imporexpor"},
      {"#CALCAI#", "calcfondcais"}, {"#SURTIC#", "surtick"}, {"#COMFOU#", "comfou"}, {"#ENTSTO#", "entsto"},
      {"#EXPCPT#", "ccompta"}, {"#APERSO#", "statmm"},
  };
  // Favourites served by the settings program: the fixed entry of the same request.
  static const std::pair<std::string_view, std::string_view> demandes[] = {
      {"#PANIER#", "3169"}, {"#BUDGET#", "4913"}, {"#COMPAR#", "4918"}, {"#HITPAR#", "4924"},
      {"#FOURNI#", "4919"}, {"#FOURNIS#", "4919"}, {"#MNSTIN#", "8111"},
  };
  // Favourites served by a fixed entry that hands its screen a work text.
  static const std::pair<std::string_view, std::string_view> textes[] = {
      {"#MANQUA#", "#ALERTART#"},
  };
  // A request that no fixed row carries does not end the search; the tag goes on to the next
  // tables.
  for (const auto& [t, demande] : demandes)
    if (t == tag)
      for (const Entree& e : fixes())
        if (e.parametrage == demande) return e;
  // The work text is needed here because several rows share "form29": a lookup by screen would
  // return the plain article list instead of the shortage analysis.
  for (const auto& [t, texte] : textes)
    if (t == tag)
      for (const Entree& e : fixes())
        if (e.texte_travail == texte) return e;
  for (const auto& [t, ecran] : ecrans)
    if (t == tag) {
      // The fixed row brings its operation along: "#CREART#" finds "Form5" with fiche_articles,
      // not a bare opening of the screen.
      if (const Entree* e = fixe_nommant(std::string(ecran))) return *e;
      // A screen registered by its own folder rather than listed among the fixed entries.
      return {std::string(tag), G::aucun, std::string(ecran)};
    }
  // An unknown tag still gives an entry, with the tag as caption and no screen, so callers have no
  // null to handle.
  return {std::string(tag), G::aucun, ""};
}

// Each row names only the fields it needs and the others keep the defaults of Code. Designated
// initialisers must follow the order in which the fields are declared, so a field moved in the
// struct means reordering the rows here.
const std::vector<Code>& codes() {
  static const std::vector<Code> c = {
      {.code = "/MODIF/", .ecran = "listic", .preparation = Preparation::jour_particulier},
      {.code = "/ETADT/", .ecran = "form59", .titre_dialogue = "#AUTOJOUR#"},
      {.code = "/ETARA/", .ecran = "pointrapide"},
      {.code = "/CAVEN/", .parametrage = "4915"},
      {.code = "/PROTCH/", .parametrage = "6061", .operation = O::programmation_touches},
      {.code = "/CACOMP/", .parametrage = "4918"},
      {.code = "/STAPROG/", .ecran = "statmm"},
      {.code = "/STATHORR/", .ecran = "qzistat", .operation = O::graphique, .mode = 4589},
      {.code = "/RECHFFA/", .ecran = "lisfac14_recherche", .preparation = Preparation::nom_client},
      {.code = "/LISTFFA/", .ecran = "lisfac14"},
      {.code = "/ACCART/", .ecran = "Form5", .operation = O::fiche_articles},
      {.code = "/CREARAPP/", .ecran = "sairapart", .operation = O::saisie_rapide},
      {.code = "/ARTILIST/", .ecran = "form29"},
      {.code = "/COULPPP/", .ecran = "esthetic"},
      {.code = "/ALERSTO/", .ecran = "form29", .texte_travail = "#ALERTART#"},
      {.code = "/CDFOURNN/", .ecran = "comfou", .operation = O::mode_appel, .mode = 0},
      {.code = "/REDEVAA/", .ecran = "comfou", .operation = O::mode_appel, .mode = 5656},
      {.code = "/RRMISC/", .ecran = "remch"},
      {.code = "/EXPECCC/", .ecran = "contoool", .titre_dialogue = "Export_ecritures.txt",
       .preparation = Preparation::confirmation_export},
      {.code = "/EXPECJJ/", .ecran = "contoool_jour", .titre_dialogue = "Export_ecritures.txt"},
      {.code = "/EXPECOM/", .ecran = "ccompta"},
  };
  return c;
}

// The match is exact, slashes and capitals included. An unknown code gives null, which the caller
// must test; a found one points into the static table and stays valid.
const Code* cherche_code(std::string_view code) {
  for (const Code& c : codes())
    if (c.code == code) return &c;
  return nullptr;
}

// Gives the month to close as "mm-yyyy", or an empty text. With a "#V#" marker the first text
// holds the last closed month, and the answer is the one after it: "#V#03-2024" gives "04-2024".
// Without the marker nothing has been closed yet, and the month found in the second text is itself
// the answer.
std::string mois_a_cloturer(std::string_view p2373, std::string_view p2371) {
  int mois = 0, annee = 0;
  if (txt::starts_with(p2373, "#V#")) {
    // Positions count from 1: the marker fills 1 to 3, the month 4 and 5, a separator 6, the year
    // 7 to 10.
    mois = static_cast<int>(txt::val(txt::mid(p2373, 4, 2)));
    annee = static_cast<int>(txt::val(txt::mid(p2373, 7, 4)));
    // A marked but unreadable value gives up here rather than falling back on the second text,
    // which could name a month already closed.
    if (mois < 1 || mois > 12 || annee < 1900) return "";
    // December rolls over into the next year: "#V#12-2023" gives "01-2024".
    if (++mois > 12) {
      mois = 1;
      ++annee;
    }
  } else {
    // The month is at characters 13 and 14 and the year at 16 to 19, so "05-2024" starting at
    // character 13 gives "05-2024", with no month added.
    mois = static_cast<int>(txt::val(txt::mid(p2371, 13, 2)));
    annee = static_cast<int>(txt::val(txt::mid(p2371, 16, 4)));
    if (mois < 1 || mois > 12 || annee < 1900) return "";
  }
  // The month is padded to two digits because fin_du_mois reads it back by position.
  return txt::zeros(mois, 2) + "-" + std::to_string(annee);
}

// Same rule for years: "#V#2023" gives "2024", while without the marker the year of the journal's
// first line is the first to close.
std::string annee_a_cloturer(std::string_view p3017, std::string_view date_premiere_ligne) {
  int annee = 0;
  if (txt::starts_with(p3017, "#V#")) {
    annee = static_cast<int>(txt::val(txt::mid(p3017, 4, 4)));
    if (annee < 1900) return "";
    ++annee;
  } else {
    dates::Date d;
    // Only the first ten characters are read as the date. An empty text, which the caller passes
    // when the journal cannot be opened or has no line, ends here as undetermined.
    if (!dates::parse(txt::left(date_premiere_ligne, 10), d)) return "";
    annee = d.year;
  }
  return std::to_string(annee);
}

// Expects the "mm-yyyy" text of mois_a_cloturer: "02-2024" gives "29-02-2024", leap years
// included. It must accept an empty text, since cloture_mois calls it before the month is checked;
// the month then reads as 0 and the result is empty.
std::string fin_du_mois(std::string_view mois) {
  const int m = static_cast<int>(txt::val(txt::left(mois, 2)));
  const int a = static_cast<int>(txt::val(txt::mid(mois, 4, 4)));
  if (m < 1 || m > 12 || a < 1900) return "";
  return txt::zeros(dates::days_in_month(a, m), 2) + "-" + std::string(mois.substr(0, 2)) + "-" + std::to_string(a);
}

// An empty year gives "31-12-", which goes unused because cloture_periode stops first on the empty
// period.
std::string fin_de_annee(std::string_view annee) { return "31-12-" + std::string(annee); }

// Compares the two days through their sort keys, since "dd-mm-yyyy" texts would not sort by date.
// For a month ending on 29-02-2024, a last Z of 28-02-2024 gives jours_ouverts, and one of
// 29-02-2024 or later gives pret. The last day must be a real date: if its key were empty, no Z
// could come before it and the answer would be pret.
EtatZ etat_z(std::string_view dernier_z, std::string_view dernier_jour) {
  // Only the first ten characters count, so anything that follows the date is ignored.
  const std::string z = dates::key(txt::left(dernier_z, 10));
  // An empty key means there is no usable Z date. It has to be caught before the comparison, where
  // it would sort before every day and be reported as open days.
  if (z.empty()) return EtatZ::aucun_z;
  // The period is closable once its last day, whatever its length, has its Z.
  return z < dates::key(dernier_jour) ? EtatZ::jours_ouverts : EtatZ::pret;
}

}  // namespace menu_outils
